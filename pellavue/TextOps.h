// Text helpers that work with 1-based character positions, as the viewer's
// rules count them: a position of 0 means "not found".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pellavue::text {

inline constexpr std::string_view kCrLf = "\r\n";

// Position (from 1) of the first occurrence of `find` in `s` at or after
// position `start`; 0 when there is none. An empty `find` is found at `start`
// itself while `start` lies within the text or just after it.
int InStr(int start, std::string_view s, std::string_view find);
inline int InStr(std::string_view s, std::string_view find) {
    return InStr(1, s, find);
}

// Position of the last occurrence of `find` in `s`; 0 when there is none.
int InStrRev(std::string_view s, std::string_view find);

// Up to `length` characters of `s` from position `start` (from 1); clipped to
// the text, empty for a start beyond its end or a length below 1.
std::string Mid(std::string_view s, int start, int length);
// The characters of `s` from position `start` on.
std::string Mid(std::string_view s, int start);
std::string Left(std::string_view s, int length);
std::string Right(std::string_view s, int length);

// Removes leading and trailing blanks (the space character only).
std::string Trim(std::string_view s);

// ASCII case conversions; other characters stay as they are.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);

// A number as the number-to-text conversion writes it for the user: one
// leading blank when it is not negative.
std::string Str(long long value);

// The number that a text begins with, as far as it reads (leading blanks
// skipped, optional sign, digits, optional fraction); 0 when there is none.
double Val(std::string_view s);

// Character at position `pos` (from 1), or '\0' outside the text.
inline char CharAt(std::string_view s, int pos) {
    return (pos >= 1 && pos <= static_cast<int>(s.size())) ? s[static_cast<size_t>(pos - 1)] : '\0';
}

// A letter "A" to "Z" of an upper-cased text (the find rules' word test).
inline bool IsUpperAsciiLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The bracket a line begins with: from its start up to its first ")"
// (included), else up to its line end (CR or LF) or the end of the text.
// Two lines that begin with the same bracket begin with the same markers,
// for every marker that holds no line end and no ")" but as its last
// character (see BracketMarker).
std::string_view LeadingBracket(std::string_view line);
// A marker of that kind that begins with "(".
bool BracketMarker(std::string_view marker);

// Length of a text as a signed count.
inline int Len(std::string_view s) {
    return static_cast<int>(s.size());
}

}  // namespace pellavue::text
