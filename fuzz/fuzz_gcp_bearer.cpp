// H.248 bearer values from the input: the first octet picks the bearer
// control tunnelling decoder, the variable announcement decoder, the NSAP
// address (as hex, or as the OCTET STRING property) or the BER value
// splitter; the rest (at most 300 octets) is the value as upper-case hex.
// A tunnelled text shows at most one box for each CR it holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/gcp/GcpBearerValues.h"
#include "paraminterp/gcp/GcpBerValue.h"
#include "paraminterp/NsapAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size - 1 > 300) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    d.ui.ClearBoxes();
    thread_local std::string value;
    quorvanfuzz::HexText(data + 1, size - 1, value);
    switch (data[0] % 5) {
        case 0:
            quorvan::DecodeBctp(d.qd, value);
            break;
        case 1:
            quorvan::DecodeApvSpecificParameters(d.qd, value);
            break;
        case 2:
            quorvan::DecodeNsapAddress(d.qd, value, "", "");
            break;
        case 3:
            quorvan::DecodeGcpNsapProperty(d.qd, value, "", "");
            break;
        default: {
            std::int16_t tag = 0;
            std::int16_t length = 0;
            quorvan::SplitBerTagAndLength(tag, length, value, d.qd.Context().Reports());
            break;
        }
    }
    const auto carriageReturns = static_cast<std::size_t>(std::count(data + 1, data + size, 0x0D));
    // The splitter's own box comes at most once.
    if (d.ui.Boxes().size() > carriageReturns + 1) std::abort();
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
