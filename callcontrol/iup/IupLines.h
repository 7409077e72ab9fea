// The value forms of the interconnect user part's lines, read (and marked)
// through the octet buffer. Bits are numbered 1 to 8 as in the labels.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"

namespace quorvan::iup {

// The octet's bit map, ", 0x" and two hex digits.
inline std::string OctetValue(QuorvanDecoder& qd, int at) {
    return qd.ReadBitmapAndHexValue(at, 0, 7, 8);
}

// The field's bit map, ", " and its value in decimal.
inline std::string FieldValue(QuorvanDecoder& qd, int at, int firstBit, int lastBit) {
    return qd.ReadBitmapAndDecimalValue(at, firstBit - 1, lastBit - 1, 8);
}

// A field value followed by ", " and the text.
inline std::string MeaningValue(QuorvanDecoder& qd, int at, int firstBit, int lastBit,
                                std::string_view text) {
    std::string out = FieldValue(qd, at, firstBit, lastBit);
    out += ", ";
    out += text;
    return out;
}

// A field value followed by ", " and the table's text of the field's value.
inline std::string MeaningValue(QuorvanDecoder& qd, int at, int firstBit, int lastBit,
                                std::span<const ValueText> rows, std::string_view fallback) {
    return qd.ReadBitmapAndDecimalValue(at, firstBit - 1, lastBit - 1, 8) + ", " +
           std::string(LookupText(rows, qd.GetBitFieldValue(), fallback));
}
inline std::string MeaningValue(QuorvanDecoder& qd, int at, int firstBit, int lastBit,
                                std::span<const RangeText> rows, std::string_view fallback) {
    return qd.ReadBitmapAndDecimalValue(at, firstBit - 1, lastBit - 1, 8) + ", " +
           std::string(LookupText(rows, qd.GetBitFieldValue(), fallback));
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
inline void EmptyValueLine(QuorvanDecoder& qd, std::string_view indent, std::string_view label) {
    qd.PrintLine(indent, label, "");
}

}  // namespace quorvan::iup
