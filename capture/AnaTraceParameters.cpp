// The analyzer parameter file (ICF/PRT/PRT.PARA.txt): which conversion turns
// the printed value of a labelled field back into octets, and the
// conversions themselves.
#include <fstream>

#include "capture/AnaTrace.h"
#include "capture/AnaTraceText.h"
#include "framework/DecodeContext.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

using anatrace::Trim;

namespace {

constexpr std::string_view kParaFile = "ICF/PRT/PRT.PARA.txt";
constexpr std::string_view kHardCodedValue = "HARD_CODED_VALUE";

void ShowBox(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.icon = platform::BoxIcon::Error;
    ctx.Reports().ShowMessage(box);
}

std::string TbcdToHex(std::string value) {
    if (value.size() % 2 != 0) value.push_back('F');
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) std::swap(value[i], value[i + 1]);
    return value;
}

// Every character as one decimal digit of a number (any other character
// counts as 0).
std::string DigitByDigitToHex(std::string_view value) {
    std::string digits(value);
    for (char& c : digits) {
        if (c < '0' || c > '9') c = '0';
    }
    return anatrace::DecimalDigitsToHexOctets(digits);
}

// The number a text begins with, in hex octets.
std::string LeadingNumberToHex(std::string_view text) {
    return anatrace::DecimalDigitsToHexOctets(anatrace::LeadingDigits(text));
}

std::string AnsiPointCodeToHex(std::string_view value) {
    const auto blank = value.find(' ');
    const std::string_view code = Trim(value.substr(0, blank));
    std::string hex;
    std::size_t from = 0;
    for (;;) {
        const auto dash = code.find('-', from);
        hex += LeadingNumberToHex(code.substr(
            from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    return hex;
}

std::string InBracketsToHex(std::string_view value) {
    const auto close = value.find(')');
    const std::string inner = anatrace::WithoutChar(value.substr(0, close), '(');
    return LeadingNumberToHex(Trim(inner));
}

}  // namespace

void CAnaTrace::LoadPrtParaFile(DecodeContext& ctx) {
    ResetMessageState();
    paraRows_.clear();
    hardCoded_.clear();
    std::ifstream in(ResolvePath(kParaFile), std::ios::binary);
    if (in.is_open()) ParsePrtParaFile(ctx, in);
}

void CAnaTrace::ParsePrtParaFile(DecodeContext& ctx, std::istream& in) {
    std::string section;
    bool inSection = false;
    std::string raw;
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line(Trim(raw));
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == ':') {
            section = std::string(Trim(std::string_view(line).substr(1)));
            inSection = true;
            continue;
        }
        if (!inSection) continue;
        if (section != kHardCodedValue) {
            paraRows_.push_back({line, section});
            continue;
        }
        const auto blank = line.rfind(' ');
        if (blank == std::string::npos) {
            ShowBox(ctx, "Error : Faulty setup in 'PRT.PARA.txt' file.\n        Line = '" + line);
            paraRows_.push_back({line, section});
            continue;
        }
        paraRows_.push_back(
            {std::string(Trim(std::string_view(line).substr(0, blank + 1))), section});
        hardCoded_.emplace_back(paraRows_.size() - 1,
                                std::string(Trim(std::string_view(line).substr(blank + 1))));
    }
}

const std::string* CAnaTrace::HardCodedValue(std::size_t row) const {
    for (const auto& [index, value] : hardCoded_) {
        if (index == row) return &value;
    }
    return nullptr;
}

void CAnaTrace::ConvertParameterValue(DecodeContext& ctx, std::string_view label,
                                      std::string_view value) {
    std::size_t row = 0;
    while (row < paraRows_.size() && paraRows_[row].label != label) ++row;
    if (row == paraRows_.size()) {
        ShowBox(ctx, "Error : Can not determine the parameter type.\nParameter : " +
                         std::string(label) + "\nAssuming TBCD2HEX");
        AppendHex(ctx, TbcdToHex(std::string(value)));
        return;
    }
    const std::string& section = paraRows_[row].section;
    if (section == "HEX_STRING") {
        std::string hex = anatrace::Upper(anatrace::WithoutChar(Trim(value), ' '));
        if (hex.size() % 2 != 0) hex.insert(hex.begin(), '0');
        AppendHex(ctx, hex);
    } else if (section == "TBCD2HEX") {
        AppendHex(ctx, TbcdToHex(std::string(value)));
    } else if (section == "DEC2HEX") {
        AppendHex(ctx, DigitByDigitToHex(value));
    } else if (section == "ANSI_SP") {
        AppendHex(ctx, AnsiPointCodeToHex(value));
    } else if (section == "DEC_IN_BRACKETS") {
        AppendHex(ctx, InBracketsToHex(value));
    } else if (section == "DISCARD") {
        // The field gives no octets.
    } else if (section == kHardCodedValue) {
        if (const std::string* hard = HardCodedValue(row)) AppendHex(ctx, *hard);
    } else {
        ShowBox(ctx, "Error : Unknown parameter type\nParameter Type : " + section +
                         "\nParameter Name : " + std::string(label));
    }
}

bool CAnaTrace::LookUpColumnLine(DecodeContext& ctx, std::string_view label,
                                 std::string_view value) {
    bool ignoreBits = false;
    for (const PrtParaRow& row : paraRows_) {
        if (row.label != label) continue;
        if (row.section == "FORCEDEC2HEX") {
            // Rows pending from earlier lines hold an earlier octet.
            MergePartialBitRows(ctx);
            AppendHex(ctx, LeadingNumberToHex(value));
            return true;
        }
        if (row.section == "DISCARD") return true;
        if (row.section == "HARD_CODE_VALUE") ignoreBits = true;
    }
    return ignoreBits;
}

}  // namespace quorvan
