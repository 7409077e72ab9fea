// An output file that appears only complete. It is written under a hidden
// temporary name in the target's own folder (created exclusively, so two
// runs never share one) and takes the target's name only when every write
// succeeded: a failed or interrupted run leaves the target as it was, and
// no temporary behind (Interruption.h removes it on SIGINT, SIGTERM and
// SIGHUP). A folder, a FIFO, a device or a socket is never replaced.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/Interruption.h"

namespace platform {

enum class OutputTarget {
    // The name must be free, when the file is begun and when it is given.
    New,
    // An existing regular file (or a link to one) is replaced.
    Replace,
};

class AtomicOutputFile {
  public:
    AtomicOutputFile() = default;
    // An unfinished file is discarded.
    ~AtomicOutputFile() { Discard(); }
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Creates the temporary beside `target`: its descriptor, to be written
    // and closed by the caller, or -1 with the reason in `error` (EEXIST when
    // a new file's name is taken; "Is a directory", "a FIFO, not a regular
    // file" and the like for a target to replace that is no regular file).
    int Begin(const std::filesystem::path& target, OutputTarget kind, std::error_code& error);
    // Gives the written and closed temporary the target's name; false with
    // the reason (EEXIST when a new file's name was taken meanwhile), the
    // temporary then removed.
    bool Commit(std::error_code& error);
    // Removes the temporary; the target stays as it was.
    void Discard();
    // A temporary is waiting for Commit() or Discard().
    bool Pending() const { return !temporary_.empty(); }

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    OutputTarget kind_ = OutputTarget::New;
    RemovedOnInterrupt removed_;
};

}  // namespace platform
