#include "asn1/BerText.h"

#include <algorithm>

#include "platform/Attributes.h"

namespace quorvan {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Little-endian base-10^9 limbs.
using Limbs = std::vector<uint32_t>;
constexpr uint32_t kBase = 1000000000u;

std::string LimbsToText(const Limbs& limbs) {
    if (limbs.empty()) return "0";
    std::string text = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        text.append(9 - part.size(), '0');
        text += part;
    }
    return text;
}

Limbs TextToLimbs(std::string_view decimal) {
    Limbs limbs;
    for (std::size_t end = decimal.size(); end > 0;) {
        const std::size_t start = end >= 9 ? end - 9 : 0;
        limbs.push_back(
            static_cast<uint32_t>(std::stoul(std::string(decimal.substr(start, end - start)))));
        end = start;
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    return limbs;
}

void MulAdd(Limbs& limbs, uint32_t mul, uint32_t add) {
    uint64_t carry = add;
    for (uint32_t& limb : limbs) {
        const uint64_t v = static_cast<uint64_t>(limb) * mul + carry;
        limb = static_cast<uint32_t>(v % kBase);
        carry = v / kBase;
    }
    while (carry != 0) {
        limbs.push_back(static_cast<uint32_t>(carry % kBase));
        carry /= kBase;
    }
}

// a - b for a >= b.
Limbs Subtract(const Limbs& a, const Limbs& b) {
    Limbs r = a;
    int64_t borrow = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        int64_t v = static_cast<int64_t>(r[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = v < 0 ? 1 : 0;
        if (v < 0) v += kBase;
        r[i] = static_cast<uint32_t>(v);
    }
    while (!r.empty() && r.back() == 0) r.pop_back();
    return r;
}

}  // namespace

std::string HexByte(uint8_t octet) {
    return {kDigits[octet >> 4], kDigits[octet & 0xF]};
}

void AppendHexByte(std::string& text, uint8_t octet) {
    text += kDigits[octet >> 4];
    text += kDigits[octet & 0xF];
}

// Left out of the fuzzing build's coverage tracing: the loop's end test at
// every octet is no branch of a decoder.
QUORVAN_NO_COVERAGE_TRACE void AppendHexOctets(std::string& text, std::span<const uint8_t> octets) {
    const std::size_t at = text.size();
    text.resize(at + octets.size() * 2);
    char* out = text.data() + at;
    for (const uint8_t octet : octets) {
        *out++ = kDigits[octet >> 4];
        *out++ = kDigits[octet & 0xF];
    }
}

std::string HexNoLeadingZero(uint8_t octet) {
    if (octet < 16) return std::string(1, kDigits[octet]);
    return HexByte(octet);
}

int32_t HexToInt32(std::string_view hex) {
    int64_t value = 0;
    for (const char c : hex) {
        const int v = HexValue(c);
        if (v < 0) continue;
        value = std::min<int64_t>(value * 16 + v, INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

HexParse ParseHexOctets(std::string_view text) {
    HexParse parsed;
    if (text.size() % 2 != 0) {
        parsed.oddDigitDropped = true;
        text.remove_suffix(1);
    }
    parsed.octets.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) {
            parsed.nonHexPairs = true;
            parsed.octets.push_back(0);
        } else {
            parsed.octets.push_back(static_cast<uint8_t>(hi * 16 + lo));
        }
    }
    return parsed;
}

std::string BigHexToDecimal(std::string_view hex) {
    Limbs limbs;
    for (const char c : hex) {
        const int v = HexValue(c);
        if (v >= 0) MulAdd(limbs, 16, static_cast<uint32_t>(v));
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    return LimbsToText(limbs);
}

std::string BigBinaryToDecimal(std::string_view bits) {
    // Up to 28 bits at a time: a limb times 2^28 plus them fits 64 bits.
    constexpr std::size_t kChunk = 28;
    Limbs limbs;
    for (std::size_t i = 0; i < bits.size(); i += kChunk) {
        const std::size_t take = std::min(kChunk, bits.size() - i);
        uint32_t chunk = 0;
        for (std::size_t k = 0; k < take; ++k)
            chunk = (chunk << 1) | (bits[i + k] == '1' ? 1U : 0U);
        MulAdd(limbs, 1U << take, chunk);
    }
    return LimbsToText(limbs);
}

std::string SubtractPowerOfTwo(std::string_view decimal, std::size_t bits) {
    Limbs power{1};
    for (std::size_t i = 0; i < bits; ++i) MulAdd(power, 2, 0);
    const Limbs value = TextToLimbs(decimal);
    return "-" + LimbsToText(Subtract(power, value));
}

}  // namespace quorvan
