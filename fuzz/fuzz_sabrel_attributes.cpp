// One Sabrel attribute through the attribute lists: the first input octet
// picks the entry (argument, result or USSD call-back), the next two the
// application identifier (high octet first), the fourth the attribute
// number in the parameter name, and the rest (at most 40 octets) is the
// value as upper-case hex.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/charging/SabrelAttributes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size - 4 > 40) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    const std::int32_t id = data[1] * 256 + data[2];
    const std::string name = "attribute-" + std::to_string(data[3]);
    thread_local std::string value;
    quorvanfuzz::HexText(data + 4, size - 4, value);
    switch (data[0] % 3) {
        case 0:
            quorvan::DecodeArgumentAttribute(d.qd, id, name, value, "T");
            break;
        case 1:
            quorvan::DecodeResultAttribute(d.qd, id, name, value, "T");
            break;
        default:
            quorvan::DecodeSetUpUssdCbAttribute(d.qd, id, name, value, "T");
            break;
    }
    return 0;
}
