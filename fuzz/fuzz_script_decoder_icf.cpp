// Table text loaded by the script decoder objects, then element decodes with
// both. A line "%%MESSAGES" ends the table text; each line after it is one
// message: its first octet the message type, its second the protocol
// discriminator, the rest the elements in hex. Text that holds ":DTAP" goes to the DTAP object, any
// other to the BSSMAP object; the messages are decoded with both objects.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bssap/BssapScriptObjects.h"
#include "bssap/IeEngine.h"
#include "framework/OctetView.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";

const std::vector<std::string> kDefaultMessages = {
    "07 00 04 01 0A 15 09",
    "01 05 0A 28 02 01 02",
    "02 05 12 34",
    "01 03 1C 03 A1 01 02",
    "01 08 0A",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));

    // The input's message lines, freed with it (see fuzz_dss1_icf.cpp).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    // One pair of objects, put back to the state of new ones at the end of
    // each input: nothing carries over, their tables are not built again, and
    // what the input's tables added is freed within the input (so that the
    // leak check has no cause to run it again).
    static quorvan::CBssmap bssmap(qd);
    static quorvan::CDtap dtap(qd);
    const auto path = quorvanfuzz::WriteInputFile(
        "OBJECT.ICF", reinterpret_cast<const std::uint8_t*>(table.data()), table.size());
    if (table.find(":DTAP") != std::string_view::npos) {
        dtap.LoadConfig(path.string());
    } else {
        bssmap.LoadConfig(path.string());
    }
    for (const std::string& line : *messages) {
        qd.ClearMessageBuffer();
        const int n = quorvanfuzz::LoadHexOctets(qd, line, 1, 255);
        if (n < 2) continue;
        qd.Set_MTPData_TotalSIFOctets(n);
        qd.Set_MTPData_SIFLastOctet(n);
        const int type = qd.GetArrayByte(1);
        const int pd = qd.GetArrayByte(2) & 0x0F;
        const quorvan::OctetView elements = quorvan::IeCellsFrom(qd, 3);
        bssmap.Decode_BSSMAP(static_cast<std::int16_t>(type), elements, n - 2, " ");
        dtap.Decode_DTAP(static_cast<std::int16_t>(pd), static_cast<std::int16_t>(type), elements,
                         n - 2, " ");
    }
    bssmap.Reset();
    dtap.Reset();
    d.EndInput();
    return 0;
}
