// ITU-T ISUP address parameters: the called, calling, redirecting,
// redirection, connected, original called and called IN numbers, the
// subsequent number and the transit network selection.
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "callcontrol/isup/WendrikDecoders.h"
#include "framework/DecodeContext.h"
#include "framework/NumberingPlanTexts.h"
#include "framework/OctetView.h"
#include "framework/OutputPrinter.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

// ---- Nature of address, by parameter ----

constexpr RangeText kNatureCalled[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number"},
    {4, 4, "international number"},
    {5, 5, "network-specific number (national use)"},
    {6, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};

constexpr RangeText kNatureRedirection[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number"},
    {4, 4, "international number"},
    {5, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};

constexpr RangeText kNatureOther[] = {
    {0, 0, "spare"},
    {1, 1, "subscriber number (national use)"},
    {2, 2, "unknown (national use)"},
    {3, 3, "national (significant) number (national use)"},
    {4, 4, "international number"},
    {5, 111, "spare"},
    {112, 126, "reserved for national use"},
    {127, 127, "spare"},
};

constexpr ValueText kOddEven[] = {
    {0, "even number of address signals"},
    {1, "odd number of address signals"},
};

// ---- Octet-2 fields ----

constexpr ValueText kInternalNetworkNumber[] = {
    {0, "routing to internal network number allowed"},
    {1, "routing to internal network number not allowed"},
};

constexpr ValueText kNumberIncomplete[] = {{0, "complete"}, {1, "incomplete"}};

// Address presentation restricted: P1 and P2 differ in value 2 only.
constexpr ValueText kPresentationP1[] = {
    {0, "presentation allowed"},
    {1, "presentation restricted"},
    {2, "address not available (national use)"},
    {3, "spare"},
};
constexpr ValueText kPresentationP2[] = {
    {0, "presentation allowed"},
    {1, "presentation restricted"},
    {2, "address not available"},
    {3, "spare"},
};

constexpr ValueText kScreening[] = {
    {0, "reserved (user provided, not verified)"},
    {1, "user provided, verified and passed"},
    {2, "reserved (user provided, verified and failed)"},
    {3, "network provided"},
};

// The fields of octet 2.
constexpr BitField kCalledOctet2[] = {
    {0, 7, 7, "Internal Network Number indicator (INN ind.)", kInternalNetworkNumber, ""},
    {0, 0, 3, "Spare", {}, ""},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
};

constexpr BitField kCallingOctet2[] = {
    {0, 7, 7, "Number Incomplete indicator (NI)", kNumberIncomplete, ""},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 2, 3, "Address presentation restricted indicator", kPresentationP1, ""},
    {0, 0, 1, "Screening indicator", kScreening, ""},
};

constexpr BitField kRedirectingOctet2[] = {
    {0, 7, 7, "Spare", {}, "spare"},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 2, 3, "Address presentation restricted indicator", kPresentationP1, ""},
    {0, 0, 1, "Spare", {}, "spare"},
};

constexpr BitField kConnectedOctet2[] = {
    {0, 7, 7, "Spare", {}, "spare"},
    {0, 4, 6, "Numbering plan indicator", numberingplans::kIsup, ""},
    {0, 2, 3, "Address presentation restricted indicator", kPresentationP2, ""},
    {0, 0, 1, "Screening indicator", kScreening, ""},
};

// Without octet-2 fields the address signals follow octet 1 directly.
struct AddressLayout {
    std::span<const RangeText> nature;
    std::span<const BitField> octet2;
};

constexpr AddressLayout kCalled{kNatureCalled, kCalledOctet2};
constexpr AddressLayout kRedirection{kNatureRedirection, kCalledOctet2};
constexpr AddressLayout kCalling{kNatureOther, kCallingOctet2};
constexpr AddressLayout kRedirecting{kNatureOther, kRedirectingOctet2};
constexpr AddressLayout kConnected{kNatureOther, kConnectedOctet2};
constexpr AddressLayout kWendrikCalled{kNatureCalled, {}};

void DecodeAddress(DecodeContext& ctx, const OctetView& parameter, const AddressLayout& layout,
                   std::string_view digitLabel) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    const int length = parameter.Remaining();
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    const int odd =
        PrintIsupField(printer, parameter, {0, 7, 7, "Odd/even indicator", kOddEven, ""});
    PrintIsupField(printer, parameter,
                   {0, 0, 6, "Nature of address indicator", layout.nature, "spare"});
    int firstDigits = 2;
    if (!layout.octet2.empty()) {
        PrintIsupOctetLine(printer, "", parameter, 1, 2);
        PrintFields(printer, OctetsAt(parameter, 1, 1), "", layout.octet2, kIsupFieldForm);
        firstDigits = 3;
    }
    if (length < firstDigits) return;
    PrintIsupRangeLine(ctx, "", firstDigits, length);
    const int count = length - firstDigits + 1;
    printer.PrintLine(
        "", digitLabel,
        IsupDigitString(OctetsAt(parameter, firstDigits - 1, count), count, odd == 1));
}

constexpr ValueText kSubsequentOddEven[] = {
    {0, "Even number of address signals"},
    {1, "Odd number of address signals"},
};

constexpr ValueText kTransitOddEven[] = {
    {0, "even number of digits"},
    {1, "odd number of digits"},
};

constexpr ValueText kNetworkIdentificationType[] = {
    {0, "CCITT/ITU-T-standardized identification"},
    {2, "national network identification"},
};

constexpr ValueText kItuNetworkIdentificationPlan[] = {
    {0, "unknown"},
    {3, "public data network identification code (DNIC), Recommendation X.121"},
    {6, "public land Mobile Network Identification Code (MNIC), Recommendation E.212"},
};

}  // namespace

void DecodeItuCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeAddress(ctx, parameter, kCalled, "Called Party Number");
}

void DecodeItuCallingPartyNumber(DecodeContext& ctx, const OctetView& parameter,
                                 std::string_view name) {
    DecodeAddress(ctx, parameter, kCalling, name);
}

void DecodeItuRedirectingNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeAddress(ctx, parameter, kRedirecting, "Redirecting number");
}

void DecodeItuRedirectionNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeAddress(ctx, parameter, kRedirection, "Redirection number");
}

void DecodeItuConnectedNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeAddress(ctx, parameter, kConnected, "Connected number");
}

void DecodeItuNamedNumber(DecodeContext& ctx, const OctetView& parameter, std::string_view name) {
    DecodeAddress(ctx, parameter, kRedirecting, name);
}

void DecodeWendrikCalledPartyNumber(DecodeContext& ctx, const OctetView& parameter) {
    DecodeAddress(ctx, parameter, kWendrikCalled, "Called Party Number");
}

void DecodeItuSubsequentNumber(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (length < 2) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 0, 6, "Spare", {}, "Spare"});
    const int odd =
        PrintIsupField(printer, parameter, {0, 7, 7, "Odd/even indicator", kSubsequentOddEven, ""});
    PrintIsupRangeLine(ctx, "", 2, length);
    printer.PrintLine("", "Subsequent number",
                      IsupDigitString(OctetsAt(parameter, 1, length - 1), length - 1, odd == 1));
}

void DecodeItuTransitNetworkSelection(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    const int length = parameter.Remaining();
    if (length < 1) {
        PrintIsupInvalidLength(printer, parameter);
        return;
    }
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupField(printer, parameter, {0, 7, 7, "Odd/even indicator", kTransitOddEven, ""});
    const int type = PrintIsupField(
        printer, parameter,
        {0, 4, 6, "Type of network identification", kNetworkIdentificationType, "spare"});
    constexpr std::string_view kPlan = "Network identification plan";
    if (type == 0) {
        PrintIsupField(printer, parameter,
                       {0, 0, 3, kPlan, kItuNetworkIdentificationPlan, "spare"});
    } else if (type == 2) {
        PrintIsupField(printer, parameter,
                       {0, 0, 3, kPlan, {}, "Coding according to national standard"});
    } else {
        PrintIsupField(printer, parameter, {0, 0, 3, kPlan, {}, "Coding scheme : Spare"});
    }
    printer.PrintLine("", "Network identification", "");
    for (int k = 2; k <= length; ++k) {
        printer.PrintLine("", "Octet-" + std::to_string(k), " " + HexFieldText(parameter, k - 1));
    }
}

}  // namespace quorvan
