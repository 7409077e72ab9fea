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

void PrintRow(PemricFields& f, const PemricRow& row, int length) {
    static constexpr PemricMeaning kEmpty{};
    const PemricMeaning& meaning = row.meaning != nullptr ? *row.meaning : kEmpty;
    switch (row.form) {
        case PemricLineForm::kOctet:
            f.OctetLine(row.octet);
            return;
        case PemricLineForm::kBits:
            f.BitField(row.label, row.octet, row.low, row.high,
                       PemricMeaningText(meaning, f.FieldValue(row.octet, row.low, row.high)));
            return;
        case PemricLineForm::kBitsValue:
            f.BitFieldValue(row.label, row.octet, row.low, row.high);
            return;
        case PemricLineForm::kNumber:
            f.Number(row.label, row.octet,
                     PemricMeaningText(meaning, f.FieldValue(row.octet, 0, 7)));
            return;
        case PemricLineForm::kOctetValue:
            f.Plain(row.label, std::to_string(f.Octet(row.octet)));
            return;
        case PemricLineForm::kText:
            f.Plain(row.label, row.text);
            return;
        case PemricLineForm::kBlank:
            f.Blank();
            return;
        case PemricLineForm::kHex:
            if (row.meaning == nullptr) {
                f.HexNumber(row.label, row.octet, row.low, row.leastFirst);
            } else {
                f.HexNumber(
                    row.label, row.octet, row.low, row.leastFirst,
                    PemricMeaningText(meaning, f.NumberValue(row.octet, row.low, row.leastFirst)));
            }
            return;
        case PemricLineForm::kDecimal: {
            std::string value = f.DecimalNumber(row.octet, row.low, row.leastFirst);
            if (row.meaning != nullptr) {
                value += ", ";
                value +=
                    PemricMeaningText(meaning, f.NumberValue(row.octet, row.low, row.leastFirst));
            }
            f.Plain(row.label, value);
            return;
        }
        case PemricLineForm::kWordBits:
        case PemricLineForm::kWordBitsValue: {
            const int number = f.Octet(row.octet) + 256 * f.Octet(row.octet + 1);
            std::string value = GetBitmapAndDecimalValue(number, row.low, row.high, 16);
            if (row.form == PemricLineForm::kWordBits) {
                const int field = (number >> row.low) & ((1 << (row.high - row.low + 1)) - 1);
                value += ", ";
                value += PemricMeaningText(meaning, field);
            }
            f.Plain(row.label, value);
            return;
        }
        case PemricLineForm::kMeaning:
            f.Plain(row.label, PemricMeaningText(meaning, f.Octet(row.octet)));
            return;
        case PemricLineForm::kHexOctet: {
            std::string value = "0x" + f.OctetHex(row.octet);
            value += ", ";
            value += PemricMeaningText(meaning, f.FieldValue(row.octet, 0, 7));
            f.Plain(row.label, value);
            return;
        }
        case PemricLineForm::kHexOctets:
            f.Plain(row.label, std::string(row.text) + HexOctetsText(f, row.octet, row.low));
            return;
        case PemricLineForm::kHexOctetsDecimal: {
            std::string value = "0x" + HexOctetsText(f, row.octet, row.low);
            value += ", ";
            value += f.DecimalNumber(row.octet, row.low, row.leastFirst);
            f.Plain(row.label, value);
            return;
        }
        case PemricLineForm::kPackedDigits:
            f.Plain(row.label, PemricDigitText(f, row.octet, row.low, true));
            return;
        case PemricLineForm::kHeader:
            f.OctetHeader(row.label, row.octet);
            return;
        case PemricLineForm::kBitsPlusOne: {
            const int value = f.FieldValue(row.octet, row.low, row.high);
            std::string text = f.BitMap(row.octet, row.low, row.high);
            text += row.text;
            text += std::to_string(value + 1);
            f.Plain(row.label, text);
            return;
        }
        case PemricLineForm::kDigits:
            f.Plain(row.label, DigitsValue(f, *row.digits, length));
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

void RunPemricFieldTable(DecodeContext& ctx, const PemricParameter& parameter, int first,
                         int length, const std::string& indent) {
    PemricFields f(ctx, first, length, indent);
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
