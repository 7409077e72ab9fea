// Trace-log text through the line router in the decoder modes of the
// analyzer trace logs: the first octet picks the mode ("1" link-layer,
// "3" protocol analyzer, "4" Fennick; by its two low bits), the rest is the
// log. The program folder holds a FENNICK.ICF with rows of every kind and
// every route type, and a user configuration with link-layer setup rows, so
// that both readers decode.
//
// The readers keep their state across inputs (a message may go on in the
// next file), so every input starts from the state after start-up.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kFennickIcf =
    ":BEGIN\n:ACTIVE_CONFIG\n"
    ":FENNICK_TRACE_SETUP SCCP_SERVER 1 0 10\n"
    ":FENNICK_TRACE_SETUP ANSI_SERVER 1 1 20\n"
    ":FENNICK_TRACE_SETUP AAL2_PROC 2 0 30\n"
    ":FENNICK_TRACE_SETUP GCP_BUF 3 0 40\n"
    ":FENNICK_TRACE_SETUP MGW_TRACE 4 0 50\n"
    ":FENNICK_TRACE_SETUP m3ua_link_1 sccp_server_1 10 0 0 N 0 0 X N\n"
    ":FENNICK_TRACE_SETUP m3ua_link_2 sccp_server_1 10 1024 0 Y 6 2 MSBLSB N\n"
    ":FENNICK_TRACE_SETUP m3ua_link_3 sccp_server_1 10 1024 2 Y 4 4 LSBMSB N\n"
    ":FENNICK_TRACE_SETUP sctp_link_1 sccp_server_1 10 1025 0 N 0 0 X N\n"
    ":FENNICK_TRACE_SETUP mgmt_1 sccp_server_1 10 0 0 N 0 0 X Y\n"
    ":FENNICK_TRACE_SETUP odd_link sccp_server_1 10 513 0 N 0 0 X N\n"
    ":FENNICK_TRACE_SETUP m3ua_link_1 sccp_server_1 20 0 0 N 0 0 X N\n"
    ":END\n";

constexpr const char* kUserConfig =
    ":SS7TRACE_SETUP l3_mtp l2_link_0 0 0 N\n"
    ":SS7TRACE_SETUP l2_link_0 l3_mtp 0 0 N\n"
    ":SS7TRACE_SETUP l2_mtp2_1 l3_mtp 0 3 N\n"
    ":SS7TRACE_SETUP l2_link_24 l3_mtp 0 0 Y\n"
    ":SS7TRACE_SETUP l3_sccp l2_link_0 1 0 N\n"
    ":SS7TRACE_SETUP l3_m3ua l2_link_0 5 0 N\n";

void Write(const std::filesystem::path& path, const char* text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The decoder, started once the tables are in the program folder.
quorvanfuzz::StartedDecoder& Decoder() {
    static quorvanfuzz::StartedDecoder& decoder = []() -> quorvanfuzz::StartedDecoder& {
        const auto& folder = quorvanfuzz::ProgramFolder();
        Write(folder / "ICF" / "FENNICK" / "FENNICK.ICF", kFennickIcf);
        Write(folder / "QUORVAN" / "USER" / "QUORVANUSER.ICF", kUserConfig);
        return quorvanfuzz::SharedDecoder();
    }();
    return decoder;
}

constexpr std::int16_t kModes[] = {4, 1, 4, 3};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 64 * 1024) return -1;
    auto& d = Decoder();
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    // After the session start, which is the same for every mode but 3: the
    // line router makes the analyzer reader when it first needs it.
    d.qd.SetDecoderMode(kModes[data[0] & 3]);
    static std::vector<std::string> lines;
    quorvanfuzz::SplitLines(data + 1, size - 1, lines);
    for (const std::string& line : lines) {
        d.qd.CountInputLine();
        d.qd.WriteLineToDecoder(line, false);
    }
    d.qd.WriteLineToDecoder(std::string(), true);
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    return 0;
}
