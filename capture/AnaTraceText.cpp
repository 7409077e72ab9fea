#include "capture/AnaTraceText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quorvan::anatrace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string_view Column(std::string_view text, int start, int width) {
    if (start <= 0 || static_cast<std::size_t>(start) > text.size()) return {};
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (width < 0) return text.substr(from);
    return text.substr(from, static_cast<std::size_t>(width));
}

int Position(std::string_view text, std::string_view part, int from) {
    if (from < 1) from = 1;
    if (static_cast<std::size_t>(from - 1) > text.size()) return 0;
    const auto at = text.find(part, static_cast<std::size_t>(from - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string WithoutChar(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char x : text) {
        if (x != c) out.push_back(x);
    }
    return out;
}

std::string Replaced(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

std::string_view LeadingDigits(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return text.substr(0, n);
}

std::int32_t LeadingNumber(std::string_view text) {
    std::int64_t value = 0;
    for (char c : LeadingDigits(text)) {
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

std::string DecimalDigitsToHexOctets(std::string_view digits) {
    // Base 10^9 limbs, most significant first, divided by 65536 per pass.
    std::vector<std::uint32_t> limbs;
    const std::size_t head = digits.size() % 9;
    std::size_t pos = 0;
    auto take = [&](std::size_t n) {
        std::uint32_t limb = 0;
        for (std::size_t i = 0; i < n; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(digits[pos + i] - '0');
        pos += n;
        limbs.push_back(limb);
    };
    if (head != 0) take(head);
    while (pos < digits.size()) take(9);

    std::string reversed;  // hex digits, least significant first
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto isZero = [&] {
        return std::all_of(limbs.begin(), limbs.end(), [](std::uint32_t l) { return l == 0; });
    };
    while (!isZero()) {
        std::uint64_t remainder = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t current = remainder * 1000000000ULL + limb;
            limb = static_cast<std::uint32_t>(current / 65536);
            remainder = current % 65536;
        }
        for (int k = 0; k < 4; ++k) {
            reversed.push_back(kHex[remainder & 0xF]);
            remainder >>= 4;
        }
        // Drop limbs that have become leading zeros.
        std::size_t zeros = 0;
        while (zeros < limbs.size() && limbs[zeros] == 0) ++zeros;
        limbs.erase(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(zeros));
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    std::string hex(reversed.rbegin(), reversed.rend());
    if (hex.empty()) hex = "0";
    if (hex.size() % 2 != 0) hex.insert(hex.begin(), '0');
    return hex;
}

}  // namespace quorvan::anatrace
