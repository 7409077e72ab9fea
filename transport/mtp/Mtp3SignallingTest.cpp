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

// h: the H0/H1 octet. ansi: the first field octet carries the SLC.
int DecodeSignallingTest(DecodeContext& ctx, int h, bool ansi, std::string_view heading) {
    ctx.Printer().SetProtocolName("MTPL3");
    ctx.Printer().PrintLine("", heading, "", 0);
    int next = h;
    auto finish = [&] {
        ctx.Printer().SetProtocolName("");
        return next;
    };
    if (!SifHolds(ctx, h, kIndent1)) return finish();
    next = h + 1;
    const OctetView message = MessageView(ctx, h);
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

    const int f = h + 1;
    if (!SifHolds(ctx, f, kIndent3)) return finish();
    next = f + 1;
    if (ansi) ctx.Printer().PrintLine(kIndent3, "SLC", std::to_string(message.Bits(1, 0, 4)));
    const int n = static_cast<int>(message.Bits(1, 4, 4));
    ctx.Printer().PrintLine(kIndent3, "Length Indicator", std::to_string(n));
    if (n > 0 && !SifHolds(ctx, f + n, kIndent3)) return finish();
    std::string pattern;
    for (int k = 1; k <= n; ++k) pattern += HexOctetText(message.ReadAt(1 + k).value_or(0));
    ctx.Printer().PrintLine(kIndent3, "Test pattern", pattern);
    next = f + n + 1;
    return finish();
}

}  // namespace

int DecodeItuSignallingTest(DecodeContext& ctx, int lastLabelOctet) {
    const std::string_view heading =
        ctx.Message().Get_MTPSCCPType() == kMtpChina
            ? "DATA - China - Signalling Network Testing  and Manintenamnce Messages:"
            : "DATA - ITU-T - Signalling Network Testing and Manintenamnce Messages:";
    return DecodeSignallingTest(ctx, lastLabelOctet + 1, false, heading);
}

int DecodeAnsiSignallingTest(DecodeContext& ctx, int lastLabelOctet) {
    return DecodeSignallingTest(
        ctx, lastLabelOctet + 1, true,
        "DATA - ANSI - Signalling Network Testing And Maintenance Messages:");
}

int DecodeTtcSignallingTest(DecodeContext& ctx, int lastLabelOctet) {
    // A spare octet follows the label; H0/H1 come after it.
    if (lastLabelOctet + 1 <= ctx.Message().Get_SIFLastOctet())
        ctx.Buffer().Set_arrayOctetAccounting(lastLabelOctet + 1);
    return DecodeSignallingTest(
        ctx, lastLabelOctet + 2, false,
        "DATA - TTC-T - Signalling Network Testing and Manintenamnce Messages:");
}

}  // namespace quorvan
