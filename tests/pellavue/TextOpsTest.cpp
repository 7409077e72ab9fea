// The viewer's text searches by 1-based positions.
#include <gtest/gtest.h>

#include <string_view>

#include "pellavue/TextOps.h"

namespace pellavue::text {
namespace {

TEST(TextOps, SearchesForwardAndBack) {
    const struct {
        std::string_view text;
        std::string_view find;
        int start;
        int first;  // InStr from `start`
        int last;   // InStrRev
    } cases[] = {
        {"abcabc", "bc", 1, 2, 5},
        {"abcabc", "bc", 3, 5, 5},
        {"abcabc", "abc", 1, 1, 4},
        {"aaaa", "aa", 2, 2, 3},   // overlapping places
        {"abc", "abc", 1, 1, 1},   // the whole text
        {"abc", "abcd", 1, 0, 0},  // longer than the text
        {"abc", "x", 1, 0, 0},
        {"abc", "c", 4, 0, 3},  // a start past the end
        {"abc", "", 4, 4, 0},   // nothing is found just after the end
        {"abc", "", 5, 0, 0},
        {"", "a", 1, 0, 0},
        {"a  CIC  b  CIC", "  CIC", 1, 2, 10},
        {std::string_view("a\0b\0b", 5), std::string_view("\0b", 2), 1, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.find));
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.first);
        EXPECT_EQ(InStrRev(c.text, c.find), c.last);
    }
}

TEST(TextOps, LeadingBracketsAndTheMarkersTheyDecide) {
    EXPECT_EQ(LeadingBracket("(SCCP)       x)"), "(SCCP)");
    EXPECT_EQ(LeadingBracket("(GSM 04.08) y"), "(GSM 04.08)");
    EXPECT_EQ(LeadingBracket("(open\r\n(next)"), "(open");
    EXPECT_EQ(LeadingBracket("(open"), "(open");
    EXPECT_TRUE(BracketMarker("(SCCP)"));
    EXPECT_TRUE(BracketMarker("(GSM "));
    EXPECT_FALSE(BracketMarker("(A)B"));
    EXPECT_FALSE(BracketMarker("(A\r\n"));
    EXPECT_FALSE(BracketMarker("value RANAP-PDU"));
    EXPECT_FALSE(BracketMarker(""));
}

}  // namespace
}  // namespace pellavue::text
