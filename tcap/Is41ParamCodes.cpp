// IS-41 parameters of one octet holding a code: query type, origination
// and termination restrictions, release and failure reasons, qualification,
// vendor, access type, authentication capability and algorithm version,
// short-message notification and cause, terminal type, ICI indicator, MS
// status, control-channel mode, originating call type and TDMA service.
#include "framework/Conversions.h"
#include "tcap/Is41Values.h"

namespace quorvan {

namespace {

// How a code's lines read.
enum class Form {
    kTextLine,     // value line; label + text
    kValueAgain,   // value line; label + the value line's text
    kBitsAndCode,  // "0x" + hex + ", " + bit map + ", " + value + ", " + text
    kBitsAndText,  // "0x" + hex + ", " + bit map + text
    kDecimal,      // label + value + ", " + text
    kField,        // label + bit map and value + text
};

struct CodeSpec {
    Form form;
    std::string_view label;
    std::span<const RangeText> texts;
    std::string_view fallback;
    bool atLeastOne = false;  // only the first octet is read
};

template <const CodeSpec& S>
void Code(Is41Value& v) {
    if (S.atLeastOne ? !v.AtLeast(1) : !v.Exactly(1)) return;
    const std::int32_t value = v.Octet(1);
    const std::string text(LookupText(S.texts, value, S.fallback));
    const std::string hex(v.OctetHex(1));
    switch (S.form) {
        case Form::kTextLine:
            v.ValueLine();
            v.Line(std::string(S.label) + text);
            break;
        case Form::kValueAgain:
            v.ValueLine();
            v.Line(std::string(S.label) + v.ValueLineText());
            break;
        case Form::kBitsAndCode:
            v.Line("0x" + hex + ", " + GetBitMapFromHex(hex, 0, 7, 8) + ", " +
                   std::to_string(value) + ", " + text);
            break;
        case Form::kBitsAndText:
            v.Line("0x" + hex + ", " + GetBitMapFromHex(hex, 0, 7, 8) + text);
            break;
        case Form::kDecimal:
            v.Line(std::string(S.label) + std::to_string(value) + ", " + text);
            break;
        case Form::kField:
            v.Line(std::string(S.label) + Is41Bits(value, 0, 7) + text);
            break;
    }
}

constexpr RangeText kOriginations[] = {
    {0, 0, "Not used"},
    {1, 1, "Prior agreement"},
    {2, 2, "Origination denied"},
    {3, 3, "Local calls only"},
    {4, 4, "Selected leading digits of directory number"},
    {5, 5, "Selected leading digits of directory number and local calls only"},
    {6, 6, "National Long Distance (includes Local calls and may include neighboring countries)"},
    {7, 7, "International calls (includes National Long Distance and Local calls)"},
    {8, 8, "Single directory number"},
    {9, 223, "Reserved. Treated as 'Local calls only' (3)."},
    {224, 255, "Reserved for ANSI-41 protocol extension. Treated as 'Local calls only' (3)."},
};
constexpr CodeSpec kOrigInd{Form::kTextLine, " Origination Indicator : ", kOriginations, {}};

constexpr RangeText kTerminationRestrictions[] = {
    {0, 0, "Not used"},
    {1, 1, "Termination denied"},
    {2, 2, "Unrestricted"},
    {3, 3,
     "The treatment of this value is not specified. (Not supported in Brontal. Treated as "
     "'Termination denied')"},
    {4, 223, "Reserved. Treated as 'Unrestricted' (2)"},
    {224, 255, "Reserved for ANSI-41 protocol extension. Treated as 'Unrestricted' (2)."},
};
constexpr CodeSpec kTermRestCode{
    Form::kTextLine, " Termination Restriction Code : ", kTerminationRestrictions, {}};

constexpr RangeText kQualifications[] = {
    {0, 0, "Not used"},        {1, 1, "No Information"},
    {2, 2, "Validation only"}, {3, 3, "Validation and profile"},
    {4, 4, "Profile only"},    {5, 223, "Reserved. Treated as 'Validation and Profile' (3)."},
};
constexpr CodeSpec kQualInfCode{
    Form::kTextLine, " Qualification Information Code : ", kQualifications,
    "Reserved for ANSI-41 protocol extension. Treated as 'Validation and Profile' (3)."};

// The vendor identifiers of the TIA/EIA-41 SystemMyTypeCode table.
constexpr RangeText kVendors[] = {
    {0, 0, "Not used"},
    {1, 1, "EDS"},
    {2, 2, "Astronet"},
    {3, 3, "Lucent Technologies"},
    {4, 4, "Ericsson"},
    {5, 5, "GTE"},
    {6, 6, "Motorola"},
    {7, 7, "NEC"},
    {8, 8, "NORTEL"},
    {9, 9, "NovAtel"},
    {10, 10, "Plexsys"},
    {11, 11, "Digital Equipment Corp"},
    {12, 12, "INET"},
    {13, 13, "Bellcore"},
    {14, 14, "Alcatel SEL"},
    {15, 15, "Tandem"},
    {16, 16, "QUALCOMM"},
    {17, 17, "Aldiscon"},
    {18, 18, "Celcore"},
    {19, 19, "TELOS"},
    {20, 20, "Stanilite"},
    {21, 21, "Coral Systems"},
    {22, 22, "Synacom Technology"},
};
constexpr CodeSpec kSystemMyTypeCode{Form::kTextLine, " Vendor Type : ", kVendors,
                                     "Reserved. Treated as transparent data."};

constexpr RangeText kAccessTypes[] = {
    {0, 0, "Not used"},
    {1, 1, "Unspecified"},
    {2, 2, "Flash request"},
    {3, 3, "Autonomous registration"},
    {4, 4, "Call origination"},
    {5, 5, "Page response"},
    {6, 6, "No access (used when authentication procedure was initiated on the Control Channel.)"},
    {7, 7, "Power Down Registration"},
    {8, 8, "SMS Page Response"},
};
constexpr CodeSpec kSysAccType{Form::kTextLine, " System Access Type : ", kAccessTypes, "Reserved"};

constexpr RangeText kAuthCapabilities[] = {
    {0, 0, "Not used"},
    {1, 1, "No authentication required"},
    {2, 2, "Authentication required"},
    {3, 95, "Reserved. Treated as 'No authentication required ' (1)."},
    {96, 127,
     "Reserved for ANSI-41 protocol extension. Treated as 'No authentication required' (1)."},
    {128, 223, "Reserved. Treated as 'Authentication required ' (2)."},
    {224, 255,
     "Reserved for ANSI-41 protocol extension. Treated as 'Authentication required' (2)."},
};
constexpr CodeSpec kAuthCap{
    Form::kTextLine, " Authentication Capability : ", kAuthCapabilities, {}, true};

constexpr CodeSpec kAuthAlgoVer{Form::kValueAgain, " Authentication Algorithm Version : ", {}, {}};

constexpr RangeText kTerminalTypes[] = {
    {0, 0, "Not used"},
    {1, 1, "Not distinguished (e.g. EIA/TIA, IS-54-A, IS-88, IS-91, IS-94)"},
    {2, 2, "IS-54-B"},
    {3, 3, "IS-136"},
    {4, 31, "Reserved. Treated as 'IS-54-B' (2)."},
    {32, 32, "IS-95"},
    {33, 33, "IS-95-A"},
    {34, 63, "Reserved. Teated as 'Is-95-A' (33)"},
    {64, 64, "IS-88"},
    {65, 65, "IS-94"},
    {66, 66, "IS-91"},
    {67, 223, "Reserved. Treated as 'Not distinguished' (1)."},
};
constexpr CodeSpec kTermType{
    Form::kTextLine, " Terminal Type : ", kTerminalTypes,
    "Reserved for ANSI-41 protocol extension. Treated as 'Not distinguished' (1)."};

constexpr RangeText kMsStatuses[] = {
    {0, 0, "Not used"},
    {1, 1, "MS Idle"},
    {2, 2, "MS Busy"},
    {3, 3, "MS Inactive"},
    {4, 4, "MS No page response"},
    {5, 5, "MS outside of subscription area"},
};
constexpr CodeSpec kMsStatus{Form::kTextLine, " MS Status : ", kMsStatuses,
                             "Reserved. Treated as 'Idle' (1)."};

constexpr RangeText kControlChannelModes[] = {
    {0, 0, "Unknown"},
    {1, 1, "MS in an analog control channel (FSK-CC)"},
    {2, 2, "MS in a digital control channel (DCC)"},
};
constexpr CodeSpec kControlChMode{Form::kTextLine, " Control Channel Mode : ", kControlChannelModes,
                                  "Reserved. Treated as 'Unknown' (0)."};

constexpr RangeText kOrigCallTypes[] = {
    {0, 0, "Not used"},
    {1, 1,
     "AIN class, Originating Call Access Notification message sent as a result of Originating "
     "Call Access subscriber class."},
    {2, 2,
     "B-number, Originating Call Access Notification message sent as a result of dialled "
     "B-digits."},
    {3, 3, "Originating Call Access Message triggered by Service Code."},
};
constexpr CodeSpec kOrigCallTypeInd{Form::kTextLine,
                                    " Originating Call Type Indicator : ", kOrigCallTypes,
                                    "Reserved. Treated as transparent data."};

constexpr RangeText kTdmaServices[] = {
    {0, 0, "Analog Speech only"},
    {1, 1, "Digital Speech only"},
    {2, 2, "Analog or Digital Speech, Analog preferred."},
    {3, 3, "Analog or Digital Speech, Digital preferred."},
    {4, 4, "Asynchronous DATA"},
    {5, 5, "G3 Fax"},
    {6, 6, "Not Used. (Service Rejected)"},
    {7, 7, "STU-III (Secure Telephone Unit)"},
};
constexpr CodeSpec kTdmaServCode{Form::kTextLine, " TDMA Service Code : ", kTdmaServices,
                                 "Reserved. Treat Reserved values as 'Analog Speech Only ' (0)."};

constexpr RangeText kQueryTypes[] = {
    {0, 0, "Not Used"},
    {1, 1, "PreCall Origination Query."},
    {2, 2, "PreCall Termination Query."},
    {3, 3, "PostCall Release Query."},
    {4, 4, "Local Access Roaming Port."},
    {5, 5, "PreCall CPP Termination Query."},
};
constexpr CodeSpec kQueryType{Form::kBitsAndCode,
                              {},
                              kQueryTypes,
                              "Reserved. Treated as Return Error 'Operation Not supported'."};

constexpr RangeText kReleaseReasons[] = {
    {0, 0, ", Unspecified"},
    {1, 1, ", Call over clear forward"},
    {2, 2, ", Call over clear backward"},
    {3, 3, ", Handoff successful"},
    {4, 4, ", Handoff abort - call over"},
    {5, 5, ", Handoff abort - Not received"},
    {6, 6, ", Abnormal mobile termination"},
    {7, 7, ", Abnormal switch termination"},
    {8, 8, ", Special Feature Release"},
    {224, 224, ", Normal Call Release (used for Prepaid Phone functionality)"},
    {225, 225,
     ", Call release due to call duration timeout (used for Prepaid Phone functionality)"},
    {226, 226, ", Call release due to dropped call used for Prepaid Phone functionality)"},
    {227, 227, ", Abnormal Call Release (used for Prepaid Phone functionality)"},
    {228, 228, ", Congestion (used for Prepaid Phone functionality)"},
    {229, 229, ", Busy or No answer (used for Prepaid Phone functionality)"},
};
constexpr CodeSpec kRelReason{
    Form::kBitsAndText, {}, kReleaseReasons, ", Reserved. Treated as Unspecified (0)"};

constexpr RangeText kSmsNotifications[] = {
    {0, 0, "Not used"},
    {1, 1, "Notify when available"},
    {2, 2, "Do not notify when available"},
    {3, 3, "Notify upon registration"},
};
constexpr CodeSpec kSmsNotInd{
    Form::kDecimal, " SMS Notification Indicator = ", kSmsNotifications, {}};

constexpr RangeText kFailureReasons[] = {
    {0, 0, "Not used"},
    {50, 50, "Congestion without differentiation"},
    {51, 51, "Illegal Serial Number"},
    {52, 52, "Wrong MS number"},
    {53, 53, "Unknown MS"},
    {54, 54, "VC congestion"},
    {55, 55, "Paging congestion"},
    {56, 56, "MS Not connected Or blocked"},
    {57, 57, "Categories Not available"},
    {58, 58, "Routing number congestion"},
};
constexpr CodeSpec kFailReason{Form::kDecimal, " Failure Reason : ", kFailureReasons, "Reserved"};

constexpr RangeText kSmsCauses[] = {
    {0, 0, "Address vacant"},
    {1, 1, "Address translation failure"},
    {2, 2, "Network resource shortage"},
    {3, 3, "Network failure"},
    {4, 4, "Invalid Teleservice ID"},
    {5, 5, "Other network problem"},
    {6, 31, "Treated as '5 = Other network problem.'"},
    {32, 32, "No page response"},
    {33, 33, "Destination busy "},
    {34, 34, "No acknowledgement"},
    {35, 35, "Destination resource shortage"},
    {36, 36, "SMS delivery postponed"},
    {37, 37, "Destination out of service"},
    {38, 38, "Destination no longer at this address"},
    {39, 39, "Other terminal problem"},
    {40, 47, "Treated as '39 = Other terminal problems'"},
    {48, 63, "Treated as '36 = SMS delivery postponed'"},
    {64, 64, "Radio interface resource shortage"},
    {65, 65, "radio interface incompatibility"},
    {66, 66, "Other radio interface problem"},
    {67, 67, "Unsupported Base Station Compability"},
    {68, 95, "Treated as '66 = Other radio interface problem'"},
    {96, 96, "Encoding problem"},
    {97, 97, "SMS origination denied"},
    {98, 98, "SMS termination denied"},
    {99, 99, "Supplementary service not supported"},
    {100, 100, "SMS not supported"},
    {101, 101, "Reserved"},
    {102, 102, "Missing expected parameter"},
    {103, 103, "Missing mandatory parameter"},
    {104, 104, "Unrecognized parameter Value"},
    {105, 105, "Unexpected parameter Value"},
    {106, 106, "User data size error"},
    {107, 108, "Other general problems"},
    {109, 255, "Treated as '107 = Other general problems'"},
};
constexpr CodeSpec kSmsCauseCode{Form::kDecimal, "SMS Cause Code : ", kSmsCauses, {}};

constexpr RangeText kIciIndicators[] = {
    {0, 0, ", ICI service not active"},
    {1, 1, ", ICI service active"},
};
constexpr CodeSpec kIciInd{Form::kField, " ICI Indicator = ", kIciIndicators,
                           ", Reserved. Treated as 'ICI service not active' (0)."};

constexpr Is41Decoder kDecoders[] = {
    {"IS41_QUERY_TYPE", Code<kQueryType>},
    {"IS41_ORIG_IND", Code<kOrigInd>},
    {"IS41_TERM_REST_CODE", Code<kTermRestCode>},
    {"IS41_REL_REASON", Code<kRelReason>},
    {"IS41_QUAL_INF_CODE", Code<kQualInfCode>},
    {"IS41_SYSTEM_MY_TYPE_CODE", Code<kSystemMyTypeCode>},
    {"IS41_SYS_ACC_TYPE", Code<kSysAccType>},
    {"IS41_AUTH_CAP", Code<kAuthCap>},
    {"IS41_AUTH_ALGO_VER", Code<kAuthAlgoVer>},
    {"IS41_SMS_NOT_IND", Code<kSmsNotInd>},
    {"IS41_FAIL_REASON", Code<kFailReason>},
    {"IS41_TERM_TYPE", Code<kTermType>},
    {"IS41_SMS_CAUSE_CODE", Code<kSmsCauseCode>},
    {"IS41_ICI_IND", Code<kIciInd>},
    {"IS41_MS_STATUS", Code<kMsStatus>},
    {"IS41_CONTROL_CH_MODE", Code<kControlChMode>},
    {"IS41_ORIG_CALL_TYPE_IND", Code<kOrigCallTypeInd>},
    {"IS41_TDMA_SERV_CODE", Code<kTdmaServCode>},
};

}  // namespace

std::span<const Is41Decoder> Is41CodeDecoders() {
    return kDecoders;
}

}  // namespace quorvan
