// BSSAP+ octets (length octet first) through the BSSAP+ entry with the
// shipped BSSAP+ table file, under the ITU-T and the ANSI MTP standard.
#include <cstddef>
#include <cstdint>

#include "bssap/bssapplus/BssapPlus.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 272) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size);
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, data[k]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n);
    qd.GetMTPData().mtp3Standard = (data[0] & 1) != 0 ? 1 : 2;
    quorvan::DecodeBssapPlus(qd, quorvan::IeCellsFrom(qd, 1), " ");
    return 0;
}
