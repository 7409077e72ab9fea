#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "tests/script/ScriptTestSupport.h"

namespace {

using scripttest::WriteScript;

// A window-less user interface whose open dialog answers from a list.
class DialogUi : public scripttest::ScriptedUi {
  public:
    std::optional<std::string> AskOpenFileName(const platform::FileDialogRequest& r) override {
        requests.push_back(r);
        return answer;
    }
    std::vector<platform::FileDialogRequest> requests;
    std::optional<std::string> answer;
};

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() : qd(ui) { qd.SetOutputSink(&sink); }
    ~ServicesTest() override { qd.SetOutputSink(nullptr); }
    DialogUi ui;
    quorvan::QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

// A signal script prints its five input parameters.
const char* const kSignalScript =
    "Public Sub Signal(ByVal intIndex As Integer, ByVal blnMsgDir As Boolean, "
    "ByVal intSignalDataType As Integer, ByVal intSignalTraceType As Integer, "
    "ByVal strSignalName As String)\n"
    "  Call QUORVANDECODER.PRINTLINE(\"\", strSignalName, intIndex)\n"
    "  Call QUORVANDECODER.PRINTLINE(\"\", \"Dir\", blnMsgDir)\n"
    "  Call QUORVANDECODER.PRINTLINE(\"\", \"Types\", intSignalDataType * 100 + "
    "intSignalTraceType)\n"
    "  Call QUORVANDECODER.PRINTLINE(\"\", \"Octet\", QUORVANDECODER.READOCTETHEX(intIndex))\n"
    "End Sub\n";

TEST_F(ServicesTest, SignalScriptGetsItsFiveParameters) {
    const std::string path = WriteScript("Signal.sb", kSignalScript);
    qd.SetOctetHexString(3, "7F");
    qd.DecodeSignalWithScript(3, -1, 12, 2, "IAM", path);
    for (const char* line : {"IAM", "Dir", "True", "1202", "Octet", "7F"}) {
        EXPECT_NE(sink.Text().find(line), std::string::npos) << line << "\n" << sink.Text();
    }
    sink.Clear();
    qd.DecodeSignalWithScript(3, 0, 12, 2, "IAM", path + ".missing");
    EXPECT_EQ(sink.Text(), "");
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ServicesTest, RunScriptMenuRunsTheChosenScriptInASession) {
    const std::string path =
        WriteScript("Hello.sb",
                    "Public Sub Hello()\n"
                    "  Call QUORVANDECODER.PRINTPLAIN(\"hello from a script\")\n"
                    "End Sub\n");
    ui.answer = path;
    qd.RunScriptFromMenu();
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].filter,
              "Script Files (*.sb)|*.sb|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(ui.requests[0].filterIndex, 1);
    EXPECT_EQ(ui.requests[0].startFolder, qd.GetFullScriptFileName("\\Script"));
    EXPECT_NE(sink.Text().find("hello from a script\r\n"), std::string::npos) << sink.Text();
    EXPECT_TRUE(ui.boxes.empty());

    ui.answer = path + ".missing";
    qd.RunScriptFromMenu();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Error : Can not find file " + path + ".missing");

    ui.answer.reset();  // cancelled
    qd.RunScriptFromMenu();
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(ServicesTest, DecodeInputWithScriptDialogFolders) {
    const std::string path = WriteScript("Reader.sb", "Public Sub Reader()\nEnd Sub\n");
    const std::string folder = scripttest::ScriptFolder().string();
    ui.answer.reset();
    qd.ChooseDecodeInputScript();  // cancelled: nothing changes but the first folder
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].startFolder, qd.GetFullScriptFileName("\\Script"));
    EXPECT_EQ(ui.requests[0].filter,
              "Quorvan Script Files (*.sb)|*.sb|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    EXPECT_EQ(qd.GetScriptDialogFolder(), qd.GetFullScriptFileName("\\Script"));
    EXPECT_FALSE(qd.GetRunScriptForDecoding());

    ui.answer = path + ".missing";
    qd.ChooseDecodeInputScript();
    EXPECT_FALSE(qd.GetRunScriptForDecoding());

    ui.answer = "  " + path + " ";
    qd.ChooseDecodeInputScript();
    EXPECT_TRUE(qd.GetRunScriptForDecoding());
    EXPECT_EQ(qd.GetScriptFileNameToRun(), path);
    EXPECT_EQ(qd.GetScriptDialogFolder(), folder);
    qd.ChooseDecodeInputScript();
    EXPECT_EQ(ui.requests.back().startFolder, folder);
}

}  // namespace
