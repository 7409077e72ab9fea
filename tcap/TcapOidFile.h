// The files of the TCAP users as a decoding run sees them: the OID table,
// the operation and error modules, the TCAP and IS-41 modules and the
// folders of the dialogue modules.
//
// Each name is resolved, and each file and folder looked at on disk, at most
// once per check round (a name found as spelled last round costs only its
// file's look while the file is there; a name missing as spelled from a
// folder there as spelled keeps its search's answer while that folder's
// look shows the same times). A file's lines are read again only
// when its size, one of its times or its resolved path changed; a missing file is remembered as
// missing, a folder's names are listed again only when the folder's time
// changed. A round begins with every decoding session and whenever the
// program folder changes, so that a file edited between two runs is read
// again, while the messages of one run never reach the disk for a file
// already seen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// How often the disk was reached; the tests watch these.
struct TcapFileCounts {
    std::uint64_t looks = 0;     // files and folders looked at (size, time)
    std::uint64_t reads = 0;     // files read
    std::uint64_t listings = 0;  // folders listed
};

void StartTcapFileCheckRound();
const TcapFileCounts& TcapFileCounters();

// A name as ResolvePathString gives it ("\ASN1\..." below the program
// folder, any case), resolved once per round.
std::string TcapResolvedPath(std::string_view name);
// The same, without a copy: the text stays valid until the next name is
// resolved.
const std::string& TcapResolvedPathRef(std::string_view name);
// The round the names resolve in: while it stays the same, a name resolves
// to the same path.
std::uint64_t TcapNameRound();

struct TcapFileStamp {
    bool regular = false;  // a regular file exists at the path
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds (status change: also a file replaced)
    std::uint64_t file = 0;     // file number
    bool operator==(const TcapFileStamp&) const = default;
};

// The file at the (resolved) path as this round saw it.
TcapFileStamp TcapFileStampOf(const std::string& path);
bool TcapFileExists(const std::string& path);

// The lines of the file at the (resolved) path, CR removed; nothing when the
// file does not exist. The same lines (the same object) come back while the
// file stays the same.
std::shared_ptr<const std::vector<std::string>> TcapModuleFileLines(const std::string& path);
// The OID table file's lines; its path is resolved first.
std::shared_ptr<const std::vector<std::string>> TcapOidFileLines(const std::string& path);

// The OID table file's lines, each trimmed and split into its words (see
// SplitTcapOidWords), made again only when the file's lines change.
struct TcapOidLine {
    std::string text;  // trimmed
    std::vector<std::string> words;
};
std::shared_ptr<const std::vector<TcapOidLine>> TcapOidFileRows(const std::string& path);

// The first fault of the OID table file's lines, as a failure line says it
// ("row of 4 words, not 6, at line 12"): a row of another number of words,
// a user word not known, an OID pattern that is not upper-case hex, a
// version that is not a number up to 255, no ":BEGIN" line or no ":END"
// after it. Empty for a sound table.
std::string TcapOidTableProblem(const std::vector<std::string>& lines);

// The walk over the OID table file's lines to its rows of application
// contexts: those after ":BEGIN" and ":CURRENT", up to ":END".
class TcapOidCurrentRows {
  public:
    enum class Step { kSkip, kRow, kEnd };
    Step Next(std::string_view line) {
        if (line == ":END") return Step::kEnd;
        if (!begun_) {
            begun_ = line == ":BEGIN";
            return Step::kSkip;
        }
        if (!current_) {
            current_ = line == ":CURRENT";
            return Step::kSkip;
        }
        return Step::kRow;
    }

  private:
    bool begun_ = false;
    bool current_ = false;
};

// The names of the regular files of the (resolved) folder, sorted; empty
// when the folder does not exist. Valid until the next call.
const std::vector<std::string>& TcapFolderFileNames(const std::string& folder);

// Today's date as the module files written by the tools carry it.
std::string ModuleFileDate();

// The words of a row: separated by one or more blanks (a tab counts as one).
std::vector<std::string> SplitTcapOidWords(std::string_view line);

}  // namespace quorvan
