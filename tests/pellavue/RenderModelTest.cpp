// Rendering one message as styled text.
#include <gtest/gtest.h>

#include <algorithm>

#include "pellavue/RenderModel.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;
using testing::FixturePath;
using testing::TempDir;
using testing::WriteFile;

constexpr Rgb kSccp{153, 0, 255};
constexpr Rgb kMap{51, 153, 0};
constexpr Rgb kInap{255, 102, 0};
constexpr Rgb kBssap{25, 25, 112};
constexpr Rgb kBicc{153, 0, 102};
constexpr Rgb kRanap{0, 204, 153};

// The look of the character at 1-based position `pos`.
StyledRun LookAt(const RenderedMessage& m, int pos) {
    for (const auto& r : m.Runs()) {
        if (pos - 1 >= r.start && pos - 1 < r.start + r.length) return r;
    }
    ADD_FAILURE() << "no run at " << pos;
    return {};
}

class RenderTest : public ::testing::Test {
  protected:
    void Load(const std::string& content) {
        const std::string path = dir.File("t.txt");
        WriteFile(path, content);
        ASSERT_TRUE(store.ReadLogFile(path));
    }
    RenderedMessage Render(int32_t n) { return RenderMessage(store, n, options); }

    TempDir dir;
    clsC7Messages store;
    RenderOptions options;
};

TEST_F(RenderTest, HeaderDirectionAndTimeLines) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    options.filterTestMessages = false;
    RenderedMessage m = Render(1);
    ASSERT_TRUE(m.shown);
    store.MessageNbr(1);
    const std::string header = "Message  1: ISUP , IAM (R)\r\n\r\n";
    EXPECT_EQ(m.text, header + "QUORVAN TIMESTAMP: 2010-05-01 10:00:00.250\r\n\r\n" +
                          store.C7MessageData());
    EXPECT_EQ(m.timePanel, "Time: 2010-05-01 10:00:00.250");
    for (const int pos : {1, static_cast<int>(header.size())}) {
        const StyledRun r = LookAt(m, pos);
        EXPECT_TRUE(r.bold && r.underline);
        EXPECT_EQ(r.colour, kBlack);
    }
    const StyledRun after = LookAt(m, static_cast<int>(header.size()) + 1);
    EXPECT_FALSE(after.bold || after.underline);

    // DSS1 sent, no time stamp.
    m = Render(5);
    EXPECT_EQ(m.text.substr(0, m.text.find("(DSS1)")),
              "Message  5: DSS1 , SETUP\r\n\r\nFrom MSC to PBX\r\n");
    EXPECT_EQ(m.timePanel, "");
}

TEST_F(RenderTest, DirectionWordsAndMissingName) {
    Load(CrLfLines({"QUORVAN MESSAGE DIRECTION : RECEIVED", "(ABIS)       abis", "(ABIS)       x",
                    "END - DATA.", "QUORVAN MESSAGE DIRECTION : RECEIVED", "(DSS1)       d",
                    "(DSS1)       y", "END - DATA.", "(ISUP)       z", "END - DATA."}));
    EXPECT_EQ(Render(1).text.substr(0, 38), "Message  1: ABIS\r\n\r\nFrom BTS to BSC\r\n(");
    EXPECT_EQ(Render(2).text.substr(0, 38), "Message  2: DSS1\r\n\r\nFrom PBX to MSC\r\n(");
    EXPECT_EQ(Render(3).text, "Message  3: \r\n\r\n(ISUP)       z\r\n");
}

TEST_F(RenderTest, NumberingSkipsFilteredTestMessages) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    EXPECT_EQ(Render(4).text.substr(0, 14), "Message  3: MA");
    // A test message is numbered after the messages before it that are shown.
    EXPECT_EQ(Render(3).text.substr(0, 15), "Message  2: MTP");
    EXPECT_FALSE(Render(0).shown);
    options.filterTestMessages = false;
    EXPECT_EQ(Render(4).text.substr(0, 14), "Message  4: MA");
    EXPECT_TRUE(Render(3).shown);
}

TEST_F(RenderTest, NonTestMessagePosition) {
    const std::string test = "(MTPL3)      x\r\n(MTPL3)      test message\r\nEND - DATA.\r\n";
    const std::string other = "(ISUP)       x\r\n(ISUP)       y\r\nEND - DATA.\r\n";
    Load(other + test + other + test + other);
    EXPECT_EQ(NonTestMessagePosition(store, 5), 3);
    EXPECT_EQ(NonTestMessagePosition(store, 4), 2);
    EXPECT_EQ(NonTestMessagePosition(store, 0), 0);
    EXPECT_EQ(NonTestMessagePosition(store, 6), 0);

    // A test message with no shown message before it renders nothing.
    Load(test + other);
    EXPECT_FALSE(Render(1).shown);
    EXPECT_TRUE(Render(2).shown);
}

TEST_F(RenderTest, SectionExtents) {
    // SCCP lines from line 3 to 5 and "(SCCP)" inside line 8: the colour runs
    // from the line break before line 3 to the end of line 8.
    Load(CrLfLines({"(MTPL3)      l1", "(MTPL3)      l2", "(SCCP)       l3", "(SCCP)       l4",
                    "(SCCP)       l5", "plain        l6", "plain        l7",
                    "plain with (SCCP) in the middle", "plain        l9", "(INAP)       l10",
                    "(ISUP)       l11", "(MAP)        l12", "tail line", "END - DATA."}));
    options.filterTestMessages = false;
    const RenderedMessage m = Render(1);
    const std::string& t = m.text;
    const int l3 = static_cast<int>(t.find("(SCCP)       l3"));         // 0-based start of line 3
    const int l8end = static_cast<int>(t.find(" in the middle")) + 14;  // 0-based CR of line 8
    EXPECT_EQ(LookAt(m, l3).colour, kSccp);                             // the LF before line 3
    EXPECT_EQ(LookAt(m, l8end + 1).colour, kSccp);                      // the CR ending line 8
    EXPECT_EQ(LookAt(m, l8end + 2).colour, kBlack);                     // its LF
    EXPECT_NE(LookAt(m, l3 - 1).colour, kSccp);
    // INAP runs to the end over the ISUP line (a later row), MAP takes over.
    const int l10 = static_cast<int>(t.find("(INAP)")) + 1;
    EXPECT_EQ(LookAt(m, l10 - 2).colour, kBlack);
    EXPECT_EQ(LookAt(m, l10 - 1).colour, kInap);
    const int l11 = static_cast<int>(t.find("(ISUP)       l11")) + 1;
    EXPECT_EQ(LookAt(m, l11 + 3).colour, kInap);
    const int l12 = static_cast<int>(t.find("(MAP)")) + 1;
    EXPECT_EQ(LookAt(m, l12 - 1).colour, kMap);  // from its line feed on
    EXPECT_EQ(LookAt(m, static_cast<int>(t.size()) - 1).colour, kMap);
    EXPECT_EQ(LookAt(m, static_cast<int>(t.size())).colour, kBlack);  // the last LF
}

TEST_F(RenderTest, BiccFromTheCrBeforeItsLineAndRanapValueToTheEnd) {
    // BICC is coloured from the CR of the line break before its first line
    // (the other rows from the LF), to the CR ending its last line; a
    // "value RANAP-PDU" line, the marker without a bracket, to the end.
    Load(CrLfLines({"(MTPL3)      x", "(BICC)       b1", "(BICC)       b2", "plain",
                    "value RANAP-PDU ::= x", "tail", "END - DATA."}));
    options.filterTestMessages = false;
    const RenderedMessage m = Render(1);
    const std::string& t = m.text;
    const int b1 = static_cast<int>(t.find("(BICC)       b1"));  // 1-based: the LF before it
    EXPECT_EQ(LookAt(m, b1 - 1).colour, kBicc);                  // the CR
    EXPECT_NE(LookAt(m, b1 - 2).colour, kBicc);
    const int b2 = static_cast<int>(t.find(" b2")) + 4;  // 1-based: the CR ending line b2
    EXPECT_EQ(LookAt(m, b2).colour, kBicc);
    EXPECT_EQ(LookAt(m, b2 + 1).colour, kBlack);
    const int v = static_cast<int>(t.find("value RANAP-PDU"));  // 1-based: the LF before it
    EXPECT_EQ(LookAt(m, v - 1).colour, kBlack);
    EXPECT_EQ(LookAt(m, v).colour, kRanap);
    EXPECT_EQ(LookAt(m, static_cast<int>(t.size()) - 1).colour, kRanap);
    EXPECT_EQ(LookAt(m, static_cast<int>(t.size())).colour, kBlack);  // the last LF
}

TEST_F(RenderTest, BssapWarningColoursToTheEnd) {
    Load(CrLfLines({"(MTPL3)      x", "WARNING : Can not find application, assuming BSSAP",
                    "(DTAPX)      more", "END - DATA."}));
    options.filterTestMessages = false;
    const RenderedMessage m = Render(1);
    const int w = static_cast<int>(m.text.find("WARNING")) + 1;
    EXPECT_NE(LookAt(m, w - 1).colour, kBssap);
    EXPECT_EQ(LookAt(m, w).colour, kBssap);
    EXPECT_EQ(LookAt(m, static_cast<int>(m.text.size()) - 1).colour, kBssap);
}

TEST(RenderHelpers, LastMarkerLineEnd) {
    const std::string t = "ab\r\n(SCCP) x\r\nmid (SCCP) y\r\nend";
    EXPECT_EQ(LastMarkerLineEnd(t, "(SCCP)"), static_cast<int>(t.find("y\r\n")) + 3);
    EXPECT_EQ(LastMarkerLineEnd(t, "(MAP)"), 0);
    EXPECT_EQ(LastMarkerLineEnd("x (SCCP) no break", "(SCCP)"), 1);
}

TEST_F(RenderTest, FindHitsAreMarkedOutsideTheHeader) {
    Load(CrLfLines({"(ISUP)       IAM iam IAMX IAM_ AAAA", "(ISUP)       IAM2", "END - DATA."}));
    options.filterTestMessages = false;
    ASSERT_EQ(store.ApplyFindFilter("iam", false, true), 1);
    RenderedMessage m = Render(1);
    // The header holds "IAM" too (as message name) but is never marked.
    const std::string& t = m.text;
    const int body = static_cast<int>(t.find("(ISUP)")) + 1;
    auto marked = [&](int pos) {
        const StyledRun r = LookAt(m, pos);
        return r.bold && r.colour == kFindHitRed;
    };
    struct Expect {
        const char* word;
        bool hit;
    };
    for (const Expect e : {Expect{"IAM iam", true}, Expect{"iam IAMX", true}, Expect{"IAMX", false},
                           Expect{"IAM_", true}, Expect{"IAM2", true}}) {
        EXPECT_EQ(marked(static_cast<int>(t.find(e.word, body - 1)) + 1), e.hit) << e.word;
    }
    EXPECT_EQ(m.caret, body + 13);  // the first hit, before its first character's follower
    EXPECT_EQ(m.findPanel, " 4 occurences found in message (1)");
    EXPECT_TRUE(m.findNextEnabled);

    // Two equal letters in a run of four: only the first two are marked.
    store.ResetFindFilteredMsg();
    ASSERT_EQ(store.ApplyFindFilter("AA", true, false), 1);
    m = Render(1);
    const int run = static_cast<int>(m.text.find("AAAA")) + 1;
    EXPECT_TRUE(LookAt(m, run + 1).bold);
    EXPECT_FALSE(LookAt(m, run + 2).bold);
    EXPECT_FALSE(LookAt(m, run + 3).bold);
}

// The runs lay the looks out over the whole text once, in order, a run
// for each stretch of one look: header, sections over one another (INAP to
// the end over SCCP), find hits inside a section and next to each other.
TEST_F(RenderTest, RunsCoverTheTextOnceEachALookOfItsOwn) {
    Load(CrLfLines({"(MTPL3)      x", "(SCCP)       IAM IAMIAM", "(SCCP)       s2",
                    "(INAP)       IAM", "(ISUP)       y", "END - DATA."}));
    options.filterTestMessages = false;
    ASSERT_EQ(store.ApplyFindFilter("IAM", true, false), 1);
    const RenderedMessage m = Render(1);
    const std::vector<StyledRun> runs = m.Runs();
    ASSERT_FALSE(runs.empty());
    int next = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const StyledRun& r = runs[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(r.start, next);
        EXPECT_GT(r.length, 0);
        next = r.start + r.length;
        if (k > 0) {
            const StyledRun& p = runs[k - 1];
            EXPECT_FALSE(p.colour == r.colour && p.bold == r.bold && p.underline == r.underline);
        }
    }
    EXPECT_EQ(next, static_cast<int>(m.text.size()));
    // A hit is a run of its own inside its section, which runs on after it;
    // the INAP section too.
    const int hit = static_cast<int>(m.text.find("IAM IAMIAM"));
    EXPECT_EQ(LookAt(m, hit + 1).start, hit);
    EXPECT_EQ(LookAt(m, hit + 1).length, 3);
    EXPECT_EQ(LookAt(m, hit + 4).colour, kSccp);
    const int inap = static_cast<int>(m.text.find("IAM\r\n(ISUP)"));
    EXPECT_EQ(LookAt(m, inap + 3).colour, kFindHitRed);
    EXPECT_EQ(LookAt(m, inap + 4).colour, kInap);
    EXPECT_FALSE(LookAt(m, inap + 4).bold);

    // A hit across the end of one section and the start of the next is one
    // run, and the section after it keeps its look.
    store.ResetFindFilteredMsg();
    ASSERT_EQ(store.ApplyFindFilter("s2\r\n(INAP)", true, false), 1);
    const RenderedMessage across = Render(1);
    const int s2 = static_cast<int>(across.text.find("s2\r\n"));
    EXPECT_EQ(LookAt(across, s2 + 1).start, s2);
    EXPECT_EQ(LookAt(across, s2 + 1).length, 10);
    EXPECT_EQ(LookAt(across, s2 + 1).colour, kFindHitRed);
    EXPECT_EQ(LookAt(across, s2 + 11).colour, kInap);
    EXPECT_FALSE(LookAt(across, s2 + 11).bold);
}

// Many hits in one message: the looks are split again and again, their
// store grows many times over, and every hit still lands on its own word
// with the text between them left as it was (the index of a newly split
// look was once read from the store before it grew, with one compiler).
TEST_F(RenderTest, ManyHitsEachMarkedOnItsWord) {
    std::string line = "(SCCP)      ";
    for (int k = 0; k < 70; ++k) line += " IAM x";
    Load(CrLfLines({"(MTPL3)      x", line, "(INAP)       IAM", "END - DATA."}));
    options.filterTestMessages = false;
    ASSERT_EQ(store.ApplyFindFilter("IAM", true, false), 1);
    const RenderedMessage m = Render(1);
    const std::string& t = m.text;
    int hits = 0;
    for (std::size_t at = t.find(" IAM x"); at != std::string::npos;
         at = t.find(" IAM x", at + 1)) {
        const int word = static_cast<int>(at) + 2;  // 1-based, the "I"
        SCOPED_TRACE(word);
        EXPECT_EQ(LookAt(m, word).colour, kFindHitRed);
        EXPECT_EQ(LookAt(m, word).start, word - 1);
        EXPECT_EQ(LookAt(m, word).length, 3);
        EXPECT_EQ(LookAt(m, word + 4).colour, kSccp);
        EXPECT_FALSE(LookAt(m, word + 4).bold);
        ++hits;
    }
    EXPECT_EQ(hits, 70);
}

// A line of close to a megabyte full of hits: each of its hundreds of
// thousands of hits is a run of its own between runs of the section's look,
// with either letter case and with whole words only. The hits are kept as
// their starts, not split into the looks one by one (which took hundreds of
// megabytes for a line of ten).
TEST_F(RenderTest, LongLineFullOfHitsEachMarked) {
    constexpr int kHits = 200'000;
    std::string line = "(SCCP)      ";
    line.reserve(line.size() + 5 * kHits);
    for (int k = 0; k < kHits; ++k) line += " IAM ";
    Load(CrLfLines({"(MTPL3)      x", line, "(INAP)       IAM", "END - DATA."}));
    options.filterTestMessages = false;
    struct Find {
        const char* text;
        bool caseSensitive;
        bool wholeWord;
    };
    for (const Find find : {Find{"IAM", true, false}, Find{"iam", false, false},
                            Find{"IAM", true, true}, Find{"Iam", false, true}}) {
        SCOPED_TRACE(find.text);
        store.ResetFindFilteredMsg();
        ASSERT_EQ(store.ApplyFindFilter(find.text, find.caseSensitive, find.wholeWord), 1);
        const RenderedMessage m = Render(1);
        EXPECT_EQ(m.hitStarts.size(), kHits + 1u);
        EXPECT_LT(m.looks.size(), 10u);
        const std::string& t = m.text;
        const std::vector<StyledRun> runs = m.Runs();
        const std::size_t first = t.find(" IAM ");
        ASSERT_NE(first, std::string::npos);
        // The runs from the first hit on: hit, the blanks in the section's
        // colour, hit, and so on; then the INAP line's hit.
        auto run = std::find_if(runs.begin(), runs.end(), [&](const StyledRun& r) {
            return r.start == static_cast<int>(first) + 1;
        });
        int hits = 0;
        std::size_t at = first;
        for (; at != std::string::npos && run + 1 < runs.end();
             at = t.find(" IAM ", at + 5), run += 2) {
            const StyledRun& hit = run[0];
            const StyledRun& gap = run[1];
            if (hit.start != static_cast<int>(at) + 1 || hit.length != 3 ||
                hit.colour != kFindHitRed || !hit.bold || gap.start != hit.start + 3 ||
                gap.colour != kSccp || gap.bold) {
                break;
            }
            ++hits;
        }
        EXPECT_EQ(hits, kHits) << "the hit at " << at << " is not marked on its word alone";
        const int last = static_cast<int>(t.rfind("IAM"));
        run = std::find_if(run, runs.end(), [&](const StyledRun& r) { return r.start == last; });
        ASSERT_LT(run, runs.end());
        EXPECT_EQ(run->colour, kFindHitRed);
        EXPECT_EQ(run->length, 3);
        EXPECT_EQ(m.caret, static_cast<int>(first) + 2);  // on the first hit
    }
}

TEST_F(RenderTest, CaretPlacement) {
    const std::string filler(60, 'x');
    std::vector<std::string> lines = {"(ISUP)       head"};
    for (int i = 0; i < 20; ++i) lines.push_back("(ISUP)       " + filler);
    lines.push_back("(ISUP)       ==> IAM , target");
    lines.push_back("END - DATA.");
    std::string content;
    for (const auto& l : lines) content += l + "\r\n";
    Load(content);
    options.filterTestMessages = false;

    RenderedMessage m = Render(1);
    const int r = static_cast<int>(m.text.find("IAM , target")) + 1;
    ASSERT_GE(r, 302);
    // Auto Focus: the first line feed at or after r - 300.
    EXPECT_EQ(m.caret, static_cast<int>(m.text.find('\n', static_cast<size_t>(r - 301))) + 1);
    options.autoFocus = false;
    EXPECT_EQ(Render(1).caret, 0);
    options.autoFocus = true;

    // A find hit far down moves the caret the same way; a near one sits on it.
    ASSERT_EQ(store.ApplyFindFilter("target", false, false), 1);
    m = Render(1);
    const int hit = static_cast<int>(m.text.find("target")) + 1;
    EXPECT_EQ(m.caret, static_cast<int>(m.text.find('\n', static_cast<size_t>(hit - 301))) + 1);
    store.ResetFindFilteredMsg();
    ASSERT_EQ(store.ApplyFindFilter("head", false, false), 1);
    m = Render(1);
    EXPECT_EQ(m.caret, static_cast<int>(m.text.find("head")) + 1);
    EXPECT_EQ(m.findPanel, " 1 occurences found in message (1)");
    EXPECT_FALSE(m.findNextEnabled);
}

TEST_F(RenderTest, ActiveFilterOnAMessageThatIsNoHit) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    ASSERT_EQ(store.ApplyFindFilter("SETUP", true, false), 1);
    const RenderedMessage m = Render(1);
    for (const auto& r : m.Runs()) EXPECT_NE(r.colour, kFindHitRed);
    EXPECT_EQ(m.findPanel, "");
    EXPECT_FALSE(m.findNextEnabled);
}

}  // namespace
}  // namespace pellavue
