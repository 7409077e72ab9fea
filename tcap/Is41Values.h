// What the IS-41 parameter decoders share: the value as hex text with its
// octets and size gates, and the line forms they print (value line, octet
// line, field line) through the decoder's printer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FieldPrinter.h"
#include "framework/ValueText.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

class Is41Value {
  public:
    Is41Value(DecodeContext& ctx, std::string_view hex);

    // Size gates in octets.
    bool Exactly(std::size_t octets) const { return hex_.size() == 2 * octets; }
    bool AtLeast(std::size_t octets) const { return hex_.size() >= 2 * octets; }
    std::size_t Octets() const { return hex_.size() / 2; }
    std::string_view Hex() const { return hex_; }

    // Octet n (from 1) as a number and as its two hex digits; 0 and empty
    // past the value's end.
    std::int32_t Octet(std::size_t n) const;
    std::string_view OctetHex(std::size_t n) const;
    // Octets n and n+1 as a 16-bit number, octet n high.
    std::int32_t Word(std::size_t n) const { return Octet(n) * 256 + Octet(n + 1); }
    // Every octet from n on, low-order hex digit first, cut to `count` digits.
    std::string SwappedDigits(std::size_t n, std::size_t count) const;

    void Line(std::string_view text);
    // "0x" + hex + ", " + bit map and value of octet 1.
    void ValueLine();
    std::string ValueLineText() const;
    // "Octet n : 0x" + hex + ", " + bit map and value.
    void OctetLine(std::size_t n);
    // Label + bit map and value of the field + its text, as one plain line;
    // a row's octet counts from the value's first (0).
    void Field(const BitField& field);
    void Fields(std::span<const BitField> fields);
    // Octet lines of the octets the fields name, each before its fields.
    void OctetsWithFields(std::span<const BitField> fields);

  private:
    DecodeContext& ctx_;
    std::string hex_;
    std::vector<std::uint8_t> octets_;
};

// The bit map and value of bits a to b of an octet value.
std::string Is41Bits(std::int32_t value, int startBit, int stopBit);
// The field value of bits a to b.
std::int32_t Is41FieldValue(std::int32_t value, int startBit, int stopBit);
// Two digits with a leading zero, joined by ":".
std::string Is41Clock(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

struct Is41Decoder {
    std::string_view type;  // "IS41_DIGITS" ...
    void (*decode)(Is41Value&);
};

// The decoders of the three groups: numbers, identities and times; feature
// and capability indicators; one-octet codes.
std::span<const Is41Decoder> Is41NumberDecoders();
std::span<const Is41Decoder> Is41FeatureDecoders();
std::span<const Is41Decoder> Is41CodeDecoders();

}  // namespace quorvan
