// The octets of one communication buffer as a Pemric message: every two
// octets are one word (high-order octet first), decoded with the shipped
// table file. Pointers, counts and lengths are whatever the octets say.
// A buffer prints thousands of lines (half of them the error lines of words
// read past the First Free Position), so an input whose output is not
// formatted (seven in eight, see FormatsOutput) runs with the result output
// suppressed, as a user's option does: the printer lays out none of its
// lines and the decoder builds no field text for them. The walk, the word
// reads and the parameter decoders run for every input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/PemricFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    const bool formats = quorvanfuzz::FormatsOutput(data, size);
    d.BeginInput(quorvanfuzz::Reset::Session, formats);
    d.qd.SetSuppressResultFileOutput(!formats);
    quorvanfuzz::ResetPemric(d.qd, false);
    static std::vector<std::string> words;
    static constexpr char kHex[] = "0123456789ABCDEF";
    words.resize((size + 1) / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char text[] = {kHex[data[i] >> 4], kHex[data[i] & 0xF], kHex[data[i + 1] >> 4],
                             kHex[data[i + 1] & 0xF]};
        words[i / 2].assign(text, sizeof text);
    }
    // An odd last octet is a short word, as a printout may cut one ("%X").
    if (size % 2 == 1) {
        const std::uint8_t last = data[size - 1];
        words.back().clear();
        if (last >= 16) words.back() += kHex[last >> 4];
        words.back() += kHex[last & 0xF];
    }
    quorvan::DecodePemricMessage(d.qd, words, "");
    return 0;
}
