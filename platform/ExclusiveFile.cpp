#include "platform/ExclusiveFile.h"

#include <fcntl.h>

#include <cerrno>

namespace platform {

int CreateExclusive(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) error = std::error_code(errno, std::generic_category());
    return fd;
}

}  // namespace platform
