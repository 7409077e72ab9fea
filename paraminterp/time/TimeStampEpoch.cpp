#include "paraminterp/time/TimeStampEpoch.h"

#include <chrono>
#include <string>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {
namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

int Number(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) value = value * 10 + (text[k] - '0');
    return value;
}

}  // namespace

std::int16_t GetTimeStampValid(DecodeContext& ctx) {
    return ctx.Module<TimeStampState>().valid == -1 ? -1 : 0;
}

std::int64_t GetTimeStampSeconds(DecodeContext& ctx) {
    return ctx.Module<TimeStampState>().seconds;
}

std::int32_t GetTimeStampMilliseconds(DecodeContext& ctx) {
    return ctx.Module<TimeStampState>().millisecondsValue;
}

void SetTimeStampString(DecodeContext& ctx, std::string_view text) {
    TimeStampState& ts = ctx.Module<TimeStampState>();
    ts.fullStamp = std::string(text);
    static constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd.ddd";
    if (text.size() != kPattern.size()) return;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (kPattern[k] == 'd' ? !Digit(text[k]) : text[k] != kPattern[k]) return;
    }
    // Digits that name no calendar date (month 13, 30 February) make the text
    // as malformed as a wrong separator.
    using namespace std::chrono;
    const year_month_day date{year{Number(text, 0, 4)},
                              month{static_cast<unsigned>(Number(text, 5, 2))},
                              day{static_cast<unsigned>(Number(text, 8, 2))}};
    if (!date.ok()) return;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    ts.seconds =
        days * 86400 + Number(text, 11, 2) * 3600 + Number(text, 14, 2) * 60 + Number(text, 17, 2);
    ts.millisecondsValue = Number(text, 20, 3);
    // With no stamp held yet the text becomes the held stamp, as a full stamp
    // piece would make it; a held stamp keeps its texts.
    if (ts.valid != -1) {
        ts.date = std::string(text);
        ts.kind = 6;
        ts.valid = -1;
    }
}

}  // namespace quorvan
