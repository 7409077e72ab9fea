#include "bssap/IeTableFile.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "framework/ConfigLineSplitter.h"
#include "framework/Conversions.h"
#include "framework/FileCheckRounds.h"
#include "framework/PathResolver.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

struct HeaderWord {
    std::string_view search;   // found anywhere in the line
    std::string_view keyword;  // a line holding it is no data line of the section
    IeSection section;
};

// In the order they are tried, after the dialect's header word.
constexpr HeaderWord kHeaders[] = {
    {":IE ", ":IE", IeSection::kIe},
    {":IEI ", ":IEI", IeSection::kIei},
    {":IESETUP ", ":IESETUP", IeSection::kIeSetup},
    {":IEIMAP ", ":IEIMAP", IeSection::kIeiMap},
    {":IEIDECODE ", ":IEIDECODE", IeSection::kIeiDecode},
};

// Rounds half to even, as whole numbers are stored.
double RoundWhole(double value) {
    return std::nearbyint(value);
}

// The rounded leading number when it lies in [low, high].
bool WholeIn(std::string_view token, int low, int high, int& out) {
    const double v = RoundWhole(LeadingNumber(token));
    if (!(v >= low && v <= high)) return false;
    out = static_cast<int>(v);
    return true;
}

// A token that is wholly a whole number (sign and digits, or "&H" and hex
// digits) within 16 bits.
bool Whole16(std::string_view token, int& out) {
    const std::string_view t = TrimText(token, " ");
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        i = 2;
        for (std::size_t k = i; k < t.size(); ++k) {
            if (!std::isxdigit(static_cast<unsigned char>(t[k]))) return false;
        }
    } else {
        if (t[0] == '-' || t[0] == '+') i = 1;
        if (i == t.size()) return false;
        for (std::size_t k = i; k < t.size(); ++k) {
            if (t[k] < '0' || t[k] > '9') return false;
        }
    }
    const double v = LeadingNumber(t);
    if (v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

std::uint16_t FormatBits(std::string_view word) {
    struct Row {
        std::string_view word;
        std::uint16_t bits;
    };
    static constexpr Row kFormats[] = {
        {"LV", kIeL | kIeV},         {"DV", kIeD | kIeV}, {"T", kIeT},
        {"TL", kIeT | kIeL},         {"TD", kIeT | kIeD}, {"TLV", kIeT | kIeL | kIeV},
        {"TDV", kIeT | kIeD | kIeV}, {"TV", kIeT | kIeV}, {"V", kIeV},
    };
    for (const Row& r : kFormats) {
        if (r.word == word) return r.bits;
    }
    return 0;
}

class Reader final : public IeTableFrame {
  public:
    Reader(IeTables& t, const IeDialect& d, bool& underline)
        : IeTableFrame({d.header, d.knowsUnderline, false}, underline), t_(t), d_(d) {}

  private:
    void Entered(IeSection s) override {
        if (s != IeSection::kIeiDecode) return;
        for (int i = 0; i < d_.mappedIeis && i < kIeCodes; ++i)
            t_.map[static_cast<std::size_t>(i)].script = "-";
    }

    bool Data(IeSection section, std::span<const std::string> tok, int n) override {
        switch (section) {
            case IeSection::kIe:
                return MessageName(tok, n);
            case IeSection::kIei:
                return IeiLength(tok, n);
            case IeSection::kIeSetup:
                return Setup(tok, n);
            case IeSection::kIeiMap:
                return DecoderNumber(tok, n);
            case IeSection::kIeiDecode:
                return Script(tok, n);
            default:
                return true;
        }
    }

    bool MessageName(std::span<const std::string> tok, int n) {
        int type = 0;
        if (n != 2 || !WholeIn(tok[0], 0, kIeCodes - 1, type)) return false;
        t_.messageName[static_cast<std::size_t>(type)] = TrimText(tok[1], " ");
        t_.messageDefined[static_cast<std::size_t>(type)] = true;
        return true;
    }

    bool IeiLength(std::span<const std::string> tok, int n) {
        int iei = 0;
        if (n != 3 || !WholeIn(tok[0], 0, kIeCodes - 1, iei)) return false;
        IeiRow& row = t_.iei[static_cast<std::size_t>(iei)];
        if (config::Upper(TrimText(tok[1], " ")) == "V") {
            row.fixedLength = -1;
            row.lengthFixed = false;
        } else {
            int length = 0;
            if (!WholeIn(tok[1], 0, std::numeric_limits<std::int16_t>::max(), length)) return false;
            row.fixedLength = static_cast<std::int16_t>(length);
            row.lengthFixed = true;
        }
        row.name = TrimText(tok[2], " ");
        row.defined = true;
        return true;
    }

    bool Setup(std::span<const std::string> tok, int n) {
        if (tok[0] == "IE" && n >= 3) {
            int type = 0;
            if (!WholeIn(tok[1], 0, kIeCodes - 1, type)) return false;
            IeListKind kind = IeListKind::kBoth;
            if (n >= 4) {
                if (tok[3] == "MSC-BSS") {
                    kind = IeListKind::kMscBss;
                } else if (tok[3] == "BSS-MSC") {
                    kind = IeListKind::kBssMsc;
                } else if (tok[3] != "BOTH") {
                    return false;
                }
            }
            MessageIeList& list =
                t_.lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(kind)];
            list.present = true;
            list.first = static_cast<int>(t_.entries.size());
            list.count = 0;
            list_ = &list;
            return true;
        }
        if (tok[0] == "IEI" && n >= 5) {
            IeSetupEntry e;
            int iei = 0;
            if (!WholeIn(tok[1], 1, kIeCodes - 1, iei)) return false;
            e.iei = static_cast<std::int16_t>(iei);
            e.presence = config::Upper(TrimText(tok[2], " "));
            if (e.presence != "C" && e.presence != "M" && e.presence != "O" && e.presence != "R")
                return false;
            e.format = FormatBits(config::Upper(TrimText(tok[3], " ")));
            if (e.format == 0) return false;
            if (n >= 6) {
                e.name = TrimText(tok[5], " ");
                e.named = true;
            }
            e.alternative =
                config::Upper(TrimText(tok[static_cast<std::size_t>(n - 1)], " ")) == "OR";
            if (t_.entries.empty()) t_.entries.reserve(101);
            t_.entries.push_back(std::move(e));
            if (list_ == nullptr)
                list_ = &t_.lists[0][static_cast<std::size_t>(IeListKind::kMscBss)];
            ++list_->count;
            return true;
        }
        return false;
    }

    bool DecoderNumber(std::span<const std::string> tok, int n) {
        int iei = 0;
        int number = 0;
        if (n != 3 || !WholeIn(tok[0], 0, d_.mappedIeis - 1, iei) || !Whole16(tok[1], number))
            return false;
        IeMap& m = t_.map[static_cast<std::size_t>(iei)];
        m.decodeNumber = static_cast<std::int16_t>(number);
        m.decoderName = TrimText(tok[2], " ");
        return true;
    }

    bool Script(std::span<const std::string> tok, int n) {
        int iei = 0;
        if (n != 2 || !WholeIn(tok[0], 0, d_.mappedIeis - 1, iei)) return false;
        t_.map[static_cast<std::size_t>(iei)].script = TrimText(tok[1], " ");
        return true;
    }

    IeTables& t_;
    const IeDialect& d_;
    MessageIeList* list_ = nullptr;
};

}  // namespace

double LeadingNumber(std::string_view token) {
    std::size_t i = 0;
    while (i < token.size() && token[i] == ' ') ++i;
    if (i + 1 < token.size() && token[i] == '&' && (token[i + 1] == 'H' || token[i + 1] == 'h')) {
        double value = 0;
        for (i += 2; i < token.size() && std::isxdigit(static_cast<unsigned char>(token[i])); ++i) {
            const char c = token[i];
            const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            value = value * 16 + digit;
        }
        return value;
    }
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
    double value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = value * 10 + (token[i] - '0');
    if (i < token.size() && token[i] == '.') {
        double scale = 0.1;
        for (++i; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
            value += (token[i] - '0') * scale;
            scale /= 10;
        }
    }
    return negative ? -value : value;
}

void SetIeTablePath(const std::string& value, std::string_view defaultFolder,
                    std::string_view defaultFile, std::string& path, std::string& folder) {
    const std::string trimmed = config::Trim(value);
    const std::size_t at = trimmed.find_last_of("\\/");
    if (at == std::string::npos) {
        folder = defaultFolder;
        path = folder + "\\" + std::string(defaultFile);
        return;
    }
    path = trimmed;
    folder = trimmed.substr(0, at);
}

bool WholeNumberIn(std::string_view token, int low, int high, int& out) {
    return WholeIn(token, low, high, out);
}

void ClearIeTables(IeTables& tables, const IeDialect& dialect) {
    tables.messageName.fill("Unknown BSS IE");
    tables.messageDefined.fill(false);
    tables.iei.fill(IeiRow{});
    ZeroCells(tables.lists);
    tables.entries.clear();
    for (int i = 0; i < dialect.mappedIeis && i < kIeCodes; ++i)
        tables.map[static_cast<std::size_t>(i)].script = "-";
}

bool ReadIeTableText(IeTables& tables, const IeDialect& dialect, std::istream& text,
                     bool& underline) {
    ClearIeTables(tables, dialect);
    Reader reader(tables, dialect, underline);
    const bool read = reader.ReadAll(text);
    tables.problem = IeTableReadProblem(reader, read);
    return read;
}

namespace {

// The table file at a path already resolved; false also when it cannot be
// opened, the tables then cleared.
bool ReadResolvedIeTableFile(IeTables& tables, const IeDialect& dialect,
                             const std::filesystem::path& resolved, bool& underline) {
    std::ifstream in(resolved, std::ios::binary);
    std::string problem = TableFileProblem(resolved);
    if (problem.empty() && !in)
        problem = std::make_error_code(std::errc::permission_denied).message();
    if (!problem.empty()) {
        ClearIeTables(tables, dialect);
        tables.problem = "cannot read table file (" + problem + ")";
        return false;
    }
    return ReadIeTableText(tables, dialect, in, underline);
}

}  // namespace

bool ReadIeTableFile(IeTables& tables, const IeDialect& dialect, const std::string& path,
                     bool& underline) {
    return ReadResolvedIeTableFile(tables, dialect, ResolvePath(path), underline);
}

bool ReadIeTableFileUnlessFailed(IeTables& tables, const IeDialect& dialect,
                                 const std::string& resolved, const FileStamp& stamp,
                                 std::optional<FailedTableRead>& failed, bool& underline) {
    // The same faulty file is not read again; its problem stays as found.
    if (failed && failed->Same(resolved, stamp)) return false;
    failed.reset();
    const bool loaded = ReadResolvedIeTableFile(tables, dialect, resolved, underline);
    if (!loaded) failed = FailedTableRead{resolved, stamp};
    return loaded;
}

bool LoadIeTableFile(IeTables& tables, const IeDialect& dialect, const std::string& path,
                     std::optional<FailedTableRead>& failed, bool& underline) {
    if (path.empty()) return false;
    // The file is found and looked at once: its stamp says whether it exists.
    const std::string resolved = ResolvePathInRound(path);
    const FileStamp stamp = FileStampOf(resolved);
    if (!stamp.regular) {
        tables.problem = "cannot read table file (" + TableFileProblem(resolved) + ")";
        return false;
    }
    return ReadIeTableFileUnlessFailed(tables, dialect, resolved, stamp, failed, underline);
}

bool IeTableFrame::Line(std::string_view line) {
    const std::string_view trimmed = TrimText(line, " \t");
    if (trimmed.empty() || line.front() == '#') return true;
    if (rules_.knowsUnderline && line.find(":UNDERLINE_MSG_PARA_NAME") != std::string_view::npos)
        underline_ = true;
    if (ended_) return true;
    if (line.find(rules_.header) != std::string_view::npos) return Enter(IeSection::kHeader);
    for (const HeaderWord& h : kHeaders) {
        if (line.find(h.search) != std::string_view::npos) return Enter(h.section);
    }
    if (line.find(":END") != std::string_view::npos) {
        ended_ = true;
        return true;
    }
    std::string_view keyword;
    for (const HeaderWord& h : kHeaders) {
        if (h.section == current_) keyword = h.keyword;
    }
    if (keyword.empty()) return true;  // before the first section, or in the header's
    if (line.find(keyword) != std::string_view::npos) return true;
    std::array<std::string, kLineSlots> tok;
    const int n = SplitConfigLine(line, tok);
    if (n > static_cast<int>(kLineSlots)) return false;
    return Data(current_, tok, n);
}

std::string IeTableReadProblem(const IeTableFrame& frame, bool read) {
    if (read) return {};
    return "faulty table: faulty row at line " + std::to_string(frame.LinesRead());
}

bool IeTableFrame::ReadAll(std::istream& text) {
    std::string line;
    while (std::getline(text, line)) {
        ++linesRead_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Line(line)) return false;
    }
    return true;
}

bool IeTableFrame::Enter(IeSection s) {
    const bool mapSection = s == IeSection::kIeiMap || s == IeSection::kIeiDecode;
    if (s == current_ && !(mapSection && rules_.mapSectionsRepeat)) return false;
    if (s == IeSection::kHeader) {
        if (headerSeen_ && !listSectionSince_) return false;
        headerSeen_ = true;
        listSectionSince_ = false;
    }
    if (s == IeSection::kIe || s == IeSection::kIei || s == IeSection::kIeSetup)
        listSectionSince_ = true;
    Entered(s);
    current_ = s;
    return true;
}

}  // namespace quorvan
