#include "tcap/TcapOidFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <unordered_map>

#include "framework/Conversions.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileTimes.h"
#include "framework/FolderListing.h"
#include "framework/PathResolver.h"

namespace quorvan {

namespace {

// A folder as one look saw it: a name is added to it, removed from it or
// renamed in it only with a change of its times.
struct FolderStamp {
    bool folder = false;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    std::uint64_t file = 0;
    bool operator==(const FolderStamp&) const = default;
};

struct ResolvedName {
    std::uint64_t round = 0;
    std::string path;
    // The path is the name as spelled: while a regular file is there, the
    // name resolves to it without a search.
    bool spelled = false;
    // A name missing as spelled from a folder that is there as spelled: the
    // search for it looked in that folder only, and finds the same (another
    // case of the name, or nothing) while the folder keeps its names, that
    // is its times. Empty when the search cannot be kept.
    std::string folder;
    FolderStamp folderStamp;
};

struct KeptFile {
    std::uint64_t round = 0;  // the round that looked at the file last
    bool exists = false;      // something (a file, a folder) is at the path
    TcapFileStamp stamp;
    FolderStamp folderStamp;   // when a folder is at the path
    TcapFileStamp linesStamp;  // the file as its lines were read
    std::shared_ptr<const std::vector<std::string>> lines;
};

struct KeptFolder {
    std::uint64_t round = 0;
    FolderListing listing;
};

// Bounded, so that a run over many users' folders keeps memory flat.
constexpr std::size_t kKeptEntries = 1024;

// Names are looked up as the callers hold them, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// A name resolved this round, found again without hashing it: the same few
// names (a user's module folder, its operation modules) come at every value.
struct RecentName {
    std::uint64_t round = 0;
    std::uint64_t generation = 0;
    std::string name;
    const std::string* path = nullptr;  // into the names table
};

constexpr std::size_t kRecentNames = 16;

// A file looked up lately, found again without hashing its path.
struct RecentFile {
    std::uint64_t generation = 0;
    std::string path;
    KeptFile* file = nullptr;  // into the files table
};

std::size_t RecentSlot(std::string_view name) {
    if (name.empty()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
    return (name.size() * 7 + at(name.size() - 1) * 3 + at(name.size() / 2) +
            at(name.size() * 3 / 4)) %
           kRecentNames;
}

struct FileCache {
    std::uint64_t round = 1;
    // Counts the emptyings of the names table, which the recent names point into.
    std::uint64_t namesGeneration = 0;
    std::array<RecentName, kRecentNames> recent;
    // Counts the emptyings of the files table, which the recent files point into.
    std::uint64_t filesGeneration = 1;
    std::array<RecentFile, kRecentNames> recentFiles;
    std::uint64_t frameworkRound = 0;
    std::string programFolder;
    bool programFolderSeen = false;
    std::unordered_map<std::string, ResolvedName, NameHash, std::equal_to<>> names;
    std::unordered_map<std::string, KeptFile> files;
    std::unordered_map<std::string, KeptFolder> folders;
    TcapFileCounts counts;
};

FileCache& Cache() {
    thread_local FileCache cache;
    // A round of the framework's table files is a round here too.
    if (const std::uint64_t round = FileCheckRound(); round != cache.frameworkRound) {
        cache.frameworkRound = round;
        ++cache.round;
    }
    return cache;
}

template <typename Map>
void Bound(Map& map) {
    if (map.size() >= kKeptEntries) map.clear();
}

std::shared_ptr<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto lines = std::make_shared<std::vector<std::string>>();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(std::move(line));
    }
    return lines;
}

KeptFile& LookAt(const std::string& path) {
    FileCache& c = Cache();
    RecentFile& recent = c.recentFiles[RecentSlot(path)];
    if (recent.generation != c.filesGeneration || recent.path != path) {
        auto it = c.files.find(path);
        if (it == c.files.end()) {
            if (c.files.size() >= kKeptEntries) {
                c.files.clear();
                ++c.filesGeneration;
            }
            it = c.files.emplace(path, KeptFile{}).first;
        }
        recent.generation = c.filesGeneration;
        recent.path = path;
        recent.file = &it->second;
    }
    KeptFile& f = *recent.file;
    if (f.round == c.round) return f;
    f.round = c.round;
    ++c.counts.looks;
    // One look answers all: kind, size and times.
    f.stamp = {};
    f.folderStamp = {};
    struct stat info {};
    f.exists = ::stat(path.c_str(), &info) == 0;
    if (f.exists && S_ISDIR(info.st_mode)) {
        f.folderStamp.folder = true;
        f.folderStamp.modified = FileTimeNanoseconds(info.st_mtim);
        f.folderStamp.changed = FileTimeNanoseconds(info.st_ctim);
        f.folderStamp.file = static_cast<std::uint64_t>(info.st_ino);
    }
    if (f.exists && S_ISREG(info.st_mode)) {
        f.stamp.regular = true;
        f.stamp.size = static_cast<std::uintmax_t>(info.st_size);
        f.stamp.modified = FileTimeNanoseconds(info.st_mtim);
        f.stamp.changed = FileTimeNanoseconds(info.st_ctim);
        f.stamp.file = static_cast<std::uint64_t>(info.st_ino);
    }
    return f;
}

}  // namespace

void StartTcapFileCheckRound() {
    ++Cache().round;
}

const TcapFileCounts& TcapFileCounters() {
    return Cache().counts;
}

std::string TcapResolvedPath(std::string_view name) {
    return TcapResolvedPathRef(name);
}

namespace {

// The cache, in the round of the current program folder: another folder
// resolves every name anew.
FileCache& NamesCache() {
    FileCache& c = Cache();
    // Read once per check round (the framework's, which a session starts).
    const std::string& folder = ProgramFolderInRound();
    if (!c.programFolderSeen || folder != c.programFolder) {
        c.programFolder = folder;
        c.programFolderSeen = true;
        c.names.clear();
        ++c.namesGeneration;
        ++c.round;
    }
    return c;
}

bool PlainParts(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Searches for the name without regard to case. When the name is missing as
// spelled, the search starts in the nearest folder above it that is there as
// spelled: the search is kept with that folder's look, taken before it, when
// the folder is settled and either holds the name's last part or the search
// found nothing (it then looked in that folder only).
void SearchName(std::string_view name, ResolvedName& r) {
    const std::filesystem::path spelled = SpelledPath(name);
    const std::string spelledText = spelled.string();
    r.folder.clear();
    r.folderStamp = {};
    bool direct = true;
    if (PlainParts(name) && !LookAt(spelledText).exists) {
        std::filesystem::path folder = spelled.parent_path();
        while (folder.has_relative_path() && !LookAt(folder.string()).exists) {
            folder = folder.parent_path();
            direct = false;
        }
        std::string folderText = folder.string();
        if (!folderText.empty() && folderText != spelledText) {
            const FolderStamp stamp = LookAt(folderText).folderStamp;
            if (stamp.folder && FileTimeNow() - stamp.modified > kFileTimeSettledNs) {
                r.folder = std::move(folderText);
                r.folderStamp = stamp;
            }
        }
    }
    r.path = ResolvePathString(name);
    r.spelled = r.path == spelledText;
    if (!direct && !r.spelled) r.folder.clear();
}

}  // namespace

std::uint64_t TcapNameRound() {
    return NamesCache().round;
}

const std::string& TcapResolvedPathRef(std::string_view name) {
    FileCache& c = NamesCache();
    RecentName& recent = c.recent[RecentSlot(name)];
    if (recent.round == c.round && recent.generation == c.namesGeneration && recent.name == name)
        return *recent.path;
    auto it = c.names.find(name);
    if (it == c.names.end()) {
        if (c.names.size() >= kKeptEntries) {
            c.names.clear();
            ++c.namesGeneration;
        }
        it = c.names.emplace(std::string(name), ResolvedName{}).first;
    }
    ResolvedName& r = it->second;
    if (r.round != c.round) {
        r.round = c.round;
        // A name that resolved as spelled (to a file or a folder) resolves
        // there again while something is there, as the search below would
        // find it first: the path's look of this round answers both (the
        // search looks at the disk again, and a folder name such as a TCAP
        // user's module folder is asked for at every message).
        // A search kept with its folder holds while the folder's look of
        // this round matches the one taken before the search.
        if (!(r.spelled && LookAt(r.path).exists) &&
            !(!r.folder.empty() && LookAt(r.folder).folderStamp == r.folderStamp)) {
            SearchName(name, r);
        }
    }
    recent.round = r.round;
    recent.generation = c.namesGeneration;
    recent.name.assign(name);
    recent.path = &r.path;
    return r.path;
}

TcapFileStamp TcapFileStampOf(const std::string& path) {
    if (path.empty()) return {};
    return LookAt(path).stamp;
}

bool TcapFileExists(const std::string& path) {
    return !path.empty() && LookAt(path).stamp.regular;
}

std::shared_ptr<const std::vector<std::string>> TcapModuleFileLines(const std::string& path) {
    if (path.empty()) return nullptr;
    KeptFile& f = LookAt(path);
    if (!f.stamp.regular) {
        f.lines.reset();
        return nullptr;
    }
    if (f.lines && f.linesStamp == f.stamp) return f.lines;
    ++Cache().counts.reads;
    auto lines = ReadLines(path);
    if (!lines) {
        f.lines.reset();
        return nullptr;
    }
    f.lines = std::move(lines);
    f.linesStamp = f.stamp;
    return f.lines;
}

std::shared_ptr<const std::vector<std::string>> TcapOidFileLines(const std::string& path) {
    if (path.empty()) return nullptr;
    return TcapModuleFileLines(TcapResolvedPathRef(path));
}

const std::vector<std::string>& TcapFolderFileNames(const std::string& folder) {
    FileCache& c = Cache();
    auto it = c.folders.find(folder);
    if (it == c.folders.end()) {
        Bound(c.folders);
        it = c.folders.emplace(folder, KeptFolder{}).first;
    }
    KeptFolder& d = it->second;
    if (d.round != c.round) {
        d.round = c.round;
        ++c.counts.looks;
        const std::uint64_t before = d.listing.Listings();
        d.listing.Refresh(folder);
        c.counts.listings += d.listing.Listings() - before;
    }
    return d.listing.Names();
}

std::shared_ptr<const std::vector<TcapOidLine>> TcapOidFileRows(const std::string& path) {
    struct Kept {
        std::shared_ptr<const std::vector<std::string>> lines;
        std::shared_ptr<const std::vector<TcapOidLine>> rows;
    };
    thread_local Kept kept;
    const auto lines = TcapOidFileLines(path);
    if (!lines) return nullptr;
    if (lines == kept.lines) return kept.rows;
    auto rows = std::make_shared<std::vector<TcapOidLine>>();
    rows->reserve(lines->size());
    for (const std::string& raw : *lines) {
        const std::string_view text = TrimText(raw);
        rows->push_back({std::string(text), SplitTcapOidWords(text)});
    }
    kept = {lines, std::move(rows)};
    return kept.rows;
}

namespace {

bool IsOidTableUser(std::string_view word) {
    return word == "MAP" || word == "INAP" || word == "CAP" || word == "SS" || word == "MOVRIN";
}

// Why a row of the default or current rows is faulty; empty when it is sound.
std::string OidRowProblem(const std::vector<std::string>& words) {
    if (words.size() != 6) return "row of " + std::to_string(words.size()) + " words, not 6,";
    if (!IsOidTableUser(words[0])) return "unknown user " + words[0];
    if (words[1].find_first_not_of("0123456789ABCDEFX") != std::string::npos)
        return "OID pattern " + words[1] + " not upper-case hex";
    const std::string& version = words[5];
    if (version.find_first_not_of("0123456789") != std::string::npos)
        return "version " + version + " not a number";
    if (version.size() > 3 || std::stoi(version) > 255)
        return "version " + version + " out of range";
    return {};
}

}  // namespace

std::string TcapOidTableProblem(const std::vector<std::string>& lines) {
    bool begun = false;
    bool rows = false;  // in the default or current rows
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string_view text = TrimText(lines[k]);
        if (!begun) {
            begun = text == ":BEGIN";
            continue;
        }
        if (text == ":END") return {};
        if (text == ":DEFAULT" || text == ":CURRENT") {
            rows = true;
            continue;
        }
        if (!rows || text.empty() || text.front() == '#') continue;
        if (const std::string problem = OidRowProblem(SplitTcapOidWords(text)); !problem.empty())
            return problem + " at line " + std::to_string(k + 1);
    }
    return begun ? ":BEGIN without its :END line (the file is cut short)" : "no :BEGIN line";
}

std::string ModuleFileDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

std::vector<std::string> SplitTcapOidWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace quorvan
