// Figures of the BER readers: binary files of charging-style records through
// PrintAllTags (without printing, and printing to a discarding sink and the
// text file), and tag list, verify and raw printout of the corpus TCAP
// messages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "bench/BerRecords.h"
#include "platform/HeadlessUi.h"

namespace {

constexpr uint32_t kRecords = 100000;

const std::string& RecordFile() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() /
                       ("quorvan-ber-bench-" + std::to_string(::getpid()) + ".ber");
        berbench::WriteRecordFile(p.string(), kRecords);
        return p.string();
    }();
    return path;
}

struct Host {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, std::filesystem::temp_directory_path()};
    Host() { host.SetDiscard(true); }
};

void RunPrintAllTags(benchmark::State& state, int16_t print, int16_t toFile) {
    Host h;
    const auto out = std::filesystem::temp_directory_path() /
                     ("quorvan-ber-bench-" + std::to_string(::getpid()) + ".txt");
    for (auto _ : state) {
        std::ifstream in(RecordFile(), std::ios::binary);
        quorvan::CAsn1Bin reader(h.host);
        reader.SaveInBinFileNum(in);
        reader.SaveOutTextFileName(out.string());
        benchmark::DoNotOptimize(reader.PrintAllTags(print, toFile, 0, 0, 0, {}));
    }
    std::filesystem::remove(out);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
    state.SetLabel("items = records");
}

void BM_BerBinFileNoPrint(benchmark::State& state) {
    RunPrintAllTags(state, 0, 0);
}
BENCHMARK(BM_BerBinFileNoPrint)->Unit(benchmark::kMillisecond);

void BM_BerBinFilePrintedAndTextFile(benchmark::State& state) {
    RunPrintAllTags(state, -1, -1);
}
BENCHMARK(BM_BerBinFilePrintedAndTextFile)->Unit(benchmark::kMillisecond);

std::vector<std::string> CorpusTcapMessages() {
    std::vector<std::string> messages;
    const auto folder =
        std::filesystem::path(QUORVAN_BENCH_SOURCE_DIR) / ".." / "shared" / "corpus" / "captures";
    if (!std::filesystem::is_directory(folder)) return messages;
    const std::regex raw(R"re("tcap_raw":\s*\[\s*"([0-9a-f]+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string command =
            "tshark -r '" + entry.path().string() + "' -T json -x -Y tcap 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) continue;
        std::string json;
        std::array<char, 65536> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            json.append(buffer.data(), n);
        ::pclose(pipe);
        for (std::sregex_iterator it(json.begin(), json.end(), raw), end; it != end; ++it) {
            messages.push_back((*it)[1]);
        }
    }
    return messages;
}

void BM_BerTagListCorpusTcap(benchmark::State& state) {
    static const std::vector<std::string> messages = CorpusTcapMessages();
    if (messages.empty()) {
        state.SkipWithError("no corpus TCAP messages (corpus or tshark missing)");
        return;
    }
    Host h;
    quorvan::CASN1 list(h.host);
    for (auto _ : state) {
        for (const std::string& hex : messages) {
            list.StoreHexOctetString(hex);
            list.DecodeBER();
            list.VerifyBER();
            list.PrintBER();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * messages.size()));
    state.SetLabel("items = messages");
}
BENCHMARK(BM_BerTagListCorpusTcap);

}  // namespace
