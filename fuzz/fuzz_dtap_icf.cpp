// DTAP table text, then DTAP messages decoded with the tables it gives. A
// line "%%MESSAGES" ends the table text; each line after it is one message
// in hex (PD octet first). Without it a fixed set of messages is decoded.
// The messages are decoded in one of the three directions with the GSM
// tables, or with the same text as the CDMA file: the input's octets choose
// which (its size and first octet), so that a mutation of a table moves it
// between the four. Decoding every message four times took three quarters
// of an input's time.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/OctetBuffer.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";

const std::vector<std::string> kDefaultMessages = {
    "05 08 70 13 00 62 00 01 05 F4 01 02 03 04",
    "03 05 04 01 A0 5E 03 81 21 43",
    "F3 05 05 08 00 01",
    "08 01 44 55",
    "0B 3B 1C 00 7F 01 00",
    "09 01 03 00 01 00",
    "06 27 01 03 33 19 A2 05 F4 01 02 03 04",
    "0F 01",
};

// The tables as they were kept, only what an input changed.
void RestoreDtapTables(quorvan::DtapTableSet& tables, const quorvan::DtapTableSet& kept) {
    auto& [messageName, messageNames, lists, entries, iei, pdIeis, hasPdIeis, decodeNumber, script,
           scripts, initialised, loaded, underline, gsmPath, gsmFolder, cdmaPath, cdmaFolder,
           currentPath, currentFolder, unnamedMessage] = tables;
    const auto& [keptName, keptNames, keptLists, keptEntries, keptIei, keptPdIeis, keptHasPdIeis,
                 keptDecodeNumber, keptScript, keptScripts, keptInitialised, keptLoaded,
                 keptUnderline, keptGsmPath, keptGsmFolder, keptCdmaPath, keptCdmaFolder,
                 keptCurrentPath, keptCurrentFolder, keptUnnamed] = kept;
    quorvanfuzz::RestoreChangedEach(
        std::tie(messageName, messageNames, lists, entries, iei, pdIeis, hasPdIeis, decodeNumber,
                 script, scripts, initialised, loaded, underline, gsmPath, gsmFolder, cdmaPath,
                 cdmaFolder, currentPath, currentFolder, unnamedMessage),
        std::tie(keptName, keptNames, keptLists, keptEntries, keptIei, keptPdIeis, keptHasPdIeis,
                 keptDecodeNumber, keptScript, keptScripts, keptInitialised, keptLoaded,
                 keptUnderline, keptGsmPath, keptGsmFolder, keptCdmaPath, keptCdmaFolder,
                 keptCurrentPath, keptCurrentFolder, keptUnnamed));
}

void DecodeMessages(quorvan::QuorvanDecoder& qd, const std::vector<std::string>& messages,
                    int direction) {
    qd.Set_MsgDir(direction == 0 ? 0 : 1, direction);
    for (const std::string& hex : messages) {
        qd.ClearMessageBuffer();
        const int n = quorvanfuzz::LoadHexOctets(qd, hex, 1, 255);
        qd.SetOctetDecimal(0, n);
        qd.Set_MTPData_TotalSIFOctets(n + 1);
        qd.Set_MTPData_SIFLastOctet(n);
        quorvan::DecodeDtap(qd, quorvan::IeCellsFrom(qd, 0), n, " ", 0, "BSSAP");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    // The tables as start-up left them, put back after each input.
    static const quorvan::DtapTableSet started = quorvan::GetDtapTables(qd);

    // The input's message lines, made and freed with it (lines kept from
    // input to input grew with the longest input so far: such an input ended
    // with more blocks than it began with and ran again for the leak check).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    const bool throughFile = quorvanfuzz::TableThroughFile(data, size);
    const auto path = quorvanfuzz::TableFile("DTAP.ICF", table, throughFile);
    quorvan::SetDtapConfigPath(qd, 1, path.string());
    quorvan::SetDtapConfigPath(qd, 2, path.string());
    quorvan::ResetDtapTables(qd);
    // What the first message's preparation does with the file, from memory.
    const std::string_view tableText = table;
    const auto prepare = [&] {
        if (throughFile) return;
        static std::istringstream text;
        text.clear();
        text.str(std::string(tableText));
        quorvan::PrepareDtapTablesFromText(qd, text);
    };
    const int variant = size == 0 ? 0 : static_cast<int>((size + data[0]) % 4);
    if (variant == 3) {
        qd.SetCdmaBssEnabled(true);
        qd.SetCdmaBss(true);
    }
    prepare();
    DecodeMessages(qd, *messages, variant == 3 ? 0 : variant);
    qd.SetCdmaBss(false);
    qd.Set_MsgDir(0, 0);
    RestoreDtapTables(quorvan::GetDtapTables(qd), started);
    d.EndInput();
    return 0;
}
