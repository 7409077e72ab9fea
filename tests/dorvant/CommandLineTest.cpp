// The program from its command line: start-up in a scratch program folder,
// "dorvant -A MODULE INPUT" decoding Erlang-encoded records into
// TEMP/OUTPUT.TXT, the bad command lines with their message and status, and
// the same steps in process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dorvant/DorvantMain.h"
#include "dorvant/DorvantReadme.h"
#include "dorvant/Dravel.h"
#include "platform/LineReader.h"
#include "tests/dorvant/DorvantFixture.h"
#include "tests/support/CorpusFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestFolder.h"

extern char** environ;

namespace dorvanttest {
namespace {

const fs::path kFixtures = fs::path(QUORVAN_SOURCE_DIR) / "tests" / "dorvant" / "commandline";

struct ProgramRun {
    int status = -1;
    std::string err;
};

// Starts the staged program with the arguments in the folder, DORVANT_HOME
// naming the program folder (and QUORVAN_HOME another, which must not
// matter), its stderr into the file; its process, or -1.
pid_t StartDorvant(const std::vector<std::string>& args, const fs::path& home, const fs::path& cwd,
                   const fs::path& errFile) {
    std::vector<std::string> env{"DORVANT_HOME=" + home.string(),
                                 "QUORVAN_HOME=" + (home / "quorvan").string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("DORVANT_HOME=") && !v.starts_with("QUORVAN_HOME=")) env.emplace_back(v);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = DORVANT_PROGRAM;
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status of a started program; -1 when it did not end by itself.
int WaitFor(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the staged program (as StartDorvant) to its end.
ProgramRun RunDorvant(const std::vector<std::string>& args, const fs::path& home,
                      const fs::path& cwd) {
    const fs::path errFile = home / "stderr.txt";
    ProgramRun run;
    run.status = WaitFor(StartDorvant(args, home, cwd, errFile));
    run.err = ReadFile(errFile);
    fs::remove(errFile);
    return run;
}

// The text with its "Date : " and "Time : " lines made fixed.
std::string WithoutClock(std::string text) {
    for (const char* label : {"\r\nDate : ", "\r\nTime : "}) {
        const std::size_t at = text.find(label);
        if (at == std::string::npos) continue;
        const std::size_t end = text.find("\r\n", at + 2);
        text.replace(at, end - at, std::string(label) + "<CLOCK>");
    }
    return text;
}

class CommandLine : public DorvantTest {
  protected:
    CommandLine() {
        fs::copy(kFixtures / "CallRecords.ASN1.txt", scratch.folder / "CallRecords.ASN1.txt");
        fs::copy(kFixtures / "records.bin", scratch.folder / "records.bin");
        // The first start writes the settings file; binary input of
        // unknown block length, the octets and the raw tree printed.
        RunDorvant({"-A", "x"}, scratch.folder, scratch.folder);
        std::string settings = ReadFile(Settings());
        for (const auto& [from, to] :
             {std::pair{":INPUT_FORMAT_DROSSET_HEX\r", ":INPUT_FORMAT_BINARY\r"},
              std::pair{":PRINT_HEX_OCTETS_OFF\r", ":PRINT_HEX_OCTETS_ON\r"},
              std::pair{":PRINT_RAW_ASN1_OFF\r", ":PRINT_RAW_ASN1_ON\r"}}) {
            const std::size_t at = settings.find(std::string("\n") + from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) settings.replace(at + 1, std::string(from).size(), to);
        }
        Write(Settings(), settings);
    }
    fs::path Settings() const { return scratch.folder / "DORVANT" / "DORVANT.ICF"; }
    fs::path Output() const { return scratch.folder / "TEMP" / "OUTPUT.TXT"; }
};

TEST_F(CommandLine, DecodesIntoTheOutputFileInEitherOrder) {
    ASSERT_TRUE(std::string(DORVANT_PROGRAM).ends_with("/Dorvant/dorvant"));
    fs::create_directories(scratch.folder / "in dir (2)");
    fs::copy(scratch.folder / "records.bin", scratch.folder / "in dir (2)" / "records.bin");
    const std::string golden = WithoutClock(Golden("command_line_records.txt"));
    const struct {
        std::vector<std::string> args;
        std::string input;  // as the output names it
    } cases[] = {
        {{"-A", "CallRecords.ASN1.txt", "records.bin"}, "records.bin"},
        {{"records.bin", "-a", "CallRecords.ASN1.txt"}, "records.bin"},
        {{"-a CallRecords.ASN1.txt records.bin"}, "records.bin"},
        {{"-A", (scratch.folder / "CallRecords.ASN1.txt").string(), "in dir (2)/records.bin"},
         "in dir (2)/records.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        fs::remove(Output());
        const ProgramRun run = RunDorvant(c.args, scratch.folder, scratch.folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::string expected = golden;
        for (std::size_t at = expected.find("/records.bin"); at != std::string::npos;
             at = expected.find("/records.bin", at + c.input.size() + 1))
            expected.replace(at + 1, 11, c.input);
        EXPECT_EQ(WithoutClock(ReadFile(Output())), expected);
    }
    EXPECT_FALSE(fs::exists(scratch.folder / "quorvan"));
    // The module of the command line does not enter the settings.
    EXPECT_EQ(ReadFile(Settings()).find("CallRecords"), std::string::npos);
}

TEST_F(CommandLine, BadCommandLinesSayWhyAndFail) {
    Write(scratch.folder / "bad.asn1.txt", "Bad ::= {\n");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string firstLine;
    } cases[] = {
        {{"-A", "CallRecords.ASN1.txt"}, 2, "dorvant: expected three arguments, got 2"},
        {{"-A CallRecords.ASN1.txt"}, 2, "dorvant: expected three arguments, got 2"},
        {{"-A", "a", "b", "c"}, 2, "dorvant: expected three arguments, got 4"},
        {{"x", "y", "-A"}, 2, "dorvant: \"-A\" must stand first or second"},
        {{"-A", "none.asn1.txt", "records.bin"},
         1,
         "dorvant: cannot read ASN.1 module file (No such file or directory): " +
             (scratch.folder / "none.asn1.txt").string()},
        {{"-A", "CallRecords.ASN1.txt", "none.bin"},
         1,
         "dorvant: cannot read input file (No such file or directory): " +
             (scratch.folder / "none.bin").string()},
        {{"-A", "bad.asn1.txt", "records.bin"},
         1,
         "dorvant: Error : Opening braces '{' more than closing braces '}'. Definition = Bad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const ProgramRun run = RunDorvant(c.args, scratch.folder, scratch.folder);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine) << run.err;
    }
    const ProgramRun unreadable =
        RunDorvant({"-A", "bad.asn1.txt", "records.bin"}, scratch.folder, scratch.folder);
    EXPECT_NE(unreadable.err.find("dorvant: ASN.1 module could not be read: " +
                                  (scratch.folder / "bad.asn1.txt").string()),
              std::string::npos)
        << unreadable.err;
}

// Every failure of a run is a row: the real program with every signal at
// its default, its exit status and its one line on stderr.
TEST_F(CommandLine, FailuresAndOptionsAreRowsOfOneTable) {
    using quorvan::testsupport::ProgramRunOptions;
    const fs::path home = scratch.folder;
    fs::create_directories(home / "folder");
    ASSERT_EQ(::mkfifo((home / "fifo").c_str(), 0600), 0);
    Write(home / "exists.txt", "old");
    // A module many times the limit's size decodes a text far larger than
    // 64 KB.
    const std::string module = (home / "CallRecords.ASN1.txt").string();
    const std::string folder = home.string();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;  // the first line of stderr
        rlim_t limit = 0;
    } cases[] = {
        {{"-A", "folder", "records.bin"},
         1,
         "dorvant: cannot read ASN.1 module file (Is a directory): " + folder + "/folder"},
        {{"-A", "fifo", "records.bin"},
         1,
         "dorvant: cannot read ASN.1 module file (a FIFO, not a regular file): " + folder +
             "/fifo"},
        {{"-A", module, "folder"},
         1,
         "dorvant: cannot read input file (Is a directory): " + folder + "/folder"},
        {{"-A", module, "fifo"},
         1,
         "dorvant: cannot read input file (a FIFO, not a regular file): " + folder + "/fifo"},
        {{"-A", module, "/proc/self/mem"},
         1,
         "dorvant: cannot read input file (Input/output error): /proc/self/mem"},
        {{"-A", module, "records.bin", "-o", "exists.txt"},
         1,
         "dorvant: output file exists, not overwritten: " + folder + "/exists.txt"},
        {{"-A", module, "records.bin", "-o"}, 2, "dorvant: option without its value: -o"},
        {{"-A", module, "records.bin", "-x"}, 2, "dorvant: unknown option: -x"},
        {{"--no-such-option"}, 2, "dorvant: unknown option: --no-such-option"},
        {{"-A", module, "records.bin", "--verbose"}, 2, "dorvant: unknown option: --verbose"},
        {{"-A " + module + " records.bin -x"}, 2, "dorvant: unknown option: -x"},
        {{"-A", module, "records.bin"},
         1,
         "dorvant: output file not written completely (File too large), removed: " + folder +
             "/TEMP/OUTPUT.TXT",
         4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        ProgramRunOptions options;
        options.folder = home;
        options.environment = {"DORVANT_HOME=" + folder};
        options.fileSizeLimit = c.limit;
        fs::remove(Output());
        const auto run = quorvan::testsupport::RunProgram(DORVANT_PROGRAM, c.args, options, home);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("usage: dorvant"), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(Output()));
    }
    EXPECT_EQ(ReadFile(home / "exists.txt"), "old");
}

// "-o FILE" puts the decoded text in a file of the user's choosing instead.
TEST_F(CommandLine, TheOutputOptionWritesTheDecodedTextThere) {
    const ProgramRun run =
        RunDorvant({"-A", "CallRecords.ASN1.txt", "records.bin", "-o", "decoded.txt"},
                   scratch.folder, scratch.folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(WithoutClock(ReadFile(scratch.folder / "decoded.txt")),
              WithoutClock(Golden("command_line_records.txt")));
    EXPECT_FALSE(fs::exists(Output()));
    // The name is taken now: a second run keeps the file.
    const ProgramRun again =
        RunDorvant({"-A", "CallRecords.ASN1.txt", "records.bin", "-O", "decoded.txt"},
                   scratch.folder, scratch.folder);
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "dorvant: output file exists, not overwritten: " +
                             (scratch.folder / "decoded.txt").string() + "\n");
}

// Where "-o" writes: a folder or a FIFO of the name is left as it was, a
// closed standard output changes nothing, "-o -" writes to standard output
// (a closed or full one fails the run), and a run stopped by SIGTERM
// (after its start, whichever step it is in) leaves no output and no
// temporary, says so and ends with 143. A run that ends before the signal
// is tried again on a larger input.
TEST_F(CommandLine, OutputTargetsAndInterruptionsAreOneTable) {
    using quorvan::testsupport::ProgramRunOptions;
    using quorvan::testsupport::TemporariesOf;
    const fs::path home = scratch.folder;
    fs::create_directories(home / "folder");
    ASSERT_EQ(::mkfifo((home / "fifo").c_str(), 0600), 0);
    const std::string module = (home / "CallRecords.ASN1.txt").string();
    const struct {
        std::string output;
        bool closedOutput;
        fs::path standardOutput;  // empty: caught
        int status;
        std::string err;
        std::string out;  // what standard output holds (empty: nothing)
    } cases[] = {
        {"folder",
         false,
         {},
         1,
         "dorvant: output file exists, not overwritten: " + (home / "folder").string() + "\n",
         ""},
        {"fifo",
         false,
         {},
         1,
         "dorvant: output file exists, not overwritten: " + (home / "fifo").string() + "\n",
         ""},
        {"decoded.txt", true, {}, 0, "", ""},
        {"-", false, {}, 0, "", "\r\nBlock #2\r\n"},
        {"-", true, {}, 1, "dorvant: output not written (Bad file descriptor): -\n", ""},
        {"-", false, "/dev/full", 1,
         "dorvant: output not written completely (No space left on device): -\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output + (c.closedOutput ? " closed" : "") + c.standardOutput.string());
        ProgramRunOptions options;
        options.folder = home;
        options.environment = {"DORVANT_HOME=" + home.string()};
        options.closedOutput = c.closedOutput;
        options.output = c.standardOutput;
        const auto run = quorvan::testsupport::RunProgram(
            DORVANT_PROGRAM, {"-A", module, "records.bin", "-o", c.output}, options, home);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out.substr(0, 2000);
        }
        EXPECT_TRUE(fs::is_directory(home / "folder"));
        EXPECT_TRUE(fs::is_fifo(home / "fifo"));
        EXPECT_FALSE(fs::exists(home / "-"));
        EXPECT_EQ(TemporariesOf(home, "decoded.txt"), 0);
    }
    EXPECT_FALSE(ReadFile(home / "decoded.txt").empty());
    fs::remove(home / "decoded.txt");

    const std::string record = ReadFile(home / "records.bin");
    std::string input;
    for (int records = 2000, attempt = 0; attempt < 4; records *= 8, ++attempt) {
        while (input.size() < record.size() * static_cast<std::size_t>(records)) input += record;
        Write(home / "many.bin", input);
        ProgramRunOptions options;
        options.folder = home;
        options.environment = {"DORVANT_HOME=" + home.string()};
        const auto started = quorvan::testsupport::StartProgram(
            DORVANT_PROGRAM, {"-A", module, "many.bin", "-o", "decoded.txt"}, options, home);
        ASSERT_GT(started.pid, 0);
        for (int wait = 0;
             wait < 10000 && !quorvan::testsupport::CatchesSignal(started.pid, SIGTERM); ++wait) {
            usleep(1000);
        }
        usleep(100000);
        ::kill(started.pid, SIGTERM);
        const auto run = quorvan::testsupport::FinishProgram(started);
        // A run that ended first, or whose signal came while the complete
        // output took its name (then handled right after), is tried again.
        if (run.status == 0 || fs::exists(home / "decoded.txt")) {
            EXPECT_EQ(TemporariesOf(home, "decoded.txt"), 0);
            fs::remove(home / "decoded.txt");
            continue;
        }
        EXPECT_EQ(run.status, 143) << run.err;
        EXPECT_TRUE(run.err.starts_with("dorvant: interrupted by SIGTERM")) << run.err;
        break;
    }
    EXPECT_FALSE(fs::exists(home / "decoded.txt"));
    EXPECT_EQ(TemporariesOf(home, "decoded.txt"), 0);
}

// The permissions of the program folder, its folders and files: read-only
// (every folder but `writable`) or as they were made.
void MakeReadOnly(const fs::path& home, const fs::path& writable, bool readOnly) {
    using fs::perms;
    const auto set = [readOnly](const fs::path& path, bool folder) {
        const perms mode = folder ? (readOnly ? perms(0555) : perms(0755))
                                  : (readOnly ? perms(0444) : perms(0644));
        fs::permissions(path, mode, fs::perm_options::replace);
    };
    set(home, true);
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (entry.path() == writable) continue;
        if (entry.path().parent_path() == writable) continue;
        set(entry.path(), entry.is_directory());
    }
}

// The names in a folder that start with ".": temporaries left behind.
std::vector<std::string> HiddenNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) names.push_back(name);
    }
    return names;
}

// Clumsy and hostile runs, a row each: the settings they start from, the
// real program's status, what it says on stderr (the line that holds the
// text), what its decoded text holds and how long it may take; two runs at
// once come after the table.
TEST_F(CommandLine, ClumsyRunsEndSoundOrSayWhy) {
    using quorvan::testsupport::ProgramRunOptions;
    const fs::path home = scratch.folder;
    const std::string folder = home.string();
    const std::string records = ReadFile(home / "records.bin");
    const std::string settings = ReadFile(Settings());
    const auto block = [](std::string octets) {
        octets.resize(2048, '\0');
        return octets;
    };
    // A record that claims 2,500 octets in a block of 2,048, then a block
    // of whole records; and two blocks of whole records.
    Write(home / "cut.bin", block("\x61\x82\x09\xC4" + records.substr(2, 0x16)) + block(records));
    Write(home / "blocks.bin", block(records) + block(records));
    // Records and then 16 MB of zero octets (read through a stream, not in
    // memory); and a file of 16 MB of zero octets without a record.
    Write(home / "zeros.bin", records + std::string(std::size_t{16} << 20, '\0'));
    Write(home / "only-zeros.bin", std::string(std::size_t{16} << 20, '\0'));
    std::string noise;
    for (int k = 0; k < 4096; ++k) noise.push_back(static_cast<char>((k * 7919) >> 3));
    Write(home / "noise.cfg", noise);
    Write(home / "Syntax.asn",
          "Syntax DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n\nRec ::= SEQUENCE {\n"
          "    a [0] INTEGER,,\n    b [1] INTEGER\n}\n\nEND\n");
    // A comment line past the bound at line 5, and a NUL octet at line 5.
    const std::string recHead =
        "DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n\nRec ::= SEQUENCE { a [0] INTEGER, b [1] "
        "INTEGER }\n";
    Write(home / "Long.asn",
          "Long " + recHead + "-- " + std::string(platform::kMaxLineOctets, 'x') + "\n\nEND\n");
    Write(home / "Nul.asn", "Nul " + recHead + std::string("\0\n\nEND\n", 7));
    Write(home / "SetOf.asn",
          "SetOf DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n\nRecs ::= SET OF Rec\n"
          "Rec ::= SEQUENCE { a [0] INTEGER, b [1] INTEGER }\n\nEND\n");
    Write(home / "SetOfAuto.asn",
          "SetOfAuto DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\n\nRecs ::= SET OF Rec\n"
          "Rec ::= SEQUENCE { a INTEGER, b INTEGER }\n\nEND\n");
    // {5, 7} alone, and as the first of two elements of a SET OF.
    const std::string rec("\x30\x06\x80\x01\x05\x81\x01\x07", 8);
    Write(home / "rec.bin", rec);
    Write(home / "set-of.bin",
          "\x31\x10" + rec + std::string("\x30\x06\x80\x01\x06\x81\x01\x08", 8));
    fs::create_directories(home / "out");
    const std::string module = "CallRecords.ASN1.txt";
    const std::string blocks2048 = ":BLOCK_LENGTH_2048\r";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> settings;  // lines put in place of their kind
        int status;
        std::string err;      // a line of stderr holds it; empty: stderr empty
        std::string decoded;  // the decoded text (TEMP/OUTPUT.TXT or -o) holds it
        bool readOnly = false;
        double seconds = 30;
    } cases[] = {
        {"record longer than its block",
         {"-A", module, "cut.bin"},
         {blocks2048},
         1,
         "dorvant: Error : Record at octet 0 of block #0 is 2504 octets long, longer than the 2048 "
         "octets of its block: cut at the block's end. File " +
             folder + "/cut.bin",
         "\r\nBlock #1\r\n"},
        {"whole records in blocks",
         {"-A", module, "blocks.bin"},
         {blocks2048},
         0,
         "",
         "\r\nBlock #1\r\n"},
        {"zero octets after records",
         {"-A", module, "zeros.bin"},
         {},
         0,
         "",
         "\r\nNull octets discarded. Number of octets = 16777216\r\n",
         false,
         5},
        {"zero octets alone",
         {"-A", module, "only-zeros.bin"},
         {},
         1,
         "dorvant: Error : No record decoded from " + folder +
             "/only-zeros.bin. Check the input format and the ASN.1 module.",
         "\r\nNull octets discarded. Number of octets = 16777216\r\n",
         false,
         5},
        {"module with a syntax error",
         {"-A", "Syntax.asn", "rec.bin"},
         {},
         1,
         "dorvant: ASN.1 module has errors (lines 4 to 7: Error : extra comma ',' after "
         "identifier 'a' In definition 'Rec'.): " +
             folder + "/Syntax.asn",
         "\r\nBlock #0\r\n"},
        {"module with a line past the bound",
         {"-A", "Long.asn", "rec.bin"},
         {},
         1,
         "dorvant: ASN.1 module has errors (line 5 longer than 1048576 octets, skipped): " +
             folder + "/Long.asn",
         "\r\nBlock #0\r\n"},
        {"module with binary data",
         {"-A", "Nul.asn", "rec.bin"},
         {},
         1,
         "dorvant: ASN.1 module has errors (binary data, not text: a NUL octet at offset " +
             std::to_string(4 + recHead.size()) + "): " + folder + "/Nul.asn",
         ""},
        {"SET OF at the top",
         {"-A", "SetOf.asn", "set-of.bin"},
         {},
         0,
         "",
         "#6     :     b                                                  8\r\n"},
        {"SET OF at the top of a module of AUTOMATIC TAGS",
         {"-A", "SetOfAuto.asn", "set-of.bin"},
         {},
         0,
         "",
         "#0         : value Recs ::= \r\n           : {\r\n           :   {\r\n"
         "#2         :     a 5\r\n"},
        {"binary file as a configuration",
         {"-A", module, "records.bin", "-c", "noise.cfg"},
         {},
         2,
         "dorvant: unknown option: -c",
         ""},
        {"read-only program folder, output elsewhere",
         {"-A", module, "records.bin", "-o", "out/ro.txt"},
         {},
         0,
         "",
         "\r\nBlock #2\r\n",
         true},
        {"read-only program folder, output in it",
         {"-A", module, "records.bin"},
         {},
         1,
         "dorvant: cannot create output file (Permission denied): " + folder + "/TEMP/OUTPUT.TXT",
         "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string edited = settings;
        for (std::string line : c.settings) {
            const std::string kind = line.substr(0, line.rfind('_') + 1);
            const std::size_t at = edited.find("\n" + kind);
            ASSERT_NE(at, std::string::npos) << kind;
            edited.replace(at + 1, edited.find('\r', at) - at, line);
        }
        Write(Settings(), edited);
        fs::remove(Output());
        std::error_code ec;
        fs::remove(home / "out" / "ro.txt", ec);
        ProgramRunOptions options;
        options.folder = home;
        options.environment = {"DORVANT_HOME=" + folder};
        options.unprivileged = c.readOnly;
        if (c.readOnly) {
            fs::permissions(home / "out", fs::perms(0777), fs::perm_options::replace);
            MakeReadOnly(home, home / "out", true);
        }
        const auto started = std::chrono::steady_clock::now();
        const auto run =
            quorvan::testsupport::RunProgram(DORVANT_PROGRAM, c.args, options, home / "out");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        if (c.readOnly) MakeReadOnly(home, home / "out", false);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(("\n" + run.err).find("\n" + c.err + "\n"), std::string::npos) << run.err;
        }
        EXPECT_LT(took.count(), c.seconds);
        const fs::path decoded =
            c.args.size() > 3 && c.args[3] == "-o" ? home / c.args[4] : Output();
        if (!c.decoded.empty()) {
            EXPECT_NE(ReadFile(decoded).find(c.decoded), std::string::npos);
        }
        if (c.readOnly) {
            EXPECT_FALSE(fs::exists(Output()));
        }
        EXPECT_EQ(HiddenNames(home), std::vector<std::string>{});
    }
    Write(Settings(), settings);

    // Two runs at once, each into a file of its own, and each into
    // TEMP/OUTPUT.TXT: every text is whole and of its own run.
    std::string many;
    for (int k = 0; k < 300; ++k) many += records;
    Write(home / "many.bin", many);
    const auto atOnce = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        const pid_t first = StartDorvant(a, home, home, home / "out" / "a.err");
        const pid_t second = StartDorvant(b, home, home, home / "out" / "b.err");
        EXPECT_EQ(WaitFor(first), 0) << ReadFile(home / "out" / "a.err");
        EXPECT_EQ(WaitFor(second), 0) << ReadFile(home / "out" / "b.err");
    };
    atOnce({"-A", module, "many.bin", "-o", "out/many-alone.txt"},
           {"-A", module, "records.bin", "-o", "out/records-alone.txt"});
    const std::string manyText = WithoutClock(ReadFile(home / "out" / "many-alone.txt"));
    const std::string recordsText = WithoutClock(ReadFile(home / "out" / "records-alone.txt"));
    EXPECT_EQ(recordsText, WithoutClock(Golden("command_line_records.txt")));
    EXPECT_NE(manyText.find("\r\nBlock #899\r\n"), std::string::npos);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (const char* name : {"many.txt", "records.txt"}) fs::remove(home / "out" / name);
        atOnce({"-A", module, "many.bin", "-o", "out/many.txt"},
               {"-A", module, "records.bin", "-o", "out/records.txt"});
        EXPECT_EQ(WithoutClock(ReadFile(home / "out" / "many.txt")), manyText);
        EXPECT_EQ(WithoutClock(ReadFile(home / "out" / "records.txt")), recordsText);
        atOnce({"-A", module, "many.bin"}, {"-A", module, "records.bin"});
        const std::string kept = WithoutClock(ReadFile(Output()));
        EXPECT_TRUE(kept == manyText || kept == recordsText) << kept.size();
    }
    EXPECT_EQ(HiddenNames(home), std::vector<std::string>{});

    // A file too big to be read whole is walked where it lies: records, 9 MB
    // of filler, and the records again, which decode as in a small file.
    const std::string big = records + std::string(std::size_t{9} << 20, '\0') + records;
    Write(home / "big.bin", big);
    ProgramRunOptions bigOptions;
    bigOptions.folder = home;
    bigOptions.environment = {"DORVANT_HOME=" + folder};
    const auto bigRun = quorvan::testsupport::RunProgram(
        DORVANT_PROGRAM, {"-A", module, "big.bin", "-o", "out/big.txt"}, bigOptions, home);
    EXPECT_EQ(bigRun.status, 0) << bigRun.err;
    EXPECT_EQ(bigRun.err, "");
    // The text of a record: from its block line to the file's closing line.
    const auto lastRecord = [](const std::string& text, int number) {
        const std::string line = "\r\nBlock #" + std::to_string(number) + "\r\n";
        const std::size_t from = text.find(line);
        if (from == std::string::npos)
            return std::string("(no block " + std::to_string(number) + ")");
        const std::size_t to = text.find("Close File : ", from);
        return text.substr(from + line.size(), to - from - line.size());
    };
    const std::string bigText = ReadFile(home / "out" / "big.txt");
    EXPECT_EQ(lastRecord(bigText, 5), lastRecord(recordsText, 2));
    EXPECT_NE(bigText.find("\r\nNull octets discarded. Number of octets = 9437184\r\n"),
              std::string::npos);
    EXPECT_EQ(bigText.find("Error"), std::string::npos);
}

// Help and version print and end without creating anything in the program
// folder.
TEST(DorvantProgram, HelpAndVersionTouchNothing) {
    const fs::path home = quorvan::testsupport::TestFolderPath("dorvant-help-");
    fs::remove_all(home);
    fs::create_directories(home);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--help"}, "usage: dorvant -A <asn1ModuleFile> <inputFile> [-o <outputFile>]\n"},
        {{"-h"}, "usage: dorvant -A <asn1ModuleFile> <inputFile> [-o <outputFile>]\n"},
        {{"-A", "m", "--help"},
         "usage: dorvant -A <asn1ModuleFile> <inputFile> [-o <outputFile>]\n"},
        {{"--version"}, "dorvant 1.0.15 (DORVANT.EXE), last updated April 24, 2013.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        quorvan::testsupport::ProgramRunOptions options;
        options.folder = home;
        options.environment = {"DORVANT_HOME=" + home.string()};
        const auto run = quorvan::testsupport::RunProgram(DORVANT_PROGRAM, c.args, options, home);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), c.out);
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 0);
    }
    fs::remove_all(home);
}

// ---- Default settings ----

// Runs on a fresh program folder: the settings file is written with its
// defaults, whose input format is the hex printout.
class DefaultSettings : public DorvantTest {
  protected:
    fs::path Output() const { return scratch.folder / "TEMP" / "OUTPUT.TXT"; }
    static std::string Binary(std::initializer_list<int> octets) {
        std::string out;
        for (const int o : octets) out.push_back(static_cast<char>(o));
        return out;
    }
};

// A published module (header and BEGIN on one line, AUTOMATIC TAGS, one
// definition) decodes a binary BER file: the file is recognised as binary
// and read record by record, with a notice.
TEST_F(DefaultSettings, OneLineHeaderModuleDecodesABinaryFile) {
    Write(scratch.folder / "Rec.asn",
          "Rec DEFINITIONS AUTOMATIC TAGS ::= BEGIN\n"
          "Rec ::= SEQUENCE { id INTEGER, name IA5String, flag BOOLEAN OPTIONAL }\n"
          "END\n");
    // Two records: {5, "abc", TRUE} and {300, "xy"}.
    Write(scratch.folder / "rec.ber",
          Binary({0x30, 0x0B, 0x80, 0x01, 0x05, 0x81, 0x03, 'a',  'b',  'c', 0x82, 0x01,
                  0xFF, 0x30, 0x08, 0x80, 0x02, 0x01, 0x2C, 0x81, 0x02, 'x', 'y'}));
    const ProgramRun run = RunDorvant({"-A", "Rec.asn", "rec.ber"}, scratch.folder, scratch.folder);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string notice = "Notice : " + (scratch.folder / "rec.ber").string() +
                               " holds octets that no hex printout holds. It is decoded as a "
                               "binary file of unknown block length.";
    EXPECT_EQ(run.err, "dorvant: " + notice + "\n");
    const std::string out = ReadFile(Output());
    EXPECT_NE(out.find("\r\n" + notice + "\r\n"), std::string::npos) << out;
    for (const char* label : {"id", "name", "flag"}) {
        const std::size_t first = out.find(std::string(label) + " ");
        EXPECT_NE(first, std::string::npos) << label << "\n" << out;
    }
    // Both records are interpreted: the second one's values are there.
    EXPECT_NE(out.find("300"), std::string::npos) << out;
    EXPECT_NE(out.find("xy"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
}

// A run that decodes no record says so and fails; a module that reads as
// nothing names its file, its line and what was expected.
TEST_F(DefaultSettings, NothingDecodedAndUnreadableModulesFail) {
    Write(scratch.folder / "Rec.asn",
          "Rec DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nRec ::= SEQUENCE { id INTEGER }\nEND\n");
    Write(scratch.folder / "Empty.asn", "Empty DEFINITIONS ::=\nBEGIN\nEND\n");
    Write(scratch.folder / "notes.txt", "no printout here\r\n");
    Write(scratch.folder / "rec.ber", Binary({0x30, 0x03, 0x80, 0x01, 0x05}));
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"-A", "Rec.asn", "notes.txt"},
         "dorvant: Error : No record decoded from " + (scratch.folder / "notes.txt").string() +
             ". Check the input format and the ASN.1 module.\n"},
        {{"-A", "Empty.asn", "rec.ber"},
         "dorvant: Error : ASN1 Module verification failed. Error : ASN.1 module not read. "
         "File " +
             (scratch.folder / "Empty.asn").string() +
             ", line 2: the module holds no definition. Expected 'Name ::= Type' statements "
             "between 'BEGIN' and 'END' (line 3).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProgramRun run = RunDorvant(c.args, scratch.folder, scratch.folder);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err;
    }
}

// A BER file nested 4,000 deep (definite and indefinite lengths) prints one
// error line and output in proportion to its octets, not to the square of
// its depth.
TEST_F(DefaultSettings, DeepNestingKeepsTheOutputInProportion) {
    Write(scratch.folder / "Rec.asn",
          "Rec DEFINITIONS ::= BEGIN\nRec ::= SEQUENCE { a INTEGER, r Rec OPTIONAL }\nEND\n");
    for (const bool indefinite : {false, true}) {
        SCOPED_TRACE(indefinite ? "indefinite" : "definite");
        std::string value = Binary({0x02, 0x01, 0x05});
        for (int k = 0; k < 4000; ++k) {
            const std::size_t n = value.size();
            if (indefinite)
                value = Binary({0x30, 0x80}) + value + Binary({0, 0});
            else if (n < 0x80)
                value = Binary({0x30, static_cast<int>(n)}) + value;
            else if (n < 0x100)
                value = Binary({0x30, 0x81, static_cast<int>(n)}) + value;
            else
                value = Binary({0x30, 0x82, static_cast<int>(n >> 8), static_cast<int>(n & 0xFF)}) +
                        value;
        }
        Write(scratch.folder / "deep.ber", value);
        const ProgramRun run =
            RunDorvant({"-A", "Rec.asn", "deep.ber"}, scratch.folder, scratch.folder);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string out = ReadFile(scratch.folder / "TEMP" / "OUTPUT.TXT");
        const std::string error =
            "Error : BER value nested deeper than 96 levels. The rest of the value is not decoded.";
        EXPECT_NE(out.find(error), std::string::npos);
        EXPECT_EQ(out.find(error), out.rfind(error));
        EXPECT_LT(out.size(), 8 * value.size() + 100000) << value.size();
    }
}

// A module of `bytes` octets or more: a record type first, then SEQUENCE
// types of five components each, every one naming the next.
std::string LargeModule(std::size_t bytes) {
    std::string text =
        "Big DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n\n"
        "Rec ::= SEQUENCE { id [0] INTEGER, name [1] IA5String OPTIONAL }\n\n";
    int n = 0;
    for (; text.size() < bytes; ++n) {
        const std::string k = std::to_string(n);
        text += "Type" + k + " ::= SEQUENCE {\n    recordType" + k +
                " [0] INTEGER,\n    servedIMSI [1] OCTET STRING,\n"
                "    duration [2] INTEGER OPTIONAL,\n"
                "    cause [3] ENUMERATED { normal(0), abnormal(4) } OPTIONAL,\n"
                "    next [4] Type" +
                std::to_string(n + 1) + " OPTIONAL\n}\n\n";
    }
    return text + "Type" + std::to_string(n) + " ::= INTEGER\n\nEND\n";
}

// The peak memory (kB) of a run of the staged program, and its status.
std::pair<long, int> PeakOfRun(const std::vector<std::string>& args, const fs::path& home) {
    const pid_t pid = StartDorvant(args, home, home, home / "stderr.txt");
    int status = 0;
    rusage usage{};
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid) return {0, -1};
    return {usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// A large module's memory grows in proportion to its size: what a run with
// a module of 4 MB takes beyond a run with a small one stays under 20 times
// the module. This module is dense (a definition for every 36 octets); it
// takes about 14 times in a build that checks memory accesses, which keeps
// more per allocation, and 8 times in a release build. Definition records
// with names of their own took about 25 times (release: 18), and records
// holding the whole decoded-tag state 55 to 66 times.
TEST_F(DefaultSettings, ALargeModuleTakesMemoryInProportionToItsSize) {
    constexpr long kTimes = 20;
    const std::string large = LargeModule(4u << 20);
    Write(scratch.folder / "Large.asn", large);
    Write(scratch.folder / "Small.asn", LargeModule(0));
    // {5, "abc"}.
    Write(scratch.folder / "rec.ber",
          Binary({0x30, 0x08, 0x80, 0x01, 0x05, 0x81, 0x03, 'a', 'b', 'c'}));
    const auto [small, smallStatus] = PeakOfRun({"-A", "Small.asn", "rec.ber"}, scratch.folder);
    const auto [peak, status] = PeakOfRun({"-A", "Large.asn", "rec.ber"}, scratch.folder);
    EXPECT_EQ(smallStatus, 0) << ReadFile(scratch.folder / "stderr.txt");
    EXPECT_EQ(status, 0) << ReadFile(scratch.folder / "stderr.txt");
    const long sizeKb = static_cast<long>(large.size() / 1024);
    EXPECT_LT(peak - small, kTimes * sizeKb)
        << "module " << sizeKb << " kB, small run " << small << " kB, large run " << peak << " kB";
}

// Packet `index` (from 0) of a pcapng file: the data of that enhanced
// packet block (empty when there is none).
std::string Packet(const std::string& path, int index) {
    const std::string file = ReadFile(path);
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = v * 256 + static_cast<unsigned char>(file[at + static_cast<std::size_t>(k)]);
        return v;
    };
    for (std::size_t at = 0; at + 28 <= file.size();) {
        const std::uint32_t type = word(at);
        const std::uint32_t length = word(at + 4);
        if (length < 12) break;
        if (type == 6 && index-- == 0)
            return at + 28 + word(at + 20) <= file.size() ? file.substr(at + 28, word(at + 20))
                                                          : std::string();
        at += length;
    }
    return {};
}

// The published ITU-T TCAP modules of the corpus, merged by the script into
// one module file, read, verify and decode a corpus TCAP message in Dorvant
// with its default settings: the transaction portion, the dialogue (through
// the dialogue module, found by its object identifier) and the component.
TEST_F(DefaultSettings, MergedPublishedTcapModulesDecodeACorpusMessage) {
    using quorvan::testsupport::CorpusPath;
    const std::string modules = CorpusPath("asn1/tcap-itu-q773");
    const std::string capture = CorpusPath("captures/derived_tcap_map_wiki_samples.pcap");
    if (modules.empty() || capture.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "python3 not found";
    const fs::path merged = scratch.folder / "TCAP.asn";
    std::string command = "python3 '" + std::string(QUORVAN_SOURCE_DIR) +
                          "/scripts/merge_asn1_modules.py' -o '" + merged.string() + "'";
    for (const char* file :
         {"TCAPMessages.asn", "DialoguePDUs.asn", "UnidialoguePDUs.asn",
          "Remote-Operations-Generic-ROS-PDUs.asn", "Remote-Operations-Information-Objects.asn"})
        command += " '" + modules + "/" + file + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // A TC-BEGIN: a dialogue request and an invoke of updateLocation.
    const std::string message = Packet(capture, 1);
    ASSERT_EQ(message.substr(0, 1), "\x62");
    Write(scratch.folder / "begin.ber", message);

    const ProgramRun run =
        RunDorvant({"-A", "TCAP.asn", "begin.ber"}, scratch.folder, scratch.folder);
    EXPECT_EQ(run.status, 0) << run.err;
    // The module read whole: no warning, no box of the reader.
    for (const char* said : {"WARNING", "module not read", "verification failed", "Unknown token",
                             "Token Unknown", "not found"})
        EXPECT_EQ(run.err.find(said), std::string::npos) << said << "\n" << run.err;
    const std::string out = ReadFile(scratch.folder / "TEMP" / "OUTPUT.TXT");
    for (const char* line :
         {"#0     : TCMessage begin ::=", "#1     :   otid", "#4     :       direct-reference",
          "DialoguePDU dialogueRequest", "protocol-version", "application-context-name",
          "#10    :   components", "#11    :     basicROS invoke",
          "#12    :       invokeId present                                 0",
          "#13    :       opcode local                                     2",
          "#14    :       argument \r\n",
          "#15    :                                                        21431559116230F7'H"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    // The argument's type is a parameter of the published modules, so no
    // definition says what is inside it: no name of the enclosing CHOICE
    // is put on its tags, and nothing is reported.
    EXPECT_EQ(out.find("Tag is not labeled"), std::string::npos) << out;
    EXPECT_EQ(out.find("basicROS"), out.rfind("basicROS")) << out;
    EXPECT_EQ(out.find("returnResult"), std::string::npos) << out;
    EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
}

// The text with every run of blanks made one blank and without CRs.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

// An open type (an untagged ANY, an argument of an information-object
// class, a type the module does not define) holds the value at its place:
// it is decoded as the type that the module's information object for the
// selecting code gives, whose name the code then shows, and otherwise shown
// under the component's name with the tags inside it left unnamed, never
// under a name of another component and never with an error.
TEST_F(DefaultSettings, OpenTypesTakeTheirObjectsTypeOrStayUnnamed) {
    const std::string operations =
        "MapOps DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
        "TCMessage ::= CHOICE { begin [APPLICATION 2] Begin }\n"
        "Begin ::= SEQUENCE { otid [APPLICATION 8] OCTET STRING,\n"
        "    components [APPLICATION 12] SEQUENCE OF Component }\n"
        "Component ::= CHOICE { invoke [1] Invoke }\n"
        "Invoke ::= SEQUENCE { invokeId INTEGER,\n"
        "    opcode OPERATION.&operationCode ({MapOperations}),\n"
        "    argument OPERATION.&ArgumentType ({MapOperations}{@opcode}) OPTIONAL }\n"
        "OPERATION ::= CLASS { &ArgumentType OPTIONAL, &ResultType OPTIONAL,\n"
        "    &operationCode Code UNIQUE OPTIONAL }\n"
        "WITH SYNTAX { [ARGUMENT &ArgumentType] [RESULT &ResultType] [CODE &operationCode] }\n"
        "Code ::= CHOICE { local INTEGER, global OBJECT IDENTIFIER }\n"
        "MapOperations OPERATION ::= { sendAuthenticationInfo | updateLocation | purgeMS }\n"
        "sendAuthenticationInfo OPERATION ::= { ARGUMENT SendAuthenticationInfoArg\n"
        "    CODE local:56 }\n"
        "updateLocation OPERATION ::= { ARGUMENT UpdateLocationArg CODE local:2 }\n"
        "purgeMS OPERATION ::= { RESULT UpdateLocationArg CODE local:id-purgeMS }\n"
        "id-purgeMS INTEGER ::= 67\n"
        "SendAuthenticationInfoArg ::= SEQUENCE { imsi [0] OCTET STRING,\n"
        "    numberOfRequestedVectors INTEGER }\n"
        "UpdateLocationArg ::= SEQUENCE { imsi OCTET STRING }\n"
        "END\n";
    Write(scratch.folder / "Ops.asn", operations);
    // An invoke of opcode N with the argument
    // SEQUENCE { [0] 2143658709214 3F5, INTEGER 1 } (of indefinite length
    // when asked), in a TC-BEGIN.
    const auto begin = [](int opcode, bool dialogue, bool indefinite = false) {
        std::string argument = Binary({0x30, 0x0D, 0x80, 0x08, 0x21, 0x43, 0x65, 0x87, 0x09, 0x21,
                                       0x43, 0xF5, 0x02, 0x01, 0x01});
        if (indefinite) argument = Binary({0x30, 0x80}) + argument.substr(2) + Binary({0, 0});
        const std::string invoke = Binary({0xA1, 6 + static_cast<int>(argument.size()), 0x02, 0x01,
                                           0x01, 0x02, 0x01, opcode}) +
                                   argument;
        std::string body = Binary({0x48, 0x04, 0x00, 0x00, 0x01, 0x01});
        if (dialogue)
            body += Binary({0x6B, 0x1E, 0x28, 0x1C, 0x06, 0x07, 0x00, 0x11, 0x86, 0x05, 0x01,
                            0x01, 0x01, 0xA0, 0x11, 0x60, 0x0F, 0x80, 0x02, 0x07, 0x80, 0xA1,
                            0x09, 0x06, 0x07, 0x04, 0x00, 0x00, 0x01, 0x00, 0x0E, 0x03});
        body += Binary({0x6C, static_cast<int>(invoke.size())}) + invoke;
        return Binary({0x62, static_cast<int>(body.size())}) + body;
    };
    const std::string shipped =
        std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/TCAP/Q773/ITUTCAP.ASN1.txt";
    const std::string resolved =
        "#6 : argument \n : {\n#7 : imsi 21436587092143F5'H \n"
        "#8 : numberOfRequestedVectors 1\n : }";
    const std::string unnamed = "argument \n : {\n#7 : 21436587092143F5'H \n#8 : 1\n : }";
    const struct {
        std::string module;
        std::string input;
        std::vector<std::string> shown;
    } cases[] = {
        {"Ops.asn", begin(56, false), {"#5 : opcode 56 = sendAuthenticationInfo\n", resolved}},
        // An object without the type field, and a code no object holds.
        {"Ops.asn", begin(67, false), {"#5 : opcode 67 = purgeMS\n", "#6 : " + unnamed}},
        {"Ops.asn", begin(57, false), {"#5 : opcode 57\n", "#6 : " + unnamed}},
        // The shipped module, whose operation code is a type it does not
        // define: the code is shown as the INTEGER its tag says.
        {shipped,
         begin(56, true),
         {"#12 : invokeID 1\n#13 : operationCode 56\n#14 : parameter \n : {\n"
          "#15 : 21436587092143F5'H \n#16 : 1\n"}},
        {shipped,
         begin(56, false, true),
         {"#6 : parameter \n : {\n#7 : 21436587092143F5'H \n#8 : 1\n#9 : EOC Tag \n : }"}},
        {"Ops.asn",
         begin(56, false, true),
         {"#5 : opcode 56 = sendAuthenticationInfo\n",
          "#8 : numberOfRequestedVectors 1\n#9 : EOC Tag \n : }"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.front());
        Write(scratch.folder / "begin.ber", c.input);
        const ProgramRun run =
            RunDorvant({"-A", c.module, "begin.ber"}, scratch.folder, scratch.folder);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
        const std::string out = Squeezed(ReadFile(scratch.folder / "TEMP" / "OUTPUT.TXT"));
        EXPECT_EQ(out.find("Error"), std::string::npos) << out;
        for (const std::string& part : c.shown)
            EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    }
}

// ---- In process ----

class Program : public DorvantTest {
  protected:
    quorvan::DorvantMain dorvant{dv};
};

TEST_F(Program, StartUpCreatesTheFoldersTheSettingsAndTheManual) {
    dorvant.StartUp();
    for (const char* folder : {"TEMP", "TEMP/DORVANT", "DORVANT", "README", "ASN1", "ASN1/TT"})
        EXPECT_TRUE(fs::is_directory(scratch.folder / folder)) << folder;
    EXPECT_FALSE(fs::exists(scratch.folder / "WorkDir"));
    EXPECT_EQ(qd.Get_LastUpdateDate(), "April 24, 2013.");
    EXPECT_EQ(quorvan::DorvantMain::Caption(), "DORVANT Decoder - April 24, 2013.");
    EXPECT_TRUE(qd.Get_ASN1Formatting());
    EXPECT_TRUE(qd.DecodeTagType());
    EXPECT_EQ(qd.GetErrorLogPath(), (scratch.folder / "TEMP" / "Errors.log").string());
    EXPECT_FALSE(qd.GetErrorLogging());
    EXPECT_TRUE(qd.GetReportError());
    EXPECT_TRUE(qd.GetRequestUserInput());
    EXPECT_FALSE(dorvant.Options().blnCommandLineRun);
    // The toolbar shows the settings just read.
    EXPECT_TRUE(dorvant.Toolbar()["DrossetHexFile"].pressed);
    EXPECT_TRUE(dorvant.Toolbar()["InterpretASN1"].pressed);
    EXPECT_TRUE(dorvant.Toolbar()["AppDRAVEL"].pressed);
    EXPECT_TRUE(dorvant.Toolbar().pasteEnabled);
    // The manual, written and shown.
    EXPECT_EQ(ReadFile(quorvan::DorvantReadmePath()), Golden("DORVANT_Readme.txt"));
    EXPECT_EQ(ui.OutputText(), Golden("DORVANT_Readme.txt"));

    Write(scratch.folder / "TEMP" / "DORVANT" / "DorvantDecoderOutput.dorvant.txt", "old");
    dorvant.FinishStartUp();
    EXPECT_FALSE(
        fs::exists(scratch.folder / "TEMP" / "DORVANT" / "DorvantDecoderOutput.dorvant.txt"));
}

TEST_F(Program, SubfoldersAreCreatedOnlyWithTheirParent) {
    fs::create_directories(scratch.folder / "TEMP");
    fs::create_directories(scratch.folder / "ASN1");
    dorvant.StartUp();
    EXPECT_FALSE(fs::exists(scratch.folder / "TEMP" / "DORVANT"));
    EXPECT_FALSE(fs::exists(scratch.folder / "ASN1" / "TT"));
    // The module folder falls back to a folder that is not there.
    EXPECT_EQ(dorvant.Options().strAsn1ModuleDir, (scratch.folder / "ASN1" / "TT").string());
}

TEST_F(Program, AnEditedManualIsKeptAndAMissingOneWrittenAgain) {
    Write(quorvan::DorvantReadmePath(), "my notes\r\n");
    dorvant.StartUp();
    EXPECT_EQ(ReadFile(quorvan::DorvantReadmePath()), "my notes\r\n");
    EXPECT_EQ(ui.OutputText(), "my notes\r\n");
    fs::remove(quorvan::DorvantReadmePath());
    quorvan::ShowReadmeFile(ui);
    EXPECT_EQ(ReadFile(quorvan::DorvantReadmePath()), quorvan::DorvantReadmeText());
    EXPECT_EQ(ui.OutputText(), quorvan::DorvantReadmeText());
    // Help > Read Me writes a missing manual and opens it.
    fs::remove(quorvan::DorvantReadmePath());
    quorvan::OpenReadmeInEditor(ui);
    EXPECT_TRUE(fs::exists(quorvan::DorvantReadmePath()));
    EXPECT_EQ(ui.OpenedDocuments(), std::vector<std::string>{quorvan::DorvantReadmePath()});
}

TEST_F(Program, CommandLineTokensAndTheHandOverToTheRun) {
    dorvant.StartUp();
    const std::vector<std::string> split =
        quorvan::DorvantMain::SplitCommandLine("  -A\tmod(1).asn1.txt  in,put.bin ");
    EXPECT_EQ(split, (std::vector<std::string>{"-A", "mod", "(", "1", ")", ".asn1.txt", "in", ",",
                                               "put.bin"}));
    const struct {
        std::vector<std::string> tokens;
        quorvan::DorvantCommandLine outcome;
        const char* module;
        const char* input;
    } cases[] = {
        {{"-a", "m", "i"}, quorvan::DorvantCommandLine::kDecoded, "m", "i"},
        {{"i", "-A", "m"}, quorvan::DorvantCommandLine::kDecoded, "m", "i"},
        {{"-A", "m"}, quorvan::DorvantCommandLine::kNotThreeTokens, "", ""},
        {{"m", "i", "-a"}, quorvan::DorvantCommandLine::kNoModuleOption, "", ""},
        {{"-A", "-A", "i"}, quorvan::DorvantCommandLine::kDecoded, "-A", "i"},
    };
    for (const auto& c : cases) {
        const quorvan::DorvantCommandLineParts parts =
            quorvan::DorvantMain::ParseCommandLine(c.tokens);
        EXPECT_EQ(parts.outcome, c.outcome);
        EXPECT_EQ(parts.module, c.module);
        EXPECT_EQ(parts.input, c.input);
    }
    EXPECT_EQ(dorvant.RunCommandLine("-A none.asn1.txt x.bin"),
              quorvan::DorvantCommandLine::kModuleMissing);

    // The options reach the run's settings.
    quorvan::DorvantOptions& o = dorvant.Options();
    o.intFileFormat = 3;
    o.intBlockLength = 2;
    o.blnInterpretAsn1 = false;
    o.blnDecodeTagData = true;
    o.blnPrintHex = true;
    o.blnPrintRawAsn1 = true;
    o.strAsn1App = "XTT";
    o.strAsn1ModuleFile = "/m.asn1.txt";
    o.strInputFileName = "in.hex";
    o.blnConversionOutputSet = true;
    o.strConversionOutputFile = "out.bin";
    qd.Set_InterpretAsn1PER(true);
    dorvant.UpdateDRAVELModule();
    const quorvan::DravelSettings& s = quorvan::Dravel(qd).settings;
    EXPECT_EQ(s.inputFormat, 3);
    EXPECT_EQ(s.blockLength, 2);
    EXPECT_FALSE(s.interpretAsn1);
    EXPECT_TRUE(s.decodeTagData);
    EXPECT_TRUE(s.printHex);
    EXPECT_TRUE(s.printRawAsn1);
    EXPECT_TRUE(s.perDecoding);
    EXPECT_EQ(s.inputUser, "XTT");
    EXPECT_EQ(s.asn1ModuleFile, "/m.asn1.txt");
    EXPECT_EQ(s.inputPath, "in.hex");
    EXPECT_FALSE(s.clipboardInput);
    EXPECT_EQ(s.conversionOutputFile, "out.bin");
    o.blnClipboard = true;
    o.strAsn1App = "TT";
    dorvant.UpdateDRAVELModule();
    EXPECT_TRUE(s.clipboardInput);
    EXPECT_EQ(s.inputPath, "");
    EXPECT_EQ(s.inputUser, "TT");
}

}  // namespace
}  // namespace dorvanttest
