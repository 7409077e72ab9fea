#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/LineReader.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using scripttest::RunSb;
using scripttest::TestHost;
using scripttest::Var;
using scripttest::WriteScript;
using Vars = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::string>;

struct Case {
    std::string name;
    std::string body;  // the statements of Public Sub Main()
    Vars vars;
    Messages messages;  // first line of each box
    std::vector<platform::BoxAnswer> answers = {};
};

// Declares i, j, n, x, c (Integer), s (String) and f (Boolean) before the body.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        TestHost host;
        host.ui.answers.assign(c.answers.begin(), c.answers.end());
        const std::string path = WriteScript(
            "Main.sb",
            "Public Sub Main()\n Dim i As Integer\n Dim j As Integer\n Dim n As Integer\n"
            " Dim x As Integer\n Dim c As Integer\n Dim s As String\n Dim f As Boolean\n" +
                c.body + "End Sub\n");
        auto run = RunSb(host, path);
        for (const auto& [name, value] : c.vars) EXPECT_EQ(Var(*run, name), value) << c.name;
        EXPECT_EQ(host.Messages(), c.messages) << c.name;
        EXPECT_EQ(host.state.nesting, 0) << c.name;
    }
}

constexpr auto kNo = platform::BoxAnswer::No;
constexpr auto kYes = platform::BoxAnswer::Yes;

TEST(ScriptStatements, ForLoops) {
    RunCases({
        {"to 3", "For i = 1 To 3\n c = c + 1\nNext\n", {{"i", "4"}, {"c", "3"}}, {}},
        {"step -1",
         "For i = 3 To 1 Step -1\n x = x * 10 + i\nNext i\n",
         {{"i", "0"}, {"x", "321"}},
         {}},
        {"none", "For i = 1 To 0\n c = 1\nNext\n", {{"i", "1"}, {"c", "0"}}, {}},
        {"body moves the counter",
         "For i = 1 To 10\n c = c + 1\n i = 20\nNext\n",
         {{"i", "21"}, {"c", "1"}},
         {}},
        {"nested exit for",
         "For i = 1 To 3\n For j = 1 To 3\n  If j = 2 Then\n   Exit For\n  End If\n  c = c + 1\n "
         "Next\nNext\n",
         {{"i", "4"}, {"j", "2"}, {"c", "3"}},
         {}},
        {"exit do inside for inside do",
         "Do While n < 5\n n = n + 1\n For i = 1 To 3\n  Exit Do\n Next\n c = 99\nLoop\n",
         {{"n", "1"}, {"i", "1"}, {"c", "0"}},
         {}},
        {"counter past 2147483647",
         "For i = 2147483646 To 2147483647\n c = c + 1\nNext\n",
         {{"i", "2147483648"}, {"c", "2"}},
         {}},
        {"bound not a number",
         "For i = 1 To s\n c = 1\nNext\nx = 5\n",
         {{"c", "0"}, {"x", "5"}},
         {"Error : 'For' loop start, end or step value not of type NUMBER"},
         {kNo}},
        {"no equals",
         "For i 1 To 3\nNext\n",
         {},
         {"Error : For loop without '=' ", "Error : Unknown token ''"},
         {kNo, kNo}},
        {"no next",
         "For i = 1 To 3\n c = c + 1\n",
         {{"c", "1"}, {"i", "0"}},
         {"Error : 'For' not followed by 'Next'"},
         {kNo}},
        {"NextByte is no Next",
         "Dim NextByte As Integer\nFor i = 1 To 2\n NextByte = NextByte + 1\nNext\n",
         {{"NextByte", "2"}, {"i", "3"}},
         {}},
        {"next outside", "Next i\n", {}, {"Error : Unknown token 'i'"}, {kNo}},
    });
}

TEST(ScriptStatements, ForLoopGuardAsksEvery65536Iterations) {
    // No, then the unattended Yes ends the loop.
    RunCases({{"step 0",
               "For i = 1 To 2 Step 0\nNext\n",
               {{"i", "1"}},
               {"Warning : Possible endless 'For Next Loop' detected",
                "Warning : Possible endless 'For Next Loop' detected"},
               {kNo}}});
    TestHost host;
    const std::string path = WriteScript(
        "Main.sb", "Public Sub Main()\nDim i As Integer\nFor i = 1 To 1 Step 0\nNext\nEnd Sub\n");
    RunSb(host, path);
    ASSERT_EQ(host.ui.boxes.size(), 1u);
    const platform::MessageBox& box = host.ui.boxes[0];
    EXPECT_EQ(box.text, "Warning : Possible endless 'For Next Loop' detected\n\nExit this loop ?");
    EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
    EXPECT_EQ(box.defaultAnswer, platform::BoxAnswer::No);
    EXPECT_EQ(box.unattendedAnswer, platform::BoxAnswer::Yes);
}

// Without anybody to ask, a loop whose step moves it towards its bound runs
// to it; a loop that may be endless is cut by the guard, and that, like a
// script error or a script file line past the bound, leaves the run's work
// undone: the host is told.
TEST(ScriptStatements, InABatchRunBoundedLoopsRunToTheirBound) {
    const std::string file = WriteScript("Main.sb", "");
    const struct {
        std::string name;
        std::string body;
        std::string i;         // the counter afterwards
        std::string firstBox;  // "": no box
    } cases[] = {
        {"bounded", "For i = 1 To 65540\nNext\n", "65541", ""},
        {"body skips forward", "For i = 1 To 131080\n i = i + 1\nNext\n", "131081", ""},
        {"step 0", "For i = 1 To 2 Step 0\nNext\n", "1",
         "Warning : Possible endless 'For Next Loop' detected"},
        {"body moves the counter back", "For i = 1 To 5\n i = 1\nNext\n", "1",
         "Warning : Possible endless 'For Next Loop' detected"},
        {"division by zero", "i = 1 / 0\n", "0", "Error : Operator '/', division by zero"},
        // The line is passed over; the lines around it run.
        {"a line past the bound",
         "i = 5\n' " + std::string(platform::kMaxLineOctets, 'x') + "\ni = i + 1\n", "6",
         "Error : Script file line 4 longer than 1048576 octets, skipped. File = '" + file + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        host.ui.canAsk = false;
        const std::string path =
            WriteScript("Main.sb", "Public Sub Main()\n Dim i As Integer\n" + c.body + "End Sub\n");
        auto run = RunSb(host, path);
        EXPECT_EQ(Var(*run, "i"), c.i);
        const Messages messages = host.Messages();
        EXPECT_EQ(messages.empty() ? std::string() : messages.front(), c.firstBox);
        EXPECT_EQ(host.failures > 0, !c.firstBox.empty());
    }
}

TEST(ScriptStatements, DoLoops) {
    RunCases({
        {"while", "Do While x < 3\n x = x + 1\nLoop\n", {{"x", "3"}}, {}},
        {"until means while", "Do Until x > 3\n x = x + 1\nLoop\n", {{"x", "0"}}, {}},
        {"loop while", "Do\n x = x + 1\nLoop While x < 5\n", {{"x", "5"}}, {}},
        {"loop until runs once", "Do\n x = x + 1\nLoop Until x > 5\n", {{"x", "1"}}, {}},
        {"conditions",
         "s = \"a\"\nDo While s\n s = \"\"\n c = c + 1\nLoop\nDo While 0.5\n c = c + 1\n Exit "
         "Do\nLoop\n",
         {{"c", "2"}},
         {}},
        {"plain loop at the matching level",
         "Do\n x = 1\nLoop\n",
         {},
         {"Error : 'Do' not followed by 'Loop While|Until' on same nested level",
          "Error : 'Do' not followed by 'Loop While|Until'", "Error : Unknown token ''"},
         {kNo, kNo, kNo}},
        {"Done and LoopCount are no Do or Loop",
         "Dim Done As Boolean\nDim LoopCount As Integer\nDo While x < 2\n Done = True\n LoopCount "
         "= LoopCount + 1\n x = x + 1\nLoop\n",
         {{"LoopCount", "2"}, {"Done", "TRUE"}},
         {}},
        {"bad form",
         "Do Whilst x\nLoop\n",
         {},
         {"Error : 'Do' While | Until syntax fault", "Error : Unknown token ''"},
         {kNo, kNo}},
        {"no loop",
         "Do While x < 1\n x = 1\n",
         {{"x", "1"}},
         {"Error : 'Do While|Until' not followed by 'Loop'"},
         {kNo}},
    });
}

TEST(ScriptStatements, DoLoopGuard) {
    RunCases({{"endless",
               "Do While True\nLoop\n",
               {},
               {"Warning : Possible endless 'Do While - Loop' detected"}},
              {"endless after",
               "Do\nLoop While True\n",
               {},
               {"Warning : Possible endless 'Do - Loop While' detected"}}});
}

TEST(ScriptStatements, IfBlocks) {
    RunCases({
        {"else", "If x > 0 Then\n c = 1\nElse\n c = 2\nEnd If\n", {{"c", "2"}}, {}},
        {"bracketed opener nests",
         "If(x = 0) Then\n If (x = 0) Then\n  c = 1\n End If\n c = c + 1\nEnd If\n",
         {{"c", "2"}},
         {}},
        {"strings and booleans",
         "s = \"a\"\nIf s = \"a\" Then\n f = True\nEnd If\nIf f Then\n c = 3\nEnd If\n",
         {{"c", "3"}},
         {}},
        {"integer condition",
         "If x Then\n c = 1\nEnd If\n",
         {{"c", "1"}},
         {"Error : 'If' condition not 'Boolean' type or not having result either 'True' nor "
          "'False'",
          "Error : Unknown token 'If'"},
         {kNo, kNo}},
        {"no then",
         "If x = 0\n c = 1\nEnd If\n",
         {{"c", "1"}},
         {"Error : 'If' without 'Then'", "Error : Unknown token 'If'"},
         {kNo, kNo}},
        {"no end if",
         "If x = 0 Then\n c = 1\n",
         {{"c", "1"}},
         {"Error : 'If' - 'End If' mismatch"},
         {kNo}},
        {"exit sub in else in loop",
         "Do While x < 5\n x = x + 1\n If x < 2 Then\n  c = 1\n Else\n  Exit Sub\n End If\nLoop\n",
         {{"x", "2"}},
         {}},
        {"exit for outside",
         "Exit For\nx = 1\n",
         {{"x", "1"}},
         {"Error : 'Exit For' outside 'For' loop"},
         {kNo}},
        {"exit function in sub",
         "Exit Function\n",
         {},
         {"Error : 'Exit Function' outside 'Function'"}},
        {"exit syntax", "Exit Do Now\n", {}, {"Error : 'Exit' syntax fault"}},
        {"exit word", "Exit Loop\n", {}, {"Error : 'Exit' unkown for exit type'LOOP"}},
        {"stop ends the run", "bogus\nx = 1\n", {{"x", "0"}}, {"Error : Unknown token ''"}},
        {"dim twice in a loop",
         "For i = 1 To 2\n Dim k As Integer\n k = k + 1\nNext\n",
         {{"k", "2"}},
         {"Error : Variable 'k' not unique"},
         {kYes}},
        {"integer holds a real", "x = 7 / 2\n", {{"x", "3.5"}}, {}},
        {"string literal", "s = \"abc\"\n", {{"s", "abc"}}, {}},
    });
}

TEST(ScriptStatements, SelectBlocks) {
    const std::string select =
        "Select Case n\n Case 1, 3 To 5, Is > 10\n  c = 1\n Case Else\n  c = 2\nEnd Select\n";
    for (const auto& [n, expected] : std::vector<std::pair<int, std::string>>{
             {1, "1"}, {2, "2"}, {3, "1"}, {5, "1"}, {6, "2"}, {10, "2"}, {11, "1"}}) {
        RunCases({{"n=" + std::to_string(n),
                   "n = " + std::to_string(n) + "\n" + select,
                   {{"c", expected}},
                   {}}});
    }
    RunCases({
        {"text items",
         "s = \"abc\"\nSelect Case s\n Case \"ABC\"\n  c = 1\n Case abc\n  c = 2\nEnd Select\n",
         {{"c", "2"}},
         {}},
        {"quoted item",
         "s = \"abc\"\nSelect Case s\n Case \"abc\"\n  c = 3\nEnd Select\n",
         {{"c", "3"}},
         {}},
        {"is with a variable",
         "x = 4\nn = 5\nSelect Case n\n Case Is >= x\n  c = 4\nEnd Select\n",
         {{"c", "4"}},
         {}},
        {"nested",
         "Select Case n\n Case 0\n  Select Case x\n   Case 1\n    c = 9\n   Case 0\n    c = 5\n  "
         "End Select\n Case 1\n  c = 7\nEnd Select\n",
         {{"c", "5"}},
         {}},
        {"no match", "Select Case n\n Case 1\n  c = 1\nEnd Select\n", {{"c", "0"}}, {}},
        {"boolean",
         "f = True\nSelect Case f\n Case true\n  c = 1\n Case 1 To 2\n  c = 2\nEnd Select\n",
         {{"c", "1"}},
         {}},
        {"missing is",
         "Select Case n\n Case 1 > 2\n  c = 1\n Case 0\n  c = 2\nEnd Select\n",
         {{"c", "2"}},
         {"Error : 'Select', missing 'Is'"},
         {kNo}},
        {"unknown token",
         "Select Case n\n Case 1 2\n  c = 1\nEnd Select\n",
         {{"c", "0"}},
         {"Error : 'Select', unknown token '2'"},
         {kNo}},
        {"misplaced comma",
         "Select Case n\n Case , 0\n  c = 1\nEnd Select\n",
         {{"c", "0"}},
         {"Error : 'Select', misplaced ','"},
         {kNo}},
        {"missing comma",
         "Select Case n\n Case 0 To 1 2\n  c = 1\nEnd Select\n",
         {{"c", "0"}},
         {"Error : 'Select', missing ',' : Token '2'"},
         {kNo}},
        {"not case",
         "Select n\nEnd Select\n",
         {},
         {"Error : 'Select' not followed by 'Case'", "Error : Unknown token 'Select'"},
         {kNo, kNo}},
        {"no end select",
         "Select Case n\n Case 0\n  c = 1\n",
         {{"c", "1"}},
         {"Error : 'Select' - 'End Select' mismatch", "Error : Unknown token '0'"},
         {kNo, kNo}},
    });
}

TEST(ScriptStatements, CallStatementAndSubAsValue) {
    TestHost host;
    host.ui.answers = {kYes};
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         " Dim x As Integer\n"
                                         " Call Bump(x)\n"
                                         " Call Bump\n"
                                         " x = Bump(x)\n"
                                         "End Sub\n"
                                         "Public Sub Bump(ByRef v As Integer)\n"
                                         " v = v + 1\n"
                                         "End Sub\n");
    auto run = RunSb(host, path);
    // Bump without its argument reports the count in its own run; the
    // assignment of a Sub's call has no value for x.
    EXPECT_EQ(Var(*run, "x"), "2");
    EXPECT_EQ(host.Messages(), (Messages{"Error : Number of input parameters mismatched",
                                         "Error : Can not find variable 'x' while saving value"}));
}

TEST(ScriptStatements, DoublingTextStopsAtTheValueBound) {
    TestHost host;
    host.ui.answers = {kYes, kYes};
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         " Dim s As String\n"
                                         " Dim i As Integer\n"
                                         " s = \"0123456789abcdef\"\n"
                                         " For i = 1 To 22\n"
                                         "  s = s & s\n"
                                         " Next\n"
                                         "End Sub\n");
    auto run = RunSb(host, path);
    EXPECT_EQ(Var(*run, "s").size(), host.state.maxValueLength);
    const Messages m = host.Messages();
    ASSERT_GE(m.size(), 1u);
    EXPECT_EQ(m[0], "Error : Operator '&', text too long");
}

TEST(ScriptStatements, StatementBudgetEndsTheRunQuietly) {
    TestHost host;
    host.state.statementBudget = 100;
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n Dim x As Integer\n"
                                         " Do While True\n  x = x + 1\n Loop\nEnd Sub\n");
    auto run = RunSb(host, path);
    EXPECT_TRUE(host.ui.boxes.empty());
    EXPECT_LT(std::stoi(Var(*run, "x")), 100);
}

}  // namespace

namespace {

TEST(ScriptStatements, DeeplyNestedBlocksStopWithOneBox) {
    TestHost host;
    std::string body;
    for (int i = 0; i < 1000; ++i) body += "If True Then\n";
    body += "x = 1\n";
    for (int i = 0; i < 1000; ++i) body += "End If\n";
    const std::string path =
        WriteScript("Main.sb", "Public Sub Main()\nDim x As Integer\n" + body + "End Sub\n");
    auto run = RunSb(host, path);
    EXPECT_EQ(Var(*run, "x"), "0");
    EXPECT_EQ(host.Messages(), Messages{"Error : Script blocks or brackets nested too deeply"});
    EXPECT_EQ(host.state.nesting, 0);
}

}  // namespace
