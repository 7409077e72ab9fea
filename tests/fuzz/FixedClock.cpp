// A wall clock that stands still, loaded into a fuzz target for its reset
// check only. Decoded output opens with a header that carries the date and
// the time of day; an input run twice in a row would print another header
// whenever a second ticks between the two runs, and the check would take
// that for state left behind. Every other clock (the fuzzer's timings and
// time-outs among them) keeps running.
#include <ctime>

extern "C" std::time_t time(std::time_t* out) noexcept {
    // 2026-01-02 03:04:05 UTC: every field differs from the others.
    constexpr std::time_t kFixed = 1767323045;
    if (out != nullptr) *out = kFixed;
    return kFixed;
}
