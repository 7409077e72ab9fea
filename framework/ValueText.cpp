#include "framework/ValueText.h"

#include <algorithm>

#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

const ValueText* FindValueText(std::span<const ValueText> rows, std::int64_t value) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [value](const ValueText& row) { return row.value == value; });
    return it == rows.end() ? nullptr : &*it;
}

const RangeText* FindRangeText(std::span<const RangeText> rows, std::int64_t value) {
    const auto it = std::find_if(rows.begin(), rows.end(), [value](const RangeText& row) {
        return row.low <= value && value <= row.high;
    });
    return it == rows.end() ? nullptr : &*it;
}

std::string_view LookupText(std::span<const ValueText> rows, std::int64_t value,
                            std::string_view fallback) {
    const ValueText* row = FindValueText(rows, value);
    return row != nullptr ? row->text : fallback;
}

std::string_view LookupText(std::span<const RangeText> rows, std::int64_t value,
                            std::string_view fallback) {
    const RangeText* row = FindRangeText(rows, value);
    return row != nullptr ? row->text : fallback;
}

std::optional<std::int64_t> LookupValue(std::span<const ValueText> rows, std::string_view text) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [text](const ValueText& row) { return row.text == text; });
    if (it == rows.end()) return std::nullopt;
    return it->value;
}

std::string BitFieldText(DecodeContext& ctx, int index, int startBit, int stopBit,
                         std::span<const ValueText> rows, std::string_view fallback,
                         BitValueStyle style) {
    const BitField row{0, startBit, stopBit, {}, rows, fallback};
    const auto octet = CellView(ctx.Buffer(), index).ReadAt(0);
    FieldLineText line;
    FormatField(line, octet ? &*octet : nullptr, row, FieldForm{.value = style});
    return std::string(line.View());
}

void PrintBitField(DecodeContext& ctx, std::string_view indent, std::string_view label, int index,
                   int startBit, int stopBit, std::span<const ValueText> rows,
                   std::string_view fallback, BitValueStyle style) {
    PrintField(ctx.Printer(), CellView(ctx.Buffer(), index), indent,
               BitField{0, startBit, stopBit, label, rows, fallback}, FieldForm{.value = style});
}

}  // namespace quorvan
