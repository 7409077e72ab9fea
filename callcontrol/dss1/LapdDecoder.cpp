// LAPD frames: the address and control fields of I, S and U frames, and the
// information field of I frames of the call-control SAPI handed back to the
// hub as a DSS1 message.
#include "callcontrol/dss1/LapdDecoder.h"

#include <string>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::string_view kDashes = "-------------";  // under the field lines
constexpr int kCallControlSapi = 0;

constexpr RangeText kSapis[] = {
    {0, 0, "Call control procedures"},
    {1, 11, "Reserved for future standardization"},
    {12, 12, "Teleaction communication"},
    {13, 15, "Reserved for future standardization"},
    {16, 16, "Packet communication conforming to X.25 level 3 procedures"},
    {17, 31, "Reserved for future standardization"},
    {32, 62, "Not available for Q.921 procedures"},
    {63, 63, "Layer 2 management procedures"},
};

constexpr ValueText kSupervisoryTypes[] = {
    {0, "RR (receive ready)"},
    {1, "RNR (receive not ready)"},
    {2, "REJ (reject)"},
};

struct UnnumberedFrame {
    int code;
    std::string_view name;
    std::string_view pollFinal;
};

constexpr UnnumberedFrame kUnnumberedFrames[] = {
    {0, "UI (unnumbered information)", "Poll"},
    {3, "DM (disconnected mode)", "Final"},
    {8, "DISC (disconnect)", "Poll"},
    {12, "UA (unnumbered acknowledgement)", "Final"},
    {15, "SABME (set asynchronous balanced mode extended)", "Poll"},
    {17, "FRMR (frame reject)", "Final"},
    {23, "XID (Exchange Identification)", "Poll/Final"},
};

constexpr UnnumberedFrame kUnknownUnnumbered{-1, "unknown", "Poll/Final"};

// A sub-field line: the field's bit map and decimal value in a value of
// `width` bits, then its meaning.
void SubField(DecodeContext& ctx, std::string_view label, int value, int from, int to, int width,
              std::string_view meaning = {}) {
    ctx.Printer().PrintLine(
        " ", label, GetBitmapAndDecimalValue(value, from, to, width) + ", " + std::string(meaning));
}

std::string_view SetText(int value, int bit) {
    return ((value >> bit) & 1) != 0 ? "Set" : "Not set";
}

// The frame's information field, after its address and control fields, goes
// to the hub as a DSS1 message.
void HandOffInformationField(DecodeContext& ctx, const OctetView& frame) {
    OctetView information = frame.Rest();
    information.Skip(4);
    const int previous = ctx.Printer().SetPrintMsgDirAndTimestamp(0);
    ctx.Hub().DecodeNested(information, 0, DataType::Dss1);
    ctx.Printer().SetPrintMsgDirAndTimestamp(previous);
}

}  // namespace

void DecodeLapdFrame(DecodeContext& ctx, const OctetView& octets) {
    const int length = octets.Remaining();
    // A frame that reaches past the message array of a grown buffer is not decoded.
    if (length < 3 || octets.End() - 1 > kOctetBufferLastIndex) return;
    const int previousAlign = ctx.Printer().SetPrintAlignLeft(0);

    const std::string addressHex = octets.Hex(0, 2);
    const auto address = static_cast<int>(octets.PeekNumber(0, 2).value_or(0));
    const int sapi = (address >> 10) & 0x3F;
    ctx.Printer().PrintLine("", "Address Field", "0x" + addressHex);
    ctx.Printer().PrintLine("", kDashes, "");
    SubField(ctx, "EA1", address, 8, 8, 16);
    SubField(ctx, "C/R", address, 9, 9, 16);
    SubField(ctx, "SAPI", address, 10, 15, 16, LookupText(kSapis, sapi, ""));
    SubField(ctx, "EA2", address, 0, 0, 16);
    SubField(ctx, "TEI", address, 1, 7, 16);

    const int first = octets.Peek(2).value_or(0);
    const bool information = (first & 1) == 0;
    const bool supervisory = (first & 3) == 1;
    if (information || supervisory) {
        if (length > 3) {
            const std::string controlHex = octets.Hex(3) + octets.Hex(2);
            const int control = octets.Peek(3).value_or(0) * 256 + first;
            ctx.Printer().PrintLine("", "Control Field", "0x" + controlHex);
            ctx.Printer().PrintLine("", kDashes, "");
            if (information) {
                SubField(ctx, "Frame Type", control, 0, 0, 16, "Information frame (I)");
                SubField(ctx, "N(S)", control, 1, 7, 16);
                SubField(ctx, "Poll", control, 8, 8, 16, SetText(control, 8));
            } else {
                SubField(ctx, "Frame Type", control, 0, 1, 16, "Supervisory frame (S)");
                SubField(ctx, "Supervisory frame type", control, 2, 3, 16,
                         LookupText(kSupervisoryTypes, (control >> 2) & 3, "unknown"));
                SubField(ctx, "Spare", control, 4, 7, 16);
                SubField(ctx, "Poll/Final", control, 8, 8, 16, SetText(control, 8));
            }
            SubField(ctx, "N(R)", control, 9, 15, 16);
            if (information && length > 4 && sapi == kCallControlSapi) {
                HandOffInformationField(ctx, octets);
            }
        }
    } else if (length == 3) {
        ctx.Printer().PrintLine("", "Control Field", "0x" + octets.Hex(2));
        ctx.Printer().PrintLine("", kDashes, "");
        SubField(ctx, "Frame Type", first, 0, 1, 8, "Unnumbered frame (U)");
        const int code = ((first >> 5) & 7) * 4 + ((first >> 2) & 3);
        UnnumberedFrame frame = kUnknownUnnumbered;
        for (const UnnumberedFrame& row : kUnnumberedFrames) {
            if (row.code == code) frame = row;
        }
        ctx.Printer().PrintLine(" ", "Unnumbered frame type",
                                GetBitMapFromDecimal(first >> 5, 0, 2, 3) + "." +
                                    GetBitMapFromDecimal(first >> 2, 0, 1, 2) + ".., " +
                                    std::to_string(code) + ", " + std::string(frame.name));
        SubField(ctx, frame.pollFinal, first, 4, 4, 8, SetText(first, 4));
    }
    ctx.Printer().SetPrintAlignLeft(previousAlign);
}

}  // namespace quorvan
