// ISUP messages a second: the six MSUs of the corpus ISUP capture (IAM, CFN,
// ACM, ANM, REL, RLC), decoded over and over through the hub's MTP3 path
// with the delivered ISUP table file, read once. Lines are counted, not
// kept. Compare with tshark -V on the same messages:
//   bench/capture_throughput.sh build/bin/quorvan ../shared/corpus/captures/derived_isup_mtp3.pcap
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvanbench::Octets;

constexpr std::array<std::string_view, 6> kMsus = {
    "C5 83 AF 40 5B D5 00 01 00 A0 01 0A 02 02 07 05 81 90 84 19 0F 0A 07 03 17 93 33 93 79"
    " 80 08 01 80 03 05 7C 03 88 90 A6 1D 03 88 90 A6 31 02 00 64 3F 06 03 93 00 06 00 10 F4"
    " 05 64 76 C3 28 81 39 02 F4 90 00",
    "C5 02 ED E0 5B D5 00 2F 02 00 03 84 E3 F4",
    "C5 02 ED E0 5B D5 00 06 04 24 00",
    "C5 02 ED E0 5B D5 00 09 00",
    "C5 83 AF 40 5B D5 00 0C 02 00 02 80 90",
    "C5 02 ED E0 5B D5 00 10 00",
};

void BM_IsupMessagesThroughMtp3(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvanbench::CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    qd.GetMTPData().mtp3Standard = 2;
    qd.SetMtp3SiUser(2, 5, "ISUP");
    qd.SaveIsupConfigFileName(std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/ISUP/ISUP.ICF");
    std::vector<std::vector<std::uint8_t>> msus;
    for (const std::string_view hex : kMsus) msus.push_back(Octets(hex));
    quorvanbench::DecodeMsusInTurn(state, qd, msus, sink);
}
BENCHMARK(BM_IsupMessagesThroughMtp3);

}  // namespace
