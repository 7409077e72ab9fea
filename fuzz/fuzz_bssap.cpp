// BSSAP octets (discrimination octet first) through the BSSAP entry with the
// shipped BSSMAP table file, and the octets after the BSSMAP length octet through the
// script entry of the BSSMAP engine (message type first).
#include <cstddef>
#include <cstdint>
#include <string>

#include "bssap/bssmap/Bssmap.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 255) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size);
    qd.SetOctetDecimal(0, n);
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, data[k]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n);
    quorvan::DecodeBssap(qd, quorvan::IeCellsFrom(qd, 0), n, " ", "BSSAP");
    quorvan::DecodeBssmapMessageForScript(qd, quorvan::IeCellsFrom(qd, 3), n - 3, " ");
    return 0;
}
