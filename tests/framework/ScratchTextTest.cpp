// Text storage reused by the calls of one function: each call starts with an
// empty text in the kept storage, and a call made while an outer one still
// holds the text gets a string of its own, leaving the outer text alone.
#include <gtest/gtest.h>

#include <string>

#include "framework/ScratchText.h"

namespace {

using quorvan::ScratchSlot;
using quorvan::ScratchText;

// A text built in the slot, with a nested call of the same function when
// depth is above 0; returns what the call's text held at its end.
std::string Build(ScratchSlot& slot, int depth, std::string& inner) {
    ScratchText scratch(slot);
    std::string& text = scratch.Text();
    EXPECT_TRUE(text.empty());
    text += "level ";
    text += std::to_string(depth);
    if (depth > 0) inner = Build(slot, depth - 1, inner);
    text += " end";
    return text;
}

TEST(ScratchTextTest, CallsReuseTheSlotAndNestedCallsGetTheirOwn) {
    ScratchSlot slot;
    std::string inner;
    EXPECT_EQ(Build(slot, 0, inner), "level 0 end");
    const std::size_t kept = slot.text.capacity();
    EXPECT_FALSE(slot.busy);
    // The outer call holds the slot; the nested ones do not disturb it.
    EXPECT_EQ(Build(slot, 2, inner), "level 2 end");
    EXPECT_EQ(inner, "level 1 end");
    EXPECT_EQ(slot.text, "level 2 end");
    EXPECT_GE(slot.text.capacity(), kept);
    EXPECT_FALSE(slot.busy);
}

}  // namespace
