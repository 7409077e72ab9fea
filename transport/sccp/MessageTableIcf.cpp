#include "transport/sccp/MessageTableIcf.h"

#include <algorithm>
#include <fstream>

#include "framework/TableFile.h"
#include "framework/Token.h"

namespace quorvan {

namespace {

enum class Section {
    None,
    Messages,
    Parameters,
    Layouts,
    MessageMap,
    ParameterMap,
    ParameterDecode,
    Cause,
};

struct SectionKeyword {
    std::string_view keyword;
    Section section;
    int cause;  // cause table for Section::Cause
};

constexpr SectionKeyword kSectionKeywords[] = {
    {":MSG", Section::Messages, 0},
    {":PARA", Section::Parameters, 0},
    {":MSG_SETUP", Section::Layouts, 0},
    {":MSG_MAP", Section::MessageMap, 0},
    {":PARA_MAP", Section::ParameterMap, 0},
    {":PARA_DECODE", Section::ParameterDecode, 0},
    {":RELEASE_CAUSE", Section::Cause, kReleaseCause},
    {":RETURN_CAUSE", Section::Cause, kReturnCause},
    {":ERROR_CAUSE", Section::Cause, kErrorCause},
    {":REFUSAL_CAUSE", Section::Cause, kRefusalCause},
    {":RESET_CAUSE", Section::Cause, kResetCause},
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Leading decimal number of a text ("12abc" -> 12, "x" -> 0).
int DecimalTextValue(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 0xFFFF) break;
    }
    return static_cast<int>(negative ? -value : value);
}

// Octets of a fixed parameter: the leading digits, counting stopped once
// past 4096.
int FixedLength(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 4096) break;
    }
    return value;
}

// A code of the table: more than 16 binary digits is no code any message
// holds.
bool CodeTooLong(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }) > 16;
}

class BlockReader {
  public:
    explicit BlockReader(SccpTables& tables) : t_(tables) {}

    // The first code too long for 16 bits, "" when none.
    const std::string& Fault() const { return fault_; }

    // Handles one trimmed, non-empty line of the block.
    void Line(std::string_view line) {
        for (const auto& k : kSectionKeywords) {
            if (line == k.keyword) {
                section_ = k.section;
                cause_ = k.cause;
                return;
            }
        }
        if (line == ":UNDERLINE_MSG_PARA_NAME") {
            t_.underline = -1;
            return;
        }
        if (IsTableKeywordLine(line, kSccpTableGrammar)) {
            if (line.find(":MSG_TYPE_PARA") != std::string_view::npos) {
                const auto tokens = SplitTableLine(line);
                if (tokens.size() == 2) t_.messageTypeName = tokens[1];
            }
            return;
        }
        Row(SplitTableLine(line));
    }

  private:
    void Row(const std::vector<std::string>& tok) {
        if (fault_.empty()) CheckCodes(tok);
        switch (section_) {
            case Section::None:
                break;
            case Section::Messages:
                if (tok.size() == 4) {
                    SccpMessageRow row;
                    row.name = tok[0];
                    row.longName = tok[1];
                    row.thirdColumn = tok[2];
                    row.code = static_cast<int16_t>(BinaryTextValue(tok[3]));
                    t_.messages.push_back(std::move(row));
                }
                break;
            case Section::Parameters:
                if (tok.size() == 3) {
                    SccpParameterRow row;
                    row.name = tok[0];
                    row.longName = tok[1];
                    row.code = static_cast<int16_t>(BinaryTextValue(tok[2]));
                    t_.parameters.push_back(std::move(row));
                }
                break;
            case Section::Layouts:
                LayoutRow(tok);
                break;
            case Section::MessageMap:
                if (tok.size() == 3) {
                    const int code = DecimalTextValue(tok[0]);
                    for (auto& m : t_.messages) {
                        if (m.code == code) {
                            m.decodeNumber = static_cast<int16_t>(DecimalTextValue(tok[1]));
                            break;
                        }
                    }
                }
                break;
            case Section::ParameterMap:
            case Section::ParameterDecode:
                if (tok.size() == (section_ == Section::ParameterMap ? 3u : 2u)) {
                    const int code = DecimalTextValue(tok[0]);
                    for (size_t i = 1; i < t_.parameters.size(); ++i) {
                        auto& p = t_.parameters[i];
                        if (p.code != code) continue;
                        if (section_ == Section::ParameterMap) {
                            p.decodeNumber = static_cast<int16_t>(DecimalTextValue(tok[1]));
                        } else {
                            p.script = tok[1];
                        }
                        break;
                    }
                }
                break;
            case Section::Cause:
                if (tok.size() == 2 && tok[0].size() == 8) {
                    t_.causes[cause_].push_back(
                        SccpCauseRow{static_cast<int16_t>(BinaryTextValue(tok[0])), tok[1]});
                }
                break;
        }
    }

    // The binary code columns of a row that the section reads.
    void CheckCodes(const std::vector<std::string>& tok) {
        const std::string* code = nullptr;
        if (section_ == Section::Messages && tok.size() == 4) code = &tok[3];
        if (section_ == Section::Parameters && tok.size() == 3) code = &tok[2];
        if (code != nullptr && CodeTooLong(*code))
            fault_ = "code " + *code + " longer than 16 bits";
    }

    void LayoutRow(const std::vector<std::string>& tok) {
        if (tok.size() == 2 && tok[0] == "MSG") {
            current_ = -1;
            for (size_t i = 0; i < t_.messages.size(); ++i) {
                if (t_.messages[i].name == tok[1]) {
                    current_ = static_cast<int>(i);
                    t_.messages[i].firstLayout = 0;
                    t_.messages[i].layoutCount = 0;
                    break;
                }
            }
            return;
        }
        if (tok.size() != 4 || tok[0] != "PARA") return;
        if (current_ < 0 || current_ >= static_cast<int>(t_.messages.size())) return;
        int16_t code = 0;
        if (tok[1] != t_.messageTypeName || t_.messageTypeName.empty()) {
            const SccpParameterRow* found = nullptr;
            for (size_t i = 1; i < t_.parameters.size(); ++i) {
                if (t_.parameters[i].name == tok[1]) {
                    found = &t_.parameters[i];
                    break;
                }
            }
            if (found == nullptr) return;
            code = found->code;
        }
        auto& msg = t_.messages[current_];
        if (msg.layoutCount == 0) msg.firstLayout = static_cast<int16_t>(t_.layout.size());
        ++msg.layoutCount;
        t_.layout.push_back(SccpLayoutRow{code, tok[2], tok[3]});
        t_.walkLayout.push_back(
            quorvan::LayoutRow{code, LayoutPartOf(tok[2]), FixedLength(tok[3])});
    }

    SccpTables& t_;
    Section section_ = Section::None;
    int cause_ = 0;
    int current_ = 0;  // rows before the first "MSG" line go to message 0
    std::string fault_;
};

}  // namespace

const SccpMessageRow* SccpTables::FindMessageByCode(int code) const {
    for (const auto& m : messages) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

const SccpParameterRow* SccpTables::FindParameterByCode(int code, int from) const {
    for (size_t i = static_cast<size_t>(from < 0 ? 0 : from); i < parameters.size(); ++i) {
        if (parameters[i].code == code) return &parameters[i];
    }
    return nullptr;
}

const SccpCauseRow* SccpTables::FindCause(SccpCauseTable table, int value) const {
    for (const auto& c : causes[table]) {
        if (c.value == value) return &c;
    }
    return nullptr;
}

std::span<const LayoutRow> SccpTables::WalkRows(const SccpMessageRow& message) const {
    const auto size = static_cast<int>(walkLayout.size());
    const int first = std::clamp<int>(message.firstLayout, 0, size);
    const int count = std::clamp<int>(message.layoutCount, 0, size - first);
    return std::span<const LayoutRow>(walkLayout)
        .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

int BinaryTextValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (c != '0' && c != '1') return 0;
        value = (value << 1) | (c - '0');
        if (value > 0xFFFF) return 0;
    }
    return value;
}

bool ReadMessageTableBlock(SccpTables& tables, std::string_view variant,
                           const std::filesystem::path& file, std::string* problem) {
    tables.messages.clear();
    tables.parameters.assign(1, SccpParameterRow{});
    tables.layout.clear();
    tables.walkLayout.clear();
    for (auto& c : tables.causes) c.clear();
    std::string ignored;
    std::string& why = problem != nullptr ? *problem : ignored;
    why.clear();

    // A folder opens as a stream too, and reads as an empty table.
    why = TableFileProblem(file);
    if (!why.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = std::make_error_code(std::errc::permission_denied).message();
        return false;
    }

    const std::string begin = ":" + std::string(variant) + " BEGIN";
    const std::string end = ":" + std::string(variant) + " END";
    std::string line;
    bool inBlock = false;
    bool ended = false;
    std::uint64_t lineNumber = 0;
    BlockReader reader(tables);
    while (NextTableLine(in, kSccpTableGrammar, line, &lineNumber)) {
        if (!inBlock) {
            inBlock = line == begin;
            continue;
        }
        if (line == end) {
            ended = true;
            break;
        }
        const bool faultBefore = !reader.Fault().empty();
        reader.Line(line);
        if (!faultBefore && !reader.Fault().empty()) {
            why = reader.Fault() + " at line " + std::to_string(lineNumber);
        }
    }
    if (inBlock && !ended && why.empty()) {
        why = "block " + begin + " without its END line (the file is cut short)";
    }
    return true;
}

}  // namespace quorvan
