#include "platform/ChildProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/ErrorLine.h"

extern char** environ;

namespace platform {
namespace {

std::string_view NameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

}  // namespace

ChildStart StartChild(const std::vector<std::string>& argv, const std::vector<std::string>& set,
                      const std::vector<std::string>& unset) {
    ChildStart result;
    if (argv.empty() || argv.front().empty()) {
        result.error = SystemReason(ENOENT);
        return result;
    }
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view name = NameOf(*entry);
        const auto named = [name](const std::string& other) { return NameOf(other) == name; };
        if (std::any_of(unset.begin(), unset.end(),
                        [name](const std::string& u) { return u == name; }) ||
            std::any_of(set.begin(), set.end(), named)) {
            continue;
        }
        environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), set.begin(), set.end());

    std::vector<std::string> arguments = argv;
    std::vector<char*> args;
    for (std::string& a : arguments) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The child starts with the default signal handling and mask, whatever
    // this program has set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int failed =
        posix_spawnp(&pid, args.front(), nullptr, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        result.error = SystemReason(failed);
        return result;
    }
    result.pid = pid;
    return result;
}

std::optional<std::string> ChildEnded(pid_t pid) {
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(pid, &status, WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;
    if (ended < 0) return std::string();  // not ours, or reaped already
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        return code == 0 ? std::string() : "exit status " + std::to_string(code);
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = sigabbrev_np(signal);
        return "killed by signal " + std::to_string(signal) +
               (name != nullptr ? std::string(" (SIG") + name + ")" : std::string());
    }
    return std::nullopt;
}

}  // namespace platform
