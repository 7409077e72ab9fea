#include "platform/AtomicOutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

enum class Kind { Fifo = 1, Device, Socket };

class TargetKindCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "output target"; }
    std::string message(int value) const override {
        switch (static_cast<Kind>(value)) {
            case Kind::Fifo:
                return "a FIFO, not a regular file";
            case Kind::Socket:
                return "a socket, not a regular file";
            case Kind::Device:
                break;
        }
        return "a device, not a regular file";
    }
};

const std::error_category& TargetKinds() {
    static const TargetKindCategory category;
    return category;
}

std::error_code SystemError(int error) {
    return std::error_code(error, std::generic_category());
}

// The temporary's name: hidden, in the target's folder (so that the rename
// stays on one file system), and short enough for any name the target has.
fs::path TemporaryName(const fs::path& target, unsigned number) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", number);
    const std::string name = target.filename().string().substr(0, 200);
    return target.parent_path() / ("." + name + suffix);
}

// Renames without replacing anything at `to`: EEXIST when the name is taken.
// A file system that cannot rename so takes a hard link instead; one
// without links too takes a plain rename after a last look at the name.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return errno;
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The reason given for a target that is no regular file (nor a link to one):
// "Is a directory" for a folder, "a FIFO, not a regular file" and the like;
// empty for a regular file or a name that does not exist.
std::error_code TargetKindError(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return SystemError(EISDIR);
    if (S_ISFIFO(info.st_mode)) return std::error_code(static_cast<int>(Kind::Fifo), TargetKinds());
    if (S_ISSOCK(info.st_mode)) {
        return std::error_code(static_cast<int>(Kind::Socket), TargetKinds());
    }
    return std::error_code(static_cast<int>(Kind::Device), TargetKinds());
}

}  // namespace

int AtomicOutputFile::Begin(const fs::path& target, OutputTarget kind, std::error_code& error) {
    Discard();
    error.clear();
    if (kind == OutputTarget::New) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) {
            error = SystemError(EEXIST);
            return -1;
        }
    } else if (const std::error_code wrong = TargetKindError(target)) {
        error = wrong;
        return -1;
    }
    std::random_device seed;
    std::mt19937 pick(seed());
    // Created and held for removal with the signals held, so that no
    // interruption finds the one without the other.
    const InterruptionsHeld held;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const fs::path temporary = TemporaryName(target, static_cast<unsigned>(pick()));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary_ = temporary;
        } else if (errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    if (fd < 0) {
        error = SystemError(errno);
        return -1;
    }
    target_ = target;
    kind_ = kind;
    removed_.Hold(temporary_, target_.native());
    return fd;
}

bool AtomicOutputFile::Commit(std::error_code& error) {
    error.clear();
    if (!Pending()) {
        error = SystemError(EBADF);
        return false;
    }
    {
        // Renamed and let go together: an interruption comes after both.
        const InterruptionsHeld held;
        int failure = 0;
        if (kind_ == OutputTarget::New) {
            failure = RenameNoReplace(temporary_, target_);
        } else if (const std::error_code wrong = TargetKindError(target_)) {
            error = wrong;
        } else if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            failure = errno;
        }
        if (failure != 0) error = SystemError(failure);
        if (!error) {
            temporary_.clear();
            removed_.Release();
            return true;
        }
    }
    Discard();
    return false;
}

void AtomicOutputFile::Discard() {
    if (!Pending()) return;
    const InterruptionsHeld held;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    removed_.Release();
}

}  // namespace platform
