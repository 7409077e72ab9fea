// LAPD frames: the address and control fields of I, S and U frames, and the
// information field of I frames of the call-control SAPI handed back to the
// hub as a DSS1 message.
#include "callcontrol/dss1/LapdDecoder.h"

#include <string>
#include <string_view>

#include "framework/Conversions.h"
#include "framework/DataTypes.h"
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
void SubField(QuorvanDecoder& qd, std::string_view label, int value, int from, int to, int width,
              std::string_view meaning = {}) {
    qd.PrintLine(" ", label,
                 GetBitmapAndDecimalValue(value, from, to, width) + ", " + std::string(meaning));
}

std::string_view SetText(int value, int bit) {
    return ((value >> bit) & 1) != 0 ? "Set" : "Not set";
}

void HandOffInformationField(QuorvanDecoder& qd, int index, int length) {
    const int n = length - 4;
    qd.SetOctetDecimal(0, n % 256);
    qd.SetOctetDecimal(1, n / 256);
    qd.Set_TotalSIFOctets(n);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_SIFLastOctet(index + length - 1);
    qd.Set_MTP_SIFLastOctet(index + length - 1);
    const int previous = qd.SetPrintMsgDirAndTimestamp(0);
    qd.DecodeMessageOctets(index + 4, 0, ToInt(DataType::Dss1), 0, 0);
    qd.SetPrintMsgDirAndTimestamp(previous);
}

}  // namespace

void DecodeLapdFrame(QuorvanDecoder& qd, int index, int length) {
    if (length < 3 || index < 0 || index + length - 1 > kOctetBufferLastIndex) return;
    const int previousAlign = qd.SetPrintAlignLeft(0);

    const OctetView octets(qd, index, index + length);
    const std::string addressHex = octets.Hex(0, 2);
    const auto address = static_cast<int>(octets.PeekNumber(0, 2).value_or(0));
    const int sapi = (address >> 10) & 0x3F;
    qd.PrintLine("", "Address Field", "0x" + addressHex);
    qd.PrintLine("", kDashes, "");
    SubField(qd, "EA1", address, 8, 8, 16);
    SubField(qd, "C/R", address, 9, 9, 16);
    SubField(qd, "SAPI", address, 10, 15, 16, LookupText(kSapis, sapi, ""));
    SubField(qd, "EA2", address, 0, 0, 16);
    SubField(qd, "TEI", address, 1, 7, 16);

    const int first = octets.Peek(2).value_or(0);
    const bool information = (first & 1) == 0;
    const bool supervisory = (first & 3) == 1;
    if (information || supervisory) {
        if (length > 3) {
            const std::string controlHex = octets.Hex(3) + octets.Hex(2);
            const int control = octets.Peek(3).value_or(0) * 256 + first;
            qd.PrintLine("", "Control Field", "0x" + controlHex);
            qd.PrintLine("", kDashes, "");
            if (information) {
                SubField(qd, "Frame Type", control, 0, 0, 16, "Information frame (I)");
                SubField(qd, "N(S)", control, 1, 7, 16);
                SubField(qd, "Poll", control, 8, 8, 16, SetText(control, 8));
            } else {
                SubField(qd, "Frame Type", control, 0, 1, 16, "Supervisory frame (S)");
                SubField(qd, "Supervisory frame type", control, 2, 3, 16,
                         LookupText(kSupervisoryTypes, (control >> 2) & 3, "unknown"));
                SubField(qd, "Spare", control, 4, 7, 16);
                SubField(qd, "Poll/Final", control, 8, 8, 16, SetText(control, 8));
            }
            SubField(qd, "N(R)", control, 9, 15, 16);
            if (information && length > 4 && sapi == kCallControlSapi) {
                HandOffInformationField(qd, index, length);
            }
        }
    } else if (length == 3) {
        qd.PrintLine("", "Control Field", "0x" + octets.Hex(2));
        qd.PrintLine("", kDashes, "");
        SubField(qd, "Frame Type", first, 0, 1, 8, "Unnumbered frame (U)");
        const int code = ((first >> 5) & 7) * 4 + ((first >> 2) & 3);
        UnnumberedFrame frame = kUnknownUnnumbered;
        for (const UnnumberedFrame& row : kUnnumberedFrames) {
            if (row.code == code) frame = row;
        }
        qd.PrintLine(" ", "Unnumbered frame type",
                     GetBitMapFromDecimal(first >> 5, 0, 2, 3) + "." +
                         GetBitMapFromDecimal(first >> 2, 0, 1, 2) + ".., " + std::to_string(code) +
                         ", " + std::string(frame.name));
        SubField(qd, frame.pollFinal, first, 4, 4, 8, SetText(first, 4));
    }
    qd.SetPrintAlignLeft(previousAlign);
}

}  // namespace quorvan
