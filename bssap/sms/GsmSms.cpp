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

// "0x2A, 42" of the octet.
std::string HexAndDecimal(DecodeContext& ctx, int index) {
    const int value = IeOctet(ctx, index);
    std::string out = "0x";
    out += IeHexDigit(value >> 4);
    out += IeHexDigit(value);
    return out + ", " + std::to_string(value);
}

void PrintUdhi(DecodeContext& ctx, const std::string& t, int index) {
    PrintIeFlag(ctx, t, kUdhiLabel, index, 6, ", ????", ", TP-UD contains only short message");
}

void PrintReplyPath(DecodeContext& ctx, const std::string& t, int index) {
    PrintIeFlag(ctx, t, kReplyPathLabel, index, 7, ", TS-reply-Path param set",
                ", TS-reply-Path param not set");
}

// An RP address through the framework's address-string printer; the digits
// stop at the buffer's last cell.
void PrintRpAddress(DecodeContext& ctx, int lengthIndex, const std::string& indent, int lastOctet) {
    if (!IeInBuffer(lengthIndex + 1)) return;
    ctx.Services().Decode_ISDNAddressString(lengthIndex, indent, "",
                                            std::min(lastOctet, kOctetBufferLastIndex));
}

// The originator and destination addresses from r; returns the index of the
// last octet of the destination address element.
int DecodeRpAddresses(DecodeContext& ctx, int r, const std::string& indent) {
    const std::string i5 = IeIndent(indent, 5);
    const std::string i6 = IeIndent(indent, 6);
    ctx.Printer().PrintLine(i5, "RP-Originator Address", "");
    const int n = IeOctet(ctx, r);
    int b = r;
    if (n == 0) {
        ctx.Printer().PrintLine(i6, "Length Indicator",
                                HexAndDecimal(ctx, r) + ", RP-Originator Address field is blank");
    } else {
        ctx.Printer().PrintLine(i6, "Length Indicator", HexAndDecimal(ctx, r));
        PrintRpAddress(ctx, r, i6, r + n);
        b = r + n;
    }
    ctx.Printer().PrintLine(i5, "RP-Destination Address", "");
    const int m = IeOctet(ctx, b + 1);
    if (m == 0) {
        ctx.Printer().PrintLine(
            i5, "Length Indicator",
            HexAndDecimal(ctx, b + 1) + ", RP-Destination Address field is blank");
        return b + 1;
    }
    ctx.Printer().PrintLine(i5, "Length Indicator", HexAndDecimal(ctx, b + 1));
    PrintRpAddress(ctx, b + 1, i5, b + 1 + m);
    return b + 1 + m;
}

int DecodeRpCause(DecodeContext& ctx, int r, const std::string& indent) {
    const std::string tag = IeInBuffer(r) ? IeOctets(ctx, r, 1).BitmapAndHex(0, 0, 6)
                                          : GetBitmapAndHexValue("00", 0, 6, 8);
    ctx.Printer().PrintLine(IeIndent(indent, 6), "RP-Cause", "Tag - " + tag);
    const int cause = IeOctet(ctx, r + 1);
    ctx.Printer().PrintLine(
        IeIndent(indent, 7), "RP-Cause value",
        IeWithMeaning(IeOctetValue(ctx, r + 1),
                      LookupText(kRpCauses, cause, "Error : Unknown RP-Cause")));
    return r + 3;
}

// TP-UDL at j: the user data, or the line that there is none.
int DecodeUserDataOrNone(DecodeContext& ctx, int j, const std::string& t) {
    if (IeOctet(ctx, j) > 0) return DecodeSmsUserData(ctx, j, t);
    ctx.Printer().PrintLine(t, "TP-User Data Length", IeOctetValue(ctx, j) + ", No TP-User Data");
    return j;
}

int DecodeSmsSubmit(DecodeContext& ctx, int k, const std::string& t) {
    const int first = k + 2;
    PrintIeFlag(ctx, t, "  Reject Duplicates (TP-RD)", first, 2, ", ???", ", Accept SMS-SUBMIT");
    const int vpf =
        PrintIeField(ctx, t, "  Validity Period format (TP-VPF)", first, 3, 4, kVpFormats, "");
    PrintIeFlag(ctx, t, "  Status Report Request (TP-SSR)", first, 5,
                ", Status report is requested", ", Status report is not requested");
    PrintUdhi(ctx, t, first);
    PrintReplyPath(ctx, t, first);
    PrintIeOctet(ctx, t, "TP-Message Reference (TP-MR)", k + 3);
    int j = DecodeTpAddress(ctx, k + 4, t, "TP-Destination Address (TP-DA)");
    j = DecodeTpProtocolIdentifier(ctx, j, t);
    j = DecodeTpDataCodingScheme(ctx, j, t);
    if (vpf != 0) j = DecodeTpValidityPeriod(ctx, vpf, j, t);
    return DecodeUserDataOrNone(ctx, j, t);
}

int DecodeSmsDeliver(DecodeContext& ctx, int k, const std::string& t) {
    const int first = k + 2;
    PrintIeFlag(ctx, t, "TP-TP More Messages to Send (TP-MMS)", first, 2,
                ", No more messages to send", ", More messages to send");
    PrintReplyPath(ctx, t, first);
    PrintUdhi(ctx, t, first);
    PrintIeFlag(ctx, t, "  Status Report Indication (TP-SRI)", first, 5,
                ", Status report indication", ", No status report indication");
    int j = DecodeTpAddress(ctx, k + 3, t, "TP-Originator Address (TP-OA)");
    j = DecodeTpProtocolIdentifier(ctx, j, t);
    j = DecodeTpDataCodingScheme(ctx, j, t);
    j = DecodeTpServiceCentreTimeStamp(ctx, j, t);
    return DecodeUserDataOrNone(ctx, j, t);
}

int DecodeSmsDeliverReport(DecodeContext& ctx, int k, const std::string& indent,
                           const std::string& t) {
    PrintUdhi(ctx, t, k + 2);
    const int pi = k + 3;
    PrintIeOctet(ctx, t, " TP Parameter Indicators (TP-PI)", pi);
    const int pidIncluded =
        PrintIeFlag(ctx, t, "  TP Protocol ID (TP-PID)", pi, 0, ", TP-PID included in the message",
                    ", TP-PID is not included in the message");
    PrintIeFlag(ctx, t, "  TP Data Coding Sheme (TP-DCS)", pi, 1,
                ", TP-DCS included in the message", ", TP-DCS is not included in the message");
    PrintIeFlag(ctx, t, "  TP User Data Length (TP-UDL)", pi, 2, ", TP-UDL included in the message",
                ", TP-UDL is not included in the message");
    PrintIeField(ctx, t, "  Spare", pi, 3, 6);
    PrintIeField(ctx, t, "  Extension Bit", pi, 7, 7);
    if (pidIncluded == 1) return DecodeTpProtocolIdentifier(ctx, k + 4, IeIndent(indent, 1));
    return pi;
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

int DecodeSmsRpdu(DecodeContext& ctx, int index, int /*length*/, const std::string& indent) {
    const int k = index;
    ctx.Printer().PrintLine(IeIndent(indent, 2), "Relay Protocal Data Unit (RPDU)", "");
    const int type = PrintIeField(ctx, IeIndent(indent, 3), "RP-Message Type", k, 0, 2, kRpTypes,
                                  ", Error : Unknown RP-Message Type");
    PrintIeField(ctx, IeIndent(indent, 6), "Spare", k, 3, 7);
    if (type == kRpUnknown) return k;
    ctx.Printer().PrintLine(IeIndent(indent, 5), "RP-Message Reference", HexAndDecimal(ctx, k + 1));
    const int r = k + 2;
    const std::string transfer = IeIndent(indent, 3);
    switch (type) {
        case kRpDataToNetwork:
        case kRpDataToMobile:
            return DecodeSmsTpdu(ctx, type, DecodeRpAddresses(ctx, r, indent), transfer);
        case kRpAckFromMobile:
            if (r < ctx.Message().Get_SIFLastOctet() && IeInBuffer(r) &&
                IeOctet(ctx, r) == kRpUserDataIei) {
                return DecodeSmsTpdu(ctx, kRpAckFromMobile, r, transfer);
            }
            return r;
        case kRpErrorFromMobile:
        case kRpErrorToMobile:
            return DecodeRpCause(ctx, r, indent);
        default:  // RP-ACK towards the mobile and RP-SMMA carry no user data
            return r;
    }
}

int DecodeSmsTpdu(DecodeContext& ctx, int direction, int index, const std::string& indent) {
    const int k = index;
    const std::string t = IeIndent(indent, 3);
    ctx.Printer().PrintLine(t, "Short Message Transfer Layer (SM-TL)", "");
    PrintIeField(ctx, t, " Length Indicator", k + 1, 0, 7);
    PrintIeOctet(ctx, t, " Octet-1", k + 2);
    const int d = std::clamp(direction, 0, 2);
    int mti = 0;
    std::string value = IeFieldValue(ctx, k + 2, 0, 1, &mti);
    ctx.Printer().PrintLine(t, "  Message type indicator (TP-MTI)",
                            IeWithMeaning(std::move(value), kMtiTexts[d][mti & 3]));
    if (d == kRpDataToNetwork && mti == 1) return DecodeSmsSubmit(ctx, k, t);
    if (d == kRpDataToMobile && mti == 0) return DecodeSmsDeliver(ctx, k, t);
    if (d == kRpAckFromMobile && mti == 0) return DecodeSmsDeliverReport(ctx, k, indent, t);
    return k + 2;
}

int DecodeTpAddress(DecodeContext& ctx, int j, const std::string& indent,
                    std::string_view heading) {
    if (!heading.empty()) ctx.Printer().PrintLine(indent, heading, "");
    const int digitCount = IeOctet(ctx, j);
    ctx.Printer().PrintLine(indent, "Number of address digits", std::to_string(digitCount));
    const std::string inner = IeIndent(indent, 1);
    int plan = 0;
    std::string value = IeFieldValue(ctx, j + 1, 0, 3, &plan);
    ctx.Printer().PrintLine(inner, "Numbering Plan",
                            IeWithMeaning(std::move(value), AddressNumberingPlanText(plan)));
    int type = 0;
    value = IeFieldValue(ctx, j + 1, 4, 6, &type);
    ctx.Printer().PrintLine(inner, "Type of Number",
                            IeWithMeaning(std::move(value), AddressTypeOfNumberText(type)));
    PrintIeField(ctx, inner, "Spare", j + 1, 7, 7);
    const int octets = (digitCount + 1) / 2;
    std::string digits;
    if (digitCount < 1) {
        digits = "No address digits";
    } else {
        for (OctetView cells(ctx.Buffer(), j + 2,
                             std::min(j + 1 + octets, kOctetBufferLastIndex) + 1);
             !cells.AtEnd();) {
            const int octet = cells.U8();
            digits += IeHexDigit(octet);
            digits += IeHexDigit(octet >> 4);
        }
        if (static_cast<int>(digits.size()) > digitCount) digits.resize(digitCount);
    }
    ctx.Printer().PrintLine(inner, "Address", digits);
    return j + 2 + octets;
}

int DecodeTpProtocolIdentifier(DecodeContext& ctx, int j, const std::string& indent) {
    const std::string p = IeIndent(indent, 3);
    PrintIeOctet(ctx, p, "Protocol Identifier (TP-PID)", j);
    int usage = 0;
    std::string usageValue = IeFieldValue(ctx, j, 6, 7, &usage);
    switch (usage) {
        case 0:
        case 1:
            ctx.Printer().PrintLine(
                p, " Usage",
                IeWithMeaning(std::move(usageValue), "Assigns bits 0..5 as defined below"));
            break;
        case 2:
            ctx.Printer().PrintLine(p, " Usage", IeWithMeaning(std::move(usageValue), "Reserved"));
            return j + 1;
        default:
            ctx.Printer().PrintLine(
                p, " Usage",
                IeWithMeaning(std::move(usageValue), "Assigns bits 0 5 for SC specific use"));
            return j + 1;
    }
    if (usage == 1) {
        PrintIeField(ctx, p, " SM-AL protocol", j, 0, 5, kShortMessageTypes, "TODO : To be coded");
        return j + 1;
    }
    const int telematic =
        PrintIeFlag(ctx, p, " Telematic interworking", j, 5, ", Telematic interworking",
                    ", No interwork, SME-to-SME protocol");
    if (telematic == 1) PrintIeField(ctx, p, " SM-AL protocol", j, 0, 4, kTelematicDevices, "");
    return j + 1;
}

int DecodeTpDataCodingScheme(DecodeContext& ctx, int j, const std::string& indent) {
    const std::string p = IeIndent(indent, 3);
    PrintIeOctet(ctx, p, "Data Coding Scheme (TP-DCS)", j);
    int group = 0;
    IeFieldValue(ctx, j, 6, 7, &group);
    if (group == 0) {
        PrintIeField(ctx, p, " Coding Group", j, 6, 7, ", General Data Coding indication");
        PrintIeFlag(ctx, p, " Compression algorithm", j, 5,
                    ", Text is compressed using the GSM standard compression algorithm.",
                    ", No compression algorithm, Uncompressed text");
        const int classGiven = PrintIeFlag(ctx, p, " Message class indication", j, 4,
                                           ", Message class in bit-1 bit-0", ", No message class");
        PrintIeField(ctx, p, " Alphabet", j, 2, 3, kAlphabets, "");
        if (classGiven == 1) {
            PrintIeField(ctx, p, " Message class", j, 0, 1, kGeneralMessageClasses, "");
        } else {
            PrintIeField(ctx, p, " Spare", j, 0, 1);
        }
        return j + 1;
    }
    const int coding = PrintIeField(ctx, p, " Coding Group", j, 4, 7, kCodingGroups, "");
    if (coding == 15) {
        PrintIeField(ctx, p, " Reserved", j, 3, 3);
        PrintIeFlag(ctx, p, " Message Coding", j, 2, ", 8-bit data", ", Default alphabet");
        PrintIeField(ctx, p, " Message class", j, 0, 1, kDataCodingMessageClasses, "");
    } else if (coding >= 12) {
        PrintIeFlag(ctx, p, " Indication Sense", j, 3, ", Set Indication Active",
                    ", Set Indication Inactive");
        PrintIeField(ctx, p, " Spare", j, 2, 2);
        PrintIeField(ctx, p, " Indication Type", j, 0, 1, kIndicationTypes, "");
    }
    return j + 1;
}

int DecodeTpValidityPeriod(DecodeContext& ctx, int format, int j, const std::string& indent) {
    switch (format) {
        case 2:
            PrintIeField(ctx, IeIndent(indent, 3), "Validity Period (TP-VP)", j, 0, 7);
            return j + 1;
        case 1:
        case 3:
            return j + 7;
        default:
            return j;
    }
}

int DecodeTpServiceCentreTimeStamp(DecodeContext& ctx, int j, const std::string& indent) {
    constexpr std::string_view kAfter[] = {"/", "/", " ", ":", ":", ""};
    std::string stamp;
    OctetView cells(ctx.Buffer(), j, std::min(j + 6, kOctetBufferLastIndex + 1));
    for (int i = 0; i < 6 && IeInBuffer(j + i); ++i) {
        const int octet = cells.U8();
        stamp += IeHexDigit(octet);
        stamp += IeHexDigit(octet >> 4);
        stamp += kAfter[i];
    }
    const std::string inner = IeIndent(indent, 1);
    ctx.Printer().PrintLine(inner, "Service Centre Time Stamp (TP-SCTS)",
                            stamp + ", (YY/MM/DD HH:MM:SS)");
    ctx.Printer().PrintLine(inner, " Time Zone (+/- GMT)", TimeZoneText(IeOctet(ctx, j + 6)));
    return j + 7;
}

int DecodeSmsUserData(DecodeContext& ctx, int j, const std::string& indent) {
    const int septets = IeOctet(ctx, j);
    ctx.Printer().PrintLine(IeIndent(indent, 2), "TP-User Data Length (TP-UDL)",
                            HexAndDecimal(ctx, j));
    const int octetCount = (7 * septets + 7) / 8;
    std::vector<std::uint8_t> octets;
    for (OctetView cells(ctx.Buffer(), j + 1, std::min(j + octetCount, kOctetBufferLastIndex) + 1);
         !cells.AtEnd();)
        octets.push_back(cells.U8());
    std::string text = UnpackSeptets(octets);
    if (static_cast<int>(text.size()) > septets) text.resize(static_cast<std::size_t>(septets));
    ctx.Printer().PrintLine(IeIndent(indent, 1), "SMS Text (between '>' and '<')",
                            ">" + text + "<");
    return j + 1;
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
            return DecodeSmsRpdu(ctx, call.index, call.length, std::string(call.indent));
        });
}

}  // namespace quorvan
