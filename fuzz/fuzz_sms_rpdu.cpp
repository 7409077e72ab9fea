// RP-PDU octets (RP-MTI octet first) into the short-message relay layer and,
// through it, the transfer layer. The first input octet places the RP-PDU in
// the message buffer: 0 at its start, anything else so that its end meets
// the buffer's last cell, where every read must stop.
#include <cstddef>
#include <cstdint>

#include "bssap/IeEngine.h"
#include "bssap/sms/GsmSms.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 300) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size) - 1;
    const int first = data[0] == 0 ? 1 : quorvan::kOctetBufferLastIndex + 1 - n;
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(first + k, data[1 + k]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(first + n - 1);
    quorvan::DecodeSmsRpdu(qd, quorvan::IeCellsFrom(qd, first), " ");
    return 0;
}
