// The line shapes shared by the element decoders of the BSSAP family
// (BSSMAP elements, and the DTAP elements that reuse them):
//
//   octet value          : label  "01000010, 0x42"
//   field value          : label  "..0101.., 5"
//   field with meaning   : label  "..0101.., 5, <meaning>"   (a meaning that
//                          begins with ", " or " = " is appended as it is)
//   length error         : "ERROR : Invalid Length Indicator" at indent+1,
//                          no octet read
//
// Every line is one printer line (indent, label, value); the label is padded
// to the print column by the printer. Octets are read through a view of the
// element (`at` places after its cursor), so the audit of unread octets stays
// exact; an octet the view does not hold is never read and counts as 0.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/FieldPrinter.h"
#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The received indent followed by `more` blanks.
std::string IeIndent(std::string_view indent, int more);

// The octet `at` places after the view's cursor (marked read), 0 for one the
// view does not hold.
int IeOctet(const OctetView& octets, int at);
// Two octets from `at` as one 16-bit value, the first high; its two hex digits.
int IeOctets16(const OctetView& octets, int at);
std::string IeOctetHex(const OctetView& octets, int at);
// The view from `at` places after the cursor on (empty past its end).
OctetView IeAfter(const OctetView& octets, int at);
// The first `count` octets from the cursor on that the view holds (empty
// when count is not positive).
OctetView IeFirst(const OctetView& octets, int count);

// A field value with its meaning: ", " and the meaning, or the meaning
// itself when it begins with ", " or " = ".
std::string IeWithMeaning(std::string value, std::string_view meaning);

// "<bit map>, 0x<hex>" of the whole octet `at` places after the view's
// cursor; "<bit map>, <decimal>" of its bits firstBit..lastBit (0 least
// significant), the field's value through `value` when given; the bit map of
// those bits alone. An octet the view does not hold counts as 0 ("00" for
// the octet value and the bit map).
std::string IeOctetValue(const OctetView& octets, int at);
std::string IeFieldValue(const OctetView& octets, int at, int firstBit, int lastBit,
                         int* value = nullptr);
std::string IeBitMap(const OctetView& octets, int at, int firstBit, int lastBit,
                     int* value = nullptr);

// One line each of the octet `at` places after the view's cursor; the field
// printers return the field's value. A one-bit field's meaning is `whenSet`
// for 1 and `whenClear` for 0.
void PrintIeOctet(DecodeContext& ctx, std::string_view indent, std::string_view label,
                  const OctetView& octets, int at);
int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit);
int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::string_view meaning);
int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::span<const ValueText> meanings, std::string_view fallback);
int PrintIeField(DecodeContext& ctx, std::string_view indent, std::string_view label,
                 const OctetView& octets, int at, int firstBit, int lastBit,
                 std::span<const RangeText> meanings, std::string_view fallback);
int PrintIeFlag(DecodeContext& ctx, std::string_view indent, std::string_view label,
                const OctetView& octets, int at, int bit, std::string_view whenSet,
                std::string_view whenClear);

// The field lines of this family: a text that begins with ", " or " = "
// follows the value directly, any other after ", "; a row without texts and
// fallback ends after the value.
inline constexpr FieldForm kIeFieldForm{.join = FieldJoin::kCommaOrLed, .bareWithoutTexts = true};

// The fields of the octet `at` places after the view's cursor (each row's
// octet counted from it).
void PrintIeFields(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at,
                   std::span<const BitField> fields);

// The length error line at indent+1; reads no octet.
void PrintIeLengthError(DecodeContext& ctx, std::string_view indent);
// Below the minimum (or other than the exact length): the length error is
// printed and true returned.
bool IeLengthBelow(DecodeContext& ctx, std::string_view indent, int length, int minimum);
bool IeLengthOtherThan(DecodeContext& ctx, std::string_view indent, int length, int exact);

// The fields of a fixed-layout element (each row's octet counted from the
// first value octet, the view's cursor) at indent+1, each only when its
// octet lies inside the length; below `minimum` octets the length error
// alone. Returns length.
int PrintIeFieldTable(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent, std::span<const BitField> fields, int minimum = 1);

// A number of `count` octets (first high) as one decimal value line; the
// octets as one run of upper-case hex digits; both of the octets `at` places
// after the view's cursor on.
int PrintIeNumber(DecodeContext& ctx, std::string_view indent, std::string_view label,
                  const OctetView& octets, int at, int count);
void PrintIeHexString(DecodeContext& ctx, std::string_view indent, std::string_view label,
                      const OctetView& octets, int at, int count);
// BCD digits two to an octet, the low half first; a filler (F) is left out;
// of the octets at..at+count-1 after the view's cursor that the view holds.
std::string IeTbcdDigits(const OctetView& octets, int at, int count);

// The printer's octet-by-octet dump of `count` octets from `at` places
// after the view's cursor on (the dump reads them where they lie).
void PrintIeHexDump(DecodeContext& ctx, const OctetView& octets, int at, int count,
                    std::string_view indent);

// One hex digit (upper case) of the low four bits.
char IeHexDigit(int value);

// The octets at..at+count-1 after the view's cursor that the view holds,
// each as `before` followed by two hex digits, joined by `between`.
std::string IeHexRun(const OctetView& octets, int at, int count, std::string_view before,
                     std::string_view between);

}  // namespace quorvan
