// File and path operations. Paths may use "\" or "/" as separators; both
// are accepted everywhere and turned into the native form when the file
// system is reached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorvan {

// The path with every "\" taken as a separator.
std::filesystem::path NativePath(std::string_view path);

bool FileExists(const std::string& path);  // false for an empty path or no such file
bool DirExists(const std::string& path);
// Deletes the files of the folder of `spec` whose names match its last part
// ("*" and "?" wildcards). Attributes: 0 normal files only; bit 1 (hidden)
// also names starting with ".". Folders are never deleted.
void DeleteFiles(const std::string& spec, int attributes);
// What one status call tells of a regular file: what was read from it stays
// valid while its stamp is the same (a rewrite changes the change time and
// usually the size and modification time; a replacement the file number).
struct FileStamp {
    bool regular = false;  // false: no such regular file (the rest is 0)
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    std::uint64_t file = 0;     // file number
    bool operator==(const FileStamp&) const = default;
};
FileStamp FileStampOf(const std::string& path);

// A table file whose reading failed, as it was then: read again unchanged
// it fails the same way, so a loader that finds its tables not loaded reads
// it again only once it has changed (or another file is named).
struct FailedTableRead {
    std::string path;  // as resolved
    FileStamp stamp;
    bool Same(const std::string& resolved, const FileStamp& now) const {
        return now.regular && path == resolved && stamp == now;
    }
    bool operator==(const FailedTableRead&) const = default;
};

std::string GetFileNameFromPath(std::string_view path);  // after the last separator
std::string GetDirNameFromPath(std::string_view path);   // up to and including it

}  // namespace quorvan
