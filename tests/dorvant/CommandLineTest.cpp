// The program from its command line: start-up in a scratch program folder,
// "dorvant -A MODULE INPUT" decoding Erlang-encoded records into
// TEMP/OUTPUT.TXT, the bad command lines with their message and status, and
// the same steps in process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dorvant/DorvantMain.h"
#include "dorvant/DorvantReadme.h"
#include "dorvant/Dravel.h"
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

// Runs the staged program with the arguments in the folder, DORVANT_HOME
// naming the program folder (and QUORVAN_HOME another, which must not
// matter).
ProgramRun RunDorvant(const std::vector<std::string>& args, const fs::path& home,
                      const fs::path& cwd) {
    const fs::path errFile = home / "stderr.txt";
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
    ProgramRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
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
        if (c.status == 2) EXPECT_NE(run.err.find("usage: dorvant"), std::string::npos);
        EXPECT_FALSE(fs::exists(Output()));
    }
    EXPECT_EQ(ReadFile(home / "exists.txt"), "old");
}

// "-o FILE" keeps the decoded text in a file of the user's choosing as well.
TEST_F(CommandLine, TheOutputOptionWritesTheDecodedTextThere) {
    const ProgramRun run =
        RunDorvant({"-A", "CallRecords.ASN1.txt", "records.bin", "-o", "decoded.txt"},
                   scratch.folder, scratch.folder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string text = ReadFile(Output());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(ReadFile(scratch.folder / "decoded.txt"), text);
    // The name is taken now: a second run keeps the file.
    const ProgramRun again =
        RunDorvant({"-A", "CallRecords.ASN1.txt", "records.bin", "-O", "decoded.txt"},
                   scratch.folder, scratch.folder);
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "dorvant: output file exists, not overwritten: " +
                             (scratch.folder / "decoded.txt").string() + "\n");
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
          "#13    :       opcode local                                     2"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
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
