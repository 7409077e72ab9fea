// The octets of one communication buffer as a Pemric message: every two
// octets are one word (high-order octet first), decoded with the shipped
// table file. Pointers, counts and lengths are whatever the octets say.
// Buffers are kept to 64 words (fuzz/targets.tsv), and the SPARE word 4
// chooses which of the table's tags the message's tags stand for
// (fuzz/PemricTagWindow.h), so that short buffers reach every tag's row and
// decoder.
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
#include "fuzz/PemricTagWindow.h"

namespace {

// Puts the window that SPARE word 4 chooses in the module's tag table. The
// windows are made once from the loaded table; the table holds one window
// at a time and the others wait in `kept`, so a change of window moves no
// row. (A loaded table is never read again by this target: its reset keeps
// the tags.)
void ShowTagWindow(quorvan::PemricState& s, unsigned spare) {
    using quorvanfuzz::kPemricWindows;
    static std::vector<std::vector<quorvan::PemricTag>> kept;
    static int shown = kPemricWindows;  // the slot that holds what the table held
    if (kept.empty()) {
        kept.resize(kPemricWindows + 1);
        for (int j = 0; j < kPemricWindows; ++j) {
            kept[static_cast<std::size_t>(j)] = quorvanfuzz::PemricWindowTags(s.tags, j);
        }
    }
    const int window = quorvanfuzz::PemricWindow(spare);
    if (window == shown) return;
    s.tags.swap(kept[static_cast<std::size_t>(shown)]);
    s.tags.swap(kept[static_cast<std::size_t>(window)]);
    shown = window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    const bool formats = quorvanfuzz::FormatsOutput(data, size);
    d.BeginInput(quorvanfuzz::Reset::Session, formats);
    d.qd.SetSuppressResultFileOutput(!formats);
    quorvanfuzz::ResetPemric(d.qd, false);
    ShowTagWindow(quorvan::Pemric(d.qd), size >= 10 ? (data[8] << 8 | data[9]) : 0);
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
