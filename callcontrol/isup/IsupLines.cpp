#include "callcontrol/isup/IsupLines.h"

#include <algorithm>

#include "callcontrol/ParameterDispatch.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {


IsupBerPrinter& BerPrinter() {
    static IsupBerPrinter printer = nullptr;
    return printer;
}

constexpr FieldForm kIsupHexForm{
    .lead = " ", .value = BitValueStyle::kHex, .join = FieldJoin::kNone};

int PrintOne(QuorvanDecoder& qd, std::string_view indent, int index, const BitField& row,
             const FieldForm& form) {
    return PrintField(qd, CellView(qd, index), indent, row, form);
}

}  // namespace

void PrintIsupOctetLine(QuorvanDecoder& qd, std::string_view indent, int index,
                        std::string_view octetName) {
    std::string value = " " + HexFieldText(CellView(qd, index), 0);
    value += ", Octet-";
    value += octetName;
    qd.PrintLine(indent, "", value);
}

void PrintIsupOctetLine(QuorvanDecoder& qd, std::string_view indent, int index, int octetNumber) {
    PrintIsupOctetLine(qd, indent, index, std::to_string(octetNumber));
}

std::string IsupFieldValue(QuorvanDecoder& qd, int index, int firstBit, int lastBit, int* value) {
    const auto octet = CellView(qd, index).ReadAt(0);
    FieldLineText text;
    const int field = FormatField(text, octet ? &*octet : nullptr,
                                  BitField{0, firstBit, lastBit, {}}, kIsupFieldForm);
    if (value != nullptr) *value = field;
    return std::string(text.View());
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::string_view meaning) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, {}, meaning},
                    kIsupFieldForm);
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::span<const ValueText> meanings,
                   std::string_view fallback) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, meanings, fallback},
                    kIsupFieldForm);
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::span<const RangeText> meanings,
                   std::string_view fallback) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label, meanings, fallback},
                    kIsupFieldForm);
}

int PrintIsupBareField(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                       int index, int firstBit, int lastBit) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label}, kIsupBareFieldForm);
}

int PrintIsupHexField(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                      int index, int firstBit, int lastBit) {
    return PrintOne(qd, indent, index, BitField{0, firstBit, lastBit, label}, kIsupHexForm);
}

bool IsupLengthBelow(QuorvanDecoder& qd, int index, int length, int minimum) {
    if (length >= minimum) return false;
    PrintIsupInvalidLength(qd, index, length);
    return true;
}

void PrintIsupFields(QuorvanDecoder& qd, std::string_view indent, int index,
                     std::span<const BitField> fields) {
    PrintFields(qd, CellView(qd, index), indent, fields, kIsupFieldForm);
}

void DecodeIsupSingleOctet(QuorvanDecoder& qd, int index, int length,
                           std::span<const BitField> fields) {
    if (IsupLengthBelow(qd, index, length, 1)) return;
    PrintIsupOctetLine(qd, "", index, 1);
    PrintIsupFields(qd, "", index, fields);
}

void DecodeIsupIndicators(QuorvanDecoder& qd, int index, int length,
                          const IsupIndicatorParameter& p) {
    if (length < p.shortest || (p.exact && length != p.shortest)) {
        PrintIsupInvalidLength(qd, index, length);
        return;
    }
    const OctetView view = CellView(qd, index);
    const int octets = std::min(p.octets, length);
    for (int octet = 0; octet < octets; ++octet) {
        if (p.connectionPrefix) qd.SetParameterType(" --");
        PrintIsupOctetLine(qd, "", index + octet, octet + 1);
        if (p.connectionPrefix) qd.SetParameterType("  -");
        for (const BitField& f : p.fields) {
            if (f.octet == octet) PrintField(qd, view, "", f, kIsupFieldForm);
        }
    }
}

void SetIsupBerPrinter(IsupBerPrinter printer) {
    BerPrinter() = printer;
}

void PrintIsupBerComponents(QuorvanDecoder& qd, int index, int count) {
    if (BerPrinter() != nullptr) BerPrinter()(qd, index, count);
}

void PrintIsupRangeLine(QuorvanDecoder& qd, std::string_view indent, int firstOctet,
                        int lastOctet) {
    qd.PrintLine(indent, "",
                 "Octet-" + std::to_string(firstOctet) + " to " + std::to_string(lastOctet));
}

std::string IsupDigitString(QuorvanDecoder& qd, int index, int count, bool odd) {
    std::string digits;
    const OctetView view = CellView(qd, index);
    for (int k = 0; k < count; ++k) {
        const std::string hex = view.Hex(k);
        digits += hex[1];
        digits += hex[0];
    }
    if (odd && !digits.empty()) digits.pop_back();
    return digits;
}

std::string IsupHexOctets(QuorvanDecoder& qd, int index, int count) {
    return IsupHexOctets(CellView(qd, index), count);
}

std::string IsupHexOctets(const OctetView& view, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        out += view.Hex(k);
        out += ' ';
    }
    return out;
}

}  // namespace quorvan
