// The main window's rules without widgets: toolbar enabling, search, the
// names Save As proposes, the unformatted-octets choices and the viewer
// hand-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "capture/CaptureConfigSeam.h"
#include "framework/ErrorLines.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ui/DecodeOctets.h"
#include "framework/ui/ViewerHandoff.h"
#include "framework/ui/WindowLogic.h"
#include "platform/HeadlessUi.h"

namespace {

namespace fs = std::filesystem;
using quorvan::QuorvanDecoder;
using namespace quorvan::ui;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ToolbarTest : public ::testing::Test {
  protected:
    uitest::ProgramHome home{"toolbar"};
    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    WindowState ws;
};

TEST_F(ToolbarTest, TableTellsButtonsApartByTag) {
    const auto& buttons = ToolbarButtons();
    for (int n = 1; n <= kToolbarButtons; ++n)
        EXPECT_EQ(buttons[static_cast<std::size_t>(n - 1)].number, n);
    for (const int separator : {1, 5, 10, 12, 15, 17, 21, 25}) {
        EXPECT_TRUE(buttons[static_cast<std::size_t>(separator - 1)].tag.empty()) << separator;
    }
    ASSERT_NE(FindToolbarButton("READ_QUORVAN"), nullptr);
    EXPECT_EQ(FindToolbarButton("READ_QUORVAN")->number, 26);
    EXPECT_EQ(FindToolbarButton("DCODE")->face, "DE-CODE");
    EXPECT_EQ(FindToolbarButton("nothing"), nullptr);
}

TEST_F(ToolbarTest, MtpStandardButtonsAreExclusive) {
    for (const char* tag : {"ANSI", "ITU", "MPT", "TTC"}) {
        ToolbarClick(qd, tag);
        const ToolbarState st = ToolBarUpdate(qd, ws);
        for (const char* other : {"ANSI", "ITU", "MPT", "TTC"}) {
            EXPECT_EQ(st.ByTag(other).pressed, std::string(other) == tag) << tag << " " << other;
        }
    }
}

TEST_F(ToolbarTest, SccpDefaultsExcludeEachOther) {
    ToolbarClick(qd, "SCCP_BSS");
    EXPECT_EQ(qd.GetSccpCoDefault(), "BSSAP");
    ToolbarClick(qd, "SCCP_RANAP");
    EXPECT_EQ(qd.GetSccpCoDefault(), "RANAP");
    ToolbarState st = ToolBarUpdate(qd, ws);
    EXPECT_FALSE(st.ByTag("SCCP_BSS").pressed);
    EXPECT_TRUE(st.ByTag("SCCP_RANAP").pressed);
    ToolbarClick(qd, "SCCP_RANAP");  // a second press switches it off
    EXPECT_EQ(qd.GetSccpCoDefault(), "None");
    ToolbarClick(qd, "IUP");
    EXPECT_TRUE(ToolBarUpdate(qd, ws).ByTag("IUP").pressed);
}

TEST_F(ToolbarTest, Asn1ButtonsAndDecodeOfInterpretedValues) {
    ws.asn1ButtonsVisible = true;
    EXPECT_FALSE(ToolBarUpdate(qd, ws).ByTag("DCODE").enabled);
    ToolbarClick(qd, "TCAPASN1");
    ToolbarClick(qd, "DCODE");
    ToolbarState st = ToolBarUpdate(qd, ws);
    EXPECT_TRUE(st.ByTag("TCAPASN1").pressed);
    EXPECT_TRUE(st.ByTag("DCODE").enabled);
    EXPECT_TRUE(st.ByTag("DCODE").pressed);

    // With PER off, switching TCAP ASN.1 off also ends decoding of
    // interpreted values, and its button is disabled.
    ToolbarClick(qd, "TCAPASN1");
    EXPECT_FALSE(qd.printDecodedInterpretedValues());
    st = ToolBarUpdate(qd, ws);
    EXPECT_FALSE(st.ByTag("DCODE").enabled);
    EXPECT_FALSE(st.ByTag("DCODE").pressed);

    // With PER still on, it stays.
    ToolbarClick(qd, "TCAPASN1");
    ToolbarClick(qd, "ASN1PER");
    ToolbarClick(qd, "DCODE");
    ToolbarClick(qd, "TCAPASN1");
    EXPECT_TRUE(qd.printDecodedInterpretedValues());

    // Hidden without the ASN.1 module folders.
    ws.asn1ButtonsVisible = false;
    st = ToolBarUpdate(qd, ws);
    EXPECT_FALSE(st.ByTag("TCAPASN1").visible);
    EXPECT_FALSE(st.ByTag("DCODE").visible);
    EXPECT_TRUE(st.ByTag("ASN1PER").visible);
}

TEST_F(ToolbarTest, CaptureExportReleasesAndDisablesTheAsn1Buttons) {
    ws.asn1ButtonsVisible = true;
    ToolbarClick(qd, "TCAPASN1");
    ToolbarClick(qd, "ASN1PER");
    ToolbarClick(qd, "DCODE");
    std::string status = "Default";
    quorvan::SetPcapExport(qd, true, status);
    const ToolbarState st = ToolBarUpdate(qd, ws);
    for (const char* tag : {"TCAPASN1", "ASN1PER", "DCODE"}) {
        EXPECT_FALSE(st.ByTag(tag).pressed) << tag;
        EXPECT_FALSE(st.ByTag(tag).enabled) << tag;
    }
    EXPECT_FALSE(qd.interpretTcapAsn1());
    EXPECT_FALSE(qd.Get_InterpretAsn1PER());
    // The hex-export buttons never have anything to show.
    EXPECT_FALSE(st.ByTag("ETH_MTP3").enabled);
    EXPECT_FALSE(st.ByTag("ETH_SCTP").enabled);
}

TEST_F(ToolbarTest, ViewerAndCdmaButtonsFollowTheirFiles) {
    EXPECT_FALSE(ToolBarUpdate(qd, ws).ByTag("READ_QUORVAN").enabled);
    std::ofstream(PellavueProgram()) << "#!/bin/sh\n";
    EXPECT_TRUE(ToolBarUpdate(qd, ws).ByTag("READ_QUORVAN").enabled);

    // Without the CDMA tables the button is disabled and a press changes nothing.
    EXPECT_FALSE(ToolBarUpdate(qd, ws).ByTag("CDMA").enabled);
    ToolbarClick(qd, "CDMA");
    EXPECT_FALSE(qd.GetCdmaBss());
}

TEST_F(ToolbarTest, DirectOutputAsksForItsFileAndWritesItsHeading) {
    int cleared = 0;
    // Cancelled: stays off.
    ToggleDirectOutput(qd, ws, [&] { ++cleared; });
    EXPECT_FALSE(ws.directOutput);
    EXPECT_EQ(ui.FileDialogs().back().fileName, "DirectOutputToFile.quorvan.txt");

    const fs::path file = home.Path() / "direct.txt";
    ui.QueueFileAnswer(file.string());
    ToggleDirectOutput(qd, ws, [&] { ++cleared; });
    EXPECT_TRUE(ws.directOutput);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(ToolBarUpdate(qd, ws).ByTag("DFO").pressed);
    ToggleDirectOutput(qd, ws, [&] { ++cleared; });
    EXPECT_FALSE(ws.directOutput);
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.rfind(std::string(80, '-') +
                             "\r\nQUORVAN.EXE                              Last modified on : ",
                         0),
              0u);
    EXPECT_NE(text.find("\r\nDate : "), std::string::npos);
    EXPECT_NE(text.find("\r\nTime : "), std::string::npos);
}

// ---- Find --------------------------------------------------------------------

TEST(FindInPane, DirectionsAndLetterCase) {
    const std::string pane = "abc ABC abc\naaaa";
    struct Case {
        const char* what;
        std::int16_t direction;
        bool matchCase;
        int selStart;
        int selLength;
        std::optional<int> expected;
    } const cases[] = {
        {"abc", 1, false, 0, 0, 0},  // from the caret
        {"abc", 1, false, 0, 3, 4},  // from a selected match: the next one
        {"abc", 1, true, 0, 3, 8},   // case counts
        {"ABC", 1, true, 5, 0, std::nullopt},
        {"aa", 1, false, 12, 2, 13},            // overlapping the selected match
        {"abc", 2, false, 0, 0, std::nullopt},  // up from the very start
        {"abc", 2, false, 8, 3, 4},             // up from a selected match
        {"abc", 2, true, 8, 3, 0},
        {"abc", 2, false, 7, 0, 4},  // wholly within the first 8 characters
        {"abc", 2, false, 6, 0, 4},  // "ABC" ends at the 7th character
        {"abc", 2, true, 6, 0, 0},
        {"abc", 2, false, 5, 0, 0},
        {"", 1, false, 0, 0, std::nullopt},
        {"abc", 1, false, 50, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        FindSettings find;
        find.text = c.what;
        find.direction = c.direction;
        find.matchCase = c.matchCase;
        EXPECT_EQ(FindInPane(pane, c.selStart, c.selLength, find), c.expected)
            << c.what << " dir " << c.direction << " case " << c.matchCase << " at " << c.selStart;
    }
}

TEST(FindInPane, FailureTextAndFindNextEnabling) {
    FindSettings find;
    find.text = "SCCP";
    find.direction = 2;
    EXPECT_EQ(FindFailureText(find), "Cannot find 'SCCP'\n\nSearch Direction : Up");
    find.direction = 1;
    EXPECT_EQ(FindFailureText(find), "Cannot find 'SCCP'\n\nSearch Direction : Down");

    EXPECT_FALSE(FindNextEnabled(find, ""));  // no search made yet
    find.searchMade = true;
    EXPECT_TRUE(FindNextEnabled(find, ""));
    EXPECT_TRUE(FindNextEnabled(find, "sccp"));
    EXPECT_FALSE(FindNextEnabled(find, "other"));
    find.matchCase = true;
    EXPECT_FALSE(FindNextEnabled(find, "sccp"));
    EXPECT_TRUE(FindNextEnabled(find, "SCCP"));

    WindowState ws;
    ws.find = find;
    ResetFindAtSessionEnd(ws);
    EXPECT_EQ(ws.find.text, "SCCP");
    EXPECT_EQ(ws.find.direction, 1);
    EXPECT_FALSE(ws.find.matchCase);
}

// ---- Names -------------------------------------------------------------------

TEST(ErrorBoxesInTheBackground, PerMessageBoxesAndTheirOutputLines) {
    using platform::BoxButtons;
    using platform::BoxIcon;
    using quorvan::ErrorBoxOutputLines;
    using quorvan::IsPerMessageErrorBox;
    struct Case {
        std::string text;
        BoxButtons buttons;
        BoxIcon icon;
        std::vector<std::string> lines;  // empty: no per-message box
    };
    const Case cases[] = {
        {"Can not find SCCP-User\n\nInput Line Number : 3\n\nReport each error ?",
         BoxButtons::YesNo,
         BoxIcon::Error,
         {"Can not find SCCP-User", "", "Input Line Number : 3"}},
        {"Error : Can not find 'Begin Msg' for otid = 01\r\nCurrent Msg = Continue\n\n"
         "Report each error?",
         BoxButtons::YesNo,
         BoxIcon::Warning,
         {"Error : Can not find 'Begin Msg' for otid = 01", "Current Msg = Continue"}},
        {"Error : Non hex characters.\nDiscarding this line.\n\nReport each error ?  \n",
         BoxButtons::YesNo,
         BoxIcon::Error,
         {"Error : Non hex characters.", "Discarding this line."}},
        {"Error : SCCP : Can not find stored segments, SegLocRef = 02\n",
         BoxButtons::Ok,
         BoxIcon::Error,
         {"Error : SCCP : Can not find stored segments, SegLocRef = 02"}},
        {"WARNING : Unknown parameter",
         BoxButtons::Ok,
         BoxIcon::Warning,
         {"WARNING : Unknown parameter"}},
        // Not for one message: a question, a failure of the run, a note.
        {"Error : SCCP : All records in use.", BoxButtons::OkCancel, BoxIcon::Error, {}},
        {"Error : Index outside", BoxButtons::Ok, BoxIcon::None, {}},
        {"Report each error ?", BoxButtons::YesNo, BoxIcon::Error, {}},
        {"Cannot find 'abc'\n\nSearch Direction : Up", BoxButtons::Ok, BoxIcon::Warning, {}},
        {"Error: Command line 'Output File' already exists.\n\nOverwrite ?",
         BoxButtons::YesNo,
         BoxIcon::Warning,
         {}},
        {"cannot read input file (No such file)\n\nFile : x.pcap",
         BoxButtons::Ok,
         BoxIcon::Error,
         {}},
    };
    for (const Case& c : cases) {
        platform::MessageBox box;
        box.text = c.text;
        box.buttons = c.buttons;
        box.icon = c.icon;
        EXPECT_EQ(IsPerMessageErrorBox(box), !c.lines.empty()) << c.text;
        if (!c.lines.empty()) {
            EXPECT_EQ(ErrorBoxOutputLines(c.text), c.lines) << c.text;
        }
    }
}

TEST(SaveAsNames, FromTheInputFile) {
    uitest::ProgramHome home("names");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    EXPECT_EQ(ProposedSaveAsName(qd), "quorvan.txt");

    struct Case {
        const char* input;
        int type;
        const char* expected;
    } const cases[] = {
        {"/traces/run.1.log", 0, "/traces/run.1.quorvan.txt"},
        {"/traces.d/run", 0, "/traces.d/run.quorvan.txt"},
        {"C:\\traces.d\\run", 0, "C:\\traces.d\\run.quorvan.txt"},
        {"/traces/run.log", 1, "/traces/run.quorvan.cap"},
        {"/traces/run.log", 2, ""},
        {"   ", 0, "quorvan.txt"},
    };
    for (const Case& c : cases) {
        std::string name = c.input;
        EXPECT_EQ(GetOpenFileQuorvanName(qd, name, c.type), c.expected) << c.input;
    }

    // An empty name takes the current input file, also for the caller.
    qd.Set_OpenFileName("/traces/run.1.log");
    std::string name;
    EXPECT_EQ(GetOpenFileQuorvanName(qd, name, 0), "/traces/run.1.quorvan.txt");
    EXPECT_EQ(name, "/traces/run.1.log");
    EXPECT_EQ(ProposedSaveAsName(qd), "/traces/run.1.quorvan.txt");
    qd.SetClipBoard(true);
    EXPECT_EQ(ProposedSaveAsName(qd), "Clipboard.quorvan.txt");
}

TEST(SaveAsNames, PaneTextIsWrittenWithCrLf) {
    uitest::ProgramHome home("panesave");
    const fs::path file = home.Path() / "out.txt";
    EXPECT_TRUE(SavePaneText(file, "a\nb\r\nc"));
    EXPECT_EQ(ReadAll(file), "a\r\nb\r\nc");
    EXPECT_FALSE(SavePaneText(home.Path() / "missing" / "out.txt", "a"));
}

// ---- Unformatted octets --------------------------------------------------------

TEST(DecodeOctetsChoices, RememberedWordsAndHeader) {
    uitest::ProgramHome home("octets");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);

    // Nothing remembered: File, Hex, "MTP3, SIO".
    OctetsChoice choice = RememberedOctetsChoice(qd);
    EXPECT_EQ(choice.input, OctetsInput::File);
    EXPECT_EQ(choice.format, OctetsFormat::Hex);
    EXPECT_EQ(FirstOctetOptions()[static_cast<std::size_t>(choice.firstOctet)].caption,
              "MTP3, SIO");

    // "IP" has no word of its own: the next opening selects "MTP3, SIO".
    choice.firstOctet = 11;
    ASSERT_EQ(FirstOctetOptions()[11].caption, "IP");
    choice.input = OctetsInput::Keyboard;
    choice.format = OctetsFormat::Decimal;
    RememberOctetsChoice(qd, choice);
    EXPECT_EQ(qd.GetDUOFirstOctetIs(), "MTP3-SIO");
    EXPECT_EQ(qd.GetDUOInputType(), "Keyboard");
    EXPECT_EQ(qd.GetDUOOctetFormat(), "Decimal");

    // MTP2 with Annex A round trip.
    choice.firstOctet = kMtp2Option;
    choice.annexA = true;
    RememberOctetsChoice(qd, choice);
    EXPECT_EQ(qd.GetDUOFirstOctetIs(), "MTP2-BSN-G703-ANNEX-A");
    const OctetsChoice back = RememberedOctetsChoice(qd);
    EXPECT_EQ(back.firstOctet, kMtp2Option);
    EXPECT_TRUE(back.annexA);
    EXPECT_EQ(OctetsRawDecodeHeader(back),
              (std::vector<std::string>{":DATA_DEC", ":START_MTP2_ANNEX_A", ":TCAP_CDPASSN 0"}));

    // A remembered "Binary" sends no format line; it is never saved.
    qd.SetDUOOctetFormat("Binary");
    OctetsChoice binary = RememberedOctetsChoice(qd);
    EXPECT_EQ(binary.format, OctetsFormat::Binary);
    binary.firstOctet = 2;
    EXPECT_EQ(OctetsRawDecodeHeader(binary),
              (std::vector<std::string>{":START_SCCP", ":TCAP_CDPASSN 0"}));
    RememberOctetsChoice(qd, binary);
    EXPECT_EQ(qd.GetDUOOctetFormat(), "Hex");

    // OK enabling.
    OctetsChoice file;
    file.fileName = (home.Path() / "none.txt").string();
    EXPECT_FALSE(OctetsOkEnabled(file, true));
    file.fileName = (home.Path() / "SAMPLES" / "sample-trace.txt").string();
    EXPECT_TRUE(OctetsOkEnabled(file, false));
    OctetsChoice clip;
    clip.input = OctetsInput::Clipboard;
    EXPECT_FALSE(OctetsOkEnabled(clip, false));
    EXPECT_TRUE(OctetsOkEnabled(clip, true));
}

// A user interface whose clipboard the test watches.
class ClipboardUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> clipboard = std::string("the user's own text");
    int writes = 0;
    std::optional<std::string> ClipboardText() override { return clipboard; }
    void SetClipboardText(std::string_view text) override {
        ++writes;
        clipboard = std::string(text);
    }
};

TEST(DecodeOctetsChoices, KeyboardOctetsDecodeWithoutTouchingTheClipboard) {
    uitest::ProgramHome home("keyboard");
    ClipboardUi ui;
    QuorvanDecoder qd(ui);
    OctetsChoice choice;
    choice.input = OctetsInput::Keyboard;
    choice.firstOctet = 2;  // "SCCP, MessageType"
    choice.keyboardText = "09 81 03";
    DecodeUnformattedOctets(qd, choice);
    EXPECT_EQ(ui.writes, 0);
    EXPECT_EQ(ui.clipboard, "the user's own text");
    EXPECT_NE(ui.OutputText().find("09 81 03"), std::string::npos) << ui.OutputText();
    EXPECT_NE(ui.OutputText().find("SCCP"), std::string::npos) << ui.OutputText();
    EXPECT_NE(ui.OutputText().find("Start reading data from KEYBOARD"), std::string::npos);
}

// ---- Viewer hand-off -----------------------------------------------------------

TEST(ViewerHandoffTest, CommandLineAndHandedFile) {
    uitest::ProgramHome home("handoff");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    const fs::path viewerFolder = home.Path() / "TEMP" / "Pellavue";

    // Clipboard input: the fixed name and no folder.
    ViewerHandoff plan = PlanViewerHandoff(qd);
    EXPECT_EQ(plan.handedFile, (viewerFolder / "Pellavue.quorvan.txt").string());
    EXPECT_EQ(plan.argv,
              (std::vector<std::string>{PellavueProgram().string(), "-i", plan.handedFile}));

    // A trace file in an existing folder.
    const fs::path logs = home.Path() / "logs";
    fs::create_directories(logs);
    qd.Set_OpenFileName((logs / "trace.log").string());
    plan = PlanViewerHandoff(qd);
    EXPECT_EQ(plan.handedFile, (viewerFolder / "trace.quorvan.txt").string());
    EXPECT_EQ(plan.argv, (std::vector<std::string>{PellavueProgram().string(), "-i",
                                                   plan.handedFile, "-p", logs.string() + "/"}));

    // Rich-text output: the viewer's own format option, ahead of "-i".
    qd.SetPellavueOutputFileFormat(1);
    plan = PlanViewerHandoff(qd);
    EXPECT_EQ(plan.argv[1], "-t");
    EXPECT_EQ(plan.argv[2], "RTF");
    EXPECT_EQ(plan.argv[3], "-i");

    // A folder that no longer exists is left out.
    qd.SetPellavueOutputFileFormat(0);
    qd.Set_OpenFileName((home.Path() / "gone" / "trace.log").string());
    plan = PlanViewerHandoff(qd);
    EXPECT_EQ(plan.argv.size(), 3u);
}

TEST(ViewerHandoffTest, RunPellavueReplacesTheFileAndStartsTheViewer) {
    uitest::ProgramHome home("runviewer");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    const fs::path handed = home.Path() / "TEMP" / "Pellavue" / "Pellavue.quorvan.txt";
    fs::create_directories(handed.parent_path());
    std::ofstream(handed) << "old text";

    qd.SetRunPellavueMax(true);
    EXPECT_FALSE(RunPellavue(qd, "line 1\nline 2"));  // headless: nothing starts
    EXPECT_EQ(ReadAll(handed), "line 1\r\nline 2");
    ASSERT_EQ(ui.StartedPrograms().size(), 1u);
    EXPECT_TRUE(ui.StartedPrograms()[0].maximized);
    EXPECT_FALSE(ui.StartedPrograms()[0].minimized);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_NE(ui.Boxes()[0].text.find("Can not start program"), std::string::npos);
}

TEST(ViewerHandoffTest, MissingDorvantIsExplained) {
    uitest::ProgramHome home("dorvant");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    StartDorvant(qd);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(
        ui.Boxes()[0].text,
        "DRAVEL decoder is now a separate application.\n\nUse 'Dorvant.exe' to decode DRAVEL.");
    EXPECT_EQ(ui.Boxes()[0].icon, platform::BoxIcon::None);
    EXPECT_TRUE(ui.StartedPrograms().empty());

    EXPECT_EQ(DorvantProgram(), home.Path() / "Dorvant" / "dorvant");
    fs::create_directories(DorvantProgram().parent_path());
    std::ofstream(DorvantProgram()) << "#!/bin/sh\n";
    StartDorvant(qd);
    ASSERT_EQ(ui.StartedPrograms().size(), 1u);
    EXPECT_EQ(ui.StartedPrograms()[0].argv, (std::vector<std::string>{DorvantProgram().string()}));
    EXPECT_TRUE(ui.StartedPrograms()[0].minimized);
}

}  // namespace

namespace {

TEST(HelpItems, ReadMeGuideAndSavedHours) {
    uitest::ProgramHome home("help");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);

    // Read Me writes the manual when it is missing, then opens it.
    HelpReadMe(qd);
    const fs::path manual = home.Path() / "README" / "Quorvan_Readme_Screen.txt";
    EXPECT_TRUE(fs::exists(manual));
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_EQ(ui.OpenedDocuments()[0], manual.string());

    // The quick guide opens only when installed.
    HelpQuickGuide(qd);
    EXPECT_EQ(ui.OpenedDocuments().size(), 1u);
    std::ofstream(home.Path() / "README" / "QUORVAN_GUIDE.HLP") << "guide";
    HelpQuickGuide(qd);
    EXPECT_EQ(ui.OpenedDocuments().size(), 2u);

    // The headless answer is Yes: the address is opened.
    HelpRecordSavedHours(qd, "https://intranet.example/quorvan");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].title, "Record 'Saved Hours' in Tolvane");
    EXPECT_EQ(ui.Boxes()[0].buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(ui.Boxes()[0].text.rfind(
                  "If use of 'Quorvan Decoder' has saved you time then would you like "
                  "to record that in Tolvane?",
                  0),
              0u);
    EXPECT_TRUE(ui.Boxes()[0].text.ends_with("Select 'No' to return to 'Quorvan Decoder'."));
    EXPECT_EQ(ui.OpenedDocuments().back(), "https://intranet.example/quorvan");
}

TEST(TextEditorView, WritesTheCopyAndOpensIt) {
    uitest::ProgramHome home("editor");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    ViewInTextEditor(qd, "decoded\ntext");
    const fs::path copy = home.Path() / "TEMP" / "QUORVAN" / "QuorvanDecoderOutput.quorvan.txt";
    EXPECT_EQ(ReadAll(copy), "decoded\r\ntext");
    ASSERT_EQ(ui.OpenedDocuments().size(), 1u);
    EXPECT_EQ(ui.OpenedDocuments()[0], copy.string());
    // Headless, nothing opens: the box says so.
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_NE(ui.Boxes()[0].text.find("Can not start the text editor"), std::string::npos);
}

// A new session deletes the copy, every time one was written since the last
// session (the session start asks the file system only then).
TEST(TextEditorView, EachNewSessionDeletesTheCopyWrittenBefore) {
    uitest::ProgramHome home("editor-session");
    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    const fs::path copy = home.Path() / "TEMP" / "QUORVAN" / "QuorvanDecoderOutput.quorvan.txt";
    for (int round = 0; round < 3; ++round) {
        ViewInTextEditor(qd, "decoded");
        ASSERT_TRUE(fs::exists(copy)) << round;
        qd.StartNewSession();
        EXPECT_FALSE(fs::exists(copy)) << round;
        qd.StartNewSession();
        EXPECT_FALSE(fs::exists(copy)) << round;
    }
}

}  // namespace
