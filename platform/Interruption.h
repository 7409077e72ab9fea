// A program stopped by SIGINT, SIGTERM or SIGHUP: the temporary files it
// has named here are removed, one line on stderr says what happened
// ("program: interrupted by SIGTERM, output not written: NAME"), and the
// program ends with 128 + the signal's number, as shells expect. The
// handler does only what is safe in a signal handler: it unlinks names
// recorded beforehand, writes the line with write(2) and calls _exit.
#pragma once

#include <csignal>
#include <filesystem>
#include <string_view>

namespace platform {

// Installs the handler; the program's name (ErrorLine.h) must be set.
void HandleInterruptions();

// While it lives, `path` is removed when the program is interrupted;
// `target` (may be empty) is the output the line names as not written.
// A handful of names can be held at once; past that a name is not held.
class RemovedOnInterrupt {
  public:
    RemovedOnInterrupt() = default;
    RemovedOnInterrupt(const std::filesystem::path& path, std::string_view target) {
        Hold(path, target);
    }
    ~RemovedOnInterrupt() { Release(); }
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

    // Holds `path` (letting go of an earlier name).
    void Hold(const std::filesystem::path& path, std::string_view target);
    // The name is no longer removed.
    void Release();

  private:
    int slot_ = -1;
};

// Holds SIGINT, SIGTERM and SIGHUP back while it lives (one arriving then
// is handled at its end), so that a file is never half renamed or half
// registered when the handler runs.
class InterruptionsHeld {
  public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

  private:
    sigset_t previous_{};
};

}  // namespace platform
