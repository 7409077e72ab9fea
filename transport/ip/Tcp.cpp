#include "transport/ip/Tcp.h"

#include <string>

#include "framework/Conversions.h"
#include "framework/QuorvanDecoder.h"
#include "transport/ip/EthernetOctets.h"

namespace quorvan {

namespace {

using namespace ethernet_octets;

constexpr int kHeaderLength = 20;  // without options

}  // namespace

void DecodeTcp(QuorvanDecoder& qd, int first, int count) {
    const std::string previous = qd.SetProtocolName("TCP");
    const int end = MessageEnd(first, count);
    if (!Fits(first, kHeaderLength, end)) {
        qd.PrintLine("", "Error : TCP header cut short by the end of the message", "", 0);
        qd.SetProtocolName(previous);
        return;
    }
    const OctetView header(qd, first, end);
    qd.PrintLine("", "Source Port", std::to_string(Number(header, 0, 2)));
    qd.PrintLine("", "Destination Port", std::to_string(Number(header, 2, 2)));
    qd.PrintLine("", "Sequence Number", std::to_string(Number(header, 4, 4)));
    qd.PrintLine("", "Acknowledgment Number", std::to_string(Number(header, 8, 4)));

    const auto bits = static_cast<std::int32_t>(Number(header, 12, 2));
    qd.PrintLine(
        "", "", GetBitmapAndHexValue(Hex2(Octet(header, 12)) + Hex2(Octet(header, 13)), 0, 15, 16));
    qd.PrintLine("", "Control Bits", GetBitmapAndDecimalValue(bits, 0, 5, 16));
    qd.PrintLine("", "ECN", GetBitmapAndDecimalValue(bits, 6, 8, 16));
    qd.PrintLine("", "reserved", GetBitmapAndDecimalValue(bits, 9, 11, 16));
    const int dataOffset = (bits >> 12) & 0xF;
    qd.PrintLine("", "Data Offset",
                 GetBitmapAndDecimalValue(bits, 12, 15, 16) + " - 32bit words, Header Length = " +
                     std::to_string(4 * dataOffset) + " Bytes");

    qd.PrintLine("", "Window", std::to_string(Number(header, 14, 2)));
    qd.PrintLine("", "Checksum", "0x" + Hex2(Octet(header, 16)) + Hex2(Octet(header, 17)));
    qd.PrintLine("", "Urgent Pointer", std::to_string(Number(header, 18, 2)));
    qd.SetProtocolName(previous);
}

}  // namespace quorvan
