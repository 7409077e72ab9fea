// Interpreted records per second: the generated charging-style record file
// labelled against its AUTOMATIC TAGS module, read as blocks (block length,
// tag list, interpretation, interpreted printout to a discarding host) and
// streamed (the streaming interpretation over the binary-file reader).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "bench/BerRecords.h"
#include "platform/HeadlessUi.h"

namespace {

constexpr uint32_t kRecords = 20000;

const std::string& InterpretFile() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() /
                       ("quorvan-ber-interpret-bench-" + std::to_string(::getpid()) + ".ber");
        berbench::WriteRecordFile(p.string(), kRecords);
        return p.string();
    }();
    return path;
}

struct Setup {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, std::filesystem::temp_directory_path()};
    quorvan::CASN1MOD store{host};
    Setup() {
        host.SetDiscard(true);
        std::istringstream text(berbench::RecordModule());
        store.ReadModuleStream(text);
        store.Verify();
    }
};

void BM_BerInterpretRecordBlocks(benchmark::State& state) {
    Setup s;
    quorvan::CASN1 list(s.host);
    std::vector<uint8_t> block;
    for (auto _ : state) {
        std::ifstream in(InterpretFile(), std::ios::binary);
        int32_t position = 1;
        for (uint32_t r = 0; r < kRecords; ++r) {
            const int32_t length = list.FindUnknownBlockLength(position, in);
            if (length <= 0) break;
            block.resize(static_cast<std::size_t>(length));
            in.clear();
            in.seekg(position - 1);
            in.read(reinterpret_cast<char*>(block.data()), length);
            list.StoreOctets(0, length - 1, std::span(block));
            list.DecodeBER();
            s.store.NewInterpretBER(list, -1);
            list.PrintInterpretedBER();
            position += length;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
    state.SetLabel("items = records");
}
BENCHMARK(BM_BerInterpretRecordBlocks)->Unit(benchmark::kMillisecond);

void BM_BerInterpretRecordsStreamed(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        std::ifstream in(InterpretFile(), std::ios::binary);
        quorvan::CAsn1Bin reader(s.host);
        reader.SaveInBinFileNum(in);
        for (uint32_t r = 0; r < kRecords; ++r) s.store.InterpretAutoTagBERBinFile(reader);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
    state.SetLabel("items = records");
}
BENCHMARK(BM_BerInterpretRecordsStreamed)->Unit(benchmark::kMillisecond);

}  // namespace
