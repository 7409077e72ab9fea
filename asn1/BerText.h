// Hex and number texts of the BER readers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// Two upper-case hex digits.
std::string HexByte(uint8_t octet);
// The same two digits appended to the text.
void AppendHexByte(std::string& text, uint8_t octet);
// Two digits an octet appended to the text, no separators.
void AppendHexOctets(std::string& text, std::span<const uint8_t> octets);
// Upper-case hex without a leading zero ("A", "1F").
std::string HexNoLeadingZero(uint8_t octet);
// Hex digits (blanks passed over) as a number; 0 when empty, saturating.
int32_t HexToInt32(std::string_view hex);

struct HexParse {
    std::vector<uint8_t> octets;
    bool oddDigitDropped = false;  // an odd last digit was dropped
    bool nonHexPairs = false;      // a pair held a non-hex character and stored 0
};
// Pairs of hex digits, no separators.
HexParse ParseHexOctets(std::string_view text);

// Hex digits as an unsigned number in decimal, exact at any length.
std::string BigHexToDecimal(std::string_view hex);
// Binary digits ('1' a one, anything else a zero) as an unsigned number in
// decimal, exact at any length.
std::string BigBinaryToDecimal(std::string_view bits);
// Decimal digits minus 2 to the power `bits`, as a signed decimal text
// (value < 2^bits assumed).
std::string SubtractPowerOfTwo(std::string_view decimal, std::size_t bits);

}  // namespace quorvan
