#include "pellavue/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace pellavue {

namespace {

constexpr size_t kBufferSize = 256 * 1024;

std::string SystemReason(int error) {
    return std::strerror(error);
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    const std::filesystem::path target(path_);
    // A hidden name in the same folder, so that the rename stays on one file
    // system; created with the permissions a new document gets.
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(pick()));
        temporary_ = (target.parent_path() / ("." + target.filename().string() + suffix)).string();
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd_ < 0) {
        failure_ = SystemReason(errno);
        temporary_.clear();
        return;
    }
    buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() {
    Discard();
}

void OutputFile::Fail(std::string reason) {
    if (failure_.empty()) failure_ = reason.empty() ? "write failed" : std::move(reason);
}

void OutputFile::Write(std::string_view text) {
    if (!Ok()) return;
    if (buffer_.size() + text.size() > kBufferSize) {
        Flush();
        if (!Ok()) return;
    }
    if (text.size() >= kBufferSize) {
        buffer_.assign(text);
        Flush();
        return;
    }
    buffer_ += text;
}

void OutputFile::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void OutputFile::Flush() {
    size_t done = 0;
    while (Ok() && done < buffer_.size()) {
        const ssize_t put = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            Fail(SystemReason(errno));
        } else if (put == 0) {
            Fail("nothing could be written");
        } else {
            done += static_cast<size_t>(put);
        }
    }
    buffer_.clear();
}

bool OutputFile::Commit() {
    if (fd_ < 0) return false;
    if (Ok()) Flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(SystemReason(errno));
    if (Ok() && std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(SystemReason(errno));
    if (!Ok()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace pellavue
