#include "bssap/IeLines.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;
constexpr std::string_view kLengthError = "ERROR : Invalid Length Indicator";

constexpr FieldForm kIeBareForm{.join = FieldJoin::kNone};

// Cells index..index+count-1, cut to the message buffer (0 to 4096).
OctetView IeCells(QuorvanDecoder& qd, int index, int count) {
    const int first = std::max(index, 0);
    const int last = std::min(index + count - 1, kOctetBufferLastIndex);
    return OctetView(qd, first, std::max(first, last + 1));
}

int PrintOne(QuorvanDecoder& qd, std::string_view indent, int index, const BitField& row,
             const FieldForm& form) {
    return PrintField(qd, CellView(qd, index), indent, row, form);
}

}  // namespace

std::string IeIndent(std::string_view indent, int more) {
    std::string out(indent);
    out.append(static_cast<std::size_t>(std::max(more, 0)), ' ');
    return out;
}

bool IeInBuffer(int index) {
    return index >= 0 && index <= kOctetBufferLastIndex;
}

int IeOctet(QuorvanDecoder& qd, int index) {
    return IeInBuffer(index) ? CellView(qd, index).ReadAt(0).value_or(0) : 0;
}

int IeOctets16(QuorvanDecoder& qd, int index) {
    const int high = IeOctet(qd, index);
    return high * 256 + IeOctet(qd, index + 1);
}

std::string IeOctetHex(QuorvanDecoder& qd, int index) {
    return TwoHexDigits(IeOctet(qd, index));
}

std::string IeOctetValue(QuorvanDecoder& qd, int index) {
    return IeInBuffer(index) ? CellView(qd, index).BitmapAndHex(0, 0, 7)
                             : GetBitmapAndHexValue("00", 0, 7, kOctetBits);
}

std::string IeFieldValue(QuorvanDecoder& qd, int index, int firstBit, int lastBit, int* value) {
    const auto octet = CellView(qd, index).ReadAt(0);
    FieldLineText text;
    const int field = FormatField(text, octet ? &*octet : nullptr,
                                  BitField{0, firstBit, lastBit, {}}, kIeBareForm);
    if (value != nullptr) *value = field;
    return std::string(text.View());
}

std::string IeBitMap(QuorvanDecoder& qd, int index, int firstBit, int lastBit, int* value) {
    if (!IeInBuffer(index)) {
        if (value != nullptr) *value = 0;
        return GetBitMapFromDecimal(0, firstBit, lastBit, kOctetBits);
    }
    OctetView::BitMapValue field = CellView(qd, index).BitMapAndValue(0, firstBit, lastBit);
    if (value != nullptr) *value = field.value;
    return std::move(field.map);
}

std::string IeWithMeaning(std::string value, std::string_view meaning) {
    if (!meaning.starts_with(", ") && !meaning.starts_with(" = ")) value += ", ";
    value += meaning;
    return value;
}

void PrintIeOctet(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index) {
    qd.PrintLine(indent, label, IeOctetValue(qd, index));
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label}, kIeBareForm);
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::string_view meaning) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, {}, meaning},
                    FieldForm{.join = FieldJoin::kCommaOrLed});
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::span<const ValueText> meanings,
                 std::string_view fallback) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, meanings, fallback},
                    FieldForm{.join = FieldJoin::kCommaOrLed});
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::span<const RangeText> meanings,
                 std::string_view fallback) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, meanings, fallback},
                    FieldForm{.join = FieldJoin::kCommaOrLed});
}

int PrintIeFlag(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                int bit, std::string_view whenSet, std::string_view whenClear) {
    const ValueText texts[] = {{1, whenSet}, {0, whenClear}};
    return PrintOne(qd, indent, index, BitField{0, bit, bit, label, texts},
                    FieldForm{.join = FieldJoin::kCommaOrLed});
}

void PrintIeFields(QuorvanDecoder& qd, std::string_view indent, int index,
                   std::span<const BitField> fields) {
    PrintFields(qd, CellView(qd, index), indent, fields, kIeFieldForm);
}

void PrintIeLengthError(QuorvanDecoder& qd, std::string_view indent) {
    qd.PrintLine(IeIndent(indent, 1), kLengthError, "");
}

bool IeLengthBelow(QuorvanDecoder& qd, std::string_view indent, int length, int minimum) {
    if (length >= minimum) return false;
    PrintIeLengthError(qd, indent);
    return true;
}

bool IeLengthOtherThan(QuorvanDecoder& qd, std::string_view indent, int length, int exact) {
    if (length == exact) return false;
    PrintIeLengthError(qd, indent);
    return true;
}

int PrintIeFieldTable(QuorvanDecoder& qd, int index, int length, std::string_view indent,
                      std::span<const BitField> fields, int minimum) {
    if (IeLengthBelow(qd, indent, length, minimum)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    const OctetView view = CellView(qd, index);
    for (const BitField& f : fields) {
        if (f.octet < length) PrintField(qd, view, in1, f, kIeFieldForm);
    }
    return index + length;
}

int PrintIeNumber(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                  int count) {
    long long value = 0;
    for (int k = 0; k < count; ++k) value = value * 256 + IeOctet(qd, index + k);
    qd.PrintLine(indent, label, std::to_string(value));
    return static_cast<int>(value);
}

void PrintIeHexString(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                      int index, int count) {
    qd.PrintLine(indent, label, IeHexRun(qd, index, count, "", ""));
}

std::string IeTbcdDigits(QuorvanDecoder& qd, int index, int count) {
    std::string digits;
    for (OctetView cells = IeCells(qd, index, count); !cells.AtEnd();) {
        const int octet = cells.U8();
        if ((octet & 0x0F) != 0x0F) digits += IeHexDigit(octet);
        if ((octet >> 4) != 0x0F) digits += IeHexDigit(octet >> 4);
    }
    return digits;
}

char IeHexDigit(int value) {
    return "0123456789ABCDEF"[value & 0x0F];
}

std::string IeHexRun(QuorvanDecoder& qd, int index, int count, std::string_view before,
                     std::string_view between) {
    std::string out;
    OctetView cells = IeCells(qd, index, count);
    for (const int first = cells.Position(); !cells.AtEnd();) {
        if (cells.Position() > first) out += between;
        out += before;
        out += TwoHexDigits(cells.U8());
    }
    return out;
}

}  // namespace quorvan
