// Compiler attributes the code base shares.
#pragma once

// For small helpers whose branches depend on lengths, not on what an input
// means (the copy of a line's pieces into the output block): a fuzzing build
// leaves them out of its coverage tracing, which would cost more than the
// copy itself and guide the fuzzer nowhere.
#if defined(__clang__)
#define QUORVAN_NO_COVERAGE_TRACE __attribute__((no_sanitize("coverage")))
#else
#define QUORVAN_NO_COVERAGE_TRACE
#endif
