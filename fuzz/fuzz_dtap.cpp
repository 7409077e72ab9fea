// DTAP octets with the shipped (GSM) DTAP table file. The first input octet
// picks the entry (bits 0-1: the message with the BSSAP, RANAP or DTAP
// caller word, or one element on request) and the direction (bits 2-3); the
// rest is the message (PD octet first) or the element (IEI octet first). The
// octets also go through the Layer 3 Information entry. (The CDMA header is
// the table-text target's: switching the BSS type reads the tables anew.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 256) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    const int control = data[0];
    const int direction = (control >> 2) & 3;
    qd.Set_MsgDir(direction == 0 ? 0 : 1, direction);
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size) - 1;
    qd.SetOctetDecimal(0, n);
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, data[1 + k]);
    qd.Set_MTPData_TotalSIFOctets(n + 1);
    qd.Set_MTPData_SIFLastOctet(n);
    static const char* const kWords[] = {"BSSAP", "RANAP", "DTAP"};
    if ((control & 3) == 3) {
        quorvan::DecodeDtapIei(qd, quorvan::IeCellsFrom(qd, 1), " ", "GSM-0408");
    } else {
        quorvan::DecodeDtap(qd, quorvan::IeCellsFrom(qd, 0), n, " ", 0, kWords[control & 3]);
    }
    quorvan::DecodeDtapLayer3Info(qd, quorvan::IeCellsFrom(qd, 1), n, " ", "BSSMAP");
    return 0;
}
