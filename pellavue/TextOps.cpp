#include "pellavue/TextOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pellavue::text {

int InStr(int start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    const int len = Len(s);
    if (find.empty()) return start <= len + 1 ? start : 0;
    if (start > len) return 0;
    // One search of the text (rather than a comparison at every place of the
    // first character: a text searched for "   CIC" has a blank in nearly
    // every other place).
    const auto from = static_cast<std::size_t>(start - 1);
    const void* hit = ::memmem(s.data() + from, s.size() - from, find.data(), find.size());
    return hit == nullptr ? 0 : static_cast<int>(static_cast<const char*>(hit) - s.data()) + 1;
}

int InStrRev(std::string_view s, std::string_view find) {
    if (find.empty() || find.size() > s.size()) return 0;
    // Backwards from one place of the first character to the one before,
    // rather than a comparison of the whole text found at every place.
    std::size_t places = s.size() - find.size() + 1;
    while (places > 0) {
        const void* hit = ::memrchr(s.data(), find.front(), places);
        if (hit == nullptr) return 0;
        const auto pos = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
        if (s.substr(pos, find.size()) == find) return static_cast<int>(pos) + 1;
        places = pos;
    }
    return 0;
}

namespace {

// The first ")", CR or LF of the text (the size of the text when none).
std::size_t BracketEnd(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] != ')' && s[i] != '\r' && s[i] != '\n') ++i;
    return i;
}

}  // namespace

std::string_view LeadingBracket(std::string_view line) {
    const std::size_t end = BracketEnd(line);
    if (end == line.size()) return line;
    return line.substr(0, line[end] == ')' ? end + 1 : end);
}

bool BracketMarker(std::string_view marker) {
    if (marker.empty() || marker.front() != '(') return false;
    const std::size_t other = BracketEnd(marker);
    return other == marker.size() || (other + 1 == marker.size() && marker.back() == ')');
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
