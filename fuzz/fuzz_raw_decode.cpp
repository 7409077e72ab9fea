// Text input through the line router: raw-decode blocks with every start
// code (so that every transport decoder is reached through the hub),
// configuration blocks and lines for the reader of the decoder mode.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput();
    for (const std::string& line : quorvanfuzz::SplitLines(data, size)) {
        d.qd.WriteLineToDecoder(line, false);
    }
    d.qd.WriteLineToDecoder(std::string(), true);
    // The next input starts outside any block, in the default mode.
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    d.qd.SetConfigBlock(false);
    d.qd.SetDecoderMode(0);
    return 0;
}
