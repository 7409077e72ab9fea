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

#include "bssap/bssapplus/BssapPlus.h"
#include "bssap/bssmap/Bssmap.h"
#include "bssap/dtap/DtapTables.h"
#include "callcontrol/CallControlConfig.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The ISUP and BICC configurations of every MTP standard, as their messages
// read them; the start-up standard's ISUP configuration last, so that it is
// the one loaded.
void ReadCallControlConfigurations(quorvan::QuorvanDecoder& qd) {
    auto& mtp = qd.GetMTPData();
    const std::int16_t startStandard = mtp.mtp3Standard;
    for (std::int16_t standard = 1; standard <= 5; ++standard) {
        mtp.mtp3Standard = standard <= 4 ? standard : startStandard;
        quorvan::EnsureCallControlConfiguration(qd, "BICC", qd.GetBiccConfigFileName());
        quorvan::EnsureCallControlConfiguration(qd, "ISUP", qd.GetIsupConfigFileName());
    }
}

// The BSSAP table sets and the call-control configurations go back to their
// tables as read from the start-up files, which every input without a
// configuration block keeps: an input after one with such a block would
// otherwise read those files again (a third of its allocations). The first
// message of each kind still reads them.
quorvanfuzz::StartedDecoder& DecoderWithTablesKept() {
    static quorvanfuzz::StartedDecoder& decoder = []() -> quorvanfuzz::StartedDecoder& {
        auto& d = quorvanfuzz::SharedDecoder();
        d.RestoreAsLoaded<quorvan::DtapTableSet>(quorvan::PrepareDtapTables);
        d.RestoreAsLoaded<quorvan::BssmapState>(quorvan::PrepareBssmapTables);
        d.RestoreAsLoaded<quorvan::BssapPlusState>(quorvan::PrepareBssapPlusTables);
        d.RestoreAsLoaded<quorvan::CallControlState>(ReadCallControlConfigurations);
        return d;
    }();
    return decoder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = DecoderWithTablesKept();
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    const bool configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");
    // A raw-decode block left open ends as the next input's switch would
    // end it (the lines end with ":RAW_DECODE_OFF").
    quorvanfuzz::FeedLinesToRouter(d.qd, data, size);
    d.EndInputAndOpenSession(configured ? quorvanfuzz::Reset::Everything
                                        : quorvanfuzz::Reset::Settings);
    return 0;
}
