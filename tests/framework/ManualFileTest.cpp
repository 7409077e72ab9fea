// The user manual file: its layout, and writing it only when it is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/UserManual.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ManualFile, TitleContentsChaptersAndEnd) {
    const std::vector<std::string> lines = quorvan::ReadmeScreenLines("April 04, 2013.");
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines[0], "QUORVAN.EXE : MTP - SCCP and TCAP decoder.");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "April 04, 2013.");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "/End of file.");

    const std::vector<std::string> headings{
        "0.  CONTENTS",
        "1.  INTRODUCTION",
        "2.  TOOLBAR BUTTON SETTINGS",
        "3.  MENU SETTINGS",
        "4.  DECODING OPTIONS",
        "5.  DECODING UNFORMATTED OCTETS",
        "6.  DECODING UNIX Trace Log",
        "7.  DECODING PROTOCOL ANALYZER TRACE LOGS",
        "8.  DECODING ZELPAR/FENNICK AND MGW TRACE LOGS",
        "9.  EXPORTING TRACE DATA TO WIRESHARK and ETHEREAL",
        "10. DORVANT DRAVEL DECODER",
        "11. PELLAVUE APPLICATION",
        "12. TEST SYSTEM Trace",
        "13. CONFIGURATION FILES",
        "14. SCRIPT FILES",
        "15. COMMAND LINE",
        "16. README FILE",
        "17. QUESTIONS/PROBLEMS",
    };
    // The contents chapter starts at line 5 and lists every heading.
    EXPECT_EQ(lines[4], headings[0]);
    EXPECT_EQ(lines[5], std::string(headings[0].size(), '-'));
    EXPECT_EQ(lines[6], "");
    for (std::size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(lines[7 + i], headings[i]);

    // Each chapter: two empty lines before it (but the first), its heading,
    // an underline as long, an empty line.
    std::size_t from = 7 + headings.size();
    for (std::size_t i = 1; i < headings.size(); ++i) {
        const auto at =
            std::find(lines.begin() + static_cast<long>(from), lines.end(), headings[i]);
        ASSERT_NE(at, lines.end()) << headings[i];
        EXPECT_EQ(*(at - 1), "");
        EXPECT_EQ(*(at - 2), "");
        EXPECT_NE(*(at - 3), "") << headings[i];
        EXPECT_EQ(*(at + 1), std::string(headings[i].size(), '-'));
        EXPECT_EQ(*(at + 2), "");
        from = static_cast<std::size_t>(at - lines.begin()) + 1;
    }
    for (const std::string& line : lines) EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "quorvan -i <inputFile> [-o <outputFile>] [-c <configFile>]"),
              lines.end());
}

class ManualFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = quorvan::testsupport::TestFolderPath("quorvan-manual-");
        fs::remove_all(home_);
        fs::create_directories(home_);
        platform::SetProgramFolder(home_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    fs::path home_;
    platform::HeadlessUi ui_;
    quorvan::QuorvanDecoder qd_{ui_};
};

TEST_F(ManualFolderTest, AMissingManualIsWrittenWithCrLfAndShown) {
    qd_.ShowReadmeScreen();
    const fs::path path = home_ / "README" / "Quorvan_Readme_Screen.txt";
    ASSERT_TRUE(fs::exists(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("QUORVAN.EXE : MTP - SCCP and TCAP decoder.\r\n\r\n", 0), 0u);
    EXPECT_TRUE(text.str().ends_with("\r\n\r\n/End of file.\r\n"));
    EXPECT_EQ(ui_.OutputText(), text.str());
}

TEST_F(ManualFolderTest, AnExistingManualIsKeptAndShownAsItIs) {
    fs::create_directories(home_ / "README");
    std::ofstream(home_ / "README" / "Quorvan_Readme_Screen.txt", std::ios::binary) << "my notes\n";
    EXPECT_EQ(qd_.EnsureReadmeScreenFile(),
              (home_ / "README" / "Quorvan_Readme_Screen.txt").string());
    qd_.ShowReadmeScreen();
    EXPECT_EQ(ui_.OutputText(), "my notes\n");
}

}  // namespace
