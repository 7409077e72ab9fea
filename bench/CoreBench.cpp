// Figures for the printer's line layout and the octet and bit-field readers.
#include <benchmark/benchmark.h>

#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

// Counts lines without keeping them, so that only the printer is measured.
class CountingSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override { bytes_ += line.size(); }
    std::size_t bytes_ = 0;
};

struct Fixture {
    Fixture() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        for (int i = 0; i < 4096; ++i) qd.SetOctetDecimal(i, i & 0xFF);
    }
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd;
    CountingSink sink;
};

void BM_PrintLineDefault(benchmark::State& state) {
    Fixture f;
    f.qd.SetProtocolName("ISUP");
    for (auto _ : state) {
        f.qd.PrintLine("  ", "Nature of address indicator", "..000011, 3");
    }
    benchmark::DoNotOptimize(f.sink.bytes_);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintLineDefault);

void BM_PrintLineFormat1(benchmark::State& state) {
    Fixture f;
    f.qd.SetPrintoutFormat(1);
    for (auto _ : state) {
        f.qd.PrintLine("  ", "Nature of address indicator", "..000011, 3");
    }
    benchmark::DoNotOptimize(f.sink.bytes_);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintLineFormat1);

void BM_ReadBitValue(benchmark::State& state) {
    Fixture f;
    int index = 0;
    std::int64_t sum = 0;
    for (auto _ : state) {
        sum += f.qd.ReadBitValue(index, 2, 5, 8);
        index = (index + 1) & 4095;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBitValue);

void BM_ReadBitmapAndHexValue(benchmark::State& state) {
    Fixture f;
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.qd.ReadBitmapAndHexValue(index, 0, 7, 8));
        index = (index + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBitmapAndHexValue);

void BM_ReadOctetHex(benchmark::State& state) {
    Fixture f;
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.qd.ReadOctetHex(index));
        index = (index + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadOctetHex);

void BM_HexDump256(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.qd.HexDump(0, 255, "Data", 1, "  ", -1);
    benchmark::DoNotOptimize(f.sink.bytes_);
    state.SetBytesProcessed(state.iterations() * 256);
}
BENCHMARK(BM_HexDump256);

// One field line through the bit-field printer: read, map, value, text, print.
void BM_PrintFieldRow(benchmark::State& state) {
    Fixture f;
    static constexpr quorvan::ValueText kTexts[] = {{0, "spare"}, {1, "ISDN numbering plan"}};
    const quorvan::BitField row{0, 4, 6, "Numbering plan indicator", kTexts, "reserved"};
    constexpr quorvan::FieldForm kForm{.lead = " "};
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            quorvan::PrintField(f.qd, quorvan::OctetView(f.qd, index, index + 1), "", row, kForm));
        index = (index + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintFieldRow);

}  // namespace
