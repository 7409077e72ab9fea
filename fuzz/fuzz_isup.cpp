// ISUP messages through MTP3 with the delivered ISUP table file (read once
// and kept, as in a trace). The first input octet picks the direction,
// whether the exchange layout without circuit code is used instead, and
// (bit 3) the ANSI standard with its configuration; the rest is the MSU (SIO, routing label,
// circuit code, message), or for the exchange layout the message from its type octet on.
#include <cstddef>
#include <cstdint>

#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxOctets = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 1 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const std::uint8_t flags = data[0];
    const int n = static_cast<int>(size - 1);
    const int standard = (flags & 8) != 0 ? 1 : 2;
    qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
    qd.SetMtp3SiUser(standard, 5, "ISUP");
    qd.Set_MsgDir(-1, (flags & 1) != 0 ? 5 : ((flags & 2) != 0 ? 6 : 0));
    qd.ClearOctetArray();
    if ((flags & 4) == 0) {
        for (int i = 0; i < n; ++i) qd.SetOctetDecimal(2 + i, data[1 + i]);
        qd.SetOctetDecimal(0, (n - 1) & 0xFF);
        qd.SetOctetDecimal(1, ((n - 1) >> 8) & 0xFF);
        qd.Set_MTPData_TotalSIFOctets(n - 1);
        qd.Set_MTPData_SIFLastOctet(n + 1);
        qd.DecodeMessageOctets(0, 0, quorvan::ToInt(quorvan::DataType::Mtp3));
    } else {
        // Layout 14: little-endian length two octets in, the message 13 in.
        qd.SetOctetDecimal(2, n & 0xFF);
        qd.SetOctetDecimal(3, (n >> 8) & 0xFF);
        for (int i = 0; i < n; ++i) qd.SetOctetDecimal(13 + i, data[1 + i]);
        qd.DecodeMessageOctets(0, 0, quorvan::ToInt(quorvan::DataType::ExchangeLayout14));
    }
    qd.ClearOctetArray();
    return 0;
}
