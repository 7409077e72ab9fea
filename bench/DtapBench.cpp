// DTAP messages a second: one message per mobility-management, call-control
// and short-message-control message type of the shipped DTAP table file,
// every element of its common list present, carried as BSSAP DTAP in MTP3 +
// SCCP UDT to subsystem 254 and decoded over and over through the hub's MTP3
// path; the table files are read once. Lines are counted, not kept. With
// QUORVAN_DTAP_SET naming a file the set is also written there as text2pcap
// input, for tshark -V on the same messages (bench/dtap_throughput.sh).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bssap/bssmap/Bssmap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

// The DTAP message of every listed message type of the PD: the elements
// with one-octet values (two half octets in one octet).
void AddMessages(const quorvan::DtapTableSet& t, int pd,
                 std::vector<std::vector<std::uint8_t>>& out) {
    for (int type = 0; type < quorvan::kDtapMessageTypes; ++type) {
        const quorvan::MessageIeList* list = t.List(type, pd, quorvan::DtapListKind::kCommon);
        if (list == nullptr) continue;
        std::vector<std::uint8_t> m = {static_cast<std::uint8_t>(pd),
                                       static_cast<std::uint8_t>(type)};
        bool halfOpen = false;
        for (int k = list->first; k < list->first + list->count; ++k) {
            const auto& e = t.entries[static_cast<std::size_t>(k)];
            const double fixed = t.FixedLength(e.iei, pd);
            if ((e.format & quorvan::kIeT) != 0) m.push_back(static_cast<std::uint8_t>(e.iei));
            if ((e.format & quorvan::kIeL) != 0) {
                m.insert(m.end(), {0x01, 0x01});
            } else if (fixed == 0.5) {
                if (!halfOpen) m.push_back(0x01);
                halfOpen = !halfOpen;
                continue;
            } else if ((e.format & quorvan::kIeV) != 0) {
                m.insert(m.end(), static_cast<std::size_t>(fixed), 0x01);
            }
            halfOpen = false;
        }
        std::vector<std::uint8_t> msu = {0x83, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x03,
                                         0x05, 0x07, 0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE};
        msu.push_back(static_cast<std::uint8_t>(m.size() + 3));
        msu.insert(msu.end(), {0x01, 0x00, static_cast<std::uint8_t>(m.size())});
        msu.insert(msu.end(), m.begin(), m.end());
        out.push_back(std::move(msu));
    }
}

void BM_DtapMessagesThroughSccp(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvanbench::CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    qd.GetMTPData().mtp3Standard = 2;
    qd.SetMtp3SiUser(2, 3, "SCCP");
    const std::string folder = std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/BSS/GSM/";
    quorvan::SetBssmapConfigPath(qd, 1, folder + "BSSMAP.ICF");
    quorvan::SetDtapConfigPath(qd, 1, folder + "DTAP.ICF");
    quorvan::PrepareDtapTables(qd);
    std::vector<std::vector<std::uint8_t>> msus;
    for (const int pd : {5, 3, 9}) AddMessages(quorvan::GetDtapTables(qd), pd, msus);
    if (msus.empty()) {
        state.SkipWithError("DTAP table file not loaded");
        return;
    }
    if (const char* path = std::getenv("QUORVAN_DTAP_SET"))
        quorvanbench::WriteText2pcapSet(msus, path);
    quorvanbench::DecodeMsusInTurn(state, qd, msus, sink);
    state.counters["messages"] = static_cast<double>(msus.size());
}
BENCHMARK(BM_DtapMessagesThroughSccp)->Iterations(100000);

}  // namespace
