#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/ErrorLine.h"

namespace platform {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;

// Why an open descriptor is no file to decode; empty for a regular file.
std::string KindProblem(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return SystemReason(errno);
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return SystemReason(EISDIR);
    if (S_ISFIFO(info.st_mode)) return "a FIFO, not a regular file";
    if (S_ISSOCK(info.st_mode)) return "a socket, not a regular file";
    return "a device, not a regular file";
}

}  // namespace

bool InputFile::Open(const std::filesystem::path& path) {
    Close();
    problem_.clear();
    atEnd_ = false;
    buffer_.clear();
    setg(nullptr, nullptr, nullptr);
    if (path == "-") {
        fd_ = STDIN_FILENO;
        ownsFd_ = false;
        return true;
    }
    int fd = -1;
    do {
        // Non-blocking, so that a FIFO without a writer does not hang the
        // open; it is refused below in any case.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem_ = SystemReason(errno);
        return false;
    }
    if (std::string kind = KindProblem(fd); !kind.empty()) {
        ::close(fd);
        problem_ = std::move(kind);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    ownsFd_ = true;
    return true;
}

void InputFile::Close() {
    if (fd_ >= 0 && ownsFd_) ::close(fd_);
    fd_ = -1;
    ownsFd_ = false;
}

bool InputFile::Fill(std::size_t wanted) {
    if (fd_ < 0 || atEnd_ || Failed()) return false;
    // Unread octets move to the front; consumed ones are dropped.
    const std::size_t unread = gptr() != nullptr ? static_cast<std::size_t>(egptr() - gptr()) : 0;
    if (unread > 0 && gptr() != buffer_.data()) std::memmove(buffer_.data(), gptr(), unread);
    buffer_.resize(std::max(unread + kReadSize, wanted));
    std::size_t have = unread;
    bool grew = false;
    while (have < wanted || !grew) {
        const ssize_t got = ::read(fd_, buffer_.data() + have, buffer_.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            problem_ = SystemReason(errno);
            break;
        }
        if (got == 0) {
            atEnd_ = true;
            break;
        }
        have += static_cast<std::size_t>(got);
        grew = true;
    }
    buffer_.resize(have);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + have);
    return grew;
}

std::span<const char> InputFile::Peek(std::size_t count) {
    const std::size_t unread = gptr() != nullptr ? static_cast<std::size_t>(egptr() - gptr()) : 0;
    if (unread < count) Fill(count);
    const std::size_t now = gptr() != nullptr ? static_cast<std::size_t>(egptr() - gptr()) : 0;
    return {gptr(), std::min(now, count)};
}

InputFile::int_type InputFile::underflow() {
    if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!Fill(1)) return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

std::string InputFileProblem(const std::filesystem::path& path) {
    InputFile file;
    if (!file.Open(path)) return file.Problem();
    return {};
}

}  // namespace platform
