// Text input through the line router: raw-decode blocks with every start
// code (so that every transport decoder is reached through the hub),
// configuration blocks and lines for the reader of the decoder mode.
//
// Between inputs the decoder goes back to its state after start-up: the
// session reset, then the options, switches and flags lines can set. An
// input that opens a configuration block may have changed any table, so
// after one the module states and configuration tables are restored too.
// Both happen at the end of the input, so that what it built is freed
// within it (an input that ends with more blocks allocated than it began
// with is run again by libFuzzer for its leak check).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const bool configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");
    // A raw-decode block left open ends as the next input's switch would
    // end it (the lines end with ":RAW_DECODE_OFF").
    quorvanfuzz::FeedLinesToRouter(d.qd, data, size);
    d.EndInputAndOpenSession(configured ? quorvanfuzz::Reset::Everything
                                        : quorvanfuzz::Reset::Settings);
    return 0;
}
