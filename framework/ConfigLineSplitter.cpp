#include "framework/ConfigLineSplitter.h"

#include "framework/Conversions.h"

namespace quorvan {

std::int16_t SplitConfigLine(std::string_view line, std::span<std::string> slots) {
    const std::string_view text = TrimText(line, " ");
    int count = 0;
    std::string token;
    const auto store = [&] {
        if (static_cast<std::size_t>(count) < slots.size()) {
            slots[static_cast<std::size_t>(count)] = token;
        }
        if (count < INT16_MAX) ++count;
        token.clear();
    };
    const auto holdsNonBlank = [&] { return token.find_first_not_of(' ') != std::string::npos; };
    bool bracket = false;
    for (const char c : text) {
        if (bracket) {
            if (c == '>') {
                bracket = false;
                store();
            } else {
                token += c;
            }
        } else if (c == '<') {
            bracket = true;
        } else if (c == ' ') {
            if (holdsNonBlank()) {
                store();
            } else {
                token.clear();
            }
        } else {
            token += c;
        }
    }
    if (holdsNonBlank()) store();
    return static_cast<std::int16_t>(count);
}

}  // namespace quorvan
