// Fields of the decoded text in the form tshark gives them, for the
// printout readers' comparisons with tshark.
#pragma once

#include <string>
#include <vector>

#include "tests/framework/golden/HubFixture.h"

namespace signaltest {

using hubtest::SplitLines;

// The value of a field line "(MARKER) LABEL : VALUE" with the layout's
// blanks folded, the value up to its first comma.
inline std::vector<std::string> FieldValues(const std::string& text, const std::string& marker,
                                            const std::string& label) {
    std::vector<std::string> values;
    for (const std::string& line : SplitLines(text)) {
        if (!line.starts_with(marker)) continue;
        const auto colon = line.find(" : ");
        if (colon == std::string::npos) continue;
        std::string name = line.substr(marker.size(), colon - marker.size());
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        if (first == std::string::npos || name.substr(first, last - first + 1) != label) continue;
        std::string value = line.substr(colon + 3);
        values.push_back(value);
    }
    return values;
}

// The second comma-separated part of a value ("....0101, 5, ISUP" gives 5).
inline std::string SecondPart(const std::string& value) {
    const auto first = value.find(", ");
    if (first == std::string::npos) return value;
    const auto second = value.find(", ", first + 2);
    return value.substr(first + 2, second == std::string::npos ? second : second - first - 2);
}

// A point code as tshark gives it: ANSI "network-cluster-member" as one number.
inline std::string PointCode(const std::string& value) {
    const auto dash = value.find('-');
    if (dash == std::string::npos) return value;
    const auto dash2 = value.find('-', dash + 1);
    const long network = std::stol(value.substr(0, dash));
    const long cluster = std::stol(value.substr(dash + 1, dash2 - dash - 1));
    const long member = std::stol(value.substr(dash2 + 1));
    return std::to_string(network * 65536 + cluster * 256 + member);
}

inline std::string First(const std::vector<std::string>& values) {
    return values.empty() ? std::string() : values.front();
}

// The ISUP message type of the text's "(ISUP)" message line, in decimal.
inline std::string IsupMessageType(const std::string& text) {
    std::string type;
    for (const std::string& line : SplitLines(text)) {
        const auto mi = line.find(", MI = ");
        const auto hex = line.find(", 0x", mi == std::string::npos ? 0 : mi);
        if (line.starts_with("(ISUP)") && mi != std::string::npos && hex != std::string::npos)
            type = std::to_string(std::stoi(line.substr(hex + 4), nullptr, 16));
    }
    return type;
}

}  // namespace signaltest
