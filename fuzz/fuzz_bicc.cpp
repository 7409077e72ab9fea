// BICC messages through MTP3 under service indicator 13 with the delivered
// BICC table: the call instance code, the message and its parameters, the
// application transport's BAT ASE elements among them. The first input
// octet picks the MTP standard: kAnsi for ANSI, whose configuration holds
// the variant parameters, anything else ITU-T (a change of standard
// reloads the table, so it is kept rare). The rest follows the service
// information octet: the routing label, the call instance code and the
// message.
#include <cstddef>
#include <cstdint>

#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Large enough for nested element lists; the buffer bounds every read.
constexpr int kMaxOctets = 1000;
constexpr int kServiceIndicator13 = 0x0D;
constexpr std::uint8_t kAnsi = 0xA5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 1 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const std::int16_t standard = data[0] == kAnsi ? 1 : 2;
    const int n = static_cast<int>(size - 1);  // octets after the SIO
    qd.GetMTPData().mtp3Standard = standard;
    qd.SetMtp3SiUser(standard, 13, "BICC");
    qd.ClearOctetArray();
    qd.SetOctetDecimal(0, n & 0xFF);
    qd.SetOctetDecimal(1, (n >> 8) & 0xFF);
    qd.SetOctetDecimal(2, kServiceIndicator13);
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(3 + i, data[1 + i]);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(2 + n);
    qd.DecodeMessageOctets(0, 0, quorvan::ToInt(quorvan::DataType::Mtp3));
    qd.ClearOctetArray();
    return 0;
}
