// PER messages a second: the ten RANAP messages of the corpus capture decoded
// with the RANAP module file and printed to a discarding sink; and the time
// to read and link the module files.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "platform/HeadlessUi.h"

namespace {

// The messages of derived_ranap_osmo_selftests.pcap (one per frame).
constexpr std::array<const char*, 10> kMessages = {
    "001340400000060003400100000f40060046f3120064003a40080046f312006400000010400e0d052471034f188005"
    "f407000008004f40030000000056400546f312000f",
    "000f4010000001001740095046239134707780f3",
    "0014400f000002003b40010000104003020521",
    "00144019000001001040121103450404600200815e0381654215021101",
    "00144010000002003b4001000010400403830280",
    "0000404700000100360040000001003500363802d0012fa7202fa80000f44c080a028000514000272028140067"
    "400000222814003c40000000503d0800101faf026ed64047d40000400100",
    "6000001a000001003440130000010033400c60087c0a80242240e2040000",
    "000b4009000001000440020340",
    "001b001c00000300030001000004400142004d400b000001004e000400000000",
    "00014009000001000400020340",
};

void BM_PerRanapMessages(benchmark::State& state) {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host(ui);
    host.SetDiscard(true);
    quorvan::CASN1MOD store(host);
    store.Set_User("PER");
    store.Read_ASN1_Modules(std::string(QUORVAN_BENCH_SOURCE_DIR) +
                            "/data/ASN1/RANAP/RANAP.ASN1.txt");
    store.Verify();
    for (auto _ : state) {
        for (const char* hex : kMessages) {
            quorvan::CAsn1PER per(host);
            per.Save_Octets(0, 0, hex);
            store.InterpretAsn1PER(per);
            per.PrintAsn1PER();
            benchmark::DoNotOptimize(per.EntryCount());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMessages.size());
    state.SetLabel("items = RANAP messages");
}
BENCHMARK(BM_PerRanapMessages);

// Reading and linking a module file, a second: RANAP, and RNSAP when its
// module file is there.
void BM_PerModuleReadAndLink(benchmark::State& state, const char* file) {
    const std::string path = std::string(QUORVAN_BENCH_SOURCE_DIR) + file;
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("module file not found");
        return;
    }
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host(ui);
    host.SetDiscard(true);
    for (auto _ : state) {
        quorvan::CASN1MOD store(host);
        store.Set_User("PER");
        store.Read_ASN1_Modules(path);
        store.Verify();
        benchmark::DoNotOptimize(store.ModuleCount());
    }
    state.SetLabel("one read and link of the module file");
}
BENCHMARK_CAPTURE(BM_PerModuleReadAndLink, ranap, "/data/ASN1/RANAP/RANAP.ASN1.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PerModuleReadAndLink, rnsap, "/data/ASN1/RNSAP/RNSAP.ASN1.txt")
    ->Unit(benchmark::kMillisecond);

}  // namespace
