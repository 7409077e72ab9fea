#include "bssap/sms/GsmSms.h"

#include <algorithm>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// The DTAP decode number of the CP-User data (the RP-PDU).
constexpr int kRpPduNumber = 2268;
// The RP-User data element identifier of an RP-ACK.
constexpr int kRpUserDataIei = 0x41;

enum RpType : std::uint8_t {
    kRpDataToNetwork = 0,
    kRpDataToMobile = 1,
    kRpAckFromMobile = 2,
    kRpAckToMobile = 3,
    kRpErrorFromMobile = 4,
    kRpErrorToMobile = 5,
    kRpSmmaFromMobile = 6,
    kRpUnknown = 7,
};

constexpr ValueText kRpTypes[] = {
    {0, ", RP-DATA ( MS > MSC)"},  {1, ", RP-DATA ( MSC > MS)"},
    {2, ", RP-ACK ( MS > MSC)"},   {3, ", RP-ACK ( MSC > MS)"},
    {4, ", RP-ERROR ( MS > MSC)"}, {5, ", RP-ERROR ( MSC > MS)"},
    {6, ", RP-SMMA ( MS > MSC)"},  {7, ", Error : Unknown RP-Message Type"},
};

constexpr ValueText kRpCauses[] = {
    {1, "Unassigned (unallocated) number"},
    {8, "Operator determined barring"},
    {10, "Call barred"},
    {11, "Reserved"},
    {21, "Short message transfer rejected"},
    {22, "Memory capacity exceeded"},
    {27, "Destination out of order"},
    {28, "Unidentified subscriber"},
    {29, "Facility rejected"},
    {30, "Unknown subscriber"},
    {38, "Network out of order"},
    {41, "Temporary failure"},
    {42, "Congestion"},
    {47, "Resources unavailable, unspecified"},
    {50, "Requested facility not subscribed"},
    {69, "Requested facility not implemented"},
    {81, "Invalid short message transfer reference value"},
    {95, "Semantically incorrect message"},
    {96, "Invalid mandatory information"},
    {97, "Message Type non-existent or not implemented"},
    {98, "Message not compatible with short message protocol state"},
    {99, "Information Element non-existent or not implemented"},
    {111, "Protocol error, unspecified"},
    {127, "Interworking, unspecified"},
};

// The message type indicator by RP direction (rows) and TP-MTI (columns);
// only three combinations carry a TPDU that is decoded further.
constexpr std::string_view kMtiTexts[3][4] = {
    {", SMS DELIVER REPORT", ", SMS SUBMIT", ", SMS COMMAND", ", Reserved"},
    {", SMS DELIVER", ", SMS SUBMIT REPORT", ", SMS STATUS REPORT", ", Reserved"},
    {", SMS DELIVER REPORT", ", SMS SUBMIT", ", SMS COMMAND", ", Reserved"},
};

constexpr ValueText kVpFormats[] = {
    {0, ", TP VP field not present"},
    {1, ", TP-VP field present - enhanced format"},
    {2, ", TP-VP field present - relative format (integer)"},
    {3, ", TP VP field present - absolute format"},
};

constexpr RangeText kTelematicDevices[] = {
    {0, 0,
     "implicit, device type is specific to this SC, or can be concluded on the basis of the "
     "address"},
    {1, 1, "telex (or teletex reduced to telex format)"},
    {2, 2, "group 3 telefax"},
    {3, 3, "group 4 telefax"},
    {4, 4, "voice telephone (i.e. conversion to speech)"},
    {5, 5, "ERMES (European Radio Messaging System)"},
    {6, 6, "National Paging system (known to the SC)"},
    {7, 7, "Videotex (T.100/T.101)"},
    {8, 8, "teletex, carrier unspecified"},
    {9, 9, "teletex, in PSPDN"},
    {10, 10, "teletex, in CSPDN"},
    {11, 11, "teletex, in analog PSTN"},
    {12, 12, "teletex, in digital ISDN"},
    {13, 13, "UCI (Universal Computer Interface, ETSI DE/PS 3 01 3)"},
    {14, 15, "Reserved"},
    {16, 16, "a message handling facility (known to the SC)"},
    {17, 17, "any public X.400 based message handling system"},
    {18, 18, "Internet Electronic Mail"},
    {19, 23, "Reserved"},
    {24, 30,
     "values specific to each SC, usage based on mutual agreement between the SME and the SC"},
    {31, 31,
     "A GSM mobile station. The SC converts the SM from the received  TP Data Coding Scheme to "
     "any data coding scheme supported by that MS (e.g. the default)."},
};

constexpr ValueText kShortMessageTypes[] = {
    {0, "Short Message Type 0"},         {1, "Replace Short Message Type 1"},
    {2, "Replace Short Message Type 2"}, {3, "Replace Short Message Type 3"},
    {4, "Replace Short Message Type 4"}, {5, "Replace Short Message Type 5"},
    {6, "Replace Short Message Type 6"}, {7, "Replace Short Message Type 7"},
};

constexpr ValueText kAlphabets[] = {
    {0, ", Default alphabet"},
    {1, ", 8 bit data"},
    {2, ", UCS2 (16bit)"},
    {3, ", Reserved"},
};

constexpr ValueText kGeneralMessageClasses[] = {
    {0, ", Class 0"},
    {1, ", Class 1   Default meaning: ME-specific."},
    {2, ", Class 2   SIM specific message"},
    {3, ", Class 3   Default meaning: TE specific"},
};

constexpr ValueText kDataCodingMessageClasses[] = {
    {0, ", Class 0"},
    {1, ", Class 1 - Default meaning: ME-specific."},
    {2, ", Class 2 - SIM specific message"},
    {3, ", Class 3 - Default meaning: TE specific"},
};

constexpr RangeText kCodingGroups[] = {
    {4, 11, ", Reserved coding groups"},
    {12, 12, ", Message Waiting Indication Group : Discard message"},
    {13, 14, ", Message Waiting Indication Group : Store message"},
    {15, 15, ", Data coding/message class"},
};

constexpr ValueText kIndicationTypes[] = {
    {0, ", Voicemail Message Waiting"},
    {1, ", Fax Message Waiting"},
    {2, ", Electronic Mail Message Waiting"},
    {3, ", Other Message Waiting"},
};

constexpr std::string_view kUdhiLabel = "  User data Header Indicator (TP-UDHI)";
constexpr std::string_view kReplyPathLabel = "  TP-Reply-Path (TP-RP)";

// "0x2A, 42" of the octet `at` places after the view's cursor.
std::string HexAndDecimal(const OctetView& octets, int at) {
    const int value = IeOctet(octets, at);
    std::string out = "0x";
    out += IeHexDigit(value >> 4);
    out += IeHexDigit(value);
    return out + ", " + std::to_string(value);
}

void PrintUdhi(DecodeContext& ctx, const std::string& t, const OctetView& octets, int at) {
    PrintIeFlag(ctx, t, kUdhiLabel, octets, at, 6, ", ????", ", TP-UD contains only short message");
}

void PrintReplyPath(DecodeContext& ctx, const std::string& t, const OctetView& octets, int at) {
    PrintIeFlag(ctx, t, kReplyPathLabel, octets, at, 7, ", TS-reply-Path param set",
                ", TS-reply-Path param not set");
}

// An RP address whose length octet is `lengthAt` places after the view's
// cursor, through the framework's address-string printer; the digits stop at
// the buffer's last cell.
void PrintRpAddress(DecodeContext& ctx, const OctetView& octets, int lengthAt,
                    const std::string& indent, int lastAt) {
    if (!octets.Has(lengthAt + 2)) return;
    const int first = octets.Position();
    ctx.Services().Decode_ISDNAddressString(first + lengthAt, indent, "",
                                            std::min(first + lastAt, kOctetBufferLastIndex));
}

// The originator and destination addresses from the view's cursor on;
// returns the place of the last octet of the destination address element.
int DecodeRpAddresses(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    const std::string i5 = IeIndent(indent, 5);
    const std::string i6 = IeIndent(indent, 6);
    ctx.Printer().PrintLine(i5, "RP-Originator Address", "");
    const int n = IeOctet(octets, 0);
    int b = 0;
    if (n == 0) {
        ctx.Printer().PrintLine(
            i6, "Length Indicator",
            HexAndDecimal(octets, 0) + ", RP-Originator Address field is blank");
    } else {
        ctx.Printer().PrintLine(i6, "Length Indicator", HexAndDecimal(octets, 0));
        PrintRpAddress(ctx, octets, 0, i6, n);
        b = n;
    }
    ctx.Printer().PrintLine(i5, "RP-Destination Address", "");
    const int m = IeOctet(octets, b + 1);
    if (m == 0) {
        ctx.Printer().PrintLine(
            i5, "Length Indicator",
            HexAndDecimal(octets, b + 1) + ", RP-Destination Address field is blank");
        return b + 1;
    }
    ctx.Printer().PrintLine(i5, "Length Indicator", HexAndDecimal(octets, b + 1));
    PrintRpAddress(ctx, octets, b + 1, i5, b + 1 + m);
    return b + 1 + m;
}

// The RP-Cause element from its tag on; returns 3.
int DecodeRpCause(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    const std::string tag =
        octets.Has(1) ? octets.BitmapAndHex(0, 0, 6) : GetBitmapAndHexValue("00", 0, 6, 8);
    ctx.Printer().PrintLine(IeIndent(indent, 6), "RP-Cause", "Tag - " + tag);
    const int cause = IeOctet(octets, 1);
    ctx.Printer().PrintLine(
        IeIndent(indent, 7), "RP-Cause value",
        IeWithMeaning(IeOctetValue(octets, 1),
                      LookupText(kRpCauses, cause, "Error : Unknown RP-Cause")));
    return 3;
}

// TP-UDL at the view's cursor: the user data, or the line that there is
// none; returns what DecodeSmsUserData returns, or 0.
int DecodeUserDataOrNone(DecodeContext& ctx, const OctetView& octets, const std::string& t) {
    if (IeOctet(octets, 0) > 0) return DecodeSmsUserData(ctx, octets, t);
    ctx.Printer().PrintLine(t, "TP-User Data Length",
                            IeOctetValue(octets, 0) + ", No TP-User Data");
    return 0;
}

// The TPDUs below read a view from the RP-User data length octet on: the
// TPDU's first octet is 1 place after the cursor. Each returns the place
// after the fields it walked.

int DecodeSmsSubmit(DecodeContext& ctx, const OctetView& octets, const std::string& t) {
    constexpr int kFirst = 1;
    PrintIeFlag(ctx, t, "  Reject Duplicates (TP-RD)", octets, kFirst, 2, ", ???",
                ", Accept SMS-SUBMIT");
    const int vpf = PrintIeField(ctx, t, "  Validity Period format (TP-VPF)", octets, kFirst, 3, 4,
                                 kVpFormats, "");
    PrintIeFlag(ctx, t, "  Status Report Request (TP-SSR)", octets, kFirst, 5,
                ", Status report is requested", ", Status report is not requested");
    PrintUdhi(ctx, t, octets, kFirst);
    PrintReplyPath(ctx, t, octets, kFirst);
    PrintIeOctet(ctx, t, "TP-Message Reference (TP-MR)", octets, kFirst + 1);
    int j = kFirst + 2;
    j += DecodeTpAddress(ctx, IeAfter(octets, j), t, "TP-Destination Address (TP-DA)");
    j += DecodeTpProtocolIdentifier(ctx, IeAfter(octets, j), t);
    j += DecodeTpDataCodingScheme(ctx, IeAfter(octets, j), t);
    if (vpf != 0) j += DecodeTpValidityPeriod(ctx, vpf, IeAfter(octets, j), t);
    return j + DecodeUserDataOrNone(ctx, IeAfter(octets, j), t);
}

int DecodeSmsDeliver(DecodeContext& ctx, const OctetView& octets, const std::string& t) {
    constexpr int kFirst = 1;
    PrintIeFlag(ctx, t, "TP-TP More Messages to Send (TP-MMS)", octets, kFirst, 2,
                ", No more messages to send", ", More messages to send");
    PrintReplyPath(ctx, t, octets, kFirst);
    PrintUdhi(ctx, t, octets, kFirst);
    PrintIeFlag(ctx, t, "  Status Report Indication (TP-SRI)", octets, kFirst, 5,
                ", Status report indication", ", No status report indication");
    int j = kFirst + 1;
    j += DecodeTpAddress(ctx, IeAfter(octets, j), t, "TP-Originator Address (TP-OA)");
    j += DecodeTpProtocolIdentifier(ctx, IeAfter(octets, j), t);
    j += DecodeTpDataCodingScheme(ctx, IeAfter(octets, j), t);
    j += DecodeTpServiceCentreTimeStamp(ctx, IeAfter(octets, j), t);
    return j + DecodeUserDataOrNone(ctx, IeAfter(octets, j), t);
}

int DecodeSmsDeliverReport(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                           const std::string& t) {
    PrintUdhi(ctx, t, octets, 1);
    constexpr int kPi = 2;
    PrintIeOctet(ctx, t, " TP Parameter Indicators (TP-PI)", octets, kPi);
    const int pidIncluded =
        PrintIeFlag(ctx, t, "  TP Protocol ID (TP-PID)", octets, kPi, 0,
                    ", TP-PID included in the message", ", TP-PID is not included in the message");
    PrintIeFlag(ctx, t, "  TP Data Coding Sheme (TP-DCS)", octets, kPi, 1,
                ", TP-DCS included in the message", ", TP-DCS is not included in the message");
    PrintIeFlag(ctx, t, "  TP User Data Length (TP-UDL)", octets, kPi, 2,
                ", TP-UDL included in the message", ", TP-UDL is not included in the message");
    PrintIeField(ctx, t, "  Spare", octets, kPi, 3, 6);
    PrintIeField(ctx, t, "  Extension Bit", octets, kPi, 7, 7);
    if (pidIncluded == 1) {
        return kPi + 1 +
               DecodeTpProtocolIdentifier(ctx, IeAfter(octets, kPi + 1), IeIndent(indent, 1));
    }
    return kPi;
}

}  // namespace

std::string TimeZoneText(int octet) {
    const int quarters = 10 * (octet & 0x07) + ((octet >> 4) & 0x0F);
    if (quarters == 0) return "Time zone is GMT.";
    const int minutes = 15 * quarters;
    std::string out = (octet & 0x08) != 0 ? "GMT - " : "GMT + ";
    out += std::to_string(minutes / 60) + " Hours";
    if (minutes % 60 != 0) out += " " + std::to_string(minutes % 60) + " Minutes ";
    return out;
}

int DecodeSmsRpdu(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    ctx.Printer().PrintLine(IeIndent(indent, 2), "Relay Protocal Data Unit (RPDU)", "");
    const int type = PrintIeField(ctx, IeIndent(indent, 3), "RP-Message Type", octets, 0, 0, 2,
                                  kRpTypes, ", Error : Unknown RP-Message Type");
    PrintIeField(ctx, IeIndent(indent, 6), "Spare", octets, 0, 3, 7);
    if (type == kRpUnknown) return 0;
    ctx.Printer().PrintLine(IeIndent(indent, 5), "RP-Message Reference", HexAndDecimal(octets, 1));
    constexpr int r = 2;
    const std::string transfer = IeIndent(indent, 3);
    switch (type) {
        case kRpDataToNetwork:
        case kRpDataToMobile: {
            // The TPDU's length octet follows the destination address.
            const int length = r + DecodeRpAddresses(ctx, IeAfter(octets, r), indent) + 1;
            return length + DecodeSmsTpdu(ctx, type, IeAfter(octets, length), transfer);
        }
        case kRpAckFromMobile:
            if (octets.Position() + r < ctx.Message().Get_SIFLastOctet() && octets.Has(r + 1) &&
                IeOctet(octets, r) == kRpUserDataIei) {
                return r + 1 +
                       DecodeSmsTpdu(ctx, kRpAckFromMobile, IeAfter(octets, r + 1), transfer);
            }
            return r;
        case kRpErrorFromMobile:
        case kRpErrorToMobile:
            return r + DecodeRpCause(ctx, IeAfter(octets, r), indent);
        default:  // RP-ACK towards the mobile and RP-SMMA carry no user data
            return r;
    }
}

int DecodeSmsTpdu(DecodeContext& ctx, int direction, const OctetView& octets,
                  const std::string& indent) {
    const std::string t = IeIndent(indent, 3);
    ctx.Printer().PrintLine(t, "Short Message Transfer Layer (SM-TL)", "");
    PrintIeField(ctx, t, " Length Indicator", octets, 0, 0, 7);
    PrintIeOctet(ctx, t, " Octet-1", octets, 1);
    const int d = std::clamp(direction, 0, 2);
    int mti = 0;
    std::string value = IeFieldValue(octets, 1, 0, 1, &mti);
    ctx.Printer().PrintLine(t, "  Message type indicator (TP-MTI)",
                            IeWithMeaning(std::move(value), kMtiTexts[d][mti & 3]));
    if (d == kRpDataToNetwork && mti == 1) return DecodeSmsSubmit(ctx, octets, t);
    if (d == kRpDataToMobile && mti == 0) return DecodeSmsDeliver(ctx, octets, t);
    if (d == kRpAckFromMobile && mti == 0) return DecodeSmsDeliverReport(ctx, octets, indent, t);
    return 1;
}

int DecodeTpAddress(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                    std::string_view heading) {
    if (!heading.empty()) ctx.Printer().PrintLine(indent, heading, "");
    const int digitCount = IeOctet(octets, 0);
    ctx.Printer().PrintLine(indent, "Number of address digits", std::to_string(digitCount));
    const std::string inner = IeIndent(indent, 1);
    int plan = 0;
    std::string value = IeFieldValue(octets, 1, 0, 3, &plan);
    ctx.Printer().PrintLine(inner, "Numbering Plan",
                            IeWithMeaning(std::move(value), AddressNumberingPlanText(plan)));
    int type = 0;
    value = IeFieldValue(octets, 1, 4, 6, &type);
    ctx.Printer().PrintLine(inner, "Type of Number",
                            IeWithMeaning(std::move(value), AddressTypeOfNumberText(type)));
    PrintIeField(ctx, inner, "Spare", octets, 1, 7, 7);
    const int digitOctets = (digitCount + 1) / 2;
    std::string digits;
    if (digitCount < 1) {
        digits = "No address digits";
    } else {
        for (int k = 2; k < 2 + digitOctets && octets.Has(k + 1); ++k) {
            const int octet = IeOctet(octets, k);
            digits += IeHexDigit(octet);
            digits += IeHexDigit(octet >> 4);
        }
        if (static_cast<int>(digits.size()) > digitCount) digits.resize(digitCount);
    }
    ctx.Printer().PrintLine(inner, "Address", digits);
    return 2 + digitOctets;
}

int DecodeTpProtocolIdentifier(DecodeContext& ctx, const OctetView& octets,
                               const std::string& indent) {
    const std::string p = IeIndent(indent, 3);
    PrintIeOctet(ctx, p, "Protocol Identifier (TP-PID)", octets, 0);
    int usage = 0;
    std::string usageValue = IeFieldValue(octets, 0, 6, 7, &usage);
    switch (usage) {
        case 0:
        case 1:
            ctx.Printer().PrintLine(
                p, " Usage",
                IeWithMeaning(std::move(usageValue), "Assigns bits 0..5 as defined below"));
            break;
        case 2:
            ctx.Printer().PrintLine(p, " Usage", IeWithMeaning(std::move(usageValue), "Reserved"));
            return 1;
        default:
            ctx.Printer().PrintLine(
                p, " Usage",
                IeWithMeaning(std::move(usageValue), "Assigns bits 0 5 for SC specific use"));
            return 1;
    }
    if (usage == 1) {
        PrintIeField(ctx, p, " SM-AL protocol", octets, 0, 0, 5, kShortMessageTypes,
                     "TODO : To be coded");
        return 1;
    }
    const int telematic =
        PrintIeFlag(ctx, p, " Telematic interworking", octets, 0, 5, ", Telematic interworking",
                    ", No interwork, SME-to-SME protocol");
    if (telematic == 1)
        PrintIeField(ctx, p, " SM-AL protocol", octets, 0, 0, 4, kTelematicDevices, "");
    return 1;
}

int DecodeTpDataCodingScheme(DecodeContext& ctx, const OctetView& octets,
                             const std::string& indent) {
    const std::string p = IeIndent(indent, 3);
    PrintIeOctet(ctx, p, "Data Coding Scheme (TP-DCS)", octets, 0);
    int group = 0;
    IeFieldValue(octets, 0, 6, 7, &group);
    if (group == 0) {
        PrintIeField(ctx, p, " Coding Group", octets, 0, 6, 7, ", General Data Coding indication");
        PrintIeFlag(ctx, p, " Compression algorithm", octets, 0, 5,
                    ", Text is compressed using the GSM standard compression algorithm.",
                    ", No compression algorithm, Uncompressed text");
        const int classGiven = PrintIeFlag(ctx, p, " Message class indication", octets, 0, 4,
                                           ", Message class in bit-1 bit-0", ", No message class");
        PrintIeField(ctx, p, " Alphabet", octets, 0, 2, 3, kAlphabets, "");
        if (classGiven == 1) {
            PrintIeField(ctx, p, " Message class", octets, 0, 0, 1, kGeneralMessageClasses, "");
        } else {
            PrintIeField(ctx, p, " Spare", octets, 0, 0, 1);
        }
        return 1;
    }
    const int coding = PrintIeField(ctx, p, " Coding Group", octets, 0, 4, 7, kCodingGroups, "");
    if (coding == 15) {
        PrintIeField(ctx, p, " Reserved", octets, 0, 3, 3);
        PrintIeFlag(ctx, p, " Message Coding", octets, 0, 2, ", 8-bit data", ", Default alphabet");
        PrintIeField(ctx, p, " Message class", octets, 0, 0, 1, kDataCodingMessageClasses, "");
    } else if (coding >= 12) {
        PrintIeFlag(ctx, p, " Indication Sense", octets, 0, 3, ", Set Indication Active",
                    ", Set Indication Inactive");
        PrintIeField(ctx, p, " Spare", octets, 0, 2, 2);
        PrintIeField(ctx, p, " Indication Type", octets, 0, 0, 1, kIndicationTypes, "");
    }
    return 1;
}

int DecodeTpValidityPeriod(DecodeContext& ctx, int format, const OctetView& octets,
                           const std::string& indent) {
    switch (format) {
        case 2:
            PrintIeField(ctx, IeIndent(indent, 3), "Validity Period (TP-VP)", octets, 0, 0, 7);
            return 1;
        case 1:
        case 3:
            return 7;
        default:
            return 0;
    }
}

int DecodeTpServiceCentreTimeStamp(DecodeContext& ctx, const OctetView& octets,
                                   const std::string& indent) {
    constexpr std::string_view kAfter[] = {"/", "/", " ", ":", ":", ""};
    std::string stamp;
    for (int i = 0; i < 6 && octets.Has(i + 1); ++i) {
        const int octet = IeOctet(octets, i);
        stamp += IeHexDigit(octet);
        stamp += IeHexDigit(octet >> 4);
        stamp += kAfter[i];
    }
    const std::string inner = IeIndent(indent, 1);
    ctx.Printer().PrintLine(inner, "Service Centre Time Stamp (TP-SCTS)",
                            stamp + ", (YY/MM/DD HH:MM:SS)");
    ctx.Printer().PrintLine(inner, " Time Zone (+/- GMT)", TimeZoneText(IeOctet(octets, 6)));
    return 7;
}

int DecodeSmsUserData(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    const int septets = IeOctet(octets, 0);
    ctx.Printer().PrintLine(IeIndent(indent, 2), "TP-User Data Length (TP-UDL)",
                            HexAndDecimal(octets, 0));
    const int octetCount = (7 * septets + 7) / 8;
    std::vector<std::uint8_t> packed;
    for (int k = 1; k <= octetCount && octets.Has(k + 1); ++k)
        packed.push_back(static_cast<std::uint8_t>(IeOctet(octets, k)));
    std::string text = UnpackSeptets(packed);
    if (static_cast<int>(text.size()) > septets) text.resize(static_cast<std::size_t>(septets));
    ctx.Printer().PrintLine(IeIndent(indent, 1), "SMS Text (between '>' and '<')",
                            ">" + text + "<");
    return 1;
}

std::string UnpackSeptets(std::span<const std::uint8_t> octets) {
    std::string text;
    text.reserve(octets.size() + octets.size() / 7);
    int carry = 0;
    int shift = 0;
    for (const std::uint8_t octet : octets) {
        const int bits = (octet << shift) + carry;
        text.push_back(PrintableChar(bits & 0x7F));
        carry = bits >> 7;
        if (++shift == 7) {
            text.push_back(PrintableChar(carry));
            carry = 0;
            shift = 0;
        }
    }
    return text;
}

std::string SeptetHexToText(std::string_view hex) {
    std::string digits(TrimText(hex, " "));
    if (digits.empty()) return {};
    if (digits.size() % 2 != 0) digits += '0';
    std::vector<std::uint8_t> octets;
    octets.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        octets.push_back(
            static_cast<std::uint8_t>(Hex2Decimal(std::string_view(digits).substr(i, 2)) & 0xFF));
    }
    return UnpackSeptets(octets);
}

void RegisterGsmSmsDecoders() {
    RegisterDecodeNumber(
        kDtapDispatcher, kRpPduNumber, [](DecodeContext& ctx, const ParameterCall& call) {
            return DecodeSmsRpdu(ctx, IeCallOctets(ctx, call), std::string(call.indent));
        });
}

}  // namespace quorvan
