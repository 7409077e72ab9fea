#include <gtest/gtest.h>

#include <string>

#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"
#include "script/CRunScript.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptRunSeam.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using scripttest::RunSb;
using scripttest::TestHost;
using scripttest::Var;

const std::string kFixture = std::string(QUORVAN_SOURCE_DIR) + "/tests/script/fixtures/OctetSum.sb";

TEST(ScriptRunner, RunsAnSbFileWithQueuedParameters) {
    struct Case {
        std::string index;
        std::string length;
        std::string sum;
        std::string kind;
    };
    for (const Case& c :
         {Case{"3", "2", "7", "  short parameter"}, Case{"10", "0", "0", "empty parameter"},
          Case{"1", "4", "10", "  long parameter"}}) {
        TestHost host;
        auto run = RunSb(host, kFixture,
                         {{"intIndex", c.index, "NUMBER"},
                          {"intLenInd", c.length, "NUMBER"},
                          {"strTab", "  ", "STRING"}});
        std::string value;
        std::string type;
        run->GetReturnValue(value, type);
        EXPECT_EQ(value, c.sum);
        EXPECT_EQ(type, "LONG");
        EXPECT_EQ(Var(*run, "strKind"), c.kind);
        EXPECT_TRUE(host.ui.boxes.empty());
    }
}

TEST(QuorvanScriptHost, CentralObjectHostsTheEngine) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::QuorvanScriptHost a(qd);
    quorvan::QuorvanScriptHost b(qd);
    // One store and one run state for every run of the program.
    a.VarSave("U", "keep", "1", 1);
    a.VarSave("U", "drop", "2", 0);
    EXPECT_EQ(b.VarRead("U", "drop"), "2");
    EXPECT_EQ(&a.RunState(), &b.RunState());
    quorvan::StartScriptVarSession(qd);
    EXPECT_EQ(b.VarRead("U", "keep"), "1");
    EXPECT_EQ(b.VarRead("U", "drop"), "");

    // The report flags are the central object's.
    qd.SetReportScriptError(true);
    a.SetReportScriptError(false);
    EXPECT_FALSE(qd.GetReportScriptError());

    // Callers keep writing CRunScript run(qd); a missing routine is a box
    // that a batch run answers by its default.
    quorvan::CRunScript run(qd);
    run.SaveInputParameters("intIndex", "1", "NUMBER", -1);
    run.SaveInputParameters("intLenInd", "1", "NUMBER", 0);
    run.SaveInputParameters("strTab", "", "STRING", 0);
    EXPECT_EQ(run.Run("", kFixture, 0, -1), -1);
    std::string value;
    std::string type;
    run.GetReturnValue(value, type);
    EXPECT_EQ(value, "1");
    quorvan::RunScriptFile(qd, kFixture);  // no parameters: reported, not shown (flag off)
    EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
