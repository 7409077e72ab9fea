#include "framework/ProtocolServices.h"

#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Handoff.h"
#include "framework/MessageContext.h"
#include "framework/NestedBufferScope.h"
#include "framework/NumberingPlanTexts.h"
#include "framework/OctetBuffer.h"
#include "framework/OctetView.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// ---- ISDN address string ----

struct CodeName {
    int code;
    std::string_view name;
};

constexpr std::array<std::string_view, 8> kTypesOfNumber = {
    ", Unknown",
    ", International Number",
    ", National Number",
    ", Network specific number",
    ", Dedicated access, short code",
    ", Reserved",
    ", Reserved",
    ", Reserved for extension",
};

std::string_view NumberingPlanName(int plan) {
    return LookupText(numberingplans::kBcdLed, plan, ", Reserved");
}

// ---- GSM 7-bit default alphabet (3GPP TS 23.038) ----
// Each septet as an 8-bit (Windows code page) character. Letters without a
// character of their own there are written "?"; line feed, carriage return
// and the escape to the extension table become blanks.
constexpr std::array<unsigned char, 128> kGsmDefaultAlphabet = {
    '@',  0xA3, '$', 0xA5, 0xE8, 0xE9, 0xF9, 0xEC, 0xF2, 0xC7, ' ', 0xD8, 0xF8, ' ',  0xC5, 0xE5,
    '?',  '_',  '?', '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?', ' ',  0xC6, 0xE6, 0xDF, 0xC9,
    ' ',  '!',  '"', '#',  0xA4, '%',  '&',  '\'', '(',  ')',  '*', '+',  ',',  '-',  '.',  '/',
    '0',  '1',  '2', '3',  '4',  '5',  '6',  '7',  '8',  '9',  ':', ';',  '<',  '=',  '>',  '?',
    0xA1, 'A',  'B', 'C',  'D',  'E',  'F',  'G',  'H',  'I',  'J', 'K',  'L',  'M',  'N',  'O',
    'P',  'Q',  'R', 'S',  'T',  'U',  'V',  'W',  'X',  'Y',  'Z', 0xC4, 0xD6, 0xD1, 0xDC, 0xA7,
    0xBF, 'a',  'b', 'c',  'd',  'e',  'f',  'g',  'h',  'i',  'j', 'k',  'l',  'm',  'n',  'o',
    'p',  'q',  'r', 's',  't',  'u',  'v',  'w',  'x',  'y',  'z', 0xE4, 0xF6, 0xF1, 0xFC, 0xE0,
};

// Characters of the extension table reached by the escape septet 0x1B.
constexpr std::array<CodeName, 9> kGsmExtension = {{
    {0x0A, " "},
    {0x14, "^"},
    {0x28, "{"},
    {0x29, "}"},
    {0x2F, "\\"},
    {0x3C, "["},
    {0x3D, "~"},
    {0x3E, "]"},
    {0x40, "|"},
}};
constexpr int kGsmEscape = 0x1B;
constexpr int kGsmEuro = 0x65;
constexpr char kEuroSign = static_cast<char>(0x80);  // Windows code page

std::string GsmSeptetsToText(const std::vector<int>& septets) {
    std::string text;
    for (std::size_t i = 0; i < septets.size(); ++i) {
        const int septet = septets[i];
        if (septet == kGsmEscape && i + 1 < septets.size()) {
            const int next = septets[i + 1];
            if (next == kGsmEuro) {
                text.push_back(kEuroSign);
                ++i;
                continue;
            }
            bool found = false;
            for (const CodeName& entry : kGsmExtension) {
                if (entry.code == next) {
                    text.append(entry.name);
                    found = true;
                    break;
                }
            }
            if (found) {
                ++i;
                continue;
            }
        }
        text.push_back(static_cast<char>(kGsmDefaultAlphabet[static_cast<std::size_t>(septet)]));
    }
    return text;
}

// ---- Nested decodes ----

// The octets of a hex string (trimmed; two digits an octet). nullopt when a
// character is not a hex digit.
std::optional<std::vector<std::uint8_t>> ParseHexOctets(std::string_view hex) {
    hex = Trim(hex);
    std::vector<std::uint8_t> octets;
    octets.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        octets.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    if (hex.size() % 2 != 0 && HexDigitValue(hex.back()) < 0) return std::nullopt;
    return octets;
}

void PrintNestedError(DecodeContext& ctx, const std::string& text) {
    OutputPrinter& printer = ctx.Printer();
    printer.PrintLine("", "", "", 0);
    printer.PrintLine("", text, "", 0);
    printer.PrintLine("", "", "", 0);
}

// Places the octets (after their count in octet 0 when countInOctet0), sets
// the message length values to them, runs the decoder from octet 0 and puts
// back every buffer octet, read mark and length value it changed.
template <class Decode>
void RunNestedDecode(DecodeContext& ctx, std::string_view hex, bool countInOctet0, Decode decode) {
    const auto octets = ParseHexOctets(hex);
    if (!octets) {
        PrintNestedError(ctx, "Error : Non hex characters in embedded octets; not decoded.");
        return;
    }
    const int count = static_cast<int>(octets->size());
    const int first = countInOctet0 ? 1 : 0;
    const int cells = first + count;
    if (cells > kOctetBufferCells || (countInOctet0 && count > 255)) {
        PrintNestedError(ctx, "Error : " + std::to_string(count) +
                                  " embedded octets do not fit the message buffer; not decoded.");
        return;
    }

    // The decoder may read past the placed octets (an element's length octet
    // says how far): the scope puts the whole buffer and its marks back.
    const NestedBufferScope scope(ctx);
    MessageContext& message = ctx.Message();
    OctetBuffer& buffer = ctx.Buffer();
    message.Set_MTPData_TotalSIFOctets(count);
    message.Set_MTPData_SIFLastOctet(first + count - 1);
    message.Set_TotalSIFOctets(count);
    if (countInOctet0) buffer.SetOctetDecimal(0, count);
    for (int i = 0; i < count; ++i) {
        buffer.SetOctetDecimal(first + i, (*octets)[static_cast<std::size_t>(i)]);
    }
    decode();
}

}  // namespace

std::string_view AddressNumberingPlanText(int plan) {
    return NumberingPlanName(plan);
}

std::string_view AddressTypeOfNumberText(int type) {
    return kTypesOfNumber[static_cast<std::size_t>(type & 7)];
}

int ProtocolServices::Decode_ISDNAddressString(int index, std::string_view indent,
                                               std::string_view heading, int lastOctet) {
    OutputPrinter& printer = Ctx().Printer();
    OctetBuffer& buffer = Ctx().Buffer();
    if (!heading.empty()) printer.PrintLine(indent, heading, "");
    const std::string inner = std::string(indent) + " ";
    const int natureAndPlan = index + 1;

    const int plan = buffer.ReadBitValue(natureAndPlan, 0, 3, 8);
    printer.PrintLine(inner, "Numbering Plan",
                      buffer.ReadBitMap(natureAndPlan, 0, 3, 8) + ", " + std::to_string(plan) +
                          std::string(NumberingPlanName(plan)));
    const int type = buffer.ReadBitValue(natureAndPlan, 4, 6, 8);
    printer.PrintLine(inner, "Type of Number",
                      buffer.ReadBitMap(natureAndPlan, 4, 6, 8) + ", " + std::to_string(type) +
                          std::string(kTypesOfNumber[static_cast<std::size_t>(type & 7)]));
    printer.PrintLine(inner, "Spare", buffer.ReadBitmapAndDecimalValue(natureAndPlan, 7, 7, 8));

    std::string digits;
    int end = lastOctet + 1;
    for (int i = natureAndPlan + 1; i <= lastOctet; ++i) {
        const int octet = buffer.ReadOctetDecimal(i);
        const int low = octet & 0x0F;
        const int high = octet >> 4;
        if (low == 0x0F) {
            end = i;
            break;
        }
        digits.push_back("0123456789ABCDEF"[low]);
        if (high == 0x0F) {
            end = i;
            break;
        }
        digits.push_back("0123456789ABCDEF"[high]);
    }
    printer.PrintLine(inner, "Address", digits);
    return end;
}

std::string ProtocolServices::GetGsmTBCDString(std::string_view hex, bool gsmDigits) {
    std::string text(Trim(hex));
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string digits;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        digits.push_back(text[i + 1]);
        digits.push_back(text[i]);
    }
    if (!gsmDigits) return digits;
    std::string out;
    for (char c : digits) {
        switch (c) {
            case 'A':
                out.push_back('*');
                break;
            case 'B':
                out.push_back('#');
                break;
            case 'C':
                out.push_back('a');
                break;
            case 'D':
                out.push_back('b');
                break;
            case 'E':
                out.push_back('c');
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    if (!out.empty() && out.back() == 'F') out.pop_back();
    return out;
}

std::string ProtocolServices::GetGsm7bitDefaultAlphaFromHex(std::string_view hex, int packingType) {
    std::string digits;
    for (char c : hex) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        digits.push_back(c);
    }
    if (digits.empty()) return {};
    if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');

    std::vector<int> septets;
    unsigned bits = 0;  // bits left over, least significant first
    int bitCount = 0;
    const std::size_t octetCount = digits.size() / 2;
    for (std::size_t i = 0; i < octetCount; ++i) {
        const int high = HexDigitValue(digits[2 * i]);
        const int low = HexDigitValue(digits[2 * i + 1]);
        const unsigned octet = high < 0 || low < 0 ? 0U : static_cast<unsigned>(high * 16 + low);
        bits |= octet << bitCount;
        bitCount += 8;
        septets.push_back(static_cast<int>(bits & 0x7F));
        bits >>= 7;
        bitCount -= 7;
        if (bitCount == 7) {
            const int extra = static_cast<int>(bits & 0x7F);
            const bool lastOctet = i + 1 == octetCount;
            const bool keep =
                !lastOctet || (packingType == 0 && extra != 0) || (packingType == 2 && extra != 13);
            if (keep) septets.push_back(extra);
            bits = 0;
            bitCount = 0;
        }
    }
    return GsmSeptetsToText(septets);
}

void ProtocolServices::DecodeBSS(std::string_view hex) {
    DecodeContext& ctx = Ctx();
    RunNestedDecode(ctx, hex, true, [&] {
        // The length octet first.
        HandOffTo(DataType::Bssap, ctx,
                  {.octets = OctetView(ctx.Buffer(), 1, 1 + ctx.Buffer().GetArrayByte(0)),
                   .indent = " ",
                   .callerWord = "BSSAP"});
    });
}

void ProtocolServices::DecodeBSSIEI(std::string_view hex, const std::string& protocolWord) {
    DecodeContext& ctx = Ctx();
    RunNestedDecode(ctx, hex, false,
                    [&] { Seams().bssap->DecodeDtapIei(ctx, 0, " ", protocolWord); });
}

void ProtocolServices::DecodeISDNPI(std::string_view hex, int protocol, bool& printFlag) {
    DecodeContext& ctx = Ctx();
    RunNestedDecode(ctx, hex, true, [&] {
        if (protocol == 1) {
            Seams().callControl->DecodeEmbeddedIsupParameters(
                ctx, CellRange(ctx.Buffer(), 0, kToBufferEnd), " ", true, printFlag);
        } else if (protocol == 2) {
            Seams().callControl->DecodeEmbeddedDss1Ies(
                ctx, CellRange(ctx.Buffer(), 0, kToBufferEnd), " ", printFlag);
        }
    });
}

void ProtocolServices::DecodeLaidOctets(std::string_view hex, const std::function<void()>& decode) {
    RunNestedDecode(Ctx(), hex, true, decode);
}

int ProtocolServices::Decode_ITU_TUP(int index) {
    DecodeContext& ctx = Ctx();
    if (ctx.Options().GetSI4IUP()) {
        bool printCircuit = true;
        const auto length = static_cast<std::int16_t>(ctx.Message().Get_TotalSIFOctets() - 4);
        Seams().callControl->DecodeIupMessage(
            ctx, OctetView(ctx.Buffer(), index, index + length + 1), " ", printCircuit);
        return index;
    }
    constexpr std::array<std::string_view, 6> kAdvice = {
        "Decoding of TUP messages not implemented yet.",
        "",
        "",
        "To decode UK-IUP, click the 'SI=4 is IUP' button on ToolBar.",
        "",
        "",
    };
    for (std::string_view line : kAdvice) ctx.Printer().PrintLine("  ", line, "", 0);
    return index;
}

bool ProtocolServices::LoadProtocolConfig(int protocolType, const std::string& fileName) {
    return Seams().bssap->LoadProtocolTable(Ctx(), protocolType, fileName);
}

void ProtocolServices::DecodeProtocol(int protocolType, int messageType, int index, int length,
                                      const std::string& indent, int protocolDiscriminator) {
    Seams().bssap->DecodeProtocol(Ctx(), protocolType, messageType, index, length,
                                  protocolDiscriminator, indent);
}

}  // namespace quorvan
