// What every program sets up before its first write: a file-size limit must
// make the write fail (EFBIG), so that the program can say so, remove the
// cut file and fail, instead of being killed by SIGXFSZ with the cut file
// left behind.
#pragma once

#include <string_view>

namespace platform {

// Names the program for its failure lines and ignores SIGXFSZ.
void SetUpProgram(std::string_view programName);

}  // namespace platform
