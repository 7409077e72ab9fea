// Small helpers of the message benchmarks: a sink that counts the bytes of
// the lines instead of keeping them, and hex text as octets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/printer/OutputSink.h"

namespace quorvanbench {

class CountingSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override { bytes_ += line.size(); }
    std::size_t bytes_ = 0;
};

// "0A 1B" as octets.
inline std::vector<std::uint8_t> Octets(std::string_view hex) {
    std::string digits;
    for (const char c : hex) {
        if (c != ' ') digits += c;
    }
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k + 1 < digits.size(); k += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(k, 2), nullptr, 16)));
    }
    return out;
}

}  // namespace quorvanbench
