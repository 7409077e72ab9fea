#include "transport/ip/Ethernet.h"

#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "transport/ip/EthernetConfig.h"
#include "transport/ip/EthernetOctets.h"
#include "transport/ip/Ipv4.h"

namespace quorvan {

namespace {

using namespace ethernet_octets;

constexpr int kMacLength = 6;
constexpr int kTypeOffset = 12;     // the type or length field after the two addresses
constexpr int kLengthLimit = 1500;  // above: Ethernet II type; below: IEEE 802.3 length
constexpr int kVlanTag = 0x8100;
constexpr int kIpProtocolNumber = 8;  // type 08 00 read low-order octet first

// Six "XX" groups, a colon between, laid out in the caller's `text`.
std::string_view MacAddress(const OctetView& frame, int offset, char (&text)[kMacLength * 3]) {
    const std::span<const std::uint8_t> cells = frame.PeekOctets();
    const bool inArray =
        offset >= 0 && static_cast<std::size_t>(offset + kMacLength) <= cells.size();
    for (int i = 0; i < kMacLength; ++i) {
        const int octet =
            inArray ? cells[static_cast<std::size_t>(offset + i)] : Octet(frame, offset + i);
        text[i * 3] = kUpperHexDigits[(octet >> 4) & 0xF];
        text[i * 3 + 1] = kUpperHexDigits[octet & 0xF];
        text[i * 3 + 2] = ':';
    }
    return std::string_view(text, sizeof text - 1);
}

// The two octets at offset as this system's protocol number: low-order octet
// first, so that type 08 00 gives 8.
int ProtocolNumber(const OctetView& frame, int offset) {
    return Octet(frame, offset) + 256 * Octet(frame, offset + 1);
}

void PrintTooShort(DecodeContext& ctx) {
    ctx.Printer().PrintLine("", "Error : Ethernet header cut short by the end of the frame", "", 0);
}

}  // namespace

void DecodeEthernetFrame(DecodeContext& ctx, const OctetView& frame) {
    const std::string previous = ctx.Printer().SetProtocolName("ETH");
    const int end = frame.Remaining();
    if (end < kTypeOffset + 2) {
        PrintTooShort(ctx);
        ctx.Printer().SetProtocolName(previous);
        return;
    }
    char address[kMacLength * 3];
    ctx.Printer().PrintLine("", "Destination MAC Address", MacAddress(frame, 0, address));
    ctx.Printer().PrintLine("", "Source MAC Address", MacAddress(frame, kMacLength, address));

    const int type = static_cast<int>(Number(frame, kTypeOffset, 2));
    int protocol = ProtocolNumber(frame, kTypeOffset);
    int payload = kTypeOffset + 2;
    // The length handed to a table script: what the frame holds after the
    // header (Ethernet II), at most the 802.3 length field, or 0 (type 1500).
    int scriptLength = 0;
    if (type == kVlanTag) {
        if (end < kTypeOffset + 6) {
            PrintTooShort(ctx);
            ctx.Printer().SetProtocolName(previous);
            return;
        }
        ctx.Printer().PrintLine("", "VLAN Tag", "0x8100");
        ctx.Printer().PrintLine(
            "", "VLAN Information",
            Hex2(Octet(frame, kTypeOffset + 2)) + " " + Hex2(Octet(frame, kTypeOffset + 3)));
        protocol = ProtocolNumber(frame, kTypeOffset + 4);
        payload = kTypeOffset + 6;
    } else if (type < kLengthLimit) {
        if (end < kTypeOffset + 5) {
            PrintTooShort(ctx);
            ctx.Printer().SetProtocolName(previous);
            return;
        }
        const int dsap = Octet(frame, kTypeOffset + 2);
        ctx.Printer().PrintLine("", "Length", std::to_string(type));
        ctx.Printer().PrintLine("", "Logical-Link Control", "");
        ctx.Printer().PrintLine(" ", "Destination Service Access Point (DSAP)",
                                std::to_string(dsap));
        ctx.Printer().PrintLine(" ", "Source Service Access Point  (SSAP)",
                                std::to_string(Octet(frame, kTypeOffset + 3)));
        ctx.Printer().PrintLine(" ", "Control Byte",
                                GetBitmapAndHexValue(Hex2(Octet(frame, kTypeOffset + 4)), 0, 7, 8));
        protocol = dsap;
        payload = kTypeOffset + 5;
        scriptLength = type;
    }
    const int payloadOctets = end > payload ? end - payload : 0;
    if (type > kLengthLimit) {
        scriptLength = payloadOctets;
    } else if (scriptLength > payloadOctets) {
        scriptLength = payloadOctets;
    }
    OctetView rest = frame.Rest();
    rest.Skip(payload);

    if (const auto script = FindEthernetProtocolScript(ctx, protocol)) {
        RunEthernetScript(ctx, rest.Sub(scriptLength), "", *script);
    } else {
        ctx.Printer().PrintLine(
            "", "Protocol",
            std::to_string(protocol) +
                (protocol == kIpProtocolNumber ? ", IP" : ", Not supported for decoding"));
        if (protocol == kIpProtocolNumber && payload < end && Octet(frame, payload) == 0x45) {
            DecodeIpv4Packet(ctx, rest);
        }
    }
    ctx.Printer().SetProtocolName(previous);
}

}  // namespace quorvan
