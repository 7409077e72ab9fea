// BSSMAP messages a second: one message per message type of the shipped
// BSSMAP table file, every listed element present (the set the tshark
// comparison of the tests writes), as MTP3 + SCCP UDT to subsystem 254,
// decoded over and over through the hub's MTP3 path; the table file is read
// once. Lines are counted, not kept. With QUORVAN_BSSMAP_SET naming a file
// the set is also written there as text2pcap input, for tshark -V on the
// same messages (bench/bssmap_throughput.sh).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchSupport.h"
#include "bssap/bssmap/Bssmap.h"
#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

// The MSU of one message of every listed message type.
std::vector<std::vector<std::uint8_t>> MessageSet(const quorvan::IeTables& t) {
    std::vector<std::vector<std::uint8_t>> out;
    for (int type = 0; type < quorvan::kIeCodes; ++type) {
        const auto& list = t.lists[static_cast<std::size_t>(type)]
                                  [static_cast<std::size_t>(quorvan::IeListKind::kBoth)];
        if (!t.messageDefined[static_cast<std::size_t>(type)] || !list.present) continue;
        std::vector<std::uint8_t> m = {static_cast<std::uint8_t>(type)};
        for (int k = list.first; k < list.first + list.count; ++k) {
            const auto& e = t.entries[static_cast<std::size_t>(k)];
            m.push_back(static_cast<std::uint8_t>(e.iei));
            if ((e.format & quorvan::kIeL) != 0) {
                m.insert(m.end(), {0x01, 0x01});
            } else if ((e.format & quorvan::kIeD) != 0) {
                m.insert(m.end(), {0x00, 0x01, 0x01});
            } else if ((e.format & quorvan::kIeV) != 0) {
                m.insert(
                    m.end(),
                    static_cast<std::size_t>(t.iei[static_cast<std::size_t>(e.iei)].fixedLength),
                    0x01);
            }
        }
        std::vector<std::uint8_t> msu = {0x83, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x03,
                                         0x05, 0x07, 0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE};
        msu.push_back(static_cast<std::uint8_t>(m.size() + 2));
        msu.push_back(0x00);
        msu.push_back(static_cast<std::uint8_t>(m.size()));
        msu.insert(msu.end(), m.begin(), m.end());
        out.push_back(std::move(msu));
    }
    return out;
}

void BM_BssmapMessagesThroughSccp(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvanbench::CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    qd.GetMTPData().mtp3Standard = 2;
    qd.SetMtp3SiUser(2, 3, "SCCP");
    quorvan::SetBssmapConfigPath(
        qd, 1, std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/BSS/GSM/BSSMAP.ICF");
    quorvan::LoadBssmapConfig(qd);
    const auto msus = MessageSet(quorvan::GetBssmapState(qd).tables);
    if (msus.empty()) {
        state.SkipWithError("BSSMAP table file not loaded");
        return;
    }
    if (const char* path = std::getenv("QUORVAN_BSSMAP_SET"))
        quorvanbench::WriteText2pcapSet(msus, path);
    quorvanbench::DecodeMsusInTurn(state, qd, msus, sink);
    state.counters["messages"] = static_cast<double>(msus.size());
}
BENCHMARK(BM_BssmapMessagesThroughSccp)->Iterations(100000);

}  // namespace
