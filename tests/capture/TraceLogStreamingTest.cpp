// Memory of batch runs over long trace logs of decoder modes 1 and 4: the
// peak of a log of 10,000 messages is that of one of 1,000, and a message
// that never ends (data lines without end) holds no more than a short log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMsu = "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00";

class TraceLogStreamingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built";
        root_ = quorvan::testsupport::TestFolderPath("quorvan-tracelog-");
        fs::remove_all(root_);
        fs::create_directories(root_ / "home" / "ICF" / "FENNICK");
        fs::copy(fs::path(QUORVAN_SOURCE_DIR) / "data", root_ / "home",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ofstream(root_ / "home" / "ICF" / "FENNICK" / "FENNICK.ICF")
            << ":BEGIN\n:ACTIVE_CONFIG\n:FENNICK_TRACE_SETUP SCCP_SERVER 1 0 10\n"
               ":FENNICK_TRACE_SETUP m3ua_link_1 sccp_server_1 10 0 0 N 0 0 X N\n:END\n";
        std::ofstream(root_ / "ss7trace.icf")
            << ":DECODER_MODE SS7TRACE_LOG\n:SS7TRACE_SETUP l2_link_0 l3_mtp 0 0 N\n";
        std::ofstream(root_ / "fennick.icf") << ":DECODER_MODE FENNICK_GPRS_TRACE_LOG\n";
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // Writes the log line by line; returns its path.
    fs::path Write(const std::string& name, const std::function<void(std::ostream&)>& body) {
        const fs::path path = root_ / name;
        std::ofstream out(path, std::ios::binary);
        body(out);
        return path;
    }

    // Runs quorvan in batch on the log with the configuration; the peak
    // resident memory in kB, or -1 when the run failed.
    long PeakKb(const fs::path& log, const std::string& config) {
        const fs::path output = log.string() + ".out";
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null < 0) _exit(126);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            setenv("QUORVAN_HOME", (root_ / "home").c_str(), 1);
            setenv("ASAN_OPTIONS", "quarantine_size_mb=0:detect_leaks=0", 1);
            const std::string cfg = (root_ / config).string();
            execl(program_.c_str(), program_.c_str(), "-i", log.c_str(), "-o", output.c_str(), "-c",
                  cfg.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
        std::error_code ec;
        fs::remove(output, ec);
        // Status 1: the run ended and said what it could not decode (an
        // endless message is cut by the end of the log).
        return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? usage.ru_maxrss : -1;
    }

    fs::path program_, root_;
};

std::string CommaData() {
    std::string data = kMsu;
    for (char& c : data) {
        if (c == ' ') c = ',';
    }
    return data + ",";
}

void Ss7traceMessages(std::ostream& out, int count) {
    const std::string data = CommaData();
    for (int i = 0; i < count; ++i) {
        out << "RECEIVED: 2007 Jan 9 10:23:45:123\nSender: l2_link_0\nReceiver: l3_mtp\n\n"
            << data << "\n\n";
    }
}

void FennickMessages(std::ostream& out, int count) {
    for (int i = 0; i < count; ++i) {
        out << "proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: message\nSENT:\n"
               "Sender: m3ua_link_1\nReceiver: sccp_server_1\nSize: 24\nLog No: 1/1\nData:\n16 00 "
            << kMsu << "\n\n";
    }
}

TEST_F(TraceLogStreamingTest, MemoryStaysFlatOverLongLogs) {
    const std::string data = CommaData();
    const struct {
        const char* mode;
        const char* config;
        std::function<void(std::ostream&, int)> messages;
        std::function<void(std::ostream&)> endless;
    } cases[] = {
        {"link-layer", "ss7trace.icf", Ss7traceMessages,
         [&](std::ostream& out) {
             out << "RECEIVED: 2007 Jan 9 10:23:45:123\nSender: l2_link_0\nReceiver: l3_mtp\n\n";
             for (int i = 0; i < 50000; ++i) out << data << "\n";
         }},
        {"Fennick", "fennick.icf", FennickMessages,
         [](std::ostream& out) {
             out << "proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: message\nSENT:\n"
                    "Sender: m3ua_link_1\nReceiver: sccp_server_1\nSize: 99999999\n"
                    "Log No: 1/1\nData:\n";
             for (int i = 0; i < 50000; ++i) out << kMsu << "\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const long few =
            PeakKb(Write("few.log", [&](std::ostream& out) { c.messages(out, 1000); }), c.config);
        const long many =
            PeakKb(Write("many.log", [&](std::ostream& out) { c.messages(out, 10000); }), c.config);
        const long endless = PeakKb(Write("endless.log", c.endless), c.config);
        ASSERT_GT(few, 0);
        ASSERT_GT(many, 0);
        ASSERT_GT(endless, 0);
        // Under the sanitizers the peak of two runs of one log differs by up to
        // about 1.5 MB; a cost per message or per line would exceed the bound.
        EXPECT_LT(many - few, 2048)
            << few << " kB for 1,000 messages, " << many << " kB for 10,000";
        EXPECT_LT(endless - few, 2048)
            << few << " kB for 1,000 messages, " << endless << " kB for one endless message";
    }
}

}  // namespace
