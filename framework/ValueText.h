// Value-to-text tables: rows of one value or of a range of values with
// their text, one lookup with a fallback text, and the line of a bit field
// whose value is named by such a table.
//
//   constexpr ValueText kChunkTypes[] = {{0, "DATA, Payload"}, {1, "INIT, Initiation"}};
//   LookupText(kChunkTypes, type, "Unknown");
//
// Rows are searched in order; the first match wins.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

struct ValueText {
    std::int64_t value;
    std::string_view text;
};

struct RangeText {
    std::int64_t low;   // included
    std::int64_t high;  // included
    std::string_view text;
};

const ValueText* FindValueText(std::span<const ValueText> rows, std::int64_t value);
const RangeText* FindRangeText(std::span<const RangeText> rows, std::int64_t value);

// The text of the value, or the fallback when no row has it.
std::string_view LookupText(std::span<const ValueText> rows, std::int64_t value,
                            std::string_view fallback = {});
std::string_view LookupText(std::span<const RangeText> rows, std::int64_t value,
                            std::string_view fallback = {});

// The value of the first row whose text is exactly `text`.
std::optional<std::int64_t> LookupValue(std::span<const ValueText> rows, std::string_view text);

enum class BitValueStyle { kDecimal, kHex };

// "<bit map>, <value>, <text>" for bits startBit..stopBit (0 least
// significant) of the octet at `index`, read (and marked) through the
// octet buffer; the value in decimal, or as 0x with two hex digits at least.
std::string BitFieldText(DecodeContext& ctx, int index, int startBit, int stopBit,
                         std::span<const ValueText> rows, std::string_view fallback,
                         BitValueStyle style = BitValueStyle::kDecimal);

// Prints the bit field as one line of the printer: label, then BitFieldText.
// Both are shorthands for the bit-field printer (framework/FieldPrinter.h)
// over the buffer cell at `index`.
void PrintBitField(DecodeContext& ctx, std::string_view indent, std::string_view label, int index,
                   int startBit, int stopBit, std::span<const ValueText> rows,
                   std::string_view fallback, BitValueStyle style = BitValueStyle::kDecimal);

}  // namespace quorvan
