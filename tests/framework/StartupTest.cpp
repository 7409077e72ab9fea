// Start-up in its fixed order, driven headlessly on a temporary program
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/QuorvanDecoder.h"
#include "framework/Startup.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = quorvan::testsupport::TestFolderPath("quorvan-startup-");
        fs::remove_all(home_);
        fs::create_directories(home_);
        platform::SetProgramFolder(home_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path path = home_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    bool HasBox(const std::string& text) const {
        for (const auto& box : ui_.Boxes()) {
            if (box.text == text) return true;
        }
        return false;
    }

    fs::path home_;
    platform::HeadlessUi ui_;
    quorvan::QuorvanDecoder qd_{ui_};
};

TEST_F(StartupTest, AFirstStartInAnEmptyFolderCreatesTheFoldersAndTheManual) {
    EXPECT_FALSE(quorvan::RunStartup(qd_, std::string_view{}));
    for (const char* folder : {"ICF", "ICF/BSS", "ICF/BSS/GSM", "ICF/BSS/CDMA", "ICF/ISUP", "TEMP",
                               "TEMP/Pellavue", "README"}) {
        EXPECT_TRUE(fs::is_directory(home_ / folder)) << folder;
    }
    const fs::path manual = home_ / "README" / "Quorvan_Readme_Screen.txt";
    ASSERT_TRUE(fs::exists(manual));
    EXPECT_EQ(ui_.OutputText().rfind("QUORVAN.EXE : MTP - SCCP and TCAP decoder.", 0), 0u);
    EXPECT_TRUE(HasBox("Error : Can not find configuration file '" +
                       (home_ / "QUORVAN" / "QUORVANAPP.ICF").string() + "'"));
    // Without the CDMA table files the CDMA BSS type cannot be chosen.
    qd_.SetCdmaBss(true);
    EXPECT_EQ(qd_.GetBSSType(), 0);
    // Start values.
    EXPECT_EQ(qd_.GetMtp3Standard(), 2);
    EXPECT_TRUE(qd_.GetReportError());
    EXPECT_FALSE(qd_.GetRunCommandLine());
    EXPECT_EQ(qd_.GetErrorLogPath(), "TEMP/Errors.log");
    EXPECT_EQ(qd_.GetIsupConfigFileName(), (home_ / "ICF" / "ISUP" / "ISUP.ICF").string());
    EXPECT_EQ(qd_.GetBiccConfigFileName(), (home_ / "ICF" / "BICC" / "BICC.ICF").string());
}

TEST_F(StartupTest, TheFirstSessionKeepsTheManualOnDisplay) {
    Write("README/Quorvan_Readme_Screen.txt", "installed manual\r\n");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_EQ(ui_.OutputText(), "installed manual\r\n");
}

TEST_F(StartupTest, ConfigurationFilesAreReadMainFirstThenUser) {
    Write("QUORVAN/QUORVANAPP.ICF",
          "# main\n:MTP_ANSI\n:CONFIG_FILE_ISUP APP.PATH\\ICF\\ISUP\\my.icf\n");
    Write("QUORVAN/USER/QUORVANUSER.ICF", ":MTP_TTC\n");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_FALSE(HasBox("Error : Can not find configuration file '" +
                        (home_ / "QUORVAN" / "QUORVANAPP.ICF").string() + "'"));
    EXPECT_EQ(qd_.GetMtp3Standard(), 4);
    EXPECT_NE(qd_.GetIsupConfigFileName().find("my.icf"), std::string::npos)
        << qd_.GetIsupConfigFileName();
}

TEST_F(StartupTest, UserSettingsOverrideTheConfiguredDecoderMode) {
    Write("QUORVAN/QUORVANAPP.ICF", ":DECODER_MODE PROTOCOL_ANALYZER_TRACE_LOG\n");
    Write("QUORVAN/UserSettings.txt", "DecoderMode=ss7traceLog\n");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_EQ(qd_.GetDecoderMode(), 1);
}

TEST_F(StartupTest, TheConfiguredDecoderModeHoldsWithoutUserSettings) {
    Write("QUORVAN/QUORVANAPP.ICF", ":DECODER_MODE PROTOCOL_ANALYZER_TRACE_LOG\n");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_EQ(qd_.GetDecoderMode(), 3);
}

TEST_F(StartupTest, OldViewerFilesAreDeletedAndOtherFilesStay) {
    Write("TEMP/Pellavue/old.quorvan.txt", "x");
    Write("TEMP/Pellavue/keep.txt", "x");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_FALSE(fs::exists(home_ / "TEMP" / "Pellavue" / "old.quorvan.txt"));
    EXPECT_TRUE(fs::exists(home_ / "TEMP" / "Pellavue" / "keep.txt"));
}

TEST_F(StartupTest, AnExistingIcfTreeIsLeftAsItIs) {
    fs::create_directories(home_ / "ICF" / "BSS" / "GSM");
    quorvan::RunStartup(qd_, std::string_view{});
    EXPECT_FALSE(fs::exists(home_ / "ICF" / "BSS" / "CDMA"));
    EXPECT_TRUE(fs::is_directory(home_ / "ICF" / "ISUP"));
}

TEST_F(StartupTest, ACommandLineWithAnOutputFileDecodesAndEndsTheProgram) {
    Write("trace.log", "line one\n");
    const fs::path out = home_ / "out.txt";
    const std::vector<std::string> args{"-i", (home_ / "trace.log").string(), "-o", out.string()};
    EXPECT_TRUE(quorvan::RunStartup(qd_, args));
    EXPECT_FALSE(qd_.GetRunCommandLine());
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\r\nline one\r\n"), std::string::npos);
}

TEST_F(StartupTest, AFailedCommandLineLeavesTheProgramOpen) {
    EXPECT_FALSE(quorvan::RunStartup(qd_, std::string_view("-i missing.log -o out.txt")));
    EXPECT_EQ(qd_.GetCommandLineFailure(), quorvan::CommandLineFailure::InputFileMissing);
}

}  // namespace
