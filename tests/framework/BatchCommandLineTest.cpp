// The built quorvan program run from the command line on a temporary program
// folder: decoded text into the output file, messages on stderr, exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitCrLf(const std::string& text) {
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

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

class BatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built";
        root_ = fs::temp_directory_path() /
                ("quorvan-batch-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        home_ = root_ / "home";
        work_ = root_ / "work";
        fs::create_directories(home_);
        fs::create_directories(work_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // Runs quorvan in the work folder with the home folder as its program
    // folder; returns the exit status.
    int Run(const std::string& arguments) {
        const std::string command =
            "cd " + Quote(work_.string()) + " && QUORVAN_HOME=" + Quote(home_.string()) + " " +
            Quote(program_.string()) + " " + arguments + " >" + Quote((root_ / "stdout").string()) +
            " 2>" + Quote((root_ / "stderr").string()) + " </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stderr() const { return ReadFile(root_ / "stderr"); }

    void WriteWork(const std::string& name, const std::string& text) {
        std::ofstream(work_ / name, std::ios::binary) << text;
    }

    fs::path program_, root_, home_, work_;
};

// The session header with its date and time, then the file and its lines.
void ExpectDecodedFile(const std::vector<std::string>& lines,
                       const std::vector<std::string>& body) {
    ASSERT_GE(lines.size(), 10u + body.size());
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    EXPECT_EQ(lines[2], "QUORVAN.EXE");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Last Updated on : April 04, 2013.");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6].rfind("Date : ", 0), 0u);
    EXPECT_GT(lines[6].size(), 7u);
    EXPECT_EQ(lines[7].rfind("Time : ", 0), 0u);
    EXPECT_GT(lines[7].size(), 7u);
    EXPECT_EQ(lines[8], std::string(80, '-'));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()), body);
}

TEST_F(BatchTest, DecodesOneFileIntoTheOutputFile) {
    WriteWork("trace.txt", "hello\r\nworld\n");
    ASSERT_EQ(Run("-i trace.txt -o out.txt"), 0) << Stderr();
    const std::string text = ReadFile(work_ / "out.txt");
    EXPECT_TRUE(text.ends_with("\r\n"));
    const std::string in = (work_ / "trace.txt").string();
    ExpectDecodedFile(SplitCrLf(text), {"", "Open File : " + in, "", "hello", "world", "", "",
                                        "Close File : " + in, ""});
}

TEST_F(BatchTest, DecodesTheBundledSample) {
    const fs::path sample = fs::path(QUORVAN_SOURCE_DIR) / "data" / "SAMPLES" / "sample-trace.txt";
    ASSERT_TRUE(fs::exists(sample));
    ASSERT_EQ(Run("-i " + Quote(sample.string()) + " -o out.txt"), 0) << Stderr();
    const std::string text = ReadFile(work_ / "out.txt");
    EXPECT_NE(text.find("\r\nOpen File : " + sample.string() + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nClose File : " + sample.string() + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n:START_M3UA\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\n:RAW_DECODE_ON\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nEND - DATA.\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nHello Quorvan\r\n"), std::string::npos);
}

TEST_F(BatchTest, AFirstRunCreatesTheFoldersAndTheManualAndKeepsAnExistingOne) {
    WriteWork("trace.txt", "x\n");
    ASSERT_EQ(Run("-i trace.txt -o out.txt"), 0) << Stderr();
    const fs::path manual = home_ / "README" / "Quorvan_Readme_Screen.txt";
    EXPECT_TRUE(fs::exists(manual));
    for (const char* folder : {"ICF/BSS/GSM", "ICF/BSS/CDMA", "ICF/ISUP", "TEMP/Pellavue"}) {
        EXPECT_TRUE(fs::is_directory(home_ / folder)) << folder;
    }
    std::ofstream(manual, std::ios::binary) << "edited";
    ASSERT_EQ(Run("-i trace.txt -o out2.txt"), 0) << Stderr();
    EXPECT_EQ(ReadFile(manual), "edited");
}

TEST_F(BatchTest, FaultyCommandLinesFailWithTheirMessagesOnStderr) {
    WriteWork("trace.txt", "x\n");
    WriteWork("exists.txt", "old");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"-i trace.txt -o", "Error : Command line parameters faulty."},
        {"-o out.txt", "Error: Command line input file not specified."},
        {"-i missing.txt -o out.txt", "Error: Command line 'Input File' not found."},
        {"-i trace.txt -o exists.txt", "Error: Command line 'Output File' already exists."},
        {"-i trace.txt -o out.txt -c none.icf", "Error: Command line 'Config File' not found."},
        {"-i trace.txt -o out.txt -x y", "usage: quorvan"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Run(c.arguments), 0) << c.arguments;
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << c.arguments << "\n" << Stderr();
        EXPECT_FALSE(fs::exists(work_ / "out.txt")) << c.arguments;
    }
    EXPECT_EQ(ReadFile(work_ / "exists.txt"), "old");
}

TEST_F(BatchTest, SuppressedOutputFailsTheRun) {
    WriteWork("trace.txt", "x\n");
    WriteWork("setup.icf", ":SUPPRESS_RESULT_FILE_OUTPUT_ON\n");
    EXPECT_NE(Run("-i trace.txt -o out.txt -c setup.icf"), 0);
    EXPECT_NE(Stderr().find("Suppress Result File Output"), std::string::npos) << Stderr();
    EXPECT_FALSE(fs::exists(work_ / "out.txt"));
}

TEST_F(BatchTest, ResultSavedToTheTemporaryFileStillReachesTheOutputFile) {
    WriteWork("trace.txt", "payload line\n");
    WriteWork("setup.icf", ":OUTPUT_DECODING_RESULT_TO_FILE_ON\n");
    ASSERT_EQ(Run("-i trace.txt -o out.txt -c setup.icf"), 0) << Stderr();
    EXPECT_NE(ReadFile(work_ / "out.txt").find("\r\npayload line\r\n"), std::string::npos);
}

TEST_F(BatchTest, ALongTraceIsDecodedToItsLastLine) {
    {
        std::ofstream trace(work_ / "long.txt", std::ios::binary);
        for (int i = 0; i < 200000; ++i) trace << "line " << i << "\n";
    }
    ASSERT_EQ(Run("-i long.txt -o out.txt"), 0) << Stderr();
    const std::string text = ReadFile(work_ / "out.txt");
    EXPECT_NE(text.find("\r\nline 199999\r\n"), std::string::npos);
}

}  // namespace
