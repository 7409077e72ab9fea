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

}  // namespace platform
