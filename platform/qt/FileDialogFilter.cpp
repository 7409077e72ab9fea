#include "platform/qt/FileDialogFilter.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::string_view> SplitBars(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        parts.push_back(text.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string Patterns(std::string_view patterns) {
    std::string out;
    std::size_t start = 0;
    while (start <= patterns.size()) {
        const std::size_t semi = patterns.find(';', start);
        const std::size_t end = semi == std::string_view::npos ? patterns.size() : semi;
        std::string_view one = Trim(patterns.substr(start, end - start));
        if (one == "*.*") one = "*";
        if (!one.empty()) {
            if (!out.empty()) out += ' ';
            out += one;
        }
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return out.empty() ? std::string("*") : out;
}

}  // namespace

std::string QtFileDialogFilter(std::string_view filter) {
    if (Trim(filter).empty()) return {};
    const std::vector<std::string_view> parts = SplitBars(filter);
    std::string out;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        std::string_view name = Trim(parts[i]);
        const std::size_t bracket = name.rfind(" (");
        if (bracket != std::string_view::npos && name.back() == ')')
            name = Trim(name.substr(0, bracket));
        const std::string patterns =
            Patterns(i + 1 < parts.size() ? parts[i + 1] : std::string_view{});
        if (!out.empty()) out += ";;";
        out += std::string(name) + " (" + patterns + ")";
    }
    return out;
}

}  // namespace platform
