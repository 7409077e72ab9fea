// Figures for the bounded octet cursor against the hand-written readers it
// replaced in M3UA and SCTP: four-octet numbers, and a walk over
// tag-length-value parameters.
#include <benchmark/benchmark.h>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"

namespace {

struct Fixture {
    Fixture() : qd(ui) {
        qd.Set_doNotMark(0);
        // Parameters of 12 octets each: tag, length 10, 6 value octets, 2 padding.
        for (int at = 0; at + 12 <= 4096; at += 12) {
            const int octets[] = {0x00, 0x06, 0x00, 0x0A, 1, 2, 3, 4, 5, 6, 0, 0};
            for (int k = 0; k < 12; ++k) qd.SetOctetDecimal(at + k, octets[k]);
        }
    }
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd;
};

constexpr int kArea = 4092;  // 341 parameters

std::uint32_t HandNumber(quorvan::QuorvanDecoder& qd, int first, int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        value = (value << 8) | static_cast<std::uint32_t>(qd.ReadOctetDecimal(first + i));
    }
    return value;
}

void BM_HandReadU32(benchmark::State& state) {
    Fixture f;
    std::uint64_t sum = 0;
    for (auto _ : state) {
        for (int at = 0; at + 4 <= kArea; at += 4) sum += HandNumber(f.qd, at, 4);
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.iterations() * kArea);
}
BENCHMARK(BM_HandReadU32);

void BM_CursorReadU32(benchmark::State& state) {
    Fixture f;
    std::uint64_t sum = 0;
    for (auto _ : state) {
        quorvan::OctetView view(f.qd, 0, kArea);
        while (view.Has(4)) sum += view.U32();
    }
    benchmark::DoNotOptimize(sum);
    state.SetBytesProcessed(state.iterations() * kArea);
}
BENCHMARK(BM_CursorReadU32);

// The parameter walk as M3UA wrote it by hand: peek the tag, read the
// length, step over the padded parameter.
void BM_HandParameterWalk(benchmark::State& state) {
    Fixture f;
    std::uint64_t sum = 0;
    for (auto _ : state) {
        int pos = 0;
        while (kArea - pos >= 4) {
            sum += static_cast<std::uint64_t>(f.qd.GetArrayByte(pos) * 256 +
                                              f.qd.GetArrayByte(pos + 1));
            const int length =
                f.qd.ReadOctetDecimal(pos + 2) * 256 + f.qd.ReadOctetDecimal(pos + 3);
            if (length < 4 || pos + length > kArea) break;
            pos += (length + 3) & ~3;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * (kArea / 12));
}
BENCHMARK(BM_HandParameterWalk);

void BM_TlvWalkerParameterWalk(benchmark::State& state) {
    Fixture f;
    const quorvan::TlvLayout layout{2, 2, 2, true, 4, quorvan::ByteOrder::kBigEndian};
    std::uint64_t sum = 0;
    for (auto _ : state) {
        quorvan::TlvWalker walker(quorvan::OctetView(f.qd, 0, kArea), layout);
        while (const auto item = walker.Next()) {
            sum += item->tag;
            quorvan::OctetView header = walker.Header(*item);
            header.Skip(2);
            sum += header.U16();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * (kArea / 12));
}
BENCHMARK(BM_TlvWalkerParameterWalk);

}  // namespace
