// DSS1 and AAL2 signalling messages a second: LAPD I frames carrying Q.931
// messages (SETUP, ALERTING, CONNECT, DISCONNECT, RELEASE COMPLETE) through
// the hub's LAPD and nested DSS1 paths, and ALCAP messages (ERQ, ECF, REL,
// RLC) as MTP3 user data without header, with the delivered table files.
// Lines are counted, not kept.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchSupport.h"
#include "callcontrol/aal2/Aal2Decoder.h"
#include "callcontrol/dss1/Dss1Decoder.h"
#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvanbench::CountingSink;
using quorvanbench::Octets;

constexpr std::array<std::string_view, 5> kFrames = {
    "00 01 00 00 08 01 05 05 04 03 80 90 A2 18 03 A9 83 81 6C 06 00 80 31 32 33 34 70 04 81 33 "
    "34 35",
    "02 01 02 02 08 01 85 01 1E 02 81 88",
    "02 01 04 04 08 01 85 07 18 01 89",
    "00 01 06 06 08 01 05 45 08 02 80 90",
    "02 01 08 08 08 01 85 5A 08 02 80 90",
};

constexpr std::array<std::string_view, 4> kAlcap = {
    "00 00 00 00 05 00 06 00 04 00 00 AB CD 02 00 05 00 00 00 01 07 07 00 04 00 00 00 2A",
    "00 00 AB CD 04 00 06 00 04 00 00 12 34",
    "00 00 12 34 07 00 01 00 02 80 1F",
    "00 00 AB CD 06 00",
};

template <std::size_t N>
std::vector<std::vector<std::uint8_t>> AllOctets(const std::array<std::string_view, N>& hex) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const std::string_view h : hex) out.push_back(Octets(h));
    return out;
}

void Report(benchmark::State& state, const CountingSink& sink) {
    benchmark::DoNotOptimize(sink.bytes_);
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_msg"] =
        static_cast<double>(sink.bytes_) / static_cast<double>(state.iterations());
}

void BM_LapdFramesCarryingDss1(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    quorvan::InitDss1Module(qd, std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/DSS1");
    const auto frames = AllOctets(kFrames);
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& frame = frames[k];
        k = (k + 1) % frames.size();
        for (std::size_t i = 0; i < frame.size(); ++i) {
            qd.SetOctetDecimal(2 + static_cast<int>(i), frame[i]);
        }
        qd.DecodeMessageOctets(2, 0, quorvan::ToInt(quorvan::DataType::Lapd), 0,
                               static_cast<int>(frame.size()));
    }
    Report(state, sink);
}
BENCHMARK(BM_LapdFramesCarryingDss1);

void BM_AlcapMessages(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    quorvan::InitAal2Module(qd, std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/AAL2");
    const auto messages = AllOctets(kAlcap);
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& message = messages[k];
        k = (k + 1) % messages.size();
        const int count = static_cast<int>(message.size());
        qd.SetOctetDecimal(0, count % 256);
        qd.SetOctetDecimal(1, count / 256);
        for (std::size_t i = 0; i < message.size(); ++i) {
            qd.SetOctetDecimal(2 + static_cast<int>(i), message[i]);
        }
        qd.DecodeMessageOctets(1, 0, quorvan::ToInt(quorvan::DataType::Aal2WithoutMtp3));
    }
    Report(state, sink);
}
BENCHMARK(BM_AlcapMessages);

}  // namespace
