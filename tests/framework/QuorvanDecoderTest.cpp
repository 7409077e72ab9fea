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

// A snapshot of a decoder's own states restores it as a second decoder would:
// later changes to the decoder do not reach the snapshot, a state made after
// it goes back to its start value, and one that cannot be copied is left.
TEST(QuorvanDecoder, RestoreFromASnapshotOfItsOwnStates) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    qd.Module<TableState>() = {"started", 4};
    *qd.Module<HandleState>().handle = 2;
    const quorvan::ModuleStore snapshot = qd.SnapshotModuleStates();

    for (int round = 0; round < 2; ++round) {
        qd.Module<TableState>() = {"changed", 3};
        qd.Module<CounterState>().value = 9;
        *qd.Module<HandleState>().handle = 5;
        qd.RestoreModuleStates(snapshot);
        EXPECT_EQ(qd.Module<TableState>().path, "started") << round;
        EXPECT_EQ(qd.Module<TableState>().rows, 4) << round;
        EXPECT_EQ(qd.Module<CounterState>().value, 0) << round;
        EXPECT_EQ(*qd.Module<HandleState>().handle, 5) << round;
    }
}

// Going back to one snapshot again and again copies only the states asked
// for since the last restore: the first restore copies every state, then one
// asked for (read or written) goes back, and one nobody asked for keeps what
// it holds, even when it was changed through a reference taken earlier.
TEST(QuorvanDecoder, RestoreOfUsedStatesCopiesOnlyTheStatesAskedForSinceTheLastRestore) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    qd.Module<TableState>() = {"started", 4};
    qd.Module<CounterState>().value = 1;
    const quorvan::ModuleStore snapshot = qd.SnapshotModuleStates();

    qd.Module<TableState>().rows = 8;
    qd.Module<CounterState>().value = 9;
    TableState& earlier = qd.Module<TableState>();
    qd.RestoreUsedModuleStates(snapshot);
    EXPECT_EQ(qd.Module<TableState>().rows, 4);
    EXPECT_EQ(qd.Module<CounterState>().value, 1);

    for (int round = 0; round < 2; ++round) {
        qd.RestoreUsedModuleStates(snapshot);
        qd.Module<CounterState>().value = 5;
        earlier.rows = 6;  // not asked for since the restore
        qd.RestoreUsedModuleStates(snapshot);
        EXPECT_EQ(qd.Module<CounterState>().value, 1) << round;
        EXPECT_EQ(qd.Module<TableState>().rows, 6) << round;
        qd.RestoreUsedModuleStates(snapshot);  // asked for just above
        EXPECT_EQ(qd.Module<TableState>().rows, 4) << round;
    }
}

// A look at a state (for a check that changes nothing) does not count as
// asking for it: the next restore leaves it; a new state counts as asked for.
TEST(QuorvanDecoder, PeekedStatesAreNotCountedAsAskedFor) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    EXPECT_EQ(qd.PeekModule<TableState>().path, "start");
    EXPECT_TRUE(qd.ModuleUsed<TableState>());
    qd.Module<TableState>().rows = 4;
    const quorvan::ModuleStore snapshot = qd.SnapshotModuleStates();
    TableState& earlier = qd.Module<TableState>();
    qd.RestoreUsedModuleStates(snapshot);
    EXPECT_FALSE(qd.ModuleUsed<TableState>());

    earlier.rows = 6;  // not asked for since the restore
    EXPECT_EQ(qd.PeekModule<TableState>().rows, 6);
    EXPECT_FALSE(qd.ModuleUsed<TableState>());
    qd.RestoreUsedModuleStates(snapshot);
    EXPECT_EQ(qd.PeekModule<TableState>().rows, 6);

    qd.Module<TableState>();
    EXPECT_TRUE(qd.ModuleUsed<TableState>());
    qd.RestoreUsedModuleStates(snapshot);
    EXPECT_EQ(qd.PeekModule<TableState>().rows, 4);
}

}  // namespace
