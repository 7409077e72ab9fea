// Bit fields of octets: the one row type that describes a field, and the
// one printer that prints it as a line.
//
//   constexpr BitField kOctet1[] = {
//       {0, 7, 7, "Extension indicator", kExtension},
//       {0, 0, 6, "Nature of address indicator", kNatures, "spare"},
//   };
//   for (const BitField& f : kOctet1) PrintField(ctx.Printer(), view, indent, f, kMyForm);
//
// A field line is the label and "<lead><bit map>, <value>" followed by the
// text of the value as the form says; the bit map has eight positions, most
// significant first, with "." outside the field. The octet is read (and so
// marked for the audit of unread octets) through the view; an octet the view
// does not hold is not read and counts as 0.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/OctetView.h"
#include "framework/ValueText.h"

namespace quorvan {

class OutputPrinter;

// The texts of a field's values: rows of single values or of ranges.
class FieldTexts {
  public:
    constexpr FieldTexts() = default;
    constexpr FieldTexts(std::span<const ValueText> rows) : values_(rows) {}
    constexpr FieldTexts(std::span<const RangeText> rows) : ranges_(rows) {}
    template <std::size_t N>
    constexpr FieldTexts(const ValueText (&rows)[N]) : values_(rows) {}
    template <std::size_t N>
    constexpr FieldTexts(const RangeText (&rows)[N]) : ranges_(rows) {}

    constexpr bool empty() const { return values_.empty() && ranges_.empty(); }
    // The text of the value, or the fallback when no row names it.
    std::string_view Lookup(std::int64_t value, std::string_view fallback) const {
        return values_.empty() ? LookupText(ranges_, value, fallback)
                               : LookupText(values_, value, fallback);
    }

  private:
    std::span<const ValueText> values_;
    std::span<const RangeText> ranges_;
};

// One bit field: the octet that holds it (counted from the view's cursor,
// 0 the first), its lowest and highest bit (0 the least significant), its
// label, the texts of its values and the text of a value no row names.
struct BitField {
    int octet = 0;
    int lowBit = 0;
    int highBit = 7;
    std::string_view label;
    FieldTexts texts = {};
    std::string_view fallback = {};
};

// How the text of the value follows it.
enum class FieldJoin : std::uint8_t {
    kComma,       // ", " and the text (an empty text leaves the line ending in ", ")
    kCommaOrLed,  // as kComma, but a text that begins with ", " or " = " follows directly
    kDirect,      // the text follows the value directly
    kNone,        // no text: the line ends after the value
};

// The shape of a protocol family's field lines.
struct FieldForm {
    std::string_view lead = {};  // before the bit map
    BitValueStyle value = BitValueStyle::kDecimal;
    FieldJoin join = FieldJoin::kComma;
    // A row without texts and without fallback ends after the value.
    bool bareWithoutTexts = false;
    // The label and the value as one plain line (no print column).
    bool plain = false;
};

// A field line's value built in place: no allocation unless it is longer
// than the room kept for it.
class FieldLineText {
  public:
    FieldLineText() = default;
    FieldLineText(const FieldLineText&) = delete;
    FieldLineText& operator=(const FieldLineText&) = delete;

    // Inline: every field line appends its parts here.
    void Append(std::string_view text) {
        if (!spilled_ && size_ + text.size() <= kRoom) {
            std::copy(text.begin(), text.end(), room_.begin() + static_cast<std::ptrdiff_t>(size_));
            size_ += text.size();
            return;
        }
        Spill(text);
    }
    void Append(char c) { Append(std::string_view(&c, 1)); }
    std::string_view View() const {
        return spilled_ ? std::string_view(large_) : std::string_view(room_.data(), size_);
    }

  private:
    // The text appended once the room is full.
    void Spill(std::string_view text);

    static constexpr std::size_t kRoom = 240;
    std::array<char, kRoom> room_;  // only the first size_ characters are set
    std::size_t size_ = 0;
    bool spilled_ = false;
    std::string large_;
};

// The value text of the field ("<lead><bit map>, <value>" and the text as
// the form joins it) of `octet` (none: an octet the view does not hold,
// taken as 0); returns the field's value.
int FormatField(FieldLineText& line, const std::uint8_t* octet, const BitField& row,
                const FieldForm& form);

// The value text FormatField gives for the field of the octet `row.octet`
// places after the view's cursor (read and marked; an octet the view does
// not hold counts as 0), for a line that goes on after it.
std::string FieldText(const OctetView& view, const BitField& row, const FieldForm& form = {});

// Prints the field of the octet `row.octet` places after the view's cursor
// as one line (the cursor does not move); returns the field's value.
int PrintField(OutputPrinter& printer, const OctetView& view, std::string_view indent,
               const BitField& row, const FieldForm& form = {});
// The same for octets held outside the message buffer.
int PrintField(OutputPrinter& printer, const ByteView& view, std::string_view indent,
               const BitField& row, const FieldForm& form = {});
// Every row, in order.
void PrintFields(OutputPrinter& printer, const OctetView& view, std::string_view indent,
                 std::span<const BitField> rows, const FieldForm& form = {});
void PrintFields(OutputPrinter& printer, const ByteView& view, std::string_view indent,
                 std::span<const BitField> rows, const FieldForm& form = {});

// The view from buffer cell `index` to the end of the buffer; empty for a
// cell outside it.
OctetView CellView(OctetBuffer& buffer, int index);

// Bits read most significant first across octet boundaries (fields that do
// not keep to octets), from the first octet of a view on. Each octet the
// stream enters is printed first as an "Octet " line: its map and its value
// in hex, the label at the left margin. The octets are read (and marked)
// through the view.
//
// A row read from the stream is as wide as its field (highBit - lowBit + 1);
// where it lies is the stream's own: the row's octet is not used.
class BitStream {
  public:
    explicit BitStream(const OctetView& view) : view_(view) {}

    // Whether `bits` more bits lie in the view.
    bool Has(int bits) const {
        return octet_ < view_.Remaining() &&
               static_cast<long long>(view_.Remaining() - 1 - octet_) * 8 + bitsLeft_ >= bits;
    }
    // The octet the next bit is in (0 the view's first) and the bits of it
    // still unread (8 a whole octet).
    int Octet() const { return octet_; }
    int BitsLeft() const { return bitsLeft_; }

    // Reads bitCount bits, printing the "Octet " line of each octet entered;
    // returns the maps of the bits read, each after a blank, and sets `value`
    // to the bits as an unsigned number (exact up to 63 bits, longer strings
    // keep the low 64 bits). The stream stops at the end of the view.
    std::string Read(OutputPrinter& printer, std::string_view indent, int bitCount,
                     std::int64_t& value);
    // Reads the row's bits as Read does and appends the row's value text to `line` as FormatField
    // gives it, with the maps of the bits read (each after a blank) in place
    // of the one octet's map. Returns the bits' value.
    std::int64_t ReadField(OutputPrinter& printer, std::string_view indent, const BitField& row,
                           const FieldForm& form, FieldLineText& line);
    // The same, printed as the row's line.
    std::int64_t PrintField(OutputPrinter& printer, std::string_view indent, const BitField& row,
                            const FieldForm& form);

  private:
    OctetView view_;
    int octet_ = 0;
    int bitsLeft_ = 8;
};

}  // namespace quorvan
