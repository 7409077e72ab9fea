// The TCAP-user OID table of the tracker: ":TCAP_ACN_SETUP " rows kept in
// memory and, when none was given, the table file, and the lookups of a
// user's default row and of the current row of an application context.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Conversions.h"
#include "framework/SubsystemSeams.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

namespace {

constexpr std::int32_t kFirstCapacity = 20;
constexpr std::int32_t kCapacityStep = 10;

// Which row of a table file's current rows an application context found:
// a capture asks for the same few contexts over and over, so the last few
// searches are kept, each with the rows it searched (a file read again has
// new rows, and so searches anew).
struct CurrentRowSearch {
    std::shared_ptr<const std::vector<TcapOidLine>> rows;
    std::string oid;
    std::string user;  // the user the search was limited to (outFlag false)
    bool outFlag = false;
    std::size_t found = 0;  // index of the row in rows, or kNoRow
};

constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

class CurrentRowSearches {
  public:
    const CurrentRowSearch* Find(const std::shared_ptr<const std::vector<TcapOidLine>>& rows,
                                 std::string_view oid, std::string_view user, bool outFlag) const {
        for (const CurrentRowSearch& s : kept_) {
            if (s.rows == rows && s.outFlag == outFlag && s.oid == oid &&
                (outFlag || s.user == user))
                return &s;
        }
        return nullptr;
    }
    void Keep(const std::shared_ptr<const std::vector<TcapOidLine>>& rows, std::string_view oid,
              std::string_view user, bool outFlag, std::size_t found) {
        CurrentRowSearch& s = kept_[next_];
        next_ = (next_ + 1) % kept_.size();
        s.rows = rows;
        s.oid.assign(oid);
        s.user.assign(outFlag ? std::string_view() : user);
        s.outFlag = outFlag;
        s.found = found;
    }

  private:
    std::array<CurrentRowSearch, 16> kept_;
    std::size_t next_ = 0;
};

CurrentRowSearches& KeptCurrentRowSearches() {
    thread_local CurrentRowSearches searches;
    return searches;
}

// The searches of the default rows (a user each), kept the same way: every
// TCAP message names its user's default row.
CurrentRowSearches& KeptDefaultRowSearches() {
    thread_local CurrentRowSearches searches;
    return searches;
}

// The index of the user's default row, or kNoRow.
std::size_t SearchDefaultRow(const std::vector<TcapOidLine>& rows, std::string_view user) {
    bool begun = false;
    bool defaults = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string_view line = rows[k].text;
        if (line == ":END"sv) break;
        if (!begun) {
            begun = line == ":BEGIN"sv;
            continue;
        }
        if (line == ":DEFAULT"sv) {
            defaults = true;
            continue;
        }
        if (!defaults) continue;
        if (line == ":CURRENT"sv) break;
        const auto& words = rows[k].words;
        if (words.size() == 6 && words[0] == user) return k;
    }
    return kNoRow;
}

// The index of the first current row of the table that the context
// matches (limited to the user's rows unless outFlag), or kNoRow.
std::size_t SearchCurrentRow(const std::vector<TcapOidLine>& rows, std::string_view oid,
                             std::string_view user, bool outFlag) {
    TcapOidCurrentRows walk;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TcapOidLine& row = rows[k];
        const std::string_view line = row.text;
        if (!line.empty() && line.front() == '#') continue;
        const TcapOidCurrentRows::Step step = walk.Next(line);
        if (step == TcapOidCurrentRows::Step::kEnd) break;
        if (step == TcapOidCurrentRows::Step::kSkip) continue;
        if (line.find(' ') == std::string_view::npos && line.find('\t') == std::string_view::npos)
            continue;
        const auto& words = row.words;
        if (words.empty()) continue;
        if (!outFlag && words[0] != user) continue;
        if (words.size() == 6 && OidPatternMatches(words[1], oid)) return k;
    }
    return kNoRow;
}

bool IsOidUser(std::string_view word) {
    return word == "MAP"sv || word == "INAP"sv || word == "CAP"sv || word == "SS"sv ||
           word == "MOVRIN"sv;
}

}  // namespace

void CTcapOID::SetupOidArraySize() {
    if (oidCapacity_ == 0) {
        oidCapacity_ = kFirstCapacity;
        oidRows_.clear();
    } else if (static_cast<std::int32_t>(oidRows_.size()) == oidCapacity_) {
        oidCapacity_ += kCapacityStep;
    }
}

void CTcapOID::SaveAcnSetup(std::string_view line) {
    const std::vector<std::string> tokens = Seams().script->SplitLine(line);
    if (tokens.size() == 2 && tokens[1] == "RESET"sv) {
        oidRows_.clear();
        oidCapacity_ = 0;
        return;
    }
    if (tokens.size() != 8 || !IsOidUser(tokens[1])) return;
    SetupOidArraySize();
    const bool isDefault = tokens[2] == "DEFAULT"sv;
    if (!isDefault && tokens[2] != "ACTIVE"sv) return;
    oidRows_.push_back(
        {tokens[1], tokens[3], tokens[4], tokens[5], tokens[6], tokens[7], isDefault});
}

void CTcapOID::TakeRow(const TcapOidRow& row) {
    baseDir_ = row.baseDir;
    baseFile_ = row.baseFile;
    label_ = row.label;
    version_ = row.version;
}

// A table file's row, its six words in the order of TcapOidRow's fields.
void CTcapOID::TakeWords(const std::vector<std::string>& words) {
    baseDir_ = words[2];
    baseFile_ = words[3];
    label_ = words[4];
    version_ = words[5];
}

bool CTcapOID::LookupDefaultOid(std::string_view user) {
    if (!oidRows_.empty()) {
        for (const TcapOidRow& row : oidRows_) {
            if (row.isDefault && row.user == user) {
                defaultOid_ = row.pattern;
                TakeRow(row);
                return true;
            }
        }
        return false;
    }
    return FileDefaultRow(user);
}

bool CTcapOID::LookupCurrentOid(std::string_view oid, bool& outFlag) {
    if (msgType_ == "Begin"sv || msgType_ == "Continue"sv || msgType_ == "End"sv ||
        msgType_ == "Abort"sv) {
        outFlag = true;
    }
    if (!oidRows_.empty()) {
        for (const TcapOidRow& row : oidRows_) {
            if (!row.isDefault && OidPatternMatches(row.pattern, oid)) {
                TakeRow(row);
                if (outFlag) {
                    acUser_ = row.user;
                    acFound_ = true;
                }
                return true;
            }
        }
        return false;
    }
    return FileCurrentRow(oid, outFlag);
}

bool CTcapOID::FileDefaultRow(std::string_view user) {
    const auto rows = TcapOidFileRows(oidFilePath_);
    if (!rows) return false;
    CurrentRowSearches& searches = KeptDefaultRowSearches();
    std::size_t found = kNoRow;
    if (const CurrentRowSearch* kept = searches.Find(rows, {}, user, false)) {
        found = kept->found;
    } else {
        found = SearchDefaultRow(*rows, user);
        searches.Keep(rows, {}, user, false, found);
    }
    if (found == kNoRow) return false;
    const auto& words = (*rows)[found].words;
    defaultOid_ = words[1];
    TakeWords(words);
    return true;
}

bool CTcapOID::FileCurrentRow(std::string_view oid, bool outFlag) {
    const auto rows = TcapOidFileRows(oidFilePath_);
    if (!rows) return false;
    CurrentRowSearches& searches = KeptCurrentRowSearches();
    std::size_t found = kNoRow;
    if (const CurrentRowSearch* kept = searches.Find(rows, oid, defaultUser_, outFlag)) {
        found = kept->found;
    } else {
        found = SearchCurrentRow(*rows, oid, defaultUser_, outFlag);
        searches.Keep(rows, oid, defaultUser_, outFlag, found);
    }
    if (found == kNoRow) return false;
    const auto& words = (*rows)[found].words;
    TakeWords(words);
    if (outFlag) {
        acUser_ = words[0];
        acFound_ = true;
    }
    return true;
}

void CTcapOID::GetOidData(std::vector<std::string>& texts, std::int32_t& size) const {
    if (oidRows_.empty()) return;
    const auto count = static_cast<std::int32_t>(oidRows_.size());
    if (size < count) {
        size = count;
        texts.resize(static_cast<std::size_t>(count));
    }
    if (static_cast<std::int32_t>(texts.size()) < count)
        texts.resize(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        const TcapOidRow& row = oidRows_[static_cast<std::size_t>(k)];
        texts[static_cast<std::size_t>(k)] = std::to_string(k) + " " + row.user + " " + row.label +
                                             (row.isDefault ? " default" : " current");
    }
}

void CTcapOID::SetDefaultProtocolVersion(std::int32_t source, std::int32_t destination) {
    const auto count = static_cast<std::int32_t>(oidRows_.size());
    if (source < 0 || source >= count || destination < 0 || destination >= count) return;
    const TcapOidRow from = oidRows_[static_cast<std::size_t>(source)];
    TcapOidRow& to = oidRows_[static_cast<std::size_t>(destination)];
    const bool keep = to.isDefault;
    to = from;
    to.isDefault = keep;
}

}  // namespace quorvan
