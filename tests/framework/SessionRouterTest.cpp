// The decoding session, the line router, the input drivers and the decoder
// modes, driven headlessly with the output collected in a string.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "capture/CaptureSessionSeam.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "printout/PrintoutSessionSeam.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A headless user interface with a clipboard the test fills.
class ClipboardUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> clipboardText;
    std::vector<std::string> clipboardFiles;
    std::string clipboardSet;

    std::optional<std::string> ClipboardText() override { return clipboardText; }
    std::vector<std::string> ClipboardFiles() override { return clipboardFiles; }
    void SetClipboardText(std::string_view text) override { clipboardSet.assign(text); }
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = quorvan::testsupport::TestFolderPath("quorvan-session-");
        fs::remove_all(home_);
        fs::create_directories(home_);
        platform::SetProgramFolder(home_);
        qd_.SetOutputSink(&sink_);
    }
    void TearDown() override {
        qd_.SetOutputSink(nullptr);
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

    fs::path WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = home_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Feeds lines to the router inside an open session.
    void Route(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) qd_.WriteLineToDecoder(line);
    }

    std::vector<std::string> Output() const { return SplitLines(sink_.Text()); }

    fs::path home_;
    ClipboardUi ui_;
    quorvan::QuorvanDecoder qd_{ui_};
    quorvan::StringOutputSink sink_;
};

TEST_F(SessionTest, EveryLineButTheRawDecodeSwitchesIsEchoed) {
    qd_.StartNewSession();
    const struct {
        std::string line;
        bool echoed;
    } cases[] = {
        {"plain text", true},       {"", true},
        {":MTP_ANSI", true},        {"  \t:raw_decode_on  ", false},
        {":RAW_DECODE_OFF", false}, {"# comment", true},
    };
    for (const auto& c : cases) {
        sink_.Clear();
        qd_.WriteLineToDecoder(c.line);
        if (c.echoed) {
            EXPECT_EQ(sink_.Text(), c.line + "\r\n") << c.line;
        } else {
            EXPECT_EQ(sink_.Text(), "") << c.line;
        }
    }
    qd_.EndNewSession();
}

// Table files are looked at once per session, not per message: within a
// session a file's stamp is the one its first look saw (a rewrite shows at
// the next session, or after CheckTableFilesNow); between sessions every
// look sees the disk.
TEST_F(SessionTest, TableFilesAreLookedAtOncePerSession) {
    using quorvan::FileCheckCounters;
    using quorvan::FileStampOf;
    const std::string path = WriteFile("ICF/T.ICF", "one").string();
    const auto looks = [] { return FileCheckCounters().looks; };
    const auto rewrite = [&](const std::string& text) { WriteFile("ICF/T.ICF", text); };

    qd_.StartNewSession();
    const std::uint64_t before = looks();
    EXPECT_EQ(FileStampOf(path).size, 3);
    for (int message = 0; message < 100; ++message) EXPECT_EQ(FileStampOf(path).size, 3);
    EXPECT_EQ(looks() - before, 1u);
    rewrite("three");
    EXPECT_EQ(FileStampOf(path).size, 3) << "a rewrite within the session";
    EXPECT_FALSE(FileStampOf(path + ".none").regular);
    fs::rename(home_ / "ICF" / "T.ICF", home_ / "ICF" / "U.ICF");
    EXPECT_TRUE(FileStampOf(path).regular) << "removed within the session";
    quorvan::CheckTableFilesNow();
    EXPECT_FALSE(FileStampOf(path).regular);
    fs::rename(home_ / "ICF" / "U.ICF", home_ / "ICF" / "T.ICF");
    EXPECT_FALSE(FileStampOf(path).regular) << "back within the round";
    qd_.EndNewSession();

    // Between sessions: the disk itself.
    EXPECT_EQ(FileStampOf(path).size, 5);
    rewrite("seven!!");
    EXPECT_EQ(FileStampOf(path).size, 7);

    // The next session sees the file as it is now.
    rewrite("x");
    qd_.StartNewSession();
    EXPECT_EQ(FileStampOf(path).size, 1);
    qd_.EndNewSession();
}

// A table's name is resolved (spelling retried without regard to case) once
// per round as well: a folder renamed within a session is followed at the
// next round; between sessions every call searches the disk; another
// program folder resolves the names anew.
TEST_F(SessionTest, TablePathsAreResolvedOncePerRound) {
    using quorvan::ResolvePathInRound;
    WriteFile("ICF/Bss/Table.ICF", "rows");
    const std::string name = "\\icf\\BSS\\table.icf";
    const std::string first = (home_ / "ICF" / "Bss" / "Table.ICF").string();
    const std::string second = (home_ / "ICF" / "BSS2" / "Table.ICF").string();

    qd_.StartNewSession();
    EXPECT_EQ(ResolvePathInRound(name), first);
    fs::rename(home_ / "ICF" / "Bss", home_ / "ICF" / "BSS");
    EXPECT_EQ(ResolvePathInRound(name), first) << "renamed within the round";
    quorvan::CheckTableFilesNow();
    const std::string upper = (home_ / "ICF" / "BSS" / "Table.ICF").string();
    EXPECT_EQ(ResolvePathInRound(name), upper);
    qd_.EndNewSession();

    // Between sessions: the disk itself.
    fs::rename(home_ / "ICF" / "BSS", home_ / "ICF" / "BSS2");
    EXPECT_EQ(ResolvePathInRound("\\ICF\\bss2\\TABLE.ICF"), second);

    // Another program folder within a round: the names are looked up there.
    const fs::path other = home_ / "other";
    WriteFile("other/ICF/Bss/Table.ICF", "rows");
    qd_.StartNewSession();
    EXPECT_EQ(ResolvePathInRound(name), (home_ / "ICF" / "BSS" / "table.icf").string())
        << "not found: joined as far as the folders exist";
    platform::SetProgramFolder(other);
    EXPECT_EQ(ResolvePathInRound(name), (other / "ICF" / "Bss" / "Table.ICF").string());
    platform::SetProgramFolder(home_);
    qd_.EndNewSession();
}

TEST_F(SessionTest, ConfigurationLinesActOnlyInsideAConfigurationBlock) {
    qd_.StartNewSession();
    const auto before = qd_.GetMtp3Standard();
    Route({":MTP_ANSI"});
    EXPECT_EQ(qd_.GetMtp3Standard(), before);
    Route({":CONFIG_ON", ":MTP_ANSI"});
    EXPECT_TRUE(qd_.GetConfigBlock());
    EXPECT_EQ(qd_.GetMtp3Standard(), 1);
    Route({":CONFIG_OFF", ":MTP_ITU"});
    EXPECT_FALSE(qd_.GetConfigBlock());
    EXPECT_EQ(qd_.GetMtp3Standard(), 1);
    qd_.EndNewSession();
}

TEST_F(SessionTest, ClipboardCopyCollectsTheLinesBetweenItsKeywords) {
    qd_.StartNewSession();
    Route({":CONFIG_ON", ":CLIPBOARD_COPY_ON", "first", "second", ":CLIPBOARD_COPY_OFF",
           ":CONFIG_OFF"});
    EXPECT_FALSE(qd_.GetClipboardCopy());
    // The switch line itself arrives before copying is on.
    EXPECT_EQ(ui_.clipboardSet, "first\r\nsecond\r\n");
    EXPECT_FALSE(fs::exists(home_ / "TEMP" / "CLIPBOARD.TXT"));
    qd_.EndNewSession();
}

TEST_F(SessionTest, ConfigOnEndsClipboardCopyAndDeliversTheCollectedLines) {
    qd_.StartNewSession();
    qd_.SetClipboardCopy(true);
    qd_.CopyToClipboard(0, {});
    Route({"kept", ":CONFIG_ON", "after"});
    EXPECT_FALSE(qd_.GetClipboardCopy());
    EXPECT_EQ(ui_.clipboardSet, "kept\r\n:CONFIG_ON\r\n");
    qd_.EndNewSession();
}

TEST_F(SessionTest, AMonitorPrintoutBlockSkipsPageHeadersAndEndsAtItsEndString) {
    qd_.StartNewSession();
    quorvan::VastrelSetupSave(qd_, 0, 0, 0, "MAIN", "DATA", "END OF DATA");
    Route({":RAW_DECODE_ON", ":START_TEXT"});
    // The printout reader opens the block and keeps the standard it replaced.
    qd_.SetVastrelBlock(true, 0);
    qd_.VastrelSavedStandard() = 1;
    Route({"48", "", " 12:00 TIME 1 PAGE 2 AT-3", "PRINTOUT AD-7", "49", "end of data"});
    EXPECT_FALSE(qd_.GetVastrelBlockOpen());
    EXPECT_EQ(qd_.GetRawDecodeMode(), 0);
    EXPECT_EQ(qd_.GetMtp3Standard(), 1);
    // One message of both octets: neither the blank line nor the page
    // headers reached the raw-decode reader.
    EXPECT_TRUE(Contains(Output(), "HI")) << sink_.Text();
    EXPECT_TRUE(ui_.Boxes().empty());
    qd_.EndNewSession();
}

TEST_F(SessionTest, TheAnalyzerReaderIsCreatedByASessionInItsMode) {
    qd_.StartNewSession();
    EXPECT_FALSE(quorvan::AnalyzerTraceReaderExists(qd_));
    qd_.SetDecoderMode(3);
    qd_.StartNewSession();
    EXPECT_TRUE(quorvan::AnalyzerTraceReaderExists(qd_));
    qd_.SetDecoderMode(0);
    qd_.StartNewSession();
    EXPECT_TRUE(quorvan::AnalyzerTraceReaderExists(qd_));
}

TEST_F(SessionTest, OneFileGivesPlainOpenAndCloseLines) {
    const fs::path trace = WriteFile("one.log", "alpha\r\nbeta\n");
    qd_.DecodeLogFile({trace.string()});
    const auto lines = Output();
    const std::string open = "Open File : " + trace.string();
    const std::string close = "Close File : " + trace.string();
    const auto at = std::find(lines.begin(), lines.end(), open);
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> expected{open, "", "alpha", "beta", "", "", close, ""};
    ASSERT_GE(lines.end() - at, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(qd_.GetInputLineNumber(), 2);
    EXPECT_EQ(qd_.Get_OpenFileName(), trace.string());
    EXPECT_EQ(qd_.GetFileDecodeOpenDir(), home_.string() + "/");
}

TEST_F(SessionTest, SeveralFilesAreListedAndNumbered) {
    const fs::path a = WriteFile("a.log", "one\n");
    const fs::path b = WriteFile("b.log", "two\n");
    const fs::path c = WriteFile("c.log", "three\n");
    qd_.DecodeLogFile({a.string(), b.string(), c.string()});
    const auto lines = Output();
    const auto list = std::find(lines.begin(), lines.end(), "File #1 of 3 : " + a.string());
    ASSERT_NE(list, lines.end());
    EXPECT_EQ(*(list - 1), "");
    EXPECT_EQ(*(list - 2), "");
    EXPECT_EQ(*(list + 1), "File #2 of 3 : " + b.string());
    EXPECT_EQ(*(list + 2), "File #3 of 3 : " + c.string());
    EXPECT_EQ(*(list + 3), "");
    EXPECT_EQ(*(list + 4), "");
    EXPECT_TRUE(Contains(lines, "Open File #2 of 3 : " + b.string()));
    EXPECT_TRUE(Contains(lines, "Close File #3 of 3 : " + c.string()));
    // The input line number runs on across the files.
    EXPECT_EQ(qd_.GetInputLineNumber(), 3);
}

// A file that cannot be read is skipped with one box naming it and the
// system's reason, and fails the run; the other files are decoded.
TEST_F(SessionTest, AMissingFileIsSkippedWithItsReason) {
    const fs::path present = WriteFile("present.log", "here\n");
    const std::string missing = (home_ / "missing.log").string();
    qd_.DecodeLogFile({missing, present.string()});
    const auto lines = Output();
    EXPECT_FALSE(Contains(lines, "Open File #1 of 2 : " + missing));
    EXPECT_TRUE(Contains(lines, "Open File #2 of 2 : " + present.string()));
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].text,
              "cannot read input file (No such file or directory)\n\nFile : " + missing);
    EXPECT_TRUE(qd_.GetRunFailed());
}

TEST_F(SessionTest, TheLastLineOfAnInputIsFollowedByAnEmptyEndOfFileLine) {
    const fs::path trace = WriteFile("t.log", "x\n");
    qd_.DecodeLogFile({trace.string()});
    const auto lines = Output();
    const auto at = std::find(lines.begin(), lines.end(), "x");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "");  // the end-of-file line is echoed as an empty line
}

TEST_F(SessionTest, WithADecodingScriptTheLinesAreNotRouted) {
    WriteFile("decode.sb", "Sub decode\nEnd Sub\n");
    const fs::path trace = WriteFile("s.log", "not echoed\n");
    qd_.SetRunScriptForDecoding(true, "decode.sb");
    qd_.DecodeLogFile({trace.string()});
    const auto lines = Output();
    const auto open = std::find(lines.begin(), lines.end(), "Open File : " + trace.string());
    ASSERT_NE(open, lines.end());
    // The script reads the input itself; only the end-of-file line is routed.
    EXPECT_EQ(std::vector<std::string>(open, open + 5),
              (std::vector<std::string>{"Open File : " + trace.string(), "", "", "",
                                        "Close File : " + trace.string()}));
    EXPECT_FALSE(Contains(lines, "not echoed"));
    // Outside a script run there is no script input.
    EXPECT_EQ(qd_.GetInputLine(), "");
    EXPECT_TRUE(qd_.EndOfInput());
}

TEST_F(SessionTest, ClipboardWithoutTextOrWithEmptyTextShowsItsBox) {
    const struct {
        std::optional<std::string> text;
        std::string box;
    } cases[] = {{std::nullopt, "Non TEXT data in clipboard"},
                 {std::string(), "No TEXT in clipboard"}};
    for (const auto& c : cases) {
        ui_.ClearBoxes();
        ui_.clipboardText = c.text;
        qd_.DecodeClipboard();
        ASSERT_EQ(ui_.Boxes().size(), 1u);
        EXPECT_EQ(ui_.Boxes()[0].text, c.box);
        EXPECT_FALSE(Contains(Output(), "Start reading data from CLIPBOARD"));
    }
}

TEST_F(SessionTest, ClipboardTextIsDecodedBetweenItsStartAndFinishLines) {
    ui_.clipboardText = "first\r\nsecond";
    qd_.DecodeClipboard();
    const auto lines = Output();
    const auto start = std::find(lines.begin(), lines.end(), "Start reading data from CLIPBOARD");
    ASSERT_NE(start, lines.end());
    const std::vector<std::string> expected{
        "Start reading data from CLIPBOARD",  "", "first", "second", "", "", "",
        "Finish reading data from CLIPBOARD", ""};
    ASSERT_GE(lines.end() - start, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(expected.size())),
              expected);
    EXPECT_EQ(qd_.GetInputLineNumber(), 3);
    EXPECT_TRUE(qd_.GetClipBoard());
}

TEST_F(SessionTest, FilesCopiedInTheFileManagerAreDecodedAsFiles) {
    const fs::path trace = WriteFile("copied.log", "copied line\n");
    ui_.clipboardFiles = {trace.string()};
    ui_.clipboardText = "ignored";
    qd_.DecodeClipboard();
    const auto lines = Output();
    EXPECT_TRUE(Contains(lines, "Open File : " + trace.string()));
    EXPECT_FALSE(Contains(lines, "ignored"));
}

TEST_F(SessionTest, SessionStartClearsTheInputState) {
    qd_.SetClipBoard(true);
    qd_.Set_OpenFileName("x.log");
    qd_.SetInputLineNumber(42);
    qd_.SetReportScriptError(false);
    qd_.StartNewSession();
    EXPECT_FALSE(qd_.GetClipBoard());
    EXPECT_EQ(qd_.Get_OpenFileName(), "");
    EXPECT_EQ(qd_.GetInputLineNumber(), 0);
    EXPECT_TRUE(qd_.GetReportScriptError());
    qd_.EndNewSession();
}

TEST_F(SessionTest, TheKeepDisplayFlagSparesTheDisplayOnce) {
    ui_.ShowOutputText("manual");
    qd_.SetKeepDisplay(true);
    qd_.StartNewSession();
    EXPECT_EQ(ui_.OutputText(), "manual");
    qd_.StartNewSession();
    EXPECT_EQ(ui_.OutputText(), "");
}

TEST_F(SessionTest, ErrorLogIsOpenedEmptyBySessionAndWrittenOnlyWhileLoggingIsOn) {
    qd_.SetErrorLogPath("TEMP/Errors.log");
    WriteFile("TEMP/Errors.log", "old");
    qd_.StartNewSession();
    qd_.LogError("silent");
    qd_.SetErrorLogging(true);
    qd_.LogError("logged");
    qd_.EndNewSession();
    std::ifstream in(home_ / "TEMP" / "Errors.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string(80, '-') + "\r\nlogged\r\n");
}

TEST(DecoderModes, LabelsStatusTextsAndWords) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    const struct {
        std::int16_t mode;
        std::string label;
        std::string status;
    } cases[] = {
        {0, "Default",
         "Decode TEST SYSTEM trace, GOMRIE, HEMBROT, FESSAT, VASTREL and Tektronix Hex octets"},
        {1, "ss7traceLog", "Decode ss7trace.log"},
        {2, "EtherealWireshark", "Decode Wireshark Packet Capture File"},
        {3, "AnalyzerTraceLog", "Decode Protocol Analyzer Trace Log"},
        {4, "FENNICK", "Decode FENNICK and GPRS Trace Log"},
        {5, "PEMRICCB", "Decode PEMRIC CB Trace Log"},
        {6, "Default",
         "Decode TEST SYSTEM trace, GOMRIE, HEMBROT, VASTREL and Tektronix Hex octets"},
        {-1, "Default",
         "Decode TEST SYSTEM trace, GOMRIE, HEMBROT, VASTREL and Tektronix Hex octets"},
    };
    for (const auto& c : cases) {
        qd.SetDecoderMode(c.mode);
        EXPECT_EQ(qd.GetDecoderMode(), c.mode);
        EXPECT_EQ(qd.GetDecoderModeLabel(), c.label) << c.mode;
        EXPECT_EQ(qd.GetDecoderModeStatusText(), c.status) << c.mode;
        if (c.mode >= 0 && c.mode <= 5) {
            qd.SetDecoderMode(0);
            qd.SetDecoderModeByLabel("  " + c.label + " ");
            EXPECT_EQ(qd.GetDecoderMode(), c.mode);
        }
    }
    // Labels compare case-sensitively; no match selects mode 6.
    qd.SetDecoderModeByLabel("etherealwireshark");
    EXPECT_EQ(qd.GetDecoderMode(), 6);
    EXPECT_EQ(qd.GetDecoderModeLabel(), "Default");

    const struct {
        std::string word;
        std::int16_t mode;
    } words[] = {{"SS7TRACE_LOG", 1},
                 {"ETHEREAL_PCAP_FILE", 2},
                 {"WIRESHARK_PCAP_FILE", 2},
                 {"PROTOCOL_ANALYZER_TRACE_LOG", 3},
                 {"FENNICK_GPRS_TRACE_LOG", 4},
                 {"PEMRIC_CB_TRACE_LOG", 5},
                 {"PTS_GOMRIE_HEX_TEKTRONIX", 0},
                 {"ANYTHING", 0}};
    for (const auto& w : words) {
        EXPECT_EQ(quorvan::DecodingSession::DecoderModeForWord(w.word), w.mode) << w.word;
    }
}

TEST(DecoderModes, StatusBarClicksStepThroughTheModes) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    qd.SetDecoderMode(0);
    std::vector<std::int16_t> forward;
    for (int i = 0; i < 6; ++i) {
        qd.StepDecoderMode(true);
        forward.push_back(qd.GetDecoderMode());
    }
    EXPECT_EQ(forward, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 0}));
    std::vector<std::int16_t> backward;
    for (int i = 0; i < 6; ++i) {
        qd.StepDecoderMode(false);
        backward.push_back(qd.GetDecoderMode());
    }
    EXPECT_EQ(backward, (std::vector<std::int16_t>{5, 4, 3, 2, 1, 0}));
}

TEST(DecoderModes, DecodeInputWithScriptFreezesTheMode) {
    const fs::path home = fs::temp_directory_path() / "quorvan-session-script-mode";
    fs::create_directories(home);
    platform::SetProgramFolder(home);
    std::ofstream(home / "decode.sb") << "Sub decode\nEnd Sub\n";
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    qd.SetDecoderMode(1);
    qd.SetRunScriptForDecoding(true, "decode.sb");
    ASSERT_TRUE(qd.GetRunScriptForDecoding());
    EXPECT_EQ(qd.GetScriptFileNameToRun(), "decode.sb");
    EXPECT_EQ(qd.GetDecoderModeStatusText(), "Decode Input With Script : decode.sb");
    qd.SetDecoderMode(3);
    qd.StepDecoderMode(true);
    EXPECT_EQ(qd.GetDecoderMode(), 1);
    qd.SetRunScriptForDecoding(false, {});
    EXPECT_EQ(qd.GetScriptFileNameToRun(), "");
    qd.SetRunScriptForDecoding(true, "missing.sb");
    EXPECT_FALSE(qd.GetRunScriptForDecoding());
    fs::remove_all(home);
}

TEST(DecodingTimer, DurationIsShownAsHoursMinutesSeconds) {
    const struct {
        std::int64_t seconds;
        std::string text;
    } cases[] = {{59, "00:00:59"},
                 {60, "00:01:00"},
                 {3600, "01:00:00"},
                 {360000, "100:00:00"},
                 {3725, "01:02:05"}};
    for (const auto& c : cases) {
        EXPECT_EQ(quorvan::DecodingSession::FormatDecodingDelay(c.seconds),
                  "Decoding delay (HH:MM:SS) - " + c.text);
    }
}

TEST(DecodingTimer, NoDurationIsShownBeforeATimedDecode) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    qd.DisplayDecodingDelay();
    EXPECT_TRUE(ui.Boxes().empty());
    qd.StartDecodingTimer();
    EXPECT_FALSE(qd.GetDecodingTimeValid());
    qd.SetDecodingDelayPrintState(true);
    qd.StopDecodingTimer();
    EXPECT_TRUE(qd.GetDecodingTimeValid());
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text.rfind("Decoding delay (HH:MM:SS) - 00:00:0", 0), 0u);
}

TEST(ScriptFileNames, ResolvedAgainstTheProgramFolder) {
    platform::SetProgramFolder("/opt/quorvan");
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    const struct {
        std::string name;
        std::string full;
    } cases[] = {
        {"app.path\\Script\\x.sb", "/opt/quorvan/Script/x.sb"},
        {"x.sb", "/opt/quorvan/x.sb"},
        {"  \\x.sb ", "/opt/quorvan/x.sb"},
        {"C:\\s\\x.sb", "C:\\s\\x.sb"},
        {"\\\\server\\x.sb", "\\\\server\\x.sb"},
        {"/abs/x.sb", "/abs/x.sb"},
    };
    for (const auto& c : cases) EXPECT_EQ(qd.GetFullScriptFileName(c.name), c.full) << c.name;
}

}  // namespace
