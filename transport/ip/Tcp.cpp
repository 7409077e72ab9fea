#include "transport/ip/Tcp.h"

#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "transport/ip/EthernetOctets.h"

namespace quorvan {

namespace {

using namespace ethernet_octets;

constexpr int kHeaderLength = 20;  // without options

}  // namespace

void DecodeTcp(DecodeContext& ctx, const OctetView& header) {
    const std::string previous = ctx.Printer().SetProtocolName("TCP");
    if (!header.Has(kHeaderLength)) {
        ctx.Printer().PrintLine("", "Error : TCP header cut short by the end of the message", "",
                                0);
        ctx.Printer().SetProtocolName(previous);
        return;
    }
    ctx.Printer().PrintLine("", "Source Port", std::to_string(Number(header, 0, 2)));
    ctx.Printer().PrintLine("", "Destination Port", std::to_string(Number(header, 2, 2)));
    ctx.Printer().PrintLine("", "Sequence Number", std::to_string(Number(header, 4, 4)));
    ctx.Printer().PrintLine("", "Acknowledgment Number", std::to_string(Number(header, 8, 4)));

    const auto bits = static_cast<std::int32_t>(Number(header, 12, 2));
    ctx.Printer().PrintLine(
        "", "", GetBitmapAndHexValue(Hex2(Octet(header, 12)) + Hex2(Octet(header, 13)), 0, 15, 16));
    ctx.Printer().PrintLine("", "Control Bits", GetBitmapAndDecimalValue(bits, 0, 5, 16));
    ctx.Printer().PrintLine("", "ECN", GetBitmapAndDecimalValue(bits, 6, 8, 16));
    ctx.Printer().PrintLine("", "reserved", GetBitmapAndDecimalValue(bits, 9, 11, 16));
    const int dataOffset = (bits >> 12) & 0xF;
    ctx.Printer().PrintLine(
        "", "Data Offset",
        GetBitmapAndDecimalValue(bits, 12, 15, 16) +
            " - 32bit words, Header Length = " + std::to_string(4 * dataOffset) + " Bytes");

    ctx.Printer().PrintLine("", "Window", std::to_string(Number(header, 14, 2)));
    ctx.Printer().PrintLine("", "Checksum",
                            "0x" + Hex2(Octet(header, 16)) + Hex2(Octet(header, 17)));
    ctx.Printer().PrintLine("", "Urgent Pointer", std::to_string(Number(header, 18, 2)));
    ctx.Printer().SetProtocolName(previous);
}

}  // namespace quorvan
