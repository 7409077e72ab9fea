// One Sabrel attribute value through its decoder: the first input octet
// picks the decoder, the rest (at most 40 octets) is the value as upper-case
// hex, as the attribute lists hand it over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/charging/SabrelValueDecoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size - 1 > 40) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    const auto decoders = quorvan::SabrelValueDecoders();
    const auto& chosen = decoders[data[0] % decoders.size()];
    thread_local std::string value;
    quorvanfuzz::HexText(data + 1, size - 1, value);
    chosen.decode(d.qd, value, "attribute", "SabrelType");
    return 0;
}
