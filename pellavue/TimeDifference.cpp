#include "pellavue/TimeDifference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Len;

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool ValidDate(long long y, long long m, long long d) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    if (d > kDays[m - 1]) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return !(m == 2 && d == 29 && !leap);
}

// Splits a text of digits separated by `sep` into numbers; false when
// anything else occurs.
bool SplitNumbers(std::string_view s, char sep, std::vector<long long>& out) {
    out.clear();
    long long value = 0;
    int digits = 0;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            if (++digits > 9) return false;
            value = value * 10 + (c - '0');
        } else if (c == sep && digits > 0) {
            out.push_back(value);
            value = 0;
            digits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    out.push_back(value);
    return true;
}

std::optional<long long> ParseDate(std::string_view s) {
    std::vector<long long> n;
    for (const char sep : {'-', '/', '.'}) {
        if (!SplitNumbers(s, sep, n) || n.size() != 3) continue;
        long long y = 0;
        long long m = 0;
        long long d = 0;
        if (n[0] > 31) {  // year first
            y = n[0];
            m = n[1];
            d = n[2];
        } else {  // day, month, year
            d = n[0];
            m = n[1];
            y = n[2] < 100 ? n[2] + 2000 : n[2];
        }
        if (!ValidDate(y, m, d)) return std::nullopt;
        return DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    }
    return std::nullopt;
}

std::optional<long long> ParseTime(std::string_view s) {
    std::vector<long long> n;
    if (!SplitNumbers(s, ':', n) || n.size() < 2 || n.size() > 3) return std::nullopt;
    const long long sec = n.size() == 3 ? n[2] : 0;
    if (n[0] > 23 || n[1] > 59 || sec > 59) return std::nullopt;
    return n[0] * 3600 + n[1] * 60 + sec;
}

std::string ThreeDigits(long long ms) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%03lld", ms);
    return buf;
}

std::string SixDigits(long long us) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%06lld", us);
    return buf;
}

// A stamp ending in a point and six digits (a captured packet's time, to the
// microsecond): those digits, and the stamp without them in `rest`.
bool MicrosecondStamp(const std::string& t, long long& micro, std::string& rest) {
    if (t.size() < 7 || t[t.size() - 7] != '.') return false;
    micro = 0;
    for (std::size_t k = t.size() - 6; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return false;
        micro = micro * 10 + (t[k] - '0');
    }
    rest = t.substr(0, t.size() - 7);
    return true;
}

std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

int CountNonTest(clsC7Messages& store, int upTo) {
    int count = 0;
    for (int i = 1; i <= upTo && i <= store.TotC7Messages(); ++i) {
        store.MessageNbr(static_cast<int32_t>(i));
        if (!store.bC7TestMsg()) ++count;
    }
    return count;
}

}  // namespace

std::optional<long long> ParseDateTime(std::string_view textIn) {
    const std::string s = text::Trim(textIn);
    if (s.empty()) return std::nullopt;
    const auto blank = s.find(' ');
    if (blank == std::string::npos) {
        if (s.find(':') != std::string::npos) return ParseTime(s);
        if (auto days = ParseDate(s)) return *days * 86400;
        return std::nullopt;
    }
    const auto days = ParseDate(s.substr(0, blank));
    const auto secs = ParseTime(text::Trim(s.substr(blank + 1)));
    if (!days || !secs) return std::nullopt;
    return *days * 86400 + *secs;
}

std::string TimeOfDayText(long long seconds) {
    const long long days = seconds / 86400;
    const long long rest = seconds % 86400;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", rest / 3600, rest % 3600 / 60,
                  rest % 60);
    if (days == 0) return buf;
    return std::to_string(days) + (days == 1 ? " day " : " days ") + buf;
}

std::optional<std::string> TimeDifferenceText(clsC7Messages& store, int32_t shownMessage,
                                              int32_t m) {
    store.MessageNbr(m);
    const std::string t1 = store.TimeStamp();
    store.MessageNbr(shownMessage);
    const std::string t2 = store.TimeStamp();
    const int a = CountNonTest(store, shownMessage);
    const int b = CountNonTest(store, m);
    if (t1.empty() || t2.empty()) return "No timestamp info";

    const std::string prefix =
        "(" + std::to_string(a) + ")-(" + std::to_string(b) + ") Time diff.: ";
    const int ms1 = InStr(t1, "MS");
    const int ms2 = InStr(t2, "MS");
    if (ms1 > 0 && ms2 > 0) {
        const double v1 = text::Val(text::Mid(t1, ms1 + 3));
        const double v2 = text::Val(text::Mid(t2, ms2 + 3));
        return prefix + NumberText(std::fabs(v1 - v2)) + " MS";
    }
    if (ms1 > 0 || ms2 > 0) return prefix;

    long long micro1 = 0;
    long long micro2 = 0;
    std::string r1;
    std::string r2;
    if (MicrosecondStamp(t1, micro1, r1) && MicrosecondStamp(t2, micro2, r2)) {
        const auto dt1 = ParseDateTime(r1);
        const auto dt2 = ParseDateTime(r2);
        if (!dt1 || !dt2) return std::nullopt;
        const long long at1 = *dt1 * 1000000 + micro1;
        const long long at2 = *dt2 * 1000000 + micro2;
        const long long apart = at1 > at2 ? at1 - at2 : at2 - at1;
        return prefix + TimeOfDayText(apart / 1000000) + "." + SixDigits(apart % 1000000);
    }

    long long milli1 = 0;
    long long milli2 = 0;
    std::string d1 = t1;
    std::string d2 = t2;
    if (Len(t1) >= 4 && Len(t2) >= 4 && t1[t1.size() - 4] == '.' && t2[t2.size() - 4] == '.') {
        milli1 = static_cast<long long>(text::Val(text::Right(t1, 3)));
        milli2 = static_cast<long long>(text::Val(text::Right(t2, 3)));
        d1 = text::Left(t1, Len(t1) - 4);
        d2 = text::Left(t2, Len(t2) - 4);
    }
    const auto dt1 = ParseDateTime(d1);
    const auto dt2 = ParseDateTime(d2);
    if (!dt1 || !dt2) return std::nullopt;
    if (*dt1 == *dt2) return prefix + "00:00:00." + ThreeDigits(std::llabs(milli1 - milli2));

    // The later message's milliseconds less the earlier's, borrowing a second.
    const bool firstLater = *dt1 > *dt2;
    long long seconds = firstLater ? *dt1 - *dt2 : *dt2 - *dt1;
    long long milli = firstLater ? milli1 - milli2 : milli2 - milli1;
    if (milli < 0) {
        seconds -= 1;
        milli += 1000;
    }
    return prefix + TimeOfDayText(seconds) + "." + ThreeDigits(milli);
}

}  // namespace pellavue
