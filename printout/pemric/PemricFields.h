// What every Pemric parameter decoder shares: the field indent (the given
// indent and one blank), the length test with its invalid-length report,
// and the forms of the printed lines. A decoder takes a view of exactly its
// octets and the indent, and prints through one of these:
//
//   PemricFields f(ctx, parameter, indent);
//   if (!f.LengthAccepted(f.Length() == 1)) return;
//   f.Number("MSC Call type", 1, LookupText(kCallTypes, f.Octet(1), "unknown"));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/FieldPrinter.h"

namespace quorvan {

class DecodeContext;
class OutputPrinter;
class QuorvanDecoder;

// A field line that ends after the value: "<bit map>, <value>".
inline constexpr FieldForm kPemricValueForm{.join = FieldJoin::kNone};

// The invalid-length report: the error line and, for a parameter of one
// octet or more, its octets in hex, one blank deeper than the indent.
void PrintPemricInvalidLength(OutputPrinter& printer, const OctetView& parameter,
                              std::string_view indent);

class PemricFields {
  public:
    PemricFields(DecodeContext& ctx, const OctetView& parameter, std::string_view indent);

    const std::string& Indent() const { return field_; }
    // The indent the decoder was given (the field indent without its blank).
    const std::string& GivenIndent() const { return given_; }
    // From here on the lines go to the given indent instead.
    void UseGivenIndent() { field_ = given_; }
    // The parameter's octet count.
    int Length() const { return parameter_.Remaining(); }
    // `count` octets from octet n where they lie, past the parameter's end
    // too (cut at the end of the buffer).
    OctetView Octets(int octet, int count) const;
    // The value of octet n, read and marked.
    int Octet(int octet);
    // Its two upper-case hex digits, read and marked.
    std::string OctetHex(int octet);

    // False, after the invalid-length report at the field indent, when the
    // length is not accepted.
    bool LengthAccepted(bool accepted);
    // The same with the report at another indent.
    bool LengthAccepted(bool accepted, std::string_view reportIndent);

    // "<bit map>, 0x<hex>, Octet-<n>" with an empty label.
    void OctetLine(int octet);
    // "<bit map>, 0x<hex>" of octet n under a label of its own.
    void OctetHeader(std::string_view label, int octet);
    // The bit map of a field alone, read and marked.
    std::string BitMap(int octet, int startBit, int stopBit);
    // The parameter's octets from octet 1 on, for the shared field rows
    // (whose octet 0 is octet 1 here).
    OctetView View() const;
    // The field line of a row: "<bit map>, <value>" and, with the default
    // form, ", " and the text of the value (an empty text leaves the line
    // ending in ", "). Returns the field's value.
    int Field(const quorvan::BitField& row, const FieldForm& form = {});
    // "<bit map>, <value>, <meaning>" of bits startBit..stopBit of octet n.
    void BitField(std::string_view label, int octet, int startBit, int stopBit,
                  std::string_view meaning);
    // "<bit map>, <value>".
    void BitFieldValue(std::string_view label, int octet, int startBit, int stopBit);
    // The field's value alone, for a meaning to be chosen by it (not marked).
    int FieldValue(int octet, int startBit, int stopBit) const;
    // "<decimal>, <meaning>" of the whole octet.
    void Number(std::string_view label, int octet, std::string_view meaning);
    // A decimal number or a text alone.
    void Plain(std::string_view label, std::string_view text);
    void Blank();
    // "0x<hex, most significant first>, <decimal>[, <meaning>]" of `count`
    // octets from octet n, least significant first or not.
    void HexNumber(std::string_view label, int octet, int count, bool leastSignificantFirst);
    // The same followed by ", " and the meaning.
    void HexNumber(std::string_view label, int octet, int count, bool leastSignificantFirst,
                   std::string_view meaning);
    // The number of `count` octets from octet n in decimal, read and marked.
    std::string DecimalNumber(int octet, int count, bool leastSignificantFirst);
    // The unsigned value of `count` octets from octet n (not marked).
    std::int64_t NumberValue(int octet, int count, bool leastSignificantFirst) const;

  private:
    // The value of octet n, not marked; 0 outside the message buffer.
    int PeekOctet(int octet) const;
    std::string HexNumberText(int octet, int count, bool leastSignificantFirst);

    DecodeContext& ctx_;
    // Exactly the parameter's octets.
    OctetView parameter_;
    // From octet 1 to the end of the buffer: octets are read where they
    // lie, also past the length.
    OctetView octets_;
    std::string given_;
    std::string field_;
};

}  // namespace quorvan
