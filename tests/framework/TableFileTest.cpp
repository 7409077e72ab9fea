// The shared reader of the message table files: the lines each grammar
// keeps (LF and CR LF ends, blanks, tabs, comment lines), which lines are
// keywords, and the split of rows with the boxes their mismatched quotes show.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "platform/HeadlessUi.h"

namespace quorvan {
namespace {

std::vector<std::string> Lines(const std::string& text, const TableGrammar& grammar) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (NextTableLine(in, grammar, line)) lines.push_back(line);
    return lines;
}

TEST(TableFileTest, LinesAsEachGrammarKeepsThem) {
    // LF and CR LF ends, a last line without an end, blank and tab-only lines,
    // a comment, a tab inside a row and at its ends, a CR that ends no line.
    const std::string text =
        ":BEGIN\r\n"
        "\r\n"
        " \t \n"
        "# a comment\r\n"
        "  a\tb  \t\r\n"
        "\tc\r\r\n"
        "d";
    struct Case {
        const char* grammar;
        TableGrammar rules;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"SCCP", kSccpTableGrammar, {":BEGIN", "# a comment", "a\tb", "c", "d"}},
        {"DSS1", kDss1TableGrammar, {":BEGIN", "a b", "c\r", "d"}},
        {"AAL2", kAal2TableGrammar, {":BEGIN", "a\tb", "c\r", "d"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(text, c.rules), c.lines) << c.grammar;
}

TEST(TableFileTest, KeywordLines) {
    EXPECT_TRUE(IsTableKeywordLine(":MSG", kDss1TableGrammar));
    EXPECT_FALSE(IsTableKeywordLine("a :b", kDss1TableGrammar));
    EXPECT_FALSE(IsTableKeywordLine("a :b", kAal2TableGrammar));
    // In SCCP.ICF a colon anywhere makes the line a keyword (comment) line.
    EXPECT_TRUE(IsTableKeywordLine("Note: a comment", kSccpTableGrammar));
    EXPECT_FALSE(IsTableKeywordLine("CR <Connection request> CR 00000001", kSccpTableGrammar));
}

TEST(TableFileTest, RowSplitsAndTheirBoxes) {
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    struct Case {
        const char* row;
        TableGrammar grammar;
        std::vector<std::string> tokens;
        const char* box;  // the start of the box the row shows; "" for none
    };
    const Case cases[] = {
        {"CR <Connection request> CR 00000001",
         kSccpTableGrammar,
         {"CR", "Connection request", "CR", "00000001"},
         ""},
        {"word", kSccpTableGrammar, {}, ""},
        {"a \"b", kSccpTableGrammar, {"a", "\"b"}, ""},
        {"00000101 \"Establish request\" x",
         kDss1TableGrammar,
         {"00000101", "Establish request", "x"},
         ""},
        {"a (b) c,d", kAal2TableGrammar, {"a", "(", "b", ")", "c", ",", "d"}, ""},
        {"a <b c>", kAal2TableGrammar, {"a", "<b", "c>"}, ""},
        {"CAU \"Cause 00000001",
         kDss1TableGrammar,
         {"CAU", "Cause 00000001"},
         "Error : Line contains mismatched double quotes.\nLine : CAU \"Cause 00000001"},
        {"CAU 'Cause 00000001",
         kAal2TableGrammar,
         {"CAU"},
         "Error : Line contains mismatched single quotes.\nLine : CAU 'Cause 00000001"},
        {"a ( b",
         kAal2TableGrammar,
         {"a", "(", "b"},
         "Error : Line contains mismatched '(' and ')'.\nLine : a ( b"},
    };
    for (const Case& c : cases) {
        ui.ClearBoxes();
        qd.SetReportScriptError(true);  // a box answered No turns the reports off
        const TableRowSplit split = SplitTableRow(&qd.Context(), c.row, c.grammar);
        EXPECT_EQ(split.tokens, c.tokens) << c.row;
        const std::string box = c.box;
        EXPECT_EQ(split.mismatched, !box.empty()) << c.row;
        ASSERT_EQ(ui.Boxes().size(), box.empty() ? 0U : 1U) << c.row;
        if (!box.empty()) {
            EXPECT_TRUE(ui.Boxes()[0].text.starts_with(box)) << ui.Boxes()[0].text;
        }
        // Without a decoder (keyword lines) the same tokens and no box.
        ui.ClearBoxes();
        EXPECT_EQ(SplitTableRow(nullptr, c.row, c.grammar).tokens, c.tokens) << c.row;
        EXPECT_TRUE(ui.Boxes().empty()) << c.row;
    }
}

}  // namespace
}  // namespace quorvan
