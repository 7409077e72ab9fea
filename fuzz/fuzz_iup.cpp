// UK interconnect user part messages through MTP3 under service indicator 4
// with "SI=4 is IUP" on, the delivered ISUP table file read once and kept
// for enveloped ISUP messages. The first input octet picks the direction;
// the rest follows the service information octet 0x84: the routing label
// (its last octet carries the circuit code's low bits), the circuit code's
// high octet, H0, H1 and the contents.
#include <cstddef>
#include <cstdint>

#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

// An MSU's signalling information holds at most 272 octets; longer inputs
// would spend the time on octet lines rather than on the decoders.
constexpr int kMaxOctets = 272;
constexpr int kServiceIndicator4 = 0x84;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 1 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const std::uint8_t flags = data[0];
    const int n = static_cast<int>(size - 1);  // octets after the SIO
    qd.GetMTPData().mtp3Standard = 2;
    qd.SetMtp3SiUser(2, 4, "TUP");
    qd.SetMtp3SiUser(2, 5, "ISUP");
    qd.SetSI4IUP(true);
    qd.Set_MsgDir(-1, (flags & 1) != 0 ? 5 : ((flags & 2) != 0 ? 6 : 0));
    qd.ClearOctetArray();
    qd.SetOctetDecimal(0, n & 0xFF);
    qd.SetOctetDecimal(1, (n >> 8) & 0xFF);
    qd.SetOctetDecimal(2, kServiceIndicator4);
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(3 + i, data[1 + i]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(2 + n);
    qd.DecodeMessageOctets(0, 0, quorvan::ToInt(quorvan::DataType::Mtp3));
    qd.ClearOctetArray();
    return 0;
}
