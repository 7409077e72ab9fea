// BSSMAP table text, then BSSAP messages decoded with the tables it gives. A
// line "%%MESSAGES" ends the table text; each line after it is one message in
// hex (discrimination octet first). Without it a fixed set of messages is
// decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bssap/bssmap/Bssmap.h"
#include "fuzz/BssapFuzz.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";

const std::vector<std::string> kDefaultMessages = {
    "00 06 03 04 01 0A 15 09",
    "00 0C 01 0B 03 01 08 01 06 01 00 01 00 01",
    "00 05 10 1D 01 12 01",
    "00 07 2A 49 00 02 01 02",
    "00 03 22 04 01",
    "01 00 03 05 04 0B",
    "00 FF 57 05 05 01 00 01 00 02 17 02 05 24",
};

// The engine's state as it was kept, only what an input changed.
void RestoreBssmapState(quorvan::BssmapState& state, const quorvan::BssmapState& kept) {
    auto& [tables, underline, gsmPath, gsmFolder, cdmaPath, cdmaFolder, tableFolder, failedRead,
           messageType, walking] = state;
    const auto& [keptTables, keptUnderline, keptGsmPath, keptGsmFolder, keptCdmaPath,
                 keptCdmaFolder, keptTableFolder, keptFailedRead, keptMessageType, keptWalking] =
        kept;
    quorvanfuzz::RestoreIeTables(tables, keptTables);
    quorvanfuzz::RestoreChangedEach(
        std::tie(underline, gsmPath, gsmFolder, cdmaPath, cdmaFolder, tableFolder, failedRead,
                 messageType, walking),
        std::tie(keptUnderline, keptGsmPath, keptGsmFolder, keptCdmaPath, keptCdmaFolder,
                 keptTableFolder, keptFailedRead, keptMessageType, keptWalking));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    // The engine's state as start-up left it, put back after each input.
    static const quorvan::BssmapState started = quorvan::GetBssmapState(qd);

    // The input's message lines, made and freed with it (lines kept from
    // input to input grew with the longest input so far: such an input ended
    // with more blocks than it began with and ran again for the leak check).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    const bool throughFile = quorvanfuzz::TableThroughFile(data, size);
    const auto path = quorvanfuzz::TableFile("BSSMAP.ICF", table, throughFile);
    quorvan::SetBssmapConfigPath(qd, 1, path.string());
    quorvan::ResetBssmapTables(qd);
    if (!throughFile && qd.GetBSSType() != 1) {
        // What the first message's load does with the file, from memory
        // (a failed read then finds no file at the path).
        auto& s = quorvan::GetBssmapState(qd);
        s.tableFolder = s.gsmFolder;
        static std::istringstream text;
        text.clear();
        text.str(std::string(table));
        quorvan::ReadBssmapConfigText(qd, text);
    }
    quorvanfuzz::DecodeRawMessages(qd, ":START_BSSAP", *messages);
    RestoreBssmapState(quorvan::GetBssmapState(qd), started);
    d.EndInput();
    return 0;
}
