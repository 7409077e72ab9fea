// Bounded octet cursors: OctetView over the message octet buffer and
// ByteView over any octet span, with numbers in both byte orders, sub-views
// and a tag-length-value walker.
//
// A view covers [first, end) and never reads outside it, whatever the
// octets say: a read that does not fit returns 0, moves the cursor to the
// end and sets the Failed() flag, which stays set. OctetView reads through
// the buffer's marking readers, so every octet a decoder takes from it
// counts as read in the audit of unread octets; Peek reads without marking.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvan {

class OctetBuffer;

enum class ByteOrder { kBigEndian, kLittleEndian };

// The count octets (1..4) that fetch(0..count-1) gives, as one number.
template <typename Fetch>
constexpr std::uint32_t AssembleNumber(int count, ByteOrder order, Fetch&& fetch) {
    std::uint32_t value = 0;
    for (int k = 0; k < count; ++k) {
        const int at = order == ByteOrder::kBigEndian ? k : count - 1 - k;
        value = value << 8 | static_cast<std::uint32_t>(fetch(at) & 0xFF);
    }
    return value;
}

// Reading state shared by both views: the cursor and the end of the view.
class BoundedCursor {
  public:
    int Position() const { return position_; }
    int End() const { return end_; }
    int Remaining() const { return end_ - position_; }
    bool AtEnd() const { return position_ >= end_; }
    bool Has(int n) const { return n >= 0 && n <= Remaining(); }
    bool Failed() const { return failed_; }
    // Moves the cursor n octets on; false (cursor at the end) when they are not there.
    bool Skip(int n) { return Take(n) >= 0; }

  protected:
    BoundedCursor(int first, int end) : position_(first), end_(std::max(first, end)) {}
    // Start of n octets at the cursor, the cursor moved past them; -1 with
    // the cursor at the end and the flag set when they do not fit.
    int Take(int n) {
        if (!Has(n)) {
            position_ = end_;
            failed_ = true;
            return -1;
        }
        const int at = position_;
        position_ += n;
        return at;
    }

  private:
    int position_;
    int end_;
    bool failed_ = false;
};

// A view of message buffer cells [first, end), cut to the buffer.
class OctetView : public BoundedCursor {
  public:
    OctetView(OctetBuffer& buffer, int first, int end);

    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1, ByteOrder::kBigEndian)); }
    std::uint16_t U16(ByteOrder order = ByteOrder::kBigEndian) {
        return static_cast<std::uint16_t>(Number(2, order));
    }
    std::uint32_t U24(ByteOrder order = ByteOrder::kBigEndian) { return Number(3, order); }
    std::uint32_t U32(ByteOrder order = ByteOrder::kBigEndian) { return Number(4, order); }
    // count (1..4) octets as one number.
    std::uint32_t Number(int count, ByteOrder order);

    // The octet `offset` places after the cursor, not marked and the cursor
    // not moved; nothing outside the view.
    std::optional<std::uint8_t> Peek(int offset = 0) const;
    // count octets from `offset` after the cursor, not marked.
    std::optional<std::uint32_t> PeekNumber(int offset, int count,
                                            ByteOrder order = ByteOrder::kBigEndian) const;
    // The octet `offset` places after the cursor, marked read, the cursor
    // not moved; nothing outside the view.
    std::optional<std::uint8_t> ReadAt(int offset) const;

    // The octets from the cursor to the end of the view as one span, not
    // marked and the cursor not moved, for a copy taken as a whole (a record
    // handed to a reader that keeps octets of its own). Only cells of the
    // message array (0 to 4096) are in it.
    std::span<const std::uint8_t> PeekOctets() const;

    // Bits lowBit..lowBit+width-1 (0 the least significant) of the octet
    // `offset` places after the cursor, marked read as ReadAt marks it (also
    // when the field is empty), the cursor not moved; a field running past
    // bit 7 is cut there; 0 for an octet outside the view or an empty field.
    int Bits(int offset, int lowBit, int width) const {
        const auto octet = ReadAt(offset);
        if (!octet || lowBit < 0 || lowBit > 7 || width < 1) return 0;
        return (*octet >> lowBit) & ((1 << std::min(width, 8 - lowBit)) - 1);
    }
    // count octets from `offset` after the cursor as upper-case hex, two
    // digits each, marked read, the cursor not moved; an octet outside the
    // view gives "00".
    std::string Hex(int offset, int count = 1) const;

    // The bit map of bits lowBit..highBit (0 the least significant) of the
    // octet `offset` places after the cursor, `length` positions, most
    // significant first, with "." outside the field, and the field's value;
    // marked read as ReadAt marks it, the cursor not moved. An octet outside
    // the view, or a field that does not fit the map, gives an empty map and 0.
    struct BitMapValue {
        std::string map;
        std::int32_t value = 0;
    };
    BitMapValue BitMapAndValue(int offset, int lowBit, int highBit, int length = 8) const;
    std::string BitMap(int offset, int lowBit, int highBit, int length = 8) const {
        return BitMapAndValue(offset, lowBit, highBit, length).map;
    }
    // "<map>, <value>" with the value in decimal.
    std::string BitmapAndDecimal(int offset, int lowBit, int highBit, int length = 8) const;
    // "<map>, 0x<value>" with the value in upper-case hex, two digits at least.
    std::string BitmapAndHex(int offset, int lowBit, int highBit, int length = 8) const;
    // count octets from `offset` after the cursor as upper-case hex, the last
    // first when `reversed`; marked read, an octet outside the view gives "00".
    std::string HexString(int offset, int count, bool reversed = false) const;
    // count octets from `offset` after the cursor as one unsigned number in
    // decimal text, the first octet the most significant (the least when
    // `leastFirst`); marked read, an octet outside the view counts as 0.
    std::string DecimalString(int offset, int count, bool leastFirst = false) const;

    // The next n octets as a view of their own, the cursor moved past them.
    // When they are not all there, the view holds what is left and this
    // view fails.
    OctetView Sub(int n);
    // The view from the cursor to the end, the cursor not moved.
    OctetView Rest() const { return OctetView(*buffer_, Position(), End()); }

    OctetBuffer& Buffer() const { return *buffer_; }

  private:
    OctetBuffer* buffer_;
};

class DecodeContext;
class QuorvanDecoder;

// The view from `first` to the end of the current message (its last SIF
// octet included), never past the buffer.
OctetView MessageView(DecodeContext& ctx, int first);

// The view of `count` cells from `first` on, cut to the end of the buffer;
// empty when `first` lies outside the buffer or count is not positive.
OctetView CellRange(OctetBuffer& buffer, int first, int count);
// A count of CellRange that reaches the end of the buffer, grown or not.
inline constexpr int kToBufferEnd = 0x7FFFFFFF;

// A view of an octet span (file headers, captured packets).
class ByteView : public BoundedCursor {
  public:
    explicit ByteView(std::span<const std::uint8_t> octets)
        : BoundedCursor(0, static_cast<int>(std::min<std::size_t>(octets.size(), kMaxSize))),
          octets_(octets) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1, ByteOrder::kBigEndian)); }
    std::uint16_t U16(ByteOrder order = ByteOrder::kBigEndian) {
        return static_cast<std::uint16_t>(Number(2, order));
    }
    std::uint32_t U24(ByteOrder order = ByteOrder::kBigEndian) { return Number(3, order); }
    std::uint32_t U32(ByteOrder order = ByteOrder::kBigEndian) { return Number(4, order); }
    std::uint32_t Number(int count, ByteOrder order) {
        if (count < 1 || count > 4) return 0;
        const int at = Take(count);
        if (at < 0) return 0;
        return AssembleNumber(count, order, [&](int k) { return octets_[Index(at + k)]; });
    }
    std::optional<std::uint32_t> PeekNumber(int offset, int count,
                                            ByteOrder order = ByteOrder::kBigEndian) const {
        if (count < 1 || count > 4 || offset < 0 || !Has(offset + count)) return std::nullopt;
        const int at = Position() + offset;
        return AssembleNumber(count, order, [&](int k) { return octets_[Index(at + k)]; });
    }
    // The next n octets, the cursor moved past them; empty and failed when
    // they are not all there.
    std::span<const std::uint8_t> Octets(int n) {
        const int at = Take(n);
        if (at < 0) return {};
        return octets_.subspan(Index(at), static_cast<std::size_t>(n));
    }

  private:
    static constexpr std::size_t kMaxSize = 0x7FFFFFFF;
    static std::size_t Index(int at) { return static_cast<std::size_t>(at); }
    std::span<const std::uint8_t> octets_;
};

// ---- Tag-length-value items ----

// How the items of one protocol are laid out: the tag, then (lengthAt
// octets after the item's start) the length; the length counts the header
// when lengthIncludesHeader is set; items start on multiples of `align`.
struct TlvLayout {
    int tagOctets = 1;
    int lengthAt = 1;
    int lengthOctets = 1;
    bool lengthIncludesHeader = false;
    int align = 1;
    ByteOrder order = ByteOrder::kBigEndian;

    int HeaderOctets() const { return std::max(tagOctets, lengthAt + lengthOctets); }
};

enum class TlvStatus {
    kOk,
    kLengthBelowHeader,  // a length that counts the header is smaller than it
    kOverlong,           // the value runs past the end of the view
};

struct TlvItem {
    int start = 0;             // first octet of the item
    std::uint32_t tag = 0;     // as coded (read without marking)
    std::uint32_t length = 0;  // as coded (read without marking)
    TlvStatus status = TlvStatus::kOk;
    int valueStart = 0;
    int valueEnd = 0;  // one past the value, cut to the end of the view
    int next = 0;      // start of the following item (after its padding)
};

// Frames items one after the other inside a view. The header is read
// without marking: the decoder reads (and so marks) what it prints, through
// Header() and Value(). The walk stops after an item whose status is not
// kOk, and when fewer octets than a header are left (Leftover()).
class TlvWalker {
  public:
    TlvWalker(const OctetView& area, const TlvLayout& layout)
        : area_(area), layout_(layout), position_(area.Position()) {}

    std::optional<TlvItem> Next();
    int Position() const { return position_; }
    // Octets after the last whole item that hold no header.
    int Leftover() const { return stopped_ ? 0 : std::max(0, area_.End() - position_); }

    OctetView Header(const TlvItem& item) const;
    OctetView Value(const TlvItem& item) const;

  private:
    OctetView area_;
    TlvLayout layout_;
    int position_;
    bool stopped_ = false;
};

}  // namespace quorvan
