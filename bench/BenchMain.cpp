// Entry point of the benchmark program; the benchmarks live in the other files.
#include <benchmark/benchmark.h>

#include "apps/common/RegisterSubsystems.h"

int main(int argc, char** argv) {
    quorvan::RegisterSubsystems();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
