// AAL2 signalling: the table reader (keywords in their order, success only
// at :END, a failed read tried again once the file changed) and the message
// decoder through the hub, data type 252 and the MTP3 user "AAL2".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/aal2/Aal2Decoder.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

constexpr std::string_view kTable =
    "# test table\r\n"
    ":BEGIN\r\n"
    ":MSG\r\n"
    "ERQ \"Establish request\" 00000101\r\n"
    "REL \"Release request\" 00000111\r\n"
    "ignored row of four\r\n"
    ":PARA\r\n"
    "CAU Cause 00000001\r\n"
    "OSAID \"Originating signalling association identifier\" 00000110\r\n"
    "CEID \"Connection element identifier\" 00000010\r\n"
    ":MSG_SETUP\r\n"
    "ERQ x y\r\n"
    ":MSG_MAP\r\n"
    ":PARA_MAP\r\n"
    ":PARA_DECODE\r\n"
    "00000001 x CAU.SB\r\n"
    "00001001 x NONE.SB\r\n"
    ":END\r\n";

class Aal2Test : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SetPrintMsgDirAndTimestamp(-1);
    }
    void UseTable(std::string_view text) {
        WriteFile("AAL2.ICF", text);
        InitAal2Module(qd, Folder());
    }
    // The message through the hub as data type 252: its length in the two
    // octets before index + 1.
    void Decode(std::string_view hex, std::string_view after = "") {
        sink.Clear();
        qd.ClearMessageBuffer();
        const auto octets = Octets(hex);
        const int count = static_cast<int>(octets.size());
        qd.SetOctetDecimal(0, count % 256);
        qd.SetOctetDecimal(1, count / 256);
        Load(2, std::string(hex) + " " + std::string(after));
        qd.DecodeMessageOctets(1, 0, ToInt(DataType::Aal2WithoutMtp3));
    }
    int Count(std::string_view label) const {
        int n = 0;
        for (const PrintedLine& p : Printed()) n += p.label == label ? 1 : 0;
        return n;
    }
};

TEST_F(Aal2Test, TableReaderKeywordsInOrderAndSuccessOnlyAtEnd) {
    struct Case {
        const char* what;
        std::string_view from;
        std::string_view to;
        bool loads;
    };
    const Case cases[] = {
        {"the table as written", "", "", true},
        {"no :END", ":END\r\n", "", false},
        {"keywords out of order", ":MSG_SETUP\r\n", "", false},
        {"a keyword with text after it", ":PARA_DECODE\r\n", ":PARA_DECODE x\r\n", false},
        {"indented keywords", ":END\r\n", "   :END  \r\n", true},
    };
    for (const Case& c : cases) {
        std::string table(kTable);
        if (!c.from.empty()) table.replace(table.find(c.from), c.from.size(), c.to);
        UseTable(table);
        EXPECT_EQ(LoadAal2Table(qd, Folder() + "/AAL2.ICF"), c.loads) << c.what;
    }
    UseTable(kTable);
    ASSERT_TRUE(LoadAal2Table(qd, Folder() + "/AAL2.ICF"));
    const Aal2State& s = GetAal2State(qd);
    EXPECT_EQ(s.messages[5].second, "Establish request");
    EXPECT_TRUE(s.parameters[6].defined);
    EXPECT_EQ(s.parameters[1].script, "CAU.SB");
    EXPECT_FALSE(s.parameters[9].defined);  // its :PARA_DECODE row is ignored
    EXPECT_FALSE(s.messages[0].defined);
    EXPECT_FALSE(LoadAal2Table(qd, Folder() + "/absent.ICF"));
}

TEST_F(Aal2Test, RowsWithMismatchedQuotesShowTheTokenizerBox) {
    std::string table(kTable);
    table.replace(table.find("CAU Cause"), 9, "CAU 'Cause");
    ui.ClearBoxes();
    EXPECT_TRUE(LoadAal2Table(qd, WriteFile("AAL2.ICF", table)));
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_TRUE(ui.Boxes()[0].text.starts_with(
        "Error : Line contains mismatched single quotes.\nLine : CAU 'Cause 00000001"));
}

TEST_F(Aal2Test, HeaderAndParameters) {
    UseTable(kTable);
    Decode("00 00 12 34 05 10 06 00 04 01 02 03 04 02 40 00 2A 00 01 33");
    // Each compatibility line is followed by the fields of its octet.
    const std::vector<std::string> fields = {"Instruction indicator for general action",
                                             "Send notification indicator for general action",
                                             "Spare",
                                             "Instruction indicator for pass-on not possible",
                                             "Send notification indicator for pass-on not possible",
                                             "Spare"};
    std::vector<std::string> expected;
    for (const char* label : {"DATA - AAL2 :",
                              "Destination signalling association identifier",
                              "MESSAGE IDENTIFIER",
                              "Message compatibility",
                              "Parameter identifier",
                              "Parameter compatibility",
                              "Parameter length",
                              "Parameter Data",
                              "Octet-1",
                              "Octet-2",
                              "Octet-3",
                              "Octet-4",
                              "Parameter identifier",
                              "Parameter compatibility",
                              "Parameter length",
                              "Parameter Data",
                              "Parameter identifier",
                              "Parameter compatibility",
                              "Parameter length",
                              "Parameter Data",
                              "Octet-1"}) {
        expected.emplace_back(label);
        if (std::string_view(label).ends_with("compatibility"))
            expected.insert(expected.end(), fields.begin(), fields.end());
    }
    std::vector<std::string> labels;
    for (const PrintedLine& p : Printed()) {
        if (p.marker == "(ALCAP)") labels.push_back(p.label);
    }
    EXPECT_EQ(labels, expected) << sink.Text();
    EXPECT_EQ(Value("Destination signalling association identifier"), "00 00 12 34");
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "00000101, 0x05, ERQ - Establish request");
    EXPECT_EQ(Value("Message compatibility"), "00010000, 0x10");
    EXPECT_EQ(Value("Parameter identifier"),
              "00000110, 0x06, OSAID - Originating signalling association identifier");
    EXPECT_EQ(Value("Parameter compatibility", 1), "01000000, 0x40");
    // 0x10: discard the parameter where it cannot be passed on; 0x40: pass
    // it on, and notify where it cannot be.
    EXPECT_EQ(Value("Instruction indicator for pass-on not possible"),
              " ..01...., 1, Discard parameter");
    EXPECT_EQ(Value("Send notification indicator for pass-on not possible", 2),
              " .1......, 1, Send notification");
    EXPECT_EQ(Value("Instruction indicator for general action", 2),
              " ......00, 0, Pass on message or parameter");
    EXPECT_EQ(Value("Parameter identifier", 2), "00101010, 0x2A Unrecognized Parameter");
    EXPECT_EQ(Value("Octet-1", 1), "00110011, 0x33");
    EXPECT_FALSE(HasLine("WARNING")) << sink.Text();
}

TEST_F(Aal2Test, SixOctetMessageAndUnrecognizedMessage) {
    UseTable(kTable);
    Decode("00 00 00 01 7E 00");
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "01111110, 0x7E Unrecognized Message");
    EXPECT_EQ(Count("Parameter identifier"), 0);
    EXPECT_EQ(Count("Message compatibility"), 1);
}

TEST_F(Aal2Test, WalkEndsBeforeTheLastOctet) {
    UseTable(kTable);
    // A seventh octet would begin a parameter at the message's last octet:
    // it is not decoded, and the octet that follows the message in the
    // buffer is never taken for part of it.
    Decode("00 00 00 01 07 00 06", "00 01 44");
    EXPECT_EQ(Count("Parameter identifier"), 0) << sink.Text();
    EXPECT_EQ(qd.Get_SIFLastOctet(), 1 + 7);  // the hub's last octet of the user part
    // A length running past the last octet prints the octets that are there.
    Decode("00 00 00 01 07 00 06 00 05 0A 0B", "0C 0D 0E");
    EXPECT_EQ(Value("Parameter length"), "00000101, 0x05");
    EXPECT_EQ(Value("Octet-2"), "00001011, 0x0B");
    EXPECT_EQ(Value("Octet-3"), std::nullopt) << sink.Text();
}

// The hand-off carries the message as a view: a message far into a grown
// buffer, past the cells a 16-bit index reaches, decodes as it does at the
// front of the buffer.
TEST_F(Aal2Test, MessageFarIntoAGrownBufferDecodesAsAtTheFront) {
    UseTable(kTable);
    const std::string hex = "00 00 12 34 05 10 06 00 04 01 02 03 04 02 40 00 2A 00 01 33";
    const auto decoderLines = [this] {
        std::vector<std::string> lines;
        for (const PrintedLine& p : Printed()) {
            if (p.marker == "(ALCAP)") lines.push_back(p.label + "|" + p.value);
        }
        return lines;
    };
    Decode(hex);
    const std::vector<std::string> atFront = decoderLines();
    ASSERT_GT(atFront.size(), 20U) << sink.Text();

    for (const int first : {5000, 40000}) {
        const auto octets = Octets(hex);
        std::vector<std::uint8_t> record(static_cast<std::size_t>(first) + octets.size(), 0);
        std::copy(octets.begin(), octets.end(), record.begin() + first);
        qd.SetGrowsForLongRecords(true);
        qd.SaveArrayByte(record, static_cast<int>(record.size()));
        sink.Clear();
        DecodeContext ctx(qd);
        const int end = first + static_cast<int>(octets.size());
        HandOffTo(DataType::Aal2WithoutMtp3, ctx, {.octets = OctetView(ctx.Buffer(), first, end)});
        EXPECT_EQ(decoderLines(), atFront) << first << "\n" << sink.Text();
    }
}

TEST_F(Aal2Test, ScriptsRunWithTheirInputsAndAMissingScriptPrintsOctets) {
    UseTable(kTable);
    Decode("00 00 00 01 07 00 01 00 02 80 90");
    EXPECT_EQ(Value("Parameter Data"), "");  // CAU.SB does not exist yet
    EXPECT_EQ(Value("Octet-2"), "10010000, 0x90");
    WriteFile("CAU.SB",
              "Public Sub CAU(ByVal intIndex As Integer, ByVal intLenInd As Integer, ByVal strTab "
              "As String)\r\n"
              "    If intIndex = 11 And intLenInd = 2 And strTab = \"\" Then\r\n"
              "        Call InputsAsExpected\r\n"
              "    End If\r\n"
              "End Sub\r\n");
    Decode("00 00 00 01 07 00 01 00 02 80 90");
    EXPECT_EQ(Value("Parameter Data"), std::nullopt);
    bool named = false;
    for (const auto& box : ui.Boxes())
        named = named || box.text.find("InputsAsExpected") != std::string::npos;
    EXPECT_TRUE(named);
    DecodeContext ctx(qd);
    EXPECT_FALSE(RunAal2ParameterScript(ctx, OctetView(ctx.Buffer(), 11, 13), "", "  "));
    EXPECT_FALSE(RunAal2ParameterScript(ctx, OctetView(ctx.Buffer(), 11, 13), "", "NONE.SB"));
    EXPECT_EQ(ResolveAal2ScriptPath(qd, " CAU.SB"), Folder() + "/CAU.SB");
}

TEST_F(Aal2Test, FailedReadIsTriedAgainOnceTheFileChanges) {
    std::string partial(kTable);
    partial.erase(partial.find(":END"));
    UseTable(partial);
    Decode("00 00 00 01 05 00");
    // What was read stays, but the table is not loaded.
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "00000101, 0x05, ERQ - Establish request");
    EXPECT_FALSE(GetAal2State(qd).loaded);
    // The unchanged file is not read again: a row taken away stays away.
    GetAal2State(qd).messages[5] = {};
    Decode("00 00 00 01 05 00");
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "00000101, 0x05 Unrecognized Message");
    WriteFile("AAL2.ICF", kTable);
    Decode("00 00 00 01 05 00");
    EXPECT_TRUE(GetAal2State(qd).loaded);
    // Without a table every identifier is unrecognized.
    InitAal2Module(qd, Folder() + "/absent");
    Decode("00 00 00 01 05 00 06 00 00");
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "00000101, 0x05 Unrecognized Message");
    EXPECT_EQ(Value("Parameter identifier"), "00000110, 0x06 Unrecognized Parameter");
}

TEST_F(Aal2Test, AFailedReadKeptShowsItsRowBoxesAtEveryMessage) {
    std::string partial(kTable);
    partial.erase(partial.find(":END"));
    partial.replace(partial.find("CAU Cause"), 9, "CAU \"Cause");
    UseTable(partial);
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        qd.SetReportScriptError(true);  // the box's default answer "No" turns it off
        Decode("00 00 00 01 05 00");
        ASSERT_EQ(ui.Boxes().size(), 1U) << round;
        EXPECT_NE(ui.Boxes()[0].text.find("mismatched double quotes"), std::string::npos);
        EXPECT_FALSE(GetAal2State(qd).loaded);
    }
    // With error reports off no row shows a box.
    ui.ClearBoxes();
    qd.SetReportScriptError(true);
    qd.SetReportError(false);
    Decode("00 00 00 01 05 00");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(Aal2Test, ThroughMtp3WithTheUserAal2) {
    InitAal2Module(qd, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/AAL2");
    qd.SetMtp3SiUser(kItu, 12, "AAL2");
    sink.Clear();
    // SIO 8C, ITU-T routing label, then REL with a cause.
    const std::string msu = "8C 01 00 00 00 00 00 00 09 07 00 01 00 02 80 90";
    const auto octets = Octets(msu);
    const int count = static_cast<int>(octets.size()) - 1;
    qd.SetOctetDecimal(0, count % 256);
    qd.SetOctetDecimal(1, count / 256);
    Load(2, msu);
    qd.Set_MTPData_TotalSIFOctets(count);
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
    EXPECT_EQ(Value("MESSAGE IDENTIFIER"), "00000111, 0x07, REL - Release request") << sink.Text();
    EXPECT_EQ(Value("Parameter identifier"), "00000001, 0x01, CAU - Cause");
    // The shipped table sends the cause to its decoder.
    EXPECT_EQ(Value("Cause Value"), " .0010000, 16, Normal call clearing") << sink.Text();
    EXPECT_FALSE(HasLine("WARNING")) << sink.Text();
}

}  // namespace
}  // namespace quorvan::cctest
