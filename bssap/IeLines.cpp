#include "bssap/IeLines.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;
constexpr std::string_view kLengthError = "ERROR : Invalid Length Indicator";

constexpr FieldForm kIeBareForm{.join = FieldJoin::kNone};

int PrintOne(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
             BitField row, const FieldForm& form) {
    row.octet = at;
    return PrintField(ctx.Printer(), octets, indent, row, form);
}

constexpr FieldForm kIeMeaningForm{.join = FieldJoin::kCommaOrLed};

}  // namespace

std::string IeIndent(std::string_view indent, int more) {
    std::string out(indent);
    out.append(static_cast<std::size_t>(std::max(more, 0)), ' ');
    return out;
}

int IeOctet(const OctetView& octets, int at) {
    return octets.ReadAt(at).value_or(0);
}

int IeOctets16(const OctetView& octets, int at) {
    const int high = IeOctet(octets, at);
    return high * 256 + IeOctet(octets, at + 1);
}

std::string IeOctetHex(const OctetView& octets, int at) {
    return TwoHexDigits(IeOctet(octets, at));
}

OctetView IeAfter(const OctetView& octets, int at) {
    OctetView after = octets;
    after.Skip(std::max(at, 0));
    return after.Rest();
}

OctetView IeFirst(const OctetView& octets, int count) {
    OctetView first = octets.Rest();
    return first.Sub(std::clamp(count, 0, first.Remaining()));
}

std::string IeOctetValue(const OctetView& octets, int at) {
    return octets.Has(at + 1) && at >= 0 ? octets.BitmapAndHex(at, 0, 7)
                                         : GetBitmapAndHexValue("00", 0, 7, kOctetBits);
}

std::string IeFieldValue(const OctetView& octets, int at, int firstBit, int lastBit, int* value) {
    const auto octet = octets.ReadAt(at);
    FieldLineText text;
    const int field = FormatField(text, octet ? &*octet : nullptr,
                                  BitField{0, firstBit, lastBit, {}}, kIeBareForm);
    if (value != nullptr) *value = field;
    return std::string(text.View());
}

std::string IeBitMap(const OctetView& octets, int at, int firstBit, int lastBit, int* value) {
    if (at < 0 || !octets.Has(at + 1)) {
        if (value != nullptr) *value = 0;
        return GetBitMapFromDecimal(0, firstBit, lastBit, kOctetBits);
    }
    OctetView::BitMapValue field = octets.BitMapAndValue(at, firstBit, lastBit);
    if (value != nullptr) *value = field.value;
    return std::move(field.map);
}

std::string IeWithMeaning(std::string value, std::string_view meaning) {
    if (!meaning.starts_with(", ") && !meaning.starts_with(" = ")) value += ", ";
    value += meaning;
    return value;
}

void PrintIeOctet(DecodeContext& ctx, std::string_view indent, std::string_view label,
                  const OctetView& octets, int at) {
    ctx.Printer().PrintLine(indent, label, IeOctetValue(octets, at));
}

int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit) {
    return PrintOne(ctx, indent, octets, at, BitField{0, firstBit, lastBit, label}, kIeBareForm);
}

int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::string_view meaning) {
    return PrintOne(ctx, indent, octets, at, BitField{0, firstBit, lastBit, label, {}, meaning},
                    kIeMeaningForm);
}

int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::span<const ValueText> meanings, std::string_view fallback) {
    return PrintOne(ctx, indent, octets, at,
                    BitField{0, firstBit, lastBit, label, meanings, fallback}, kIeMeaningForm);
}

int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::span<const RangeText> meanings, std::string_view fallback) {
    return PrintOne(ctx, indent, octets, at,
                    BitField{0, firstBit, lastBit, label, meanings, fallback}, kIeMeaningForm);
}

int PrintIeFlag(DecodeContext& ctx, std::string_view indent, std::string_view label,
                const OctetView& octets, int at, int bit, std::string_view whenSet,
                std::string_view whenClear) {
    const ValueText texts[] = {{1, whenSet}, {0, whenClear}};
    return PrintOne(ctx, indent, octets, at, BitField{0, bit, bit, label, texts}, kIeMeaningForm);
}

void PrintIeFields(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                   std::span<const BitField> fields) {
    PrintFields(ctx.Printer(), IeAfter(octets, at), indent, fields, kIeFieldForm);
}

void PrintIeLengthError(DecodeContext& ctx, std::string_view indent) {
    ctx.Printer().PrintLine(IeIndent(indent, 1), kLengthError, "");
}

bool IeLengthBelow(DecodeContext& ctx, std::string_view indent, int length, int minimum) {
    if (length >= minimum) return false;
    PrintIeLengthError(ctx, indent);
    return true;
}

bool IeLengthOtherThan(DecodeContext& ctx, std::string_view indent, int length, int exact) {
    if (length == exact) return false;
    PrintIeLengthError(ctx, indent);
    return true;
}

int PrintIeFieldTable(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent, std::span<const BitField> fields, int minimum) {
    if (IeLengthBelow(ctx, indent, length, minimum)) return length;
    const std::string in1 = IeIndent(indent, 1);
    for (const BitField& f : fields) {
        if (f.octet < length) PrintField(ctx.Printer(), octets, in1, f, kIeFieldForm);
    }
    return length;
}

int PrintIeNumber(DecodeContext& ctx, std::string_view indent, std::string_view label,
                  const OctetView& octets, int at, int count) {
    long long value = 0;
    for (int k = 0; k < count; ++k) value = value * 256 + IeOctet(octets, at + k);
    ctx.Printer().PrintLine(indent, label, std::to_string(value));
    return static_cast<int>(value);
}

void PrintIeHexString(DecodeContext& ctx, std::string_view indent, std::string_view label,
                      const OctetView& octets, int at, int count) {
    ctx.Printer().PrintLine(indent, label, IeHexRun(octets, at, count, "", ""));
}

std::string IeTbcdDigits(const OctetView& octets, int at, int count) {
    std::string digits;
    for (int k = std::max(at, 0); k < at + count && octets.Has(k + 1); ++k) {
        const int octet = IeOctet(octets, k);
        if ((octet & 0x0F) != 0x0F) digits += IeHexDigit(octet);
        if ((octet >> 4) != 0x0F) digits += IeHexDigit(octet >> 4);
    }
    return digits;
}

void PrintIeHexDump(DecodeContext& ctx, const OctetView& octets, int at, int count,
                    std::string_view indent) {
    ctx.Printer().Print_Hex_Octets(octets.Position() + at, count, indent);
}

char IeHexDigit(int value) {
    return "0123456789ABCDEF"[value & 0x0F];
}

std::string IeHexRun(const OctetView& octets, int at, int count, std::string_view before,
                     std::string_view between) {
    std::string out;
    for (int k = std::max(at, 0); k < at + count && octets.Has(k + 1); ++k) {
        if (k > std::max(at, 0)) out += between;
        out += before;
        out += TwoHexDigits(octets.ReadAt(k).value_or(0));
    }
    return out;
}

}  // namespace quorvan
