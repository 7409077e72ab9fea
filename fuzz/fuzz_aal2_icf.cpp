// AAL2 table text, then messages decoded with it. A line "%%MESSAGES" ends
// the table text; each line after it is one message in hex (destination
// signalling association identifier first). Without it a fixed set of
// messages is decoded. Each message goes through the hub as data type 252.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/aal2/Aal2Decoder.h"
#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";
constexpr int kIndex = 1;  // the length in octets 0 and 1, the message from 2 on
constexpr int kMaxOctets = 2000;

const std::vector<std::string> kDefaultMessages = {
    "00 00 00 00 05 00 06 00 04 00 00 AB CD 02 00 05 00 00 00 01 07",
    "00 00 12 34 07 00 01 00 02 80 1F",
    "00 00 AB CD 06 00",
    "00 00 00 00 02 00 06 00 09",
};

// Puts the state back as it was kept, by fresh copies (see RestoreState) of
// the folder and of only the names the input changed: a fresh copy of the
// whole state builds all 512 names anew at every input.
void RestoreAal2State(quorvan::Aal2State& state, const quorvan::Aal2State& kept) {
    const auto restore = [](auto& names, const auto& keptNames) {
        for (std::size_t k = 0; k < names.size(); ++k) {
            const quorvan::Aal2Name& was = keptNames[k];
            const quorvan::Aal2Name& now = names[k];
            if (now.first != was.first || now.second != was.second || now.script != was.script ||
                now.decodeNumber != was.decodeNumber || now.defined != was.defined) {
                quorvanfuzz::RestoreState(names[k], was);
            }
        }
    };
    quorvanfuzz::RestoreState(state.tableFolder, kept.tableFolder);
    state.loaded = kept.loaded;
    state.failedRead = kept.failedRead;
    quorvanfuzz::RestoreState(state.boxRows, kept.boxRows);
    restore(state.messages, kept.messages);
    restore(state.parameters, kept.parameters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    auto& state = quorvan::GetAal2State(qd);
    static const auto pristine = std::make_unique<quorvan::Aal2State>(state);

    // The input's message lines, freed with it (see fuzz_dss1_icf.cpp).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    const bool throughFile = quorvanfuzz::TableThroughFile(data, size);
    if (throughFile) {
        const auto path = quorvanfuzz::TableFile("AAL2.ICF", table, true);
        quorvan::InitAal2Module(qd, path.parent_path().generic_string());
    } else {
        // What the first message's load does with the file, from memory; the
        // table folder holds no table file (a failed read then finds none).
        static const std::string folder =
            quorvanfuzz::FuzzFilePath("AAL2-FROM-MEMORY").generic_string();
        quorvan::InitAal2Module(qd, folder);
        static std::istringstream text;
        text.clear();
        text.str(std::string(table));
        state.loaded = quorvan::LoadAal2TableText(qd, text);
    }
    for (const std::string& message : *messages) {
        qd.ClearMessageBuffer();
        const int count = quorvanfuzz::LoadHexOctets(qd, message, kIndex + 1, kMaxOctets);
        qd.SetOctetDecimal(kIndex - 1, count % 256);
        qd.SetOctetDecimal(kIndex, count / 256);
        qd.DecodeMessageOctets(kIndex, 0, quorvan::ToInt(quorvan::DataType::Aal2WithoutMtp3));
    }
    RestoreAal2State(state, *pristine);
    qd.ClearMessageBuffer();
    d.EndInput();
    return 0;
}
