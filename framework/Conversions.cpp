#include "framework/Conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Attributes.h"
#include "platform/UserInterface.h"

namespace quorvan {
namespace {

constexpr std::string_view kHexDigits = kUpperHexDigits;

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Value of an upper-case hex digit, or -1.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UpperNoBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ') out.push_back(Upper(c));
    }
    return out;
}

std::string UpperTrimmed(std::string_view text) {
    std::string out(TrimText(text));
    for (char& c : out) c = Upper(c);
    return out;
}

bool FieldValid(int startBit, int stopBit, int length) {
    return !(stopBit < startBit || length < startBit || stopBit > length - 1 || startBit < 0);
}

// Bits start..stop of a number whose bit k is given by bitAt(k), as a 32-bit
// value (wider fields keep their low 32 bits).
template <class BitAt>
std::int32_t FieldValue(int startBit, int stopBit, BitAt bitAt) {
    std::uint32_t value = 0;
    for (int k = stopBit; k >= startBit; --k) {
        value = (value << 1) | (bitAt(k) ? 1U : 0U);
    }
    return static_cast<std::int32_t>(value);
}

void AppendHexAtLeastTwo(std::string& out, std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(value));
    out += buffer;
}

// Every data line goes through this for each delimiter, and the first
// character of some (the "0" of "0X") is found at many places of hex text:
// the rest is compared there character by character.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(what.front(), pos)) != std::string::npos) {
        std::size_t k = 1;
        while (k < what.size() && pos + k < text.size() && text[pos + k] == what[k]) ++k;
        if (k < what.size()) {
            ++pos;
            continue;
        }
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}

}  // namespace

// ---- Bit fields ----

namespace {

// The map of the field (length characters, at most 32) at `row`, and the
// field's value; 0 characters and the value 0 for a field that is not valid.
std::size_t PutBitField(char* row, std::uint32_t input, int startBit, int stopBit, int length,
                        std::int32_t& value) {
    value = 0;
    if (!FieldValid(startBit, stopBit, length) || length > 32) return 0;
    std::memset(row, '.', static_cast<std::size_t>(length));
    for (int pos = startBit; pos <= stopBit; ++pos) {
        row[length - 1 - pos] = static_cast<char>('0' + ((input >> pos) & 1U));
    }
    const int width = stopBit - startBit + 1;
    const std::uint64_t mask = (width >= 32) ? 0xFFFFFFFFULL : ((1ULL << width) - 1);
    value = static_cast<std::int32_t>((static_cast<std::uint64_t>(input) >> startBit) & mask);
    return static_cast<std::size_t>(length);
}

}  // namespace

void ConvertBitFieldInto(std::uint32_t input, int startBit, int stopBit, int length,
                         std::string& map, std::int32_t& value) {
    // Laid out in a local row first (writes to it alias nothing), then
    // copied into the caller's reused buffer.
    char row[32];
    map.assign(row, PutBitField(row, input, startBit, stopBit, length, value));
}

std::string GetBitMapFromDecimal(std::int32_t value, int startBit, int stopBit, int length) {
    std::string map;
    std::int32_t field = 0;
    ConvertBitFieldInto(static_cast<std::uint32_t>(value), startBit, stopBit, length, map, field);
    return map;
}

std::string GetBitmapAndDecimalValue(std::int32_t value, int startBit, int stopBit, int length) {
    // The map, ", " and the value laid out in one row, made a string once.
    char text[32 + 2 + 16];
    std::int32_t field = 0;
    std::size_t used =
        PutBitField(text, static_cast<std::uint32_t>(value), startBit, stopBit, length, field);
    text[used++] = ',';
    text[used++] = ' ';
    const char* const end = std::to_chars(text + used, text + sizeof text, field).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

std::string GetBitmapAndHexValue(std::string_view hex, int startBit, int stopBit, int length) {
    std::string out;
    std::int32_t field = 0;
    ConvertBitFieldInto(static_cast<std::uint32_t>(Hex2Decimal(hex)), startBit, stopBit, length,
                        out, field);
    out += ", 0x";
    AppendHexAtLeastTwo(out, static_cast<std::uint32_t>(field));
    return out;
}

std::int32_t GetBitValueFromDecimal(std::int32_t value, int startBit, int stopBit, int length) {
    if (!FieldValid(startBit, stopBit, length)) return 0;
    const auto bits = static_cast<std::uint32_t>(value);
    return FieldValue(startBit, stopBit, [&](int k) { return k < 32 && ((bits >> k) & 1U); });
}

std::int32_t GetBitValueFromHex(platform::UserInterface& ui, std::string_view hex, int startBit,
                                int stopBit, int length) {
    if (!FieldValid(startBit, stopBit, length)) return 0;
    // Nibbles from the right; a bad character repeats the nibble converted
    // before it (its right neighbour), or adds nothing when it is the last.
    std::string nibbles;  // one entry per nibble, least significant first; 0..15
    nibbles.reserve(hex.size());
    int previous = -1;
    for (std::size_t i = hex.size(); i-- > 0;) {
        const char c = Upper(hex[i]);
        int digit = HexValue(c);
        if (digit < 0) {
            platform::MessageBox box;
            box.text =
                "Error : While converting hexadecimal string to binary bitmap. Non hex character "
                "in string : ";
            box.text.push_back(hex[i]);
            box.buttons = platform::BoxButtons::Ok;
            box.defaultAnswer = platform::BoxAnswer::Ok;
            ui.ShowMessage(box);
            digit = previous;
        }
        if (digit >= 0) {
            nibbles.push_back(static_cast<char>(digit));
            previous = digit;
        }
    }
    const int bitCount = static_cast<int>(nibbles.size()) * 4;
    return FieldValue(startBit, stopBit, [&](int k) {
        if (k >= bitCount) return false;
        return ((static_cast<unsigned>(nibbles[static_cast<std::size_t>(k / 4)]) >> (k % 4)) &
                1U) != 0;
    });
}

std::string GetBitMapFromHex(std::string_view hex, int startBit, int stopBit, int length) {
    if (hex.empty()) return {};
    std::string bits;
    bits.reserve(hex.size() * 4);
    for (char c : hex) {
        const int digit = HexValue(Upper(c));
        if (digit < 0) return {};
        for (int b = 3; b >= 0; --b) bits.push_back(((digit >> b) & 1) ? '1' : '0');
    }
    const int n = static_cast<int>(bits.size());
    if (startBit < 0 || startBit > stopBit || startBit + 1 > length || stopBit + 1 > length ||
        startBit + 1 > n || stopBit + 1 > n) {
        return {};
    }
    std::string map(bits.size(), '.');
    for (int pos = startBit; pos <= stopBit; ++pos) {
        const auto at = static_cast<std::size_t>(n - 1 - pos);
        map[at] = bits[at];
    }
    return map;
}

// ---- Numbers ----

std::int32_t Hex2Decimal(std::string_view hex) {
    // Read in place: called for every word of a buffer, it makes no copy.
    const std::string_view text = TrimText(hex);
    std::uint32_t value = 0;
    int position = 0;
    for (std::size_t i = text.size(); i-- > 0; ++position) {
        const int digit = HexValue(Upper(text[i]));
        if (digit < 0) break;
        if (position < 8) value += static_cast<std::uint32_t>(digit) << (4 * position);
    }
    return static_cast<std::int32_t>(value);
}

double Get_BigHex2Dec(std::string_view hex) {
    const std::string text = UpperTrimmed(hex);
    double value = 0;
    for (char c : text) {
        const int digit = HexValue(c);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

std::string GetHex2DecimalString(std::string_view hexOctets) {
    const std::string text = UpperTrimmed(hexOctets);
    std::size_t begin = text.size() % 2;  // an odd first digit is not used
    // Exact for any length: the value in base 10^9 limbs, least significant first.
    constexpr std::uint64_t kLimb = 1000000000;
    std::vector<std::uint32_t> limbs{0};
    for (; begin < text.size(); begin += 2) {
        const int high = HexValue(text[begin]);
        const int low = HexValue(text[begin + 1]);
        std::uint64_t carry =
            static_cast<std::uint64_t>((high < 0 ? 0 : high) * 16 + (low < 0 ? 0 : low));
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * 256 + carry;
            limb = static_cast<std::uint32_t>(product % kLimb);
            carry = product / kLimb;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    std::string decimal = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        decimal.append(9 - part.size(), '0');
        decimal += part;
    }
    return decimal;
}

std::string Get2sCompOfHex(std::string_view hex) {
    std::string bits = Hex2Bin(hex, -1, -1);
    std::string inverted;
    inverted.reserve(bits.size());
    for (char c : bits) {
        if (c == '0') inverted.push_back('1');
        if (c == '1') inverted.push_back('0');
    }
    for (std::size_t i = inverted.size(); i-- > 0;) {
        if (inverted[i] == '0') {
            inverted[i] = '1';
            break;
        }
        inverted[i] = '0';
    }
    return Bin2Hex(inverted, -1);
}

std::string GetHex2Dec2sCompStr(std::string_view hex) {
    const std::string text = UpperTrimmed(hex);
    const int first = text.size() >= 2 ? Hex2Decimal(text.substr(0, 2)) : Hex2Decimal(text);
    if ((first & 0x80) != 0) {
        return "-" + GetHex2DecimalString(Get2sCompOfHex(text));
    }
    const std::string value = GetHex2DecimalString(text);
    if (value == "0") return "0";
    return "+" + value;
}

std::int32_t Bin2Decimal(std::string_view bits) {
    std::uint32_t value = 0;
    for (char c : bits) {
        if (c == ' ') continue;
        if (c != '0' && c != '1') return 0;
        value = (value << 1) | static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<std::int32_t>(value);
}

double Get_Bin2DecVariant(std::string_view bits) {
    double value = 0;
    for (char c : bits) {
        if (c == ' ') continue;
        if (c != '0' && c != '1') return 0;
        value = value * 2 + (c - '0');
    }
    return value;
}

std::string Bin2Hex(std::string_view bits, int appendToRight) {
    std::string digits;
    digits.reserve(bits.size() + 8);
    for (char c : bits) {
        if (c == ' ') continue;
        if (c != '0' && c != '1') return {};
        digits.push_back(c);
    }
    if (const std::size_t rest = digits.size() % 8; rest != 0) {
        const std::string pad(8 - rest, '0');
        if (appendToRight == -1) {
            digits += pad;
        } else if (appendToRight == 0) {
            digits.insert(0, pad);
        }
    }
    std::string hex;
    hex.reserve(digits.size() / 4);
    for (std::size_t i = 0; i + 4 <= digits.size(); i += 4) {
        int v = 0;
        for (std::size_t j = i; j < i + 4; ++j) v = v * 2 + (digits[j] - '0');
        hex.push_back(kHexDigits[static_cast<std::size_t>(v)]);
    }
    return hex;
}

std::string Hex2Bin(std::string_view hex, int appendToRight, int bitCount) {
    std::string digits = UpperNoBlanks(TrimText(hex));
    for (char c : digits) {
        if (HexValue(c) < 0) return {};
    }
    if (digits.size() % 2 != 0) {
        if (appendToRight == -1) {
            digits.push_back('0');
        } else {
            digits.insert(digits.begin(), '0');
        }
    }
    std::string bits;
    bits.reserve(digits.size() / 2 * 9);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int octet = HexValue(digits[i]) * 16 + HexValue(digits[i + 1]);
        bits.push_back(' ');
        for (int b = 7; b >= 0; --b) bits.push_back(((octet >> b) & 1) ? '1' : '0');
    }
    if (bitCount < 0) return bits;
    std::string trimmed(TrimText(bits));
    if (bitCount == 0) return {};
    if (static_cast<std::size_t>(bitCount) < trimmed.size()) {
        return trimmed.substr(trimmed.size() - static_cast<std::size_t>(bitCount));
    }
    return trimmed;
}

std::string GetDec2Hex(std::int32_t value, int characterCountFlag) {
    char buffer[16];
    const unsigned low = static_cast<unsigned>(value) & 0xFFFFU;
    std::snprintf(buffer, sizeof buffer, value < 0 ? "%04X" : "%X", low);
    std::string out = buffer;
    if (characterCountFlag == 0 && out.size() % 2 != 0) out.insert(out.begin(), '0');
    return out;
}

std::string reverseBits(std::string_view hex) {
    static constexpr std::string_view kReversed = "084C2A6E195D3B7F";
    std::string out(hex.rbegin(), hex.rend());
    for (char& c : out) {
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit >= 0) c = kReversed[static_cast<std::size_t>(digit)];
    }
    return out;
}

std::string reverseOctets(std::string_view hex) {
    std::string text(TrimText(hex));
    if (text.empty()) return {};
    if (text.size() % 2 != 0) text.insert(text.size() - 1, 1, '0');
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = text.size(); i >= 2; i -= 2) out.append(text, i - 2, 2);
    return out;
}

// The delimiters of one character become blanks in one pass; a blank is
// part of no delimiter of two, so these are neither made nor broken by that,
// and go after it in their own order. A delimiter of two characters is
// looked for only where its second character stands in the line (a hex
// data line mostly holds none of them).
std::string RemoveDelimiters(std::string_view text) {
    std::string out;
    RemoveDelimitersInto(text, out);
    return out;
}

// The character passes over each data line (here and below) are left out of
// a fuzzing build's coverage tracing: their branches tell nothing of the
// message.
QUORVAN_NO_COVERAGE_TRACE void RemoveDelimitersInto(std::string_view text, std::string& out) {
    static constexpr std::array<std::string_view, 4> kPairs = {"0X", "H'", "H\x92", "'H"};
    out.assign(text);
    for (char& c : out) {
        switch (c) {
            case ':':
            case ';':
            case '-':
            case ',':
            case '|':
            case '\t':
            case '>':
                c = ' ';
                break;
            default:
                break;
        }
    }
    for (std::string_view pair : kPairs) {
        if (out.find(pair[1]) != std::string::npos) ReplaceAll(out, pair, " ");
    }
}

std::string RemoveSpacesMakeTwoCharOctets(std::string_view text) {
    std::string out;
    RemoveSpacesMakeTwoCharOctetsInto(text, out);
    return out;
}

QUORVAN_NO_COVERAGE_TRACE void RemoveSpacesMakeTwoCharOctetsInto(std::string_view text,
                                                                 std::string& out) {
    // One pass over the line's characters, written in place: a part of one
    // character gets a leading 0, and the whole gets one when its length is
    // odd (the room's first character is kept free for it).
    const std::string_view trimmed = TrimText(text);
    const std::size_t n = trimmed.size();
    out.resize(2 * n + 2);
    char* const first = out.data() + 1;
    char* at = first;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && trimmed[i] != ' ') continue;
        const std::size_t length = i - start;
        if (length == 1) {
            *at++ = '0';
            *at++ = trimmed[start];
        } else if (length == 2) {
            *at++ = trimmed[start];
            *at++ = trimmed[start + 1];
        } else if (length != 0) {
            std::memcpy(at, trimmed.data() + start, length);
            at += length;
        }
        start = i + 1;
    }
    const auto size = static_cast<std::size_t>(at - first);
    if (size % 2 != 0) {
        out[0] = '0';
        out.resize(size + 1);
    } else {
        out.erase(0, 1);
        out.resize(size);
    }
}

std::string GetUTCDate(std::string_view hex) {
    // Seconds since 1900-01-01 00:00. The instants counted from 1968 for the
    // larger values are the same instants.
    // A count too large for 64 bits (a value of many octets) is held at the
    // largest one rather than converted out of range.
    const double count = Get_BigHex2Dec(hex);
    constexpr double kMostSeconds = 9.2e18;
    const auto seconds = static_cast<long long>(std::clamp(count, -kMostSeconds, kMostSeconds));
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date of a day count from 1900-01-01 (shifted to a March-based era).
    const long long z = days + 693901;  // days from 0000-03-01 to 1900-01-01 is 693901
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, month,
                  day, rest / 3600, (rest % 3600) / 60, rest % 60);
    return buffer;
}

// ---- Character tests ----

std::int16_t IsHexString(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && HexValue(Upper(c)) < 0) return 0;
    }
    return -1;
}

std::int16_t isNumber(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
    }
    return -1;
}

std::int16_t isAlpha(std::string_view text) {
    for (char c : text) {
        const char u = Upper(c);
        if (u < 'A' || u > 'Z') return 0;
    }
    return -1;
}

std::int16_t isAlphaUpperCase(std::string_view text) {
    return (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') ? -1 : 0;
}

std::int16_t isAlphaLowerCase(std::string_view text) {
    return (!text.empty() && text.front() >= 'a' && text.front() <= 'z') ? -1 : 0;
}

}  // namespace quorvan
