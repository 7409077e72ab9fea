// What every program sets up before its first write:
// - the standard descriptors 0-2 are each held by something: one that was
//   closed gets /dev/null opened the wrong way round (reading on 1 and 2,
//   writing on 0), so that its use fails as on a closed descriptor, and no
//   file the program opens later (a log, an output) takes its number and
//   receives what was meant for the standard stream;
// - a file-size limit must make the write fail (EFBIG), so that the
//   program can say so and fail, instead of being killed by SIGXFSZ with a
//   cut file left behind;
// - SIGINT, SIGTERM and SIGHUP remove the output's temporary and end the
//   program with one line (Interruption.h).
#pragma once

#include <string_view>

namespace platform {

// Names the program for its failure lines and sets up the above.
void SetUpProgram(std::string_view programName);

}  // namespace platform
