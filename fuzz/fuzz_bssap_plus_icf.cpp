// BSSAP+ table text, then BSSAP+ messages decoded with the tables it gives. A
// line "%%MESSAGES" ends the table text; each line after it is one message in
// hex (message type first), decoded through ":START_BSSAP_PLUS". Without it
// a fixed set of messages is decoded.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bssap/bssapplus/BssapPlus.h"
#include "fuzz/BssapFuzz.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";

const std::vector<std::string> kDefaultMessages = {
    "12 01 08 29 47 80 00 00 00 00 01",
    "01 01 08 29 47 80 00 00 00 00 01 02 04 91 21 43 65 03 04 01 02 03 04",
    "10 01 01 29 18 08 42 F0 70 04 D2 00 16 2E 19 02 00 05",
    "15 09 04 91 21 43 65",
    "09 01 08 29 47 80 00 00 00 00 01 09 FF 01",
    "1D 01 00 08 01 01 1B 00",
};

// The engine's state as it was kept, only what an input changed.
void RestoreBssapPlusState(quorvan::BssapPlusState& state, const quorvan::BssapPlusState& kept) {
    auto& [tables, gsmPath, gsmFolder, cdmaPath, cdmaFolder, tableFolder, failedRead] = state;
    const auto& [keptTables, keptGsmPath, keptGsmFolder, keptCdmaPath, keptCdmaFolder,
                 keptTableFolder, keptFailedRead] = kept;
    quorvanfuzz::RestoreIeTables(tables, keptTables);
    quorvanfuzz::RestoreChangedEach(
        std::tie(gsmPath, gsmFolder, cdmaPath, cdmaFolder, tableFolder, failedRead),
        std::tie(keptGsmPath, keptGsmFolder, keptCdmaPath, keptCdmaFolder, keptTableFolder,
                 keptFailedRead));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    // The engine's state as start-up left it, put back after each input.
    static const quorvan::BssapPlusState started = quorvan::GetBssapPlusState(qd);

    // The input's message lines, made and freed with it (lines kept from
    // input to input grew with the longest input so far: such an input ended
    // with more blocks than it began with and ran again for the leak check).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    const bool throughFile = quorvanfuzz::TableThroughFile(data, size);
    const auto path = quorvanfuzz::TableFile("BSSAPP.ICF", table, throughFile);
    quorvan::SetBssapPlusConfigPath(qd, 1, path.string());
    auto& s = quorvan::GetBssapPlusState(qd);
    s.tables.loaded = false;
    if (!throughFile && qd.GetBSSType() != 1) {
        // What the first message's load does with the file, from memory
        // (a failed read then finds no file at the path).
        s.tableFolder = s.gsmFolder;
        static std::istringstream text;
        text.clear();
        text.str(std::string(table));
        quorvan::ReadBssapPlusConfigText(qd, text);
    }
    quorvanfuzz::DecodeRawMessages(qd, ":START_BSSAP_PLUS", *messages);
    RestoreBssapPlusState(quorvan::GetBssapPlusState(qd), started);
    d.EndInput();
    return 0;
}
