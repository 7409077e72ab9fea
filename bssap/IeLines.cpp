#include "bssap/IeLines.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kOctetBits = 8;
constexpr std::string_view kLengthError = "ERROR : Invalid Length Indicator";

template <typename Row>
int PrintTableField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                    int firstBit, int lastBit, std::span<const Row> meanings,
                    std::string_view fallback) {
    int value = 0;
    std::string text = IeFieldValue(qd, index, firstBit, lastBit, &value);
    qd.PrintLine(indent, label,
                 IeWithMeaning(std::move(text), LookupText(meanings, value, fallback)));
    return value;
}

}  // namespace

std::string IeIndent(std::string_view indent, int more) {
    std::string out(indent);
    out.append(static_cast<std::size_t>(std::max(more, 0)), ' ');
    return out;
}

bool IeInBuffer(int index) {
    return index >= 0 && index <= kOctetBufferLastIndex;
}

int IeOctet(QuorvanDecoder& qd, int index) {
    return IeInBuffer(index) ? qd.ReadOctetDecimal(index) : 0;
}

int IeOctets16(QuorvanDecoder& qd, int index) {
    const int high = IeOctet(qd, index);
    return high * 256 + IeOctet(qd, index + 1);
}

std::string IeOctetHex(QuorvanDecoder& qd, int index) {
    return IeInBuffer(index) ? qd.ReadOctetHex(index) : "00";
}

std::string IeOctetValue(QuorvanDecoder& qd, int index) {
    return IeInBuffer(index) ? qd.ReadBitmapAndHexValue(index, 0, 7, kOctetBits)
                             : GetBitmapAndHexValue("00", 0, 7, kOctetBits);
}

std::string IeFieldValue(QuorvanDecoder& qd, int index, int firstBit, int lastBit, int* value) {
    if (!IeInBuffer(index)) {
        if (value != nullptr) *value = 0;
        return GetBitmapAndDecimalValue(0, firstBit, lastBit, kOctetBits);
    }
    std::string text = qd.ReadBitmapAndDecimalValue(index, firstBit, lastBit, kOctetBits);
    if (value != nullptr) *value = qd.GetBitFieldValue();
    return text;
}

std::string IeBitMap(QuorvanDecoder& qd, int index, int firstBit, int lastBit) {
    return IeInBuffer(index) ? qd.ReadBitMap(index, firstBit, lastBit, kOctetBits)
                             : GetBitMapFromDecimal(0, firstBit, lastBit, kOctetBits);
}

std::string IeWithMeaning(std::string value, std::string_view meaning) {
    if (!meaning.starts_with(", ") && !meaning.starts_with(" = ")) value += ", ";
    value += meaning;
    return value;
}

void PrintIeOctet(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index) {
    qd.PrintLine(indent, label, IeOctetValue(qd, index));
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit) {
    int value = 0;
    qd.PrintLine(indent, label, IeFieldValue(qd, index, firstBit, lastBit, &value));
    return value;
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::string_view meaning) {
    int value = 0;
    std::string text = IeFieldValue(qd, index, firstBit, lastBit, &value);
    qd.PrintLine(indent, label, IeWithMeaning(std::move(text), meaning));
    return value;
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::span<const ValueText> meanings,
                 std::string_view fallback) {
    return PrintTableField(qd, indent, label, index, firstBit, lastBit, meanings, fallback);
}

int PrintIeField(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                 int firstBit, int lastBit, std::span<const RangeText> meanings,
                 std::string_view fallback) {
    return PrintTableField(qd, indent, label, index, firstBit, lastBit, meanings, fallback);
}

int PrintIeFlag(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                int bit, std::string_view whenSet, std::string_view whenClear) {
    int value = 0;
    std::string text = IeFieldValue(qd, index, bit, bit, &value);
    qd.PrintLine(indent, label, IeWithMeaning(std::move(text), value != 0 ? whenSet : whenClear));
    return value;
}

void PrintIeFields(QuorvanDecoder& qd, std::string_view indent, int index,
                   std::span<const IeBitField> fields) {
    for (const IeBitField& f : fields) {
        if (f.meanings.empty()) {
            PrintIeField(qd, indent, f.label, index, f.firstBit, f.lastBit);
        } else {
            PrintIeField(qd, indent, f.label, index, f.firstBit, f.lastBit, f.meanings, f.fallback);
        }
    }
}

void PrintIeLengthError(QuorvanDecoder& qd, std::string_view indent) {
    qd.PrintLine(IeIndent(indent, 1), kLengthError, "");
}

bool IeLengthBelow(QuorvanDecoder& qd, std::string_view indent, int length, int minimum) {
    if (length >= minimum) return false;
    PrintIeLengthError(qd, indent);
    return true;
}

bool IeLengthOtherThan(QuorvanDecoder& qd, std::string_view indent, int length, int exact) {
    if (length == exact) return false;
    PrintIeLengthError(qd, indent);
    return true;
}

int PrintIeFieldTable(QuorvanDecoder& qd, int index, int length, std::string_view indent,
                      std::span<const IeOctetField> fields, int minimum) {
    if (IeLengthBelow(qd, indent, length, minimum)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    for (const IeOctetField& f : fields) {
        if (f.octet >= length) continue;
        const int at = index + f.octet;
        if (f.meanings.empty() && f.fallback.empty()) {
            PrintIeField(qd, in1, f.label, at, f.firstBit, f.lastBit);
        } else {
            PrintIeField(qd, in1, f.label, at, f.firstBit, f.lastBit, f.meanings, f.fallback);
        }
    }
    return index + length;
}

int PrintIeNumber(QuorvanDecoder& qd, std::string_view indent, std::string_view label, int index,
                  int count) {
    long long value = 0;
    for (int k = 0; k < count; ++k) value = value * 256 + IeOctet(qd, index + k);
    qd.PrintLine(indent, label, std::to_string(value));
    return static_cast<int>(value);
}

void PrintIeHexString(QuorvanDecoder& qd, std::string_view indent, std::string_view label,
                      int index, int count) {
    qd.PrintLine(indent, label, IeHexRun(qd, index, count, "", ""));
}

std::string IeTbcdDigits(QuorvanDecoder& qd, int index, int count) {
    std::string digits;
    const int last = std::min(index + count - 1, kOctetBufferLastIndex);
    for (int i = std::max(index, 0); i <= last; ++i) {
        const int octet = qd.ReadOctetDecimal(i);
        if ((octet & 0x0F) != 0x0F) digits += IeHexDigit(octet);
        if ((octet >> 4) != 0x0F) digits += IeHexDigit(octet >> 4);
    }
    return digits;
}

char IeHexDigit(int value) {
    return "0123456789ABCDEF"[value & 0x0F];
}

std::string IeHexRun(QuorvanDecoder& qd, int index, int count, std::string_view before,
                     std::string_view between) {
    std::string out;
    const int last = std::min(index + count - 1, kOctetBufferLastIndex);
    for (int i = std::max(index, 0); i <= last; ++i) {
        if (i > std::max(index, 0)) out += between;
        out += before;
        out += qd.ReadOctetHex(i);
    }
    return out;
}

}  // namespace quorvan
