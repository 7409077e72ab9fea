// The command line: its checks and messages, and the decode into an output
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/session/CommandLineTokens.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::CommandLineFailure;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = quorvan::testsupport::TestFolderPath("quorvan-cmdline-");
        fs::remove_all(home_);
        fs::create_directories(home_);
        platform::SetProgramFolder(home_ / "program");
        fs::create_directories(home_ / "program");
        previous_ = fs::current_path();
        fs::current_path(home_);
        std::ofstream(home_ / "in.log", std::ios::binary) << "first line\nsecond line\n";
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui_.Boxes()) texts.push_back(box.text);
        return texts;
    }

    fs::path home_;
    fs::path previous_;
    platform::HeadlessUi ui_;
    quorvan::QuorvanDecoder qd_{ui_};
};

TEST_F(CommandLineTest, FaultyCommandLinesShowTheirMessagesAndDecodeNothing) {
    std::ofstream(home_ / "exists.txt") << "keep me";
    fs::create_directory(home_ / "folder");
    const std::string in = (home_ / "in.log").string();
    const struct {
        std::string line;
        CommandLineFailure failure;
        std::vector<std::string> boxes;
    } cases[] = {
        {"-i in.log -o",
         CommandLineFailure::FaultyParameters,
         {"Error : Command line parameters faulty.\n\nCommand Line : -i in.log -o"}},
        {"-o out.txt",
         CommandLineFailure::NoInputFile,
         {"Error: Command line input file not specified.",
          "Error: Command line 'Input File' not found.\n\nFile : "}},
        {"-i nothere.log -o out.txt",
         CommandLineFailure::InputFileMissing,
         {"Error: Command line 'Input File' not found.\n\nFile : " +
          (home_ / "nothere.log").string()}},
        // A folder is there, but is no file to decode.
        {"-i folder -o out.txt",
         CommandLineFailure::InputFileMissing,
         {"Error: Command line 'Input File' can not be read: Is a directory.\n\nFile : " +
          (home_ / "folder").string()}},
        {"-i in.log -o out.txt -c folder",
         CommandLineFailure::ConfigFileMissing,
         {"Error: Command line 'Config File' can not be read: Is a directory.\n\nFile : " +
          (home_ / "folder").string()}},
        {"-i in.log -o exists.txt",
         CommandLineFailure::OutputFileRefused,
         {"Error: Command line 'Output File' already exists.\n\nFile : " +
          (home_ / "exists.txt").string() + "\n\nOverwrite ?"}},
        {"-I in.log -O out.txt -C none.icf",
         CommandLineFailure::ConfigFileMissing,
         {"Error: Command line 'Config File' not found.\n\nFile : " +
          (home_ / "none.icf").string()}},
        {"-i in.log -x b", CommandLineFailure::FaultyParameters, {}},
        {"-i in.log -o nofolder/out.txt",
         CommandLineFailure::OutputNotWritten,
         {"Error: Command line 'Output File' can not be written: No such file or "
          "directory.\n\nFile : " +
          (home_ / "nofolder" / "out.txt").string()}},
        {"-i in.log -i in.log", CommandLineFailure::FaultyParameters, {}},
    };
    for (const auto& c : cases) {
        ui_.ClearBoxes();
        EXPECT_FALSE(qd_.RunCommandLine(c.line)) << c.line;
        EXPECT_EQ(qd_.GetCommandLineFailure(), c.failure) << c.line;
        EXPECT_EQ(BoxTexts(), c.boxes) << c.line;
        EXPECT_FALSE(fs::exists(home_ / "out.txt")) << c.line;
        EXPECT_EQ(qd_.Get_OpenFileName(), "") << c.line;
    }
    EXPECT_EQ(ReadFile(home_ / "exists.txt"), "keep me");
    // The overwrite question is a Yes/No warning whose default refuses.
    qd_.RunCommandLine("-i in.log -o exists.txt");
    ASSERT_FALSE(ui_.Boxes().empty());
    EXPECT_EQ(ui_.Boxes().back().buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(ui_.Boxes().back().defaultAnswer, platform::BoxAnswer::No);
}

TEST_F(CommandLineTest, DecodesIntoTheOutputFileAndAsksToClose) {
    EXPECT_TRUE(qd_.RunCommandLine("-i in.log -o out.txt"));
    EXPECT_EQ(qd_.GetCommandLineFailure(), CommandLineFailure::None);
    const std::string text = ReadFile(home_ / "out.txt");
    const std::string in = (home_ / "in.log").string();
    EXPECT_NE(text.find("\r\nOpen File : " + in +
                        "\r\n\r\nfirst line\r\nsecond line\r\n\r\n\r\n"
                        "Close File : " +
                        in + "\r\n\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // CR LF line ends
    EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(CommandLineTest, WithoutAnOutputFileTheDecodeStaysInTheWindow) {
    EXPECT_FALSE(qd_.RunCommandLine("-i \"in.log\""));
    EXPECT_EQ(qd_.GetCommandLineFailure(), CommandLineFailure::NoOutputFile);
    EXPECT_EQ(qd_.Get_OpenFileName(), (home_ / "in.log").string());
}

TEST_F(CommandLineTest, ReportResultShowsWhereTheResultWent) {
    qd_.SetReportResult(true);
    EXPECT_TRUE(qd_.RunCommandLine("-i in.log -o out.txt"));
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].text,
              "Command line decoding completed.\n\nDecoded result written to file : " +
                  (home_ / "out.txt").string());
}

TEST_F(CommandLineTest, TheTemporaryFileOptionDoesNotKeepTheTextFromTheOutputFile) {
    qd_.SetSaveDecodingResultToFileOnly(true);
    EXPECT_TRUE(qd_.RunCommandLine("-i in.log -o out.txt"));
    const std::string text = ReadFile(home_ / "out.txt");
    EXPECT_NE(text.find("first line\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Decoding result saved in temporary file"), std::string::npos);
}

TEST_F(CommandLineTest, SuppressedResultOutputFailsTheRunInsteadOfWritingANotice) {
    qd_.SetSuppressResultFileOutput(true);
    EXPECT_FALSE(qd_.RunCommandLine("-i in.log -o out.txt"));
    EXPECT_EQ(qd_.GetCommandLineFailure(), CommandLineFailure::OutputNotWritten);
    EXPECT_FALSE(fs::exists(home_ / "out.txt"));
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_NE(ui_.Boxes()[0].text.find("Suppress Result File Output"), std::string::npos);
}

TEST_F(CommandLineTest, AConfigurationFileIsReadBeforeTheDecode) {
    std::ofstream(home_ / "setup.icf") << ":MTP_ANSI\n";
    EXPECT_TRUE(qd_.RunCommandLine("-c setup.icf -i in.log -o out.txt"));
    EXPECT_EQ(qd_.GetMtp3Standard(), 1);
}

TEST(CommandLineTokens, SplitLikeTheScriptTokenizer) {
    const struct {
        std::string line;
        std::vector<std::string> tokens;
    } cases[] = {
        {"-i a.log  -o b.txt", {"-i", "a.log", "-o", "b.txt"}},
        {"-i \"my trace.log\"", {"-i", "my trace.log"}},
        {"-i a(1).log", {"-i", "a", "(", "1", ")", ".log"}},
        {"-i \"a(1).log\"", {"-i", "a(1).log"}},
        {"", {}},
        {"-i \"open", {"-i", "open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(quorvan::SplitCommandLine(c.line), c.tokens) << c.line;
}

}  // namespace
