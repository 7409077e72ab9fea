#include "paraminterp/time/TimeStamp.h"

#include <optional>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStampEpoch.h"

namespace quorvan {
namespace {

constexpr std::string_view kLinePrefix = "QUORVAN TIMESTAMP : ";

// Up to `count` characters from `at`; empty past the end of the text.
std::string Mid(std::string_view text, std::size_t at, std::size_t count = std::string_view::npos) {
    if (at >= text.size()) return {};
    return std::string(text.substr(at, count));
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value of a hex text of at most eight digits (blanks around it allowed).
std::optional<std::uint32_t> HexValue(std::string_view text) {
    const std::string digits = Trimmed(text);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

std::string TwoDigits(std::uint32_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// The first eight characters (HH:MM:SS), then the rest with ":" as ".".
std::string TimeWithPointFraction(std::string_view text) {
    std::string time = Mid(text, 0, 8);
    for (char c : Mid(text, 8)) time += c == ':' ? '.' : c;
    return time;
}

// Kind 40: the exchange variable with its octets at fixed places once every
// "H'" is gone; the full stamp, or nothing when an octet is missing or not hex.
std::optional<std::string> ExchangeVariableStamp(std::string_view text) {
    std::string plain(text);
    for (std::size_t at = plain.find("H'"); at != std::string::npos; at = plain.find("H'", at)) {
        plain.erase(at, 2);
    }
    static constexpr std::size_t kAt[] = {5, 7, 10, 12, 15, 17};  // year .. second
    std::uint32_t octet[6] = {};
    for (std::size_t k = 0; k < 6; ++k) {
        if (kAt[k] + 2 > plain.size()) return std::nullopt;
        const int high = HexDigit(plain[kAt[k]]);
        const int low = HexDigit(plain[kAt[k] + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        octet[k] = static_cast<std::uint32_t>(high * 16 + low);
    }
    std::string stamp = (octet[0] < 80 ? "20" : "19") + TwoDigits(octet[0]);
    stamp += '-' + TwoDigits(octet[1]) + '-' + TwoDigits(octet[2]);
    stamp += ' ' + TwoDigits(octet[3]) + ':' + TwoDigits(octet[4]) + ':' + TwoDigits(octet[5]);
    return stamp + ".000";
}

// Kinds 41 and 42: the digit of a one-digit value, when it is one.
std::optional<char> FractionDigit(std::string_view text) {
    const auto value = HexValue(text);
    if (!value || *value > 9) return std::nullopt;
    return static_cast<char>('0' + *value);
}

void SetValid(TimeStampState& ts, std::int16_t kind) {
    ts.valid = -1;
    ts.kind = kind;
}

}  // namespace

void SaveTimeStampPart(DecodeContext& ctx, int kind, std::string_view text) {
    TimeStampState& ts = ctx.Module<TimeStampState>();
    const bool held = ts.valid == -1;
    switch (kind) {
        case 0:
            ts.date = std::string(text);
            SetValid(ts, 6);
            // The stamp is valid now, so this only takes its seconds.
            SetTimeStampString(ctx, ts.date);
            break;
        case 1:
            if (held) break;
            ts.date = "20" + Mid(text, 0, 2) + "-" + Mid(text, 2, 2) + "-" + Mid(text, 4, 2);
            ts.kind = 0;
            break;
        case 2:
            if (held) break;
            ts.hourMinute = Mid(text, 0, 2) + ":" + Mid(text, 2, 2);
            ts.kind = 0;
            break;
        case 3:
            if (held) break;
            ts.milliseconds = Trimmed(text);
            SetValid(ts, 1);
            break;
        case 4:
            if (text.size() == 11) {
                ts.time = Trimmed(text) + "0";
                SetValid(ts, 2);
            } else if (text.size() == 12) {
                ts.time = Trimmed(text);
                SetValid(ts, 2);
                // A date still holding its placeholder would swallow the
                // time: the line empties such a date.
                if (ts.date.size() == 10 && !ts.date.starts_with("YY")) {
                    ts.date += ' ' + ts.time;
                    ts.kind = 6;
                }
            }
            break;
        case 5:
            ts.time = TimeWithPointFraction(text) + "00";
            SetValid(ts, 3);
            break;
        case 7:
            ts.time = TimeWithPointFraction(text);
            ts.valid = 0;
            ts.kind = 5;
            break;
        case 8:
            ts.date = std::string(text);
            SetValid(ts, 5);
            break;
        case 20:
            ts.date = "YYYY-MM-DD";
            ts.time = std::string(text);
            SetValid(ts, 20);
            break;
        case 40:
            if (auto stamp = ExchangeVariableStamp(text)) {
                ts.date = std::move(*stamp);
                SetValid(ts, 40);
            }
            break;
        case 41:
            if (const auto digit = FractionDigit(text); digit && ts.date.size() == 23) {
                ts.date = ts.date.substr(0, 20) + *digit + "00";
            }
            break;
        case 42:
            if (const auto digit = FractionDigit(text); digit && ts.date.size() == 23) {
                ts.date = ts.date.substr(0, 21) + *digit + "0";
            }
            SetTimeStampString(ctx, std::string(ts.date));
            ts.valid = -1;
            break;
        default:
            break;
    }
}

std::int16_t GetTimeStampLine(DecodeContext& ctx, std::string& line) {
    TimeStampState& ts = ctx.Module<TimeStampState>();
    if (ts.date.starts_with("YY")) ts.date.clear();
    if (ts.valid != -1) return ts.valid;
    switch (ts.kind) {
        case 1:
            line =
                std::string(kLinePrefix) + ts.date + ' ' + ts.hourMinute + " MS " + ts.milliseconds;
            break;
        case 2:
        case 3:
        case 5: {
            const std::string stamp = ts.date + ' ' + ts.time;
            line = std::string(kLinePrefix) + stamp;
            SetTimeStampString(ctx, stamp);
            break;
        }
        case 6:
            line = std::string(kLinePrefix) + ts.date;
            SetTimeStampString(ctx, std::string(ts.date));
            break;
        case 20:
            line = std::string(kLinePrefix) + ts.date + ' ' + ts.time;
            break;
        case 40:
            line = std::string(kLinePrefix) + ts.date;
            break;
        default:
            break;  // pieces only: no line
    }
    return ts.valid;
}

void SetTimeStampValid(DecodeContext& ctx, int flag) {
    ctx.Module<TimeStampState>().valid = flag != 0 ? -1 : 0;
}

}  // namespace quorvan
