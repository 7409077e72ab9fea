#include "callcontrol/isup/IsupLines.h"

#include <algorithm>

#include "callcontrol/ParameterDispatch.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;

IsupBerPrinter& BerPrinter() {
    static IsupBerPrinter printer = nullptr;
    return printer;
}

template <typename Row>
int PrintTableField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                    int firstBit, int lastBit, std::span<const Row> meanings,
                    std::string_view fallback) {
    int value = 0;
    std::string text = IsupFieldValue(qd, index, firstBit, lastBit, &value);
    text += LookupText(meanings, value, fallback);
    qd.PrintLine(indent, label, text);
    return value;
}

}  // namespace

void PrintIsupOctetLine(QuorvanDecoder& qd, std::string_view indent, int index,
                        std::string_view octetName) {
    std::string value = " " + qd.ReadBitmapAndHexValue(index, 0, 7, kOctetBits);
    value += ", Octet-";
    value += octetName;
    qd.PrintLine(indent, "", value);
}

void PrintIsupOctetLine(QuorvanDecoder& qd, std::string_view indent, int index, int octetNumber) {
    PrintIsupOctetLine(qd, indent, index, std::to_string(octetNumber));
}

std::string IsupFieldValue(QuorvanDecoder& qd, int index, int firstBit, int lastBit, int* value) {
    std::string text = " " + qd.ReadBitmapAndDecimalValue(index, firstBit, lastBit, kOctetBits);
    text += ", ";
    if (value != nullptr) *value = qd.GetBitFieldValue();
    return text;
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::string_view meaning) {
    int value = 0;
    std::string text = IsupFieldValue(qd, index, firstBit, lastBit, &value);
    text += meaning;
    qd.PrintLine(indent, label, text);
    return value;
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::span<const ValueText> meanings,
                   std::string_view fallback) {
    return PrintTableField(qd, indent, label, index, firstBit, lastBit, meanings, fallback);
}

int PrintIsupField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                   int firstBit, int lastBit, std::span<const RangeText> meanings,
                   std::string_view fallback) {
    return PrintTableField(qd, indent, label, index, firstBit, lastBit, meanings, fallback);
}

int PrintIsupBareField(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                       int index, int firstBit, int lastBit) {
    qd.PrintLine(indent, label,
                 " " + qd.ReadBitmapAndDecimalValue(index, firstBit, lastBit, kOctetBits));
    return qd.GetBitFieldValue();
}

int PrintIsupHexField(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                      int index, int firstBit, int lastBit) {
    qd.PrintLine(indent, label,
                 " " + qd.ReadBitmapAndHexValue(index, firstBit, lastBit, kOctetBits));
    return qd.GetBitFieldValue();
}

bool IsupLengthBelow(QuorvanDecoder& qd, int index, int length, int minimum) {
    if (length >= minimum) return false;
    PrintIsupInvalidLength(qd, index, length);
    return true;
}

void PrintIsupFields(QuorvanDecoder& qd, std::string_view indent, int index,
                     std::span<const IsupBitField> fields) {
    for (const IsupBitField& f : fields) {
        PrintIsupField(qd, indent, f.label, index, f.firstBit, f.lastBit, f.meanings, f.fallback);
    }
}

void DecodeIsupSingleOctet(QuorvanDecoder& qd, int index, int length,
                           std::span<const IsupBitField> fields) {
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
    const int octets = std::min(p.octets, length);
    for (int octet = 1; octet <= octets; ++octet) {
        const int at = index + octet - 1;
        if (p.connectionPrefix) qd.SetParameterType(" --");
        PrintIsupOctetLine(qd, "", at, octet);
        if (p.connectionPrefix) qd.SetParameterType("  -");
        for (const IsupIndicatorField& f : p.fields) {
            if (f.octet != octet) continue;
            PrintIsupField(qd, "", f.label, at, f.firstBit, f.lastBit, f.meanings, f.fallback);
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
    for (int k = 0; k < count; ++k) {
        const std::string hex = qd.ReadOctetHex(index + k);
        if (hex.size() < 2) continue;
        digits += hex[1];
        digits += hex[0];
    }
    if (odd && !digits.empty()) digits.pop_back();
    return digits;
}

std::string IsupHexOctets(QuorvanDecoder& qd, int index, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        out += qd.ReadOctetHex(index + k);
        out += ' ';
    }
    return out;
}

}  // namespace quorvan
