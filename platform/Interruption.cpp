#include "platform/Interruption.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <string>

#include "platform/ErrorLine.h"

namespace platform {
namespace {

// A name to remove. `state` tells the handler whether the texts are
// complete; they are written only while the slot is taken and not armed.
struct Slot {
    enum : int { kFree = 0, kFilling = 1, kArmed = 2 };
    std::atomic<int> state{kFree};
    char path[4096] = {};
    char target[4096] = {};
};

std::array<Slot, 8> slots;
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the states");
// "program: ", written ahead of the line.
char prefix[256] = {};

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

void Put(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t put = ::write(STDERR_FILENO, text, left);
        if (put <= 0) return;
        text += put;
        left -= static_cast<std::size_t>(put);
    }
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "SIGHUP";
    }
}

extern "C" void OnInterruption(int signal) {
    const char* target = nullptr;
    for (Slot& slot : slots) {
        if (slot.state.load() != Slot::kArmed) continue;
        ::unlink(slot.path);
        if (target == nullptr && slot.target[0] != '\0') target = slot.target;
    }
    Put(prefix);
    Put("interrupted by ");
    Put(SignalName(signal));
    if (target != nullptr) {
        Put(", output not written: ");
        Put(target);
    }
    Put("\n");
    ::_exit(128 + signal);
}

// Copies `text` into `to` when it fits with its terminating NUL.
template <std::size_t N>
bool CopyText(char (&to)[N], std::string_view text) {
    if (text.size() >= N) return false;
    std::memcpy(to, text.data(), text.size());
    to[text.size()] = '\0';
    return true;
}

}  // namespace

void HandleInterruptions() {
    CopyText(prefix, std::string_view(ProgramName()).substr(0, sizeof prefix - 3));
    std::strcat(prefix, ": ");
    struct sigaction action {};
    action.sa_handler = OnInterruption;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kSignals) {
        // A signal ignored when the program started (nohup, a background
        // job of a shell without job control) stays ignored.
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void RemovedOnInterrupt::Hold(const std::filesystem::path& path, std::string_view target) {
    Release();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int expected = Slot::kFree;
        if (!slots[i].state.compare_exchange_strong(expected, Slot::kFilling)) continue;
        if (!CopyText(slots[i].path, absolute.native()) || !CopyText(slots[i].target, target)) {
            slots[i].state.store(Slot::kFree);
            return;
        }
        slots[i].state.store(Slot::kArmed);
        slot_ = static_cast<int>(i);
        return;
    }
}

void RemovedOnInterrupt::Release() {
    if (slot_ < 0) return;
    slots[static_cast<std::size_t>(slot_)].state.store(Slot::kFree);
    slot_ = -1;
}

InterruptionsHeld::InterruptionsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

InterruptionsHeld::~InterruptionsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform
