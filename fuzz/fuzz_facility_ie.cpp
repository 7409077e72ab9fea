// Facility contents into the Facility element decoder: the raw tree with its
// labels and, when bit 0 of the first input octet is set, the interpretation
// against the shipped supplementary-service module file. Bit 1 places the
// contents so that they end at the buffer's last cell.
#include <cstddef>
#include <cstdint>

#include "bssap/FacilityIe.h"
#include "bssap/IeEngine.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 300) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    qd.SetInterpretTcapAsn1((data[0] & 1) != 0);
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size) - 1;
    const int first = (data[0] & 2) == 0 ? 1 : quorvan::kOctetBufferLastIndex + 1 - n;
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(first + k, data[1 + k]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(first + n - 1);
    quorvan::DecodeFacilityIe(qd, quorvan::IeCellsFrom(qd, first), n, " ");
    qd.SetInterpretTcapAsn1(false);
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
