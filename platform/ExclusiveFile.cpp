#include "platform/ExclusiveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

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

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::mt19937 random{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    std::filesystem::path name = target;
    name.replace_filename("." + target.filename().string() + suffix);
    return name;
}

std::error_code RenameNoReplace(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    const int failure = errno;
    if (failure != EINVAL && failure != ENOSYS && failure != ENOTSUP) {
        return std::error_code(failure, std::generic_category());
    }
    // A file system without the no-replace rename: a second name taken only
    // while it is free, then the first one given up.
    if (::link(from.c_str(), to.c_str()) != 0)
        return std::error_code(errno, std::generic_category());
    ::unlink(from.c_str());
    return {};
}

}  // namespace platform
