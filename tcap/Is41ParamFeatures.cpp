// IS-41 parameters made of bit fields: feature activity indicators,
// capabilities, trigger capabilities and trigger lists, message waiting
// features, short-message restrictions, the service directive and the
// setup code.
#include "framework/Conversions.h"
#include "tcap/Is41Values.h"

namespace quorvan {

namespace {

// Feature activity of a two-bit field.
constexpr RangeText kFa[] = {
    {0, 0, ", Not used. Treat as 'Not Authorized'"},
    {1, 1, ", Not authorized"},
    {2, 2, ", Authorized but de-activated"},
    {3, 3, ", Authorized and activated"},
};

constexpr RangeText kTriggerTypes[] = {
    {0, 0, "Unspecified"},
    {1, 1, "All_Calls"},
    {2, 2, "Double_Introducing_Star"},
    {3, 3, "Single_Introducing_Star"},
    {4, 4, "Home_System_Feature_Code"},
    {5, 5, "Double_Introducing_Pound"},
    {6, 6, "Single_Introducing_Pound"},
    {7, 7, "Revertive_Call"},
    {8, 8, "0_Digit"},
    {9, 9, "1_Digit"},
    {10, 10, "2_Digit"},
    {11, 11, "3_Digit"},
    {12, 12, "4_Digit"},
    {13, 13, "5_Digit"},
    {14, 14, "6_Digit"},
    {15, 15, "7_Digit"},
    {16, 16, "8_Digit"},
    {17, 17, "9_Digit"},
    {18, 18, "10_Digit"},
    {19, 19, "11_Digit"},
    {20, 20, "12_Digit"},
    {21, 21, "13_Digit"},
    {22, 22, "14_Digit"},
    {23, 23, "15_Digit"},
    {24, 24, "Local_Call"},
    {25, 25, "Intra -LATA_Toll_Call"},
    {26, 26, "Inter -LATA_Toll_Call"},
    {27, 27, "World_Zone_Call"},
    {28, 28, "International_Call"},
    {29, 29, "Unrecognized_Number"},
    {30, 30, "Prior_Agreement"},
    {31, 31, "Specific_Called_Party_Digit_String"},
    {32, 32, "Mobile_Termination"},
    {33, 33, "Advanced_Termination"},
    {34, 34, "Location"},
    {35, 35, "Origination_Attempt_Authorized"},
    {36, 36, "Calling_Routing_Address_Available"},
    {37, 37, "Initial_Termination"},
    {38, 38, "Called_Routing_Address_Available"},
    {39, 39, "O_Answer"},
    {40, 40, "O_Suspend"},
    {41, 41, "O_Disconnect"},
    {42, 63, "Reserved"},
    {64, 64, "Terminating_Resource_Available"},
    {65, 65, "T_Busy"},
    {66, 66, "T_No_Answer"},
    {67, 67, "T_No_Page_Response"},
    {68, 68, "T_Unroutable"},
    {69, 69, "T_Answer"},
    {70, 70, "T_Disconnect"},
    {71, 219, "Reserved.Treat as value 0."},
    {220, 220, "Reserved for TDP-R DP Type Value."},
    {221, 221, "Reserved for TDP-N DP Type Value."},
    {222, 222, "Reserved for EDP-R DP Type Value."},
    {223, 223, "Reserved for EDP-N DP Type Value."},
    {224, 255,
     "Reserved for TIA/EIA-41 protocol extension. If unknown, treat the same as value 0, "
     "Unspecified."},
};

std::string_view TriggerTypeName(std::int32_t value) {
    return LookupText(kTriggerTypes, value);
}

constexpr BitField kCallingFeatures[] = {
    {0, 0, 1, " Call Forwarding-Unconditional Feature Activity (CFU-FA) = ", kFa, {}},
    {0, 2, 3, " Call Forwarding-Busy (CFB-FA)                           = ", kFa, {}},
    {0, 4, 5, " Call Forwarding-No Answer Feature Activity (CFNA-FA)    = ", kFa, {}},
    {0, 6, 7, " Call Waiting Feature Activity(CW-FA)                    = ", kFa, {}},
    {1, 0, 1, " 3-Way Calling Feature Activity (3WC-FA) = ", kFa, {}},
    {1, 2, 3, " Call Delivery Feature Activity (CD-FA)  = ", kFa, {}},
    {1, 4, 5, " Voice Privacy Feature Activity (VP-FA)  = ", kFa, {}},
    {1, 6, 7, " Reserved                                = ", {}, {}},
    {2,
     0,
     1,
     " One number (network-provided only) Calling Number Identification Presentation Feature "
     "Activity (CNIP1-FA) = ",
     kFa,
     {}},
    {2,
     2,
     3,
     " One number (network-provided only) Calling Number Identification Presentation Feature "
     "Activity (CNIP2-FA) = ",
     kFa,
     {}},
    {2,
     4,
     5,
     " Calling Number Identification Restriction Feature Activity (CNIR - FA)                  "
     "                  = ",
     kFa,
     {}},
    {2,
     6,
     7,
     " Calling Number Identification Restriction Override Feature Activity(CNIROver - FA)      "
     "                  = ",
     kFa,
     {}},
    {3, 0, 1, " Reserved                              = ", {}, {}},
    {3, 2, 3, " Data Privacy Feature Activity (DP-FA) = ", kFa, {}},
    {3, 4, 7, " Reserved                              = ", {}, {}},
};

void CallingFeatures(Is41Value& v) {
    if (v.AtLeast(4)) v.OctetsWithFields(kCallingFeatures);
}

constexpr RangeText kCnip[] = {
    {0, 0, ", Not used"},
    {1, 1, ", Not authorized"},
    {2, 2, ", CNI restriction override"},
    {3, 3, ", Authorized"},
};
constexpr RangeText kCnir[] = {
    {0, 0, ", Allowed no temporary restriction"},
    {1, 1, ", Allowed temporary restriction"},
    {2, 2, ", Restricted No temporary allowed"},
    {3, 3, ", Restricted"},
};
constexpr RangeText kEnquiry[] = {
    {0, 0, ", Subscriber not authorized to the service"},
    {1, 1, ", Access to enquiry service"},
    {2, 2, ", Access to enquiry service and 3-party conference"},
    {3, 3, ", Access to enquiry with transfer service"},
    {4, 4, ", Subscriber with full 3-party service (enquiry with transfer and 3-party conference)"},
    {5, 5, ", Subscriber with full 3-party service with transfer on busy"},
};
constexpr RangeText kBarring[] = {{0, 0, ", Not Barred"}, {1, 1, ", Barred"}};

constexpr BitField kCallingFeatures2[] = {
    {0, 0, 1, " Originating Call Access (AIN)         = ", kFa, {}},
    {0, 2, 3, " MWI class activity status (MWI Class) = ", kFa, {}},
    {0, 4, 5, " Language Indicator (Leng. ID)         = ", kFa, {}},
    {0, 6, 7, " CNIP                                  = ", kCnip, {}},
    {1, 0, 1, " CNIR                                = ", kCnir, {}},
    {1, 2, 3, " Voice Mail Status (VMS)             = ", kFa, {}},
    {1, 4, 6, " Enquiry                             = ", kEnquiry, ", Reserved"},
    {1, 7, 7, " Barring for Originating Calls (BOC) = ", kBarring, {}},
};

void CallingFeatures2(Is41Value& v) {
    if (v.AtLeast(2)) v.OctetsWithFields(kCallingFeatures2);
}

constexpr std::string_view kTransparent = ", Reserved. Treated as transparent data.";

constexpr RangeText kTrafficClasses[] = {
    {16, 16, ", Ordinary calling subscriber"},
    {17, 17, ", Calling subscriber with priority"},
    {18, 18, ", Data call"},
    {19, 19, ", Coin box"},
};
constexpr RangeText kTracing[] = {{0, 0, ", Subscriber not authorized to the service"},
                                  {1, 1, ", Possibility of tracing any call"}};
constexpr RangeText kPriority[] = {{0, 0, ", Ordinary subscriber"},
                                   {1, 3, ", Normal priority (not under alarm state)"}};
constexpr RangeText kItemization[] = {{0, 0, ", No access to immediate service"},
                                      {1, 1, ", Access to immediate service"}};
constexpr RangeText kRegistration[] = {{0, 0, ", Capable"}, {1, 1, ", Not capable"}};
constexpr RangeText kDigitUser[] = {{0, 0, ", All-digits user"}, {1, 1, ", Digit-by-digit user"}};
constexpr RangeText kTrunkOffering[] = {{0, 0, ", Trunk offering allowed"},
                                        {1, 1, ", Trunk offering not allowed"}};
constexpr RangeText kActivated[] = {{0, 0, ", Service not activated"},
                                    {1, 1, ", Service activated"}};
constexpr RangeText kPortable[] = {{0, 0, ", Ordinary MS (not portable)"},
                                   {1, 1, ", Portable MS with discontinuos transmission"}};
constexpr RangeText kAuthLevel[] = {{0, 0, ", Authentication service not allocated"},
                                    {1, 1, ", Authentication service allocated"}};
constexpr RangeText kAuthActivity[] = {{0, 0, ", Authentication service not active"},
                                       {1, 1, ", Authentication service active"}};
constexpr RangeText kMobility[] = {{0, 0, ", Not Activated (Mobile subscriber)"},
                                   {1, 1, ", Activated (Fixed Subscriber)"}};
constexpr RangeText kPrepaid[] = {
    {0, 0, ", Subscriber not yet defined in PrePay System (service not available)."},
    {1, 1, ", Subscriber defined in PrePay System (service available)."}};

constexpr BitField kCallingFeatures3[] = {
    {0, 0, 5, " Traffic Classes              = ", kTrafficClasses, kTransparent},
    {0, 6, 7, " Malicious Call Tracing (MCT) = ", kTracing,
     ", Reserved. Treated as 'Not authorized to the service ' (0)"},
    {1, 0, 3, " Priority (PRI)                   = ", kPriority, kTransparent},
    {1, 4, 7, " Immediate call itemization (ICI) = ", kItemization, kTransparent},
    {2, 0, 1, " Autonomous Registration Capability (MAR)    = ", kRegistration,
     ", Reserved. Treated as 'Capable' (0)"},
    {2, 2, 3, " Digit User Type (DUT)                       = ", kDigitUser,
     ", Reserved. Treated as 'All-digits user' (0)"},
    {2, 4, 5, " Trunk Offering (TOF)                        = ", kTrunkOffering,
     ", Reserved. Treated as 'Allowed' (0)"},
    {2, 6, 7, " Call transfer on no paging response (TNP)   = ", kActivated,
     ", Reserved. Treated as 'Not activated' (0)"},
    {3, 0, 1, " Portable Mobile Station (PMS) = ", kPortable, kTransparent},
    {3, 2, 3, " Special Dialing Tone (SDT)    = ", kActivated,
     ", Reserved. Treated as 'Not activated' (0)"},
    {3, 4, 7, " Emergency Area                = ", {}, {}},
    {4, 0, 1, " Authentication Service Level (AuthSL)   = ", kAuthLevel,
     ", Reserved. Treated as 'Not Allocated' (0)"},
    {4, 2, 3, " Authentication Activity Status (AuthAS) = ", kAuthActivity,
     ", Reserved. Treated as 'Not Active' (0)"},
    {4, 4, 5, " Subscriber Restricted Mobility (SRM)    = ", kMobility,
     ", Reserved. Treated as 'Not Activated' (0)"},
    {4, 6, 7, " Pre Paid Phone Class (PPP)              = ", kPrepaid,
     ", Reserved. Treated as 'Service not Available' (0)"},
};

void CallingFeatures3(Is41Value& v) {
    if (v.AtLeast(5)) v.OctetsWithFields(kCallingFeatures3);
}

constexpr RangeText kMcaClasses[] = {
    {0, 0, ", Subscriber does not have mobile charging area service."}};
constexpr RangeText kMcaNotification[] = {{0, 0, ", No notification."},
                                          {1, 1, ", Tone notification required."}};
constexpr RangeText kMcnActivity[] = {{0, 0, ", MCN Active."}, {1, 1, ", MCN Inactive."}};
constexpr RangeText kControlChannels[] = {
    {0, 0, ", Unknown."},
    {1, 1, ", MS is Analog Control Channel capable (ACC)."},
    {2, 2, ", MS is Digital Control Channel capable (DCC)."},
    {3, 3, ", MS is Analog and Digital Control Channel capable (ACC and DCC)."},
};
constexpr RangeText kMobilePriority[] = {{0, 0, ", No access to the service."},
                                         {1, 7, ", Service Type."}};
constexpr RangeText kVoicePrivacy[] = {{0, 0, ", Subscriber without voice privacy equipment."}};
constexpr RangeText kSubscriptionAreas[] = {{0, 0, ", Subscriber with no subscription area."}};
constexpr RangeText kChargeRates[] = {{0, 0, ", No CRO categories."},
                                      {1, 1, ", CRO using authentication interface."},
                                      {2, 2, ", CRO using tone interface."}};

constexpr BitField kMobileFeatures[] = {
    {2, 0, 3, " MCA Notification Class (MCN)     = ", kMcaNotification,
     ", Reserved. Treated as 'No notification' (0)."},
    {2, 4, 4, " MCN Activity (MCNA)              = ", kMcnActivity, {}},
    {2, 5, 7, " Reserved                         = ", {}, {}},
    {3, 0, 7, " Control Channel Capability (CCC) = ", kControlChannels, ", Reserved."},
    {4, 0, 3, " Mobile Priority Subscriber (MPS) = ", kMobilePriority,
     ", Reserved. Treated as 'No Access to the Service ' (0)."},
    {4, 4, 7, " Analog Voice Privacy (MVP)       = ", kVoicePrivacy,
     ", Voice privacy category value (binary representation)."},
    {5, 0, 7, " Mobile Subscription Areas (MSA) = ", kSubscriptionAreas,
     ", Subscription area category value (binary representation)."},
    {6, 0, 3, " Charge Rate Category = ", kChargeRates,
     ", Reserved. Treated as 'No CRO categories' (0)."},
    {6, 4, 7, " Reserved             = ", {}, {}},
};

void MobileFeatures(Is41Value& v) {
    if (!v.AtLeast(7)) return;
    v.OctetLine(1);
    v.OctetLine(2);
    const std::int32_t mca = v.Word(1);
    v.Line(" MCA Class Value                  = " + GetBitmapAndDecimalValue(mca, 0, 15, 16) +
           std::string(LookupText(kMcaClasses, mca, ", Mobile Charging Area.")));
    v.OctetsWithFields(kMobileFeatures);
}

constexpr BitField kTdmaDataFeatures[] = {
    {0, 0, 1, " Asynchronous Data Feature Activity = ", kFa, {}},
    {0, 2, 3, " Group 3 Fax Feature Activity       = ", kFa, {}},
    {0, 4, 7, " Reserved                           = ", {}, {}},
    {1, 0, 1, " Reserved                           = ", {}, {}},
    {1, 2, 3, " Full rate Data Feature Activity    = ", kFa, {}},
    {1, 4, 7, " Reserved                           = ", {}, {}},
};

void TdmaDataFeatures(Is41Value& v) {
    if (v.AtLeast(2)) v.OctetsWithFields(kTdmaDataFeatures);
}

constexpr RangeText kAuthRequested[] = {
    {0, 0,
     ", Authentication Parameters were NOT requested on this system access (AUTH=0 in the "
     "OMT)."},
    {1, 1, ", Authentication Parameters were requested on this system access (AUTH=1 in the OMT)."},
};
constexpr RangeText kSupported[] = {{0, 0, ", Not supported by system"},
                                    {1, 1, ", Supported by system"}};
constexpr RangeText kSsdShared[] = {{0, 0, ", SSD Not Shared"}, {1, 1, ", SSD Shared"}};

constexpr BitField kSystemCapabilities[] = {
    {0, 0, 0, " Authentication parameters requested (AUTH)              : ", kAuthRequested, {}},
    {0, 1, 1, " Signalling message encryption (SE) capability indicator : ", kSupported, {}},
    {0, 2, 2, " Voice privacy capability indicator (VP)                 : ", kSupported, {}},
    {0, 3, 3, " Cave algorithm capability indicator (CAVE)              : ", kSupported, {}},
    {0, 4, 4, " SSD shared indicator (SSD)                              : ", kSsdShared, {}},
    {0, 5, 7, " Reserved                                                : ", {}, {}},
};

void SystemCapabilities(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    v.Fields(kSystemCapabilities);
}

constexpr RangeText kProf[] = {
    {0, 0, ", The system is not capable of supporting the ANSI-41 C profile parameters."},
    {1, 1, ", The system is capable of supporting the ANSI-41 C profile parameters."}};
constexpr RangeText kBusy[] = {
    {0, 0, ", The system is not capable of detecting a busy condition at the current time."},
    {1, 1, ", The system is capable of detecting a busy condition at the current time."}};
constexpr RangeText kAnn[] = {
    {0, 0,
     ", The system is not capable of honoring the Announcement List parameter at the current "
     "time."},
    {1, 1,
     ", The system is capable of honoring the Announcement List parameter at the current time."}};
constexpr RangeText kRui[] = {{0, 0, ", The system is not capable of interacting with the user."},
                              {1, 1, ", The system is capable of interacting with the user."}};
constexpr RangeText kSpini[] = {
    {0, 0, ", The system is not capable of supporting local SPINI operation at the current time."},
    {1, 1, ", The system is capable of supporting local SPINI operation at the current time."}};
constexpr RangeText kUzci[] = {{0, 0, ", The system is not User Zone capable at the current time."},
                               {1, 1, ", The system is User Zone capable at the current time."}};
constexpr RangeText kNdss[] = {{0, 0, ", Serving system is not NDSS capable."},
                               {1, 1, ", Serving system is NDSS capable."}};
constexpr RangeText kNami[] = {{0, 0, ", The system is not CNAP/CNAR capable."},
                               {1, 1, ", The system is CNAP/CNAR capable."}};
constexpr RangeText kTerminations[] = {
    {0, 0,
     ", The system cannot accept a termination at this time (i.e., cannot accept routing "
     "information)."}};
constexpr RangeText kTl[] = {
    {0, 0,
     ", The system is not capable of supporting the Termination List parameter at the current "
     "time."},
    {1, 1,
     ", The system is capable of supporting the Termination List parameter at the current "
     "time."}};
constexpr RangeText kWinA[] = {
    {0, 0, ", The system is not capable of supporting the Trigger Address List parameter."},
    {1, 1, ", The system is capable of supporting the Trigger Address List parameter."}};

constexpr BitField kTransactionCapabilities[] = {
    {0, 0, 0, " Profile (PROF)                   = ", kProf, {}},
    {0, 1, 1, " Busy Detection (BUSY)            = ", kBusy, {}},
    {0, 2, 2, " Announcements (ANN)              = ", kAnn, {}},
    {0, 3, 3, " Remote User Interaction (RUI)    = ", kRui, {}},
    {0, 4, 4, " Subscriber PIN Intercept (SPINI) = ", kSpini, {}},
    {0, 5, 5, " UZ Capability Indicator (UZCI)   = ", kUzci, {}},
    {0, 6, 6, " NDSS Capability (NDSS)           = ", kNdss, {}},
    {0, 7, 7, " NAME Capability Indicator (NAMI) = ", kNami, {}},
    {1, 0, 3, " Multiple Terminations  = ", kTerminations,
     ", The system supports the number of call legs indicated."},
    {1, 4, 4, " Termination List (TL)  = ", kTl, {}},
    {1, 5, 5, " WIN Addressing (WIN A) = ", kWinA, {}},
    {1, 6, 7, " Reserved               = ", {}, {}},
};

void TransactionCapabilities(Is41Value& v) {
    if (v.Exactly(2)) v.OctetsWithFields(kTransactionCapabilities);
}

// The one-bit fields of the trigger capabilities, each with its text for 0
// and for 1 (none for a reserved bit); the octet lines come before their
// fields.
constexpr ValueText kTriggerTexts[][2] = {
    {{0,
      ", Introducing Star triggers and Pound triggers cannot be armed by the TriggerAddressList "
      "parameter."},
     {1,
      ", Introducing Star triggers and Pound triggers can be armed by the TriggerAddressList "
      "parameter."}},
    {{0, ", K-digit triggers are not supported."}, {1, ", K-digit triggers are supported."}},
    {{0, ", All Calls trigger is not supported."}, {1, ", All Calls trigger is supported."}},
    {{0, ", Revertive Call trigger is not supported."},
     {1, ", Revertive Call trigger is supported."}},
    {{0, ", Origination Attempt Authorized trigger is not supported."},
     {1, ", Origination Attempt Authorized trigger is supported."}},
    {{0, ", O_Answer trigger is not supported."}, {1, ", O_Answer trigger is supported."}},
    {{0, ", O_Disconnect trigger is not supported."}, {1, ", O_Disconnect trigger is supported."}},
    {{0, ", Call Types triggers are not supported."}, {1, ", Call Types triggers are supported."}},
    {{0, ", Unrecognized Number trigger is not supported."},
     {1, ", Unrecognized Number trigger is supported."}},
    {{0, ", Sender is not capable of supporting the Prior Agreement trigger."},
     {1, ", Sender is capable of supporting the Prior Agreement trigger."}},
    {{0, ", Advanced Termination trigger is not supported."},
     {1, ", Advanced Termination trigger is supported."}},
    {{0, ", Calling Routing Address Available is not supported."},
     {1, ", Calling Routing Address Available is supported."}},
    {{0, ", Initial Termination is not supported."}, {1, ", Initial Termination is supported."}},
    {{0, ", Called Routing Address Available is not supported."},
     {1, ", Called Routing Address Available is supported."}},
    {{0, ", Terminating Resource Available trigger is not supported."},
     {1, ", Terminating Resource Available trigger is supported."}},
    {{0, ", T_Busy trigger is not supported."}, {1, ", T_Busy trigger is supported."}},
    {{0, ", T_No Answer trigger is not supported."}, {1, ", T_No Answer trigger is supported."}},
    {{0, ", T_Answer trigger is not supported."}, {1, ", T_Answer trigger is supported."}},
    {{0, ", T_Disconnect trigger is not supported."}, {1, ", T_Disconnect trigger is supported."}},
};
constexpr BitField kTriggerCapabilities[] = {
    {0, 0, 0, " Introducing Star/Pound Star (INIT)   = ", kTriggerTexts[0]},
    {0, 1, 1, " K-digit (K-digit)                    = ", kTriggerTexts[1]},
    {0, 2, 2, " All calls (All)                      = ", kTriggerTexts[2]},
    {0, 3, 3, " Revertive Call (RvtC)                = ", kTriggerTexts[3]},
    {0, 4, 4, " Origination Attempt Authorized (OAA) = ", kTriggerTexts[4]},
    {0, 5, 5, " O_Answer (OAns)                      = ", kTriggerTexts[5]},
    {0, 6, 6, " O_Disconnect (ODisc)                 = ", kTriggerTexts[6]},
    {0, 7, 7, " Reserved                             = "},
    {1, 0, 0, " Call Types (CT)                           = ", kTriggerTexts[7]},
    {1, 1, 1, " Unrecognized Number (Unrec)               = ", kTriggerTexts[8]},
    {1, 2, 2, " Prior Agreement (PA)                      = ", kTriggerTexts[9]},
    {1, 3, 3, " Advanced Termination (AT)                 = ", kTriggerTexts[10]},
    {1, 4, 4, " Calling Routing Address Available (CgRAA) = ", kTriggerTexts[11]},
    {1, 5, 5, " Initial Termination (IT)                  = ", kTriggerTexts[12]},
    {1, 6, 6, " Called Routing Address Available (CdRAA)  = ", kTriggerTexts[13]},
    {1, 7, 7, " Reserved                                  = "},
    {2, 0, 0, " Terminating Resource Available (TRA)  = ", kTriggerTexts[14]},
    {2, 1, 1, " T_Busy (TBusy)                        = ", kTriggerTexts[15]},
    {2, 2, 2, " T_No Answer (TNA)                     = ", kTriggerTexts[16]},
    {2, 3, 3, " T_Answer (TAns)                       = ", kTriggerTexts[17]},
    {2, 4, 4, " T_Disconnect (TDisc)                  = ", kTriggerTexts[18]},
    {2, 5, 7, " Reserved                              = "},
};

void TriggerCapabilities(Is41Value& v) {
    if (!v.Exactly(6)) return;
    v.OctetsWithFields(kTriggerCapabilities);
    for (std::size_t n = 4; n <= 6; ++n) {
        v.Line("Octet " + std::to_string(n) + " : 0x" + std::string(v.OctetHex(n)) + ", " +
               Is41Bits(v.Octet(n), 0, 7) + ", Reserved.");
    }
}

void WinOperationCapability(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    v.Line(std::string(" Connect Resource WIN Operations Capability (CONN) : ") +
           (v.Octet(1) == 0 ? "Sender is not capable" : "Sender is capable") +
           " of supporting the ConnectResource , DisconnectResource, Connection FailureReport "
           "and ResetTimer (SSFT timer) operations.");
}

void TriggerType(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    v.Line(" Trigger Type : " + v.ValueLineText() + ", " +
           std::string(TriggerTypeName(v.Octet(1))));
}

constexpr std::string_view kListTypes[] = {"TDP-R : ", "TDP-N : ", "EDP-R : ", "EDP-N : "};

void WinTriggerTypeList(Is41Value& v) {
    if (!v.AtLeast(2)) return;
    bool listType = false;
    for (std::size_t n = 1; n <= v.Octets(); ++n) {
        const std::int32_t value = v.Octet(n);
        const std::string hb = GetBitmapAndHexValue(v.OctetHex(n), 0, 7, 8);
        if (value >= 0xDC && value <= 0xDF) {
            listType = true;
            v.Line(std::string(kListTypes[value - 0xDC]) + hb);
        } else if (!listType) {
            v.Line(" Unknown Trigger Type : " + hb);
            return;
        } else {
            v.Line("      : " + Is41Bits(value, 0, 7) + ", " + hb +
                   std::string(TriggerTypeName(value)));
        }
    }
}

constexpr ValueText kMwiTexts[][2] = {
    {{0, ", Not Required"}, {1, ", Required"}},
    {{0, ", Not Required"}, {1, ", Required"}},
    {{0, ", Not Required"}, {1, ", Required"}},
};
constexpr BitField kMwiFeatures[] = {
    {0, 0, 0, " MWI Tone Indication (MTI)        = ", kMwiTexts[0]},
    {0, 1, 1, " MWI Announcement Delivery (MAD)  = ", kMwiTexts[1]},
    {0, 2, 2, " MWO Delivery (MWO)               = ", kMwiTexts[2]},
    {0, 3, 7, " Reserved                         = "},
};

void MwiFeatures(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    v.Fields(kMwiFeatures);
}

constexpr RangeText kOrigDefault[] = {
    {0, 0, ", Block all. Block all message originations regardless of more specific settings."},
    {1, 1, ", Reserved."},
    {2, 2,
     ", Allow specific. Allow all message originations unless otherwise blocked or directed."},
    {3, 3, ", Allow all. Allow all message originations regardless of more specific settings."},
};
constexpr RangeText kDirect[] = {
    {0, 0,
     ", Block Direct. Block message originations requesting direct routing (i.e., bypassing the "
     "originating subscriber's Message Center)."},
    {1, 1,
     ", Allow Direct. Allow message originations requesting direct routing (i.e., bypassing the "
     "originating subscriber's Message Center)."},
};
constexpr RangeText kForceCenter[] = {
    {0, 0, ", No effect."},
    {1, 1,
     ", Force Indirect. Force message originations to use indirect routing through the "
     "originating subscriber 's Message Center."},
};
constexpr BitField kSmsOriginationRestrictions[] = {
    {0, 0, 1, " Default                    = ", kOrigDefault, {}},
    {0, 2, 2, " Direct (DRECT)             = ", kDirect, {}},
    {0, 3, 3, " Force Message Center (FMC) = ", kForceCenter, {}},
    {0, 4, 7, " Reserved                   = ", {}, {}},
};

constexpr RangeText kTermDefault[] = {
    {0, 0, ", Block all. Block all message terminations regardless of more specific settings."},
    {1, 1, ", Reserved."},
    {2, 2, ", Allow specific. Allow all message terminations specifically allowed."},
    {3, 3, ", Allow all. Allow all message terminations regardless of more specific settings."},
};
constexpr RangeText kReverseCharges[] = {
    {0, 0, ", Block message terminations charged to the destination."},
    {1, 1, ", Allow message terminations charged to the destination."},
};
constexpr BitField kSmsTerminationRestrictions[] = {
    {0, 0, 1, " Default              = ", kTermDefault, {}},
    {0, 2, 2, " Reverse Charges (RC) = ", kReverseCharges, {}},
    {0, 3, 7, " Reserved             = ", {}, {}},
};

void SmsOriginationRestrictions(Is41Value& v) {
    if (!v.AtLeast(1)) return;
    v.ValueLine();
    v.Fields(kSmsOriginationRestrictions);
}

void SmsTerminationRestrictions(Is41Value& v) {
    if (!v.AtLeast(1)) return;
    v.ValueLine();
    v.Fields(kSmsTerminationRestrictions);
}

constexpr RangeText kValid[] = {{0, 0, ", Not valid"}, {1, 1, ", Valid, Successful"}};
constexpr BitField kServiceDirective[] = {
    {0, 0, 0, " MWI Announcement Delivery Result (MWI)       : ", kValid, {}},
    {0, 1, 1, " MWO (IS 54B Indicator) Delivery Result (MWO) : ", kValid, {}},
};

void ServiceDirective(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.Line("Service Directive                             : " + Is41Bits(v.Octet(1), 0, 7));
    v.Fields(kServiceDirective);
}

constexpr RangeText kAllowDeny[] = {{0, 0, ", Allow call completion"},
                                    {1, 1, ", Deny call completion"}};
constexpr RangeText kAnnouncementTypes[] = {
    {0, 0, ", Do not play announcement; route the call."},
    {1, 1, ", Play MSC or IVR announcement; route the call."},
    {2, 2, ", Play MSC or IVR announcement; terminate the call on MSC."},
    {3, 3, ", Play IVR announcement; terminate the call on IVR release."},
    {4, 4, ", Play IVR announcement; route the call on IVR release."},
    {5, 6, ", Reserved, treat as 'Deny call completion'."},
    {7, 7, ", Unknown."},
};
constexpr RangeText kAnnouncementValues[] = {{0, 0, ", Call duration announcement."},
                                             {1, 1, ", Low-balance announcement."}};
constexpr BitField kSetupCode[] = {
    {0, 7, 7, " Allow/Deny indicator (A/D I)                 : ", kAllowDeny, {}},
    {0, 4, 6, " Pre-call announcement type indicator (PCATI) : ", kAnnouncementTypes, {}},
    {0, 0, 3, " Pre-call announcement value (PCAV)           : ", kAnnouncementValues,
     ", Reserved, treat transparently;"},
};
constexpr std::string_view kIvrNumberLines[] = {
    "This values serves to construct a B-", "number to the IVR wich is composed",
    "of '*999xx' where xx is the value", "of bit D-A in decimal (i.e. 00 to", "15)."};

void SetupCode(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.Line("Setup Code                                    : 0x" + std::string(v.OctetHex(1)) +
           ", " + Is41Bits(v.Octet(1), 0, 7));
    v.Fields(kSetupCode);
    if (Is41FieldValue(v.Octet(1), 0, 3) > 1) {
        for (const auto line : kIvrNumberLines) v.Line(std::string(48, ' ') + std::string(line));
    }
}

constexpr Is41Decoder kDecoders[] = {
    {"IS41_CALLING_FEAT_IND", CallingFeatures},
    {"IS41_CALLING_FEAT_IND2", CallingFeatures2},
    {"IS41_CALLING_FEAT_IND3", CallingFeatures3},
    {"IS41_MOB_FEAT_IND", MobileFeatures},
    {"IS41_TDMA_DATA_FEAT_IND", TdmaDataFeatures},
    {"IS41_SYS_CAP", SystemCapabilities},
    {"IS41_TRANSACT_CAP", TransactionCapabilities},
    {"IS41_TRIG_CAP", TriggerCapabilities},
    {"IS41_WIN_OP_CAP", WinOperationCapability},
    {"IS41_TRIG_TYPE", TriggerType},
    {"IS41_WIN_TRIG_TYPE_LIST", WinTriggerTypeList},
    {"IS41_MWI_FEAT_INF", MwiFeatures},
    {"IS41_SMS_ORIG_REST", SmsOriginationRestrictions},
    {"IS41_SMS_TERM_REST", SmsTerminationRestrictions},
    {"IS41_SERV_DIR", ServiceDirective},
    {"IS41_SETUP_CODE", SetupCode},
};

}  // namespace

std::span<const Is41Decoder> Is41FeatureDecoders() {
    return kDecoders;
}

}  // namespace quorvan
