// Numbers as the script language reads and writes them: every value is text,
// arithmetic works on 32-bit integers rounded half to even, and the real
// results of "^" and "/" are written with up to 15 significant digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan::scriptnum {

// The number at the start of the text: blanks are passed over; sign, digits,
// one decimal point and an exponent; "&H" and "&O" read hex and octal digits.
// Text that does not begin with a number reads as 0.
double ReadNumber(std::string_view text);

// True when the whole text, blanks around it aside, is one number in the
// sense of ReadNumber.
bool IsWholeNumber(std::string_view text);

// Rounds to the nearest integer, a half to the even neighbour; nothing when
// the result lies outside the 32-bit range (or is no number).
std::optional<std::int32_t> RoundToInt32(double value);

// The text read as a number and rounded as above.
std::optional<std::int32_t> ReadInt32(std::string_view text);

// A real result: up to 15 significant digits, "." as the decimal point, no
// zero before it (".5"); exponent form for very large or small values
// ("1E+20", "1.5E-07").
std::string FormatReal(double value);

}  // namespace quorvan::scriptnum
