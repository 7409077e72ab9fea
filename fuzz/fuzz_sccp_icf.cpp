// SCCP.ICF table text, then SCCP messages decoded with the tables it gives,
// under each MTP standard whose block the text begins (under the ITU-T
// standard, whose block is then missing, when it begins none). A line
// "%%MESSAGES" ends the table text; each line after it is one message in hex
// (SCCP message type first). Without it a fixed set of messages is decoded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "printout/signal/SendSignalSeam.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";

// The block starts of the standards 1 to 4, as the table reader matches them.
constexpr std::string_view kBlockStarts[] = {":ANSI BEGIN", ":ITU BEGIN", ":MPT BEGIN",
                                             ":TTC BEGIN"};

const std::vector<std::string> kDefaultMessages = {
    "09 00 03 05 07 02 42 08 02 42 08 03 01 02 03",
    "01 01 02 03 02 02 06 04 43 01 02 08 00",
    "11 81 04 07 09 00 02 42 08 02 42 08 03 01 02 03 10 04 80 01 02 03 00",
    "06 01 02 03 00 01 03 0A 0B 0C",
    "0F 01 02 03 01",
    "13 00 0F 06 00 08 00 0A 00 00 02 42 08 02 42 08 03 00 01 02 03",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));

    static std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    const auto path = quorvanfuzz::WriteInputFile(
        "SCCP.ICF", reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
    quorvan::SetSccpConfigPath(qd, path.string());
    auto& st = quorvan::GetSccpState(qd);
    bool anyBlock = false;
    for (const std::string_view start : kBlockStarts) {
        anyBlock = anyBlock || table.find(start) != std::string_view::npos;
    }
    for (std::int16_t standard = 1; standard <= 4; ++standard) {
        const bool hasBlock = table.find(kBlockStarts[standard - 1]) != std::string_view::npos;
        if (anyBlock ? !hasBlock : standard != 2) continue;
        quorvan::SetMtp3Standard(qd, standard);
        st.tablesLoaded = false;
        quorvanfuzz::DecodeRawMessages(qd, ":START_SCCP", *messages);
    }
    // Back to the shipped table's path for the next input (which reads its
    // own table anyway); the MTP standard goes back with the settings. The
    // blocks kept for other standards go too: the next input's file may
    // carry the same time stamp and size.
    quorvan::InitSccpConfigPath(qd);
    st.tablesLoaded = false;
    st.readBlocks.clear();
    d.EndInput();
    return 0;
}
