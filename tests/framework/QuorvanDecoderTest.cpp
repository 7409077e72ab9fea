#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/QuorvanDecoder.h"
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

struct TableState {
    std::string path = "start";
    int rows = 0;
};

// A state that cannot be copied (it owns a handle).
struct HandleState {
    std::unique_ptr<int> handle = std::make_unique<int>(1);
};

// One decoder reused for unrelated inputs goes back to the module states of
// another: states both have take the other's value, a state only it has
// goes back to its start value, and a state that cannot be copied is left.
TEST(QuorvanDecoder, RestoreModuleStatesCopiesTheOthersStates) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder reference(ui);
    quorvan::QuorvanDecoder work(ui);
    reference.Module<TableState>().rows = 12;
    reference.Module<HandleState>();

    work.Module<TableState>() = {"changed", 3};
    work.Module<CounterState>().value = 9;
    *work.Module<HandleState>().handle = 5;
    work.RestoreModuleStates(reference);

    EXPECT_EQ(work.Module<TableState>().path, "start");
    EXPECT_EQ(work.Module<TableState>().rows, 12);
    EXPECT_EQ(work.Module<CounterState>().value, 0);
    EXPECT_EQ(*work.Module<HandleState>().handle, 5);
    // The reference is left as it was.
    EXPECT_EQ(reference.Module<TableState>().rows, 12);
}

}  // namespace
