// IS-41 parameters of numbers, identities, counts and times: digits, MIN,
// billing id, MSCID, point code and subsystem, calling party id, SMS
// teleservice, authorization period, durations, start time, message count
// and call barring.
#include <array>

#include "framework/Conversions.h"
#include "tcap/Is41Values.h"

namespace quorvan {

namespace {

constexpr RangeText kDigitTypes[] = {
    {0, 0, "Not Used"},
    {1, 1, "Dialled (B - Number)"},
    {2, 2, "Calling Party Number"},
    {3, 3, "Caller Interaction"},
    {4, 4, "Routing number (roaming number)"},
    {5, 5, "Billing number"},
    {6, 6, "Destination number (C-number or NPA number)"},
    {7, 7, "Local Access and Transport Area (LATA)"},
    {8, 8, "Carrier (CIC - Carrier Identification Code)"},
    {9, 9, "Last Calling Party"},
    {10, 10, "Last Party Called"},
    {11, 11, "Calling Directory Number"},
    {12, 12, "VMSR Identifier"},
    {13, 13, "Original Called Number"},
    {14, 14, "Redirecting Number"},
    {15, 15, "Connected Number"},
};

constexpr RangeText kNatInt[] = {{0, 0, ", National"}, {1, 1, ", International"}};
constexpr RangeText kPresentation[] = {{0, 0, ", Presentation Allowed"},
                                       {1, 1, ", Presentation Restricted"}};
constexpr RangeText kAvailability[] = {{0, 0, ", Number is Available"},
                                       {1, 1, ", Number NOT Available"}};
constexpr RangeText kScreening[] = {{0, 0, ", User provided, not screened"},
                                    {1, 1, ", User provided, screening passed"},
                                    {2, 2, ", User provided, screening failed"},
                                    {3, 3, ", Network provided"}};

constexpr BitField kNatureOfNumber[] = {
    {1, 0, 0, " Nat/Int Ind      : ", kNatInt, {}},
    {1, 1, 1, " Presentation Ind : ", kPresentation, {}},
    {1, 2, 2, " # Availability   : ", kAvailability, {}},
    {1, 3, 3, " Reserved         : ", {}, {}},
    {1, 4, 5, " Screening Ind    : ", kScreening, {}},
    {1, 6, 7, " Reserved         : ", {}, {}},
};

constexpr RangeText kEncodings[] = {
    {0, 0, ", Not used"},
    {1, 1, ", BCD"},
    {2, 2, ", IA5. The National Alphabet 5 as defined in ITU-T Rec. T.50."},
    {3, 3, ", Octet String. This is used for IP and SS7 addresses."},
};
constexpr RangeText kNumberPlans[] = {
    {0, 0, ", Unknown or not applicable"},
    {1, 1, ", Not Used"},
    {2, 2, ", Telephony Numbering (ITU-T Rec. E.164, E.163)"},
    {3, 5, ", Unknown or not applicable"},
    {6, 6, ", Land Mobile Numbering (ITU-T Rec. E.212)"},
    {7, 7, ", Private Numbering Plan (service provider defined)"},
    {8, 12, ", Reserved"},
    {13, 13, ", ANSI SS7 Point Code (PC) subsystem Number(SSN)"},
    {14, 14, ", Internet Protocol (IP) Address"},
    {15, 15, ", Reserved for extension"},
};
constexpr BitField kEncodingAndPlan[] = {
    {2, 0, 3, " Encoding                   : ", kEncodings, ", Reserved "},
    {2, 4, 7, " Number Plan                : ", kNumberPlans, {}},
};

void Digits(Is41Value& v) {
    if (!v.AtLeast(4)) return;
    const std::int32_t type = v.Octet(1);
    v.Line("Type of Digits  : 0x" + std::string(v.OctetHex(1)) + ", " + std::to_string(type) +
           ", " + std::string(LookupText(kDigitTypes, type, "Reserved")));
    v.Line("Nature of number  : 0x" + std::string(v.OctetHex(2)) + ", " +
           Is41Bits(v.Octet(2), 0, 7));
    v.Fields(kNatureOfNumber);
    v.Line("Encoding and Numbering Plan : 0x" + std::string(v.OctetHex(3)) + ", " +
           Is41Bits(v.Octet(3), 0, 7));
    v.Fields(kEncodingAndPlan);
    const std::int32_t encoding = Is41FieldValue(v.Octet(3), 0, 3);
    const std::int32_t plan = Is41FieldValue(v.Octet(3), 4, 7);
    if (encoding == 1 || encoding == 2) {
        const std::size_t n = static_cast<std::size_t>(v.Octet(4));
        v.Line(" Number of Digits  : 0x" + std::string(v.OctetHex(4)) + ", " + std::to_string(n) +
               ", ");
        if (!v.AtLeast(5)) return;
        std::string digits;
        if (encoding == 1) {
            digits = v.SwappedDigits(5, n);
        } else {
            // Only the octets the value holds: a count beyond them adds nothing.
            for (std::size_t k = 5; k < 5 + n && k <= v.Octets(); ++k) {
                digits += PrintableChar(v.Octet(k));
            }
        }
        v.Line("  Digits : " + digits);
    } else if (encoding == 3 && plan == 13 && v.Exactly(7)) {
        v.Line("SS7 SPC : " + std::to_string(v.Octet(6)) + "-" + std::to_string(v.Octet(5)) + "-" +
               std::to_string(v.Octet(4)));
        v.Line("SSN     : " + std::to_string(v.Octet(7)));
    } else if (encoding == 3 && plan == 14 && v.Exactly(7)) {
        v.Line("IP Address : " + std::to_string(v.Octet(7)) + "." + std::to_string(v.Octet(6)) +
               "." + std::to_string(v.Octet(5)) + "." + std::to_string(v.Octet(4)));
    }
}

void Min(Is41Value& v) {
    if (!v.AtLeast(1)) return;
    v.Line("MIN : " + v.SwappedDigits(1, 2 * v.Octets()));
}

void BillingId(Is41Value& v) {
    if (!v.Exactly(7)) return;
    const std::string hex(v.Hex());
    v.Line("Billing ID = " + hex);
    v.Line(" Anchor SID           = 0x" + hex.substr(0, 4) + ", " + std::to_string(v.Word(1)));
    v.Line(" Anchor Switch Number = 0x" + hex.substr(4, 2) + ", " + std::to_string(v.Octet(3)));
    v.Line(" ID Number            = 0x" + hex.substr(6, 6));
    const std::int32_t counter = v.Octet(7);
    v.Line(" Segment Counter      = 0x" + hex.substr(12, 2) + ", " + Is41Bits(counter, 0, 7));
    v.Line("  Number of Intersystem Handoff    = " + Is41Bits(counter, 0, 6));
    v.Line("  Serving MSC upon call disconnect = " + Is41Bits(counter, 7, 7));
}

void Mscid(Is41Value& v) {
    if (!v.Exactly(3)) return;
    const std::string sid = std::to_string(v.Word(1));
    const std::string swno = std::to_string(v.Octet(3));
    v.Line("MSCID = " + sid + "-" + swno);
    v.Line(" System ID (SID)      = 0x" + std::string(v.Hex().substr(0, 4)) + ", " + sid);
    v.Line(" Switch Number (SWNO) = 0x" + std::string(v.OctetHex(3)) + ", " + swno);
}

constexpr RangeText kPcSsnTypes[] = {
    {0, 0, "Not specified"},   {1, 1, "Serving MSC"}, {2, 2, "Home MSC"},
    {3, 3, "Gateway MSC"},     {4, 4, "HLR"},         {5, 5, "VLR"},
    {6, 6, "Reserved"},        {7, 7, "AC"},          {8, 8, "Border MSC"},
    {9, 9, "Originating MSC"},
};
constexpr RangeText kSsns[] = {
    {0, 0, "Unknown"},
    {1, 4, "Reserved"},
    {5, 5, "Mobile Application Part (MAP)"},
    {6, 6, "Home Location Register (HLR)"},
    {7, 7, "Visitor Location Register (VLR)"},
    {8, 8, "Mobile Switching Center (MSC)"},
    {9, 9, "Equipment Identification Register (EIR) (reserved)."},
    {10, 10, "Authentication Center (AC)"},
    {11, 11, "Short Message Service"},
};

void PcSsn(Is41Value& v) {
    if (!v.Exactly(5)) return;
    v.Line(
        "Type : " + std::to_string(v.Octet(1)) + ", " +
        std::string(LookupText(kPcSsnTypes, v.Octet(1), "Reserved. Treat as 'Not Specified' (0)")));
    v.Line("PC   : " + std::to_string(v.Octet(4)) + "-" + std::to_string(v.Octet(3)) + "-" +
           std::to_string(v.Octet(2)));
    v.Line("SSN  : " + std::to_string(v.Octet(5)) + ", " +
           std::string(LookupText(kSsns, v.Octet(5), "Treat as value 0 Unknown")));
}

constexpr RangeText kNatureOfAddress[] = {
    {1, 1, ", Unique subscriber number"},
    {2, 2, ", Reserved for national use"},
    {3, 3, ", Unique national number"},
    {4, 4, ", Unique international number"},
    {113, 113, ", Non-unique subscriber number"},
    {115, 115, ", Non-unique national number"},
    {116, 116, ", Non-unique international number"},
    {119, 119, ", Test line test code"},
    {120, 126, ", Reserved for network specific use"},
};
constexpr RangeText kPartyEncodings[] = {{0, 0, ", BCD"}, {1, 1, ", ASCII"}};
constexpr RangeText kPartyPresentation[] = {{0, 0, ", Presentation Allowed"},
                                            {1, 1, ", Presentation Restricted"}};
constexpr RangeText kPartyPlans[] = {{0, 0, ", Not Used"},
                                     {1, 1, ", ISDN/Telephony numbering plan"}};

constexpr BitField kCallingPartyOctet1[] = {
    {0, 0, 6, " Nature of address indicator Value = ", kNatureOfAddress, ", Reserved"},
    {0, 7, 7, " Encoding Value                    = ", kPartyEncodings, {}},
};
constexpr BitField kCallingPartyOctet2[] = {
    {1, 0, 1, " Screening indicator Value      = ", kScreening, {}},
    {1, 2, 3, " Presentation indicator Value   = ", kPartyPresentation,
     ", Reserved. Treated as transparent data"},
    {1, 4, 6, " Numbering plan indicator Value = ", kPartyPlans, ", Not used"},
    {1, 7, 7, " Reserved                       = ", {}, {}},
};

void CallingPartyId1(Is41Value& v) {
    if (!v.AtLeast(3)) return;
    v.OctetsWithFields(kCallingPartyOctet1);
    v.OctetsWithFields(kCallingPartyOctet2);
    v.OctetLine(3);
    const std::size_t n = static_cast<std::size_t>(v.Octet(3));
    v.Line(" Number of Digits/Chracters  : 0x" + std::string(v.OctetHex(3)) + ", " +
           Is41Bits(v.Octet(3), 0, 7));
    const bool ascii = Is41FieldValue(v.Octet(1), 7, 7) == 1;
    if (n == 0 || v.Hex().size() < (ascii ? 2 * n : n) + 6) return;
    std::string text;
    if (ascii) {
        for (std::size_t k = 4; k < 4 + n; ++k) text += PrintableChar(v.Octet(k));
    } else {
        text = v.SwappedDigits(4, n);
    }
    v.Line("  Calling Party Identification : " + text);
}

constexpr RangeText kTeleservices[] = {
    {0, 0, "Not used"},
    {4096, 4096, "AMPS Extended Protocol Enhanced Services"},
    {4097, 4097, "CDMA Cellular Paging Teleservice"},
    {4098, 4098, "CDMA Cellular Messaging Teleservice"},
    {4099, 4099, "CDMA Voice Mail Notification"},
    {32513, 32513, "TDMA Cellular Messaging Teleservice"},
    {32514, 32514, "TDMA Cellular Paging Teleservice"},
    {32515, 32515, "TDMA Over-the-Air Activation Teleservice "},
    {32516, 32516, "TDMA Over-the-Air Programming Teleservice"},
    {32517, 32517, "TDMA General UDP Transport Service"},
    {32577, 32577, "TDMA Segmented Cellular Messaging Teleservice"},
    {32578, 32578, "TDMA Segmented Cellular Paging Teleservice"},
    {32579, 32579, "TDMA Segmented Over-the-Air Activation Teleservice"},
    {32580, 32580, "TDMA Segmented Over-the-Air Programming Teleservice"},
    {32581, 32581, "TDMA Segmented General UDP Transport Service"},
    {32641, 32641, "TDMA MS-based SME for Core Interim"},
};

void SmsTeleservice(Is41Value& v) {
    if (!v.Exactly(2)) return;
    const std::int32_t id = v.Word(1);
    v.Line(" SMS Teleservice Identifier = " + std::to_string(id) + ", " +
           std::string(LookupText(kTeleservices, id, "spare")));
}

constexpr RangeText kAuthorizationPeriods[] = {
    {0, 0, "Not used"},
    {1, 1, "Per Call"},
    {2, 2, "Hours"},
    {3, 3, "Days"},
    {4, 4, "Weeks"},
    {5, 5, "Per Agreement"},
    {6, 6, "Indefinite"},
    {7, 7, "Number of calls"},
    {8, 223, "Reserved. Treated as 'Per Call' (1)."},
    {224, 255, "Reserved for ANSI-41 Protocol Extension. Treated as 'Per Call' (1)."},
};

void AuthorizationPeriod(Is41Value& v) {
    if (!v.Exactly(2)) return;
    v.OctetLine(1);
    v.Line(" Authorization Period : " + std::string(LookupText(kAuthorizationPeriods, v.Octet(1))));
    v.OctetLine(2);
    v.Line(
        " Value                : Value of the period (Number of hours, days, weeks, or number "
        "of calls.");
}

std::string Clock(std::int32_t seconds) {
    return Is41Clock(seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void ActualDuration(Is41Value& v) {
    if (!v.Exactly(2)) return;
    const std::int32_t seconds = v.Word(1);
    v.Line("Actual Duration (in seconds) : " + std::to_string(seconds));
    v.Line(" Actual Duration (HH:MM:SS) : " + Clock(seconds));
}

void AllowedCallDuration(Is41Value& v) {
    if (!v.Exactly(3)) return;
    const std::int32_t seconds = v.Word(1);
    v.Line("Call Duration (in seconds) : " + std::to_string(seconds));
    v.Line(" Call Duration (HH:MM:SS) : " + Clock(seconds));
    v.Line(" Call Duration Warning Value (in seconds) : " + std::to_string(v.Octet(3)));
}

void StartTime(Is41Value& v) {
    if (!v.Exactly(3)) return;
    const std::int32_t h = v.Octet(1);
    const std::int32_t m = v.Octet(2);
    const std::int32_t s = v.Octet(3);
    if (h > 23 || m > 59 || s > 59) return;
    v.Line("Start Time : " + Is41Clock(h, m, s));
}

void MwiMessageCount(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    v.Line(" Number of Messages Waiting in Voice Mailbox = " + Is41Bits(v.Octet(1), 0, 7));
}

void CallBarring(Is41Value& v) {
    if (!v.Exactly(1)) return;
    v.ValueLine();
    const std::int32_t value = v.Octet(1);
    v.Line(" Call Barring Information = " + Is41Bits(value, 0, 7) +
           (value < 64 ? " Value." : " Reserved. Treated as transparent data."));
}

constexpr Is41Decoder kDecoders[] = {
    {"IS41_DIGITS", Digits},
    {"IS41_MIN", Min},
    {"IS41_BILLING_ID", BillingId},
    {"IS41_MSCID", Mscid},
    {"IS41_PC_SSN", PcSsn},
    {"IS41_CALLING_PARTY_ID1", CallingPartyId1},
    {"IS41_SMS_TELESERV_IDENT", SmsTeleservice},
    {"IS41_AUTH_PERIOD", AuthorizationPeriod},
    {"IS41_ACTUAL_DURATION", ActualDuration},
    {"IS41_ALLOWED_CAL_DUR", AllowedCallDuration},
    {"IS41_START_TIME", StartTime},
    {"IS41_MWI_MSG_COUNT", MwiMessageCount},
    {"IS41_CALL_BARRING_INF", CallBarring},
};

}  // namespace

std::span<const Is41Decoder> Is41NumberDecoders() {
    return kDecoders;
}

}  // namespace quorvan
