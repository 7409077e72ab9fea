// Text lines through the line router in decoder mode 5 (communication-buffer
// trace logs of Pemric messages) with the shipped table file: announcement
// lines, addresses and words in any form, so arbitrary pointers, counts and
// lengths reach the message decoder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/DecodingSession.h"
#include "fuzz/PemricFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    static bool configured = false;
    d.BeginInput(configured ? quorvanfuzz::Reset::Everything : quorvanfuzz::Reset::Settings,
                 quorvanfuzz::FormatsOutput(data, size));
    configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");
    quorvanfuzz::ResetPemric(d.qd, false);
    d.qd.SetDecoderMode(static_cast<std::int16_t>(quorvan::DecoderMode::PemricCbTraceLog));
    static std::vector<std::string> lines;
    quorvanfuzz::SplitLines(data, size, lines);
    for (const std::string& line : lines) d.qd.WriteLineToDecoder(line, false);
    d.qd.WriteLineToDecoder(std::string(), true);
    return 0;
}
