// The quorvan program as a user runs it, one table per concern: inputs that
// cannot be read and damaged captures (one line on stderr, status 1), input
// recognised by its contents (captures in any decoder mode, binary input
// refused), the command line's forms, and output files that are never
// overwritten or left cut. Every signal is at its default in the program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::testsupport::ProgramRun;
using quorvan::testsupport::ProgramRunOptions;
using quorvan::testsupport::ReadWholeFile;
using quorvan::testsupport::TemporariesOf;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// ---- Capture files -------------------------------------------------------

void Put(std::string& to, std::uint64_t value, int octets, bool big) {
    for (int i = 0; i < octets; ++i) {
        const int shift = big ? 8 * (octets - 1 - i) : 8 * i;
        to += static_cast<char>(shift < 64 ? value >> shift & 0xFF : 0);
    }
}

// An MTP3 message: SCCP, national, DPC 1, OPC 2.
const std::string kMtp3("\x83\x01\x80\x00\x00\x09\x00\x03\x05\x07\x02\x42\x08\x02\x42\x08", 16);
// What its decode prints.
const std::string kMtp3Decoded = "\r\n(MTPL3)        ITU-T - MTP Routing Label :\r\n";

std::string Pcap(bool big, bool nanoseconds, int packets) {
    std::string file;
    Put(file, nanoseconds ? 0xA1B23C4D : 0xA1B2C3D4, 4, big);
    Put(file, 2, 2, big);
    Put(file, 4, 2, big);
    Put(file, 0, 8, big);
    Put(file, 65535, 4, big);
    Put(file, 141, 4, big);  // MTP3
    for (int i = 0; i < packets; ++i) {
        Put(file, 1700000000 + i, 4, big);
        Put(file, nanoseconds ? 123456789 : 123456, 4, big);
        Put(file, kMtp3.size(), 4, big);
        Put(file, kMtp3.size(), 4, big);
        file += kMtp3;
    }
    return file;
}

std::string PcapngBlock(std::uint32_t type, std::string body) {
    body.resize((body.size() + 3) / 4 * 4, '\0');
    std::string block;
    Put(block, type, 4, false);
    Put(block, 12 + body.size(), 4, false);
    block += body;
    Put(block, 12 + body.size(), 4, false);
    return block;
}

std::string Pcapng(int packets) {
    std::string section;
    Put(section, 0x1A2B3C4D, 4, false);
    Put(section, 1, 2, false);
    Put(section, 0, 2, false);
    Put(section, ~0ull, 8, false);
    std::string interface;
    Put(interface, 141, 2, false);
    Put(interface, 0, 2, false);
    Put(interface, 65535, 4, false);
    std::string packet;
    Put(packet, 0, 12, false);
    Put(packet, kMtp3.size(), 4, false);
    Put(packet, kMtp3.size(), 4, false);
    packet += kMtp3;
    std::string file = PcapngBlock(0x0A0D0D0A, section) + PcapngBlock(1, interface);
    for (int i = 0; i < packets; ++i) file += PcapngBlock(6, packet);
    return file;
}

std::string Snoop() {
    const std::string frame(
        "\xFF\xFF\xFF\xFF\xFF\xFF\x00\x11\x22\x33\x44\x55\x08\x00\x45\x00\x00\x1C\x00\x00\x00\x00"
        "\x40\x11\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x00\x00\x00\x00\x00\x08\x00\x00",
        42);
    std::string file("snoop\0\0\0", 8);
    Put(file, 2, 4, true);
    Put(file, 4, 4, true);  // Ethernet
    Put(file, frame.size(), 4, true);
    Put(file, frame.size(), 4, true);
    Put(file, 24 + frame.size(), 4, true);
    Put(file, 0, 4, true);
    Put(file, 1700000000, 4, true);
    Put(file, 0, 4, true);
    return file + frame;
}

// ---- The program ---------------------------------------------------------

class QuorvanProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built";
        root_ = quorvan::testsupport::TestFolderPath("quorvan-program-");
        fs::remove_all(root_);
        home_ = root_ / "home";
        work_ = root_ / "work";
        fs::create_directories(home_);
        fs::create_directories(work_);
        // A program folder of its own with an empty main configuration, and
        // a first run that writes the rest of it, so that its own lines do
        // not mix with those under test.
        fs::create_directories(home_ / "QUORVAN");
        std::ofstream(home_ / "QUORVAN" / "QUORVANAPP.ICF");
        Write("first.txt", "x\n");
        Run({"-i", "first.txt", "-o", "first-out.txt"});
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) {
            fs::permissions(work_ / "secret.txt", fs::perms::owner_all, ec);
            fs::remove_all(root_, ec);
        }
    }
    ProgramRun Run(const std::vector<std::string>& args, rlim_t limit = 0,
                   const fs::path& input = {}) {
        ProgramRunOptions options;
        options.folder = work_;
        options.environment = {"QUORVAN_HOME=" + home_.string()};
        options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        options.fileSizeLimit = limit;
        options.input = input;
        return quorvan::testsupport::RunProgram(program_, args, options, root_);
    }
    void Write(const std::string& name, const std::string& octets) {
        std::ofstream(work_ / name, std::ios::binary) << octets;
    }
    std::string Work(const std::string& name) const { return (work_ / name).string(); }

    fs::path program_, root_, home_, work_;
};

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Inputs and configuration files that cannot be opened or read, and
// captures that end or break part-way: one line with the reason on stderr,
// status 1. A damaged capture keeps the packets before the damage.
TEST_F(QuorvanProgram, UnreadableInputAndDamagedCapturesFail) {
    Write("trace.txt", "hello\n");
    fs::create_directory(work_ / "folder");
    ASSERT_EQ(::mkfifo((work_ / "fifo").c_str(), 0600), 0);
    Write("secret.txt", "hidden\n");
    fs::permissions(work_ / "secret.txt", fs::perms::none);
    // Root reads any file: the permission row then has nothing to show.
    const bool permissionsHold = ::access((work_ / "secret.txt").c_str(), R_OK) != 0;
    Write("cut.pcap", Pcap(false, false, 2).substr(0, 24 + 2 * 32 - 5));
    Write("head.pcap", Pcap(false, false, 0).substr(0, 10));
    Write("cut.pcapng", Pcapng(2).substr(0, Pcapng(2).size() - 8));
    Write("bad.pcapng", Pcapng(0) + std::string("\x06\x00\x00\x00\x05\x00\x00\x00", 8));
    Write("cut.snoop", std::string("snoop\0\0\0\0\0", 10));
    Write("capture-mode.icf", ":DECODER_MODE WIRESHARK_PCAP_FILE\n");
    Write("text.cap", "plain text\n");
    const struct {
        std::string name;
        std::vector<std::string> args;
        std::string err;
        std::string kept;  // a text the output file still holds; "" none
    } cases[] = {
        {"missing input",
         {"-i", "missing.txt", "-o", "out.txt"},
         "quorvan: cannot read input file (" + Reason(ENOENT) + "): " + Work("missing.txt"),
         ""},
        {"a folder as input",
         {"-i", "folder", "-o", "out.txt"},
         "quorvan: cannot read input file (" + Reason(EISDIR) + "): " + Work("folder"),
         ""},
        {"a FIFO as input",
         {"-i", "fifo", "-o", "out.txt"},
         "quorvan: cannot read input file (a FIFO, not a regular file): " + Work("fifo"),
         ""},
        {"no permission",
         {"-i", "secret.txt", "-o", "out.txt"},
         "quorvan: cannot read input file (" + Reason(EACCES) + "): " + Work("secret.txt"),
         ""},
        {"a read error part-way",
         {"-i", "/proc/self/mem", "-o", "out.txt"},
         "quorvan: cannot read input file (" + Reason(EIO) + "): /proc/self/mem",
         "\r\nError : Can not read the file further: " + Reason(EIO) + ".\r\n"},
        {"missing configuration",
         {"-i", "trace.txt", "-o", "out.txt", "-c", "none.icf"},
         "quorvan: cannot read configuration file (" + Reason(ENOENT) + "): " + Work("none.icf"),
         ""},
        {"a folder as configuration",
         {"-i", "trace.txt", "-o", "out.txt", "-c", "folder"},
         "quorvan: cannot read configuration file (" + Reason(EISDIR) + "): " + Work("folder"),
         ""},
        {"a FIFO as configuration",
         {"-i", "trace.txt", "-o", "out.txt", "-c", "fifo"},
         "quorvan: cannot read configuration file (a FIFO, not a regular file): " + Work("fifo"),
         ""},
        {"a read error in the configuration",
         {"-i", "trace.txt", "-o", "out.txt", "-c", "/proc/self/mem"},
         "quorvan: cannot read configuration file (" + Reason(EIO) + "): /proc/self/mem",
         ""},
        {"a pcap cut inside its second packet",
         {"-i", "cut.pcap", "-o", "out.txt"},
         "quorvan: Can not decode packet, the file ends inside the packet; reading stopped at "
         "octet 56 after 1 packet: " +
             Work("cut.pcap"),
         kMtp3Decoded},
        {"a pcap header cut short",
         {"-i", "head.pcap", "-o", "out.txt"},
         "quorvan: Can not decode packet capture file, the file ends inside the file header; "
         "reading stopped at octet 0 after 0 packets: " +
             Work("head.pcap"),
         ""},
        {"a pcapng cut inside its last block",
         {"-i", "cut.pcapng", "-o", "out.txt"},
         "quorvan: Can not decode pcapng file, block of type 6 runs past the end of the file; "
         "reading stopped at octet 96 after 1 packet: " +
             Work("cut.pcapng"),
         kMtp3Decoded},
        {"a pcapng block of a wrong length",
         {"-i", "bad.pcapng", "-o", "out.txt"},
         "quorvan: Can not decode pcapng file, invalid block length 5 of block type 6; reading "
         "stopped at octet 48 after 0 packets: " +
             Work("bad.pcapng"),
         ""},
        {"a snoop header cut short",
         {"-i", "cut.snoop", "-o", "out.txt"},
         "quorvan: Can not decode 'snoop' packet capture file, the file ends inside the file "
         "header; reading stopped at octet 0 after 0 packets: " +
             Work("cut.snoop"),
         ""},
        {"no capture in the capture mode",
         {"-i", "text.cap", "-o", "out.txt", "-c", "capture-mode.icf"},
         "quorvan: Can not decode Wireshark packet capture file. File format not supported yet; "
         "reading stopped at octet 0 after 0 packets: " +
             Work("text.cap"),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == "no permission" && !permissionsHold) continue;
        fs::remove(work_ / "out.txt");
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err, c.err + "\n");
        if (!c.kept.empty()) {
            EXPECT_NE(ReadWholeFile(work_ / "out.txt").find(c.kept), std::string::npos);
        }
    }
}

// A file that begins with a capture file's magic number is a capture in the
// default (text) decoder mode; text that merely begins like one stays text;
// other binary input is refused with what it looks like.
TEST_F(QuorvanProgram, InputIsRecognisedByItsContents) {
    Write("le.pcap", Pcap(false, false, 2));
    Write("be.pcap", Pcap(true, false, 2));
    Write("ns-le.pcap", Pcap(false, true, 2));
    Write("ns-be.pcap", Pcap(true, true, 2));
    Write("a.pcapng", Pcapng(2));
    Write("a.snoop", Snoop());
    Write("like-pcapng.txt", "\n\r\r\nfirst line\n");
    Write("like-snoop.txt", "snoop trace\n");
    Write("nul.bin", std::string("abc\0def\n", 8));
    Write("control.bin", std::string(30, 'x') + std::string(10, '\x02'));
    const struct {
        std::string file;
        int status;
        std::string err;
        std::string output;  // a text the output holds
    } cases[] = {
        {"le.pcap", 0, "", kMtp3Decoded},
        {"be.pcap", 0, "", kMtp3Decoded},
        {"ns-le.pcap", 0, "", kMtp3Decoded},
        {"ns-be.pcap", 0, "", kMtp3Decoded},
        {"a.pcapng", 0, "", kMtp3Decoded},
        {"a.snoop", 0, "", "\r\n(ETH)          Source MAC Address "},
        {"like-pcapng.txt", 0, "", "\r\nfirst line\r\n"},
        {"like-snoop.txt", 0, "", "\r\nsnoop trace\r\n"},
        {"nul.bin", 1,
         "quorvan: input holds binary data, not text: a NUL octet at offset 3 (no trace text, no "
         "capture file): " +
             Work("nul.bin") + "\n",
         ""},
        {"control.bin", 1,
         "quorvan: input holds binary data, not text: 10 of the first 40 octets are control "
         "codes (no trace text, no capture file): " +
             Work("control.bin") + "\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove(work_ / "out.txt");
        const ProgramRun run = Run({"-i", c.file, "-o", "out.txt"});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        const std::string text = ReadWholeFile(work_ / "out.txt");
        if (!c.output.empty()) {
            EXPECT_NE(text.find(c.output), std::string::npos) << text;
        }
        if (c.status != 0) {
            EXPECT_EQ(text.find("abc"), std::string::npos);
        }
    }
}

// The command line's forms: help and version, wrong options named with the
// usage (status 2), "-" for standard input and output, one line per failure
// and no question in batch output.
TEST_F(QuorvanProgram, CommandLineFormsAreOneTable) {
    Write("trace.txt", "hello\nworld\n");
    Write("exists.txt", "old");
    // A raw-decode line that is no hex raises a box that asks whether to
    // report each such error.
    Write("nonhex.txt", ":RAW_DECODE_ON\n:START_M3UA\nzz qq\n\n:RAW_DECODE_OFF\n");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;  // the start of stdout
        std::string err;  // the first line of stderr
        bool usage;       // stderr shows the usage
    } cases[] = {
        {{"--help"},
         0,
         "usage: quorvan -i <inputFile> -o <outputFile> [-c <configFile>] [-w <workers>]\n",
         "",
         false},
        {{"-i", "trace.txt", "-?"}, 0, "usage: quorvan", "", false},
        {{"--version"}, 0, "quorvan (QUORVAN.EXE), last updated April 04, 2013\n", "", false},
        {{"-x"}, 2, "", "quorvan: unknown option: -x", true},
        {{"--verbose", "-i", "trace.txt"}, 2, "", "quorvan: unknown option: --verbose", true},
        {{"trace.txt"}, 2, "", "quorvan: unexpected argument: trace.txt", true},
        {{"-i"}, 2, "", "quorvan: option without its value: -i", true},
        {{"-i", "-o", "out.txt"}, 2, "", "quorvan: option without its value: -i", true},
        {{"-i", "trace.txt", "-I", "trace.txt", "-o", "out.txt"},
         2,
         "",
         "quorvan: option given twice: -I",
         true},
        {{"-o", "out.txt"}, 2, "", "quorvan: no input file given (-i FILE)", true},
        {{"-i", "trace.txt", "-o", "out.txt", "-w", "65"},
         2,
         "",
         "quorvan: number of workers not 0 to 64: 65",
         true},
        {{"-i", "trace.txt", "-o", "out.txt", "-w", "x"},
         2,
         "",
         "quorvan: number of workers not 0 to 64: x",
         true},
        {{"-i", "trace.txt", "-o", "-", "-W", "2"}, 0, "\r\n--------", "", false},
        {{"-O", "-", "-c", "none.icf"}, 2, "", "quorvan: no input file given (-i FILE)", true},
        {{"-i", "trace.txt", "-o", "exists.txt"},
         1,
         "",
         "quorvan: output file exists, not overwritten: " + Work("exists.txt"),
         false},
        {{"-i", "trace.txt", "-o", "-"}, 0, "\r\n--------", "", false},
        // The error goes into the output at its message, and stderr counts it.
        {{"-i", "nonhex.txt", "-o", "-"},
         0,
         "\r\n--------",
         "quorvan: 1 x Error : Non hex characters.",
         false},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        fs::remove(work_ / "out.txt");
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
        if (c.err.empty()) {
            EXPECT_EQ(run.err.find("quorvan:"), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(FirstLine(run.err), c.err) << run.err;
        }
        EXPECT_EQ(run.err.find("usage: quorvan") != std::string::npos, c.usage) << run.err;
        // Nobody answers a batch run: no question is put.
        EXPECT_EQ(run.err.find("Report each error"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Report each error"), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find("File : "), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(work_ / "out.txt"));
        EXPECT_FALSE(fs::exists(work_ / "-"));
    }
    EXPECT_EQ(ReadWholeFile(work_ / "exists.txt"), "old");

    // Standard input in, standard output out: the lines pass through.
    const ProgramRun piped = Run({"-i", "-", "-o", "-"}, 0, work_ / "trace.txt");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_NE(piped.out.find("\r\nOpen File : -\r\n\r\nhello\r\nworld\r\n"), std::string::npos)
        << piped.out;
    // A capture on standard input is decoded as one.
    Write("le.pcap", Pcap(false, false, 2));
    const ProgramRun capture = Run({"-I", "-", "-O", "out.txt"}, 0, work_ / "le.pcap");
    EXPECT_EQ(capture.status, 0) << capture.err;
    EXPECT_NE(ReadWholeFile(work_ / "out.txt").find(kMtp3Decoded), std::string::npos);
}

// An output file is never overwritten, not even by a second run started
// at the same moment, and a file cut by the size limit is removed.
TEST_F(QuorvanProgram, OutputIsNeverOverwrittenNorLeftCut) {
    {
        std::ofstream trace(work_ / "trace.txt", std::ios::binary);
        for (int i = 0; i < 20000; ++i) trace << "line " << i << "\n";
    }
    // A name that exists as a dangling link is taken: nothing is written
    // through it.
    fs::create_symlink(work_ / "target.txt", work_ / "link.txt");
    ProgramRun run = Run({"-i", "trace.txt", "-o", "link.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorvan: output file exists, not overwritten: " + Work("link.txt") + "\n");
    EXPECT_FALSE(fs::exists(work_ / "target.txt"));

    // Runs started together on one name: exactly one writes it.
    std::vector<ProgramRun> runs(4);
    {
        std::vector<std::thread> threads;
        for (ProgramRun& r : runs) {
            threads.emplace_back([this, &r, index = &r - runs.data()] {
                ProgramRunOptions options;
                options.folder = work_;
                options.environment = {"QUORVAN_HOME=" + home_.string()};
                const fs::path scratch = root_ / ("run" + std::to_string(index));
                fs::create_directories(scratch);
                r = quorvan::testsupport::RunProgram(
                    program_, {"-i", "trace.txt", "-o", "race.txt"}, options, scratch);
            });
        }
        for (std::thread& t : threads) t.join();
    }
    int written = 0;
    for (const ProgramRun& r : runs) {
        if (r.status == 0) {
            ++written;
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err,
                      "quorvan: output file exists, not overwritten: " + Work("race.txt") + "\n");
        }
    }
    EXPECT_EQ(written, 1);
    const std::string text = ReadWholeFile(work_ / "race.txt");
    EXPECT_EQ(text.find("\r\nline 19999\r\n"), text.rfind("\r\nline 19999\r\n"));
    EXPECT_NE(text.find("\r\nline 19999\r\n"), std::string::npos);

    // The file-size limit with SIGXFSZ at its default: the program is not
    // killed; it says so, removes the cut file and fails.
    run = Run({"-i", "trace.txt", "-o", "cut.txt"}, 8192);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorvan: output file not written completely (" + Reason(EFBIG) +
                           "), removed: " + Work("cut.txt") + "\n");
    EXPECT_FALSE(fs::exists(work_ / "cut.txt"));
}

// Where the output goes and what becomes of it: a target that is no file is
// refused and left as it was, a failed run leaves no file and no temporary,
// standard output that is closed or full fails with the truth, and nothing
// meant for standard output lands in the program's log.
TEST_F(QuorvanProgram, OutputTargetsAndStandardStreamsAreOneTable) {
    Write("trace.txt", "hello\nworld\n");
    fs::create_directory(work_ / "folder");
    ASSERT_EQ(::mkfifo((work_ / "fifo").c_str(), 0600), 0);
    const bool haveFull = fs::exists("/dev/full");
    const struct {
        std::string name;
        std::vector<std::string> args;
        fs::path output;    // standard output ("" caught)
        bool closedOutput;  // standard output closed
        int status;
        std::string err;  // stderr ("" none)
    } cases[] = {
        {"a folder",
         {"-i", "trace.txt", "-o", "folder"},
         {},
         false,
         1,
         "quorvan: output file exists, not overwritten: " + Work("folder") + "\n"},
        {"a FIFO",
         {"-i", "trace.txt", "-o", "fifo"},
         {},
         false,
         1,
         "quorvan: output file exists, not overwritten: " + Work("fifo") + "\n"},
        {"a configuration that fails part-way",
         {"-i", "trace.txt", "-o", "out.txt", "-c", "/proc/self/mem"},
         {},
         false,
         1,
         "quorvan: cannot read configuration file (" + Reason(EIO) + "): /proc/self/mem\n"},
        {"standard output closed",
         {"-i", "trace.txt", "-o", "-"},
         {},
         true,
         1,
         "quorvan: output not written (" + Reason(EBADF) + "): -\n"},
        {"standard output full",
         {"-i", "trace.txt", "-o", "-"},
         "/dev/full",
         false,
         1,
         "quorvan: output not written completely (" + Reason(ENOSPC) + "): -\n"},
        {"a file with standard output closed",
         {"-i", "trace.txt", "-o", "out.txt"},
         {},
         true,
         0,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.output == "/dev/full" && !haveFull) continue;
        fs::remove(work_ / "out.txt");
        fs::remove(home_ / "TEMP" / "Errors.log");
        ProgramRunOptions options;
        options.folder = work_;
        options.environment = {"QUORVAN_HOME=" + home_.string()};
        options.output = c.output;
        options.closedOutput = c.closedOutput;
        const ProgramRun run = quorvan::testsupport::RunProgram(program_, c.args, options, root_);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(fs::exists(work_ / "out.txt"), c.status == 0);
        if (c.status == 0) {
            EXPECT_NE(ReadWholeFile(work_ / "out.txt").find("\r\nhello\r\nworld\r\n"),
                      std::string::npos);
        }
        EXPECT_EQ(ReadWholeFile(home_ / "TEMP" / "Errors.log").find("hello"), std::string::npos);
        EXPECT_EQ(TemporariesOf(work_, "out.txt"), 0);
        EXPECT_TRUE(fs::is_directory(work_ / "folder"));
        EXPECT_TRUE(fs::is_fifo(work_ / "fifo"));
    }
}

// SIGINT or SIGTERM in the middle of a run (the input, a pipe, half sent):
// the temporary goes, one line says so, the status is 128 + the signal, and
// the next run on the name is not refused.
TEST_F(QuorvanProgram, AnInterruptedRunLeavesNothing) {
    const fs::path pipe = root_ / "input-pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(name);
        ProgramRunOptions options;
        options.folder = work_;
        options.environment = {"QUORVAN_HOME=" + home_.string()};
        options.input = pipe;
        const auto started = quorvan::testsupport::StartProgram(
            program_, {"-i", "-", "-o", "out.txt"}, options, root_);
        ASSERT_GT(started.pid, 0);
        std::ofstream feed(pipe, std::ios::binary);
        for (int i = 0; i < 1000; ++i) feed << "line " << i << "\n";
        feed.flush();
        // The run is under way once its temporary is there.
        for (int wait = 0; wait < 10000 && TemporariesOf(work_, "out.txt") == 0; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(TemporariesOf(work_, "out.txt"), 1);
        ::kill(started.pid, signal);
        const ProgramRun run = quorvan::testsupport::FinishProgram(started);
        feed.close();
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_EQ(run.err, "quorvan: interrupted by " + std::string(name) +
                               ", output not written: " + Work("out.txt") + "\n");
        EXPECT_FALSE(fs::exists(work_ / "out.txt"));
        EXPECT_EQ(TemporariesOf(work_, "out.txt"), 0);
    }
    Write("trace.txt", "hello\n");
    const ProgramRun again = Run({"-i", "trace.txt", "-o", "out.txt"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(fs::exists(work_ / "out.txt"));
}

}  // namespace
