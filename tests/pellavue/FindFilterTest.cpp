// The find filter of the message store.
#include <gtest/gtest.h>

#include "pellavue/MessageStore.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::TempDir;
using testing::WriteFile;

class FindFilterTest : public ::testing::Test {
  protected:
    // One message per text, each ended by an end line.
    void Load(std::initializer_list<std::string> messages) {
        std::string content;
        for (const auto& m : messages) content += m + "\r\nEND - DATA.\r\n";
        const std::string path = dir.File("t.txt");
        WriteFile(path, content);
        ASSERT_TRUE(store.ReadLogFile(path));
        ASSERT_EQ(store.TotC7Messages(), static_cast<int32_t>(messages.size()));
    }
    std::vector<bool> Hits() {
        std::vector<bool> hits;
        for (int32_t i = 1; i <= store.TotC7Messages(); ++i) {
            store.MessageNbr(i);
            hits.push_back(store.FoundString());
            EXPECT_EQ(store.FoundString(), store.MsgSelectForPrint());
        }
        return hits;
    }

    TempDir dir;
    clsC7Messages store;
};

TEST_F(FindFilterTest, CaseAndWholeWordRules) {
    Load({"(ISUP)       ==> iam ,",             // 1
          "(ISUP)       IAMX then IAM",         // 2: first occurrence inside a word
          "(MAP)        text",                  // 3
          "(ISUP)       x\r\n(ISUP) ==> IAM:",  // 4
          "(MAP)        a IAM1 b"});            // 5
    struct Case {
        const char* find;
        bool caseSensitive;
        bool wholeWord;
        std::vector<bool> hits;
    };
    const Case cases[] = {
        {"isup", false, false, {true, true, false, true, false}},
        // "(ISUP)" begins at the text's second character: no hit, even with
        // a later occurrence.
        {"ISUP", true, false, {false, false, false, false, false}},
        {"IAM", false, true, {true, false, false, true, true}},
        {"IAM", true, true, {false, false, false, true, true}},
        {"IAM", false, false, {true, true, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.find);
        const int32_t n = store.ApplyFindFilter(c.find, c.caseSensitive, c.wholeWord);
        EXPECT_EQ(Hits(), c.hits);
        int expected = 0;
        for (bool h : c.hits) expected += h ? 1 : 0;
        EXPECT_EQ(n, expected);
        EXPECT_EQ(store.CountSelectedMsg(), expected);
        EXPECT_EQ(store.FindFilterActive(), expected > 0);
        store.ResetSelectMsgforPrintout();
        store.ResetFindFilteredMsg();
    }
}

TEST_F(FindFilterTest, SearchWithoutHitsClearsTheOldFilter) {
    Load({"(ISUP)       IAM", "(MAP)        x"});
    ASSERT_EQ(store.ApplyFindFilter("iam", false, true), 1);
    EXPECT_EQ(store.FindStringData(), "iam");
    EXPECT_TRUE(store.SelectivePrint());
    EXPECT_TRUE(store.FindWholeWordOnly());

    // A new search starts from a cleared filter, as the find command does.
    store.ResetSelectMsgforPrintout();
    store.ResetFindFilteredMsg();
    EXPECT_TRUE(store.FindWholeWordOnly());  // options survive the reset
    EXPECT_EQ(store.ApplyFindFilter("nothing", true, false), 0);
    EXPECT_EQ(Hits(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(store.FindFilterActive());
    EXPECT_FALSE(store.SelectivePrint());
    EXPECT_EQ(store.FindStringData(), "");

    EXPECT_EQ(store.ApplyFindFilter("", false, false), 0);
}

TEST_F(FindFilterTest, CountFindFilterItems) {
    Load({"(MAP)        AAA aa", "(MAP)        AA", "(MAP)  xAAx AA_ AAb"});
    struct Case {
        const char* find;
        bool caseSensitive;
        bool wholeWord;
        int counts[3];
    };
    const Case cases[] = {
        {"AA", true, false, {2, 1, 3}},  // overlapping occurrences count
        {"aa", false, false, {3, 1, 3}},
        {"AA", true, true, {0, 1, 1}},  // only "AA_" stands between non-letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.find);
        ASSERT_GT(store.ApplyFindFilter(c.find, c.caseSensitive, c.wholeWord), 0);
        for (int32_t i = 1; i <= 3; ++i) {
            store.MessageNbr(i);
            EXPECT_EQ(store.CountFindFilterItems(), c.counts[i - 1]) << "message " << i;
        }
        store.ResetFindFilteredMsg();
    }
    store.MessageNbr(1);
    EXPECT_EQ(store.CountFindFilterItems(), 0);  // no active search text
}

TEST_F(FindFilterTest, WholeWordAtTheVeryStart) {
    // The occurrence at the first two characters is taken as preceded by no
    // letter when counting.
    Load({"(ISUP)       x", "(ISUP) y"});
    ASSERT_EQ(store.ApplyFindFilter("(ISUP", false, true), 2);
    store.MessageNbr(1);
    EXPECT_EQ(store.CountFindFilterItems(), 1);
}

}  // namespace
}  // namespace pellavue
