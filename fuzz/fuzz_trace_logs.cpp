// Trace-log text in the decoder modes of the analyzer trace logs: the first
// octet picks the mode ("1" link-layer, "3" protocol analyzer, "4" Fennick;
// by its two low bits), the rest is the log, handed whole to the decoding
// session's text driver, so that the readers that read ahead of the line
// router (analyzer summary tables, numbered hex lines, hex columns) are
// reached as the input drivers reach them. The program folder holds a
// FENNICK.ICF with rows of every kind and every route type, a user
// configuration with link-layer setup rows and the protocol-analyzer
// parameter file; the analyzer reader gets its setup rows with each input.
//
// The readers keep their state across inputs (a message may go on in the
// next file), so every input starts from the state after start-up.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/DataTypes.h"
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

constexpr const char* kPrtParaFile =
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

constexpr const char* kAnalyzerSetup[] = {
    ":PROTOCOL_ALAYZER_TRACE_SETUP 1 2 \"MTP Level 3\" N \"MTP3\"",
    ":PROTOCOL_ALAYZER_TRACE_SETUP 3 4 \"Ethernet II\" Y \"ETH\"",
};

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
        Write(folder / "ICF" / "PRT" / "PRT.PARA.txt", kPrtParaFile);
        return quorvanfuzz::SharedDecoder();
    }();
    return decoder;
}

constexpr std::int16_t kModes[] = {4, 1, 4, 3};

// The decoders the trace kinds hand to beyond those of the common messages,
// each given one message before the first input (through the hub, as a
// trace's AAL2 and GCP messages go): the AAL2 table and the GCP module's
// parameter file are then part of the state every input starts from, not
// read again in every input that reaches them (and freed at its end, which
// sent such inputs into libFuzzer's leak check).
void WarmUpTraceDecoders(quorvanfuzz::StartedDecoder& d) {
    constexpr int kIndex = 1;  // the length in octets 0 and 1, the message from 2 on
    const struct {
        const char* hex;
        quorvan::DataType type;
    } kMessages[] = {
        {"00 00 00 02 07 00 01 00 02 80 90", quorvan::DataType::Aal2WithoutMtp3},
        {"30 1E A1 1C 80 01 01 A1 08 A0 06 80 04 0A 00 00 01 A2 0D A1 0B A0 09 80 01 05 A1 04 30 "
         "02 80 00",
         quorvan::DataType::GcpWithoutMtp3},
    };
    d.BeginInput(quorvanfuzz::Reset::Everything, false);
    for (const auto& message : kMessages) {
        d.qd.ClearMessageBuffer();
        const int count = quorvanfuzz::LoadHexOctets(d.qd, message.hex, kIndex + 1, 4000);
        d.qd.SetOctetDecimal(kIndex - 1, count % 256);
        d.qd.SetOctetDecimal(kIndex, count / 256);
        d.qd.DecodeMessageOctets(kIndex, 0, quorvan::ToInt(message.type));
    }
    d.qd.ClearMessageBuffer();
    d.SnapshotAfterWarmUp();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 64 * 1024) return -1;
    auto& d = Decoder();
    // The tables of the usual messages read once (every module state goes
    // back before each input).
    static const bool warm = (d.WarmUpWithCommonMessages(), WarmUpTraceDecoders(d), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    // After the session start, which is the same for every mode but 3: the
    // analyzer reader is made by its setup lines.
    const std::int16_t mode = kModes[data[0] & 3];
    d.qd.SetDecoderMode(mode);
    if (mode == 3) {
        for (const char* line : kAnalyzerSetup) {
            std::string upper(line);
            for (char& c : upper) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            d.qd.ApplyConfigCommand(upper, line);
        }
    }
    static std::istringstream in;
    in.clear();
    in.str(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    d.qd.DecodeTextStream(in);
    // A raw-decode block left open ends as the next input's switch would
    // end it.
    d.qd.WriteLineToDecoder(":RAW_DECODE_OFF", false);
    d.EndInput(quorvanfuzz::Reset::Everything);
    return 0;
}
