#include "framework/FieldPrinter.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "framework/Conversions.h"
#include "framework/OctetBuffer.h"
#include "framework/OutputPrinter.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;

// The value of the field's bits in the octet; 0 for a field that does not
// lie inside the octet.
int FieldValue(unsigned octet, int lowBit, int highBit) {
    if (lowBit < 0 || highBit < lowBit || highBit >= kOctetBits) return 0;
    const unsigned width = static_cast<unsigned>(highBit - lowBit + 1);
    return static_cast<int>((octet >> lowBit) & ((1U << width) - 1U));
}

// The map of the field's bits in the octet and the field's value; a field
// that does not lie inside the octet has an empty map and the value 0.
int AppendMap(FieldLineText& line, unsigned octet, int lowBit, int highBit) {
    if (lowBit < 0 || highBit < lowBit || highBit >= kOctetBits) return 0;
    const unsigned width = static_cast<unsigned>(highBit - lowBit + 1);
    const unsigned fieldMask = ((1U << width) - 1U) << lowBit;
    // Each position '.' outside the field, else '0' or '1' ('.' + 2 + bit),
    // worked out without a branch (it is done for every field printed).
    char map[kOctetBits];
    for (int pos = 0; pos < kOctetBits; ++pos) {
        const unsigned inField = (fieldMask >> pos) & 1U;
        const unsigned bit = (octet >> pos) & 1U;
        map[kOctetBits - 1 - pos] = static_cast<char>('.' + inField * (2U + bit));
    }
    line.Append(std::string_view(map, kOctetBits));
    return FieldValue(octet, lowBit, highBit);
}

// ", " and the value, or ", 0x" and at least two upper-case hex digits;
// appended at once (the line is built for every field printed).
void AppendValue(FieldLineText& line, std::int64_t value, BitValueStyle style) {
    char text[24] = {',', ' ', '0', 'x'};
    if (style == BitValueStyle::kHex) {
        char reversed[16];
        int count = 0;
        auto rest = static_cast<std::uint64_t>(value);
        do {
            reversed[count++] = kUpperHexDigits[rest & 0xFU];
            rest >>= 4;
        } while (rest != 0);
        if (count < 2) reversed[count++] = '0';
        std::size_t used = 4;
        while (count > 0) text[used++] = reversed[--count];
        line.Append(std::string_view(text, used));
        return;
    }
    const auto result = std::to_chars(text + 2, text + sizeof text, value);
    line.Append(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

void AppendText(FieldLineText& line, std::string_view text, FieldJoin join) {
    switch (join) {
        case FieldJoin::kComma:
            line.Append(", ");
            break;
        case FieldJoin::kCommaOrLed:
            if (!text.starts_with(", ") && !text.starts_with(" = ")) line.Append(", ");
            break;
        case FieldJoin::kDirect:
            break;
        case FieldJoin::kNone:
            return;
    }
    line.Append(text);
}

// ", <value>" and the row's text as the form joins it.
void AppendValueAndText(FieldLineText& line, std::int64_t value, const BitField& row,
                        const FieldForm& form) {
    AppendValue(line, value, form.value);
    const bool bare = form.bareWithoutTexts && row.texts.empty() && row.fallback.empty();
    if (!bare) AppendText(line, row.texts.Lookup(value, row.fallback), form.join);
}

std::optional<std::uint8_t> Read(const OctetView& view, int offset) {
    return view.ReadAt(offset);
}

std::optional<std::uint8_t> Read(const ByteView& view, int offset) {
    if (offset < 0) return std::nullopt;
    const auto octet = view.PeekNumber(offset, 1);
    if (!octet) return std::nullopt;
    return static_cast<std::uint8_t>(*octet);
}

template <typename View>
int PrintFrom(OutputPrinter& printer, const View& view, std::string_view indent,
              const BitField& row, const FieldForm& form) {
    std::uint8_t octet = 0;
    const std::uint8_t* held = nullptr;
    if (const auto read = Read(view, row.octet)) {
        octet = *read;
        held = &octet;
    }
    // A line dropped unseen: the field's value is all the caller keeps.
    if (printer.DropsLines()) return FieldValue(octet, row.lowBit, row.highBit);
    FieldLineText line;
    if (form.plain) {
        line.Append(indent);
        line.Append(row.label);
    }
    const int value = FormatField(line, held, row, form);
    if (form.plain) {
        printer.PrintPlain(line.View());
    } else {
        printer.PrintLine(indent, row.label, line.View());
    }
    return value;
}

}  // namespace

void FieldLineText::Spill(std::string_view text) {
    if (!spilled_) {
        large_.assign(room_.data(), size_);
        spilled_ = true;
    }
    large_ += text;
}

int FormatField(FieldLineText& line, const std::uint8_t* octet, const BitField& row,
                const FieldForm& form) {
    if (!form.lead.empty()) line.Append(form.lead);
    const int value = AppendMap(line, octet != nullptr ? *octet : 0U, row.lowBit, row.highBit);
    AppendValueAndText(line, value, row, form);
    return value;
}

}  // namespace quorvan

namespace quorvan {

int PrintField(OutputPrinter& printer, const OctetView& view, std::string_view indent,
               const BitField& row, const FieldForm& form) {
    return PrintFrom(printer, view, indent, row, form);
}

int PrintField(OutputPrinter& printer, const ByteView& view, std::string_view indent,
               const BitField& row, const FieldForm& form) {
    return PrintFrom(printer, view, indent, row, form);
}

std::string FieldText(const OctetView& view, const BitField& row, const FieldForm& form) {
    const auto octet = view.ReadAt(row.octet);
    FieldLineText line;
    FormatField(line, octet ? &*octet : nullptr, row, form);
    return std::string(line.View());
}

void PrintFields(OutputPrinter& printer, const OctetView& view, std::string_view indent,
                 std::span<const BitField> rows, const FieldForm& form) {
    for (const BitField& row : rows) PrintFrom(printer, view, indent, row, form);
}

void PrintFields(OutputPrinter& printer, const ByteView& view, std::string_view indent,
                 std::span<const BitField> rows, const FieldForm& form) {
    for (const BitField& row : rows) PrintFrom(printer, view, indent, row, form);
}

OctetView CellView(OctetBuffer& buffer, int index) {
    if (index < 0 || index > buffer.ReadableLastIndex()) return OctetView(buffer, 0, 0);
    return OctetView(buffer, index, buffer.ReadableLastIndex() + 1);
}

std::string BitStream::Read(OutputPrinter& printer, std::string_view indent, int bitCount,
                            std::int64_t& value) {
    std::string result;
    std::uint64_t bits = 0;
    int remaining = bitCount;
    while (remaining > 0 && octet_ < view_.Remaining()) {
        if (bitsLeft_ == 8) {
            printer.SetPrintAlignLeft(0);
            printer.PrintLine(indent, "Octet ", view_.BitmapAndHex(octet_, 0, 7), -1);
            printer.SetPrintAlignLeft(-1);
        }
        const int taken = std::min(bitsLeft_, remaining);
        const OctetView::BitMapValue field =
            view_.BitMapAndValue(octet_, bitsLeft_ - taken, bitsLeft_ - 1);
        result += ' ';
        result += field.map;
        bits = bits << taken | static_cast<std::uint64_t>(field.value);
        remaining -= taken;
        bitsLeft_ -= taken;
        if (bitsLeft_ == 0) {
            bitsLeft_ = 8;
            ++octet_;
        }
    }
    value = static_cast<std::int64_t>(bits);
    return result;
}

std::int64_t BitStream::ReadField(OutputPrinter& printer, std::string_view indent,
                                  const BitField& row, const FieldForm& form, FieldLineText& line) {
    if (!form.lead.empty()) line.Append(form.lead);
    std::int64_t value = 0;
    line.Append(Read(printer, indent, row.highBit - row.lowBit + 1, value));
    AppendValueAndText(line, value, row, form);
    return value;
}

std::int64_t BitStream::PrintField(OutputPrinter& printer, std::string_view indent,
                                   const BitField& row, const FieldForm& form) {
    FieldLineText line;
    const std::int64_t value = ReadField(printer, indent, row, form, line);
    printer.PrintLine(indent, row.label, line.View());
    return value;
}

}  // namespace quorvan
