// ETHERNET.ICF table text, then an Ethernet frame and an IPv4 packet decoded
// with the tables it gives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "transport/ip/EthernetConfig.h"

namespace {

constexpr const char* kMessages[] = {
    ":RAW_DECODE_ON",
    ":START_ETHERNET",
    // Ethernet II, ARP type.
    "FF FF FF FF FF FF 00 11 22 33 44 55 08 06 00 01 08 00 06 04 00 01",
    "",
    // Ethernet II, IPv4, UDP.
    ("00 11 22 33 44 55 66 77 88 99 AA BB 08 00 45 00 00 1C 00 01 00 00 40 11 00 00 0A 00 00 01 "
     "0A 00 00 02 04 D2 16 2E 00 08 00 00"),
    "",
    // IEEE 802.3 with LLC.
    "00 11 22 33 44 55 66 77 88 99 AA BB 00 06 42 42 03 00 00 00",
    "",
    ":RAW_DECODE_OFF",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quorvan::ReadEthernetConfigText(qd, text);
    for (const std::int32_t number : {0, 17, 66, 1544, 2048, 52360, 65535}) {
        (void)quorvan::FindEthernetProtocolScript(qd, number);
        (void)quorvan::FindIpProtocolScript(qd, number);
    }
    for (const char* line : kMessages) qd.WriteLineToDecoder(line, false);
    // Back to the shipped table for the next input.
    quorvan::LoadEthernetConfig(qd);
    d.EndInput();
    return 0;
}
