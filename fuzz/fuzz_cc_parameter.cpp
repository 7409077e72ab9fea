// One call-control parameter through the decode-number dispatcher: the first
// two input octets pick the decode number (big-endian, 0 to 9999), the rest
// is the parameter's contents. Numbers 9990 to 9999 also hand the contents
// to the embedded parameter run (as ISUP codes for the even ones). The
// delivered ISUP table is loaded once, as the names and scripts of embedded
// runs come from it.
#include <cstddef>
#include <cstdint>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/ParameterDispatch.h"
#include "framework/OctetView.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxOctets = 4000;
constexpr int kFirst = 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(1 + (data[1] & 3));
    const int number = (data[0] << 8 | data[1]) % 10000;
    const int n = static_cast<int>(size - 2);
    qd.ClearOctetArray();
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(kFirst + i, data[2 + i]);
    qd.Set_MTPData_SIFLastOctet(kFirst + n - 1);
    qd.SetProtocolName("ISUP");
    const quorvan::OctetView octets(qd, kFirst, kFirst + n);
    quorvan::DecodeParameterByNumber(qd, number, octets);
    if (number >= 9990) {
        bool print = true;
        quorvan::DecodeEmbeddedIsupParameters(qd, octets, " ", number % 2 == 0, print);
    }
    qd.SetProtocolName("");
    qd.ClearOctetArray();
    return 0;
}
