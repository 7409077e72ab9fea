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

PlmnOctets ReadPlmnOctets(const OctetView& octets, int at) {
    const int o1 = IeOctet(octets, at);
    const int o2 = IeOctet(octets, at + 1);
    const int o3 = IeOctet(octets, at + 2);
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

void PrintLacCi(DecodeContext& ctx, std::string_view indent, const OctetView& octets, int at) {
    const int lac = IeOctets16(octets, at);
    const int ci = IeOctets16(octets, at + 2);
    ctx.Printer().PrintLine(indent, "LAC", std::to_string(lac) + "-" + std::to_string(ci));
}

}  // namespace

std::string PlmnText(const OctetView& octets, int at) {
    std::string mcc, mnc;
    ReadPlmnDigits(octets, at, mcc, mnc);
    return mcc + "-" + mnc;
}

void PrintCgi(DecodeContext& ctx, std::string_view indent, std::string_view label,
              const OctetView& octets, int at) {
    const std::string plmn = PlmnText(octets, at);
    const int lac = IeOctets16(octets, at + 3);
    const int second = IeOctets16(octets, at + 5);
    ctx.Printer().PrintLine(indent, label,
                            plmn + "-" + std::to_string(lac) + "-" + std::to_string(second));
}

void ReadPlmnDigits(const OctetView& octets, int at, std::string& mcc, std::string& mnc) {
    const PlmnOctets plmn = ReadPlmnOctets(octets, at);
    mcc = AsIs(plmn.mcc);
    mnc = AsIs(std::span(plmn.mnc).first(2));
    if (plmn.mnc[2] != kFiller) mnc += plmn.mnc[2];
}

int DecodePlmnLacRncId(DecodeContext& ctx, const OctetView& octets, int at, int available,
                       std::string_view indent) {
    if (available < 7) return 0;
    const PlmnOctets plmn = ReadPlmnOctets(octets, at);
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
    ctx.Printer().PrintLine(indent, "LAC", std::to_string(IeOctets16(octets, at + 3)));
    ctx.Printer().PrintLine(indent, "RNC-ID", std::to_string(IeOctets16(octets, at + 5)));
    return 7;
}

int DecodeCellIdentifier(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    PrintIeOctet(ctx, in1, "Octet 1", octets, 0);
    const int discriminator = PrintIeField(ctx, in1, " Cell Identification discrimination", octets,
                                           0, 0, 3, kCellDiscriminators, kUnknownCellType);
    std::string lastLabel = " Spare";
    std::string lastValue = IeFieldValue(octets, 0, 4, 7);
    ctx.Printer().PrintLine(in1, lastLabel, lastValue);
    if (length > 1) {
        lastLabel = "Octet 2 - Octet " + std::to_string(length);
        lastValue = IeHexRun(octets, 1, length - 1, "0x", " ");
        ctx.Printer().PrintLine(in1, lastLabel, lastValue);
    }
    constexpr int octet2 = 1;
    switch (discriminator) {
        case 0:
            PrintCgi(ctx, in2, "CGI", octets, octet2);
            break;
        case 1:
            PrintLacCi(ctx, in2, octets, octet2);
            break;
        case 2:
            ctx.Printer().PrintLine(in2, "CI", std::to_string(IeOctets16(octets, octet2)));
            break;
        case 11:
            PrintCgi(ctx, in2, "SAI", octets, octet2);
            break;
        case 8:
            DecodePlmnLacRncId(ctx, octets, octet2, length - 1, in2);
            break;
        case 3:
        case 9:
        case 10:
            break;
        default:
            ctx.Printer().PrintLine(in1, lastLabel, lastValue + std::string(kUnknownCellType));
            break;
    }
    return length;
}

int DecodeCellIdentifierList(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    const int discriminator = PrintIeField(ctx, in1, "Cell Identification discrimination", octets,
                                           0, 0, 3, kCellListDiscriminators, kUnknownCellType);
    PrintIeField(ctx, in1, "Spare", octets, 0, 4, 7);
    if (FindValueText(kCellListDiscriminators, discriminator) == nullptr) return length;
    int count = 1;
    while (count < length && octets.Has(count + 1)) {
        const int at = count;
        switch (discriminator) {
            case 0:
                PrintCgi(ctx, in2, "CGI", octets, at);
                count += 7;
                break;
            case 1:
                PrintLacCi(ctx, in2, octets, at);
                count += 4;
                break;
            case 2:
                ctx.Printer().PrintLine(in2, "CI", std::to_string(IeOctets16(octets, at)));
                count += 2;
                break;
            case 4:
                ctx.Printer().PrintLine(
                    in2, "LAI",
                    PlmnText(octets, at) + "-" + std::to_string(IeOctets16(octets, at + 3)));
                count += 5;
                break;
            case 5:
                ctx.Printer().PrintLine(in2, "LAC", std::to_string(IeOctets16(octets, at)));
                count += 2;
                break;
            case 11:
                PrintCgi(ctx, in2, "SAI", octets, at);
                count += 7;
                break;
            case 8:
                if (length - count < 7) return length;
                DecodePlmnLacRncId(ctx, octets, at, length - count, in2);
                count += 7;
                break;
            default:  // 3, 6, 9, 10: no element lines
                return length;
        }
    }
    return length;
}

int DecodeLocationAreaIdentification(DecodeContext& ctx, const OctetView& octets, int length,
                                     std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const PlmnOctets plmn = ReadPlmnOctets(octets, 0);
    const std::string lai = AnsiStandard(ctx)
                                ? AsIs(plmn.mcc) + "-" + AsIs(plmn.mnc)
                                : WithoutFiller(plmn.mcc) + "-" + WithoutFiller(plmn.mnc);
    const std::string in1 = IeIndent(indent, 1);
    ctx.Printer().PrintLine(in1, "LAI", lai);
    const std::string high = IeOctetHex(octets, 3);
    const std::string low = IeOctetHex(octets, 4);
    const int lac = std::stoi(high + low, nullptr, 16);
    ctx.Printer().PrintLine(in1, "LAC", std::to_string(lac) + " (0x" + high + low + ")");
    return length;
}

int DecodeCellDescription(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 2)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeOctet(ctx, in1, "Cell Description (Oct-1)", octets, 0);
    PrintIeField(ctx, in1, " NCC", octets, 0, 0, 2);
    PrintIeField(ctx, in1, " BCC", octets, 0, 3, 5);
    const int high = PrintIeField(ctx, in1, " BCCH ARFCN (high part)", octets, 0, 6, 7);
    PrintIeOctet(ctx, in1, "Cell Description (Oct-2)", octets, 1);
    const int low = PrintIeField(ctx, in1, " BCCH ARFCN (low part)", octets, 1, 0, 7);
    ctx.Printer().PrintLine(in1, "  BCCH ARFCN", std::to_string(high * 256 + low));
    return length;
}

}  // namespace quorvan
