// Haldo charging fields from the input, several in one decoding session so
// that a community-data part 1 can hand over to a part 2: each field is a
// header octet (bit 7 set: general charging data, else a charging number;
// bits 0-4 the field's length) followed by its octets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/charging/HaldoChargingFields.h"
#include "script/QuorvanScriptHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 512) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    quorvan::ScriptHost& host = quorvan::ProgramHost(d.qd);
    std::string value;
    for (std::size_t at = 0; at < size;) {
        const std::uint8_t header = data[at++];
        const std::size_t length = std::min<std::size_t>(header & 0x1F, size - at);
        quorvanfuzz::HexText(data + at, length, value);
        at += length;
        if ((header & 0x80) != 0) {
            quorvan::DecodeChargingDataField(d.qd, host, value, "gcd", "GCD");
        } else {
            quorvan::DecodeChargingNumberField(d.qd, host, value, "gcn", "GCN");
        }
    }
    return 0;
}
