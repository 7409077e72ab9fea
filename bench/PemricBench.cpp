// Figures for Pemric messages: one communication buffer through the message
// decoder, and the same buffer as trace-log lines through the line router in
// decoder mode 5, both with the shipped PEMRIC.ICF. Items are messages.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/DecodingSession.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "printout/pemric/Pemric.h"

namespace {

class CountingSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override { bytes_ += line.size(); }
    std::size_t bytes_ = 0;
};

// Header, 21 tag pointers, three tags (one of them with two instances) and
// the compatibility words: the buffer of the golden trace log.
const std::vector<unsigned> kBuffer = {
    0x0000, 0x0001, 0x0034, 0x0035, 0x0000, 0x0000, 0x0039, 0x0014, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x001D, 0x0023, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0000, 0x0000, 0x002A, 0x0000, 0x0001, 0x0021, 0x0000, 0x0001, 0x0001, 0x0036,
    0x0001, 0x0027, 0x0038, 0x0002, 0x3412, 0x0000, 0x0000, 0x0002, 0x0030, 0x0032, 0x0000, 0x0000,
    0x0001, 0x0102, 0x0001, 0x00FF, 0x0000, 0x0083, 0x0013, 0x0080, 0x00C1};

struct Fixture {
    Fixture() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        quorvan::InitPemricModule(qd);
        quorvan::SavePemricConfigFileName(
            qd, std::string(QUORVAN_BENCH_SOURCE_DIR) + "/data/ICF/PEMRIC/PEMRIC.ICF");
        for (const unsigned v : kBuffer) {
            char text[8];
            std::snprintf(text, sizeof text, "%04X", v);
            words.emplace_back(text);
        }
    }
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd;
    CountingSink sink;
    std::vector<std::string> words;
};

void BM_PemricMessage(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) quorvan::DecodePemricMessage(f.qd, f.words, "");
    benchmark::DoNotOptimize(f.sink.bytes_);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PemricMessage);

void BM_PemricCbTraceLog(benchmark::State& state) {
    Fixture f;
    f.qd.SetDecoderMode(static_cast<std::int16_t>(quorvan::DecoderMode::PemricCbTraceLog));
    std::vector<std::string> lines = {" CB POINTER H'0100 IN BLOCK CALLH", " BUFFER CONTENTS"};
    for (std::size_t a = 0; a < f.words.size(); a += 8) {
        char address[20];  // up to 16 hex digits
        std::snprintf(address, sizeof address, "H'%04zX:", a);
        std::string line = address;
        for (std::size_t i = a; i < a + 8 && i < f.words.size(); ++i) line += " H'" + f.words[i];
        lines.push_back(std::move(line));
    }
    for (auto _ : state) {
        for (const std::string& line : lines) f.qd.WriteLineToDecoder(line);
    }
    benchmark::DoNotOptimize(f.sink.bytes_);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PemricCbTraceLog);

}  // namespace
