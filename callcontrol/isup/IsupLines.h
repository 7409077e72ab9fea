// The line shapes of the call-control parameter decoders, shared by the ISUP
// decoders of every variant and by the element decoders that reuse them:
//
//   octet line   : (empty label)   " 10000100, 0x84, Octet-1"
//   field line   : label           " .0000100, 4, international number"
//   range line   : (empty label)   "Octet-3 to 5"
//   digit string : the address signals of a run of octets, low nibble first
//
// Every line goes through the printer with the indent given (empty for the
// parameter decoders). The octets are read through the caller's view, whose
// readers mark every octet they read, so the audit of unread octets stays
// exact; an octet the view does not hold is not read and counts as 0.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class OutputPrinter;

// The two meanings of an extension bit.
inline constexpr ValueText kIsupExtensionTexts[] = {
    {0, "octet continues through the next octet"},
    {1, "last octet"},
};

// " <bit map>, 0x<hex>, Octet-<name>" for the whole octet `offset` places
// after the view's cursor.
void PrintIsupOctetLine(OutputPrinter& printer, std::string_view indent, const OctetView& octets,
                        int offset, std::string_view octetName);
void PrintIsupOctetLine(OutputPrinter& printer, std::string_view indent, const OctetView& octets,
                        int offset, int octetNumber);

// " <bit map>, <decimal value>, " for bits firstBit..lastBit (0 least
// significant) of the octet `offset` places after the view's cursor; the
// value read is returned through value when it is given.
std::string IsupFieldValue(const OctetView& octets, int offset, int firstBit, int lastBit,
                           int* value = nullptr);

// "Octet-<first> to <last>".
void PrintIsupRangeLine(DecodeContext& ctx, std::string_view indent, int firstOctet, int lastOctet);

// The address signals of count octets from the view's cursor, each octet's
// bits D-A first, then bits H-E, one character 0-9 or A-F each; with odd set
// the last character (the filler) is dropped. An octet outside the view
// shows as 0 digits.
std::string IsupDigitString(const OctetView& octets, int count, bool odd);

// The octets of a parameter from its first on to the end of the buffer,
// for the decoders of a fixed layout that read on past a short parameter.
OctetView ParameterOctetsOnward(const ParameterCall& call);

// The registered function of such a decoder: it gets the octets from the
// parameter's first on and the parameter's length.
using OnwardParameterDecoder = void (*)(DecodeContext&, const OctetView&, int);
template <OnwardParameterDecoder Decode>
int Onward(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, ParameterOctetsOnward(call), call.octets.Remaining());
    return call.octets.Remaining();
}

// Below the minimum length of the parameter's octets, the view from its
// cursor to its end: the invalid-length report is printed and true returned.
bool IsupLengthBelow(OutputPrinter& printer, const OctetView& parameter, int minimum);

// The field lines of the call-control decoders: " <bit map>, <value>, <text>"
// (an empty text leaves the line ending in ", ").
inline constexpr FieldForm kIsupFieldForm{.lead = " "};
// The same ending after the decimal value (no meaning).
inline constexpr FieldForm kIsupBareFieldForm{.lead = " ", .join = FieldJoin::kNone};

// " <bit map>, 0x<hex>" of the field alone.
inline constexpr FieldForm kIsupHexFieldForm{
    .lead = " ", .value = BitValueStyle::kHex, .join = FieldJoin::kNone};

// " <bit map>, 0x<hex>" alone: the header and element lines of the
// table-driven decoders (DSS1, AAL2).
inline constexpr FieldForm kHexValueForm{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};

// "<bit map>, 0x<hex>" of bits lowBit..highBit of the octet `offset` places
// after the view's cursor, read and marked; an octet outside the view
// counts as 0.
inline std::string HexFieldText(const OctetView& view, int offset, int lowBit = 0,
                                int highBit = 7) {
    return FieldText(view, {.octet = offset, .lowBit = lowBit, .highBit = highBit, .label = {}},
                     kHexValueForm);
}

// The row's field line, with an empty indent, of the octet `row.octet`
// places after the view's cursor; returns the field's value.
inline int PrintIsupField(OutputPrinter& printer, const OctetView& octets, const BitField& row) {
    return PrintField(printer, octets, "", row, kIsupFieldForm);
}

// The octets from `offset` places after the view's cursor to the view's end
// (empty when the view ends before them), the view's cursor not moved.
inline OctetView OctetsFrom(const OctetView& view, int offset) {
    OctetView rest = view.Rest();
    rest.Skip(offset);
    return rest;
}

// The count octets `offset` places after the view's cursor as a view of
// their own, cut to the view (the view's cursor not moved); empty for a
// count below 1.
inline OctetView OctetsAt(const OctetView& view, int offset, int count) {
    return OctetsFrom(view, offset).Sub(std::max(count, 0));
}

// A parameter of one decoded octet: the length check (minimum 1), the octet
// line Octet-1 and the fields; further octets stay unread.
void DecodeIsupSingleOctet(OutputPrinter& printer, const OctetView& parameter,
                           std::span<const BitField> fields);

// An indicator parameter: the lengths it accepts, the octets it decodes and
// its fields.
struct IsupIndicatorParameter {
    int shortest;
    bool exact;                        // only the shortest length is accepted
    int octets;                        // decoded as far as the length allows
    std::span<const BitField> fields;  // octets counted from the parameter's first

    bool connectionPrefix = false;  // the nature of connection markers
};

// The length check, then for each decoded octet its octet line and its
// fields in table order; octets beyond stay unread.
void DecodeIsupIndicators(OutputPrinter& printer, const OctetView& parameter,
                          const IsupIndicatorParameter& p);

// A one-octet parameter whose bit A says request (0) or response (1): the
// length check (minimum 1), the octet line Octet-1, the "Type (A)" line and
// the fields of the kind the bit names.
struct IsupRequestResponseFields {
    FieldTexts types;
    std::span<const BitField> request;
    std::span<const BitField> response;
};
void DecodeIsupRequestResponse(OutputPrinter& printer, const OctetView& parameter,
                               const IsupRequestResponseFields& fields);

// The BER components of a parameter (the view's octets) as a raw tag tree, through the printer
// installed at start-up by the program that links the ASN.1 engine; without one nothing is printed
// and the octets stay unread for the audit.
using IsupBerPrinter = void (*)(DecodeContext& ctx, const OctetView& components);
void SetIsupBerPrinter(IsupBerPrinter printer);
void PrintIsupBerComponents(DecodeContext& ctx, const OctetView& components);

// Every octet of count octets from the view's cursor as two hex digits
// followed by one blank (the cursor not moved); an octet outside the view
// shows as 00.
std::string IsupHexOctets(const OctetView& view, int count);

}  // namespace quorvan
