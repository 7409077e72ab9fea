// Batch conversion of a decoded-trace file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "pellavue/Batch.h"
#include "pellavue/MessageStore.h"
#include "tests/pellavue/TestSupport.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestFolder.h"

namespace pellavue {
namespace {

using quorvan::testsupport::TemporariesOf;
using testing::CrLfLines;
using testing::FixturePath;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

namespace fs = std::filesystem;

class BatchTest : public ::testing::Test {
  protected:
    BatchTest() {
        input = dir.File("trace.quorvan.txt");
        fs::copy_file(FixturePath("mixed_trace.txt"), input);
    }
    TempDir dir;
    std::string input;
    ViewerSettings settings;
};

TEST_F(BatchTest, WritesHtmlBesideTheInput) {
    ASSERT_TRUE(ConvertSilently("-s -i " + input, settings));
    const std::string html = ReadFile(dir.File("trace.quorvan.htm"));
    EXPECT_NE(html.find("<TD> trace.quorvan.txt</TD>"), std::string::npos);
    EXPECT_NE(html.find("<TR><TD><B> Displayed messages:  </B></TD><TD> 4 </TD></TR>"),
              std::string::npos);
    EXPECT_NE(html.find("<TR><TD><B> Excluded test messages:</B></TD><TD> 1 </TD></TR>"),
              std::string::npos);
}

TEST_F(BatchTest, FilterOffIncludesTestMessages) {
    settings.SetFilterTestMessages(false);
    ASSERT_TRUE(ConvertSilently("-s -i " + input, settings));
    const std::string html = ReadFile(dir.File("trace.quorvan.htm"));
    EXPECT_NE(html.find("<TR><TD><B> Displayed messages:  </B></TD><TD> 5 </TD></TR>"),
              std::string::npos);
    EXPECT_NE(html.find("All included"), std::string::npos);
}

TEST_F(BatchTest, RtfAndExplicitOutput) {
    ASSERT_TRUE(ConvertSilently("-s -t RTF -i " + input, settings));
    EXPECT_EQ(ReadFile(dir.File("trace.quorvan.rtf")).rfind("{\\rtf1", 0), 0u);

    const std::string out = dir.File("x.html");
    ASSERT_TRUE(ConvertSilently("-s -i " + input + " -o " + out, settings));
    EXPECT_EQ(ReadFile(out).rfind("<!DOCTYPE HTML", 0), 0u);
}

TEST_F(BatchTest, FailuresAreSilent) {
    // Missing "-i", missing input, no decoded data: nothing is written.
    EXPECT_FALSE(ConvertSilently("-s -o " + dir.File("a.htm"), settings));
    EXPECT_FALSE(ConvertSilently("-s -i " + dir.File("missing.txt"), settings));
    const std::string empty = dir.File("empty.quorvan.txt");
    WriteFile(empty, "no markers here\r\n");
    // An older output stays as it was.
    const std::string old = dir.File("empty.quorvan.htm");
    WriteFile(old, "old");
    EXPECT_FALSE(ConvertSilently("-s -i " + empty, settings));
    EXPECT_EQ(ReadFile(old), "old");
}

TEST_F(BatchTest, InputIsNeverDeleted) {
    EXPECT_FALSE(ConvertSilently("-s -i " + input + " -o " + input, settings));
    EXPECT_EQ(ReadFile(input), ReadFile(FixturePath("mixed_trace.txt")));
    const std::string htmInput = dir.File("trace.htm");
    fs::copy_file(input, htmInput);
    EXPECT_FALSE(ConvertSilently("-s -i " + htmInput, settings));
    EXPECT_TRUE(fs::exists(htmInput));
}

TEST_F(BatchTest, FailuresNameTheFileAndTheReason) {
    const std::string empty = dir.File("empty.txt");
    WriteFile(empty, "no markers here\r\n");
    const struct {
        std::string commandLine;
        std::string failure;
    } cases[] = {
        {"-s -o x", "no input file given (-s -i FILE [-t rtf|htm] [-o OUTPUT])"},
        {"-s -i " + dir.File("missing.txt"),
         "cannot read input file (No such file or directory): " + dir.File("missing.txt")},
        {"-s -i " + input + " -o " + input,
         "output file is the input file, not overwritten: " + input},
        {"-s -i " + empty, "File does not contain QUORVAN decoded data: " + empty},
        {"-s -i " + input + " -o " + dir.File("no/x.htm"),
         "cannot write output file (No such file or directory): " + dir.File("no/x.htm")},
        {"-s -t rtf -i " + input + " -o " + dir.File("no/x.rtf"),
         "cannot write output file (No such file or directory): " + dir.File("no/x.rtf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const BatchOutcome outcome = ConvertBatch(c.commandLine, settings);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

TEST_F(BatchTest, TraceOfTwoHundredThousandMessagesConverts) {
    // Far past the 16-bit count of the old viewer: every message is written.
    // Every tenth is a test message, left out of the documents.
    constexpr int kMessages = 200000;
    std::string content;
    content.reserve(static_cast<size_t>(kMessages) * 50);
    for (int i = 1; i <= kMessages; ++i) {
        content += i % 10 == 0
                       ? CrLfLines({"(MTPL3)      Signalling link test message", "END - DATA."})
                       : CrLfLines({"(ISUP)       m" + std::to_string(i), "(ISUP)       x",
                                    "END - DATA."});
    }
    WriteFile(input, content);
    const struct {
        const char* format;
        std::vector<std::string> expected;
    } cases[] = {
        {"htm",
         {"<TR><TD><B> Excluded test messages:</B></TD><TD> 20000 </TD></TR>",
          "</a><U><B> Message 180000: ISUP", "(ISUP)       m199999"}},
        {"rtf", {"(ISUP)       m199999", "}\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string out = dir.File(std::string("most.") + c.format);
        const BatchOutcome outcome = ConvertBatch(
            "-s -t " + std::string(c.format) + " -i " + input + " -o " + out, settings);
        ASSERT_TRUE(outcome.written) << outcome.failure;
        const std::string written = ReadFile(out);
        for (const std::string& e : c.expected) EXPECT_NE(written.find(e), std::string::npos) << e;
    }

    // With the test messages included the HTML document holds every message
    // of the trace, each under its own heading, numbered in order.
    ViewerSettings all = settings;
    all.SetFilterTestMessages(false);
    const std::string whole = dir.File("whole.htm");
    const BatchOutcome outcome = ConvertBatch("-s -i " + input + " -o " + whole, all);
    ASSERT_TRUE(outcome.written) << outcome.failure;
    EXPECT_EQ(outcome.messages, kMessages);
    const std::string html = ReadFile(whole);
    EXPECT_NE(html.find("<TR><TD><B> Displayed messages:  </B></TD><TD> 200000 </TD></TR>"),
              std::string::npos);
    const std::string heading = "<U><B> Message ";
    int headings = 0;
    bool inOrder = true;
    for (size_t at = html.find(heading); at != std::string::npos;
         at = html.find(heading, at + heading.size())) {
        ++headings;
        const std::string number = std::to_string(headings) + ":";
        inOrder = inOrder && html.compare(at + heading.size(), number.size(), number) == 0;
    }
    EXPECT_EQ(headings, kMessages);
    EXPECT_TRUE(inOrder);
    EXPECT_NE(html.find("(ISUP)       m199999"), std::string::npos);

    clsC7Messages store;
    ASSERT_TRUE(store.ReadLogFile(input));
    EXPECT_EQ(store.TotC7Messages(), kMessages);
    EXPECT_EQ(store.ApplyFindFilter("LINK TEST", false, false), kMessages / 10);
    EXPECT_EQ(store.CountSelectedMsg(), kMessages / 10);
}

// The viewer program in batch mode with its files limited to `limit` octets
// and every signal at its default: the program itself must make a write
// past the limit fail (EFBIG) instead of being killed by SIGXFSZ.
struct LimitedRun {
    int status = -1;
    std::string stderrText;
};

LimitedRun RunWithFileSizeLimit(const std::string& program, const std::vector<std::string>& args,
                                rlim_t limit, const std::string& stderrFile) {
    std::vector<std::string> argvText{program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    LimitedRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.stderrText = ReadFile(stderrFile);
    return run;
}

TEST_F(BatchTest, OutputCutByTheFileSizeLimitFailsLoudly) {
    const std::string program = std::string(QUORVAN_PROGRAM_DIR) + "/pellavue";
    if (!fs::exists(program)) GTEST_SKIP() << "the viewer program is not built";
    // A trace whose documents are far larger than the limit.
    std::string content;
    const std::string one = ReadFile(input);
    for (int i = 0; i < 40; ++i) content += one;
    WriteFile(input, content);
    const fs::path logs =
        fs::temp_directory_path() / ("pellavue-limit-" + std::to_string(getpid()));
    fs::create_directories(logs);
    for (const char* format : {"htm", "rtf"}) {
        SCOPED_TRACE(format);
        const std::string out = dir.File(std::string("cut.") + format);
        const LimitedRun run =
            RunWithFileSizeLimit(program, {"-s", "-t", format, "-i", input, "-o", out}, 8192,
                                 (logs / "stderr.txt").string());
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.stderrText,
                  "pellavue: cannot write output file (File too large): " + out + "\n");
        // Nothing is left behind: the folder holds the input alone.
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(testing::EntryCount(dir.Path()), 1);
    }
    fs::remove_all(logs);
}

// The viewer program's command line and failures, each a row: the real
// program with every signal at its default, its status, stdout and the
// first line of stderr.
TEST_F(BatchTest, TheProgramsCommandLineIsOneTable) {
    const std::string program = std::string(QUORVAN_PROGRAM_DIR) + "/pellavue";
    if (!fs::exists(program)) GTEST_SKIP() << "the viewer program is not built";
    const fs::path scratch =
        fs::temp_directory_path() / ("pellavue-cli-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::string folder = dir.File("folder");
    fs::create_directories(folder);
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string htm = dir.File("trace.quorvan.htm");
    // A trace that holds binary octets after its text and a sparse file of
    // 2 GB of zeros: refused as soon as they are met, in flat memory.
    const std::string trace = ReadFile(input);
    const std::string binary = dir.File("binary.txt");
    WriteFile(binary, trace + std::string(70000, '\0'));
    const std::string sparse = dir.File("sparse.txt");
    WriteFile(sparse, "");
    fs::resize_file(sparse, std::uintmax_t{2} << 30);
    const std::string longLine = dir.File("long.txt");
    WriteFile(longLine, "line 1\n" + std::string(3 << 20, 'x') + "\n" + trace);
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;  // the start of stdout
        std::string err;  // the first line of stderr
    } cases[] = {
        {{"-s", binary},
         1,
         "",
         "pellavue: cannot read input file (binary data, not text: a NUL octet at offset " +
             std::to_string(trace.size()) + "): " + binary},
        {{"-s", sparse},
         1,
         "",
         "pellavue: cannot read input file (binary data, not text: a NUL octet at offset 0): " +
             sparse},
        // A line past the bound is read over, not kept.
        {{"-s", longLine}, 0, "", "pellavue: HTML document written (5 messages): "},
        {{"--help"}, 0, "usage: pellavue [-i] <decodedTrace>", ""},
        {{"-?"}, 0, "usage: pellavue [-i] <decodedTrace>", ""},
        {{"--version"}, 0, "pellavue 5.1\n", ""},
        {{"-z"}, 2, "", "pellavue: unknown option: -z"},
        {{"-s", "-i", input, "-t", "PDF"},
         2,
         "",
         "pellavue: unknown output format (rtf, htm or html): PDF"},
        {{"-s", "-i"}, 2, "", "pellavue: option without its value: -i"},
        {{"-s"}, 2, "", "pellavue: no input file given (-s -i FILE)"},
        {{"-s", dir.File("missing.txt")},
         1,
         "",
         "pellavue: cannot read input file (No such file or directory): " +
             dir.File("missing.txt")},
        {{"-s", "-i", folder},
         1,
         "",
         "pellavue: cannot read input file (Is a directory): " + folder},
        {{"-s", "-i", fifo},
         1,
         "",
         "pellavue: cannot read input file (a FIFO, not a regular file): " + fifo},
        {{"-s", "/proc/self/mem"},
         1,
         "",
         "pellavue: cannot read input file (Input/output error): /proc/self/mem"},
        // The trace as a plain argument; success says what was written.
        {{"-s", input}, 0, "", "pellavue: HTML document written (5 messages): " + htm},
        // Without a display the window cannot open: said at once, status 2,
        // never a box with an empty name.
        {{input}, 2, "", "pellavue: no display to open the window on"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        quorvan::testsupport::ProgramRunOptions options;
        options.folder = dir.Path();
        options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        const auto run = quorvan::testsupport::RunProgram(program, c.args, options, scratch);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
        const std::string first = run.err.substr(0, run.err.find('\n'));
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_TRUE(first.starts_with(c.err)) << run.err;
        }
        if (c.status == 2 && c.args.front() != input) {
            EXPECT_NE(run.err.find("usage: pellavue"), std::string::npos) << run.err;
        }
    }
    EXPECT_TRUE(fs::exists(htm));
    fs::remove_all(scratch);
}

// The viewer program run as a user would, with a folder of its own for
// what it prints.
class ViewerProgram : public BatchTest {
  protected:
    void SetUp() override {
        program = std::string(QUORVAN_PROGRAM_DIR) + "/pellavue";
        if (!fs::exists(program)) GTEST_SKIP() << "the viewer program is not built";
        scratch = quorvan::testsupport::TestFolderPath("pellavue-run-");
        fs::create_directories(scratch);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    std::string program;
    fs::path scratch;
};

// Where the document goes and what becomes of an earlier one: it is
// replaced only by a complete document, a target that is no file is refused
// and left as it was, and "-" is standard output, whose failures are told
// as they are.
TEST_F(ViewerProgram, OutputTargetsAreOneTable) {
    const std::string report = dir.File("report.htm");
    const std::string garbage = dir.File("garbage.txt");
    WriteFile(garbage, "no decoded trace\r\n");
    const std::string folder = dir.File("folder");
    fs::create_directories(folder);
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const bool haveFull = fs::exists("/dev/full");
    const struct {
        std::string name;
        std::vector<std::string> args;
        fs::path output;    // standard output ("" caught)
        bool closedOutput;  // standard output closed
        int status;
        std::string err;
        std::string report;  // the report's start afterwards
    } cases[] = {
        {"a failed conversion",
         {"-s", "-i", garbage, "-o", report},
         {},
         false,
         1,
         "pellavue: File does not contain QUORVAN decoded data: " + garbage + "\n",
         "earlier"},
        {"a folder",
         {"-s", "-i", input, "-o", folder},
         {},
         false,
         1,
         "pellavue: cannot write output file (Is a directory): " + folder + "\n",
         "earlier"},
        {"a FIFO",
         {"-s", "-i", input, "-o", fifo},
         {},
         false,
         1,
         "pellavue: cannot write output file (a FIFO, not a regular file): " + fifo + "\n",
         "earlier"},
        {"standard output",
         {"-s", "-i", input, "-o", "-"},
         {},
         false,
         0,
         "pellavue: HTML document written (5 messages): -\n",
         "earlier"},
        {"standard output closed",
         {"-s", "-i", input, "-o", "-"},
         {},
         true,
         1,
         "pellavue: cannot write output file (Bad file descriptor): -\n",
         "earlier"},
        {"standard output full",
         {"-s", "-i", input, "-o", "-"},
         "/dev/full",
         false,
         1,
         "pellavue: cannot write output file (No space left on device): -\n",
         "earlier"},
        {"replaced when complete",
         {"-s", "-i", input, "-o", report},
         {},
         false,
         0,
         "pellavue: HTML document written (5 messages): " + report + "\n",
         "<!DOCTYPE HTML"},
    };
    WriteFile(report, "earlier");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.output == "/dev/full" && !haveFull) continue;
        quorvan::testsupport::ProgramRunOptions options;
        options.folder = dir.Path();
        options.output = c.output;
        options.closedOutput = c.closedOutput;
        const auto run = quorvan::testsupport::RunProgram(program, c.args, options, scratch);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        if (c.name == "standard output") {
            EXPECT_TRUE(run.out.starts_with("<!DOCTYPE HTML")) << run.out.substr(0, 100);
        }
        EXPECT_TRUE(ReadFile(report).starts_with(c.report));
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_FALSE(fs::exists(dir.File("-")));
        EXPECT_EQ(testing::EntryCount(dir.Path()), 5);  // trace, garbage, report, folder, FIFO
    }
}

// SIGTERM while the document is written: the earlier document stays, the
// temporary goes, one line says so and the status is 143. A run that ends
// before the signal comes is tried again on a larger trace.
TEST_F(ViewerProgram, AnInterruptedConversionKeepsTheEarlierDocument) {
    const std::string report = dir.File("report.htm");
    WriteFile(report, "earlier");
    const std::string one = ReadFile(input);
    std::string content;
    for (int messages = 20000, attempt = 0; attempt < 4; messages *= 4, ++attempt) {
        while (static_cast<int>(content.size() / one.size()) * 5 < messages) content += one;
        WriteFile(input, content);
        quorvan::testsupport::ProgramRunOptions options;
        options.folder = dir.Path();
        const auto started = quorvan::testsupport::StartProgram(
            program, {"-s", "-i", input, "-o", report}, options, scratch);
        ASSERT_GT(started.pid, 0);
        // Under way once the temporary is there.
        bool ended = false;
        while (TemporariesOf(dir.Path(), "report.htm") == 0 && !ended) {
            siginfo_t info{};
            ended = ::waitid(P_PID, static_cast<id_t>(started.pid), &info,
                             WEXITED | WNOHANG | WNOWAIT) != 0 ||
                    info.si_pid != 0;
        }
        ::kill(started.pid, SIGTERM);
        const auto run = quorvan::testsupport::FinishProgram(started);
        // A run that ended first, or whose signal came while the complete
        // document took its name (then handled right after), is tried again.
        if (run.status == 0 || ReadFile(report) != "earlier") {
            WriteFile(report, "earlier");
            continue;
        }
        EXPECT_EQ(run.status, 143) << run.err;
        EXPECT_EQ(run.err,
                  "pellavue: interrupted by SIGTERM, output not written: " + report + "\n");
        break;
    }
    EXPECT_EQ(ReadFile(report), "earlier");
    EXPECT_EQ(TemporariesOf(dir.Path(), "report.htm"), 0);
}

}  // namespace
}  // namespace pellavue
