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

namespace {

// Messages of the decoders that read a table or module file at their first
// message (DTAP, BSSMAP, BSSAP+, RANAP, GCP, TCAP), decoded once before the
// first input beside the common ones: the module states an input that
// opened a configuration block goes back to then hold those tables, which
// the next input to reach the decoder would otherwise read again.
constexpr const char* kWarmUpMessages[] = {
    ":RAW_DECODE_ON",
    ":START_BSSAP",
    "00 03 55 0C 07",
    "",
    "01 00 05 08 02 11 22 33",
    "",
    ":START_BSSAP_PLUS",
    "01 01 05 08 49 06 11 22",
    "",
    ":START_RANAP",
    "00 13 40 0B 00 00 01 00 03 40 04 00 00 01 02",
    "",
    ":START_GCP",
    "30 0A 02 01 01 A1 05 30 03 02 01 01",
    "",
    ":START_TCAP",
    "62 03 48 01 01",
    "",
    ":RAW_DECODE_OFF",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    static const bool warm = (d.WarmUpWithCommonMessages(kWarmUpMessages), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const bool configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");
    // A raw-decode block left open ends as the next input's switch would
    // end it (the lines end with ":RAW_DECODE_OFF").
    quorvanfuzz::FeedLinesToRouter(d.qd, data, size);
    d.EndInputAndOpenSession(configured ? quorvanfuzz::Reset::Everything
                                        : quorvanfuzz::Reset::Settings);
    return 0;
}
