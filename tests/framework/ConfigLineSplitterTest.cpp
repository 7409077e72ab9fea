// The table-file line splitter: blank-only separators, bracketed tokens
// that keep their blanks, unclosed brackets and slots left as they were.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/ConfigLineSplitter.h"

namespace quorvan {
namespace {

TEST(ConfigLineSplitter, TokensOfLines) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"", {}},
        {"     ", {}},
        {"x", {"x"}},
        {"1 IAM <Initial address>", {"1", "IAM", "Initial address"}},
        {"  1   IAM  ", {"1", "IAM"}},
        {"< kept  blanks >", {" kept  blanks "}},
        {"a\tb c", {"a\tb", "c"}},
        {"a > b", {"a", ">", "b"}},
        {"pre<fix> next", {"prefix", "next"}},
        {"<a>post", {"a", "post"}},
        {"a <> b", {"a", "", "b"}},
        {"a <open rest of  line", {"a", "open rest of  line"}},
        {"<in<side>", {"in<side"}},
        {"a<b c>d e", {"ab c", "d", "e"}},
    };
    for (const Case& c : cases) {
        std::array<std::string, 11> slots;
        const int n = SplitConfigLine(c.line, slots);
        ASSERT_EQ(n, static_cast<int>(c.tokens.size())) << c.line;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(slots[static_cast<std::size_t>(k)], c.tokens[k]) << c.line;
    }
}

TEST(ConfigLineSplitter, SlotsBeyondTheCountKeepTheirText) {
    std::array<std::string, 4> slots = {"old0", "old1", "old2", "old3"};
    EXPECT_EQ(SplitConfigLine("new", slots), 1);
    EXPECT_EQ(slots[0], "new");
    EXPECT_EQ(slots[1], "old1");
    EXPECT_EQ(SplitConfigLine("   ", slots), 0);
    EXPECT_EQ(slots[0], "new");
}

TEST(ConfigLineSplitter, MoreTokensThanSlotsAreCountedNotStored) {
    std::array<std::string, 3> slots;
    EXPECT_EQ(SplitConfigLine("1 2 3 4 5", slots), 5);
    EXPECT_EQ(slots[2], "3");
}

}  // namespace
}  // namespace quorvan
