// Text input through the line router: raw-decode blocks with every start
// code (so that every transport decoder is reached through the hub),
// configuration blocks and lines for the reader of the decoder mode.
//
// Between inputs the decoder goes back to its state after start-up: the
// session reset, then the options, switches and flags lines can set. An
// input that opens a configuration block may have changed any table, so
// after one the module states and configuration tables are restored too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    static bool configured = false;
    d.BeginInput(configured ? quorvanfuzz::Reset::Everything : quorvanfuzz::Reset::Settings,
                 quorvanfuzz::FormatsOutput(data, size));
    configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");
    static std::vector<std::string> lines;
    quorvanfuzz::SplitLines(data, size, lines);
    for (const std::string& line : lines) d.qd.WriteLineToDecoder(line, false);
    d.qd.WriteLineToDecoder(std::string(), true);
    // A raw-decode block left open ends as the next input's switch would
    // end it.
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    return 0;
}
