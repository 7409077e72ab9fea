// Shared pieces of the benchmarks: an output sink that counts the bytes of
// the lines instead of keeping them, hex text as octets, one MSU laid into
// the buffer and decoded through the hub's MTP3 path, a message set decoded
// in turn, and a message set written for text2pcap.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"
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

// The MSU (SIO first) with its octet count in octets 0 and 1.
inline void DecodeMsuThroughMtp3(quorvan::QuorvanDecoder& qd,
                                 const std::vector<std::uint8_t>& msu) {
    const int count = static_cast<int>(msu.size()) - 1;
    qd.SetOctetDecimal(0, count % 256);
    qd.SetOctetDecimal(1, count / 256);
    for (std::size_t i = 0; i < msu.size(); ++i)
        qd.SetOctetDecimal(2 + static_cast<int>(i), msu[i]);
    qd.Set_MTPData_TotalSIFOctets(count);
    qd.Set_MTPData_SIFLastOctet(2 + count);
    qd.DecodeMessageOctets(0, 0, quorvan::ToInt(quorvan::DataType::Mtp3));
}

// Each iteration decodes the next MSU of the set (round robin); the counters
// give the items processed and the bytes printed per message.
inline void DecodeMsusInTurn(benchmark::State& state, quorvan::QuorvanDecoder& qd,
                             const std::vector<std::vector<std::uint8_t>>& msus,
                             const CountingSink& sink) {
    std::size_t k = 0;
    for (auto _ : state) {
        DecodeMsuThroughMtp3(qd, msus[k]);
        k = (k + 1) % msus.size();
    }
    benchmark::DoNotOptimize(sink.bytes_);
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_msg"] =
        static_cast<double>(sink.bytes_) / static_cast<double>(state.iterations());
}

// The messages as text2pcap input, one line (offset 0) a message.
inline void WriteText2pcapSet(const std::vector<std::vector<std::uint8_t>>& messages,
                              const char* path) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& m : messages) {
        out << "000000";
        for (const std::uint8_t octet : m) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", octet);
            out << hex;
        }
        out << "\n";
    }
}

}  // namespace quorvanbench
