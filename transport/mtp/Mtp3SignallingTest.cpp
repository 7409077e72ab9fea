// Signalling link test messages (SLTM, SLTA) in the ITU-T, ANSI and Japanese
// TTC forms.
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "transport/mtp/Mtp3Common.h"
#include "transport/mtp/MtpNetworkManagement.h"

namespace quorvan {

namespace {

constexpr std::string_view kIndent1 = " ";
constexpr std::string_view kIndent2 = "  ";
constexpr std::string_view kIndent3 = "   ";

constexpr ValueText kTestMessageNames[] = {
    {1, "Signalling Link Test Message"},
    {2, "Signalling Link Acknowledgement Test Message"},
};
constexpr ValueText kTestMessageValues[] = {{1, "SLTM : H1 = "}, {2, "SLTA : H1 = "}};

// message: from the H0/H1 octet to the end of the SIF. ansi: the first field
// octet carries the SLC.
void DecodeSignallingTest(DecodeContext& ctx, const OctetView& message, bool ansi,
                          std::string_view heading) {
    ctx.Printer().SetProtocolName("MTPL3");
    ctx.Printer().PrintLine("", heading, "", 0);
    auto finish = [&] { ctx.Printer().SetProtocolName(""); };
    if (!SifHolds(ctx, message, 0, kIndent1)) return finish();
    const int h0 = static_cast<int>(message.Bits(0, 0, 4));
    const int h1 = static_cast<int>(message.Bits(0, 4, 4));
    if (h0 != 1) {
        ctx.Printer().PrintLine(kIndent1, "Unknow message group", "H0 = " + std::to_string(h0));
        return finish();
    }
    ctx.Printer().PrintLine(kIndent1, "Signalling Link Test Message Group",
                            "SLT : H0 = " + std::to_string(h0));
    const ValueText* name = FindValueText(kTestMessageNames, h1);
    if (name == nullptr) {
        ctx.Printer().PrintLine(kIndent3, "Unknow message type", "H1 = " + std::to_string(h1));
        return finish();
    }
    ctx.Printer().PrintLine(kIndent2, name->text,
                            std::string(LookupText(kTestMessageValues, h1)) + std::to_string(h1));

    if (!SifHolds(ctx, message, 1, kIndent3)) return finish();
    if (ansi) ctx.Printer().PrintLine(kIndent3, "SLC", std::to_string(message.Bits(1, 0, 4)));
    const int n = static_cast<int>(message.Bits(1, 4, 4));
    ctx.Printer().PrintLine(kIndent3, "Length Indicator", std::to_string(n));
    if (n > 0 && !SifHolds(ctx, message, 1 + n, kIndent3)) return finish();
    std::string pattern;
    for (int k = 1; k <= n; ++k) pattern += HexOctetText(message.ReadAt(1 + k).value_or(0));
    ctx.Printer().PrintLine(kIndent3, "Test pattern", pattern);
    return finish();
}

}  // namespace

void DecodeItuSignallingTest(DecodeContext& ctx, const OctetView& user) {
    const std::string_view heading =
        ctx.Message().Get_MTPSCCPType() == kMtpChina
            ? "DATA - China - Signalling Network Testing  and Manintenamnce Messages:"
            : "DATA - ITU-T - Signalling Network Testing and Manintenamnce Messages:";
    DecodeSignallingTest(ctx, user, false, heading);
}

void DecodeAnsiSignallingTest(DecodeContext& ctx, const OctetView& user) {
    DecodeSignallingTest(ctx, user, true,
                         "DATA - ANSI - Signalling Network Testing And Maintenance Messages:");
}

void DecodeTtcSignallingTest(DecodeContext& ctx, const OctetView& user) {
    // A spare octet follows the label; H0/H1 come after it.
    OctetView message = user.Rest();
    message.ReadAt(0);  // the spare octet counts as read
    message.Skip(1);
    DecodeSignallingTest(ctx, message, false,
                         "DATA - TTC-T - Signalling Network Testing and Manintenamnce Messages:");
}

}  // namespace quorvan
