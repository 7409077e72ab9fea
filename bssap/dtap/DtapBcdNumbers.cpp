// The called and calling party BCD numbers: numbering plan and type of
// number, the screening and presentation octet of the calling number, and
// the digits as one text (digit values 10 to 14 as the letters A to E, F the
// filler).
#include <algorithm>
#include <string>

#include "bssap/IeLines.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/NumberingPlanTexts.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kNumberTypes[] = {
    {0, ", Unknown"},
    {1, ", International Number"},
    {2, ", National Number"},
    {3, ", Network specific number"},
    {4, ", Dedicated access, short code"},
    {5, ", Reserved"},
    {6, ", Reserved"},
    {7, ", Reserved for extension"},
};

constexpr ValueText kScreeningIndicators[] = {
    {0, ", User-provided, not screened"},
    {1, ", User-provided, verified and passed"},
    {2, ", User-provided, verified and failed"},
    {3, ", Network provided"},
};

constexpr ValueText kPresentationIndicators[] = {
    {0, ", Presentation allowed"},
    {1, ", Presentation restricted"},
    {2, ", Number not available due to interworking"},
    {3, ", Reserved"},
};

constexpr std::string_view kExtensionAbsent = ", Extension octet not present";
constexpr char kFiller = 'F';

void PrintNumberOctet3(DecodeContext& ctx, std::string_view indent, const OctetView& octets) {
    PrintIeField(ctx, indent, "  Numbering Plan", octets, 0, 0, 3, numberingplans::kBcdLed,
                 ", Reserved");
    PrintIeField(ctx, indent, "  Type of Number", octets, 0, 4, 6, kNumberTypes, "");
}

// The digits of the octets from..to-1 after the view's cursor that the view
// holds. A low semi-octet F passes over the whole octet; a high semi-octet F
// is left out.
std::string BcdDigits(const OctetView& octets, int from, int to) {
    std::string digits;
    for (int k = std::max(from, 0); k < to && octets.Has(k + 1); ++k) {
        const std::string hex = TwoHexDigits(octets.ReadAt(k).value_or(0));
        if (hex[1] == kFiller) continue;
        digits += hex[1];
        if (hex[0] != kFiller) digits += hex[0];
    }
    return digits;
}

}  // namespace

int DecodeCalledPartyBcdNumber(DecodeContext& ctx, const OctetView& octets, int length,
                               std::string_view indent) {
    PrintNumberOctet3(ctx, indent, octets);
    ctx.Printer().PrintLine(indent, "   BCD Digits", BcdDigits(octets, 1, length));
    return length;
}

int DecodeCallingPartyBcdNumber(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    PrintNumberOctet3(ctx, indent, octets);
    const int noExtension = PrintIeFlag(ctx, indent, "  Ext", octets, 0, 7, kExtensionAbsent,
                                        ", Extension octet is present");
    int first = 1;
    if (noExtension == 0) {
        PrintIeField(ctx, indent, "  Screening indicator", octets, 1, 0, 1, kScreeningIndicators,
                     "");
        PrintIeField(ctx, indent, "  Spare", octets, 1, 2, 4);
        PrintIeField(ctx, indent, "  Presentation indicator", octets, 1, 5, 6,
                     kPresentationIndicators, "");
        PrintIeFlag(ctx, indent, "  Ext", octets, 1, 7, kExtensionAbsent,
                    ", Extension octet is present ( how did this become possible ?)");
        first = 2;
    }
    const std::string digits = BcdDigits(octets, first, length);
    ctx.Printer().PrintLine(indent, "   BCD Digits",
                            digits.empty() ? "No digits available." : digits);
    return length;
}

}  // namespace quorvan
