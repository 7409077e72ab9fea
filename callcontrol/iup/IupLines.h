// The value forms of the interconnect user part's lines, read (and marked)
// through a view of the octet buffer: `at` counts octets from the view's
// cursor (0 the first); an octet the view does not hold gives an empty bit
// map and 0. Bits are numbered 1 to 8 as in the labels.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "callcontrol/isup/IsupLines.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"

namespace quorvan::iup {

// The bit map of the octet `at` places after the view's cursor, ", 0x" and
// two hex digits.
inline std::string OctetValue(const OctetView& octets, int at) {
    return octets.BitmapAndHex(at, 0, 7);
}

// The field's bit map, ", " and its value in decimal.
inline std::string FieldValue(const OctetView& octets, int at, int firstBit, int lastBit) {
    return octets.BitmapAndDecimal(at, firstBit - 1, lastBit - 1);
}

// A field value followed by ", " and the text.
inline std::string MeaningValue(const OctetView& octets, int at, int firstBit, int lastBit,
                                std::string_view text) {
    std::string out = FieldValue(octets, at, firstBit, lastBit);
    out += ", ";
    out += text;
    return out;
}

// A field value followed by ", " and the table's text of the field's value.
template <typename Row>
inline std::string TableMeaningValue(const OctetView& octets, int at, int firstBit, int lastBit,
                                     std::span<const Row> rows, std::string_view fallback) {
    OctetView::BitMapValue field = octets.BitMapAndValue(at, firstBit - 1, lastBit - 1);
    std::string out = std::move(field.map);
    out += ", ";
    out += std::to_string(field.value);
    out += ", ";
    out += LookupText(rows, field.value, fallback);
    return out;
}
inline std::string MeaningValue(const OctetView& octets, int at, int firstBit, int lastBit,
                                std::span<const ValueText> rows, std::string_view fallback) {
    return TableMeaningValue(octets, at, firstBit, lastBit, rows, fallback);
}
inline std::string MeaningValue(const OctetView& octets, int at, int firstBit, int lastBit,
                                std::span<const RangeText> rows, std::string_view fallback) {
    return TableMeaningValue(octets, at, firstBit, lastBit, rows, fallback);
}

// Labels said to be in upper case go through the framework's ASCII upper case.
using config::Upper;

// The two texts joined (indents and labels built from parts).
inline std::string Cat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

// A field line with an empty value (label and separator only).
inline void EmptyValueLine(DecodeContext& ctx, std::string_view indent, std::string_view label) {
    ctx.Printer().PrintLine(indent, label, "");
}

}  // namespace quorvan::iup
