#include "framework/OctetView.h"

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
    // The view lies inside the buffer: the cells are read directly.
    const OctetArray& cells = buffer_->MessageOctets();
    return AssembleNumber(count, order,
                          [&](int k) { return cells[static_cast<std::size_t>(at + k)]; });
}

std::optional<std::uint8_t> OctetView::ReadAt(int offset) const {
    if (offset < 0 || !Has(offset + 1)) return std::nullopt;
    return static_cast<std::uint8_t>(buffer_->ReadOctetDecimal(Position() + offset));
}

std::uint32_t OctetView::Bits(int offset, int lowBit, int width) const {
    if (lowBit < 0 || width < 1 || lowBit + width > 8) return 0;
    const auto octet = ReadAt(offset);
    if (!octet) return 0;
    return (static_cast<std::uint32_t>(*octet) >> lowBit) & ((1U << width) - 1U);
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

OctetView MessageView(QuorvanDecoder& qd, int first) {
    return OctetView(qd, first, qd.Get_SIFLastOctet() + 1);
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
