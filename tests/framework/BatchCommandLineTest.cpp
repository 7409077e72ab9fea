// The built quorvan program run from the command line on a temporary program
// folder: decoded text into the output file, messages on stderr, exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/TestFolder.h"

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
        root_ = quorvan::testsupport::TestFolderPath("quorvan-batch-");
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
    int Run(const std::string& arguments) { return RunWithHome(home_.string(), arguments); }
    // The same with another QUORVAN_HOME.
    int RunWithHome(const std::string& home, const std::string& arguments) {
        const std::string command =
            "cd " + Quote(work_.string()) + " && QUORVAN_HOME=" + Quote(home) + " " +
            Quote(program_.string()) + " " + arguments + " >" + Quote((root_ / "stdout").string()) +
            " 2>" + Quote((root_ / "stderr").string()) + " </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stderr() const { return ReadFile(root_ / "stderr"); }
    std::string Stdout() const { return ReadFile(root_ / "stdout"); }

    // Runs quorvan as Run() does, but started directly: the files it may
    // write are limited to fileLimit octets (0: no limit), every signal at
    // its default (the program itself must make a write past the limit
    // fail instead of being killed); DISPLAY and the others are removed
    // from its environment. Returns the
    // exit status; peakKb receives its peak resident memory.
    int RunLimited(const std::vector<std::string>& arguments, rlim_t fileLimit,
                   long* peakKb = nullptr) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(work_.c_str()) != 0) _exit(126);
            const int in = open("/dev/null", O_RDONLY);
            const int out = open((root_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open((root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || out < 0 || err < 0) _exit(126);
            dup2(in, 0);
            dup2(out, 1);
            dup2(err, 2);
            std::signal(SIGXFSZ, SIG_DFL);
            if (fileLimit != 0) {
                const rlimit limit{fileLimit, fileLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            setenv("QUORVAN_HOME", home_.c_str(), 1);
            // Freed blocks are not held back, so peak memory is the program's own.
            setenv("ASAN_OPTIONS", "quarantine_size_mb=0:detect_leaks=0", 1);
            std::vector<char*> argv{const_cast<char*>(program_.c_str())};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program_.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
        if (peakKb != nullptr) *peakKb = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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

// QUORVAN_HOME naming the program folder relative to the folder the program
// starts in: every file below it is found as under its absolute name (the
// program's configuration was looked for below the relative name a second
// time, so the capture's SCCP and MAP were left undecoded without a word).
TEST_F(BatchTest, ARelativeProgramFolderDecodesAsItsAbsoluteName) {
    const fs::path staged = fs::path(QUORVAN_PROGRAM_DIR);
    const fs::path capture = staged / "SAMPLES" / "sample-capture.pcap";
    if (!fs::exists(capture)) GTEST_SKIP() << "no staged sample capture";
    // "program", a link in the work folder to the program folder.
    std::error_code ec;
    fs::create_directory_symlink(staged, work_ / "program", ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string input = "-i " + Quote(capture.string());
    ASSERT_EQ(RunWithHome(staged.string(), input + " -o absolute.txt"), 0) << Stderr();
    ASSERT_EQ(RunWithHome("program", input + " -o relative.txt"), 0) << Stderr();
    EXPECT_EQ(Stderr(), "");
    std::vector<std::string> absolute = SplitCrLf(ReadFile(work_ / "absolute.txt"));
    std::vector<std::string> named = SplitCrLf(ReadFile(work_ / "relative.txt"));
    ASSERT_GT(absolute.size(), 8u);
    ASSERT_GT(named.size(), 8u);
    // The header's date and time lines aside.
    for (auto* lines : {&absolute, &named}) (*lines)[6] = (*lines)[7] = "";
    const auto sccp = [](const std::string& line) { return line.starts_with("(SCCP)"); };
    EXPECT_TRUE(std::any_of(named.begin(), named.end(), sccp));
    EXPECT_TRUE(named == absolute);
}

TEST_F(BatchTest, FaultyCommandLinesFailWithTheirMessagesOnStderr) {
    WriteWork("trace.txt", "x\n");
    WriteWork("exists.txt", "old");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"-i trace.txt -o", "quorvan: option without its value: -o\n"},
        // One line, no empty "File : " after it.
        {"-o out.txt", "quorvan: no input file given (-i FILE)\n"},
        {"-i missing.txt -o out.txt",
         "quorvan: cannot read input file (No such file or directory): " +
             (work_ / "missing.txt").string() + "\n"},
        {"-i trace.txt -o exists.txt",
         "quorvan: output file exists, not overwritten: " + (work_ / "exists.txt").string() + "\n"},
        {"-i trace.txt -o out.txt -c none.icf",
         "quorvan: cannot read configuration file (No such file or directory): " +
             (work_ / "none.icf").string() + "\n"},
        {"-i trace.txt -o out.txt -x y", "quorvan: unknown option: -x\n"},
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

// The ":DECODE_ASN1_BER" runs of a configuration file given with -c decode
// their records into the output file, ahead of the decoded input, instead of
// into the window's temporary file.
TEST_F(BatchTest, DecodeAsn1BerRunsOfTheConfigurationKeepTheirRecords) {
    WriteWork("trace.txt", "payload line\n");
    fs::create_directories(home_ / "ASN1" / "TT");
    std::ofstream(home_ / "ASN1" / "TT" / "Rec.asn1.txt", std::ios::binary)
        << "Rec DEFINITIONS ::=\nBEGIN\n"
           "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING }\nEND\n";
    // Rec { a 5, b "AB" } twice.
    const std::string record = "\x30\x07\x80\x01\x05\x81\x02\x41\x42";
    WriteWork("records.bin", record + record);
    std::string setup;
    for (const std::string& line :
         {std::string("RESET"), std::string("INPUT_BIN"), std::string("BLOCK_SIZE_UNKNOWN"),
          std::string("ASN1_MODULE Rec.asn1.txt"), std::string("INTERPRET_ASN1_ON"),
          "INPUT_FILE " + (work_ / "records.bin").string(), std::string("START_DECODING")}) {
        setup += ":DECODE_ASN1_BER " + line + "\n";
    }
    WriteWork("setup.icf", setup);
    ASSERT_EQ(Run("-i trace.txt -o out.txt -c setup.icf"), 0) << Stderr();
    const std::string text = ReadFile(work_ / "out.txt");
    const std::size_t first = text.find("#1     :   a 5\r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("#1     :   a 5\r\n", first + 1), std::string::npos) << text;
    EXPECT_NE(text.find("\r\npayload line\r\n", first), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(home_ / "TEMP" / "OUTPUT.TXT"));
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

// Limited to 8 KiB, the output cannot hold the decode: the run fails and
// says which file and why, and leaves no cut file behind.
TEST_F(BatchTest, OutputThatCannotBeWrittenCompletelyFailsTheRun) {
    {
        std::ofstream trace(work_ / "trace.txt", std::ios::binary);
        for (int i = 0; i < 5000; ++i) trace << "line " << i << "\n";
    }
    // A first run without the limit writes the program folder's own files.
    ASSERT_EQ(RunLimited({"-i", "trace.txt", "-o", "first.txt"}, 0), 0) << Stderr();
    EXPECT_NE(RunLimited({"-i", "trace.txt", "-o", "out.txt"}, 8192), 0);
    const std::string err = Stderr();
    EXPECT_NE(err.find("quorvan: output file not written completely (" +
                       std::error_code(EFBIG, std::generic_category()).message() +
                       "), removed: " + (work_ / "out.txt").string() + "\n"),
              std::string::npos)
        << err;
    // One line for the failure (the empty program folder adds its own).
    std::size_t lines = 0;
    for (std::size_t at = err.find("output file"); at != std::string::npos;
         at = err.find("output file", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << err;
    EXPECT_FALSE(fs::exists(work_ / "out.txt"));
    EXPECT_GT(ReadFile(work_ / "first.txt").size(), 8192u);
}

// The capture file of the export is checked the same way.
TEST_F(BatchTest, ACaptureFileThatCannotBeWrittenCompletelyFailsTheRun) {
    {
        std::ofstream trace(work_ / "trace.txt", std::ios::binary);
        trace << ":RAW_DECODE_ON\n";
        for (int i = 0; i < 2000; ++i) trace << ":START_MTP_SIO\n81 01 80 00 00 11 20 AA BB\n\n";
        trace << ":RAW_DECODE_OFF\n";
    }
    WriteWork("setup.icf", ":ETH_SAVE_PCAP_ON\n");
    ASSERT_EQ(RunLimited({"-i", "trace.txt", "-o", "first.txt", "-c", "setup.icf"}, 0), 0)
        << Stderr();
    const fs::path capture = home_ / "TEMP" / "QUORVAN.cap";
    EXPECT_GT(fs::file_size(capture), 8192u);
    EXPECT_NE(RunLimited({"-i", "trace.txt", "-o", "out.txt", "-c", "setup.icf"}, 8192), 0);
    const std::string reason = std::error_code(EFBIG, std::generic_category()).message();
    EXPECT_NE(Stderr().find("quorvan: Wireshark capture file not written completely (" + reason +
                            "), removed: " + capture.string() + "\n"),
              std::string::npos)
        << Stderr();
    EXPECT_FALSE(fs::exists(capture));
}

TEST_F(BatchTest, HelpPrintsTheUsageAndSucceeds) {
    for (const char* option : {"-h", "--help", "-?", "-H"}) {
        ASSERT_EQ(Run(std::string("'") + option + "'"), 0) << option << Stderr();
        const std::string out = Stdout();
        for (const std::string& part :
             {std::string("usage: quorvan -i <inputFile> -o <outputFile> [-c <configFile>]"),
              std::string("-c FILE"), std::string("Program folder: ") + home_.string(),
              std::string("QUORVAN_HOME"), std::string("Examples:"),
              std::string("quorvan -i trace.txt -o decoded.txt")}) {
            EXPECT_NE(out.find(part), std::string::npos) << option << ": " << part << "\n" << out;
        }
        EXPECT_EQ(Stderr(), "") << option;
    }
}

TEST_F(BatchTest, AnUnknownOptionIsNamedWithTheUsage) {
    WriteWork("trace.txt", "x\n");
    const struct {
        std::string arguments;
        std::string named;
    } cases[] = {
        {"-x foo -o out.txt", "-x"},
        {"-i trace.txt -o out.txt --verbose yes", "--verbose"},
        {"-q", "-q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
        const std::string err = Stderr();
        EXPECT_TRUE(err.starts_with("quorvan: unknown option: " + c.named + "\n")) << err;
        EXPECT_NE(err.find("usage: quorvan"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(work_ / "out.txt")) << c.arguments;
    }
    // An option without its value is a wrong command line as well.
    EXPECT_EQ(Run("-i trace.txt -o"), 2);
    EXPECT_NE(Stderr().find("quorvan: option without its value: -o"), std::string::npos);
    EXPECT_NE(Stderr().find("usage: quorvan"), std::string::npos);
}

// Without -o the window is wanted; with no display named the program says
// so at once instead of letting the toolkit abort.
TEST_F(BatchTest, NoDisplayForTheWindowEndsWithStatusTwo) {
    WriteWork("trace.txt", "x\n");
    const std::string command = "cd " + Quote(work_.string()) +
                                " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                "QUORVAN_HOME=" +
                                Quote(home_.string()) + " " + Quote(program_.string()) +
                                " -i trace.txt >/dev/null 2>" + Quote((root_ / "stderr").string()) +
                                " </dev/null";
    // Loading the program (sanitizers, toolkit libraries) is timed apart:
    // the usage takes the same start and nothing else.
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("--help"), 0);
    const auto loading = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // It ends at once rather than waiting for a display or an answer; the
    // bound is loose so that a busy machine does not fail it.
    EXPECT_LT(took, loading * 4 + std::chrono::seconds(20));
    // A build without windows says that instead.
    EXPECT_TRUE(Stderr().starts_with("quorvan: no display to open the window on") ||
                Stderr().starts_with("quorvan: this build has no window"))
        << Stderr();
}

// A capture file of 0 octets decodes to nothing: that is a failure, named on
// stderr and in the output.
TEST_F(BatchTest, AnEmptyCaptureFileFailsTheRun) {
    WriteWork("empty.pcap", "");
    WriteWork("setup.icf", ":DECODER_MODE WIRESHARK_PCAP_FILE\n");
    EXPECT_EQ(Run("-i empty.pcap -o out.txt -c setup.icf"), 1);
    EXPECT_NE(Stderr().find("quorvan: Packet capture file is empty (0 octets): " +
                            (work_ / "empty.pcap").string()),
              std::string::npos)
        << Stderr();
    EXPECT_NE(ReadFile(work_ / "out.txt")
                  .find("\r\nError : Packet capture file is empty (0 "
                        "octets).\r\n"),
              std::string::npos);
}

// 30,000 damaged messages each raise the same box: stderr shows it once with
// its count, and the run's peak memory is that of 1,000 such messages. The
// peak of one run moves by up to a megabyte on a loaded machine, so the
// bound is 2 MB over 29,000 more messages: a leak of 70 octets a message
// passes it.
TEST_F(BatchTest, ManyDamagedMessagesKeepStderrShortAndMemoryFlat) {
    auto write = [this](const std::string& name, int messages) {
        std::ofstream trace(work_ / name, std::ios::binary);
        trace << ":RAW_DECODE_ON\n";
        for (int i = 0; i < messages; ++i) {
            trace << ":START_M3UA\n01 00 01 01 00 00 00 10 02 10 00 02 00 00 00 00\n\n";
        }
        trace << ":RAW_DECODE_OFF\n";
    };
    write("few.txt", 1000);
    write("many.txt", 30000);
    long fewKb = 0;
    long manyKb = 0;
    ASSERT_EQ(RunLimited({"-i", "few.txt", "-o", "few-out.txt"}, 0, &fewKb), 0) << Stderr();
    ASSERT_EQ(RunLimited({"-i", "many.txt", "-o", "many-out.txt"}, 0, &manyKb), 0) << Stderr();
    const std::string err = Stderr();
    EXPECT_TRUE(err.ends_with(
        "\nquorvan: Error : Paramter length < 4 while decoding M3UA\n"
        "quorvan: repeated 29999 more times: Error : Paramter length < 4 while decoding M3UA\n"))
        << err;
    EXPECT_LT(err.size(), 400u) << err;
    EXPECT_LT(manyKb - fewKb, 2048)
        << fewKb << " kB for 1,000 messages, " << manyKb << " kB for 30,000";
}

}  // namespace
