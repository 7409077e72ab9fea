// The monitor printouts of the Default decoder mode: the MTP monitor printout
// set up by ":VASTREL_SETUP" rows, analyzer hex tables, the user-part and
// BICC monitor printouts and the C7 telephony monitor printout. Their
// entries are in PrintoutSessionSeam.h; this header holds what they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Conversions.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

namespace monitor {

// The 1-based position of part in text (first occurrence), 0 when absent.
inline std::size_t Position(std::string_view text, std::string_view part) {
    const auto at = text.find(part);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The text between the 1-based column positions from and to (to excluded;
// 0 reads to the end of the text); empty when the text is shorter.
inline std::string_view Column(std::string_view text, std::size_t from, std::size_t to = 0) {
    if (from == 0 || from > text.size()) return {};
    const std::size_t start = from - 1;
    if (to == 0 || to <= from) return to == 0 ? text.substr(start) : std::string_view{};
    return text.substr(start, to - from);
}

// Blanks (and tabs) removed from both ends.
inline std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

inline bool Holds(std::string_view text, std::string_view part) {
    return ContainsMark(text, part);
}

// The text without every character of the set.
std::string Without(std::string_view text, std::string_view characters);

// The error line of a message that does not fit the message buffer.
void PrintBufferFullLine(DecodeContext& ctx);

// The outgoing flag and the direction of a monitor printout's DIR value:
// "S" sent, "R" received, anything else not known.
void SetDirectionOfDirValue(DecodeContext& ctx, std::string_view dir);

}  // namespace monitor

// The octets of the user-part or BICC message being gathered: at most the
// room the message buffer has behind index 5.
struct MonitorCollectionStore {
    static constexpr std::size_t kCapacity = 4091;
    std::vector<std::uint8_t> octets;
    bool full = false;  // the buffer-full line was printed for this message
};

}  // namespace quorvan
