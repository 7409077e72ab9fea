#include "framework/OctetView.h"

#include <cstdio>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

// A buffer grown for a long record (Dorvant) reads past cell 4096.
OctetView::OctetView(OctetBuffer& buffer, int first, int end)
    : BoundedCursor(std::clamp(first, 0, buffer.ReadableLastIndex() + 1),
                    std::clamp(end, 0, buffer.ReadableLastIndex() + 1)),
      buffer_(&buffer) {}

std::uint32_t OctetView::Number(int count, ByteOrder order) {
    if (count < 1 || count > 4) return 0;
    const int at = Take(count);
    if (at < 0) return 0;
    return AssembleNumber(count, order, [&](int k) { return buffer_->ReadOctetDecimal(at + k); });
}

std::optional<std::uint8_t> OctetView::Peek(int offset) const {
    const auto value = PeekNumber(offset, 1);
    if (!value) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

std::optional<std::uint32_t> OctetView::PeekNumber(int offset, int count, ByteOrder order) const {
    if (count < 1 || count > 4 || offset < 0 || !Has(offset + count)) return std::nullopt;
    const int at = Position() + offset;
    // The view lies inside the buffer: the cells of the message array are
    // read directly, those of a grown buffer past it through the reader.
    if (at + count <= kOctetBufferCells) {
        const OctetArray& cells = buffer_->MessageOctets();
        return AssembleNumber(count, order,
                              [&](int k) { return cells[static_cast<std::size_t>(at + k)]; });
    }
    return AssembleNumber(count, order, [&](int k) { return buffer_->GetArrayByte(at + k); });
}

std::span<const std::uint8_t> OctetView::PeekOctets() const {
    const int end = std::min(End(), kOctetBufferCells);
    if (Position() >= end) return {};
    return std::span<const std::uint8_t>(buffer_->MessageOctets())
        .subspan(static_cast<std::size_t>(Position()), static_cast<std::size_t>(end - Position()));
}

std::optional<std::uint8_t> OctetView::ReadAt(int offset) const {
    if (offset < 0 || !Has(offset + 1)) return std::nullopt;
    return static_cast<std::uint8_t>(buffer_->ReadOctetDecimal(Position() + offset));
}

std::string OctetView::Hex(int offset, int count) const {
    std::string out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(std::min(count, kOctetBufferCells)) * 2);
    for (int k = 0; k < count; ++k) {
        const int octet = ReadAt(offset + k).value_or(0);
        out += kUpperHexDigits[octet >> 4];
        out += kUpperHexDigits[octet & 0xF];
    }
    return out;
}

OctetView::BitMapValue OctetView::BitMapAndValue(int offset, int lowBit, int highBit,
                                                 int length) const {
    BitMapValue field;
    if (const auto octet = ReadAt(offset)) {
        ConvertBitFieldInto(*octet, lowBit, highBit, length, field.map, field.value);
    }
    return field;
}

std::string OctetView::BitmapAndDecimal(int offset, int lowBit, int highBit, int length) const {
    BitMapValue field = BitMapAndValue(offset, lowBit, highBit, length);
    field.map += ", ";
    field.map += std::to_string(field.value);
    return std::move(field.map);
}

std::string OctetView::BitmapAndHex(int offset, int lowBit, int highBit, int length) const {
    BitMapValue field = BitMapAndValue(offset, lowBit, highBit, length);
    field.map += ", 0x";
    // Upper-case hex, two digits at least.
    auto value = static_cast<std::uint32_t>(field.value);
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kUpperHexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (n < 2) digits[n++] = '0';
    while (n > 0) field.map += digits[--n];
    return std::move(field.map);
}

std::string OctetView::HexString(int offset, int count, bool reversed) const {
    if (!reversed) return Hex(offset, count);
    std::string out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(std::min(count, kOctetBufferCells)) * 2);
    for (int k = count - 1; k >= 0; --k) out += TwoHexDigits(ReadAt(offset + k).value_or(0));
    return out;
}

std::string OctetView::DecimalString(int offset, int count, bool leastFirst) const {
    // A double, as the buffer's reader sums: exact up to 53 bits, and the
    // same rounding past them.
    double sum = 0;
    for (int k = 0; k < count; ++k) {
        const int at = leastFirst ? offset + count - 1 - k : offset + k;
        sum = sum * 256 + ReadAt(at).value_or(0);
    }
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", sum);
    return text;
}

OctetView OctetView::Sub(int n) {
    const int first = Position();
    if (!Has(n)) {
        Skip(n);  // fails: the cursor goes to the end
        return OctetView(*buffer_, first, End());
    }
    Skip(n);
    return OctetView(*buffer_, first, first + n);
}

OctetView MessageView(DecodeContext& ctx, int first) {
    return OctetView(ctx.Buffer(), first, ctx.Message().Get_SIFLastOctet() + 1);
}

OctetView CellRange(OctetBuffer& buffer, int first, int count) {
    const int cells = buffer.ReadableLastIndex() + 1;
    if (first < 0 || first >= cells || count <= 0) return OctetView(buffer, 0, 0);
    return OctetView(buffer, first, std::min(first, cells - count) + count);
}

// ---- Tag-length-value items ----

std::optional<TlvItem> TlvWalker::Next() {
    const int header = layout_.HeaderOctets();
    if (stopped_ || area_.End() - position_ < header) return std::nullopt;
    OctetView at(area_.Buffer(), position_, area_.End());
    TlvItem item;
    item.start = position_;
    item.tag = at.PeekNumber(0, layout_.tagOctets, layout_.order).value_or(0);
    item.length = at.PeekNumber(layout_.lengthAt, layout_.lengthOctets, layout_.order).value_or(0);
    long long valueLength = item.length;
    if (layout_.lengthIncludesHeader) {
        valueLength -= header;
        if (valueLength < 0) {
            item.status = TlvStatus::kLengthBelowHeader;
            valueLength = 0;
        }
    }
    item.valueStart = position_ + header;
    const long long valueEnd = item.valueStart + valueLength;
    if (valueEnd > area_.End()) {
        if (item.status == TlvStatus::kOk) item.status = TlvStatus::kOverlong;
        item.valueEnd = area_.End();
    } else {
        item.valueEnd = static_cast<int>(valueEnd);
    }
    const int align = std::max(layout_.align, 1);
    const long long used = item.valueEnd - item.start;
    const long long next = item.start + (used + align - 1) / align * align;
    item.next = static_cast<int>(std::min<long long>(next, area_.End() + align));
    if (item.status != TlvStatus::kOk) {
        stopped_ = true;
        position_ = area_.End();
    } else {
        position_ = item.next;
    }
    return item;
}

OctetView TlvWalker::Header(const TlvItem& item) const {
    return OctetView(area_.Buffer(), item.start, item.valueStart);
}

OctetView TlvWalker::Value(const TlvItem& item) const {
    return OctetView(area_.Buffer(), item.valueStart, item.valueEnd);
}

}  // namespace quorvan
