#include "framework/QuorvanDecoder.h"

#include <gtest/gtest.h>

#include "platform/HeadlessUi.h"

namespace {

struct CounterState {
    int value = 0;
};

TEST(QuorvanDecoder, ModuleStateLivesWithTheDecoder) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder first(ui);
    quorvan::QuorvanDecoder second(ui);
    first.Module<CounterState>().value = 7;
    EXPECT_EQ(first.Module<CounterState>().value, 7);
    EXPECT_EQ(second.Module<CounterState>().value, 0);
}

}  // namespace
