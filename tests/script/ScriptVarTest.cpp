#include <gtest/gtest.h>

#include "script/CScriptVar.h"

namespace {

using quorvan::CScriptVar;

TEST(ScriptVarStore, UsersAndNamesAreExactAndSavesReplace) {
    CScriptVar store;
    EXPECT_EQ(store.FindFreeVar(), -1);
    EXPECT_EQ(store.VarRead("A", "x"), "");
    store.VarSave("A", "x", "1", 0);
    EXPECT_EQ(store.VarRead("A", "x"), "1");
    EXPECT_EQ(store.VarRead("B", "x"), "");
    EXPECT_EQ(store.VarRead("a", "x"), "");
    EXPECT_EQ(store.VarRead("A", "X"), "");
    store.VarSave("A", "x", "2", 1);
    EXPECT_EQ(store.VarRead("A", "x"), "2");
    EXPECT_EQ(store.FindVar("A", "x"), 0);
    EXPECT_EQ(store.FindFreeVar(), 1);
    store.VarSave("A", "empty", "", 0);
    EXPECT_NE(store.FindVar("A", "empty"), -1);
    EXPECT_EQ(store.VarRead("A", "empty"), store.VarRead("A", "never"));
    store.VarDelete("A", "nothing");
    store.VarDelete("A", "x");
    EXPECT_EQ(store.FindVar("A", "x"), -1);
}

TEST(ScriptVarStore, SessionStartKeepsLifetimeOneOnly) {
    CScriptVar store;
    store.VarSave("U", "keep", "k", 1);
    store.VarSave("U", "zero", "z", 0);
    store.VarSave("U", "two", "t", 2);
    store.StartNewSession();
    EXPECT_EQ(store.VarRead("U", "keep"), "k");
    EXPECT_EQ(store.VarRead("U", "zero"), "");
    EXPECT_EQ(store.VarRead("U", "two"), "");
}

TEST(ScriptVarStore, GrowsSixThenElevenAndReusesFreedRows) {
    CScriptVar store;
    for (int i = 0; i < 6; ++i) store.VarSave("U", "v" + std::to_string(i), "x", 0);
    EXPECT_EQ(store.RowCount(), 6);
    store.VarSave("U", "v6", "x", 0);
    EXPECT_EQ(store.RowCount(), 11);
    EXPECT_EQ(store.FindVar("U", "v6"), 6);
    store.VarDelete("U", "v2");
    EXPECT_EQ(store.FindFreeVar(), 2);
    store.VarSave("U", "new", "n", 0);
    EXPECT_EQ(store.FindVar("U", "new"), 2);
    store.VarSave("U", "next", "n", 0);
    EXPECT_EQ(store.FindVar("U", "next"), 7);
    EXPECT_EQ(store.RowCount(), 11);
}

}  // namespace
