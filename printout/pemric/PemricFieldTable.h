// Pemric parameters described as data: the accepted length, where the
// lines go, and the rows in print order. One engine prints any such table
// through the shared line forms (printout/pemric/PemricFields.h):
//
//   constexpr RangeText kCallTypes[] = {{0, 0, "Forwarded Call"}, {1, 1, "Non-Forwarded Call"}};
//   constexpr PemricMeaning kCallType{kCallTypes, "unknown"};
//   constexpr PemricRow kRows[] = {PemricRow::Number("MSC Call type", 1, kCallType)};
//   constexpr PemricParameter kMscCallType{PemricLength::Exactly(1), kRows};
//   RunPemricFieldTable(ctx, kMscCallType, octets, indent);
//
// Decoders whose lines depend on what they read use the same meanings and
// digit builder directly.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "framework/FieldPrinter.h"
#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;
class PemricFields;

// A field's meanings: rows of single values or ranges, then (for tables whose
// names are built from the value) a naming function, then the text for every
// other value. An empty other text leaves the value ending in ", ". A table
// row takes the rows and the other text (its field's texts are data); a
// naming function serves decoders that look the text up themselves.
struct PemricMeaning {
    std::span<const RangeText> rows{};
    std::string_view other{};
    // The built name of the value, or the empty text when it names none.
    std::string (*named)(std::int64_t value) = nullptr;
};
std::string PemricMeaningText(const PemricMeaning& meaning, std::int64_t value);

// The accepted length: lengths from low to high, or one of a set.
struct PemricLength {
    int low = 0;
    int high = std::numeric_limits<int>::max();
    std::span<const int> set{};

    static constexpr PemricLength Exactly(int n) { return {n, n}; }
    static constexpr PemricLength AtLeast(int n) { return {n}; }
    static constexpr PemricLength Between(int shortest, int longest) { return {shortest, longest}; }
    static constexpr PemricLength OneOf(std::span<const int> lengths) { return {0, 0, lengths}; }
    bool Accepts(int length) const;
};

// Where a parameter prints: every line at the field indent; every line and
// the invalid-length report at the given indent; or the lines at the field
// indent and the report at the given indent.
enum class PemricIndent : std::uint8_t { kField, kGiven, kReportAtGiven };

// How a digit row finds its digits.
enum class PemricDigitForm : std::uint8_t {
    kCountedOctets,  // N at the count octet: N digit octets from the first digit octet
    kCutToCount,     // the octets from the first digit octet to the end, cut to N characters
    kToEnd,          // the octets from the first digit octet to the end; a last "F" is dropped
};
struct PemricDigits {
    PemricDigitForm form = PemricDigitForm::kCountedOctets;
    bool packed = false;  // two digits an octet, low nibble first; else the low nibble only
    int countOctet = 0;
    int firstOctet = 0;
    std::string_view none{};  // the value when N is 0 (counted octets)
};
// The digits of `count` octets from octet n (each read and marked): hex
// characters, so a nibble above 9 shows as a letter.
std::string PemricDigitText(PemricFields& f, int octet, int count, bool packed);

enum class PemricLineForm : std::uint8_t {
    kOctet,             // octet line
    kBits,              // bit-field line with its meaning (none: empty meaning)
    kBitsValue,         // bit-field line without meaning
    kNumber,            // the whole octet in decimal and its meaning
    kOctetValue,        // plain line: the whole octet in decimal
    kText,              // plain line: the row's text
    kBlank,             // blank line
    kHex,               // hex number line of `count` octets, with a meaning when given
    kDigits,            // plain line: the digits
    kDecimal,           // plain line: the number of `count` octets in decimal
    kMeaning,           // plain line: the whole octet's meaning alone
    kHexOctet,          // "0x<hex>, <meaning>" of the whole octet
    kHexOctets,         // plain line: the row's text, then `count` octets in hex in their order
    kHexOctetsDecimal,  // "0x<octets in their order>, <decimal, least significant first>"
    kPackedDigits,      // plain line: `count` octets as digits, low half first
    kWordBits,          // bit-field line of a two-octet number, 16-position bit map
    kWordBitsValue,     // the same without meaning
    kHeader,            // "<bit map>, 0x<hex>" of the whole octet under the row's label
    kBitsPlusOne,       // the field's bit map, the row's text and the field's value plus 1
};

// One line of a parameter table. Its field is the shared bit-field row:
// the octet (0 the parameter's first; the factories take octet n counted
// from 1), the bits, the label and the meaning's rows and text for every
// other value. Lines of a whole octet or of a number use the field's octet,
// label and texts alone.
struct PemricRow {
    PemricLineForm form = PemricLineForm::kBlank;
    BitField field{};
    int count = 0;  // octets of a number
    bool leastFirst = false;
    const PemricDigits* digits = nullptr;
    std::string_view text{};
    // The row is printed only for lengths from minLength to maxLength.
    int minLength = 0;
    int maxLength = std::numeric_limits<int>::max();

    // Bits `low` to `high` of octet n.
    static constexpr BitField Field(std::string_view label, int octet, int low = 0, int high = 7) {
        return {octet - 1, low, high, label};
    }
    static constexpr BitField Field(std::string_view label, int octet, int low, int high,
                                    const PemricMeaning& meaning) {
        return {octet - 1, low, high, label, meaning.rows, meaning.other};
    }

    static constexpr PemricRow Octet(int octet) {
        return {.form = PemricLineForm::kOctet, .field = Field({}, octet)};
    }
    static constexpr PemricRow Bits(std::string_view label, int octet, int low, int high,
                                    const PemricMeaning& meaning) {
        return {.form = PemricLineForm::kBits, .field = Field(label, octet, low, high, meaning)};
    }
    // A bit-field line whose meaning is empty.
    static constexpr PemricRow Bits(std::string_view label, int octet, int low, int high) {
        return {.form = PemricLineForm::kBits, .field = Field(label, octet, low, high)};
    }
    static constexpr PemricRow BitsValue(std::string_view label, int octet, int low, int high) {
        return {.form = PemricLineForm::kBitsValue, .field = Field(label, octet, low, high)};
    }
    static constexpr PemricRow Number(std::string_view label, int octet,
                                      const PemricMeaning& meaning) {
        return {.form = PemricLineForm::kNumber, .field = Field(label, octet, 0, 7, meaning)};
    }
    static constexpr PemricRow OctetValue(std::string_view label, int octet) {
        return {.form = PemricLineForm::kOctetValue, .field = Field(label, octet)};
    }
    static constexpr PemricRow Text(std::string_view label, std::string_view text) {
        return {.form = PemricLineForm::kText, .field = Field(label, 1), .text = text};
    }
    static constexpr PemricRow Blank() { return {}; }
    // Hex number line of `count` octets from octet n.
    static constexpr PemricRow Hex(std::string_view label, int octet, int count, bool leastFirst,
                                   const PemricMeaning* meaning = nullptr) {
        return {
            .form = PemricLineForm::kHex,
            .field = meaning != nullptr ? Field(label, octet, 0, 7, *meaning) : Field(label, octet),
            .count = count,
            .leastFirst = leastFirst};
    }
    // Plain line: the number of `count` octets from octet n in decimal,
    // followed by ", " and its meaning when one is given.
    static constexpr PemricRow Decimal(std::string_view label, int octet, int count,
                                       bool leastFirst, const PemricMeaning* meaning = nullptr) {
        return {
            .form = PemricLineForm::kDecimal,
            .field = meaning != nullptr ? Field(label, octet, 0, 7, *meaning) : Field(label, octet),
            .count = count,
            .leastFirst = leastFirst};
    }
    // Bits `low` to `high` (0 to 15) of the two-octet number whose octet n
    // is the least significant, with a 16-position bit map.
    static constexpr PemricRow WordBits(std::string_view label, int octet, int low, int high,
                                        const PemricMeaning& meaning) {
        return {.form = PemricLineForm::kWordBits,
                .field = Field(label, octet, low, high, meaning)};
    }
    static constexpr PemricRow WordBitsValue(std::string_view label, int octet, int low, int high) {
        return {.form = PemricLineForm::kWordBitsValue, .field = Field(label, octet, low, high)};
    }
    // Plain line: the meaning of the whole octet, without its value.
    static constexpr PemricRow Meaning(std::string_view label, int octet,
                                       const PemricMeaning& meaning) {
        return {.form = PemricLineForm::kMeaning, .field = Field(label, octet, 0, 7, meaning)};
    }
    // "0x", the octet in hex, ", " and its meaning.
    static constexpr PemricRow HexOctet(std::string_view label, int octet,
                                        const PemricMeaning& meaning) {
        return {.form = PemricLineForm::kHexOctet, .field = Field(label, octet, 0, 7, meaning)};
    }
    // Plain line: `prefix` and `count` octets from octet n in hex, in their
    // order whatever the number's order.
    static constexpr PemricRow HexOctets(std::string_view label, int octet, int count,
                                         std::string_view prefix = {}) {
        return {.form = PemricLineForm::kHexOctets,
                .field = Field(label, octet),
                .count = count,
                .text = prefix};
    }
    // "0x", `count` octets in hex in their order, ", " and their number,
    // least significant octet first, in decimal.
    static constexpr PemricRow HexOctetsDecimal(std::string_view label, int octet, int count) {
        return {.form = PemricLineForm::kHexOctetsDecimal,
                .field = Field(label, octet),
                .count = count,
                .leastFirst = true};
    }
    // Plain line: the hex digits of `count` octets from octet n, each
    // octet's low half first.
    static constexpr PemricRow PackedDigits(std::string_view label, int octet, int count) {
        return {
            .form = PemricLineForm::kPackedDigits, .field = Field(label, octet), .count = count};
    }
    // An octet's header line: its bit map and hex under a label, without
    // the octet line's ", Octet-" ending.
    static constexpr PemricRow Header(std::string_view label, int octet) {
        return {.form = PemricLineForm::kHeader, .field = Field(label, octet)};
    }
    // The field's bit map, `text` and the field's value plus 1 ("..., Class 4").
    static constexpr PemricRow BitsPlusOne(std::string_view label, int octet, int low, int high,
                                           std::string_view text) {
        return {.form = PemricLineForm::kBitsPlusOne,
                .field = Field(label, octet, low, high),
                .text = text};
    }
    static constexpr PemricRow Digits(std::string_view label, const PemricDigits& digits) {
        return {.form = PemricLineForm::kDigits, .field = Field(label, 1), .digits = &digits};
    }
    // The same row, printed only for lengths from `shortest` to `longest`.
    constexpr PemricRow When(int shortest, int longest = std::numeric_limits<int>::max()) const {
        PemricRow row = *this;
        row.minLength = shortest;
        row.maxLength = longest;
        return row;
    }
};

struct PemricParameter {
    PemricLength length;
    std::span<const PemricRow> rows;
    PemricIndent indent = PemricIndent::kField;
};

// Tests the length of the parameter's octets (the invalid-length report and
// nothing else when it is not accepted), then prints the rows in order.
void RunPemricFieldTable(DecodeContext& ctx, const PemricParameter& parameter,
                         const OctetView& octets, const std::string& indent);
// Fields that follow each other, each a length octet L and L octets: the
// length as a plain line, then the octets as a hex number line (most or
// least significant octet first; "0x, " for L = 0), or as "0x" and each
// octet after a blank (no line for L = 0). Lengths are not held to the
// parameter's length.
enum class PemricPrefixedForm : std::uint8_t { kHexNumber, kHexNumberLeastFirst, kOctets };
struct PemricPrefixedField {
    std::string_view lengthLabel;
    std::string_view valueLabel;
    PemricPrefixedForm form;
};
void PrintPemricPrefixedFields(PemricFields& f, std::span<const PemricPrefixedField> fields);

// "<kind><i><ending>": a label or meaning built from an entry number.
std::string PemricNumberedText(std::string_view kind, int i, std::string_view ending);

// The rows alone, for a decoder that tested the length itself.
void PrintPemricRows(PemricFields& f, std::span<const PemricRow> rows, int length);

}  // namespace quorvan
