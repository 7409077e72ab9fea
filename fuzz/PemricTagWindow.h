// Which tags of the shipped table the tags of a fuzzed Pemric message stand
// for. A message reaches tag n only through a pointer list of n words, so
// the table's tags up to 411 would need buffers of over 800 octets, and a
// long buffer's walk (every instance of every tag, every word past the First
// Free Position with its four error lines) grows with the square of its
// length. The message target keeps its buffers short and lets the SPARE
// word 4, which the walk only shows, choose a window of the table: tag n of
// the message is the table's tag n + 8 x (word 4 mod 52), for n below 64.
// Every tag of the table is tag 1 to 8 of some window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printout/pemric/PemricState.h"

namespace quorvanfuzz {

constexpr int kPemricWindowStep = 8;
constexpr int kPemricWindows = 52;
constexpr int kPemricWindowTags = 64;

// The window that SPARE word 4 (its 16 bits) chooses.
constexpr int PemricWindow(unsigned spare) {
    return static_cast<int>(spare % kPemricWindows);
}

// The table's tags as a message of a window sees them: a table of the same
// size whose tags 1 to 63 are the table's tags from the window's first on
// (unknown past its end) and whose higher tags are unknown.
inline std::vector<quorvan::PemricTag> PemricWindowTags(const std::vector<quorvan::PemricTag>& tags,
                                                        int window) {
    const int offset = window * kPemricWindowStep;
    std::vector<quorvan::PemricTag> seen(tags.size());
    if (!tags.empty()) seen[0] = tags[0];
    for (std::size_t n = 1; n < seen.size() && n < kPemricWindowTags; ++n) {
        const std::size_t from = n + static_cast<std::size_t>(offset);
        if (from < tags.size()) seen[n] = tags[from];
    }
    return seen;
}

}  // namespace quorvanfuzz
