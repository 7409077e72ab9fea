#include "capture/FennickTimeStamp.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {
namespace {

struct FennickTimeStore {
    std::int64_t seconds = 0;
    std::int32_t milliseconds = 0;
    std::int16_t fresh = 0;
};

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The value of a text of digits; callers check the digits first. Longer
// texts than any field of a date are refused by the callers.
int Number(std::string_view text) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Seconds since 1970 of a calendar date and time; nothing for a date that
// names no day or a time outside the day.
std::optional<std::int64_t> EpochSeconds(int year, int month, int day, int hour, int minute,
                                         int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

// "[YYYY-MM-DD HH:MM:SS.mmm]": the first "[" with its "]" 24 characters on.
std::int16_t ParseBracketForm(DecodeContext& ctx, std::string_view line, std::int64_t& seconds,
                              std::int32_t& milliseconds) {
    const std::size_t open = line.find('[');
    if (open == std::string_view::npos || open + 24 >= line.size() || line[open + 24] != ']') {
        return 0;
    }
    const std::string_view stamp = line.substr(open + 1, 23);
    static constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd.ddd";
    for (std::size_t k = 0; k < kPattern.size(); ++k) {
        const bool digit = stamp[k] >= '0' && stamp[k] <= '9';
        if (kPattern[k] == 'd' ? !digit : stamp[k] != kPattern[k]) return 0;
    }
    const auto at = EpochSeconds(Number(stamp.substr(0, 4)), Number(stamp.substr(5, 2)),
                                 Number(stamp.substr(8, 2)), Number(stamp.substr(11, 2)),
                                 Number(stamp.substr(14, 2)), Number(stamp.substr(17, 2)));
    if (!at) return 0;
    seconds = *at;
    milliseconds = Number(stamp.substr(20, 3));
    SaveTimeStampPart(ctx, 0, stamp);
    return -1;
}

// " at " WEEKDAY MON DAY HH:MM:SS YEAR; runs of blanks separate the words.
std::int16_t ParseAtForm(DecodeContext& ctx, std::string_view line, std::int64_t& seconds,
                         std::int32_t& milliseconds) {
    const std::size_t at = line.find(" at ");
    if (at == std::string_view::npos) return 0;
    const std::vector<std::string> words = config::Words(line.substr(at + 4));
    std::size_t month = kMonths.size();
    if (words.size() > 1) {
        for (std::size_t k = 0; k < kMonths.size(); ++k) {
            if (words[1] == kMonths[k]) month = k;
        }
    }
    if (month == kMonths.size()) {
        seconds = 0;
        milliseconds = 0;
        return 0;
    }
    if (words.size() < 5) return 0;
    const std::string& day = words[2];
    const std::string& time = words[3];
    const std::string& year = words[4];
    // H:M:S, each of one or two digits.
    const std::vector<std::string> hms = [&] {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t colon = time.find(':'); colon != std::string::npos;
             colon = time.find(':', from)) {
            parts.push_back(time.substr(from, colon - from));
            from = colon + 1;
        }
        parts.push_back(time.substr(from));
        return parts;
    }();
    if (hms.size() != 3 || !AllDigits(day) || day.size() > 2 || !AllDigits(year) ||
        year.size() > 4) {
        return 0;
    }
    for (const std::string& part : hms) {
        if (!AllDigits(part) || part.size() > 2) return 0;
    }
    const auto epoch = EpochSeconds(Number(year), static_cast<int>(month) + 1, Number(day),
                                    Number(hms[0]), Number(hms[1]), Number(hms[2]));
    if (!epoch) return 0;
    seconds = *epoch;
    milliseconds = 0;
    SaveTimeStampPart(
        ctx, 0,
        year + "-" + TwoDigits(static_cast<int>(month) + 1) + "-" + day + " " + time + ".000");
    return -1;
}

}  // namespace

std::int16_t ParseFennickTimeStamp(DecodeContext& ctx, std::string_view line, std::int64_t& seconds,
                                   std::int32_t& milliseconds, FennickStampForm form) {
    return form == FennickStampForm::Bracket ? ParseBracketForm(ctx, line, seconds, milliseconds)
                                             : ParseAtForm(ctx, line, seconds, milliseconds);
}

void StoreFennickTimeStamp(DecodeContext& ctx, std::string_view line, FennickStampForm form) {
    FennickTimeStore& store = ctx.Module<FennickTimeStore>();
    store.fresh = ParseFennickTimeStamp(ctx, line, store.seconds, store.milliseconds, form);
}

std::int16_t TakeFennickTimeStamp(DecodeContext& ctx, std::int64_t& seconds,
                                  std::int32_t& milliseconds, std::int16_t newFlag) {
    FennickTimeStore& store = ctx.Module<FennickTimeStore>();
    seconds = store.seconds;
    milliseconds = store.milliseconds;
    const std::int16_t fresh = store.fresh;
    store.fresh = newFlag;
    return fresh;
}

void ClearFennickTimeStampFresh(DecodeContext& ctx) {
    ctx.Module<FennickTimeStore>().fresh = 0;
}

}  // namespace quorvan
