// Trace-log text in the modes of the trace-log readers, handed whole to the
// decoding session's text driver, so that the readers that read ahead of the
// line router (analyzer summary tables, numbered hex lines, hex columns) are
// reached as the input drivers reach them. The protocol-analyzer reader has
// setup rows and a parameter file in the fuzz program folder.
//
// Between inputs the decoder goes back to its state after start-up plus the
// setup; an input that opened a configuration block may have changed any
// table, so after one the module states are restored and the setup made
// again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kParaFile =
    ":HEX_STRING\nOrig Trans ID.......\nContents..........\n"
    ":TBCD2HEX\nDest Trans ID\n"
    ":DEC2HEX\nTest pattern 2\n"
    ":ANSI_SP\nPoint code\n"
    ":DEC_IN_BRACKETS\nCause\n"
    ":DISCARD\nPadding.............\n"
    ":HARD_CODED_VALUE\nCalled party 00\nNoValue\n"
    ":FORCEDEC2HEX\nTest pattern 4\n"
    ":HARD_CODE_VALUE\nTest pattern 3\n"
    ":UNKNOWN_WORD\nOdd\n";

constexpr const char* kSetup[] = {
    ":PROTOCOL_ALAYZER_TRACE_SETUP 1 2 \"MTP Level 3\" N \"MTP3\"",
    ":PROTOCOL_ALAYZER_TRACE_SETUP 3 4 \"Ethernet II\" Y \"ETH\"",
};

void WriteParaFile() {
    const std::filesystem::path folder = quorvanfuzz::ProgramFolder() / "ICF" / "PRT";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "PRT.PARA.txt", std::ios::binary) << kParaFile;
}

void ApplySetup(quorvan::QuorvanDecoder& qd) {
    for (const char* line : kSetup) {
        std::string upper(line);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        qd.ApplyConfigCommand(upper, line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    static bool prepared = false;
    static bool configured = false;
    d.BeginInput(configured ? quorvanfuzz::Reset::Everything : quorvanfuzz::Reset::Settings,
                 quorvanfuzz::FormatsOutput(data, size));
    if (!prepared) {
        WriteParaFile();
        prepared = true;
        configured = true;
    }
    if (configured) ApplySetup(d.qd);
    configured = quorvanfuzz::HoldsWordIgnoringCase(data, size, "CONFIG_ON");

    // The session BeginInput opened serves; the reader exists from the setup
    // lines and starts its own session with the input.
    d.qd.SetDecoderMode(3);
    static std::istringstream in;
    in.clear();
    in.str(std::string(reinterpret_cast<const char*>(data), size));
    d.qd.DecodeTextStream(in);
    // A raw-decode block left open ends as the next input's switch would
    // end it.
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    return 0;
}
