// The service, location and cause parameters: release cause, mobile basic
// service codes, national supplementary information and the cell or location
// area identity.
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

constexpr RangeText kForwardInformationRows[] = {
    {0, 0, "Not to be used "},
    {1, 1, "Additional Original Called Number for FPH (IN) service "},
    {2, 2, "Incoming trunk and transit exchange id. "},
    {3, 3, "Fictitious A-number "},
    {4, 4, "National Forward call indicator "},
    {5, 5, "Simple segmentation indicator "},
    {6, 6, "Private Network Code "},
    {7, 7, "END to END and SCCP indicators "},
    {8, 8, "Network Translated Address Indicator  "},
    {9, 9, "L-bit and language information in IAI FINLAND "},
    {10, 10, "Additional Calling Party Information"},
    {11, 11, "Coding Standard "},
    {12, 12, "Signalling Point Code "},
    {13, 13,
     "Message indicator for signalling between User and Service Control Point, French market "},
    {14, 14, "Reason for CLIP failure "},
    {15, 15, "Accounting Code "},
    {16, 16, "Call Characteristics, French TUP and BICC Protocol "},
    {17, 17, "NUP Message, UK market "},
    {18, 18, "Forward INF message, UK market "},
    {19, 19, "Forward INR message, UK market "},
    {20, 40, "Reserved for INAP SSFTP protocol "},
    {41, 41, "CAMEL call "},
    {42, 42, "Last diverting line identity "},
    {43, 43, "National Forward Call Indicators "},
    {44, 44, "Partial Calling Line Identity "},
    {45, 45, "Presentation number, IUP "},
    {46, 46, "CCBS/CCNR information, Swedish ISUP  "},
    {47, 47, "Irrationality indicator, French TUP  "},
    {48, 48, "Reserved for National Routing Information  "},
    {49, 49, "Signalling Procedure, Market CAS "},
    {50, 50, "Function of line signal in forward direction  "},
    {51, 51, "Start sending of line signal in forward direction "},
    {52, 52, "Digit transmission in throughconnection phase, Market CAS "},
    {53, 53, "Transgroupe call indicator "},
    {54, 54, "Barring Information, French TUP "},
    {55, 55, "Change band request, Italian BICC Protocol  "},
    {56, 56, "National calling party routing number, Italian BICC Protocol "},
    {57, 57, "National Re-routing capability information, Italian BICC Protocol "},
    {58, 58, "Called directory number, Italian BICC Protocol "},
    {59, 59, "Incoming trunk identity, Italian BICC Protocol "},
    {60, 60, "Signalling point code, Italian BICC Protocol "},
    {61, 61, "Carrier selection information, Mexican BICC Protocol "},
    {62, 62, "Charge number, Mexican BICC Protocol  "},
    {63, 63, "Accounting code, French BICC Protocol  "},
    {64, 64, "Type of call, French BICC Protocol "},
    {65, 65, "Called directory number, Spanish BICC Protocol "},
    {66, 66, "CCDA indicator "},
    {67, 67, "CCDA charging information "},
    {68, 68, "Unknown Access Type, French TUP "},
    {69, 255, "Spare "},
};
constexpr PemricMeaning kForwardInformation{kForwardInformationRows};
constexpr RangeText kBackwardInformationRows[] = {
    {0, 0, "Not to be used"},
    {1, 1, "National Backward call indicator"},
    {2, 2, "Simple segmentation indicator"},
    {3, 3, "Diversion Information"},
    {4, 4, "Notification"},
    {5, 5, "END to END and SCCP indicators"},
    {6, 6, "Redirection Information"},
    {7, 7, "Signalling Point Code"},
    {8, 8, "Incoming trunk and transit exchange id."},
    {9, 9,
     "Message indicator for signalling between User and Service Control Point, French market"},
    {10, 10, "CCBS/CCNR information, Swedish ISUP"},
    {11, 11, "Tariff type, Finish ISUP"},
    {12, 12, "NUP Message, UK market"},
    {13, 13, "Backward INF message, UK market"},
    {14, 14, "Backward INR message, UK market"},
    {15, 15, "Called subscriber basic service marks, UK market"},
    {16, 19, "Spare"},
    {20, 40, "Reserved for INAP SSFTP protocol"},
    {41, 41, "CAMEL call"},
    {42, 42, "Charge indicator, Israeli ISUP"},
    {43, 43, "Current charge rate, Israeli ISUP"},
    {44, 44, "Time indicator, Israeli ISUP"},
    {45, 45, "Next charge rate, Israeli ISUP"},
    {46, 46, "Current tariff indicators, French TUP and BICC Protocol"},
    {47, 47, "Next tariff indicators, French TUP and BICC Protocol"},
    {48, 48, "Message indicators, French TUP"},
    {49, 49, "Time of reception of the message, French TUP"},
    {50, 50, "Collection field, French TUP and BICC Protocol"},
    {51, 51, "Message number, French TUP and BICC Protocol"},
    {52, 52, "Function of line signal in backward direction"},
    {53, 53, "Start sending of line signal in backward direction"},
    {54, 54, "Forced release indicator"},
    {55, 55, "Diversion request message to be transited"},
    {56, 56, "Re-Direct to Announcement machine"},
    {57, 57, "Type of outgoing line"},
    {58, 58, "Market dependent signalling information I"},
    {59, 59, "Market dependent signalling information II"},
    {60, 60, "Market dependent signalling information III"},
    {61, 61, "Message Length"},
    {62, 62, "Crankback indicator, Italian BICC Protocol"},
    {63, 63, "Charge band, Italian BICC Protocol"},
    {64, 64, "National re-routing number, Italian BICC Protocol"},
    {65, 65, "National re-routing rerequest indicator, Italian BICC Protocol"},
    {66, 66, "Called directory number, Italian BICC Protocol"},
    {67, 67, "CCBS available, Italian BICC Protocol"},
    {68, 68, "Called party Case s additional information, French BICC Protocol"},
    {69, 69, "Reserved"},
    {70, 70, "Tariff change information, French BICC Protocol"},
    {71, 71, "Tariff (TFA), Spanish BICC Protocol"},
    {72, 72, "Type of congestion, Brazilian CAS"},
    {73, 73, "CCDA charging information"},
    {74, 74, "Unknown Access Type, French TUP"},
    {75, 255, "Spare"},
};
constexpr PemricMeaning kBackwardInformation{kBackwardInformationRows};
constexpr RangeText kLocationRows[] = {
    {0, 0, "user (U)"},
    {1, 1, "private network serving the local user (LPN)"},
    {2, 2, "public network serving the local user (LN)"},
    {3, 3, "transit network (TN)"},
    {4, 4, "public network serving the remote user (RLN)"},
    {5, 5, "private network serving the remote user (RPN)"},
    {6, 6, "local interface controlled by this signalling link"},
    {7, 7, "international network (INTL)"},
    {10, 10, "network beyond interworking point (BI)"},
    {15, 15, "reserved for national use"},
};
constexpr PemricMeaning kLocation{kLocationRows, "unknown"};

constexpr PemricRow kCauseRows[] = {
    PemricRow::Bits("Location", 1, 0, 7, kLocation),
    PemricRow::Bits("Cause Value", 3, 0, 7, kPemricCause),
    PemricRow::BitsValue("Length of diagnostic information", 5, 0, 7),
};
constexpr PemricParameter kCause{PemricLength::Between(6, 118), kCauseRows};

constexpr RangeText kServiceCodeIndicatorRows[] = {
    {0, 0, "Bearer Service Code"},
    {1, 1, "Tele Service Code"},
};
constexpr PemricMeaning kServiceCodeIndicator{kServiceCodeIndicatorRows, "Unkown Service Code"};
constexpr RangeText kExtendedServiceCodeIndicatorRows[] = {
    {0, 0, "Extended Bearer Service Code"},
    {1, 1, "Extended Tele Service Code"},
};
constexpr PemricMeaning kExtendedServiceCodeIndicator{kExtendedServiceCodeIndicatorRows,
                                                      "Unkown Service Code"};

constexpr RangeText kAdditionalCallingIndicatorRows[] = {
    {1, 1, "NMT 450 CGI"},
    {2, 2, "NMT 900 CGI"},
    {3, 3, "GSM CGI"},
    {4, 4, "Autonet CGI"},
};
constexpr PemricMeaning kAdditionalCallingIndicator{kAdditionalCallingIndicatorRows, "Spare"};
constexpr int kAdditionalCallingPartyInformation = 10;
constexpr int kGsmCgi = 3;

constexpr RangeText kLocationOrCellRows[] = {
    {0, 0, "Cell ID"},
    {1, 1, "Location Area Information"},
};
constexpr PemricMeaning kLocationOrCell{kLocationOrCellRows};
constexpr PemricRow kLocationOrCellRowsHead[] = {
    PemricRow::Bits("Cell Id or Location Area indicator", 1, 0, 0, kLocationOrCell),
    PemricRow::BitsValue("Spare", 1, 1, 7),
    PemricRow::OctetValue("Number of octets", 2),
};
constexpr int kCellIdLengths[] = {7, 9};

// "<code>, <name>" of the code octet: the indicator 0 names a bearer
// service, 1 a teleservice; other indicators print no line.
void PrintServiceCode(PemricFields& f, int indicator, int code) {
    if (indicator == 0) {
        f.Plain("Bearer Service code",
                std::to_string(code) + ", " + PemricMeaningText(kPemricBearerService, code));
    } else if (indicator == 1) {
        f.Plain("Tele Service code",
                std::to_string(code) + ", " + PemricMeaningText(kPemricTeleservice, code));
    }
}

}  // namespace

void DecodePemric7010(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, kCause, parameter, indent);
}

void DecodePemric7084(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length == 2)) return;
    const int indicator = f.Octet(1);
    f.Number("Service code indicator", 1, PemricMeaningText(kServiceCodeIndicator, indicator));
    PrintServiceCode(f, indicator, f.Octet(2));
}

void DecodePemric7116(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 2)) return;
    const int indicator = f.Octet(1);
    f.Number("Service code indicator", 1,
             PemricMeaningText(kExtendedServiceCodeIndicator, indicator));
    const int codes = f.Octet(2);
    f.Plain("Number of Basic Service Codes", std::to_string(codes));
    if (!f.LengthAccepted(length == codes + 2)) return;
    // Only the first code is shown. With no codes there is none to show,
    // and nothing after the parameter is read.
    if (codes > 0) PrintServiceCode(f, indicator, f.Octet(3));
}

void DecodePemric7110(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(length >= 1, indent)) return;
    const int type = f.Octet(1);
    f.Number("National Supplementary Information in forward direction", 1,
             PemricMeaningText(kForwardInformation, type));
    // Additional calling party information goes two blanks in from the
    // given indent, up to the blank line before the backward reading.
    PemricFields deeper(ctx, parameter, indent + " ");
    PemricFields& inForce = type == kAdditionalCallingPartyInformation ? deeper : f;
    bool cellIdentity = false;
    if (type == kAdditionalCallingPartyInformation) {
        deeper.Plain("Spare", std::to_string(deeper.Octet(2)));
        const int indicator = deeper.FieldValue(3, 0, 3);
        deeper.BitField("Indicator", 3, 0, 3,
                        PemricMeaningText(kAdditionalCallingIndicator, indicator));
        const int cgiLength = deeper.FieldValue(3, 4, 7);
        deeper.BitFieldValue("Length indicator", 3, 4, 7);
        if (indicator == kGsmCgi) {
            DecodePemricCellGlobalIdentity(ctx, deeper.Octets(4, cgiLength), deeper.Indent());
            cellIdentity = true;
        }
    }
    if (!cellIdentity) {
        inForce.Blank();
        inForce.Plain(" Decoding not implemented", "");
    }
    inForce.Blank();
    f.Number("National Supplementary Information in backward direction", 1,
             PemricMeaningText(kBackwardInformation, type));
}

void DecodePemric7115(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    PemricFields f(ctx, parameter, indent);
    const int length = f.Length();
    if (!f.LengthAccepted(PemricLength::OneOf(kCellIdLengths).Accepts(length))) return;
    PrintPemricRows(f, kLocationOrCellRowsHead, length);
    const int indicator = f.FieldValue(1, 0, 0);
    const int octets = f.FieldValue(2, 0, 7);
    if (indicator == 0 && length == 9 && octets == 7) {
        f.Plain("Cell ID", ReadPemricLocationText(f.Octets(3, 7), true));
    } else if (indicator == 1 && length == 7 && octets == 5) {
        f.Plain("Location Area ID", ReadPemricLocationText(f.Octets(3, 5), false));
    } else {
        f.LengthAccepted(false);
    }
}

}  // namespace quorvan
