// File times as the checks for changed files compare them: nanoseconds
// since the epoch, and the moment after which a time is settled.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>

namespace quorvan {

inline std::int64_t FileTimeNanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// File times are coarser than the clock (two seconds on FAT): an entry
// changed within this moment after a look may leave the same times.
inline constexpr std::int64_t kFileTimeSettledNs = 2'000'000'000;

// The wall clock, as file times count.
inline std::int64_t FileTimeNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return FileTimeNanoseconds(now);
}

}  // namespace quorvan
