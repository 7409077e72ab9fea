#include "framework/FileOps.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "framework/FileCheckRounds.h"
#include "framework/FileTimes.h"
#include "framework/PathResolver.h"
#include "platform/ProgramFolder.h"

namespace quorvan {

std::filesystem::path NativePath(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return std::filesystem::path(text);
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    const std::filesystem::path native = NativePath(path);
    if (!std::filesystem::is_regular_file(native, ec)) return false;
    std::ifstream probe(native, std::ios::binary);  // errors ignored
    return true;
}

namespace {

// Bounded, so that a run over many users' folders keeps memory flat.
constexpr std::size_t kKeptStamps = 1024;

// Set when the thread's rounds are gone: a thread's own objects end before
// the program's statics, and a decoder kept in a static (as the fuzz targets
// keep theirs) still ends its rounds when it goes. Plain, so that it stays
// readable to the thread's end.
thread_local bool roundsGone = false;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

struct StampRounds {
    bool on = false;
    std::uint64_t round = 0;
    std::unordered_map<std::string, FileStamp> kept;  // this round's looks
    // This round's resolved names, looked up as the callers hold them.
    std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> resolved;
    std::string resolvedUnder;  // the program folder of those names
    // The program folder read in this round, and the overrides counted then.
    std::string folder;
    bool folderRead = false;
    std::uint64_t folderOverrides = 0;
    FileCheckCounts counts;
    StampRounds() = default;
    StampRounds(const StampRounds&) = delete;
    StampRounds& operator=(const StampRounds&) = delete;
    ~StampRounds() { roundsGone = true; }
};

StampRounds& Rounds() {
    thread_local StampRounds rounds;
    return rounds;
}

FileStamp LookAtFile(const std::string& path) {
    FileStamp stamp;
    ++Rounds().counts.looks;
    struct stat info {};
    // A name written with "/" only (nearly every one) is looked at as it
    // stands, without a converted copy.
    const bool native = path.find('\\') == std::string::npos;
    const int failed =
        native ? ::stat(path.c_str(), &info) : ::stat(NativePath(path).c_str(), &info);
    if (failed != 0 || !S_ISREG(info.st_mode)) return stamp;
    stamp.regular = true;
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modified = FileTimeNanoseconds(info.st_mtim);
    stamp.changed = FileTimeNanoseconds(info.st_ctim);
    stamp.file = static_cast<std::uint64_t>(info.st_ino);
    return stamp;
}

}  // namespace

FileStamp FileStampOf(const std::string& path) {
    if (path.empty()) return {};
    StampRounds& r = Rounds();
    if (!r.on) return LookAtFile(path);
    const auto it = r.kept.find(path);
    if (it != r.kept.end()) return it->second;
    if (r.kept.size() >= kKeptStamps) r.kept.clear();
    return r.kept.emplace(path, LookAtFile(path)).first->second;
}

std::string ResolvePathInRound(std::string_view name) {
    if (roundsGone) return ResolvePathString(name);
    StampRounds& r = Rounds();
    if (!r.on) return ResolvePathString(name);
    // Names without a root lie under the program folder: another folder
    // (QUORVAN_HOME changed) resolves them anew.
    const std::string& folder = ProgramFolderInRound();
    if (folder != r.resolvedUnder) {
        r.resolvedUnder = folder;
        r.resolved.clear();
    }
    if (const auto it = r.resolved.find(name); it != r.resolved.end()) return it->second;
    if (r.resolved.size() >= kKeptStamps) r.resolved.clear();
    return r.resolved.emplace(std::string(name), ResolvePathString(name)).first->second;
}

const std::string& ProgramFolderInRound() {
    if (roundsGone) return platform::ProgramFolderRef().native();
    StampRounds& r = Rounds();
    if (!r.on) return platform::ProgramFolderRef().native();
    if (const std::uint64_t overrides = platform::ProgramFolderOverrides();
        !r.folderRead || overrides != r.folderOverrides) {
        r.folder = platform::ProgramFolderRef().native();
        r.folderRead = true;
        r.folderOverrides = overrides;
    }
    return r.folder;
}

void CheckTableFilesNow() {
    StampRounds& r = Rounds();
    r.on = true;
    ++r.round;
    r.folderRead = false;
    r.kept.clear();
    r.resolved.clear();
}

std::uint64_t FileCheckRound() {
    return Rounds().round;
}

void EndFileCheckRounds() {
    if (roundsGone) return;
    StampRounds& r = Rounds();
    r.on = false;
    r.kept.clear();
    r.resolved.clear();
}

const FileCheckCounts& FileCheckCounters() {
    return Rounds().counts;
}

bool DirExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_directory(NativePath(path), ec);
}

void DeleteFiles(const std::string& spec, int attributes) {
    const std::filesystem::path native = NativePath(spec);
    const std::string pattern = native.filename().string();
    if (pattern.empty()) return;
    std::filesystem::path folder = native.parent_path();
    if (folder.empty()) folder = ".";
    const bool includeHidden = (attributes & 2) != 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        const std::string name = entry.path().filename().string();
        if (!includeHidden && !name.empty() && name.front() == '.') continue;
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        std::filesystem::remove(entry.path(), entryError);
    }
}

std::string GetFileNameFromPath(std::string_view path) {
    const auto pos = path.find_last_of("\\/");
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string GetDirNameFromPath(std::string_view path) {
    const auto pos = path.find_last_of("\\/");
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

}  // namespace quorvan
