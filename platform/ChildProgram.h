// Another program started without a shell and not waited for, whose end can
// be asked for later without blocking: a window tells the user when a
// program it handed work to could not start or died.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ChildStart {
    pid_t pid = -1;     // -1: not started
    std::string error;  // why not (the system's reason)
};

// Starts argv[0] (a path, or a name looked up in PATH) with the other
// elements as its arguments, with this process's environment less the
// names in `unset` and with the "NAME=value" entries of `set`.
ChildStart StartChild(const std::vector<std::string>& argv, const std::vector<std::string>& set,
                      const std::vector<std::string>& unset);

// Whether the child has ended, without waiting: nothing while it runs;
// else how it ended, an empty text for exit status 0, "exit status N" or
// "killed by signal N (NAME)". The child is reaped by the answer.
std::optional<std::string> ChildEnded(pid_t pid);

}  // namespace platform
