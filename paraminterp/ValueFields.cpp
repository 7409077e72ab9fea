#include "paraminterp/ValueFields.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "framework/Conversions.h"

namespace quorvan {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace

std::vector<std::uint8_t> ValueOctets(std::string_view hex) {
    std::vector<std::uint8_t> octets;
    octets.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        octets.push_back(static_cast<std::uint8_t>(HexValue(hex[i]) * 16 + HexValue(hex[i + 1])));
    return octets;
}

std::string FieldLabel(std::string_view label, std::size_t width) {
    std::string text(label);
    if (text.size() < width) text.append(width - text.size(), ' ');
    text += ": ";
    return text;
}

std::string BitFieldLine(std::string_view label, std::size_t width, std::uint8_t octet, int from,
                         int to, std::string_view meaning) {
    // FieldLabel and GetBitmapAndDecimalValue joined, built in one string:
    // every bit field of every decoded value comes here.
    thread_local std::string bits;
    std::int32_t field = 0;
    ConvertBitFieldInto(octet, from, to, 8, bits, field);
    char number[16];
    const auto end = std::to_chars(std::begin(number), std::end(number), field).ptr;
    std::string line;
    line.reserve(std::max(label.size(), width) + bits.size() + 20 + meaning.size());
    line += label;
    if (line.size() < width) line.append(width - line.size(), ' ');
    line += ": ";
    line += bits;
    line += ", ";
    line.append(std::begin(number), end);
    if (!meaning.empty()) {
        line += ", ";
        line += meaning;
    }
    return line;
}

std::string OctetLine(std::string_view label, std::size_t width, std::uint8_t octet) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::string hex{kDigits[octet >> 4], kDigits[octet & 15]};
    return FieldLabel(label, width) + GetBitmapAndHexValue(hex, 0, 7, 8);
}

}  // namespace quorvan
