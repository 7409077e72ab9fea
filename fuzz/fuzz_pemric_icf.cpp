// PEMRIC.ICF table text read into the Pemric tables (with and without a
// requested configuration), then a few messages decoded with the tables it
// gives: tags and messages of any number, word layouts, decode numbers and
// script names.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/PemricFuzz.h"

namespace {

// Messages over tags 1 to 3 and, through a long pointer list, tag 500.
const std::vector<std::vector<std::string>> kMessages = {
    {"0000", "0001", "0012", "0013", "0000", "0000", "0014", "0002", "000B", "0000", "000F",
     "0000", "0001", "0010", "0000", "0010", "0001", "0001", "0203", "0013", "0093", "0000"},
    {"0000", "00FF", "0000", "0000", "0000", "0000", "0020", "0000", "000A", "0000", "0000", "0002",
     "000E", "000F", "0000", "0000", "0001", "1234", "0000"},
};

std::vector<std::string> LongPointerList() {
    std::vector<std::string> words(520, "0000");
    words[6] = "0208";
    words[7] = "01F3";  // tags 1 to 500
    words[8 + 499] = "01FC";
    words[0x1FC + 1] = "0001";
    words[0x1FC + 2] = "0200";
    words[0x200] = "0002";
    words[0x201] = "ABCD";
    words[0x202] = "EF01";
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    quorvanfuzz::ResetPemric(qd, true);
    static const std::vector<std::string> kLong = LongPointerList();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* requested : {"", "R3"}) {
        std::istringstream in{std::string(text)};
        auto& s = quorvan::Pemric(qd);
        s.loaded = quorvan::LoadPemricConfigurationText(qd, in, requested) != 0;
        if (!s.loaded) continue;
        // Decode with the tables as read (no file reload: the name is the
        // active one).
        const std::string active = s.activeConfig;
        for (const auto& message : kMessages) quorvan::DecodePemricMessage(qd, message, active);
        quorvan::DecodePemricMessage(qd, kLong, active);
    }
    d.EndInput();
    return 0;
}
