// Turns the file names that configuration commands, settings, scripts and
// table files give into paths on this system.
//
// "\" and "/" both separate folders. "APP.PATH" (any case) stands for the
// program folder; a name beginning with "\" or without a root lies below the
// program folder; a name beginning with "/" is an absolute path and is used as
// it is. A name that does not exist with its exact spelling is looked up
// case-insensitively, one folder level at a time, so that names written in
// another case than the files on disk are still found.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvan {

// The path on disk for a file name. A name that cannot be found is returned
// joined as far as its folders exist and spelled as given after that.
std::filesystem::path ResolvePath(std::string_view name);

// ResolvePath's path with the type of what is there (following links;
// not_found, or none when it cannot be told, where nothing is): one look at
// the disk less than asking for the type of ResolvePath's path.
struct ResolvedPath {
    std::filesystem::path path;
    std::filesystem::file_type type = std::filesystem::file_type::not_found;
    bool IsDirectory() const { return type == std::filesystem::file_type::directory; }
    bool IsRegularFile() const { return type == std::filesystem::file_type::regular; }
};
ResolvedPath ResolvePathAndType(std::string_view name);

// The same as text.
std::string ResolvePathString(std::string_view name);

// The path of the name as spelled, without a look at the disk: ResolvePath
// gives it whenever a file or folder exists there.
std::filesystem::path SpelledPath(std::string_view name);

// True when the name resolves to an existing file or folder.
bool PathExists(std::string_view name);

// Completes a path argument of a configuration command: a name that holds no
// ":" and no root is put below the program folder ("\" before it unless it
// begins with one); a leading "APP.PATH" becomes the program folder; other
// names stay as they are.
std::string CompleteConfigPath(std::string_view path);

// Every "APP.PATH" of the text, compared without regard to case, replaced by
// the program folder.
std::string ReplaceAppPath(std::string_view text);

}  // namespace quorvan
