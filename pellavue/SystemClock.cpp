#include "pellavue/SystemClock.h"

#include <ctime>

namespace pellavue {

namespace {

std::string Format(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    const size_t n = std::strftime(buf, sizeof buf, pattern, &local);
    return std::string(buf, n);
}

}  // namespace

std::string CurrentDateText() {
    return Format("%Y-%m-%d");
}
std::string CurrentTimeText() {
    return Format("%H:%M:%S");
}

}  // namespace pellavue
