// Movrin charging values straight from the input: the first octet picks the
// signal info, the AVP list or the traffic activity code, the rest (at most
// 600 octets) is the value as upper-case hex. Several values run in one
// decoding session, so an AVP 120 may hand its main type to a later 121.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "paraminterp/charging/MovrinCharging.h"
#include "script/QuorvanScriptHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size - 1 > 600) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    thread_local std::string value;
    quorvanfuzz::HexText(data + 1, size - 1, value);
    quorvan::ScriptHost& host = quorvan::ProgramHost(d.qd);
    switch (data[0] % 3) {
        case 0:
            quorvan::DecodeChargingSignalInfo(d.qd, host, value, "sigInfo", "T");
            break;
        case 1:
            quorvan::DecodeChargingAvps(d.qd, host, value, "avps", "T");
            break;
        default:
            quorvan::DecodeTrafficActivityCode(d.qd, value, "tac", "T");
            break;
    }
    return 0;
}
