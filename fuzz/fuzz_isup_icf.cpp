// Call-control table text (ISUP.ICF, BICC.ICF or WENDRIK.ICF form), then
// messages decoded with the configuration it gives, for each protocol word
// whose list header the text holds (ISUP when it holds none) and under each
// MTP standard whose word it holds (ITU-T when it holds none). A line
// "%%MESSAGES" ends the table text; each line after it is one message in hex
// (circuit code first). Without it a fixed set of messages is decoded. The
// first message is also decoded as an embedded parameter run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlEngine.h"
#include "callcontrol/ParameterDispatch.h"
#include "framework/OctetView.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";
constexpr std::string_view kProtocols[] = {"ISUP", "BICC", "WENDRIK"};
constexpr std::string_view kStandardWords[] = {"ANSI_MTP", "ITU_MTP", "MPT_MTP", "TTC_MTP"};

const std::vector<std::string> kDefaultMessages = {
    "D5 00 01 00 60 01 0A 00 02 07 04 81 10 21 43 0A 02 13 14 00",
    "D5 00 06 16 14 01 29 01 01 00",
    "D5 00 0C 02 04 02 80 90 2C 01 55 00",
    "D5 00 10 00",
    "D5 00 18 00 01 02 07 FF",
};

// Hex text to octets at index 11 on; the last octet recorded.
void LoadMessage(quorvan::QuorvanDecoder& qd, std::string_view hex) {
    int at = 11;
    int digit = -1;
    for (const char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v < 0) continue;
        if (digit < 0) {
            digit = v;
        } else if (at < 4000) {
            qd.SetOctetDecimal(at++, digit * 16 + v);
            digit = -1;
        }
    }
    qd.Set_MTPData_SIFLastOctet(at - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    auto& state = quorvan::GetCallControlState(qd);
    static const auto pristine = std::make_unique<quorvan::CallControlState>(state);

    // The input's message lines, freed with it (see fuzz_dss1_icf.cpp).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    qd.ClearMessageBuffer();
    const auto path = quorvanfuzz::WriteInputFile(
        "CALLCONTROL.ICF", reinterpret_cast<const std::uint8_t*>(table.data()), table.size());

    bool anyProtocol = false;
    for (const std::string_view word : kProtocols) {
        anyProtocol = anyProtocol || table.find(":" + std::string(word)) != std::string_view::npos;
    }
    // Each standard's word looked for once (not again for every protocol).
    bool hasWord[std::size(kStandardWords)] = {};
    bool anyStandard = false;
    for (std::size_t k = 0; k < std::size(kStandardWords); ++k) {
        hasWord[k] = quorvanfuzz::HoldsWordIgnoringCase(data, table.size(), kStandardWords[k]);
        anyStandard = anyStandard || hasWord[k];
    }
    for (const std::string_view word : kProtocols) {
        const bool listed = table.find(":" + std::string(word)) != std::string_view::npos;
        if (anyProtocol ? !listed : word != "ISUP") continue;
        for (int standard = 1; standard <= 4; ++standard) {
            if (anyStandard ? !hasWord[standard - 1] : standard != 2) continue;
            qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
            for (const std::string& message : *messages) {
                LoadMessage(qd, message);
                quorvan::DecodeCallControlMessage(qd, quorvan::MessageView(qd, 11), path.string(),
                                                  std::string(word), -1, 0);
            }
        }
    }
    if (!messages->empty()) {
        qd.ClearMessageBuffer();
        LoadMessage(qd, messages->front());
        bool print = true;
        qd.SaveIsupConfigFileName(path.string());
        quorvan::DecodeEmbeddedIsupParameters(qd, quorvan::MessageView(qd, 11), " ",
                                              (size & 1) != 0, print);
    }
    quorvanfuzz::RestoreState(state, *pristine);
    qd.ClearMessageBuffer();
    d.EndInput();
    return 0;
}
