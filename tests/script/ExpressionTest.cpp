#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/CRunToken.h"
#include "script/ScriptNumbers.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using quorvan::CRunScript;
using quorvan::CRunToken;
using quorvan::KindName;
using quorvan::ValueKind;
using scripttest::TestHost;

using scripttest::Eval;
using scripttest::Result;

TEST(ScriptExpression, PassesAndOperands) {
    struct Case {
        std::string text;
        std::string value;
        std::string kind;
    };
    const std::vector<Case> cases = {
        {"1 - 1 - 1 - 1", "-2", "NUMBER"},
        {"2 ^ 3 ^ 2", "64", "NUMBER"},
        {"2 ^ 10", "1024", "NUMBER"},
        {"7 / 2", "3.5", "NUMBER"},
        {"1 / 2", ".5", "NUMBER"},
        {"-1 / 2", "-.5", "NUMBER"},
        {"1 / 3", ".333333333333333", "NUMBER"},
        {"10 ^ 20", "1E+20", "NUMBER"},
        {"1 / 1000000", "1E-06", "NUMBER"},
        {"7 \\ 2", "3", "NUMBER"},
        {"-7 \\ 2", "-3", "NUMBER"},
        {"-7 Mod 2", "-1", "NUMBER"},
        {"7 mod -2", "1", "NUMBER"},
        {"2.5 + 0", "2", "NUMBER"},
        {"3.5 + 0", "4", "NUMBER"},
        {"n * -1", "-5", "NUMBER"},
        {"1 + 2 * 3", "7", "NUMBER"},
        {"(1 + 2) * 3", "9", "NUMBER"},
        {"5+3", "5+3", "NUMBER"},
        {"5+3 + 1", "6", "NUMBER"},
        {"n = 1 + 4", "True", "BOOLEAN"},
        {"2.4 < 2.5", "True", "BOOLEAN"},
        {"\"B\" < \"a\"", "True", "BOOLEAN"},
        {"\"x\" = \"x\"", "True", "BOOLEAN"},
        {"False < True", "True", "BOOLEAN"},
        {"s & \"d\"", "abcd", "STRING"},
        {"APP.PATH & \"\\x.sb\"", "/opt/quorvan\\x.sb", "STRING"},
        {"\"lit\"", "lit", "STRING_LITERAL"},
        {"Not b", "False", "BOOLEAN"},
        {"Not 0", "-1", "NUMBER"},
        {"Not Not b", "True", "BOOLEAN"},
        {"Not n = 5", "False", "BOOLEAN"},
        {"True Or False And False", "False", "BOOLEAN"},
        {"6 And 3", "2", "NUMBER"},
        {"6 Xor 3", "5", "NUMBER"},
        {"b xor b", "False", "BOOLEAN"},
        {"&H10 + 0", "", ""},  // "&H10" is no constant: a call of an unknown name
        {"v", "x", ""},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.reportError = false;  // silence the reports; values are checked here
        const Result r = Eval(host, c.text);
        if (c.kind.empty() && c.value.empty()) {
            EXPECT_FALSE(r.ok) << c.text;
            continue;
        }
        EXPECT_TRUE(r.ok) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.kind, c.kind) << c.text;
    }
}

TEST(ScriptExpression, ErrorsGiveNoValueAndTheirBox) {
    struct Case {
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string noValue = "Error : Can not find value of expression";
    const std::string noEval = "Error : Can not evaluate expression'";
    const std::vector<Case> cases = {
        {"\"a\" = 1", {"Error : Operator '=', both operands not of same type", noValue, noEval}},
        {"s + 1",
         {"Error : Operator '+' or '-', both operands not of type NUMBER", noValue, noEval}},
        {"- n", {"Error : Operator '+' or '-', both operands not of type NUMBER", noValue, noEval}},
        {"5 +", {"Error : Operator '+' or '-', both operands not of type NUMBER", noValue, noEval}},
        {"1 & 2", {"Error : Operator '&', both operands not of type STRING", noValue, noEval}},
        {"b And 1", {"Error : Operator 'AND', both operands not of type BOOLEAN", noValue, noEval}},
        {"1 / 0", {"Error : Operator '/', division by zero", noValue, noEval}},
        {"1 \\ 0", {"Error : Operator '\\', division by zero", noValue, noEval}},
        {"1 Mod 0", {"Error : Operator 'Mod', division by zero", noValue, noEval}},
        {"-2147483648 \\ -1",
         {"Error : Operator '\\', value outside 32-bit range", noValue, noEval}},
        {"2147483647 + 1", {"Error : Operator '+', value outside 32-bit range", noValue, noEval}},
        {"65536 * 65536", {"Error : Operator '*', value outside 32-bit range", noValue, noEval}},
        {"3000000000 - 1", {"Error : Operator '-', value outside 32-bit range", noValue, noEval}},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.ui.answers.assign(8, platform::BoxAnswer::Yes);  // keep reporting
        EXPECT_FALSE(Eval(host, c.text).ok) << c.text;
        EXPECT_EQ(host.Messages(), c.messages) << c.text;
    }
}

TEST(ScriptExpression, UnknownNameIsACallWithoutValue) {
    // Without a script file the call first tries to run one.
    TestHost host;
    const Result r = Eval(host, "a+b");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.kind, "CALL");
    EXPECT_EQ(r.value, "");
    EXPECT_EQ(host.Messages(), (std::vector<std::string>{"Error : Can not run script, file = ''",
                                                         "Error : Unknown identifier = a+b"}));
}

TEST(ScriptExpression, SignAndBracketErrorsAreStopStyle) {
    for (const std::string text : {"-x + 1", "(1 + 2"}) {
        TestHost host;
        EXPECT_FALSE(Eval(host, text).ok);
        ASSERT_FALSE(host.ui.boxes.empty()) << text;
        EXPECT_EQ(host.ui.boxes.back().defaultAnswer, platform::BoxAnswer::Yes);
        EXPECT_NE(host.ui.boxes.back().text.find("Stop script ?"), std::string::npos);
    }
    TestHost host;
    EXPECT_FALSE(Eval(host, "-x + 1").ok);
    EXPECT_EQ(host.Messages()[0],
              "Error : Identifier has +, - sign without number, identifier = -x");
}

TEST(ScriptExpression, DeepBracketsStopWithOneBox) {
    TestHost host;
    std::string text(5000, '(');
    text += "1";
    text += std::string(5000, ')');
    EXPECT_FALSE(Eval(host, text).ok);
    EXPECT_EQ(host.Messages(),
              std::vector<std::string>{"Error : Script blocks or brackets nested too deeply"});
}

TEST(ScriptNumbers, ReadingRoundingAndRealText) {
    using namespace quorvan::scriptnum;
    EXPECT_EQ(ReadNumber(" 1 2.5E1xyz"), 125);
    EXPECT_EQ(ReadNumber("-.5"), -0.5);
    EXPECT_EQ(ReadNumber("&HFF"), 255);
    EXPECT_EQ(ReadNumber("&o17"), 15);
    EXPECT_EQ(ReadNumber("abc"), 0);
    EXPECT_EQ(ReadNumber("1E"), 1);
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(-3.5), -4);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(RoundToInt32(2147483647.5).has_value());
    EXPECT_FALSE(RoundToInt32(ReadNumber("1E400")).has_value());
    EXPECT_EQ(FormatReal(123456789012345678.0), "1.23456789012346E+17");
    EXPECT_EQ(FormatReal(-0.0000012), "-1.2E-06");
    EXPECT_EQ(FormatReal(0.000012), ".000012");
    EXPECT_EQ(FormatReal(0.0001), ".0001");
    EXPECT_EQ(FormatReal(100), "100");
}

}  // namespace
