#include "framework/FileInMemory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace quorvan {

FileInMemoryBuffer::FileInMemoryBuffer(std::vector<char> octets) : octets_(std::move(octets)) {
    MoveTo(0);
}

FileInMemoryBuffer::off_type FileInMemoryBuffer::Position() const {
    return beyond_ >= 0 ? beyond_ : static_cast<off_type>(gptr() - eback());
}

void FileInMemoryBuffer::MoveTo(off_type position) {
    char* const first = octets_.data();
    const auto size = static_cast<off_type>(octets_.size());
    if (position <= size) {
        setg(first, first + position, first + size);
        beyond_ = -1;
    } else {
        setg(first, first + size, first + size);
        beyond_ = position;
    }
}

FileInMemoryBuffer::pos_type FileInMemoryBuffer::seekoff(off_type offset,
                                                         std::ios_base::seekdir from,
                                                         std::ios_base::openmode which) {
    if ((which & std::ios_base::in) == 0) return pos_type(off_type(-1));
    const off_type base = from == std::ios_base::beg   ? 0
                          : from == std::ios_base::end ? static_cast<off_type>(octets_.size())
                                                       : Position();
    const off_type target = base + offset;
    if (target < 0) return pos_type(off_type(-1));
    MoveTo(target);
    return pos_type(target);
}

FileInMemoryBuffer::pos_type FileInMemoryBuffer::seekpos(pos_type position,
                                                         std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

std::streamsize FileInMemoryBuffer::showmanyc() {
    return gptr() < egptr() ? egptr() - gptr() : -1;
}

bool ReadSmallFile(const std::string& path, std::size_t maxOctets, std::vector<char>& octets) {
    octets.clear();
    // Through the descriptor: no stream buffer is made for a read in one go.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const bool small = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                       status.st_size >= 0 &&
                       static_cast<std::uint64_t>(status.st_size) <= maxOctets;
    std::size_t done = 0;
    if (small) {
        octets.resize(static_cast<std::size_t>(status.st_size));
        while (done < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + done, octets.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    if (!small || done != octets.size()) {
        octets.clear();
        return false;
    }
    return true;
}

}  // namespace quorvan
