#include "printout/pemric/PemricFieldTable.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricFields.h"

namespace quorvan {

std::string PemricMeaningText(const PemricMeaning& meaning, std::int64_t value) {
    if (const RangeText* row = FindRangeText(meaning.rows, value)) return std::string(row->text);
    if (meaning.named != nullptr) {
        std::string name = meaning.named(value);
        if (!name.empty()) return name;
    }
    return std::string(meaning.other);
}

bool PemricLength::Accepts(int length) const {
    if (!set.empty()) return std::find(set.begin(), set.end(), length) != set.end();
    return length >= low && length <= high;
}

std::string PemricDigitText(PemricFields& f, int octet, int count, bool packed) {
    std::string digits;
    for (int k = 0; k < count; ++k) {
        const std::string hex = f.OctetHex(octet + k);
        if (hex.size() != 2) continue;
        digits += hex[1];
        if (packed) digits += hex[0];
    }
    return digits;
}

namespace {

std::string DigitsValue(PemricFields& f, const PemricDigits& d, int length) {
    const int toEnd = std::max(length - d.firstOctet + 1, 0);
    switch (d.form) {
        case PemricDigitForm::kCountedOctets: {
            const int n = f.Octet(d.countOctet);
            if (n == 0) return std::string(d.none);
            return PemricDigitText(f, d.firstOctet, n, d.packed);
        }
        case PemricDigitForm::kCutToCount: {
            const auto n = static_cast<std::size_t>(f.Octet(d.countOctet));
            std::string digits = PemricDigitText(f, d.firstOctet, toEnd, d.packed);
            if (digits.size() > n) digits.resize(n);
            return digits;
        }
        case PemricDigitForm::kToEnd: {
            std::string digits = PemricDigitText(f, d.firstOctet, toEnd, d.packed);
            if (!digits.empty() && digits.back() == 'F') digits.pop_back();
            return digits;
        }
    }
    return {};
}

// The octets from octet n in hex, in their order.
std::string HexOctetsText(PemricFields& f, int octet, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += f.OctetHex(octet + k);
    return text;
}

// The text of the field's value: its meaning's row, or the text for every
// other value.
std::string_view MeaningText(const BitField& field, std::int64_t value) {
    return field.texts.Lookup(value, field.fallback);
}

// Whether the row was given a meaning.
bool HasMeaning(const BitField& field) {
    return !field.texts.empty() || !field.fallback.empty();
}

void PrintRow(PemricFields& f, const PemricRow& row, int length) {
    const BitField& field = row.field;
    const int octet = field.octet + 1;  // as PemricFields counts
    switch (row.form) {
        case PemricLineForm::kOctet:
            f.OctetLine(octet);
            return;
        case PemricLineForm::kBits:
            f.Field(field);
            return;
        case PemricLineForm::kBitsValue:
            f.Field(field, kPemricValueForm);
            return;
        case PemricLineForm::kNumber:
            f.Number(field.label, octet, MeaningText(field, f.FieldValue(octet, 0, 7)));
            return;
        case PemricLineForm::kOctetValue:
            f.Plain(field.label, std::to_string(f.Octet(octet)));
            return;
        case PemricLineForm::kText:
            f.Plain(field.label, row.text);
            return;
        case PemricLineForm::kBlank:
            f.Blank();
            return;
        case PemricLineForm::kHex:
            if (!HasMeaning(field)) {
                f.HexNumber(field.label, octet, row.count, row.leastFirst);
            } else {
                f.HexNumber(field.label, octet, row.count, row.leastFirst,
                            MeaningText(field, f.NumberValue(octet, row.count, row.leastFirst)));
            }
            return;
        case PemricLineForm::kDecimal: {
            std::string value = f.DecimalNumber(octet, row.count, row.leastFirst);
            if (HasMeaning(field)) {
                value += ", ";
                value += MeaningText(field, f.NumberValue(octet, row.count, row.leastFirst));
            }
            f.Plain(field.label, value);
            return;
        }
        case PemricLineForm::kWordBits:
        case PemricLineForm::kWordBitsValue: {
            const int number = f.Octet(octet) + 256 * f.Octet(octet + 1);
            std::string value = GetBitmapAndDecimalValue(number, field.lowBit, field.highBit, 16);
            if (row.form == PemricLineForm::kWordBits) {
                const int width = field.highBit - field.lowBit + 1;
                value += ", ";
                value += MeaningText(field, (number >> field.lowBit) & ((1 << width) - 1));
            }
            f.Plain(field.label, value);
            return;
        }
        case PemricLineForm::kMeaning:
            f.Plain(field.label, MeaningText(field, f.Octet(octet)));
            return;
        case PemricLineForm::kHexOctet: {
            std::string value = "0x" + f.OctetHex(octet);
            value += ", ";
            value += MeaningText(field, f.FieldValue(octet, 0, 7));
            f.Plain(field.label, value);
            return;
        }
        case PemricLineForm::kHexOctets:
            f.Plain(field.label, std::string(row.text) + HexOctetsText(f, octet, row.count));
            return;
        case PemricLineForm::kHexOctetsDecimal: {
            std::string value = "0x" + HexOctetsText(f, octet, row.count);
            value += ", ";
            value += f.DecimalNumber(octet, row.count, row.leastFirst);
            f.Plain(field.label, value);
            return;
        }
        case PemricLineForm::kPackedDigits:
            f.Plain(field.label, PemricDigitText(f, octet, row.count, true));
            return;
        case PemricLineForm::kHeader:
            f.OctetHeader(field.label, octet);
            return;
        case PemricLineForm::kBitsPlusOne: {
            const int value = f.FieldValue(octet, field.lowBit, field.highBit);
            std::string text = f.BitMap(octet, field.lowBit, field.highBit);
            text += row.text;
            text += std::to_string(value + 1);
            f.Plain(field.label, text);
            return;
        }
        case PemricLineForm::kDigits:
            f.Plain(field.label, DigitsValue(f, *row.digits, length));
            return;
    }
}

}  // namespace

void PrintPemricPrefixedFields(PemricFields& f, std::span<const PemricPrefixedField> fields) {
    int at = 1;
    for (const PemricPrefixedField& field : fields) {
        const int count = f.Octet(at);
        f.Plain(field.lengthLabel, std::to_string(count));
        switch (field.form) {
            case PemricPrefixedForm::kHexNumber:
            case PemricPrefixedForm::kHexNumberLeastFirst:
                if (count == 0) {
                    f.Plain(field.valueLabel, "0x, ");
                } else {
                    f.HexNumber(field.valueLabel, at + 1, count,
                                field.form == PemricPrefixedForm::kHexNumberLeastFirst);
                }
                break;
            case PemricPrefixedForm::kOctets:
                if (count > 0) {
                    std::string value = "0x";
                    for (int k = 1; k <= count; ++k) {
                        value += ' ';
                        value += f.OctetHex(at + k);
                    }
                    f.Plain(field.valueLabel, value);
                }
                break;
        }
        at += 1 + count;
    }
}

std::string PemricNumberedText(std::string_view kind, int i, std::string_view ending) {
    std::string text(kind);
    text += std::to_string(i);
    text += ending;
    return text;
}

void PrintPemricRows(PemricFields& f, std::span<const PemricRow> rows, int length) {
    for (const PemricRow& row : rows) {
        if (length >= row.minLength && length <= row.maxLength) PrintRow(f, row, length);
    }
}

void RunPemricFieldTable(DecodeContext& ctx, const PemricParameter& parameter,
                         const OctetView& octets, const std::string& indent) {
    PemricFields f(ctx, octets, indent);
    const int length = f.Length();
    if (parameter.indent == PemricIndent::kGiven) f.UseGivenIndent();
    const bool accepted = parameter.length.Accepts(length);
    if (parameter.indent == PemricIndent::kReportAtGiven) {
        if (!f.LengthAccepted(accepted, f.GivenIndent())) return;
    } else if (!f.LengthAccepted(accepted)) {
        return;
    }
    PrintPemricRows(f, parameter.rows, length);
}

}  // namespace quorvan
