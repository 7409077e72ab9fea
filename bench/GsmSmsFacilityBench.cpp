// Short messages and Facility elements a second: CP-DATA messages (RP-DATA
// both ways, RP-ACK with a delivery report, RP-ERROR) and supplementary-
// service messages with a Facility element (USSD request, notifySS, return
// result, return error), carried as BSSAP DTAP in MTP3 + SCCP UDT to
// subsystem 254 and decoded over and over through the hub's MTP3 path with
// the shipped DTAP table. The Facility set runs with the interpretation
// against the supplementary-service module file off and on. Lines are
// counted, not kept.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bssap/bssmap/Bssmap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"

namespace {

// The DTAP message (PD octet first) as BSSAP DTAP in an MSU.
std::vector<std::uint8_t> Msu(const std::vector<std::uint8_t>& dtap) {
    std::vector<std::uint8_t> msu = {0x83, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x03,
                                     0x05, 0x07, 0x02, 0x42, 0xFE, 0x02, 0x42, 0xFE};
    msu.push_back(static_cast<std::uint8_t>(dtap.size() + 3));
    msu.insert(msu.end(), {0x01, 0x00, static_cast<std::uint8_t>(dtap.size())});
    msu.insert(msu.end(), dtap.begin(), dtap.end());
    return msu;
}

// A message whose last element (length octet first) is the given contents.
std::vector<std::uint8_t> WithContents(const std::string& head, const std::string& contents) {
    std::vector<std::uint8_t> m = quorvanbench::Octets(head);
    const std::vector<std::uint8_t> c = quorvanbench::Octets(contents);
    m.push_back(static_cast<std::uint8_t>(c.size()));
    m.insert(m.end(), c.begin(), c.end());
    return m;
}

const char* const kRpdus[] = {
    "01 2A 04 91214365 00 18 04 0B91 2143658709F1 00 00 221031214365 40 05 E8329BFD06",
    "00 06 00 07 91 3121436587F9 0F 11 06 03 81 21F3 00 00 A7 05 E8329BFD06",
    "00 07 00 07 91 3121436587F9 17 19 07 04 81 2143 00 00 22103121436540 07 61F1985C369FD1",
    "02 2A 41 03 00 01 40",
    "04 2D 01 1F",
};

const char* const kFacilities[][2] = {
    {"0B 3B 1C", "A1 15 02 01 01 80 01 00 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02"},
    {"03 3A", "A1 0E 02 01 01 02 01 10 30 06 81 01 21 84 01 05"},
    {"8B 2A 1C", "A2 14 02 01 01 30 0F 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02"},
    {"8B 3A", "A3 06 02 01 05 02 01 0D"},
};

void Run(benchmark::State& state, const std::vector<std::vector<std::uint8_t>>& msus,
         bool interpret) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvanbench::CountingSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    qd.GetMTPData().mtp3Standard = 2;
    qd.SetMtp3SiUser(2, 3, "SCCP");
    qd.SetInterpretTcapAsn1(interpret);
    const std::string folder = std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/BSS/GSM/";
    quorvan::SetBssmapConfigPath(qd, 1, folder + "BSSMAP.ICF");
    quorvan::SetDtapConfigPath(qd, 1, folder + "DTAP.ICF");
    quorvan::PrepareDtapTables(qd);
    if (!quorvan::GetDtapTables(qd).loaded) {
        state.SkipWithError("DTAP table file not loaded");
        return;
    }
    quorvanbench::DecodeMsusInTurn(state, qd, msus, sink);
}

void BM_ShortMessagesInCpData(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> msus;
    for (const char* rpdu : kRpdus) msus.push_back(Msu(WithContents("09 01", rpdu)));
    Run(state, msus, false);
}
BENCHMARK(BM_ShortMessagesInCpData)->Iterations(50000);

void BM_FacilityElements(benchmark::State& state) {
    std::vector<std::vector<std::uint8_t>> msus;
    for (const auto& f : kFacilities) msus.push_back(Msu(WithContents(f[0], f[1])));
    Run(state, msus, state.range(0) != 0);
}
BENCHMARK(BM_FacilityElements)->Arg(0)->Arg(1)->Iterations(20000);

}  // namespace
