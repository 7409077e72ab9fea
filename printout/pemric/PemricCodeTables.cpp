#include "printout/pemric/PemricCodeTables.h"

namespace quorvan {
namespace {

constexpr RangeText kTeleserviceRows[] = {
    {0, 0, "allTeleservices"},
    {16, 16, "allSpeechTransmissionServices"},
    {17, 17, "telephony"},
    {18, 18, "emergencyCalls"},
    {32, 32, "allShortMessageServices"},
    {33, 33, "shortMessageMT -PP"},
    {34, 34, "shortMessageMO -PP"},
    {48, 48, "Data MHS"},
    {49, 49, "Advanced MHS access"},
    {64, 64, "Videotex access services"},
    {65, 65, "Videotex access profile 1"},
    {66, 66, "Videotex access profile 2"},
    {67, 67, "Videotex access profile 3"},
    {80, 80, "Teletext services"},
    {81, 81, "Teletex CS"},
    {82, 82, "Teletex PS"},
    {96, 96, "allFacsimileTransmissionService"},
    {97, 97, "facsimileGroup3AndAlterSpeech"},
    {98, 98, "automaticFacsimileGroup3"},
    {99, 99, "facsimileGroup4"},
    {112, 112, "allDataTeleservices"},
    {128, 128, "allTeleservices-ExceptSMS"},
    {208, 208, "allPLMN-specificTS"},
};

constexpr RangeText kBearerServiceRows[] = {
    {0, 0, "allBearerServices"},
    {8, 8, "3.1 KhzGroupservice"},
    {9, 9, "3.1 Khz ex PLMN"},
    {10, 10, "alternate/speech"},
    {11, 11, "speech followed by 3.1 Khz"},
    {16, 16, "allDataCDA -services"},
    {17, 17, "dataCDA-300bps"},
    {18, 18, "dataCDA-1200bps"},
    {19, 19, "dataCDA-1200-75bps"},
    {20, 20, "dataCDA-2400bps"},
    {21, 21, "dataCDA-4800bps"},
    {22, 22, "dataCDA-9600bps"},
    {24, 24, "allDataCDS -services"},
    {26, 26, "dataCDS-1200bps"},
    {28, 28, "dataCDS-2400bps"},
    {29, 29, "dataCDS-4800bps"},
    {30, 30, "dataCDS-9600bps"},
    {32, 32, "allPadAccessCA -services"},
    {33, 33, "padAccessCA-300bps"},
    {34, 34, "padAccessCA-1200bps"},
    {35, 35, "padAccessCA-1200-75bps"},
    {36, 36, "padAccessCA-2400bps"},
    {37, 37, "padAccessCA-4800bps"},
    {38, 38, "padAccessCA-9600bps"},
    {40, 40, "allDataPDS -services"},
    {44, 44, "dataPDS-2400bps"},
    {45, 45, "dataPDS-4800bps"},
    {46, 46, "dataPDS-9600bps"},
    {48, 48, "allAlternateSpeech-DataCDA"},
    {56, 56, "allAlternateSpeech-DataCDS"},
    {64, 64, "allSpeechFollowedByDataCDA"},
    {72, 72, "allSpeechFollowedByDataCDS"},
    {80, 80, "allDataCircuitAsynchronous"},
    {88, 88, "allDataCircuitSynchronous"},
    {96, 96, "allDataAsynchronousServices"},
    {104, 104, "allDataSynchronousServices"},
    {120, 120, "allUnrestrictedDigital-12kbps"},
    {208, 208, "allPLMN-specificBS"},
};

// "<prefix><hex digit of value - 208>" for the values 209 to 223.
std::string PlmnSpecificName(std::int64_t value, std::string_view prefix) {
    if (value < 209 || value > 223) return {};
    std::string name(prefix);
    name += "0123456789ABCDEF"[value - 208];
    return name;
}
std::string PlmnSpecificTeleservice(std::int64_t value) {
    return PlmnSpecificName(value, "plmn-specificTS-");
}
std::string PlmnSpecificBearerService(std::int64_t value) {
    return PlmnSpecificName(value, "plmn-specificBS-");
}

}  // namespace

const RangeText kPemricPlanARows[3] = {
    {1, 1, "ISDN/telephony (E.163/E.164)"},
    {2, 2, "Data (Rec. ITU X.121)"},
    {3, 3, "Private Numbering Plan"},
};

const RangeText kPemricPlanBRows[7] = {
    {0, 0, "Unknown"},
    {1, 1, "ISDN/telephony (E.163/E.164)"},
    {2, 2, "Data (Rec. ITU X.121)"},
    {3, 3, "Private Numbering Plan"},
    {4, 4, "TELEX Numbering Plan (Rec. ITU F.69)"},
    {5, 5, "Identification Plan for Land Mobile Stations (Rec. ITU E.212)"},
    {6, 6, "National Numbering Plan"},
};

const RangeText kPemricCauseRows[127] = {
    {1, 1, "Unassigned (unallocated) number  "},
    {2, 2, "Channel unacceptable  "},
    {3, 3, "Normal clearing  "},
    {4, 4, "User busy  "},
    {5, 5, "No user responding  "},
    {6, 6, "Call rejected  "},
    {7, 7, "Number changed  "},
    {8, 8, "Destination out of service  "},
    {9, 9, "Invalid number format  "},
    {10, 10, "Address incomplete  "},
    {11, 11, "Facility rejected  "},
    {12, 12, "Response to STATUS enquiry  "},
    {13, 13, "Normal, unspecified  "},
    {14, 14, "No channel/circuit available  "},
    {15, 15, "Network out of order  "},
    {16, 16, "Temporary failure  "},
    {17, 17, "Switching equipment congestion  "},
    {18, 18, "Access information discarded  "},
    {19, 19, "Requested channel not available  "},
    {20, 20, "Resources unavailable, unspecified  "},
    {21, 21, "Bearer capability not authorized  "},
    {22, 22, "Bearer capability not presently available  "},
    {23, 23, "Service or option not available unspecified  "},
    {24, 24, "Bearer service/capability not implemented  "},
    {25, 25, "Channel type not implemented  "},
    {26, 26, "Only restricted digital information bearer capability is available  "},
    {27, 27, "Service or option not implemented, unspecified  "},
    {28, 28, "Invalid call reference value  "},
    {29, 29, "Identified channel does not exist  "},
    {30, 30, "A suspended call exists but this call identity does not  "},
    {31, 31, "Call identity does not exist  "},
    {32, 32, "Call identity already in use  "},
    {33, 33, "No call suspended  "},
    {34, 34, "Incompatible destination  "},
    {35, 35, "Invalid message, unspecified  "},
    {36, 36, "Mandatory information element is missing  "},
    {37, 37, "Message type non-existing or not implemented  "},
    {38, 38, "Message not copmpatible with call state or non-existent or not implemented  "},
    {39, 39, "Information element non-existent or not implemented  "},
    {40, 40, "Parameter non-existent or not implemented - discarded  "},
    {41, 41, "Invalid information element contents  "},
    {42, 42, "Message not compatible with call state  "},
    {43, 43, "Parameter non-existent or not implemented - passed on  "},
    {44, 44, "Recovery on timer expiry  "},
    {45, 45, "Protocol error, unspecified  "},
    {46, 46, "Interworking, unspecified  "},
    {47, 47, "Invalid calling party number  "},
    {48, 48, "Requested facility not subscribed  "},
    {49, 49, "Outgoing calls barred  "},
    {50, 50, "Outgoing calls barred within CUG  "},
    {51, 51, "Incoming calls barred  "},
    {52, 52, "Incoming calls barred within CUG  "},
    {53, 53, "Requested facility not implemented  "},
    {54, 54, "Non-existent closed user group  "},
    {55, 55, "Destination not member of CUG  "},
    {56, 56, "Non-existent abbreviated number entry  "},
    {57, 57, "Invalid facility parameter  "},
    {58, 58, "No route to destination  "},
    {59, 59, "Send special information tone  "},
    {60, 60, "Misdialled trunk prefix  "},
    {61, 61, "No answer from user  "},
    {62, 62, "Called user not member in CUG  "},
    {63, 63, "Local protocol error, unspecified  "},
    {64, 64, "Unexpected message before first backward message(fbm)  "},
    {65, 65, "Local hardware blocking before fbm  "},
    {66, 66, "Local hardware blocking after fbm  "},
    {67, 67, "Line maintenance blocking before fbm  "},
    {68, 68, "Line maintenance blocking after fbm  "},
    {69, 69, "Line hardware blocking before fbm  "},
    {70, 70, "Line hardware blocking after fbm  "},
    {71, 71, "Line reset before fbm  "},
    {72, 72, "Line reset after fbm  "},
    {73, 73, "Local unrecognised parameter discarded  "},
    {74, 74, "Destination blocking  "},
    {75, 75, "Continuity check unsuccessful  "},
    {76, 76, "Protocol timer expiry  "},
    {77, 77, "Call collision/ dual seizure  "},
    {78, 78, "Unrecognised called party number  "},
    {79, 79, "Unrecognised transmission medium requirement  "},
    {80, 80, "Unrecognised forward call indicators  "},
    {81, 81, "Unrecognised event information  "},
    {82, 82, "Essential unrecognised information sent  "},
    {83, 83, "Preemption  "},
    {84, 84, "Preemption - circuit reserved for reuse  "},
    {85, 85, "Subscriber absent  "},
    {86, 86, "Precedence call blocked  "},
    {87, 87, "Inconsistency in designated outgoing access information and subscriber class  "},
    {88, 88, "Invalid transit network selection (NU)  "},
    {89, 89, "Message with unrecognised parameter discarded  "},
    {90, 90, "Redirection to announcement machine  "},
    {91, 91, "Non-selected user clearing  "},
    {92, 92, "Operator determined call barring  "},
    {93, 93, "Bearer service not provisioned  "},
    {94, 94, "Tele service not provisioned  "},
    {95, 95, "Forwarding violation  "},
    {96, 96, "Quality of Service unavailable  "},
    {97, 97, "Spare  "},
    {98, 98, "Spare  "},
    {99, 99, "MS Power Off  "},
    {100, 100, "MS Power Abnormality  "},
    {101, 101, "Authentication Failure  "},
    {102, 102, "Supplementary Service barring  "},
    {103, 103, "No circuit available in transit network  "},
    {104, 104, "Reselection in the transit network, applying load sharing  "},
    {105, 105, "No route to specified transit network  "},
    {106, 106, "Call awarded and being delivered in an established channel  "},
    {107, 107, "Call having the requested call identity has been cleared  "},
    {108, 108, "Distance check ISUP  "},
    {109, 109, "Long duration call, time limit exceeded  "},
    {112, 112, "Unallocated destination number  "},
    {113, 113, "Unknown business group  "},
    {114, 114, "Preemption  "},
    {115, 115, "Precedence call blocked  "},
    {116, 116, "Call type incompatible with service request  "},
    {117, 117, "Call blocked due to group restrictions  "},
    {118, 118, "Invalid parameter content  "},
    {119, 119, "ACMM Expiry  "},
    {120, 120, "Call teardown or immediate service termination  "},
    {121, 121, "Exchange Routing Error  "},
    {122, 122, "Transmission fault control alarm outgoing side or immediate release  "},
    {123, 123, "Transmission fault control alarm incoming side or immediate release  "},
    {124, 124, "Misrouted call to a ported number  "},
    {125, 125, "Dialouge failure in IN due to timeout  "},
    {126, 126, "TC-ABORT received from SCF  "},
    {127, 127, "Network number  "},
    {128, 128, "Redirection to new destination  "},
    {135, 164,
     "Reserved for 'Operator defined' cause codes. The values are not coordinated by DR "
     "responsible. Coding standard must always be set to '2' when cause codes are operator "
     "defined. "},
};

const RangeText kPemricEndToEndMethodRows[4] = {
    {0, 0, "no end-to-end method available (only link-by-link method available)"},
    {1, 1, "pass-along method available (national use)"},
    {2, 2, "SCCP method available"},
    {3, 3, "pass-along and SCCP methods available (national use)"},
};

const RangeText kPemricEndToEndInformationRows[2] = {
    {0, 0, "no end-to-end information available"},
    {1, 1, "end-to-end information available"},
};

const RangeText kPemricIsdnUserPartRows[2] = {
    {0, 0, "ISDN user part not used all the way"},
    {1, 1, "ISDN user part used all the way"},
};

const RangeText kPemricSccpMethodRows[4] = {
    {0, 0, "no indication"},
    {1, 1, "connectionless method available (national use)"},
    {2, 2, "connection oriented method available"},
    {3, 3, "connectionless and connection oriented methods available (national use)"},
};

const PemricMeaning kPemricTeleservice{kTeleserviceRows, "unknown", PlmnSpecificTeleservice};
const PemricMeaning kPemricBearerService{kBearerServiceRows, {}, PlmnSpecificBearerService};

}  // namespace quorvan
