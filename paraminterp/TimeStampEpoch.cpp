#include "paraminterp/TimeStampEpoch.h"

#include <chrono>
#include <string>

#include "framework/QuorvanDecoder.h"
#include "paraminterp/TimeStamp.h"

namespace quorvan {
namespace {

struct TimeStampEpochState {
    std::int64_t seconds = 0;
    std::int32_t milliseconds = 0;
};

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

int Number(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) value = value * 10 + (text[k] - '0');
    return value;
}

}  // namespace

std::int16_t GetTimeStampValid(QuorvanDecoder& qd) {
    return qd.Module<TimeStampState>().valid == -1 ? -1 : 0;
}

std::int64_t GetTimeStampSeconds(QuorvanDecoder& qd) {
    return qd.Module<TimeStampEpochState>().seconds;
}

std::int32_t GetTimeStampMilliseconds(QuorvanDecoder& qd) {
    return qd.Module<TimeStampEpochState>().milliseconds;
}

void SetTimeStampString(QuorvanDecoder& qd, std::string_view text) {
    static constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd.ddd";
    if (text.size() != kPattern.size()) return;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (kPattern[k] == 'd' ? !Digit(text[k]) : text[k] != kPattern[k]) return;
    }
    using namespace std::chrono;
    const year_month_day date{year{Number(text, 0, 4)},
                              month{static_cast<unsigned>(Number(text, 5, 2))},
                              day{static_cast<unsigned>(Number(text, 8, 2))}};
    if (!date.ok()) return;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    TimeStampEpochState& epoch = qd.Module<TimeStampEpochState>();
    epoch.seconds =
        days * 86400 + Number(text, 11, 2) * 3600 + Number(text, 14, 2) * 60 + Number(text, 17, 2);
    epoch.milliseconds = Number(text, 20, 3);

    TimeStampState& ts = qd.Module<TimeStampState>();
    ts.date = std::string(text.substr(0, 10));
    ts.time = std::string(text.substr(11, 8));
    ts.milliseconds = std::string(text.substr(20, 3));
    ts.kind = TimeStampKind::DateTimeAndMilliseconds;
    ts.valid = -1;
}

}  // namespace quorvan
