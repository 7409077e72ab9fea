// Cell identifier, cell identifier list, location area identification, cell
// description, and the PLMN readings they share.
#include <array>
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kCellDiscriminators[] = {
    {0, ", CGI"},
    {1, ", LAC and CI"},
    {2, ", CI"},
    {3, ", No ID Data"},
    {8, ", PLMN-ID, LAC and RNC-ID"},
    {9, ", RNC-ID"},
    {10, ", LAC and RNC-ID"},
    {11, ", SAI"},
};

constexpr ValueText kCellListDiscriminators[] = {
    {0, ", CGI"},
    {1, ", LAC and CI"},
    {2, ", CI"},
    {3, ", No ID Data"},
    {4, ", LAI"},
    {5, ", LAC"},
    {6, ", All cells on the BSS"},
    {8, ", PLMN-ID, LAC and RNC-ID"},
    {9, ", RNC-ID"},
    {10, ", LAC and RNC-ID"},
    {11, ", SAI"},
};

constexpr std::string_view kUnknownCellType = ", Error : Unknown Cell Type";
constexpr char kFiller = 'F';

// The six digits of three PLMN octets, as they stand.
struct PlmnOctets {
    std::array<char, 3> mcc;
    std::array<char, 3> mnc;
};

PlmnOctets ReadPlmnOctets(DecodeContext& ctx, int first) {
    const int o1 = IeOctet(ctx, first);
    const int o2 = IeOctet(ctx, first + 1);
    const int o3 = IeOctet(ctx, first + 2);
    return {{IeHexDigit(o1), IeHexDigit(o1 >> 4), IeHexDigit(o2)},
            {IeHexDigit(o3), IeHexDigit(o3 >> 4), IeHexDigit(o2 >> 4)}};
}

// The digits with every filler left out.
std::string WithoutFiller(std::span<const char> digits) {
    std::string out;
    for (const char d : digits) {
        if (d != kFiller) out += d;
    }
    return out;
}

std::string AsIs(std::span<const char> digits) {
    return {digits.begin(), digits.end()};
}

bool AnsiStandard(DecodeContext& ctx) {
    return ctx.Message().GetMtp3Standard() == kMtpAnsi;
}

void PrintLacCi(DecodeContext& ctx, std::string_view indent, int at) {
    const int lac = IeOctets16(ctx, at);
    const int ci = IeOctets16(ctx, at + 2);
    ctx.Printer().PrintLine(indent, "LAC", std::to_string(lac) + "-" + std::to_string(ci));
}

}  // namespace

std::string PlmnText(DecodeContext& ctx, int first) {
    int at = first - 1;
    int count = 0;
    std::string mcc, mnc;
    ReadPlmnDigits(ctx, at, count, mcc, mnc);
    return mcc + "-" + mnc;
}

void PrintCgi(DecodeContext& ctx, std::string_view indent, std::string_view label, int at) {
    const std::string plmn = PlmnText(ctx, at);
    const int lac = IeOctets16(ctx, at + 3);
    const int second = IeOctets16(ctx, at + 5);
    ctx.Printer().PrintLine(indent, label,
                            plmn + "-" + std::to_string(lac) + "-" + std::to_string(second));
}

void ReadPlmnDigits(DecodeContext& ctx, int& index, int& count, std::string& mcc,
                    std::string& mnc) {
    const PlmnOctets plmn = ReadPlmnOctets(ctx, index + 1);
    mcc = AsIs(plmn.mcc);
    mnc = AsIs(std::span(plmn.mnc).first(2));
    if (plmn.mnc[2] != kFiller) mnc += plmn.mnc[2];
    index += 3;
    count += 3;
}

int DecodePlmnLacRncId(DecodeContext& ctx, int index, int available, std::string_view indent) {
    if (available < 7) return index;
    const PlmnOctets plmn = ReadPlmnOctets(ctx, index);
    std::string mcc = AsIs(std::span(plmn.mcc).first(2));
    if (plmn.mcc[2] != kFiller) mcc += plmn.mcc[2];
    std::string mnc;
    if (AnsiStandard(ctx)) {
        mnc = AsIs(plmn.mnc);
    } else {
        mnc = AsIs(std::span(plmn.mnc).first(2));
        if (plmn.mnc[2] != kFiller) mnc += plmn.mnc[2];
    }
    ctx.Printer().PrintLine(indent, "PLMN-ID", mcc + "-" + mnc);
    ctx.Printer().PrintLine(indent, "LAC", std::to_string(IeOctets16(ctx, index + 3)));
    ctx.Printer().PrintLine(indent, "RNC-ID", std::to_string(IeOctets16(ctx, index + 5)));
    return index + 7;
}

int DecodeCellIdentifier(DecodeContext& ctx, int index, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    PrintIeOctet(ctx, in1, "Octet 1", index);
    const int discriminator = PrintIeField(ctx, in1, " Cell Identification discrimination", index,
                                           0, 3, kCellDiscriminators, kUnknownCellType);
    std::string lastLabel = " Spare";
    std::string lastValue = IeFieldValue(ctx, index, 4, 7);
    ctx.Printer().PrintLine(in1, lastLabel, lastValue);
    if (length > 1) {
        lastLabel = "Octet 2 - Octet " + std::to_string(length);
        lastValue = IeHexRun(ctx, index + 1, length - 1, "0x", " ");
        ctx.Printer().PrintLine(in1, lastLabel, lastValue);
    }
    const int octet2 = index + 1;
    switch (discriminator) {
        case 0:
            PrintCgi(ctx, in2, "CGI", octet2);
            break;
        case 1:
            PrintLacCi(ctx, in2, octet2);
            break;
        case 2:
            ctx.Printer().PrintLine(in2, "CI", std::to_string(IeOctets16(ctx, octet2)));
            break;
        case 11:
            PrintCgi(ctx, in2, "SAI", octet2);
            break;
        case 8:
            DecodePlmnLacRncId(ctx, octet2, length - 1, in2);
            break;
        case 3:
        case 9:
        case 10:
            break;
        default:
            ctx.Printer().PrintLine(in1, lastLabel, lastValue + std::string(kUnknownCellType));
            break;
    }
    return index + length;
}

int DecodeCellIdentifierList(DecodeContext& ctx, int index, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    const int discriminator = PrintIeField(ctx, in1, "Cell Identification discrimination", index, 0,
                                           3, kCellListDiscriminators, kUnknownCellType);
    PrintIeField(ctx, in1, "Spare", index, 4, 7);
    if (FindValueText(kCellListDiscriminators, discriminator) == nullptr) return index + length;
    int count = 1;
    while (count < length && IeInBuffer(index + count)) {
        const int at = index + count;
        switch (discriminator) {
            case 0:
                PrintCgi(ctx, in2, "CGI", at);
                count += 7;
                break;
            case 1:
                PrintLacCi(ctx, in2, at);
                count += 4;
                break;
            case 2:
                ctx.Printer().PrintLine(in2, "CI", std::to_string(IeOctets16(ctx, at)));
                count += 2;
                break;
            case 4:
                ctx.Printer().PrintLine(
                    in2, "LAI", PlmnText(ctx, at) + "-" + std::to_string(IeOctets16(ctx, at + 3)));
                count += 5;
                break;
            case 5:
                ctx.Printer().PrintLine(in2, "LAC", std::to_string(IeOctets16(ctx, at)));
                count += 2;
                break;
            case 11:
                PrintCgi(ctx, in2, "SAI", at);
                count += 7;
                break;
            case 8:
                if (length - count < 7) return index + length;
                DecodePlmnLacRncId(ctx, at, length - count, in2);
                count += 7;
                break;
            default:  // 3, 6, 9, 10: no element lines
                return index + length;
        }
    }
    return index + length;
}

int DecodeLocationAreaIdentification(DecodeContext& ctx, int index, int length,
                                     std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return index + length;
    const PlmnOctets plmn = ReadPlmnOctets(ctx, index);
    const std::string lai = AnsiStandard(ctx)
                                ? AsIs(plmn.mcc) + "-" + AsIs(plmn.mnc)
                                : WithoutFiller(plmn.mcc) + "-" + WithoutFiller(plmn.mnc);
    const std::string in1 = IeIndent(indent, 1);
    ctx.Printer().PrintLine(in1, "LAI", lai);
    const std::string high = IeOctetHex(ctx, index + 3);
    const std::string low = IeOctetHex(ctx, index + 4);
    const int lac = std::stoi(high + low, nullptr, 16);
    ctx.Printer().PrintLine(in1, "LAC", std::to_string(lac) + " (0x" + high + low + ")");
    return index + length;
}

int DecodeCellDescription(DecodeContext& ctx, int index, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 2)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeOctet(ctx, in1, "Cell Description (Oct-1)", index);
    PrintIeField(ctx, in1, " NCC", index, 0, 2);
    PrintIeField(ctx, in1, " BCC", index, 3, 5);
    const int high = PrintIeField(ctx, in1, " BCCH ARFCN (high part)", index, 6, 7);
    PrintIeOctet(ctx, in1, "Cell Description (Oct-2)", index + 1);
    const int low = PrintIeField(ctx, in1, " BCCH ARFCN (low part)", index + 1, 0, 7);
    ctx.Printer().PrintLine(in1, "  BCCH ARFCN", std::to_string(high * 256 + low));
    return index + length;
}

}  // namespace quorvan
