#include "platform/ProcessSetup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/ErrorLine.h"
#include "platform/Interruption.h"

namespace platform {
namespace {

// Gives every closed standard descriptor (0-2) to /dev/null, opened so that
// it cannot be used in the stream's own direction.
void HoldStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken: this one, the lower ones being
        // held already.
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace

void SetUpProgram(std::string_view programName) {
    HoldStandardDescriptors();
    SetProgramName(programName);
    std::signal(SIGXFSZ, SIG_IGN);
    HandleInterruptions();
}

}  // namespace platform
