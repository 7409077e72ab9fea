// ANSI ISUP numbers and digits: called, calling, redirecting and original
// called, charge number, generic address and generic digits. The nature of
// address and numbering plan tables are data; the line shapes and the digit
// string are those of the ITU-T address decoders.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr ValueText kOddEven[] = {
    {0, "even number of address signals"},
    {1, "odd number of address signals"},
};

// ---- Nature of address, by parameter ----

constexpr RangeText kNatureCalled[] = {
    {1, 1, "subscriber number"},
    {2, 2, "reserved for national use"},
    {3, 3, "national (significant) number"},
    {4, 4, "international number"},
    {5, 5, "network-specific number (national use)"},
    {113, 113, "subscriber number, operator requested (0 + call)"},
    {114, 114, "national number, operator requested (0 + call)"},
    {115, 115, "international number, operator requested (0 + call)"},
    {116, 116, "no number present, operator requested (0-, 10XXX/101XXXX + 0(0), or 00- call)"},
    {117, 117, "no number present, cut through call to carrier"},
    {118, 118,
     "950+ call from local exchange carrier public station or hotel/motel line or non-EAEO"},
    {119, 119, "test line test code"},
    {120, 126, "reserved for network specific use"},
};

constexpr RangeText kNatureCalling[] = {
    {1, 1, "unique subscriber number"},
    {2, 2, "reserved for national use"},
    {3, 3, "unique national (significant) number"},
    {4, 4, "unique international number"},
    {113, 113, "non-unique subscriber number"},
    {114, 114, "reserved for national use"},
    {115, 115, "non-unique national (significant) number"},
    {116, 116, "non-unique international number"},
    {119, 119, "test line test code"},
    {120, 126, "reserved for network specific use"},
};

constexpr RangeText kNatureRedirecting[] = {
    {1, 1, "unique subscriber number"},
    {2, 2, "reserved"},
    {3, 3, "unique national (significant) number"},
    {4, 4, "unique international number"},
    {113, 113, "non-unique subscriber number"},
    {115, 115, "non-unique national number"},
    {116, 116, "non-unique international number"},
    {119, 126, "test line test code"},
};

constexpr RangeText kNatureCharge[] = {
    {1, 1, "ANI of the calling party; subscriber number"},
    {2, 2, "ANI not available or not provided"},
    {3, 3, "ANI of the calling party; national number"},
    {5, 5, "ANI of the called party; subscriber number"},
    {6, 6, "ANI of the called party; no number present"},
    {7, 7, "ANI of the called party; national number"},
    {120, 126, "reserved for network specific use"},
};

// ---- Numbering plans, presentation, screening ----

constexpr std::string_view kE164 = "ISDN (Telephony) numbering plan (Recommendation E.164)";

constexpr ValueText kPlanNp1[] = {
    {1, kE164},
    {3, "reserved for data numbering plan"},
    {4, "reserved for telex numbering plan"},
    {5, "private numbering plan"},
};
constexpr ValueText kPlanNp2[] = {
    {0, "reserved for unknown"},
    {1, kE164},
    {3, "reserved for data numbering plan"},
    {4, "reserved for telex numbering plan"},
    {5, "private numbering plan"},
};
constexpr ValueText kPlanNp3[] = {
    {0, "reserved for unknown"},
    {1, kE164},
    {3, "Data numbering plan (Recommendation X.121) (national use)"},
    {4, "Telex numbering plan (Recommendation F.69) (national use)"},
    {5, "private numbering plan"},
    {6, "reserved for national use"},
};
constexpr ValueText kPresentation[] = {
    {0, "presentation allowed"},
    {1, "presentation restricted"},
};
constexpr ValueText kScreening[] = {
    {0, "reserved (user provided, not verified)"},
    {1, "user provided, verified and passed"},
    {2, "reserved (user provided, verified and failed)"},
    {3, "network provided"},
};

constexpr std::span<const ValueText> kNoRows{};
constexpr std::string_view kSpare = "spare";

struct NumberLayout {
    std::span<const RangeText> nature;
    std::span<const BitField> octet2;  // octets counted from the first
    int minimum;
};

constexpr BitField kCalledOctet2[] = {
    {1, 7, 7, "Spare", kNoRows, ""},
    {1, 4, 6, "Numbering plan indicator", kPlanNp1, kSpare},
    {1, 0, 3, "Spare", kNoRows, ""},
};
constexpr BitField kCallingOctet2[] = {
    {1, 7, 7, "Spare", kNoRows, "Spare"},
    {1, 4, 6, "Numbering plan indicator", kPlanNp2, kSpare},
    {1, 2, 3, "Address presentation restricted indicator", kPresentation, kSpare},
    {1, 0, 1, "Screening indicator", kScreening, ""},
};
constexpr BitField kRedirectingOctet2[] = {
    {1, 7, 7, "Spare", kNoRows, kSpare},
    {1, 4, 6, "Numbering plan indicator", kPlanNp1, kSpare},
    {1, 2, 3, "Address presentation restricted indicator", kPresentation, kSpare},
    {1, 0, 1, "Reserved", kNoRows, kSpare},
};
constexpr BitField kChargeOctet2[] = {
    {1, 7, 7, "Spare", kNoRows, ""},
    {1, 4, 6, "Numbering plan indicator", kPlanNp3, kSpare},
    {1, 0, 3, "Reserved", kNoRows, ""},
};

constexpr NumberLayout kCalled{kNatureCalled, kCalledOctet2, 2};
constexpr NumberLayout kCalling{kNatureCalling, kCallingOctet2, 3};
constexpr NumberLayout kRedirecting{kNatureRedirecting, kRedirectingOctet2, 2};
constexpr NumberLayout kCharge{kNatureCharge, kChargeOctet2, 1};

// Returns the count of octets read.
int DecodeNumber(DecodeContext& ctx, const OctetView& parameter, const NumberLayout& layout,
                 std::string_view caption) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, layout.minimum)) return 0;
    const int length = parameter.Remaining();
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int odd =
        PrintIsupField(printer, parameter, {0, 7, 7, "Odd/even indicator", kOddEven, ""});
    PrintIsupField(printer, parameter,
                   {0, 0, 6, "Nature of address indicator", layout.nature, kSpare});
    if (length < 2) return 1;
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    PrintFields(printer, parameter, "", layout.octet2, kIsupFieldForm);
    if (length < 3) return 2;
    PrintIsupRangeLine(ctx, "", 3, length);
    printer.PrintLine("", caption,
                      IsupDigitString(OctetsAt(parameter, 2, length - 2), length - 2, odd == 1));
    return length;
}

// ---- Generic address ----

enum class QualifierClass { kDialled, kSupplemental, kPorted, kOther };

constexpr RangeText kQualifiers[] = {
    {0, 0, "dialled number"},
    {1, 1, "reserved for destination number"},
    {2, 2, "supplemental user provided calling number \x96 failed network screening"},
    {3, 3, "supplemental user provided calling number \x96 not screened"},
    {4, 4, "reserved (for completion number)"},
    {5, 127, "spare"},
    {128, 191, "reserved for network specific use."},
    {192, 192, "ported number"},
    {193, 254, "reserved for network specific use."},
    {255, 255, "reserved"},
};

QualifierClass ClassOf(int qualifier) {
    switch (qualifier) {
        case 0:
            return QualifierClass::kDialled;
        case 2:
        case 3:
            return QualifierClass::kSupplemental;
        case 192:
            return QualifierClass::kPorted;
        default:
            return QualifierClass::kOther;
    }
}

constexpr std::string_view kSpareReserved = "spare/reserved";

constexpr RangeText kNatureDialled[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number"},
    {2, 2, "reserved for national use"},
    {3, 3, "national (significant) number"},
    {4, 4, "international number"},
};
constexpr RangeText kNatureSupplemental[] = {
    {1, 1, "unique subscriber number"},
    {2, 2, "reserved for national use"},
    {3, 3, "unique national(significant) number"},
    {4, 4, "unique international number"},
    {113, 113, "non-unique subscriber number"},
    {114, 114, "reserved for national use"},
    {115, 115, "non-unique national (significant) number"},
    {116, 116, "non-unique international number"},
    {119, 119, "test line test code"},
    {120, 126, "reserved for network specific use"},
};
constexpr RangeText kNaturePorted[] = {{3, 3, "national (significant number)"}};

constexpr ValueText kPlanGeneric[] = {
    {0, "reserved for unknown"},   {1, kE164}, {2, "reserved"}, {3, "reserved"}, {4, "reserved"},
    {5, "private numbering plan"},
};
constexpr ValueText kPlanPorted[] = {{1, "ISDN (Telephony) numbering plan"}};

// ---- Generic digits ----

constexpr ValueText kEncodingSchemes[] = {
    {0, "BCD even"},
    {1, "BCD odd"},
    {2, "IA5 character"},
    {3, "binary coded"},
};
constexpr RangeText kTypesOfDigits[] = {
    {0, 0, "reserved for account code"},
    {1, 1, "reserved for authorisation code"},
    {2, 2, "reserved for private networking travelling class mark"},
    {3, 12, "spare"},
    {13, 13, "Cell site/sector identifier (BCD ODD/EVEN)"},
    {14, 14, "spare"},
    {15, 15, "Reserved for bill-to number"},
    {16, 19, "Spare"},
    {20, 21, "Reserved"},
    {22, 22, "Reserved for customer database provided digits"},
    {23, 23, "Reserved for caller entered digits"},
    {24, 24, "Network Call Reference (binary)"},
    {25, 30, "Reserved for network specific use"},
    {31, 31, "reserved for extension"},
};

}  // namespace

void DecodeAnsiCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeNumber(ctx, parameter, kCalled, "Called Party Number");
}

void DecodeAnsiCallingPartyNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeNumber(ctx, parameter, kCalling, "Calling Party Number");
}

int DecodeAnsiRedirectingNumber(DecodeContext& ctx, const OctetView& parameter,
                                std::string_view caption) {
    return DecodeNumber(ctx, parameter, kRedirecting, caption);
}

void DecodeAnsiChargeNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeNumber(ctx, parameter, kCharge, "Charge Number");
}

void DecodeAnsiGenericAddress(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 3)) return;
    const int length = parameter.Remaining();
    const int qualifier = parameter.Peek().value_or(0);
    printer.PrintLine("", "Number qualifier indicator",
                      " " + HexFieldText(parameter, 0) + ", " +
                          std::string(LookupText(kQualifiers, qualifier, "")));
    const QualifierClass kind = ClassOf(qualifier);
    const bool numbered = kind == QualifierClass::kDialled || kind == QualifierClass::kSupplemental;

    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    const int odd =
        PrintIsupField(printer, parameter, {1, 7, 7, "Odd/even indicator", kOddEven, ""});
    constexpr std::string_view kNature = "Nature of address indicator";
    switch (kind) {
        case QualifierClass::kDialled:
            PrintIsupField(printer, parameter, {1, 0, 6, kNature, kNatureDialled, kSpareReserved});
            break;
        case QualifierClass::kSupplemental:
            PrintIsupField(printer, parameter, {1, 0, 6, kNature, kNatureSupplemental, kSpare});
            break;
        case QualifierClass::kPorted:
            PrintIsupField(printer, parameter, {1, 0, 6, kNature, kNaturePorted, kSpareReserved});
            break;
        case QualifierClass::kOther:
            PrintIsupField(printer, parameter, {1, 0, 6, kNature, {}, kSpareReserved});
    }

    PrintIsupOctetLine(printer, "", parameter, 2, 3);
    PrintIsupField(printer, parameter, {2, 7, 7, "Spare", {}, "Spare"});
    constexpr std::string_view kPlan = "Numbering plan indicator";
    constexpr std::string_view kPresentationLabel = "Address presentation restricted indicator";
    if (numbered) {
        PrintIsupField(printer, parameter, {2, 4, 6, kPlan, kPlanGeneric, kSpare});
        PrintIsupField(printer, parameter, {2, 2, 3, kPresentationLabel, kPresentation, kSpare});
    } else if (kind == QualifierClass::kPorted) {
        PrintIsupField(printer, parameter, {2, 4, 6, kPlan, kPlanPorted, kSpare});
        PrintIsupField(printer, parameter, {2, 2, 3, kPresentationLabel, {}, "Not applicable"});
    } else {
        PrintIsupField(printer, parameter, {2, 4, 6, kPlan, {}, kSpareReserved});
        PrintIsupField(printer, parameter, {2, 2, 3, kPresentationLabel, {}, kSpareReserved});
    }
    PrintIsupField(printer, parameter, {2, 0, 1, "Reserved", {}, "reserved"});
    if (length < 4) return;
    PrintIsupRangeLine(ctx, "", 4, length);
    printer.PrintLine("", "Generic number",
                      IsupDigitString(OctetsAt(parameter, 3, length - 3), length - 3, odd == 1));
}

void DecodeAnsiGenericDigits(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    const int length = parameter.Remaining();
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int scheme =
        PrintIsupField(printer, parameter, {0, 5, 7, "Encoding scheme", kEncodingSchemes, "Spare"});
    PrintIsupField(printer, parameter, {0, 0, 4, "Type of digits", kTypesOfDigits, ""});
    PrintIsupRangeLine(ctx, "", 2, length);
    const OctetView digitOctets = OctetsAt(parameter, 1, length - 1);
    std::string digits;
    if (scheme == 0 || scheme == 1) {
        digits = IsupDigitString(digitOctets, length - 1, scheme == 1);
    } else if (scheme == 2) {
        for (int k = 0; k < length - 1; ++k) {
            digits += PrintableChar(digitOctets.ReadAt(k).value_or(0));
        }
    } else {
        digits = IsupHexOctets(digitOctets, length - 1);
    }
    printer.PrintLine("", "Generic digits", digits);
}

}  // namespace quorvan
