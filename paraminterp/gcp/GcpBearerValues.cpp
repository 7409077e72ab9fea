#include "paraminterp/gcp/GcpBearerValues.h"

#include <cstdint>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/HexOctets.h"
#include "paraminterp/NsapAddress.h"
#include "paraminterp/gcp/GcpBerValue.h"
#include "platform/UserInterface.h"

namespace quorvan {
namespace {

void Field(DecodeContext& ctx, std::string_view label, std::string_view value) {
    ctx.Printer().PrintLine("", label, value);
}

// ---- Bearer control tunnelling ----

constexpr RangeText kTunnelledProtocols[] = {
    {0, 23, "spare (binary encoded protocols)"},
    {24, 31, "reserved for national use (binary encoded protocols)"},
    {32, 32, "IPBCP (text encoded)"},
    {33, 33, "spare (text encoded protocol)"},
    {34, 34, "not used"},
    {35, 56, "spare (text encoded protocols)"},
    {57, 63, "reserved for national use (text encoded protocols)"},
};
constexpr std::size_t kLeastBctpOctets = 5;
constexpr int kFirstTextProtocol = 32;

std::string HexBits(int octet) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", octet & 0xFF);
    return " " + GetBitmapAndHexValue(hex, 0, 7, 8);
}

std::string Bits(int octet, int first, int last) {
    return " " + GetBitmapAndDecimalValue(octet, first, last, 8);
}

void IpbcpText(DecodeContext& ctx, const HexOctets& o) {
    std::string line;
    const auto flush = [&] {
        ctx.Printer().PrintPlain("Parameter : " + line);
        line.clear();
    };
    for (std::size_t n = 3; n <= o.Count(); ++n) {
        const int c = o.At(n);
        if (c != 0x0D) {
            line += PrintableChar(c);
            continue;
        }
        if (n == o.Count()) {
            // A CR that ends the data: the line is printed as the end of
            // the data prints it.
            break;
        }
        flush();
        if (o.At(n + 1) != 0x0A) {
            platform::MessageBox box;
            box.text = "Error : CR not followed by LF";
            ctx.Reports().ShowMessage(box);
        }
        ++n;  // the LF, or the octet that stood in its place
    }
    if (!line.empty()) flush();
}

}  // namespace

void DecodeBctp(DecodeContext& ctx, std::string_view value) {
    std::int16_t tag = 0;
    std::int16_t length = 0;
    std::string text(value);
    // A length the splitter could not take off (two or more length octets,
    // an open indefinite form) would be read as the BCTP octets: nothing is
    // printed for it.
    if (!SplitBerTagAndLength(tag, length, text, ctx.Reports())) return;
    if (tag != 4 || length < static_cast<std::int16_t>(kLeastBctpOctets)) return;
    const HexOctets o(text);
    if (o.Count() < 2) return;
    const int first = o.At(1);
    const int second = o.At(2);
    Field(ctx, "BCTP Indicator field. Octet-1", HexBits(first));
    Field(ctx, "BCTP Version Indicator", Bits(first, 0, 4));
    Field(ctx, "Spare (always 1)", Bits(first, 5, 5));
    Field(ctx, "BVEI",
          Bits(first, 6, 6) + ", " +
              ((first & 0x40) != 0 ? "Version Error Indication, BCTP version not supported"
                                   : "No indication"));
    Field(ctx, "Spare (always 0)", Bits(first, 7, 7));
    const int protocol = second & 0x3F;
    Field(ctx, "BCTP Indicator field. Octet-2", HexBits(second));
    Field(ctx, "Tunnelled Protocol Indicator",
          Bits(second, 0, 5) + ", " + std::string(LookupText(kTunnelledProtocols, protocol)));
    Field(ctx, "TPEI",
          Bits(second, 6, 6) + ", " +
              ((second & 0x40) != 0
                   ? "Protocol Error Indication, Bearer Control Protocol not supported"
                   : "No indication"));
    Field(ctx, "Spare (always 0)", Bits(second, 7, 7));
    if (protocol < kFirstTextProtocol) return;
    ctx.Printer().PrintPlain("IPBCP (Text Encoded)");
    ctx.Printer().PrintPlain("Tag       : " + std::to_string(tag));
    ctx.Printer().PrintPlain("Length    : " + std::to_string(length));
    IpbcpText(ctx, o);
}

// ---- Variable announcement parameters ----

namespace {

constexpr RangeText kPhraseTypes[] = {
    {6001, 6001, "Call Duration"},
    {6002, 6002, "Price"},
    {6003, 6004, "Telephone Number"},
    {6005, 6005, "List of Telephone Number"},
    {6006, 6008, "24 Hour Time (Hours and Minutes)"},
    {6009, 6011, "Number"},
    {6012, 6014, "Number Digit By Digit"},
    {6015, 6015, "List of number and telephone number"},
    {6016, 6016, "List of 24 hour time"},
    {6017, 6017, "List of subscriber services"},
    {6018, 6018, "List of number (0 to 100), for AST-DR"},
    {6019, 6019, "Date"},
    {6020, 6020, "American time hour and minute"},
    {6021, 6021, "Feature status"},
    {6025, 6025, "List of 24 hours time and Number (0 to 99)"},
    {6026, 6026, "Relative day"},
    {6027, 6027, "Date (Advanced Services)"},
    {6051, 6051, "Call Duration"},
    {6052, 6052, "Price"},
    {6053, 6054, "Telephone Number"},
    {6055, 6055, "List of Telephone Number"},
    {6056, 6058, "24 Hour Time (Hours and Minutes)"},
    {6059, 6061, "Number"},
    {6062, 6064, "Number Digit By Digit"},
    {6065, 6065, "List of number and telephone number"},
    {6066, 6066, "List of 24 hour time"},
    {6067, 6067, "List of subscriber services"},
    {6068, 6068, "List of number (0 to 100), for AST-DR"},
};
constexpr std::string_view kIa5Header = "165C";

enum class ApvState { kIndicator, kExtent, kSingleLength, kLength, kVariablePart };

}  // namespace

std::string DecodeApvSpecificParameters(DecodeContext& ctx, std::string_view value) {
    if (value.size() <= 4 || !value.starts_with(kIa5Header)) return {};
    // The characters of the contents octets present (never beyond them).
    const HexOctets o(value.substr(kIa5Header.size()));
    std::vector<std::string> words;
    std::string word;
    for (std::size_t n = 1; n <= o.Count(); ++n) {
        word += PrintableChar(o.At(n));
        if (word.size() == 4) {
            words.push_back(word);
            word.clear();
        }
    }
    std::string joined;
    for (const std::string& w : words) {
        if (!joined.empty()) joined += ' ';
        joined += w;
    }
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain(joined);
    ctx.Printer().PrintPlain("");

    ApvState state = ApvState::kIndicator;
    bool last = false;
    long count = 0;
    std::size_t at = 0;
    while (at < words.size()) {
        switch (state) {
            case ApvState::kIndicator: {
                const std::string& w = words[at++];
                if (w == "0000") {
                    Field(ctx, "Last APV Indicator",
                          w + ", This is the last APV signal for this announcement name.");
                } else if (w == "0001") {
                    Field(ctx, "Last APV Indicator",
                          w + ", More APV signals for this announcement name will follow.");
                } else {
                    Field(ctx, "Last APV Indicator", w + ", Error - Invalid last APV indicator");
                    return {};
                }
                state = ApvState::kExtent;
                break;
            }
            case ApvState::kExtent: {
                const std::string& w = words[at++];
                if (w == "0000") {
                    Field(ctx, "Extent Information", w + ", Only one variable part IE exists.");
                    state = ApvState::kSingleLength;
                } else if (w == "0001") {
                    Field(ctx, "Extent Information",
                          w + ", More variable part IE will follow, either in this APV or in the "
                              "next coming APV signal");
                    state = ApvState::kLength;
                } else if (w == "0003") {
                    Field(ctx, "Extent Information",
                          w + ", Last variable part IE. No more APV signal will follow.");
                    state = ApvState::kLength;
                    last = true;
                } else if (w == "FFFF") {
                    Field(ctx, "Extent Information",
                          w + ", Indicates that the previous variable part information element "
                              "was the last in this APV signal.");
                    return {};
                } else {
                    Field(ctx, "Extent Information", w + ", Error : Invalid Extent info");
                    return {};
                }
                break;
            }
            case ApvState::kSingleLength:
            case ApvState::kLength: {
                const std::string& w = words[at++];
                count = Hex2Decimal(w);
                Field(ctx, "Length Indicator",
                      w + (state == ApvState::kSingleLength ? ", (=" : ", (") +
                          std::to_string(count) + "), Data words");
                state = ApvState::kVariablePart;
                break;
            }
            case ApvState::kVariablePart: {
                if (count >= 1 && static_cast<std::size_t>(count) <= words.size() - at) {
                    std::string valueWords;
                    for (long k = 0; k + 1 < count; ++k) {
                        if (k > 0) valueWords += ' ';
                        valueWords += words[at + static_cast<std::size_t>(k)];
                    }
                    const std::string& phrase = words[at + static_cast<std::size_t>(count) - 1];
                    const std::int32_t code = Hex2Decimal(phrase);
                    Field(ctx, "Value", valueWords);
                    Field(ctx, "Pharse Type",
                          phrase + ", (=" + std::to_string(code) + ") " +
                              std::string(LookupText(kPhraseTypes, code, "Unknown")));
                    at += static_cast<std::size_t>(count);
                }
                if (last) return {};
                state = ApvState::kExtent;
                break;
            }
        }
    }
    return {};
}

void DecodeGcpNsapProperty(DecodeContext& ctx, std::string_view value, std::string_view name,
                           std::string_view labelType) {
    if (value.size() != 44) return;
    std::int16_t tag = 0;
    std::int16_t length = 0;
    std::string text(value);
    SplitBerTagAndLength(tag, length, text, ctx.Reports());
    if (tag != 4 || length != 20) return;
    DecodeNsapAddress(ctx, text, std::string(name), std::string(labelType));
}

}  // namespace quorvan
