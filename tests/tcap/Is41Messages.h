// ANSI TCAP messages built by hand for the IS-41 tests: BER items with
// their lengths worked out, as upper-case hex.
#pragma once

#include <cstdio>
#include <string>

namespace is41test {

// One BER item with a short or long definite length; blanks in the tag and
// contents are dropped.
inline std::string Tlv(std::string tag, const std::string& contents) {
    std::string hex;
    for (char c : contents)
        if (c != ' ') hex += c;
    std::erase(tag, ' ');
    const std::size_t n = hex.size() / 2;
    char length[20];  // "81" and up to 16 hex digits
    if (n < 128) {
        std::snprintf(length, sizeof length, "%02zX", n);
    } else {
        std::snprintf(length, sizeof length, "81%02zX", n);
    }
    return tag + length + hex;
}

// An Invoke with its component id, private operation code and parameters.
inline std::string Invoke(const std::string& tag, const std::string& id, const std::string& opcode,
                          const std::string& params) {
    return Tlv(tag, Tlv("CF", id) + Tlv("D1", opcode) + params);
}

// A package with its transaction id and component sequence.
inline std::string Package(const std::string& tag, const std::string& tid,
                           const std::string& comps) {
    return Tlv(tag, Tlv("C7", tid) + Tlv("E8", comps));
}

}  // namespace is41test
