#include "transport/ip/Ipv4.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "transport/ip/EthernetConfig.h"
#include "transport/ip/EthernetOctets.h"
#include "transport/ip/Tcp.h"

namespace quorvan {

namespace {

using namespace ethernet_octets;

constexpr int kHeaderLength = 20;  // five 32-bit words, no options
constexpr int kProtocolTcp = 6;
constexpr int kProtocolSctp = 132;

constexpr std::string_view kPrecedence[] = {"Routine",
                                            "Priority",
                                            "Immediate",
                                            "Flash",
                                            "Flash override",
                                            "CRITIC/ECP",
                                            "Internetwork control",
                                            "Network control"};

// One type-of-service bit: its label and the texts for 0 and 1.
struct TosBit {
    int bit;
    std::string_view label;
    std::string_view clear;
    std::string_view set;
};

constexpr TosBit kTosBits[] = {
    {4, "Minimize delay", "Normal delay", "Low delay"},
    {3, "Maximize throughput", "Normal throughput", "High throughput"},
    {2, "Maximize reliability", "Normal reliability", "High reliability"},
    {1, "Minimize monetary cost", "Normal monetary cost", "Minimize monetary cost"},
};

std::string DottedAddress(const OctetView& packet, int offset) {
    // Four numbers, a dot between, laid out in place.
    char text[16];
    std::size_t used = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) text[used++] = '.';
        const int octet = Octet(packet, offset + i);
        if (octet >= 100) text[used++] = static_cast<char>('0' + octet / 100);
        if (octet >= 10) text[used++] = static_cast<char>('0' + octet / 10 % 10);
        text[used++] = static_cast<char>('0' + octet % 10);
    }
    return std::string(text, used);
}

std::string WithText(std::string field, std::string_view text) {
    field += ", ";
    field += text;
    return field;
}

// Two octets in upper-case hex, each without its leading zero ("A" for
// 0x0A, "0" for 0), laid out in `hex`.
std::string_view HexOctetsNoLeadingZero(char (&hex)[4], int first, int second) {
    std::size_t used = 0;
    for (const int octet : {first, second}) {
        if ((octet >> 4) != 0) hex[used++] = kUpperHexDigits[(octet >> 4) & 0xF];
        hex[used++] = kUpperHexDigits[octet & 0xF];
    }
    return std::string_view(hex, used);
}

// The map of bits start..stop of the octet, ", ", the field's value, ", "
// and the text, laid out in `line` (reused from field to field).
std::string_view FieldWithText(std::string& line, int octet, int start, int stop,
                               std::string_view text) {
    std::int32_t value = 0;
    ConvertBitFieldInto(static_cast<std::uint32_t>(octet), start, stop, 8, line, value);
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line += ", ";
    line.append(digits, static_cast<std::size_t>(end - digits));
    line += ", ";
    line += text;
    return line;
}

void PrintTypeOfService(DecodeContext& ctx, int tos) {
    ctx.Printer().PrintLine("", "TOS, Type of Service", GetBitmapAndHexValue(Hex2(tos), 0, 7, 8));
    std::string line;
    ctx.Printer().PrintLine(" ", "Precedence",
                            FieldWithText(line, tos, 5, 7, kPrecedence[(tos >> 5) & 7]));
    for (const TosBit& b : kTosBits) {
        const bool set = ((tos >> b.bit) & 1) != 0;
        ctx.Printer().PrintLine(" ", b.label,
                                FieldWithText(line, tos, b.bit, b.bit, set ? b.set : b.clear));
    }
    ctx.Printer().PrintLine(" ", "Spare", GetBitmapAndDecimalValue(tos, 0, 0, 8));
}

void PrintFlags(DecodeContext& ctx, int flags) {
    ctx.Printer().PrintLine("", "Flags", GetBitmapAndDecimalValue(flags, 0, 7, 8));
    ctx.Printer().PrintLine(" ", "R, Reserved", GetBitmapAndDecimalValue(flags, 7, 7, 8));
    std::string line;
    ctx.Printer().PrintLine(
        " ", "DF, Don't fragment",
        FieldWithText(line, flags, 6, 6,
                      (flags & 0x40) ? "Do not fragment" : "Fragment if necessary"));
    ctx.Printer().PrintLine(" ", "MF, More fragments",
                            FieldWithText(line, flags, 5, 5,
                                          (flags & 0x20) ? "More fragments follow this fragment"
                                                         : "This is the last fragment"));
    ctx.Printer().PrintLine(" ", "Fragment Offset", GetBitmapAndDecimalValue(flags, 0, 4, 8));
}

// The lines of the 20-octet header.
void PrintHeader(DecodeContext& ctx, const OctetView& packet, int totalLength, int protocol) {
    ctx.Printer().PrintLine("", "IP - Protocol Version", "IP V4");
    ctx.Printer().PrintLine("", "IP - Header Length", "5 * 32bit data words");
    PrintTypeOfService(ctx, Octet(packet, 1));
    ctx.Printer().PrintLine(" ", "Total Length", std::to_string(totalLength));
    char hex[4];
    ctx.Printer().PrintLine(" ", "Identification",
                            HexOctetsNoLeadingZero(hex, Octet(packet, 4), Octet(packet, 5)));
    PrintFlags(ctx, Octet(packet, 6));
    ctx.Printer().PrintLine("", "Fragment Offset", HexNoLeadingZero(Octet(packet, 7)));
    ctx.Printer().PrintLine("", "TTL, Time to Live", std::to_string(Octet(packet, 8)));
    ctx.Printer().PrintLine("", "Protocol",
                            WithText(std::to_string(protocol), Ipv4ProtocolName(protocol)));
    hex[0] = kUpperHexDigits[Octet(packet, 10) >> 4];
    hex[1] = kUpperHexDigits[Octet(packet, 10) & 0xF];
    hex[2] = kUpperHexDigits[Octet(packet, 11) >> 4];
    hex[3] = kUpperHexDigits[Octet(packet, 11) & 0xF];
    ctx.Printer().PrintLine("", "Header Checksum", std::string_view(hex, 4));
    ctx.Printer().PrintLine("", "Source IP Address", DottedAddress(packet, 12));
    ctx.Printer().PrintLine("", "Destination IP Address", DottedAddress(packet, 16));
}

// Hands the SCTP packet to the dispatch hub.
void HandOnSctp(DecodeContext& ctx, const OctetView& packet) {
    ctx.Hub().DecodeNested(packet, -1, DataType::Sctp);
}

}  // namespace

void DecodeIpv4Packet(DecodeContext& ctx, const OctetView& packet) {
    const int held = packet.Remaining();
    if (held < 1 || Octet(packet, 0) != 0x45) return;
    const std::string previous = ctx.Printer().SetProtocolName("IP-V4");
    if (held < kHeaderLength) {
        ctx.Printer().PrintLine("", "Error : IPv4 header cut short by the end of the message", "",
                                0);
        ctx.Printer().SetProtocolName(previous);
        return;
    }
    const int totalLength = static_cast<int>(Number(packet, 2, 2));
    const int protocol = Octet(packet, 9);
    // The header's lines (no octet is marked read here).
    if (!ctx.Printer().DropsLines()) PrintHeader(ctx, packet, totalLength, protocol);

    // The packet ends at its Total Length, or earlier when the message holds
    // fewer octets; octets after it (Ethernet padding) belong to no layer.
    OctetView payload = packet.Rest();
    payload.Skip(kHeaderLength);
    payload = payload.Sub(std::max(0, std::min(totalLength, held) - kHeaderLength));
    if (totalLength < kHeaderLength) {
        ctx.Printer().PrintLine("", "Error : Total Length shorter than the IPv4 header", "", 0);
    }
    if (!payload.AtEnd()) {
        if (const auto script = FindIpProtocolScript(ctx, protocol)) {
            RunEthernetScript(ctx, payload, "", *script);
        } else if (protocol == kProtocolTcp) {
            DecodeTcp(ctx, payload);
        } else if (protocol == kProtocolSctp) {
            HandOnSctp(ctx, payload);
        }
    }
    ctx.Printer().SetProtocolName(previous);
}

}  // namespace quorvan
