// Reading tshark's PDML lines and our field lines in the oracle tests.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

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

// One field of a PDML packet.
struct PdmlField {
    std::string name, show, showname, value;
    long pos = -1;
};
using PdmlPacket = std::vector<PdmlField>;

// The fields of every packet of a PDML text, in order.
inline std::vector<PdmlPacket> PdmlPackets(const std::string& pdml) {
    std::vector<PdmlPacket> packets;
    std::size_t start = 0;
    while (start < pdml.size()) {
        auto end = pdml.find('\n', start);
        if (end == std::string::npos) end = pdml.size();
        const std::string line = pdml.substr(start, end - start);
        start = end + 1;
        if (line.find("<packet>") != std::string::npos) packets.emplace_back();
        if (packets.empty() || line.find("<field ") == std::string::npos) continue;
        PdmlField field{Attribute(line, "name"), Attribute(line, "show"),
                        Attribute(line, "showname"), Attribute(line, "value")};
        const std::string pos = Attribute(line, "pos");
        if (!pos.empty()) field.pos = std::stol(pos);
        packets.back().push_back(std::move(field));
    }
    return packets;
}

// tshark's number in decimal ("0x01" and "1" alike).
inline long Number(const std::string& text) {
    return std::stol(text, nullptr, text.starts_with("0x") ? 16 : 10);
}

// The value of our field line with the label (blanks around it ignored):
// the number after the bit map.
inline long OurValue(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        const auto colon = line.find(" : ");
        if (colon == std::string::npos) continue;
        const std::string head = line.substr(0, colon);
        const auto first = head.find_first_not_of(' ');
        const auto last = head.find_last_not_of(' ');
        if (first == std::string::npos || head.substr(first, last - first + 1) != label) continue;
        const auto comma = line.find(", ", colon);
        return std::stol(line.substr(comma + 2));
    }
    ADD_FAILURE() << "no line " << label;
    return -1;
}

}  // namespace paraminterptest
