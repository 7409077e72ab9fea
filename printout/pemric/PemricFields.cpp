#include "printout/pemric/PemricFields.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

PemricFields::PemricFields(DecodeContext& ctx, const OctetView& parameter, std::string_view indent)
    : ctx_(ctx),
      parameter_(parameter),
      octets_(CellRange(parameter.Buffer(), parameter.Position(), kToBufferEnd)),
      given_(indent),
      field_(indent) {
    field_ += ' ';
}

int PemricFields::Octet(int octet) {
    return octets_.ReadAt(octet - 1).value_or(0);
}

std::string PemricFields::OctetHex(int octet) {
    return TwoHexDigits(Octet(octet));
}

int PemricFields::PeekOctet(int octet) const {
    // Cells past the message array (a buffer grown for long records) count as 0.
    if (octets_.Position() + octet - 1 > kOctetBufferLastIndex) return 0;
    return octets_.Peek(octet - 1).value_or(0);
}

OctetView PemricFields::Octets(int octet, int count) const {
    OctetView from = octets_;
    if (octet > 1) from.Skip(octet - 1);
    return from.Sub(std::max(count, 0));
}

void PrintPemricInvalidLength(OutputPrinter& printer, const OctetView& parameter,
                              std::string_view indent) {
    std::string field(indent);
    field += ' ';
    printer.PrintLine(field, "", "ERROR : Invalid 'Len Ind' value");
    const int length = parameter.Remaining();
    if (length < 1) return;
    printer.PrintLine(field, "", "Raw Octets printed below");
    printer.PrintLine(
        field, "", length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    std::string octets;
    octets.reserve(static_cast<std::size_t>(length) * 3);
    for (int k = 0; k < length; ++k) {
        octets += parameter.Hex(k);
        octets += ' ';
    }
    printer.PrintLine(field, length == 1 ? "Hex octet" : "Hex octets", octets);
}

bool PemricFields::LengthAccepted(bool accepted) {
    return LengthAccepted(accepted, field_);
}

bool PemricFields::LengthAccepted(bool accepted, std::string_view reportIndent) {
    if (!accepted) PrintPemricInvalidLength(ctx_.Printer(), parameter_, reportIndent);
    return accepted;
}

void PemricFields::OctetLine(int octet) {
    std::string value = octets_.BitmapAndHex(octet - 1, 0, 7);
    value += ", Octet-";
    value += std::to_string(octet);
    ctx_.Printer().PrintLine(field_, "", value);
}

void PemricFields::OctetHeader(std::string_view label, int octet) {
    ctx_.Printer().PrintLine(field_, label, octets_.BitmapAndHex(octet - 1, 0, 7));
}

std::string PemricFields::BitMap(int octet, int startBit, int stopBit) {
    return octets_.BitMap(octet - 1, startBit, stopBit);
}

OctetView PemricFields::View() const {
    return octets_;
}

int PemricFields::Field(const quorvan::BitField& row, const FieldForm& form) {
    return PrintField(ctx_.Printer(), View(), field_, row, form);
}

void PemricFields::BitField(std::string_view label, int octet, int startBit, int stopBit,
                            std::string_view meaning) {
    Field({octet - 1, startBit, stopBit, label, {}, meaning});
}

void PemricFields::BitFieldValue(std::string_view label, int octet, int startBit, int stopBit) {
    Field({octet - 1, startBit, stopBit, label}, kPemricValueForm);
}

int PemricFields::FieldValue(int octet, int startBit, int stopBit) const {
    const int value = PeekOctet(octet);
    if (startBit < 0 || stopBit > 7 || startBit > stopBit) return 0;
    return (value >> startBit) & ((1 << (stopBit - startBit + 1)) - 1);
}

void PemricFields::Number(std::string_view label, int octet, std::string_view meaning) {
    std::string value = std::to_string(Octet(octet));
    value += ", ";
    value += meaning;
    ctx_.Printer().PrintLine(field_, label, value);
}

void PemricFields::Plain(std::string_view label, std::string_view text) {
    ctx_.Printer().PrintLine(field_, label, text);
}

void PemricFields::Blank() {
    ctx_.Printer().PrintLine(field_, "", "");
}

std::int64_t PemricFields::NumberValue(int octet, int count, bool leastSignificantFirst) const {
    std::int64_t value = 0;
    for (int k = 0; k < count; ++k) {
        const int n = leastSignificantFirst ? octet + count - 1 - k : octet + k;
        value = value * 256 + PeekOctet(n);
    }
    return value;
}

void PemricFields::HexNumber(std::string_view label, int octet, int count,
                             bool leastSignificantFirst) {
    ctx_.Printer().PrintLine(field_, label, HexNumberText(octet, count, leastSignificantFirst));
}

void PemricFields::HexNumber(std::string_view label, int octet, int count,
                             bool leastSignificantFirst, std::string_view meaning) {
    std::string value = HexNumberText(octet, count, leastSignificantFirst);
    value += ", ";
    value += meaning;
    ctx_.Printer().PrintLine(field_, label, value);
}

std::string PemricFields::DecimalNumber(int octet, int count, bool leastSignificantFirst) {
    return octets_.DecimalString(octet - 1, count, leastSignificantFirst);
}

std::string PemricFields::HexNumberText(int octet, int count, bool leastSignificantFirst) {
    std::string value = "0x";
    for (int k = 0; k < count; ++k) {
        const int n = leastSignificantFirst ? octet + count - 1 - k : octet + k;
        value += OctetHex(n);
    }
    value += ", ";
    value += DecimalNumber(octet, count, leastSignificantFirst);
    return value;
}

}  // namespace quorvan
