// Reading tshark's PDML lines in the oracle tests.
#pragma once

#include <cctype>
#include <string>

namespace paraminterptest {

inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The value of an attribute of a PDML line.
inline std::string Attribute(const std::string& line, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const auto at = line.find(key);
    if (at == std::string::npos) return {};
    const auto start = at + key.size();
    return line.substr(start, line.find('"', start) - start);
}

}  // namespace paraminterptest
