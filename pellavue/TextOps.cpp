#include "pellavue/TextOps.h"

#include <algorithm>
#include <cmath>

namespace pellavue::text {

int InStr(int start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    const int len = Len(s);
    if (find.empty()) return start <= len + 1 ? start : 0;
    if (start > len) return 0;
    const auto pos = s.find(find, static_cast<size_t>(start - 1));
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

int InStrRev(std::string_view s, std::string_view find) {
    if (find.empty() || s.empty()) return 0;
    const auto pos = s.rfind(find);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string Mid(std::string_view s, int start, int length) {
    if (start < 1 || length < 1 || start > Len(s)) return {};
    const int available = Len(s) - start + 1;
    return std::string(
        s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(std::min(length, available))));
}

std::string Mid(std::string_view s, int start) {
    if (start < 1) start = 1;
    if (start > Len(s)) return {};
    return std::string(s.substr(static_cast<size_t>(start - 1)));
}

std::string Left(std::string_view s, int length) {
    if (length < 1) return {};
    return std::string(s.substr(0, static_cast<size_t>(std::min(length, Len(s)))));
}

std::string Right(std::string_view s, int length) {
    if (length < 1) return {};
    const int n = std::min(length, Len(s));
    return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Str(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    double value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value += (s[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    return negative ? -value : value;
}

}  // namespace pellavue::text
