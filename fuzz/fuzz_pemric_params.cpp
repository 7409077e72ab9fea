// One Pemric parameter through the decode-number dispatcher: the first
// input octet picks an entry of the dispatcher's table (past its end, the
// number 7000 + the octet, which may be one nobody decodes), the second is
// the length (signed, so that 0 and negative lengths come too), and the rest
// are the parameter's octets from buffer index 1 on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "printout/pemric/Pemric.h"

namespace {

constexpr std::size_t kMaxOctets = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const auto numbers = quorvan::PemricDecodeNumbers();
    const int number =
        data[0] < numbers.size() ? numbers[data[0]].number : 7000 + static_cast<int>(data[0]);
    const int length = static_cast<std::int8_t>(data[1]);
    qd.ClearOctetArray();
    for (std::size_t i = 2; i < size; ++i) {
        qd.SetOctetDecimal(static_cast<int>(i - 1), data[i]);
    }
    static const std::string kIndent = "  ";
    quorvan::DecodePemricTagByNumber(qd, quorvan::PemricParameterView(qd, 1, length), kIndent,
                                     number);
    qd.ClearOctetArray();
    return 0;
}
