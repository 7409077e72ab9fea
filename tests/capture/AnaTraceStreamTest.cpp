// A batch run of decoder mode 3 streams its input: peak memory is the same
// for a generated analyzer log and one ten times longer, both for logs of
// column-line messages (ending with a message whose end never comes) and for
// a summary table that the reader reads ahead by itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class StreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built: " << program_;
        root_ = quorvan::testsupport::TestFolderPath("quorvan-anatrace-stream-");
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        std::ofstream(root_ / "mode3.cfg", std::ios::binary)
            << ":DECODER_MODE PROTOCOL_ANALYZER_TRACE_LOG\n"
               ":PROTOCOL_ALAYZER_TRACE_SETUP 1 2 \"MTP Level 3\" N \"MTP3\"\n";
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // Runs quorvan on the log; returns its exit status and its peak memory.
    int Run(const std::string& log, long& peakKb) {
        const fs::path out = root_ / (log + ".out");
        const pid_t pid = fork();
        if (pid == 0) {
            const int in = open("/dev/null", O_RDONLY);
            const int err = open((root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || err < 0) _exit(126);
            dup2(in, 0);
            dup2(err, 1);
            dup2(err, 2);
            setenv("QUORVAN_HOME", (root_ / "home").c_str(), 1);
            setenv("ASAN_OPTIONS", "quarantine_size_mb=0:detect_leaks=0", 1);
            const std::string input = (root_ / log).string();
            const std::string config = (root_ / "mode3.cfg").string();
            execl(program_.c_str(), program_.c_str(), "-i", input.c_str(), "-o", out.c_str(), "-c",
                  config.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
        peakKb = usage.ru_maxrss;
        fs::remove(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Column-line messages of formats 1, 3 and 5, then a message of format 1
    // whose end marker never comes.
    void WriteColumnLog(const std::string& name, int messages) {
        std::ofstream log(root_ / name, std::ios::binary);
        for (int i = 0; i < messages; ++i) {
            log << "*** TCAP Layer ***\r\n"
                   "01100100        End\r\n"
                   "00000011        Length\r\n"
                   "01001001        Dest Trans ID Tag\r\n"
                   "00000001        Length\r\n"
                   "00010010        Dest Trans ID\r\n"
                   "**** TCAP DECODE COMPLETE ****\r\n\r\n"
                   "  # |7654 3210 | MTP Level 3\r\n"
                   "  1 |1000 0001 | SIO\r\n  2 |0000 0001 |\r\n  3 |0100 0000 |\r\n"
                   "  4 |0000 0000 |\r\n  5 |0000 0000 |\r\n  6 |0001 0001 |\r\n"
                   "  7 |0100 0000 |\r\n  8 |1010 1010 |\r\n\r\n"
                   "10000001  Service information octet\r\n"
                   "00000001  DPC\r\n01000000  DPC / OPC\r\n00000000  OPC\r\n"
                   "00000000  OPC / SLS\r\n00010001  H0 / H1\r\n0100....  Length\r\n"
                   "....0000  SLC\r\nChecksum\r\n\r\n";
        }
        log << "*** TCAP Layer ***\r\n";
        for (int i = 0; i < messages * 20; ++i) log << "10101010        Octet\r\n";
    }

    // A summary table of whole hex lines.
    void WriteSummaryLog(const std::string& name, int messages) {
        std::ofstream log(root_ / name, std::ios::binary);
        log << "Time Ms Link Length DPC OPC SLS CIC Message type Application\r\n"
            << std::string(60, '-') << "\r\n";
        for (int i = 0; i < messages; ++i) {
            log << "00 00 0E C5 02 ED E0 5B D5 00 2F 02 00 03 84 E3 F4 00 01 02 03\r\n"
                   "10:00:00 15 3 14 1 2 0 - SLTA  MTP\r\n";
        }
    }

    fs::path program_, root_;
};

TEST_F(StreamTest, PeakMemoryDoesNotGrowWithTheLog) {
    constexpr int kFew = 300;
    WriteColumnLog("columns-few.log", kFew);
    WriteColumnLog("columns-many.log", 10 * kFew);
    WriteSummaryLog("summary-few.log", 10 * kFew);
    WriteSummaryLog("summary-many.log", 100 * kFew);
    for (const char* kind : {"columns", "summary"}) {
        SCOPED_TRACE(kind);
        long fewKb = 0;
        long manyKb = 0;
        ASSERT_EQ(Run(std::string(kind) + "-few.log", fewKb), 0);
        ASSERT_EQ(Run(std::string(kind) + "-many.log", manyKb), 0);
        // The longer log is 3 MB, and holding it or its decoded text would
        // cost far more than the bound; under the sanitizers the peak of two
        // runs of one log differs by up to about 1.5 MB.
        EXPECT_LT(manyKb - fewKb, 3072) << fewKb << " kB, ten times the log: " << manyKb << " kB";
    }
}

}  // namespace
