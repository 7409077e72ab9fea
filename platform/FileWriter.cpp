#include "platform/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ExclusiveFile.h"

namespace platform {
namespace {
void Unbuffered(std::FILE* file) {
    std::setvbuf(file, nullptr, _IONBF, 0);
}
}

bool FileWriter::Open(const std::filesystem::path& path, bool append) {
    Close();
    error_.clear();
    path_ = path;
    errno = 0;
    file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (file_ == nullptr) {
        Fail();
        return false;
    }
    Unbuffered(file_);
    buffer_.reserve(kFlushSize + 4096);
    return true;
}

bool FileWriter::OpenNew(const std::filesystem::path& path) {
    Close();
    error_.clear();
    path_ = path;
    return Adopt(CreateExclusive(path, error_));
}

bool FileWriter::OpenStandardOutput() {
    Close();
    error_.clear();
    path_ = "-";
    std::fflush(stdout);
    errno = 0;
    return Adopt(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
}

// Takes over an open descriptor; false (keeping the failure) when there is
// none.
bool FileWriter::Adopt(int fd) {
    if (fd < 0) {
        if (!Failed()) Fail();
        return false;
    }
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        Fail();
        ::close(fd);
        return false;
    }
    Unbuffered(file_);
    buffer_.reserve(kFlushSize + 4096);
    return true;
}

bool FileWriter::Close() {
    if (file_ == nullptr) return !Failed();
    Flush();
    errno = 0;
    if (std::fclose(file_) != 0 && !Failed()) Fail();
    file_ = nullptr;
    buffer_.clear();
    return !Failed();
}

bool FileWriter::Flush() {
    if (file_ == nullptr || Failed()) {
        buffer_.clear();
        return !Failed();
    }
    errno = 0;
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        Fail();
    } else if (std::fflush(file_) != 0) {
        Fail();
    }
    buffer_.clear();
    return !Failed();
}

// A failure that leaves errno unset (a short write without a reason) counts
// as an input/output error.
void FileWriter::Fail() {
    error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace platform
