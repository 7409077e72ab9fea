// Signal-trace printouts through the line router in the default decoder mode,
// after a user configuration with signal-table rows of every kind (single,
// segmented with and without an end name, octet counts, Palvex words, the
// four word formats, skips and keep limits, an RP block with RP incoming
// signals, an octet offset, a script) and a block with its own MTP
// standard. The first octet's low bit picks the SEND SIGNAL word size.
//
// The signal store and the rows keep unfinished signals across sessions, so
// every input starts from the state after start-up.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kUserConfig =
    ":SIGNAL_SETUP SIGA - - - X X 0 0 0 0 0 0 6 0 N 0 0 0 0 Y - N N - -\n"
    ":SIGNAL_SETUP - SIGI SIGS SIGE X X 0 0 0 1 0 2 5 0 N 0 0 4 0 N - N N - -\n"
    ":SIGNAL_SETUP - SIGJ SIGT - X X 0 2 0 0 0 0 6 0 N 0 0 0 0 Y - N N -S0M3O1O2 -\n"
    ":SIGNAL_SETUP - SIGK SIGL SIGM X X 0 0 0 0 0 0 6 0 N 0 0 0 0 Y - N Y -S2M1A1O1O2O1 -\n"
    ":SIGNAL_SETUP PALV - - - X X 0 0 2 0 0 0 6 0 Y 0 0 0 0 N - N N - -\n"
    ":SIGNAL_SETUP FMT3 - - - X X 0 0 0 0 0 0 6 0 N 0 0 0 0 3 - N N - -\n"
    ":SIGNAL_SETUP FMT4 - - - X X 0 3 0 0 0 0 6 0 N 0 0 0 0 4 - N N - -\n"
    ":SIGNAL_SETUP - SIGNO=H'0C SIGNO=H'0D SIGNO=H'0E X X 0 0 0 6 0 0 5 0 N 0 0 0 0 N ZURNIK Y N "
    "- -\n"
    ":SIGNAL_SETUP SCRSIG - - - X X 0 0 0 0 0 0 6 0 N 0 0 0 0 Y - N N - SCRIPT/FUZZSIG.SB\n"
    ":SIGNAL_SETUP SCCPSIG - - - X X 0 0 0 0 0 0 6 1 N 0 0 0 0 N - N N - -\n"
    ":SIGNAL_BLOCK_MTP3 BLKA 1\n"
    ":SIGNAL_BLOCK_MTP3 BLKJ 4\n";

constexpr const char* kScript =
    "Public Sub Main(intIndex, blnDir, intType, intTrace, strName)\n"
    "  x = intIndex\n"
    "End Sub\n";

void Write(const std::filesystem::path& path, const char* text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

quorvanfuzz::StartedDecoder& Decoder() {
    static quorvanfuzz::StartedDecoder& decoder = []() -> quorvanfuzz::StartedDecoder& {
        const auto& folder = quorvanfuzz::ProgramFolder();
        Write(folder / "QUORVAN" / "USER" / "QUORVANUSER.ICF", kUserConfig);
        Write(folder / "SCRIPT" / "FUZZSIG.SB", kScript);
        return quorvanfuzz::SharedDecoder();
    }();
    return decoder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 64 * 1024) return -1;
    auto& d = Decoder();
    // The tables of the usual messages read once (every module state goes
    // back before each input).
    static const bool warm = (d.WarmUpWithCommonMessages(), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    d.qd.SetDecoderMode(0);
    d.qd.SetSendSignalValid(true);
    d.qd.SetSendSignalOctetsPerDataWord((data[0] & 1) != 0 ? 1 : 2);
    quorvanfuzz::FeedLinesToRouter(d.qd, data + 1, size - 1);
    d.EndInput(quorvanfuzz::Reset::Everything);
    return 0;
}
