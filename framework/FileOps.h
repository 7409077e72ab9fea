// File and path operations. Paths may use "\" or "/" as separators; both
// are accepted everywhere and turned into the native form when the file
// system is reached.
#pragma once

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
std::string GetFileNameFromPath(std::string_view path);  // after the last separator
std::string GetDirNameFromPath(std::string_view path);   // up to and including it

}  // namespace quorvan
