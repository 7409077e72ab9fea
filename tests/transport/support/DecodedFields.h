// Reads back the field lines a decoder printed: for one protocol marker, each
// line as (label, value), the label trimmed; a label-only line has the value
// "<none>". Lines are CR LF ended, marker and prefix take 15 columns and the
// ": " of a field line stands 60 columns after them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvan::test {

using Field = std::pair<std::string, std::string>;

inline std::string TrimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

inline std::vector<Field> DecodedFields(const std::string& text, const std::string& marker) {
    std::vector<Field> fields;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        const std::string line = text.substr(pos, end - pos);
        pos = end == std::string::npos ? text.size() : end + 2;
        if (TrimBlanks(line.substr(0, 12)) != marker) continue;
        const std::string rest = line.size() > 15 ? line.substr(15) : "";
        if (rest.size() >= 62 && rest.compare(60, 2, ": ") == 0) {
            fields.emplace_back(TrimBlanks(rest.substr(0, 60)), rest.substr(62));
        } else {
            fields.emplace_back(TrimBlanks(rest), "<none>");
        }
    }
    return fields;
}

}  // namespace quorvan::test
