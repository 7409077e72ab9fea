// Text helpers of the protocol-analyzer reader: columns by 1-based position
// (a column that does not lie in the line reads as empty), trimming, upper
// case, leading numbers and decimal numbers of any length written in hex.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan::anatrace {

// Blanks and tabs at both ends removed.
std::string_view Trim(std::string_view text);
std::string Upper(std::string_view text);
// `width` characters from the 1-based position `start` (all the rest when
// width is below 0); empty when start is not a position in the text.
std::string_view Column(std::string_view text, int start, int width);
// 1-based position of `part` in `text` from the 1-based position `from`, 0
// when it does not occur.
int Position(std::string_view text, std::string_view part, int from = 1);
bool Holds(std::string_view text, std::string_view part);
std::string WithoutChar(std::string_view text, char c);
std::string Replaced(std::string_view text, char from, char to);

// The digits a text begins with (after leading blanks), as a number reader
// takes them; empty when there are none.
std::string_view LeadingDigits(std::string_view text);
// The leading number of a text; 0 when there is none, capped at the int32
// range.
std::int32_t LeadingNumber(std::string_view text);
// A decimal digit string of any length written in upper-case hex without
// leading zeros, with a "0" in front when the digit count is odd ("00" for
// zero or an empty text).
std::string DecimalDigitsToHexOctets(std::string_view digits);

}  // namespace quorvan::anatrace
