#include "platform/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {
void Unbuffered(std::FILE* file) {
    std::setvbuf(file, nullptr, _IONBF, 0);
}
}  // namespace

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
    StartBlock();
    return true;
}

bool FileWriter::OpenNew(const std::filesystem::path& path) {
    return OpenComplete(path, OutputTarget::New);
}

bool FileWriter::OpenReplacing(const std::filesystem::path& path) {
    return OpenComplete(path, OutputTarget::Replace);
}

bool FileWriter::OpenComplete(const std::filesystem::path& path, OutputTarget kind) {
    Close();
    error_.clear();
    path_ = path;
    if (Adopt(complete_.Begin(path, kind, error_))) return true;
    complete_.Discard();
    return false;
}

bool FileWriter::OpenStandardOutput() {
    Close();
    error_.clear();
    path_ = "-";
    std::fflush(stdout);
    errno = 0;
    // A standard output that was closed when the program started is held
    // for reading only (ProcessSetup.h): it cannot be written.
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    if (flags != -1 && (flags & O_ACCMODE) == O_RDONLY) errno = EBADF;
    return Adopt(errno == EBADF ? -1 : ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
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
    StartBlock();
    return true;
}

bool FileWriter::Close() {
    if (file_ == nullptr) return !Failed();
    Flush();
    errno = 0;
    if (std::fclose(file_) != 0 && !Failed()) Fail();
    file_ = nullptr;
    used_ = 0;
    if (!complete_.Pending()) return !Failed();
    if (Failed()) {
        complete_.Discard();
    } else {
        complete_.Commit(error_);
    }
    return !Failed();
}

void FileWriter::Discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    used_ = 0;
    complete_.Discard();
}

bool FileWriter::Flush() {
    if (file_ == nullptr || Failed()) {
        used_ = 0;
        return !Failed();
    }
    errno = 0;
    if (used_ != 0 && std::fwrite(block_.get(), 1, used_, file_) != used_) {
        Fail();
    } else if (std::fflush(file_) != 0) {
        Fail();
    }
    used_ = 0;
    return !Failed();
}

void FileWriter::StartBlock() {
    if (blockSize_ < kBlockSize) {
        block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
        blockSize_ = kBlockSize;
    }
    used_ = 0;
}

char* FileWriter::RoomInNewBlock(std::size_t size) {
    if (!Flush()) return nullptr;
    if (size > blockSize_) {
        block_ = std::make_unique_for_overwrite<char[]>(size);
        blockSize_ = size;
    }
    return block_.get();
}

// A failure that leaves errno unset (a short write without a reason) counts
// as an input/output error.
void FileWriter::Fail() {
    error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace platform
