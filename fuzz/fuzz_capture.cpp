// A capture file (pcap in either byte order, pcapng, snoop) read by the
// capture reader: decoded through the hub, and printed as hex lines.
#include <cstddef>
#include <cstdint>

#include "capture/CaptureSessionSeam.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const auto path = quorvanfuzz::WriteInputFile("input.cap", data, size);
    std::int16_t decode = 0;
    quorvan::ReadCaptureFile(d.qd, path.string(), decode);
    std::int16_t hex = -1;
    quorvan::ReadCaptureFile(d.qd, path.string(), hex);
    // What the input left goes back already here, so that it is freed
    // within the input.
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);
    return 0;
}
