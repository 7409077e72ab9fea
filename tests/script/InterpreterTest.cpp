#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/script/ScriptTestSupport.h"

namespace {

using scripttest::Param;
using scripttest::RunSb;
using scripttest::TestHost;
using scripttest::Var;
using scripttest::WriteScript;

TEST(ScriptInterpreter, EmptyNameRunsTheRoutineNamedAfterTheFile) {
    TestHost host;
    const std::string path = WriteScript("Decode.sb",
                                         "Public Sub Other()\n"
                                         "  Dim y As Integer\n"
                                         "End Sub\n"
                                         "Public Function Decode() As Integer\n"
                                         "  Decode = 7\n"
                                         "End Function\n");
    int result = 0;
    auto run = RunSb(host, path, {}, "", 0, &result);
    EXPECT_EQ(result, -1);
    std::string value = "untouched";
    std::string type;
    run->GetReturnValue(value, type);
    EXPECT_EQ(value, "7");
    EXPECT_EQ(type, "INTEGER");
    EXPECT_EQ(Var(*run, "y"), "<none>");
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST(ScriptInterpreter, HeadersThatAreNotFound) {
    struct Case {
        std::string text;
        int kind;
        std::string box;  // empty: found and run
    };
    const std::string where = "\n\n Script File : ";
    const std::vector<Case> cases = {
        {"Public Sub Main\nEnd Sub\n", 0,
         "Error : Can not find 'Function', 'Sub' : PUBLICFUNCTIONMAIN("},
        {"Public Sub Main\nEnd Sub\n", 2,
         "Error : Can not find 'Function', 'Sub' : PUBLICSUBMAIN("},
        {"Private Sub Main()\nEnd Sub\n", 0,
         "Error : Can not find 'Function', 'Sub' : PUBLICFUNCTIONMAIN("},
        {"Public Sub Main()\n", 0, "Error : Can not find 'Function', 'Sub' : PUBLICFUNCTIONMAIN("},
        {"Public Function Main() As Integer\nEnd Function\n", 2,
         "Error : Can not find 'Function', 'Sub' : PUBLICSUBMAIN("},
        {"   public   sub  main ( )\nend sub\n", 0, ""},
        {"\tPublic Sub Main()\n\tEnd Sub\n", 0, ""},
    };
    for (const Case& c : cases) {
        TestHost host;
        const std::string path = WriteScript("Main.sb", c.text);
        int result = 0;
        RunSb(host, path, {}, "", c.kind, &result);
        if (c.box.empty()) {
            EXPECT_EQ(result, -1) << c.text;
            EXPECT_TRUE(host.ui.boxes.empty()) << c.text;
        } else {
            EXPECT_EQ(result, 0) << c.text;
            ASSERT_EQ(host.ui.boxes.size(), 1u) << c.text;
            EXPECT_EQ(host.ui.boxes[0].text, c.box + where + path);
            EXPECT_EQ(host.ui.boxes[0].buttons, platform::BoxButtons::Ok);
        }
    }
}

TEST(ScriptInterpreter, MissingFileAndNoFile) {
    TestHost host;
    int result = -1;
    RunSb(host, (scripttest::ScriptFolder() / "absent.sb").string(), {}, "", 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(
        host.Messages(),
        std::vector<std::string>{"Error : Can not find 'Function', 'Sub' : PUBLICFUNCTIONABSENT("});
    host.ui.boxes.clear();
    quorvan::CRunScript run(host);
    EXPECT_EQ(run.Run("x", "", 0, -1), 0);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Error : Can not run script, file = ''"});
}

TEST(ScriptInterpreter, EndSubWithCommentEndsLoadingButDoesNotRun) {
    TestHost host;
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         "  x = 1\n"
                                         "End Sub 'done\n");
    int result = 0;
    RunSb(host, path, {}, "", 0, &result);
    EXPECT_EQ(result, -1);
    // Only the tokeniser's quote report of the header split could show; the
    // body does not run, so no "Unknown token" box.
    for (const std::string& m : host.Messages())
        EXPECT_EQ(m.find("Unknown token"), std::string::npos);
}

TEST(ScriptInterpreter, EndWordOfTheOtherKindIsAPlainBox) {
    TestHost host;
    const std::string path = WriteScript("Main.sb", "Public Sub Main()\nEnd Function\n");
    int result = 0;
    RunSb(host, path, {}, "", 0, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(host.Messages(),
              std::vector<std::string>{"Error : Invalid 'End Function' after 'Sub'"});
}

TEST(ScriptInterpreter, ContinuedLinesAreOneStatementWithTheLastLineNumber) {
    TestHost host;
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         "  Dim x As Integer\n"
                                         "  x = 1 + _\n"
                                         "# a comment does not break it\n"
                                         "   2 + _\n"
                                         "   3\n"
                                         "  y = x\n"
                                         "End Sub\n");
    auto run = RunSb(host, path);
    EXPECT_EQ(Var(*run, "x"), "6");
    ASSERT_EQ(host.ui.boxes.size(), 1u);  // the undeclared y
    EXPECT_EQ(host.ui.boxes[0].text,
              "Error : Can not find variable 'y' while saving value\n\nScript File : " + path +
                  "\nLine #      : 7\nLine Text   :   y = x\n\nReport each error ?");
    EXPECT_EQ(run->GetScriptLineText(3), "x = 1 + 2 +  3");
    int line = 0;
    EXPECT_EQ(run->GetScriptLine(line), "  y = x");
    EXPECT_EQ(line, 7);
}

TEST(ScriptInterpreter, ParameterBinding) {
    struct Case {
        std::string header;
        std::vector<Param> params;
        std::vector<std::pair<std::string, std::string>> vars;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"(ByVal intIndex As Integer, ByVal intLen As Integer, ByVal strTab As String)",
         {{"a", "3", "NUMBER"}, {"b", "4", "NUMBER"}, {"c", "  ", "STRING"}},
         {{"intIndex", "3"}, {"intLen", "4"}, {"strTab", "  "}},
         {}},
        {"(ByVal a As Integer, ByVal b As Integer, ByVal c As Integer)",
         {{"a", "3", "NUMBER"}, {"b", "4", "NUMBER"}},
         {{"a", "0"}, {"b", "0"}, {"c", "0"}},
         {"Error : Number of input parameters mismatched"}},
        {"(ByVal a As Integer, ByVal s As String, ByVal f As Boolean)",
         {{"a", "x", "STRING"}, {"s", "lit", "STRING_LITERAL"}, {"f", "True", "BOOLEAN"}},
         {{"a", "0"}, {"s", "lit"}, {"f", "True"}},
         {"Error : Parameter data type mismatch, parameter number 1"}},
        {"(ByVal a As Variant)",
         {{"a", "1", "NUMBER"}},
         {{"a", ""}},
         {"Error : Unknown data input parameter for function, parameter number 1"}},
        {"(a As Integer)",
         {},
         {},
         {"Error : parameter not passed as 'ByVal' or 'ByRef'",
          "Error : parameter not passed as 'ByVal' or 'ByRef'",
          "Error : parameter not passed as 'ByVal' or 'ByRef'"}},
        {"(ByVal a As Integer",
         {{"a", "1", "NUMBER"}},
         {{"a", "1"}},
         {"Error : Line contains mismatched '(' and ')'.", "Error : missing closing ')'"}},
        {"(ByVal a As Integer ByVal b As Integer)",
         {{"a", "1", "NUMBER"}, {"b", "2", "NUMBER"}},
         {{"a", "1"}, {"b", "2"}},
         {"Error : missing closing ')'"}},
        {"(ByVal a As Integer, ByVal a As Integer)",
         {{"a", "1", "NUMBER"}, {"a", "2", "NUMBER"}},
         {{"a", "1"}},
         {"Error : Variable 'a' not unique"}},
        {"(ByVal a Integer)",
         {{"a", "1", "NUMBER"}},
         {{"a", "<none>"}},
         {"Error : While creating variable 'a'", "Error : missing closing ')'"}},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.ui.answers.assign(8, platform::BoxAnswer::Yes);
        const std::string path =
            WriteScript("Main.sb", "Public Sub Main" + c.header + "\nEnd Sub\n");
        auto run = RunSb(host, path, c.params);
        for (const auto& [name, value] : c.vars) EXPECT_EQ(Var(*run, name), value) << c.header;
        EXPECT_EQ(host.Messages(), c.messages) << c.header;
    }
}

TEST(ScriptInterpreter, FunctionReturnValues) {
    struct Case {
        std::string header;
        std::string value;
        std::string type;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"Public Function F() As Integer", "0", "INTEGER", {}},
        {"Public Function F() As long", "0", "LONG", {}},
        {"Public Function F() As String", "", "STRING", {}},
        {"Public Function F() As Boolean", "False", "BOOLEAN", {}},
        {"Public Function F()", "untouched", "", {}},
        {"Public Function F() As Double",
         "untouched",
         "",
         {"Error : Unknown data type of function return value"}},
    };
    for (const Case& c : cases) {
        TestHost host;
        const std::string path = WriteScript("F.sb", c.header + "\nEnd Function\n");
        auto run = RunSb(host, path);
        std::string value = "untouched";
        std::string type;
        run->GetReturnValue(value, type);
        EXPECT_EQ(value, c.value) << c.header;
        EXPECT_EQ(type, c.type) << c.header;
        EXPECT_EQ(host.Messages(), c.messages) << c.header;
    }
}

TEST(ScriptInterpreter, ErrorBoxStyles) {
    TestHost host;
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         "  Dim x As Integer\n"
                                         "  x = \"text\"\n"
                                         "  bogus line\n"
                                         "  x = 2\n"
                                         "End Sub\n");
    // Report style, kept on with Yes; then stop style answered No goes on.
    host.ui.answers = {platform::BoxAnswer::Yes, platform::BoxAnswer::No};
    auto run = RunSb(host, path);
    ASSERT_EQ(host.ui.boxes.size(), 2u);
    EXPECT_EQ(host.ui.boxes[0].defaultAnswer, platform::BoxAnswer::No);
    EXPECT_EQ(host.ui.boxes[1].text,
              "Error : Unknown token 'line'\n\nScript File : " + path +
                  "\nLine #      : 4\nLine Text   :   bogus line\n\nStop script ?");
    EXPECT_EQ(host.ui.boxes[1].defaultAnswer, platform::BoxAnswer::Yes);
    EXPECT_EQ(host.ui.boxes[1].icon, platform::BoxIcon::Error);
    EXPECT_EQ(Var(*run, "x"), "2");
    EXPECT_TRUE(host.reportScriptError);

    // The default answers: No silences reports, Yes stops the run.
    TestHost quiet;
    auto stopped = RunSb(quiet, path);
    EXPECT_FALSE(quiet.reportScriptError);
    EXPECT_EQ(Var(*stopped, "x"), "0");
    EXPECT_EQ(quiet.ui.boxes.size(), 2u);
}

TEST(ScriptInterpreter, CallsByRefByValAndRecursion) {
    TestHost host;
    const std::string path =
        WriteScript("Main.sb",
                    "Public Sub Main()\n"
                    "  Dim a As Integer\n"
                    "  Dim b As Integer\n"
                    "  Dim r As Integer\n"
                    "  Dim s As String\n"
                    "  a = 1\n"
                    "  b = 1\n"
                    "  Call Change(a, b)\n"
                    "  r = 1\n"
                    "  Call Fact(r, 5)\n"
                    "  s = Greet(\"you\")\n"
                    "  x = Nothing()\n"
                    "End Sub\n"
                    "Public Sub Change(ByRef p As Integer, ByVal q As Integer)\n"
                    "  p = 10\n"
                    "  q = 20\n"
                    "End Sub\n"
                    "Public Sub Fact(ByRef acc As Integer, ByVal n As Integer)\n"
                    "  If n > 1 Then\n"
                    "    acc = acc * n\n"
                    "    Call Fact(acc, n - 1)\n"
                    "  End If\n"
                    "End Sub\n"
                    "Public Function Greet(ByVal w As String) As String\n"
                    "  Greet = \"hello \" & w\n"
                    "End Function\n"
                    "Public Sub Nothing()\n"
                    "End Sub\n");
    host.ui.answers.assign(4, platform::BoxAnswer::Yes);
    auto run = RunSb(host, path);
    EXPECT_EQ(Var(*run, "a"), "10");
    EXPECT_EQ(Var(*run, "b"), "1");
    EXPECT_EQ(Var(*run, "r"), "120");
    EXPECT_EQ(Var(*run, "s"), "hello you");
    EXPECT_EQ(host.Messages(),
              (std::vector<std::string>{"Error : Can not find variable 'x' while saving value"}));
}

TEST(ScriptInterpreter, EndlessRecursionStopsAtTheDepthLimit) {
    TestHost host;
    const std::string path = WriteScript("Main.sb",
                                         "Public Sub Main()\n"
                                         "  Call Main()\n"
                                         "  Call Main()\n"
                                         "End Sub\n");
    host.ui.answers.assign(4, platform::BoxAnswer::No);  // even No cannot go deeper
    int result = 0;
    RunSb(host, path, {}, "", 0, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Error : Script calls nested too deeply"});
    EXPECT_EQ(host.state.runDepth, 0);
    EXPECT_EQ(host.state.nesting, 0);
    // The next run starts afresh.
    host.ui.boxes.clear();
    auto again = RunSb(host, WriteScript("Ok.sb", "Public Sub Ok()\n Dim z As Integer\nEnd Sub\n"));
    EXPECT_EQ(Var(*again, "z"), "0");
}

TEST(ScriptInterpreter, EditedScriptIsReadAgain) {
    TestHost host;
    const std::string path =
        WriteScript("F.sb", "Public Function F() As Integer\nF = 1\nEnd Function\n");
    std::string value;
    std::string type;
    RunSb(host, path)->GetReturnValue(value, type);
    EXPECT_EQ(value, "1");
    WriteScript("F.sb", "Public Function F() As Integer\nF = 22\nEnd Function\n");
    RunSb(host, path)->GetReturnValue(value, type);
    EXPECT_EQ(value, "22");
}

// A routine of 40,000 lines with a thousand variables: every statement runs,
// the variables declared late are found in any letter case, and a second
// declaration of a name is still refused.
TEST(ScriptInterpreter, LongRoutineWithManyVariables) {
    constexpr int kLines = 40000;
    std::string text = "Public Function Long() As Integer\n  Dim intN As Integer\n";
    for (int k = 0; k < kLines; ++k) {
        text += k % 40 == 0 ? "  Dim intV" + std::to_string(k) + " As Integer\n"
                            : std::string("  intN = intN + 1\n");
    }
    text += "  INTV39960 = intN\n  Long = intv39960 + intV0\n  Dim INTV40 As String\n";
    text += "End Function\n";
    TestHost host;
    std::string value;
    std::string type;
    const auto run = RunSb(host, WriteScript("Long.sb", text));
    run->GetReturnValue(value, type);
    EXPECT_EQ(value, std::to_string(kLines - kLines / 40));
    EXPECT_EQ(Var(*run, "IntV39960"), value);
    EXPECT_EQ(Var(*run, "intV39999"), "<none>");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0], "Error : Variable 'INTV40' not unique");
}

TEST(ScriptInterpreter, HostVariablesAndExpressions) {
    TestHost host;
    quorvan::CRunScript run(host);
    run.CreateNewVariable("intOctets", "4", "Integer");
    run.CreateNewVariable("intOctets", "9", "Integer");
    std::string value;
    EXPECT_EQ(run.GetExpressionValue("intOctets * 2 + 1", value, ""), -1);
    EXPECT_EQ(value, "9");
    EXPECT_EQ(run.GetScriptFileName(), "");
    int line = 5;
    EXPECT_EQ(run.GetScriptLine(line), "");
    EXPECT_EQ(line, 0);
    host.ui.answers = {platform::BoxAnswer::Yes};
    EXPECT_EQ(run.GetExpressionValue("intOctets +", value, ""), 0);
    EXPECT_EQ(
        host.ui.boxes[0].text,
        "Error : Operator '+' or '-', both operands not of type NUMBER\n\nReport each error ?");
}

}  // namespace
