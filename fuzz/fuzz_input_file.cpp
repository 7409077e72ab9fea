// An input file as the programs take it: recognised by its first octets
// (capture magic numbers, binary octets, text) and decoded as a file of the
// default decoder mode would be, through the reading stream that keeps read
// failures.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/InputSniff.h"
#include "framework/QuorvanDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    // The recognition alone, on every prefix length the reader may see.
    (void)quorvan::SniffInput(std::span(data, size));
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const auto path = quorvanfuzz::WriteInputFile("input.trace", data, size);
    d.qd.DecodeLogFile({path.string()});
    d.EndInput(quorvanfuzz::Reset::Settings);
    return 0;
}
