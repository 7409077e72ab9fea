// The octets of one communication buffer as a Pemric message: every two
// octets are one word (high-order octet first), decoded with the shipped
// table file. Pointers, counts and lengths are whatever the octets say.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/PemricFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    quorvanfuzz::ResetPemric(d.qd, false);
    static std::vector<std::string> words;
    words.clear();
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X", data[i], data[i + 1]);
        words.emplace_back(text);
    }
    // An odd last octet is a short word, as a printout may cut one.
    if (size % 2 == 1) {
        char text[4];
        std::snprintf(text, sizeof text, "%X", data[size - 1]);
        words.emplace_back(text);
    }
    quorvan::DecodePemricMessage(d.qd, words, "");
    return 0;
}
