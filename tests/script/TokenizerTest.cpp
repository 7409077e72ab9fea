#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/CRunToken.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using quorvan::CRunToken;
using scripttest::TestHost;

struct Tok {
    std::string text;
    bool literal;
    bool operator==(const Tok&) const = default;
};

std::vector<Tok> Split(CRunToken& t, const std::string& line, int removeSpaces = 0) {
    const int n = t.ParseScript(line, -1, removeSpaces);
    std::vector<Tok> out;
    for (int i = 1; i <= n; ++i) out.push_back({t.GetToken(i), t.IsTokenStringLiteral(i) == -1});
    return out;
}

TEST(ScriptTokenizer, QuotesSeparatorsTabsAndBlankRemoval) {
    struct Case {
        std::string line;
        int removeSpaces;
        std::vector<Tok> tokens;
    };
    const std::vector<Case> cases = {
        {"x = \"a b\"", 0, {{"x", false}, {"=", false}, {"a b", true}}},
        {"Call F(a,b)",
         0,
         {{"Call", false},
          {"F", false},
          {"(", false},
          {"a", false},
          {",", false},
          {"b", false},
          {")", false}}},
        {"ab\"cd ef\"", 0, {{"abcd ef", true}}},
        {"\"cd\"ef", 0, {{"cd", true}, {"ef", false}}},
        {"\"\"", 0, {{"", true}}},
        {"'a b'", 0, {{"a b", true}}},
        {"y = 1 'set y", 0, {{"y", false}, {"=", false}, {"1", false}}},
        {"s = \"(\"", 0, {{"s", false}, {"=", false}, {"(", true}}},
        {"\"it's\"", 0, {{"it's", true}}},
        {"a\tb c", 0, {{"a b", false}, {"c", false}}},
        {"\ta", 0, {{"a", false}}},
        {"a+b", 0, {{"a+b", false}}},
        {"[x];{y}",
         0,
         {{"[", false},
          {"x", false},
          {"]", false},
          {";", false},
          {"{", false},
          {"y", false},
          {"}", false}}},
        {"\"open x", 0, {{"open x", false}}},
        {"A = \"x y\"", -1, {{"A=x y", true}}},
        {"   ", 0, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        CRunToken t;
        EXPECT_EQ(Split(t, c.line, c.removeSpaces), c.tokens) << c.line;
        EXPECT_EQ(t.GetToken(0), "");
        EXPECT_EQ(t.GetToken(-1), "");
        EXPECT_EQ(t.GetToken(static_cast<int>(c.tokens.size()) + 1), "");
        EXPECT_EQ(t.IsTokenStringLiteral(static_cast<int>(c.tokens.size()) + 1), 0);
    }
}

TEST(ScriptTokenizer, TableGrowsInStepsOfFiveAndEntriesStayStale) {
    CRunToken t;
    EXPECT_EQ(t.Capacity(), 0);
    std::string line;
    for (int i = 1; i <= 16; ++i) line += "w" + std::to_string(i) + " ";
    EXPECT_EQ(t.ParseScript(line), 16);
    EXPECT_EQ(t.Capacity(), 20);
    EXPECT_EQ(t.GetToken(16), "w16");
    EXPECT_EQ(t.GetToken(17), "");
    EXPECT_EQ(t.ParseScript("a"), 1);
    EXPECT_EQ(t.GetToken(2), "");
    EXPECT_EQ(t.Capacity(), 20);
}

TEST(ScriptTokenizer, HugeLineKeepsTheCountPositive) {
    CRunToken t;
    std::string line;
    for (int i = 0; i < 40000; ++i) line += "a ";
    EXPECT_EQ(t.ParseScript(line), CRunToken::kMaxTokens);
    EXPECT_EQ(t.Get_NoOfTokens(), 32767);
    EXPECT_EQ(t.GetToken(32767), "a");
}

TEST(ScriptTokenizer, MismatchBoxesWhileReporting) {
    TestHost host;
    CRunToken t(&host);
    t.ParseScript("  y = 1 'set y  ");
    ASSERT_EQ(host.ui.boxes.size(), 1u);
    const platform::MessageBox& box = host.ui.boxes[0];
    EXPECT_EQ(box.text,
              "Error : Line contains mismatched single quotes.\nLine : y = 1 'set y\n\nReport each "
              "error ?");
    EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(box.icon, platform::BoxIcon::Error);
    EXPECT_EQ(box.defaultAnswer, platform::BoxAnswer::No);
    // The default No silenced the flag: the next faults are not shown.
    EXPECT_FALSE(host.reportScriptError);
    t.ParseScript("f((x)");
    EXPECT_EQ(host.ui.boxes.size(), 1u);

    // Yes keeps reporting: the three checks come in their order.
    host.reportScriptError = true;
    host.ui.boxes.clear();
    host.ui.answers = {platform::BoxAnswer::Yes, platform::BoxAnswer::Yes};
    t.ParseScript("f(x \"a");
    EXPECT_EQ(host.Messages(),
              (std::vector<std::string>{"Error : Line contains mismatched '(' and ')'.",
                                        "Error : Line contains mismatched double quotes."}));
    // Brackets inside quotes do not count; either flag off silences.
    host.ui.boxes.clear();
    t.ParseScript("s = \"(\"");
    host.reportError = false;
    t.ParseScript("f(");
    EXPECT_TRUE(host.ui.boxes.empty());
}

}  // namespace
