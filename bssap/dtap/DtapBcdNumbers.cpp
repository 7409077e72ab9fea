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

void PrintNumberOctet3(DecodeContext& ctx, std::string_view indent, int index) {
    PrintIeField(ctx, indent, "  Numbering Plan", index, 0, 3, numberingplans::kBcdLed,
                 ", Reserved");
    PrintIeField(ctx, indent, "  Type of Number", index, 4, 6, kNumberTypes, "");
}

// The digits of octets first..end-1 (within the buffer). A low semi-octet F
// passes over the whole octet; a high semi-octet F is left out.
std::string BcdDigits(DecodeContext& ctx, int first, int end) {
    std::string digits;
    for (OctetView cells(ctx.Buffer(), std::max(first, 0),
                         std::min(end, kOctetBufferLastIndex + 1));
         !cells.AtEnd();) {
        const std::string hex = TwoHexDigits(cells.U8());
        if (hex[1] == kFiller) continue;
        digits += hex[1];
        if (hex[0] != kFiller) digits += hex[0];
    }
    return digits;
}

}  // namespace

int DecodeCalledPartyBcdNumber(DecodeContext& ctx, int index, int length, std::string_view indent) {
    const int end = index + length;
    PrintNumberOctet3(ctx, indent, index);
    ctx.Printer().PrintLine(indent, "   BCD Digits", BcdDigits(ctx, index + 1, end));
    return end;
}

int DecodeCallingPartyBcdNumber(DecodeContext& ctx, int index, int length,
                                std::string_view indent) {
    const int end = index + length;
    PrintNumberOctet3(ctx, indent, index);
    const int noExtension = PrintIeFlag(ctx, indent, "  Ext", index, 7, kExtensionAbsent,
                                        ", Extension octet is present");
    int first = index + 1;
    if (noExtension == 0) {
        const int k = index + 1;
        PrintIeField(ctx, indent, "  Screening indicator", k, 0, 1, kScreeningIndicators, "");
        PrintIeField(ctx, indent, "  Spare", k, 2, 4);
        PrintIeField(ctx, indent, "  Presentation indicator", k, 5, 6, kPresentationIndicators, "");
        PrintIeFlag(ctx, indent, "  Ext", k, 7, kExtensionAbsent,
                    ", Extension octet is present ( how did this become possible ?)");
        first = index + 2;
    }
    const std::string digits = BcdDigits(ctx, first, end);
    ctx.Printer().PrintLine(indent, "   BCD Digits",
                            digits.empty() ? "No digits available." : digits);
    return end;
}

}  // namespace quorvan
