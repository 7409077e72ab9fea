// The Tools-menu text conversions: line-end conversion and the PALVEX signal
// reversal, through their dialogs with a headless user interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/TextTools.h"
#include "platform/HeadlessUi.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class TextToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = quorvan::testsupport::TestFolderPath("quorvan_texttools_");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(MsDosText, LineFeedsGainCarriageReturnsOnce) {
    struct Case {
        const char* in;
        const char* out;
        std::size_t lines;
    } const cases[] = {
        {"", "", 0},
        {"a\nb\n", "a\r\nb\r\n", 2},
        {"a\r\nb\r\n", "a\r\nb\r\n", 2},  // already MS-DOS: unchanged
        {"a\r\nb\nc", "a\r\nb\r\nc", 2},  // mixed line ends
        {"\n\n", "\r\n\r\n", 2},
        {"a\rb", "a\rb", 0},  // a lone CR is not a line end
    };
    for (const Case& c : cases) {
        std::size_t lines = 99;
        EXPECT_EQ(quorvan::UnixToMsDosText(c.in, &lines), c.out) << c.in;
        EXPECT_EQ(lines, c.lines) << c.in;
    }
}

TEST(MsDosText, OutputNames) {
    EXPECT_EQ(quorvan::MsDosOutputName("/t/a.log"), "/t/a.MSDOS.log");
    EXPECT_EQ(quorvan::MsDosOutputName("/t/run.1.log"), "/t/run.1.MSDOS.log");
    EXPECT_EQ(quorvan::MsDosOutputName("/t/trace"), "/t/trace.MSDOS.txt");
    EXPECT_EQ(quorvan::PalvexOutputName(" /t/p.log "), "/t/p.Signals.log");
    EXPECT_EQ(quorvan::PalvexOutputName("/t/p"), "/t/p.Signals.log");
}

TEST_F(TextToolsTest, UnixToolConvertsAndReportsTheLineCount) {
    const fs::path in = dir / "u.log";
    WriteAll(in, "one\ntwo\nthree\n");
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    ui.QueueFileAnswer(in.string());
    ui.QueueFileAnswer((dir / "u.MSDOS.log").string());
    quorvan::RunUnixToMsDosTool(qd);

    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    EXPECT_EQ(ui.FileDialogs()[1].fileName, (dir / "u.MSDOS.log").string());
    EXPECT_TRUE(ui.FileDialogs()[1].confirmOverwrite);
    EXPECT_EQ(ReadAll(dir / "u.MSDOS.log"), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(ReadAll(in), "one\ntwo\nthree\n");  // the input is left alone
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].title, "Unix to MS-DOS Text File Conversion");
    EXPECT_EQ(ui.Boxes()[0].text, "Input File  : " + in.string() + "\nOutput File : " +
                                      (dir / "u.MSDOS.log").string() + "\n\nNumber of Lines  : 3");
}

TEST_F(TextToolsTest, UnixToolEdgeCases) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);

    // An empty input writes an empty output and shows no box.
    WriteAll(dir / "e.log", "");
    ui.QueueFileAnswer((dir / "e.log").string());
    ui.QueueFileAnswer((dir / "e.out").string());
    quorvan::RunUnixToMsDosTool(qd);
    EXPECT_TRUE(fs::exists(dir / "e.out"));
    EXPECT_EQ(ReadAll(dir / "e.out"), "");
    EXPECT_TRUE(ui.Boxes().empty());

    // A missing input ends the tool before the save dialog.
    ui.QueueFileAnswer((dir / "missing.log").string());
    quorvan::RunUnixToMsDosTool(qd);
    EXPECT_EQ(ui.FileDialogs().size(), 3u);
    EXPECT_TRUE(ui.Boxes().empty());

    // An output that cannot be written is reported, not shown as done.
    WriteAll(dir / "w.log", "x\n");
    ui.QueueFileAnswer((dir / "w.log").string());
    ui.QueueFileAnswer((dir / "no-such-folder" / "w.out").string());
    quorvan::RunUnixToMsDosTool(qd);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].icon, platform::BoxIcon::Error);
    EXPECT_NE(ui.Boxes()[0].text.find("Can not create output file"), std::string::npos);
}

std::vector<std::string> Reverse(const std::string& text) {
    std::istringstream in(text);
    return quorvan::ReversePalvexSignals(in).lines;
}

TEST(PalvexReversal, BlocksComeOutNewestLast) {
    // Blocks A, B, C each followed by an empty line.
    const std::string printout = "HEADER\nLAST SIGNALS\na1\na2\n\nb1\nb2\n\nc1\n\n  END  \nafter\n";
    const std::vector<std::string> expected = {"", "c1",           "",   "b1", "b2",
                                               "", "LAST SIGNALS", "a1", "a2"};
    EXPECT_EQ(Reverse(printout), expected);
}

TEST(PalvexReversal, StartAndEndLines) {
    // "END OF DATA" does not end collecting; JOB BUFFER starts it; PENDROW and
    // the TREVASK line end it; lines outside are not collected.
    EXPECT_EQ(Reverse("LAST SIGNALS\nx\nEND OF DATA\nEND\ny\n"),
              (std::vector<std::string>{"LAST SIGNALS", "x", "END OF DATA"}));
    EXPECT_EQ(Reverse("JOB BUFFER 1\nx\nPENDROW\nz\nJOB BUFFER 2\n\ny\nVARIABLES FOR TREVASK "
                      "INDIVIDUALS\nq\n"),
              (std::vector<std::string>{"y", "", "JOB BUFFER 1", "x", "JOB BUFFER 2"}));
    EXPECT_TRUE(Reverse("nothing here\nEND\n").empty());
}

TEST(PalvexReversal, StopsAtTheWorkListLimit) {
    std::string printout = "LAST SIGNALS\n";
    for (int i = 0; i < 32100; ++i) printout += "s\n";
    std::istringstream in(printout);
    const quorvan::PalvexReversal result = quorvan::ReversePalvexSignals(in);
    EXPECT_TRUE(result.overflow);
    EXPECT_EQ(result.lines.size(), quorvan::kWorkListLimit + 1);
}

TEST_F(TextToolsTest, PalvexToolWritesTheReversedFile) {
    const fs::path in = dir / "p.log";
    WriteAll(in, "LAST SIGNALS\r\na\r\n\r\nb\r\nEND\r\n");
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    ui.QueueFileAnswer(in.string());
    quorvan::RunPalvexTool(qd);
    EXPECT_TRUE(ui.FileDialogs().at(0).mustExist);
    EXPECT_EQ(ReadAll(dir / "p.Signals.log"),
              "\r\nPALVEX Log file signal sequence changed\r\n\r\nInput file : " + in.string() +
                  "\r\n\r\n\r\nb\r\n\r\nLAST SIGNALS\r\na\r\n");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, "4 lines written to file " + (dir / "p.Signals.log").string());

    // No signals: nothing written.
    WriteAll(dir / "q.log", "plain\n");
    ui.QueueFileAnswer((dir / "q.log").string());
    quorvan::RunPalvexTool(qd);
    EXPECT_EQ(ui.Boxes().back().text, "No data to output");
    EXPECT_FALSE(fs::exists(dir / "q.Signals.log"));

    // A missing input file.
    ui.QueueFileAnswer((dir / "gone.log").string());
    quorvan::RunPalvexTool(qd);
    EXPECT_EQ(ui.Boxes().back().text, "Can not find input file : " + (dir / "gone.log").string());
}

}  // namespace
