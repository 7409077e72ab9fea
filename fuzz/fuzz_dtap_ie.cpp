// One DTAP element's contents through the DTAP element decoders by number:
// the first octet picks the number (the numbers that have a decoder and a
// few that fall to the hex dump), the second the message direction (bits
// 0-1) and where the contents lie (bit 2: early in the buffer, or ending at
// its last cell), the third the length the decoder is given (255: the
// octets given); the rest are the contents.
#include <cstddef>
#include <cstdint>

#include "bssap/IeEngine.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kNumbers[] = {2004, 2008, 2018, 2019, 2021, 2023, 2030, 2041, 2044, 2092, 2094, 2127,
                            2258, 2259, 2260, 2261, 2262, 2263, 2265, 2266, 2267, 2269, 2271, 2272,
                            2273,
                            // no decoder here: the hex dump
                            2005, 2255, 2264, 2270, 2274, 4000};
constexpr int kNumberCount = static_cast<int>(sizeof kNumbers / sizeof kNumbers[0]);
constexpr int kMaxOctets = 600;
constexpr int kEarly = 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size - 3 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const int number = kNumbers[data[0] % kNumberCount];
    const int direction = data[1] & 3;
    qd.Set_MsgDir(direction == 0 ? 0 : 1, direction);
    const int n = static_cast<int>(size - 3);
    const int first = (data[1] & 4) != 0 ? quorvan::kOctetBufferLastIndex + 1 - n : kEarly;
    int length = data[2];
    if (length == 255) length = n;
    qd.ClearOctetArray();
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(first + i, data[3 + i]);
    qd.SetProtocolName("GSM");
    quorvan::DecodeDtapIeByNumber(qd, number, quorvan::IeCellsFrom(qd, first), length, " ");
    qd.SetProtocolName("");
    qd.Set_MsgDir(0, 0);
    qd.ClearOctetArray();
    return 0;
}
