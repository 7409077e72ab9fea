// Number and bit-map conversions: hex, binary and decimal text, bit fields of
// values, two's complement, octet and bit reversal, character tests.
//
// Bit fields: bit 0 is the least significant; a field is given by its start
// (lowest) bit, stop (highest) bit and the length of its map (8 for an octet).
// The map is written most significant position first, with "." outside the
// field. An invalid field (stop < start, start < 0, length < start,
// stop > length-1, or length above 32) gives an empty map and value 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Attributes.h"

namespace platform {
class UserInterface;
}

namespace quorvan {

// The text without the given characters at either end (blanks, tabs, CR
// and LF unless told otherwise).
constexpr std::string_view TrimText(std::string_view text, std::string_view chars = " \t\r\n") {
    const auto first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

// Whether the text holds the part anywhere. The printout readers try each
// line against many marks that begin with blanks, and a line has many
// blanks, each a place to compare the whole mark: the rest of the mark is
// looked for instead, and the blanks before it checked only where it stands.
// (Left out of a fuzzing build's coverage tracing: the places tried along the
// line are no branch of a reader; the readers branch on the answer.)
QUORVAN_NO_COVERAGE_TRACE constexpr bool ContainsMark(std::string_view text,
                                                      std::string_view part) {
    const std::size_t lead = part.find_first_not_of(' ');
    if (lead == 0 || lead == std::string_view::npos) {
        return text.find(part) != std::string_view::npos;
    }
    const std::string_view rest = part.substr(lead);
    for (std::size_t at = text.find(rest, lead); at != std::string_view::npos;
         at = text.find(rest, at + 1)) {
        std::size_t blanks = 0;
        while (blanks < lead && text[at - 1 - blanks] == ' ') ++blanks;
        if (blanks == lead) return true;
    }
    return false;
}

// A character taken from an octet as the output prints it: control
// characters (0 to 31 and 127) become a blank, so that no octet of a
// message can split an output line or forge one. Every decoder that prints
// octets as characters goes through it.
constexpr char PrintableChar(int octet) {
    const int code = octet & 0xFF;
    return code < 32 || code == 127 ? ' ' : static_cast<char>(code);
}

// The upper-case hex digits, by value.
inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

// An octet as two upper-case hex digits (the low eight bits), as the
// buffer's hex reader gives it; for octets read through a view.
inline std::string TwoHexDigits(int octet) {
    return {kUpperHexDigits[(octet >> 4) & 0xF], kUpperHexDigits[octet & 0xF]};
}

// ---- Bit fields of values ----
// The map and the value of the field, into caller-owned storage (the map's
// buffer is reused).
void ConvertBitFieldInto(std::uint32_t input, int startBit, int stopBit, int length,
                         std::string& map, std::int32_t& value);

std::string GetBitMapFromDecimal(std::int32_t value, int startBit, int stopBit, int length);
// The map, ", " and the field value in decimal.
std::string GetBitmapAndDecimalValue(std::int32_t value, int startBit, int stopBit, int length);
// The map of the value of the hex text, ", 0x" and the field value in
// upper-case hex with at least two digits.
std::string GetBitmapAndHexValue(std::string_view hex, int startBit, int stopBit, int length);
std::int32_t GetBitValueFromDecimal(std::int32_t value, int startBit, int stopBit, int length);
// Reports each character that is not a hex digit in a box (OK button).
std::int32_t GetBitValueFromHex(platform::UserInterface& ui, std::string_view hex, int startBit,
                                int stopBit, int length);
// One map position per binary digit of the text (four per hex digit).
std::string GetBitMapFromHex(std::string_view hex, int startBit, int stopBit, int length);

// ---- Numbers ----
std::int32_t Hex2Decimal(std::string_view hex);  // stops at the first non-hex from the right
double Get_BigHex2Dec(std::string_view hex);     // -1 for any non-hex character
std::string GetHex2DecimalString(std::string_view hexOctets);
std::string GetHex2Dec2sCompStr(std::string_view hex);  // "-1", "+127", "0"
std::string Get2sCompOfHex(std::string_view hex);
std::int32_t Bin2Decimal(std::string_view bits);  // 0 for empty or bad text
double Get_Bin2DecVariant(std::string_view bits);
std::string Bin2Hex(std::string_view bits, int appendToRight);               // flag -1 / 0
std::string Hex2Bin(std::string_view hex, int appendToRight, int bitCount);  // see source
std::string GetDec2Hex(std::int32_t value, int characterCountFlag);
std::string reverseBits(std::string_view hex);
std::string reverseOctets(std::string_view hex);
std::string RemoveDelimiters(std::string_view text);
std::string RemoveSpacesMakeTwoCharOctets(std::string_view text);
// The same into `out` (its storage reused; `text` must not lie in it).
void RemoveDelimitersInto(std::string_view text, std::string& out);
void RemoveSpacesMakeTwoCharOctetsInto(std::string_view text, std::string& out);
// Seconds since 1900-01-01 00:00 (hex text) as "YYYY-MM-DD HH:MM:SS".
std::string GetUTCDate(std::string_view hex);

// ---- Character tests: -1 true, 0 false ----
std::int16_t IsHexString(std::string_view text);       // blanks ignored; empty is true
std::int16_t isNumber(std::string_view text);          // empty is true
std::int16_t isAlpha(std::string_view text);           // empty is true
std::int16_t isAlphaUpperCase(std::string_view text);  // first character A-Z
std::int16_t isAlphaLowerCase(std::string_view text);  // first character a-z

}  // namespace quorvan
