// Output files that never replace a file: the name is taken at the moment
// of creation (O_EXCL), so of two runs started together on one name only
// the first gets it; the second sees "File exists".
#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// Creates the file for writing only when no file of that name exists; the
// open descriptor, or -1 with the system's reason in `error` (EEXIST when
// the name is taken).
int CreateExclusive(const std::filesystem::path& path, std::error_code& error);

// A name for a temporary beside `target`, in its folder: "." and the
// target's file name, "." and eight random hex digits. Created with
// CreateExclusive (or FileWriter::OpenNew), it belongs to one process only;
// a name taken already asks for another.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// Gives the file `from` the name `to` only while no file has that name
// (EEXIST otherwise); both in one file system. Empty on success.
std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
