// The message engine: heading lines, circuit codes, the layout walk with its
// fixed, variable and optional parts and the edge cases of the scan.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/Handoff.h"
#include "platform/ProgramFolder.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

class EngineTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        table = WriteFile("ISUP.ICF", kTestTable);
    }
    std::string table;
};

TEST_F(EngineTest, LinesOfOneMessageInOrder) {
    // IAM: NCI, TMR, pointer to the called number, optional pointer, called
    // number (2 octets), calling party number (1 octet), end of optional part.
    qd.Set_MsgDir(1, 1);
    DecodeIsup(table, "05 00 01 11 22 02 04 02 AA BB 0A 01 CC 00");
    const std::vector<std::string> expected = {
        "",
        "Current ISUP configuration is \"Test one\"",
        "",
        "DATA - ITU - ISUP",
        "Circuit Identification Code (CIC)",
        "Octet-1",
        "Octet-2",
        "CIC",
        "(R) ==> IAM, Initial address, MI = 1",
        "Mandatory Fixed Length Parameter(s):",
        "NATURE OF CONNECTION INDICATORS, PI = 6",
        "Octet-1",
        "TRANSMISSION MEDIUM REQUIREMENT, PI = 2",
        "Octet-1",
        "Pointer to mandatory variable length parameter",
        "Pointer to start of optional parameter(s)",
        "Mandatory Variable Length Parameter(s):",
        "CALLED PARTY NUMBER, PI = 4",
        "Len Ind (# of oct)",
        "Octet-1",
        "Octet-2",
        "Optional Parameter(s):",
        "CALLING PARTY NUMBER, PI = 10",
        "Len Ind (# of oct)",
        "Octet-1",
        "END OF OPTIONAL PARAMETERS, PI = 0",
    };
    EXPECT_EQ(Labels(), expected);
    EXPECT_EQ(Value("CIC"), "5");
    EXPECT_EQ(Value("(R) ==> IAM, Initial address, MI = 1"), "00000001, 0x01");
    EXPECT_EQ(Value("Pointer to mandatory variable length parameter"), "2 ( PI = 4 )");
    EXPECT_EQ(Value("Pointer to start of optional parameter(s)"), "4");
    EXPECT_EQ(Value("CALLING PARTY NUMBER, PI = 10"), "00001010, 0x0A");
    EXPECT_EQ(Value("CALLED PARTY NUMBER, PI = 4"), "");
    EXPECT_EQ(Value("Octet-1", 3), "10101010, 0xAA");
    EXPECT_EQ(Value("Octet-1", 4), "11001100, 0xCC");
    const auto printed = Printed();
    EXPECT_EQ(printed[0].marker, "(ISUP)");
    EXPECT_EQ(printed[10].type, "+++");
    EXPECT_EQ(printed[9].type, " ++");
    EXPECT_EQ(printed[14].type, " ++");
    EXPECT_EQ(printed[18].type, " ++");
    EXPECT_EQ(printed[11].type, "   ");
    EXPECT_EQ(GetMessageCic(qd), 5);
    EXPECT_EQ(GetMessageTypeCode(qd), 1);
    EXPECT_EQ(qd.GetProtocolName(), "");
}

TEST_F(EngineTest, OptionalPartEdgeCases) {
    struct Case {
        const char* name;
        const char* hex;  // REL: CIC, type 12, pointers, cause, optional part
        bool pointerLine;
        bool optionalHeading;
        std::vector<std::string> optionalNames;
    };
    const Case cases[] = {
        {"pointer 0", "01 00 0C 02 00 01 99", true, false, {}},
        {"pointer past the last octet", "01 00 0C 02 09 01 99", false, false, {}},
        {"parameters after the end code are not decoded",
         "01 00 0C 02 03 01 99 00 0A 01 CC",
         true,
         true,
         {"END OF OPTIONAL PARAMETERS, PI = 0"}},
        {"unknown code",
         "01 00 0C 02 03 01 99 33 01 CC 00",
         true,
         true,
         {"UNRECOGNIZED PARAMETER, PI = 51", "END OF OPTIONAL PARAMETERS, PI = 0"}},
    };
    for (const Case& c : cases) {
        sink.Clear();
        DecodeIsup(table, c.hex);
        EXPECT_EQ(Value("Pointer to start of optional parameter(s)").has_value(), c.pointerLine)
            << c.name;
        EXPECT_EQ(HasLine("Optional Parameter(s):"), c.optionalHeading) << c.name;
        std::vector<std::string> names;
        bool inOptional = false;
        for (const auto& p : Printed()) {
            if (p.label == "Optional Parameter(s):") inOptional = true;
            if (inOptional && p.type == "+++") names.push_back(p.label);
        }
        EXPECT_EQ(names, c.optionalNames) << c.name;
    }
    sink.Clear();
    DecodeIsup(table, "01 00 0C 02 00 01 99");
    EXPECT_EQ(Value("Pointer to start of optional parameter(s)"), "0, No optional parameter(s)");
}

TEST_F(EngineTest, LayoutsWithoutOptionalOrOutOfOrder) {
    DecodeIsup(table, "01 00 14 01 01 99");
    EXPECT_TRUE(Value("Pointer to mandatory variable length parameter").has_value());
    EXPECT_FALSE(Value("Pointer to start of optional parameter(s)").has_value());
    EXPECT_FALSE(HasLine("Optional Parameter(s):"));

    // V then F: the F entry and the later V entry are not scanned, the F
    // section is not printed.
    sink.Clear();
    DecodeIsup(table, "01 00 1E 02 77 01 99");
    EXPECT_FALSE(HasLine("Mandatory Fixed Length Parameter(s):"));
    EXPECT_EQ(Value("Pointer to mandatory variable length parameter"), "2 ( PI = 18 )");
    EXPECT_EQ(Value("CAUSE INDICATORS, PI = 18"), "");

    // Message type only, and message code 0 defined: only the message line.
    for (const char* hex : {"01 00 13", "01 00 00 44"}) {
        sink.Clear();
        DecodeIsup(table, hex);
        const auto labels = Labels();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels[7], "CIC");
        EXPECT_EQ(labels.size(), 9U) << hex;
    }
    EXPECT_EQ(Labels().back(), "(?)<=> ZERO, Zero message, MI = 0");
}

// A fixed entry between variable entries, after a fixed one: each pointer
// is read where its entry stands, so the second pointer follows the second
// fixed parameter; only the leading fixed entries are printed.
TEST_F(EngineTest, EachPointerIsReadWhereItsEntryStands) {
    std::string text(kTestTable);
    text.replace(text.find("30 VF <Variable first>\r\n"), 0, "31 FVFV <Fixed between>\r\n");
    text.replace(text.find(":PIMAP T1"), 0,
                 "MI 31 FVFV x\r\nPI MT 0 F 1\r\nPI NCI 6 F 1\r\nPI CAUS 18 V 2\r\n"
                 "PI TMR 2 F 1\r\nPI CDPN 4 V 2\r\nPI EOP 0 O 1\r\n");
    const std::string mixed = WriteFile("MIXED.ICF", text);
    // NCI, pointer to the cause, TMR, pointer to the called number, optional
    // pointer 0, cause (2 octets), called number (2 octets).
    DecodeIsup(mixed, "01 00 1F 11 04 22 05 00 02 81 90 02 33 44");
    EXPECT_EQ(Value("Pointer to mandatory variable length parameter", 0), "4 ( PI = 18 )");
    EXPECT_EQ(Value("Pointer to mandatory variable length parameter", 1), "5 ( PI = 4 )");
    EXPECT_EQ(Value("Pointer to start of optional parameter(s)"), "0, No optional parameter(s)");
    EXPECT_FALSE(Value("TRANSMISSION MEDIUM REQUIREMENT, PI = 2").has_value());
    EXPECT_EQ(Value("Octet-1", 2), "10000001, 0x81");
    EXPECT_EQ(Value("Octet-1", 3), "00110011, 0x33");
    EXPECT_EQ(Value("Octet-2", 2), "01000100, 0x44");
}

// A fixed entry after the first variable one puts the layout out of order:
// the variable entries after it are never read, so they get no pointer line
// and nothing is decoded for them (their octets are not where a pointer
// says, and there is no pointer).
TEST_F(EngineTest, VariableEntriesLeftUnreadArePrintedNowhere) {
    std::string text(kTestTable);
    text.replace(text.find("30 VF <Variable first>\r\n"), 0, "32 VFV <Out of order>\r\n");
    text.replace(text.find(":PIMAP T1"), 0,
                 "MI 32 VFV x\r\nPI MT 0 F 1\r\nPI CAUS 18 V 2\r\nPI NCI 6 F 1\r\n"
                 "PI CDPN 4 V 2\r\nPI EOP 0 O 1\r\n");
    const std::string outOfOrder = WriteFile("ORDER.ICF", text);
    // Pointer to the cause, optional pointer 0, cause (2 octets).
    DecodeIsup(outOfOrder, "01 00 20 02 00 02 81 90");
    EXPECT_EQ(Value("Pointer to mandatory variable length parameter", 0), "2 ( PI = 18 )");
    EXPECT_FALSE(Value("Pointer to mandatory variable length parameter", 1).has_value());
    EXPECT_EQ(Value("Pointer to start of optional parameter(s)"), "0, No optional parameter(s)");
    EXPECT_EQ(Value("Octet-1", 1), "10000001, 0x81");
    for (const std::string& label : Labels()) {
        EXPECT_EQ(label.find("CALLED PARTY NUMBER"), std::string::npos) << label;
    }
}

TEST_F(EngineTest, FixedLengthReachesNoFurtherThanTheBuffer) {
    // A table whose fixed length runs far past the octet buffer: the
    // parameter gets the octets up to the buffer's end, and the parameters
    // after it start past the end with no octets at all, instead of every
    // octet past the end raising the buffer's index error (thousands of
    // error lines for every such message).
    std::string text(kTestTable);
    const std::string from = "MI 1 IAM x\r\nPI MT 0 F 1\r\nPI NCI 6 F 1\r\n";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "MI 1 IAM x\r\nPI MT 0 F 1\r\nPI NCI 6 F 30000\r\n");
    const std::string big = WriteFile("BIG.ICF", text);
    DecodeIsup(big, "05 00 01 11 22 02 04 02 AA BB 0A 01 CC 00");
    int octetLines = 0;
    int indexErrors = 0;
    for (const std::string& line : Lines()) {
        if (line.find("Index outside octet array") != std::string::npos) ++indexErrors;
        if (line.find("Octet-") != std::string::npos) ++octetLines;
    }
    // NCI starts at index 14 and takes cells 14 to 4096. The walk's own
    // three reads past the buffer (the two pointers and the called number's
    // length octet) go through bounded views: they read 0 and report nothing.
    EXPECT_EQ(octetLines, 2 + (4096 - 14 + 1));
    EXPECT_EQ(indexErrors, 0);
    EXPECT_EQ(Value("Octet-1", 1), "00010001, 0x11");
    EXPECT_TRUE(Value("TRANSMISSION MEDIUM REQUIREMENT, PI = 2").has_value());
}

TEST_F(EngineTest, UnknownMessageType) {
    qd.Set_MsgDir(1, 2);
    DecodeIsup(table, "01 00 63 01 02");
    EXPECT_EQ(Labels().back(), "(S) <==  UNKNOWN MESSAGE , MI = 99");
    EXPECT_EQ(GetMessageTypeCode(qd), 99);
}

TEST_F(EngineTest, CircuitCodesByStandardAndProtocol) {
    struct Case {
        int standard;
        const char* word;
        const char* hex;
        long long cic;
    };
    // The test table under each protocol word, and for the ANSI standard.
    const auto tableFor = [&](const std::string& word, int standard) {
        std::string text(kTestTable);
        text.replace(text.find(":ISUP"), 5, ":" + word);
        if (standard == kAnsi) text.replace(text.find("ITU_MTP"), 7, "ANSI_MTP");
        return WriteFile(word + std::to_string(standard) + ".ICF", text);
    };
    const Case cases[] = {
        {kItu, "ISUP", "FF FF 13", 4095},
        {kAnsi, "ISUP", "FF FF 13", 16383},
        {kItu, "WENDRIK", "34 12 13", 0x234},
        {kItu, "BICC", "01 02 03 04 13", 0x04030201},
        {kItu, "BICC", "FF FF FF FF 13", 4294967295LL},
    };
    for (const Case& c : cases) {
        sink.Clear();
        SetStandard(c.standard);
        DecodeIsup(tableFor(c.word, c.standard), c.hex, c.word);
        EXPECT_EQ(GetMessageCic(qd), c.cic) << c.word << " " << c.hex;
        EXPECT_EQ(Value("CIC"), std::to_string(c.cic)) << c.word;
        EXPECT_TRUE(HasLine("BLO, Blocking, MI = 19")) << c.word << " " << c.hex;
    }
    EXPECT_TRUE(HasLine("Call Instance Code (CIC)"));
    EXPECT_EQ(Value("Octet-4"), "11111111, 0xFF");

    // Without the circuit code the previous one stays valid.
    sink.Clear();
    SetStandard(kItu);
    Load(20, "13");
    DecodeCallControlMessage(qd, MessageView(qd, 20), table, "ISUP", -1, -1);
    EXPECT_FALSE(HasLine("Circuit Identification Code"));
    EXPECT_TRUE(HasLine("BLO, Blocking, MI = 19"));
    EXPECT_EQ(GetMessageCic(qd), 4294967295LL);
}

TEST_F(EngineTest, UnderlineUnderMessageAndParameterNames) {
    const std::string path =
        WriteFile("U.ICF", ":UNDERLINE_MSG_PARA_NAME\r\n" + std::string(kTestTable));
    DecodeIsup(path, "01 00 0C 02 00 01 99");
    const auto labels = Labels();
    const std::string message = "(?)<=> REL, Release, MI = 12";
    const std::string parameter = "CAUSE INDICATORS, PI = 18";
    EXPECT_NE(std::find(labels.begin(), labels.end(), std::string(message.size(), '=')),
              labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), std::string(parameter.size(), '-')),
              labels.end());
}

TEST_F(EngineTest, MoreThan256OptionalParametersRaiseOneBox) {
    // RLC with 300 one-octet parameters of code 10 (length 0).
    std::string hex = "01 00 10 01";
    for (int k = 0; k < 300; ++k) hex += " 0A 00";
    DecodeIsup(table, hex);
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : While decoding ISUP/BICC. Number of Pamareters more than 256.\r\n\r\n"
              "Input line number : " +
                  std::to_string(qd.GetInputLineNumber()));
    int names = 0;
    for (const auto& p : Printed()) names += p.label == "CALLING PARTY NUMBER, PI = 10";
    EXPECT_EQ(names, 256);
}

TEST_F(EngineTest, ScriptPathsAndScriptsBeforeBuiltInDecoders) {
    GetCallControlState(qd).tableFolder = "/tables/isup";
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {" CPN.TXT ", "/tables/isup/CPN.TXT"},
        {"APP.PATH\\SCRIPTS\\CPN.TXT", platform::ProgramFolder().string() + "/SCRIPTS/CPN.TXT"},
        {"app.path/x.txt", platform::ProgramFolder().string() + "/x.txt"},
        {"/abs/CPN.TXT", "/abs/CPN.TXT"},
        {"C:\\CPN.TXT", "C:\\CPN.TXT"},
        {"SUB\\CPN.TXT", "SUB\\CPN.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveScriptPath(qd, c.name), c.expected) << c.name;

    // A script named but missing: the built-in decoder prints the octets.
    const std::string path =
        WriteFile("S.ICF", std::string(kTestTable)
                               .replace(std::string(kTestTable).find(":END T1"), 7,
                                        ":PIDECODE T1\r\n18 x MISSING.TXT\r\n:END T1"));
    DecodeIsup(path, "01 00 0C 02 00 01 99");
    EXPECT_EQ(Value("Octet-1", 1), "10011001, 0x99");

    // Once the script exists beside the table, it decodes the parameter.
    WriteFile("MISSING.TXT", "");
    sink.Clear();
    DecodeIsup(path, "01 00 0C 02 00 01 99");
    EXPECT_TRUE(HasLine("CAUSE INDICATORS, PI = 18"));
    EXPECT_FALSE(Value("Octet-1", 1).has_value());
}

}  // namespace
}  // namespace quorvan::cctest
