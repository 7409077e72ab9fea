#include "platform/ProcessSetup.h"

#include <csignal>

#include "platform/ErrorLine.h"

namespace platform {

void SetUpProgram(std::string_view programName) {
    SetProgramName(programName);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
