// The print setup lines: ":PRINT_CB_SETUP" and ":PRINT_LAD_VAR_SETUP" lines
// stored in their tables, the line picked for a trace hit, and its keys
// applied to the collection.
#include <cmath>
#include <optional>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "printout/cb/PrintCb.h"
#include "printout/PrintoutConfigSeam.h"
#include "script/CRunToken.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

enum class Table { PrintCb, VarLad };

constexpr std::string_view kPrintCbReset = ":PRINT_CB_SETUP_RESET";
constexpr std::string_view kVarLadReset = ":PRINT_LAD_VAR_SETUP_RESET";
constexpr std::string_view kPrintCbKeyword = ":PRINT_CB_SETUP ";
constexpr std::string_view kVarLadKeyword = ":PRINT_LAD_VAR_SETUP ";
constexpr std::size_t kTableStep = 5;
constexpr int kPemricProtocol = 253;
constexpr std::int32_t kZeroByteCount = 4095;
constexpr std::int32_t kPemricWords = 4096;
constexpr std::int32_t kAsn1FirstCheck = 32;
constexpr const char* kSipOwner = "CBSIP";

std::vector<std::string>& TableOf(PrintCbState& s, Table t) {
    return t == Table::PrintCb ? s.setup.printCb : s.setup.varLad;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool DigitsOnly(std::string_view text) {
    return isNumber(text) == -1;
}

bool BeginsWithLetter(std::string_view text) {
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
}

// The items of a stored line: blanks outside quotes removed, split at the
// tokeniser's separators; every second token is an item.
std::vector<std::string> Items(std::string_view entry) {
    CRunToken tokens;
    const int count = tokens.ParseScript(entry, -1, -1);
    std::vector<std::string> items;
    for (int i = 1; i <= count; i += 2) {
        items.push_back(tokens.GetToken(i));
        if (tokens.GetToken(i + 1).empty()) break;
    }
    return items;
}

bool HoldsItem(std::string_view entry, const std::string& item) {
    for (const std::string& it : Items(entry)) {
        if (it == item) return true;
    }
    return false;
}

std::uint32_t RegisterValue(const CpuRegisterTable& registers, int index) {
    return static_cast<std::uint32_t>(
        Hex2Decimal(registers.Value(static_cast<std::size_t>(index))));
}

// The number forms of a value; nullopt when it is none of them.
std::optional<std::int64_t> NumberOf(DecodeContext& ctx, std::string_view value) {
    std::int64_t evaluated = 0;
    if (EvaluateSetupExpression(ctx, value, evaluated) == -1) return evaluated;
    if (DigitsOnly(value)) {
        std::int64_t n = 0;
        for (const char c : value) {
            n = n * 10 + (c - '0');
            if (n > 0x7FFFFFFF) return std::nullopt;
        }
        return n;
    }
    if (value.size() > 2 && value.starts_with("0X") && IsHexString(value.substr(2)) == -1 &&
        value.find(' ') == std::string_view::npos && value.size() <= 10) {
        return static_cast<std::int64_t>(static_cast<std::uint32_t>(Hex2Decimal(value.substr(2))));
    }
    const CpuRegisterTable& registers = GetPrintCbState(ctx).registers;
    if (const int r = registers.Find(value); r >= 0) return RegisterValue(registers, r);
    return std::nullopt;
}

std::int32_t Clamp32(std::int64_t value) {
    if (value > 0x7FFFFFFF) return 0x7FFFFFFF;
    if (value < -0x7FFFFFFF) return -0x7FFFFFFF;
    return static_cast<std::int32_t>(value);
}

// VARSAVE=name-value; false ends the walk.
bool SaveVariable(DecodeContext& ctx, std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string name(text.substr(0, dash));
    std::string value(text.substr(dash + 1));
    if (BeginsWithLetter(value)) {
        const CpuRegisterTable& registers = GetPrintCbState(ctx).registers;
        const int r = registers.Find(value);
        if (r < 0) return false;
        value = std::to_string(RegisterValue(registers, r));
    } else if (!DigitsOnly(value)) {
        return false;
    }
    ProgramHost(ctx).VarSave(kSipOwner, name, value, 0);
    return true;
}

std::int16_t Apply(DecodeContext& ctx, Table table, std::size_t entry) {
    PrintCbState& s = GetPrintCbState(ctx);
    CbCollection& cb = s.cb;
    cb.debugScript = false;
    cb.delNullLeadOctets = false;
    cb.leadingNulls = 0;
    const auto& lines = TableOf(s, table);
    if (entry >= lines.size()) return 0;
    const std::vector<std::string> items = Items(lines[entry]);
    const bool printCb = table == Table::PrintCb;
    const std::string_view endKey = printCb ? "CBDATAENDINDEX=" : "DATAENDINDEX=";
    const std::string_view startKey = printCb ? "CBDATASTARTINDEX=" : "DATASTARTINDEX=";
    std::int16_t answer = 0;
    for (const std::string& item : items) {
        const std::string_view it = item;
        auto key = [&](std::string_view k) { return it.starts_with(k); };
        const std::string_view value = it.substr(std::min(it.size(), it.find('=') + 1));
        if (key("BLOCK=") || key("SIGNAL=") || key("IA=") || key("CBPOINTERIN=")) continue;
        if (key(endKey)) {
            const auto n = NumberOf(ctx, value);
            if (!n) break;
            cb.end = Clamp32(*n);
            cb.endSet = true;
        } else if (key("SCRIPT=")) {
            cb.script = std::string(value);
        } else if (key(startKey)) {
            const auto n = NumberOf(ctx, value);
            if (!n) {
                cb.startSet = false;
                break;
            }
            cb.start = Clamp32(*n);
            cb.startSet = true;
        } else if (key("BYTECOUNT=")) {
            cb.asn1Length = false;
            const auto n = NumberOf(ctx, value);
            if (!n) break;
            cb.byteCount = Clamp32(*n);
            cb.byteCountSet = true;
        } else if (key("PEMRICCONFIG=")) {
            cb.pemricConfig = std::string(value);
        } else if (key("INDEXCOUNT=")) {
            cb.asn1Length = false;
            if (value == "DORVANT") {
                cb.asn1Length = true;
                cb.asn1Checked = false;
                cb.count = kAsn1FirstCheck;
                cb.asn1CheckCount = kAsn1FirstCheck;
            } else {
                const auto n = NumberOf(ctx, value);
                if (!n) break;
                cb.count = Clamp32(*n);
                cb.debugIndexCount = cb.count;
            }
        } else if (key("DATASTARTAFTERINDEX=")) {
            if (BeginsWithLetter(value)) {
                const int r = s.registers.Find(value);
                if (r < 0) break;
                cb.start = Clamp32(static_cast<std::int64_t>(RegisterValue(s.registers, r)) + 1);
            }
        } else if (it == "DATAENDSATZEROBYTE") {
            cb.stopAtZero = true;
            cb.count = kZeroByteCount;
        } else if (key("VARSAVE=")) {
            if (!SaveVariable(ctx, value)) break;
        } else if (key("LASTINDEX=")) {
            if (BeginsWithLetter(value)) {
                const int r = s.registers.Find(value);
                if (r < 0) break;
                cb.count = Clamp32(static_cast<std::int64_t>(RegisterValue(s.registers, r)) + 1);
            }
        } else if (key("OCTETSPERWORD=")) {
            if (DigitsOnly(value) && !value.empty() && value.size() < 5)
                cb.octetsPerWord = static_cast<std::int16_t>(std::stoi(std::string(value)));
        } else if (key("OCTETPOSITION=")) {
            if (value == "H0LS") cb.lowOctetFirst = true;
            if (value == "H0MS") cb.lowOctetFirst = false;
        } else if (key("MESSAGEDIRECTION=")) {
            cb.direction = value == "S" ? 1 : value == "R" ? 2 : 0;
        } else if (!printCb && it == "DELNULLLEADOCTETS") {
            cb.delNullLeadOctets = true;
        } else if (key("STARTOCTETPROTOCOL=")) {
            if (DigitsOnly(value) && !value.empty() && value.size() < 5) {
                cb.protocol = static_cast<std::int16_t>(std::stoi(std::string(value)));
                cb.cells.clear();
                answer = -1;
                cb.wholeWord = cb.protocol == kPemricProtocol;
                if (cb.wholeWord) {
                    cb.start = 0;
                    cb.startSet = true;
                    cb.count = kPemricWords;
                    cb.octetsPerWord = 2;
                }
            }
        } else if (printCb && it == "DEBUGSCRIPT") {
            cb.debugScript = true;
        }
    }
    if (answer == -1) {
        if (cb.byteCountSet) {
            if (cb.octetsPerWord == 1) cb.count = cb.byteCount;
            if (cb.octetsPerWord == 2)
                cb.count = static_cast<std::int32_t>(std::nearbyint(cb.byteCount / 2.0 + 1.0));
        }
        if (cb.startSet && cb.endSet)
            cb.count = Clamp32(static_cast<std::int64_t>(cb.end) - cb.start + 1);
    }
    return answer;
}

// The signal data's first word becomes PR0, the next 24 DR0 to DR23.
void LoadSignalDataRegisters(PrintCbState& s) {
    std::string data = *s.hit.signalData;
    for (std::size_t at = data.find("H'"); at != std::string::npos; at = data.find("H'", at))
        data.replace(at, 2, " ");
    for (char& c : data) {
        if (c == ',') c = ' ';
    }
    const std::vector<std::string> words = config::Words(data);
    for (std::size_t index = 0; index < words.size() && index < 25; ++index) {
        s.registers.Set(index == 0 ? std::string("PR0") : "DR" + std::to_string(index - 1),
                        words[index]);
    }
}

std::int16_t FindAndApply(DecodeContext& ctx, Table table, bool signalKey) {
    PrintCbState& s = GetPrintCbState(ctx);
    CbCollection& cb = s.cb;
    cb.startSet = false;
    cb.endSet = false;
    cb.byteCountSet = false;
    cb.debugIndexCount.reset();
    cb.script.reset();
    cb.wholeWord = false;
    cb.pemricConfig.clear();

    const TraceHit& hit = s.hit;
    const std::string value =
        signalKey ? hit.signalName.value_or("") : hit.instructionAddress.value_or("");
    const std::string item = std::string(signalKey ? "SIGNAL=" : "IA=") + value;
    const auto& lines = TableOf(s, table);
    auto fits = [&](const std::string& e) { return HoldsItem(e, item); };
    auto fitsBlock = [&](const std::string& e) {
        return hit.block && HoldsItem(e, "BLOCK=" + *hit.block);
    };
    auto fitsPointer = [&](const std::string& e) {
        return !hit.cbPointerRegister || HoldsItem(e, "CBPOINTERIN=" + *hit.cbPointerRegister);
    };
    auto first = [&](auto&& test) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (fits(lines[i]) && test(lines[i])) return i;
        }
        return std::nullopt;
    };
    auto any = [](const std::string&) { return true; };
    auto blockAndPointer = [&](const std::string& e) { return fitsBlock(e) && fitsPointer(e); };

    std::optional<std::size_t> line;
    if (signalKey && (table == Table::VarLad || !hit.block)) {
        line = first(any);
    } else if (signalKey) {
        line = first(blockAndPointer);
        if (!line) line = first(fitsBlock);
        if (!line) line = first(any);
    } else if (hit.block) {
        line = first(blockAndPointer);
        if (!line) line = first(fitsBlock);
    }
    if (!line) return 0;
    if (signalKey) {
        if (!hit.signalData) return 0;
        LoadSignalDataRegisters(s);
    }
    return Apply(ctx, table, *line);
}

std::int16_t Select(DecodeContext& ctx, Table table) {
    const TraceHit& hit = GetPrintCbState(ctx).hit;
    if (!hit.traceType) return 0;
    if (IsSignalTraceType(*hit.traceType)) {
        if (!hit.signalName) return 0;
        return FindAndApply(ctx, table, true);
    }
    if (*hit.traceType == "ON IA") return FindAndApply(ctx, table, false);
    return 0;
}

// ---- Expressions over numbers and registers ----

class Expression {
  public:
    Expression(const std::vector<std::string>& tokens, const CpuRegisterTable& registers)
        : tokens_(tokens), registers_(registers) {}

    std::optional<double> Evaluate() {
        const auto value = And();
        if (!value || next_ != tokens_.size()) return std::nullopt;
        return value;
    }

  private:
    bool Take(std::string_view token) {
        if (next_ < tokens_.size() && tokens_[next_] == token) {
            ++next_;
            return true;
        }
        return false;
    }
    std::optional<double> And() {
        auto left = Sum();
        while (left && Take("AND")) {
            const auto right = Sum();
            if (!right) return std::nullopt;
            left = static_cast<double>(static_cast<std::int64_t>(std::nearbyint(*left)) &
                                       static_cast<std::int64_t>(std::nearbyint(*right)));
        }
        return left;
    }
    std::optional<double> Sum() {
        auto left = Product();
        while (left) {
            const bool plus = Take("+");
            if (!plus && !Take("-")) break;
            const auto right = Product();
            if (!right) return std::nullopt;
            left = plus ? *left + *right : *left - *right;
        }
        return left;
    }
    std::optional<double> Product() {
        auto left = Unary();
        while (left) {
            const bool times = Take("*");
            if (!times && !Take("/")) break;
            const auto right = Unary();
            if (!right || (!times && *right == 0)) return std::nullopt;
            left = times ? *left * *right : *left / *right;
        }
        return left;
    }
    std::optional<double> Unary() {
        if (Take("-")) {
            const auto value = Unary();
            if (!value) return std::nullopt;
            return -*value;
        }
        return Primary();
    }
    std::optional<double> Primary() {
        if (++depth_ > 64 || next_ >= tokens_.size()) return std::nullopt;
        if (Take("(")) {
            const auto value = And();
            if (!value || !Take(")")) return std::nullopt;
            --depth_;
            return value;
        }
        const std::string& token = tokens_[next_++];
        --depth_;
        if (isNumber(token) == -1 && token.size() <= 15) return std::stod(token);
        if (const int r = registers_.Find(token); r >= 0)
            return static_cast<double>(RegisterValue(registers_, r));
        return std::nullopt;
    }

    const std::vector<std::string>& tokens_;
    const CpuRegisterTable& registers_;
    std::size_t next_ = 0;
    int depth_ = 0;
};

}  // namespace

std::int16_t EvaluateSetupExpression(DecodeContext& ctx, std::string_view text,
                                     std::int64_t& value) {
    std::string spaced;
    const bool hasAnd = text.find("AND") != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 32) : text[i];
        if (c == '"') continue;
        if (c == '+' || c == '/' || c == '-' || c == '*' || c == '(' || c == ')') {
            spaced += ' ';
            spaced += c;
            spaced += ' ';
        } else if (hasAnd && c == 'A' && text.substr(i, 3) == "AND") {
            spaced += " AND ";
            i += 2;
        } else {
            spaced += c;
        }
    }
    if (spaced.find_first_of("()+-*/") == std::string::npos) return 0;
    const std::vector<std::string> tokens = config::Words(spaced);
    // Only numbers, register names, the four operators, brackets and AND
    // make an expression: nothing else reaches an evaluator.
    Expression expression(tokens, GetPrintCbState(ctx).registers);
    const auto result = expression.Evaluate();
    if (!result || !std::isfinite(*result) || std::fabs(*result) > 2147483647.0) return 0;
    value = static_cast<std::int64_t>(std::nearbyint(*result));
    return -1;
}

void StorePrintSetupLine(DecodeContext& ctx, const std::string& line) {
    PrintCbState& s = GetPrintCbState(ctx);
    const std::string_view trimmed = Trimmed(line);
    if (trimmed == kPrintCbReset) {
        s.setup.printCb.clear();
        return;
    }
    if (trimmed == kVarLadReset) {
        s.setup.varLad.clear();
        return;
    }
    for (const auto& [keyword, table] :
         {std::pair{kPrintCbKeyword, Table::PrintCb}, std::pair{kVarLadKeyword, Table::VarLad}}) {
        if (!std::string_view(line).starts_with(keyword)) continue;
        auto& lines = TableOf(s, table);
        if (lines.size() == lines.capacity()) lines.reserve(lines.size() + kTableStep);
        std::string text(Trimmed(std::string_view(line).substr(line.find(' ') + 1)));
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        }
        lines.push_back(std::move(text));
        return;
    }
}

std::int16_t SelectPrintCbSetup(DecodeContext& ctx) {
    return Select(ctx, Table::PrintCb);
}

std::int16_t SelectPrintLadVarSetup(DecodeContext& ctx) {
    return Select(ctx, Table::VarLad);
}

std::int16_t ApplyPrintCbSetup(DecodeContext& ctx, std::size_t entry) {
    return Apply(ctx, Table::PrintCb, entry);
}

std::int16_t ApplyPrintLadVarSetup(DecodeContext& ctx, std::size_t entry) {
    return Apply(ctx, Table::VarLad, entry);
}

}  // namespace quorvan
