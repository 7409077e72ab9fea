#include "pellavue/TraceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pellavue {

TraceFile::TraceFile(Key, int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        size_ = st.st_size;
        modifiedSeconds_ = st.st_mtim.tv_sec;
        modifiedNanoseconds_ = st.st_mtim.tv_nsec;
    }
}

TraceFile::~TraceFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<const TraceFile> TraceFile::Open(const std::string& path, std::string& failure) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failure = std::strerror(errno);
        return nullptr;
    }
    return std::make_shared<const TraceFile>(Key{}, fd, path);
}

bool TraceFile::Changed() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return true;
    return st.st_size != size_ || st.st_mtim.tv_sec != modifiedSeconds_ ||
           st.st_mtim.tv_nsec != modifiedNanoseconds_;
}

bool TraceFile::ReadAt(uint64_t offset, size_t length, std::string& out,
                       std::string& failure) const {
    if (Changed()) {
        failure = kTraceChanged;
        return false;
    }
    // Room is made as the octets come, first for what the file's size says
    // it holds from there (at least a page), then twice as much each time it
    // fills: the buffer is filled with zeros as it grows, and a reader asking
    // for a large block of a small file would otherwise clear far more than
    // it gets. A file whose size says less than it holds (a system file) is
    // still read as far as asked.
    const uint64_t left = offset < static_cast<uint64_t>(size_) ? size_ - offset : 0;
    size_t room = static_cast<size_t>(std::min<uint64_t>(length, std::max<uint64_t>(left, 4096)));
    out.resize(room);
    size_t done = 0;
    while (done < length) {
        if (done == room) {
            room = std::min(length, room * 2);
            out.resize(room);
        }
        const ssize_t got =
            ::pread(fd_, out.data() + done, room - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            failure = std::strerror(errno);
            out.clear();
            return false;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    out.resize(done);
    return true;
}

}  // namespace pellavue
