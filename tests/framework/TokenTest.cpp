#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/Token.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvan::CTOKEN;

std::vector<std::string> Tokens(CTOKEN& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.Get_NoOfTokens(); ++i) out.push_back(t.GetToken(i));
    return out;
}

using Words = std::vector<std::string>;

TEST(Token, ParseSplitsSeparatorsCommentsAndKeepsWords) {
    struct Case {
        const char* line;
        Words tokens;
    };
    const Case cases[] = {
        {"X ::= INTEGER -- note", {"X", "::=", "INTEGER"}},
        {"a -- x -- b -- y", {"a", "b", "--", "y"}},
        {"(SIZE(1..8))", {"(", "SIZE", "(", "1..8", ")", ")"}},
        {"gsm-Network\t-1  0..255", {"gsm-Network", "-1", "0..255"}},
        {"a{b,c};[d]", {"a", "{", "b", ",", "c", "}", ";", "[", "d", "]"}},
        // "a--" before a blank is split off as a comment opener that nothing closes.
        {"a-- x", {"a"}},
        // "--c" opens the comment, "omment--" ends in "--" and is split; "--" closes it.
        {"x --comment-- y", {"x", "y"}},
        {"z", {"z"}},
        {"-", {"-"}},
    };
    for (const auto& c : cases) {
        CTOKEN t;
        t.Parse(c.line, -1);
        EXPECT_EQ(Tokens(t), c.tokens) << c.line;
    }
}

TEST(Token, BlankLineLeavesListAndAppendBuildsAStatement) {
    CTOKEN t;
    EXPECT_EQ(t.Parse("A ::= SEQUENCE {", -1), 4);
    EXPECT_EQ(t.Parse("   \t ", 0), 4);
    EXPECT_EQ(t.Parse("", -1), 4);
    EXPECT_EQ(t.Parse("  ", -1), 4);
    // An unclosed comment removes the rest of its own line only.
    EXPECT_EQ(t.Parse("b INTEGER -- open comment", 0), 6);
    EXPECT_EQ(t.Parse("}", 0), 7);
    EXPECT_EQ(Tokens(t), (Words{"A", "::=", "SEQUENCE", "{", "b", "INTEGER", "}"}));
    EXPECT_EQ(t.Parse("NEW", -1), 1);
    EXPECT_EQ(t.GetToken(1), "");
    // Tabs are not trimmed: a line of tabs starts a new, empty list.
    EXPECT_EQ(t.Parse("\t", -1), 0);
}

TEST(Token, ArrayGrowsByTwentyAndHoldsLongStatements) {
    CTOKEN t;
    EXPECT_EQ(t.Get_ArraySize(), 0);
    std::string line;
    for (int i = 0; i < 40; ++i) line += "w" + std::to_string(i) + " ";
    t.Parse(line, -1);
    EXPECT_EQ(t.Get_ArraySize(), 40);
    t.Parse("w40", 0);
    EXPECT_EQ(t.Get_NoOfTokens(), 41);
    EXPECT_EQ(t.Get_ArraySize(), 60);
    EXPECT_EQ(t.GetToken(40), "w40");
    EXPECT_EQ(t.GetToken(0), "w0");
}

TEST(Token, ReadPositionAndCurrentAndPreviousTokens) {
    CTOKEN t;
    t.Parse("A B C", -1);
    EXPECT_EQ(t.Peek_NextToken(), "A");
    EXPECT_EQ(t.Get_FirstToken(0), "A");
    EXPECT_EQ(t.Get_CurrIndex(), 0);
    t.SetLocalTokenCount(0);
    EXPECT_EQ(t.ReadOneToken(), "A");
    EXPECT_EQ(t.ReadOneToken(), "B");
    EXPECT_EQ(t.GetPreviousToken(), "A");
    EXPECT_EQ(t.GetCurrentToken(), "B");
    EXPECT_EQ(t.ReadOneToken(), "C");
    EXPECT_EQ(t.ReadOneToken(), "");
    EXPECT_EQ(t.Get_CurrIndex(), 3);
    EXPECT_EQ(t.GetLocalTokenCount(), 4);
    EXPECT_EQ(t.Get_NextToken(-1), "");
    EXPECT_EQ(t.Get_CurrIndex(), 3);
    t.Parse("D", 0);
    EXPECT_EQ(t.Get_CurrIndex(), 0);
    EXPECT_EQ(t.GetToken(-1), "");
    EXPECT_EQ(t.GetCurrentToken(), "");
}

// Tokens come back as references: two taken one after the other stay
// distinct (as when both are handed to one call), and the current token
// follows the last one taken.
TEST(Token, TokensTakenOneAfterTheOtherStayDistinct) {
    CTOKEN t;
    t.Parse("Alpha-long-identifier-name Beta ::= Gamma-long-identifier-name", -1);
    const std::string& first = t.GetToken(0);
    const std::string& third = t.GetToken(2);
    EXPECT_EQ(first, "Alpha-long-identifier-name");
    EXPECT_EQ(third, "::=");
    EXPECT_EQ(t.GetCurrentToken(), "::=");
    const std::string& next = t.Peek_NextToken();
    EXPECT_EQ(t.Get_NextToken(-1), "Alpha-long-identifier-name");
    EXPECT_EQ(next, "Alpha-long-identifier-name");
    EXPECT_EQ(t.Peek_NextToken(), "Beta");
    EXPECT_EQ(t.GetToken(7), "");
    EXPECT_EQ(t.GetCurrentToken(), "");
}

// A line holding several comments loses one of them each time a line is
// added to the statement; what a comment left open takes ends with the line
// it is taken out on.
TEST(Token, CommentsLeftOnEarlierLinesAreTakenOutOneAParse) {
    CTOKEN t;
    const std::pair<const char*, Words> steps[] = {
        {"A -- a -- B -- b -- C -- c", {"A", "B", "--", "b", "--", "C", "--", "c"}},
        {"D", {"A", "B", "C", "--", "c", "D"}},
        {"E", {"A", "B", "C"}},
        {"F -- f", {"A", "B", "C", "F"}},
        {"G", {"A", "B", "C", "F", "G"}},
    };
    bool first = true;
    for (const auto& [line, tokens] : steps) {
        t.Parse(line, first ? -1 : 0);
        first = false;
        EXPECT_EQ(Tokens(t), tokens) << line;
    }
}

TEST(Token, SearchesCompareExactly) {
    CTOKEN empty;
    EXPECT_EQ(empty.TokenSearch("X"), 0);
    EXPECT_EQ(empty.IsLastToken(""), 0);

    CTOKEN t;
    t.Parse("X ::= BIT STRING", -1);
    EXPECT_EQ(t.TokenSearch("BIT"), -1);
    EXPECT_EQ(t.TokenSearch("bit"), 0);
    EXPECT_EQ(t.IsLastToken("STRING"), -1);
    EXPECT_EQ(t.LastToken("BIT"), 0);
    EXPECT_EQ(t.TokenSequenceSearch("::=  BIT STRING ", 1), -1);
    EXPECT_EQ(t.TokenSequenceSearch("BIT STRING EXTRA", 2), 0);
    EXPECT_EQ(t.TokenSequenceSearch("anything", 4), -1);
    EXPECT_EQ(t.TokenSequenceSearch("", 0), -1);
    t.Parse("X ::= OCTET STRING", -1);
    EXPECT_EQ(t.TokenSequenceSearch("::= BIT STRING", 1), 0);
}

TEST(Token, BracketsClosedReportsBoxesOnlyForSeveralAssignments) {
    platform::HeadlessUi ui;
    CTOKEN t(&ui);
    std::string none;

    t.Parse("X ::= SEQUENCE { a INTEGER", -1);
    EXPECT_EQ(t.BracketsClosed(none), 0);
    EXPECT_TRUE(ui.Boxes().empty());

    t.Parse("X ::= Y ::= SEQUENCE { a INTEGER", -1);
    EXPECT_EQ(t.BracketsClosed(none), 0);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Opening braces '{' more than closing braces '}'.\r\nDefinition = X");
    ui.ClearBoxes();

    // Asked for the text: the later kind wins and no box is shown.
    std::string text = "Not blank";
    t.Parse("X ::= Y ::= { a ] ( b", -1);
    EXPECT_EQ(t.BracketsClosed(text), 0);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(
        text,
        "Error : Opening parenthasis '(' more than closing parenthasis ')'.\r\nDefinition = X");
    text = "Not blank";
    t.Parse("X ::= { a } ]", -1);
    EXPECT_EQ(t.BracketsClosed(text), 0);
    EXPECT_EQ(text,
              "Error : Closing square backets ']' more than opening square backets '['.\r\n"
              "Definition = X");
}

TEST(Token, BracketsClosedReportsExtraCommasButPasses) {
    platform::HeadlessUi ui;
    CTOKEN t(&ui);
    std::string none;
    t.Parse("X ::= SEQUENCE { a INTEGER, b INTEGER, }", -1);
    EXPECT_EQ(t.BracketsClosed(none), -1);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : extra comma ',' after identifier 'b'\r\nIn definition 'X'.");
    ui.ClearBoxes();
    t.Parse("X ::= SEQUENCE { a,, b }", -1);
    EXPECT_EQ(t.BracketsClosed(none), -1);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_NE(ui.Boxes()[0].text.find("identifier 'a'"), std::string::npos);
    ui.ClearBoxes();
    t.Parse("X ::= SEQUENCE { a INTEGER, b INTEGER }", -1);
    EXPECT_EQ(t.BracketsClosed(none), -1);
    EXPECT_TRUE(ui.Boxes().empty());
}

// A statement read line by line is checked after each line; the bracket
// counts follow the tokens appended and the comments taken out again, and a
// new list starts them afresh.
TEST(Token, BracketsClosedFollowsAStatementReadLineByLine) {
    struct Case {
        std::vector<const char*> lines;
        std::vector<int> closedAfterEachLine;
    };
    const Case cases[] = {
        {{"X ::= SEQUENCE {", "a INTEGER (0..7),", "b [1] BOOLEAN }"}, {0, 0, -1}},
        // A bracket inside a comment does not count, whether the comment
        // ends on its line or runs to the end of the list.
        {{"X ::= SEQUENCE { -- { [ (", "a INTEGER -- } --", "}"}, {0, 0, -1}},
        {{"X ::= CHOICE {", "-- ( a", "a NULL }"}, {0, 0, -1}},
        {{"X ::= { a ( 1 ) }", "-- comment", "]"}, {-1, -1, 0}},
        // Two comments on one line: the second, holding a bracket, is taken
        // out of the tokens when the next line is added.
        {{"X ::= { -- a -- ( -- ( --", ") }"}, {0, -1}},
    };
    for (const Case& c : cases) {
        CTOKEN lineByLine;
        std::string all;
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            lineByLine.Parse(c.lines[k], k == 0 ? -1 : 0);
            all += std::string(c.lines[k]) + " ";
            std::string none;
            EXPECT_EQ(lineByLine.BracketsClosed(none), c.closedAfterEachLine[k])
                << c.lines[0] << " line " << k;
            // The same tokens checked as one fresh list give the same answer.
            CTOKEN fresh;
            for (std::size_t j = 0; j <= k; ++j) fresh.Parse(c.lines[j], j == 0 ? -1 : 0);
            EXPECT_EQ(Tokens(fresh), Tokens(lineByLine));
            EXPECT_EQ(fresh.BracketsClosed(none), c.closedAfterEachLine[k]);
        }
        // A new list forgets the counts of the last one.
        lineByLine.Parse("Y ::= INTEGER", -1);
        std::string none;
        EXPECT_EQ(lineByLine.BracketsClosed(none), -1) << c.lines[0];
    }
}

TEST(Token, ParseLineSplitsBlanksAndKeepsAngleBrackets) {
    struct Case {
        const char* line;
        int count;
        Words tokens;
    };
    const Case cases[] = {
        {"a <b c> d", 3, {"a", "b c", "d"}},
        {"word", 0, {}},
        {"a   b", 2, {"a", "b"}},
        {"a b ", 3, {"a", "b", ""}},
        {" a b", 3, {"", "a", "b"}},
        {"x\ty", 2, {"x", "y"}},
    };
    for (const auto& c : cases) {
        CTOKEN t;
        EXPECT_EQ(t.ParseLine(c.line, -1), c.count) << c.line;
        EXPECT_EQ(Tokens(t), c.tokens) << c.line;
    }
    CTOKEN t;
    EXPECT_EQ(t.ParseLine("word", -1), 0);
    EXPECT_EQ(t.GetToken(0), "");  // beyond the count
    EXPECT_EQ(t.ParseLine("", -1), 0);
}

TEST(Token, ParseLineNeverGrowsTheArray) {
    CTOKEN t;
    std::string line;
    for (int i = 0; i < 60; ++i) line += "w" + std::to_string(i) + " ";
    EXPECT_EQ(t.ParseLine(line, -1), 41);
    EXPECT_EQ(t.Get_ArraySize(), 40);
    EXPECT_EQ(t.GetToken(40), "w40");
}

}  // namespace

// The quoting split: words, literal quoted tokens (empty ones too, and a
// word's text before its quote), separators as tokens, tabs and line feeds
// inside words, quotes of one kind inside the other, and unclosed quotes at
// the end of the line.
TEST(Token, QuotedSplitOfWordsQuotesSeparatorsAndTabs) {
    struct Sink final : quorvan::QuotedTokenSink {
        std::vector<std::pair<std::string, bool>> tokens;
        void Token(std::string&& text, bool literal) override {
            tokens.emplace_back(std::move(text), literal);
        }
    };
    using Tokens = std::vector<std::pair<std::string, bool>>;
    const struct {
        const char* line;
        Tokens tokens;
        bool doubleOpen;
        bool singleOpen;
    } cases[] = {
        {"ab  cd", {{"ab", false}, {"cd", false}}, false, false},
        {"a\"b c\"d", {{"ab c", true}, {"d", false}}, false, false},
        {"x,y(z)",
         {{"x", false}, {",", false}, {"y", false}, {"(", false}, {"z", false}, {")", false}},
         false,
         false},
        {"a\tb\t\tc", {{"a b  c", false}}, false, false},
        {"\ta b\t", {{"a", false}, {"b ", false}}, false, false},
        {"\"\" ''", {{"", true}, {"", true}}, false, false},
        {"\"it's, (x)\"", {{"it's, (x)", true}}, false, false},
        {"'a\"b' c\"", {{"ab' c", true}}, false, true},
        {"'say \"hi\"'", {{"say hi", true}, {"", true}}, false, false},
        {"w \"open tab\there", {{"w", false}, {"open tab\there", false}}, true, false},
        {"w 'open", {{"w", false}}, false, true},
        {"", {}, false, false},
    };
    for (const auto& c : cases) {
        Sink sink;
        const quorvan::QuotedSplit split = quorvan::SplitQuotedLine(c.line, sink);
        EXPECT_EQ(sink.tokens, c.tokens) << c.line;
        EXPECT_EQ(split.doubleOpen, c.doubleOpen) << c.line;
        EXPECT_EQ(split.singleOpen, c.singleOpen) << c.line;
    }
}
