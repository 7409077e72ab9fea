// Splitting of a command line into its tokens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

// Blanks separate tokens; a double-quoted string is one token without its
// quotes; each of "[", "]", ",", ";", "{", "}", "(", ")" is a token by itself.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace quorvan
