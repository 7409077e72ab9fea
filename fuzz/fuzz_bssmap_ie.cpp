// One BSSMAP element value through the element decoders by number: the first
// octet picks the number (the numbers that have a decoder and a few that
// fall to the hex dump), the second the MTP standard (ITU-T or ANSI) and
// where the value lies (early in the buffer, or ending at its last cell),
// the third the length the decoder is given; the rest are the octets.
#include <cstddef>
#include <cstdint>

#include "bssap/IeEngine.h"
#include "framework/MessageRecords.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kNumbers[] = {1001, 1002, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1018, 1019,
                            1021, 1025, 1026, 1029, 1032, 1033, 1035, 1041, 1044, 1058, 1064, 1072,
                            1073, 1080, 1124, 1125,
                            // no decoder: the hex dump
                            1000, 1003, 1126, 999, 4000};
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
    qd.GetMTPData().mtp3Standard =
        static_cast<std::int16_t>((data[1] & 1) != 0 ? quorvan::kMtpAnsi : quorvan::kMtpItu);
    const int n = static_cast<int>(size - 3);
    const int first = (data[1] & 2) != 0 ? quorvan::kOctetBufferLastIndex + 1 - n : kEarly;
    int length = data[2];
    if (length == 255) length = n;  // the octets given, however many
    qd.ClearOctetArray();
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(first + i, data[3 + i]);
    qd.SetProtocolName("BSSMAP");
    if (length > 0)
        quorvan::DecodeBssmapIeByNumber(qd, number, quorvan::IeCellsFrom(qd, first), length, " ");
    qd.SetProtocolName("");
    qd.ClearOctetArray();
    return 0;
}
