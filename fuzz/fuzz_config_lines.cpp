// Configuration-command lines, then a few raw-decode messages decoded with
// the tables and options those lines set. The first input octet chooses the
// source: odd applies the lines as a trusted configuration file would, even
// as a configuration block inside decoded input. The input's size and last
// octet choose the messages (those behind an MTP3 header, the SCCP message
// alone or the MTP2 unit alone), so that no input pays for every one (the
// first octet, which the fuzzer seldom changes, would leave nearly every
// input with the choice of its seed; the seeds block-* and trusted-* differ
// only in the blank lines at their end, which give each group). Trusted
// lines may name files; lines that could name a folder outside the private
// program folder ("/", a "\" not after "APP.PATH", "..", or a ":" after the
// keyword's, which keeps a name as written) are left out of the trusted run.
// A bare file name lands in the current folder, which run_fuzz.sh makes a
// scratch folder.
//
// The lines may change any option, table or table-file name: before each
// input the decoder built once goes back to its whole state after start-up.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

// The messages, by where they enter: behind an MTP3 header (ISUP, SCCP and
// a signalling-network test message), as SCCP, and behind an MTP2 header.
constexpr const char* kMtp3Messages[] = {
    ":START_MTP_SIO",
    "83 01 40 00 00 09 00 03 05 07 02 42 08 02 42 08 04 01 02 03 04",
    "",
    "85 01 40 00 00 01 00 01 02 03 04",
    "",
    "81 01 40 00 00 11 10 AA BB",
    "",
};
constexpr const char* kSccpMessages[] = {
    ":START_SCCP",
    "09 00 03 05 07 02 42 08 02 42 08 03 01 02 03",
    "",
};
// The MTP2 unit carries the short test message: the SCCP message under the
// lines' standard and options is decoded whole above (twice, with and
// without MTP3), and a third decoding of it behind the MTP2 header cost as
// much again.
constexpr const char* kMtp2Messages[] = {
    ":START_MTP2",
    "01 80 09 81 01 40 00 00 11 10 AA BB",
    "",
};

void DecodeMessages(quorvan::QuorvanDecoder& qd, std::span<const char* const> messages) {
    for (const char* line : messages) qd.WriteLineToDecoder(line, false);
}

bool ReachesOutside(const std::string& line) {
    if (line.find("..") != std::string::npos || line.find('/') != std::string::npos ||
        line.find(':', 1) != std::string::npos) {
        return true;
    }
    // A "\" only after "APP.PATH", which stands for the program folder.
    const std::size_t separator = line.find('\\');
    if (separator == std::string::npos) return false;
    constexpr std::string_view kAppPath = "APP.PATH";
    if (separator < kAppPath.size()) return true;
    for (std::size_t i = 0; i < kAppPath.size(); ++i) {
        char c = line[separator - kAppPath.size() + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != kAppPath[i]) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 16 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    // Messages like these once before the first input, under each MTP
    // standard: the tables they read (the call-control configuration above
    // all) are then part of the state every input starts from, whichever
    // standard its lines choose.
    static const bool warm = (d.WarmUpWithCommonMessages(), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    const bool trusted = (data[0] & 1) != 0;
    // Made and freed within the input (see EndInput).
    const std::vector<std::string> lines = quorvanfuzz::SplitLines(data + 1, size - 1);
    if (trusted) {
        std::string upper;
        for (const std::string& line : lines) {
            if (ReachesOutside(line)) continue;
            upper = line;
            for (char& c : upper) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            d.qd.ApplyConfigCommand(upper, line, quorvan::ConfigSource::Trusted);
        }
    } else {
        d.qd.WriteLineToDecoder(":CONFIG_ON", false);
        for (const std::string& line : lines) d.qd.WriteLineToDecoder(line, false);
        d.qd.WriteLineToDecoder(":CONFIG_OFF", false);
    }
    // The messages in a session of their own, with what the lines set.
    d.qd.StartNewSession();
    d.ui.ClearBoxes();
    d.qd.SetConfigBlock(false);
    d.qd.WriteLineToDecoder(":RAW_DECODE_ON", false);
    // 0 MTP3, 1 SCCP, 2 MTP2 (bits the output's formatting does not take,
    // see FormatsOutput).
    const unsigned choice = ((static_cast<unsigned>(size) + data[size - 1]) >> 3) % 3U;
    if (choice == 0) DecodeMessages(d.qd, kMtp3Messages);
    if (choice == 1) DecodeMessages(d.qd, kSccpMessages);
    if (choice == 2) DecodeMessages(d.qd, kMtp2Messages);
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    d.qd.WriteLineToDecoder(std::string(), true);
    d.EndInput(quorvanfuzz::Reset::Everything);
    return 0;
}
