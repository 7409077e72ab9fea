// The line splitter of the table files that list named configurations
// (call control) and information-element tables (the BSSAP family): blanks
// separate tokens, a token written between "<" and ">" keeps its blanks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvan {

// Cuts the line into tokens and stores them in slots from 0 on; slots past
// the tokens keep what they held. Only the blank separates (a tab is an
// ordinary character); "<" opens a bracketed token (text directly before it
// joins it) that ">" closes and stores, even when empty; a "<" never closed
// makes the rest of the line the last token. Returns the number of tokens
// the line holds, 0 for an empty or all-blank line. A line with more tokens
// than slots stores the first ones only and still answers its full count,
// so that a reader checking the count against its line kind refuses it.
std::int16_t SplitConfigLine(std::string_view line, std::span<std::string> slots);

}  // namespace quorvan
