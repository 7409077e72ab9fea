// Configuration lists, the choice by MTP standard and the loading of one
// configuration: the failure lines, faulty lines and the state kept between
// messages.
#include <filesystem>
#include <memory>
#include <string>

#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

// kTestTable with `from` replaced by `to` (first occurrence).
std::string Edited(std::string_view from, std::string_view to) {
    std::string text(kTestTable);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ConfigTest : public CallControlTest {
  protected:
    // Decodes an RLC (message code 16, optional pointer 0) with the table.
    void DecodeRlc(const std::string& path) { DecodeIsup(path, "05 00 10 00"); }
    bool Decoded() const { return HasLine("RLC, Release complete, MI = 16"); }
    const CallControlState& State() { return GetCallControlState(qd); }
};

TEST_F(ConfigTest, FailureLinesNameTheProtocolAndPath) {
    const std::string missing = Folder() + "/NONE.ICF";
    DecodeRlc(missing);
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"Can not read/create ISUP configuration file : " + missing});

    struct Case {
        const char* name;
        std::string text;
    };
    const Case lists[] = {
        {"no list header", "# nothing\r\n:MI T1\r\n"},
        {"empty list", ":ISUP\r\n:MI T1\r\n"},
        {"list line of two tokens", ":ISUP\r\n<Test one> T1\r\n"},
        {"list line of four tokens", ":ISUP\r\nA T1 ITU_MTP extra\r\n"},
    };
    for (const Case& c : lists) {
        sink.Clear();
        const std::string path = WriteFile("LIST.ICF", c.text);
        DecodeCallControlMessage(qd, MessageView(qd, 11), path, "BICC", -1,
                                 0);  // a protocol switch resets
        DecodeRlc(path);
        EXPECT_EQ(Lines().back(), "Can not find configuration data in ISUP config file : " + path)
            << c.name;
        EXPECT_FALSE(Decoded()) << c.name;
    }
}

TEST_F(ConfigTest, ListHeaderIsMatchedUpperCasedAndTrimmed) {
    // The list reader upper-cases the line; the loader looks for ":ISUP" as
    // written, so a lower-case header lists entries that never load.
    const std::string path = WriteFile("ISUP.ICF", Edited(":ISUP\r\n", "  :isup  \r\n"));
    EXPECT_EQ(GetCallControlState(qd).protocolWord, "");
    GetCallControlState(qd).protocolWord = "ISUP";
    EXPECT_EQ(ReadConfigurationList(qd, path), 2);
    EXPECT_EQ(State().list[0].displayName, "Test one");
    EXPECT_EQ(State().list[0].mtpStandard, kItu);
    EXPECT_EQ(State().list[1].mtpStandard, 0);
    DecodeRlc(path);
    EXPECT_FALSE(Decoded());
}

// The list is kept while its file stays as it was; a file written again,
// even at the same size and time, or a new protocol word reads it again.
TEST_F(ConfigTest, ListIsReadAgainWhenTheFileOrProtocolChanges) {
    GetCallControlState(qd).protocolWord = "ISUP";
    const std::string path = WriteFile("ISUP.ICF", kTestTable);
    ASSERT_EQ(ReadConfigurationList(qd, path), 2);
    EXPECT_EQ(ReadConfigurationList(qd, path), 2);
    EXPECT_EQ(State().list[0].displayName, "Test one");

    const auto time = std::filesystem::last_write_time(path);
    WriteFile("ISUP.ICF", Edited("<Test one>", "<Test 1ne>"));
    std::filesystem::last_write_time(path, time);
    ASSERT_EQ(ReadConfigurationList(qd, path), 2);
    EXPECT_EQ(State().list[0].displayName, "Test 1ne");

    GetCallControlState(qd).protocolWord = "BICC";
    EXPECT_EQ(ReadConfigurationList(qd, path), 0);
    GetCallControlState(qd).protocolWord = "ISUP";
    EXPECT_EQ(ReadConfigurationList(qd, path), 2);
}

TEST_F(ConfigTest, StandardWithoutEntryAndStandardZero) {
    const std::string path = WriteFile("ISUP.ICF", kTestTable);
    SetStandard(kJapan);
    DecodeRlc(path);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "", "Can not find ISUP configuration for current MTP Type.", ""}));
    // Not filled: the next message tries again and prints the line again.
    sink.Clear();
    DecodeRlc(path);
    EXPECT_EQ(Lines().size(), 3U);

    sink.Clear();
    SetStandard(0);
    DecodeRlc(path);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "", "Invalid MTP Type. Can not find ISUP configuration for this MTP Type.", ""}));
}

TEST_F(ConfigTest, LoadedConfigurationStaysWhenANewStandardHasNone) {
    const std::string path = WriteFile("ISUP.ICF", kTestTable);
    DecodeRlc(path);
    ASSERT_TRUE(Decoded());
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"Test one\""));
    sink.Clear();
    SetStandard(kAnsi);
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("Can not find ISUP configuration for current MTP Type."));
    EXPECT_TRUE(Decoded());
    // Every message under that standard prints the line again.
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("Can not find ISUP configuration for current MTP Type."));
}

TEST_F(ConfigTest, FaultyLinesLeaveTheConfigurationUnloaded) {
    struct Case {
        const char* name;
        std::string from, to;
        bool loads;
    };
    const Case cases[] = {
        {"message code above 255", "19 BLO <Blocking>", "256 BLO <Blocking>", false},
        {"message line of two tokens", "19 BLO <Blocking>", "19 BLO", false},
        {"parameter line of three tokens", "2 <Transmission medium requirement>",
         "2 TMR <Transmission medium requirement>", false},
        {"layout line of four tokens", "PI TMR 2 F 1", "PI TMR 2 F", false},
        {"layout message line of three tokens", "MI 19 BLO x", "MI 19 BLO", false},
        {"decode-number line of two tokens", "6 256 x", "6 256", false},
        {"comment indented inside a section", "19 BLO <Blocking>",
         "19 BLO <Blocking>\r\n  # not a comment here", false},
        {"no decode-number section", ":PIMAP T1\r\n6 256 x\r\n", "", false},
        {"section opened twice", ":PI T1\r\n", ":PI T1\r\n:PI T1\r\n", false},
        {"list header met again", ":END T1", ":ISUP\r\n:ISUP\r\n:END T1", true},
        {"line of twelve tokens", "19 BLO <Blocking>",
         "19 BLO <Blocking>\r\n1 2 3 4 5 6 7 8 9 10 11 12", false},
        {"comment in column 1 inside a section", "19 BLO <Blocking>",
         "19 BLO <Blocking>\r\n# a comment", true},
        {"script line of two tokens keeps what was read", ":END T1",
         ":PIDECODE T1\r\n6 x\r\n:END T1", true},
        {"header of another configuration inside a section", "19 BLO <Blocking>",
         "19 BLO <Blocking>\r\n:MISETUP T2", true},
        {"code that is not a number reads as 0", "19 BLO <Blocking>", "X BLO <Blocking>", true},
    };
    for (const Case& c : cases) {
        sink.Clear();
        const std::string path = WriteFile("ISUP.ICF", Edited(c.from, c.to));
        DecodeCallControlMessage(qd, MessageView(qd, 11), path, "BICC", -1, 0);
        DecodeRlc(path);
        EXPECT_EQ(Decoded(), c.loads) << c.name;
        EXPECT_EQ(State().loaded, c.loads) << c.name;
    }
}

TEST_F(ConfigTest, LayoutOfMoreThanSeventyEntriesIsFaulty) {
    std::string entries;
    for (int k = 0; k < 69; ++k) entries += "PI NCI 6 F 1\r\n";
    GetCallControlState(qd).protocolWord = "ISUP";
    const std::string full =
        Edited("MI 19 BLO x\r\nPI MT 0 F 1\r\n", "MI 19 BLO x\r\nPI MT 0 F 1\r\n" + entries);
    EXPECT_TRUE(LoadIcfConfiguration(qd, WriteFile("A.ICF", full), "T1"));
    EXPECT_TRUE(State().Tables().layouts[19][70].defined);
    const std::string over =
        Edited("MI 19 BLO x\r\nPI MT 0 F 1\r\n",
               "MI 19 BLO x\r\nPI MT 0 F 1\r\n" + entries + "PI NCI 6 F 1\r\n");
    ClearConfigurationTables(qd);
    EXPECT_FALSE(LoadIcfConfiguration(qd, WriteFile("B.ICF", over), "T1"));
}

TEST_F(ConfigTest, SectionContentsAsRead) {
    const std::string path =
        WriteFile("ISUP.ICF", Edited(":END T1",
                                     ":PIDECODE T1\r\n4 x SCRIPT.TXT\r\n:END T1\r\n"
                                     ":PIDECODE T1\r\n6 x LATE.TXT"));
    GetCallControlState(qd).protocolWord = "ISUP";
    ClearConfigurationTables(qd);
    ASSERT_TRUE(LoadIcfConfiguration(qd, path, "T1"));
    const auto& s = State();
    EXPECT_EQ(s.Tables().messages[1].abbreviation, "IAM");
    EXPECT_EQ(s.Tables().messages[1].name, "Initial address");
    EXPECT_EQ(s.Tables().parameters[6].decodeNumber, 256);
    EXPECT_EQ(s.Tables().parameters[4].scriptName, "SCRIPT.TXT");
    EXPECT_EQ(s.Tables().parameters[6].scriptName, "");  // after :END nothing is taken
    const auto& cdpn = s.Tables().layouts[1][4];
    EXPECT_EQ(cdpn.parameterCode, 4);
    EXPECT_EQ(cdpn.part, CallControlPart::kVariable);
    EXPECT_EQ(cdpn.fixedLength, 2);
    EXPECT_EQ(cdpn.maximumLength, -1);
    EXPECT_FALSE(s.Tables().layouts[1][6].defined);
}

TEST_F(ConfigTest, ScriptLineBeforeItsParameterLineHasNoEffect) {
    const std::string path =
        WriteFile("ISUP.ICF", Edited(":PI T1\r\n", ":PIDECODE T1\r\n6 x EARLY.TXT\r\n:PI T1\r\n"));
    GetCallControlState(qd).protocolWord = "ISUP";
    ClearConfigurationTables(qd);
    ASSERT_TRUE(LoadIcfConfiguration(qd, path, "T1"));
    EXPECT_EQ(State().Tables().parameters[6].scriptName, "");
}

TEST_F(ConfigTest, LayoutLineBeforeAnyMessageLineBelongsToCodeZero) {
    const std::string path =
        WriteFile("ISUP.ICF", Edited("MI 0 ZERO x\r\nPI MT 0 F 1\r\n", "pi MT 6 F 3-9 extra\r\n"));
    GetCallControlState(qd).protocolWord = "ISUP";
    ClearConfigurationTables(qd);
    ASSERT_TRUE(LoadIcfConfiguration(qd, path, "T1"));
    const auto& e = State().Tables().layouts[0][1];
    EXPECT_TRUE(e.defined);
    EXPECT_EQ(e.parameterCode, 6);
    EXPECT_EQ(e.fixedLength, 3);
    EXPECT_EQ(e.maximumLength, 9);
    EXPECT_TRUE(e.sixthToken);
}

TEST_F(ConfigTest, LayoutLengthsPastTheirFieldStandAtItsEnd) {
    // The lengths live in 16-bit fields: a longer number must not wrap round
    // to some other length (55555555551 read as 1,000,000 once wrapped to
    // 16,960).
    struct Case {
        const char* token;
        int fixed, maximum;
    };
    const Case cases[] = {
        {"55555555551", 32767, 0}, {"32767-32768", 32767, 32767}, {"70000-?", 32767, -1},
        {"0-70000", 0, 32767},     {"2-55555555551", 2, 32767},
    };
    for (const Case& c : cases) {
        const std::string path = WriteFile(
            "ISUP.ICF",
            Edited("PI NCI 6 F 1\r\nMI 1", "PI NCI 6 F " + std::string(c.token) + "\r\nMI 1"));
        GetCallControlState(qd).protocolWord = "ISUP";
        ClearConfigurationTables(qd);
        ASSERT_TRUE(LoadIcfConfiguration(qd, path, "T1")) << c.token;
        const auto& e = State().Tables().layouts[0][2];
        EXPECT_EQ(e.parameterCode, 6) << c.token;
        EXPECT_EQ(e.fixedLength, c.fixed) << c.token;
        EXPECT_EQ(e.maximumLength, c.maximum) << c.token;
    }
}

TEST_F(ConfigTest, UnderlineOptionStaysOnForTheRun) {
    const std::string underlined =
        WriteFile("U.ICF", ":UNDERLINE_MSG_PARA_NAME\r\n" + std::string(kTestTable));
    DecodeRlc(underlined);
    EXPECT_TRUE(HasLine("================================"));
    EXPECT_TRUE(GetUnderlineOption(qd));
    // Another table without the option: still on.
    const std::string plain = WriteFile("P.ICF", kTestTable);
    DecodeCallControlMessage(qd, MessageView(qd, 11), plain, "BICC", -1, 0);
    DecodeRlc(plain);
    EXPECT_TRUE(GetUnderlineOption(qd));
    ClearIsupConfigurationLoaded(qd);
    EXPECT_FALSE(GetUnderlineOption(qd));
}

TEST_F(ConfigTest, ProtocolSwitchReloadsAndSamePathIsNotReadAgain) {
    const std::string path = WriteFile("ISUP.ICF", kTestTable);
    DecodeRlc(path);
    ASSERT_TRUE(Decoded());
    // A changed path takes effect only after a protocol change.
    const std::string other = Folder() + "/MISSING.ICF";
    sink.Clear();
    DecodeRlc(other);
    EXPECT_TRUE(Decoded());
    sink.Clear();
    DecodeCallControlMessage(qd, MessageView(qd, 11), other, "BICC", -1, 0);
    EXPECT_EQ(Lines().back(), "Can not read/create BICC configuration file : " + other);
    EXPECT_EQ(GetCallControlProtocolName(qd), "BICC");
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(Decoded());
}

// Two entries for the ITU-T standard.
constexpr std::string_view kTwoEntries =
    ":ISUP\r\n<Test one> T1 ITU_MTP\r\n<Test two> T1 ITU_MTP\r\n";

TEST_F(ConfigTest, TwoEntriesWithoutUserInputLoadTheFirst) {
    qd.SetRequestUserInput(false);
    const std::string path =
        WriteFile("ISUP.ICF", Edited(":ISUP\r\n<Test one> T1 ITU_MTP\r\n", kTwoEntries));
    DecodeRlc(path);
    EXPECT_TRUE(ui.ListChoices().empty());
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"Test one\""));
}

TEST_F(ConfigTest, TwoEntriesWithUserInputAskInFileOrder) {
    qd.SetRequestUserInput(true);
    const std::string path =
        WriteFile("ISUP.ICF", Edited(":ISUP\r\n<Test one> T1 ITU_MTP\r\n", kTwoEntries));
    ui.QueueListAnswer(std::string("Test two "));
    DecodeRlc(path);
    ASSERT_EQ(ui.ListChoices().size(), 1U);
    const auto& request = ui.ListChoices()[0];
    EXPECT_EQ(request.title, "Select ISUP Protocol");
    EXPECT_EQ(request.lines,
              (std::vector<std::string>{"More that one ISUP Protocols exist for ITU MTP",
                                        "Please select a protocol"}));
    EXPECT_EQ(request.listLabel, "Protocol Name :");
    EXPECT_EQ(request.items, (std::vector<std::string>{"Test one", "Test two"}));
    EXPECT_EQ(request.preselected, 0U);
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"Test two\""));
    // Same standard: not asked again.
    DecodeRlc(path);
    EXPECT_EQ(ui.ListChoices().size(), 1U);
}

TEST_F(ConfigTest, CancelledChoiceAsksAgainUntilLoadedThenStaysStuck) {
    qd.SetRequestUserInput(true);
    const std::string path =
        WriteFile("ISUP.ICF", Edited(":ISUP\r\n<Test one> T1 ITU_MTP\r\n", kTwoEntries));
    ui.QueueListAnswer(std::nullopt);
    DecodeRlc(path);
    EXPECT_FALSE(Decoded());
    // Nothing filled yet: asked again; without a queued answer the first item.
    DecodeRlc(path);
    EXPECT_EQ(ui.ListChoices().size(), 2U);
    EXPECT_TRUE(Decoded());
    // Another standard with two entries, cancelled: messages stay undecoded
    // while the standard stays.
    SetStandard(kAnsi);
    GetCallControlState(qd).list[0].mtpStandard = kAnsi;
    GetCallControlState(qd).list[1].mtpStandard = kAnsi;
    ui.QueueListAnswer(std::nullopt);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_FALSE(Decoded());
    sink.Clear();
    DecodeRlc(path);
    EXPECT_FALSE(Decoded());
    EXPECT_EQ(ui.ListChoices().size(), 3U);
}

TEST_F(ConfigTest, NewChoiceOfTheSameConfigurationReadsAChangedFile) {
    const std::string path =
        WriteFile("ISUP.ICF", Edited("<Elsewhere> T2 BOGUS_MTP", "<Test one MPT> T1 MPT_MTP"));
    DecodeRlc(path);
    ASSERT_TRUE(Decoded());
    SetStandard(3);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"Test one MPT\""));
    EXPECT_TRUE(Decoded());
    // The file changes under the same name: the next choice reads it.
    std::string text(kTestTable);
    text.replace(text.find("<Elsewhere> T2 BOGUS_MTP"), 24, "<Test one MPT> T1 MPT_MTP");
    text.replace(text.find("<Release complete>"), 18, "<Release done>");
    WriteFile("ISUP.ICF", text);
    SetStandard(kItu);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("RLC, Release done, MI = 16"));
}

// Messages switching between two MTP standards with a configuration each:
// every configuration is loaded once and taken again at each switch back,
// until the file changes.
TEST_F(ConfigTest, StandardsTakingTurnsReuseTheirLoads) {
    const auto withSecond = [](std::string_view releaseName) {
        std::string text(kTestTable);
        text.replace(text.find("<Elsewhere> T2 BOGUS_MTP"), 24, "<Test two> T2 MPT_MTP");
        text.replace(text.find("<Release complete>"), 18, releaseName);
        std::string second(kTestTable.substr(kTestTable.find(":MI T1")));
        for (std::size_t at = second.find(" T1\r\n"); at != std::string::npos;
             at = second.find(" T1\r\n", at)) {
            second.replace(at, 3, " T2");
        }
        second.replace(second.find("<Release complete>"), 18, "<Release two>");
        return text + second;
    };
    const std::string path = WriteFile("ISUP.ICF", withSecond("<Release complete>"));
    struct Turn {
        int standard;
        const char* line;
    };
    const Turn turns[] = {
        {kItu, "RLC, Release complete, MI = 16"},
        {3, "RLC, Release two, MI = 16"},
        {kItu, "RLC, Release complete, MI = 16"},
        {3, "RLC, Release two, MI = 16"},
    };
    std::shared_ptr<const CallControlTables> first[2];
    for (const Turn& turn : turns) {
        sink.Clear();
        SetStandard(turn.standard);
        DecodeRlc(path);
        EXPECT_TRUE(HasLine(turn.line)) << turn.line;
        auto& loaded = first[turn.standard == kItu ? 0 : 1];
        if (loaded == nullptr) loaded = State().tables;
        EXPECT_EQ(State().tables, loaded) << "tables read again for standard " << turn.standard;
    }
    // The file changes: each configuration is read again at its next turn.
    WriteFile("ISUP.ICF", withSecond("<Release done>"));
    SetStandard(kItu);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("RLC, Release done, MI = 16"));
    EXPECT_NE(State().tables, first[0]);
    SetStandard(3);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("RLC, Release two, MI = 16"));
    // Rewritten at the same size with its time set back: the file's change
    // time still tells, and the next turn reads it.
    const auto time = std::filesystem::last_write_time(path);
    WriteFile("ISUP.ICF", withSecond("<Release d0ne>"));
    std::filesystem::last_write_time(path, time);
    SetStandard(kItu);
    sink.Clear();
    DecodeRlc(path);
    EXPECT_TRUE(HasLine("RLC, Release d0ne, MI = 16"));
}

TEST_F(ConfigTest, ChosenNameNotInTheListChangesNothing) {
    const std::string path = WriteFile("ISUP.ICF", kTestTable);
    DecodeRlc(path);
    ASSERT_TRUE(State().loaded);
    ApplyChosenConfiguration(qd, "No such name");
    EXPECT_TRUE(State().loaded);
    EXPECT_EQ(State().chosenDisplayName, "Test one");
    ApplyChosenConfiguration(qd, "");
    EXPECT_FALSE(State().loaded);
}

TEST_F(ConfigTest, DeliveredTableLoadsForItuAndMptButNotJapan) {
    const std::string path = std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF";
    for (const int standard : {kItu, 3}) {
        sink.Clear();
        SetStandard(standard);
        DecodeIsup(path, "D5 00 10 00");
        EXPECT_TRUE(HasLine("Current ISUP configuration is \"ITU-T ISUP (Q.763 12/1999)\""))
            << standard;
    }
    sink.Clear();
    SetStandard(kJapan);
    DecodeIsup(path, "D5 00 10 00");
    EXPECT_TRUE(HasLine("Can not find ISUP configuration for current MTP Type."));
    EXPECT_FALSE(GetUnderlineOption(qd));
}

}  // namespace
}  // namespace quorvan::cctest
