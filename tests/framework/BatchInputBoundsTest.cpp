// The quorvan program on input that no trace holds and on inputs it cannot
// decode whole: lines longer than the bound, binary octets after text,
// faulty captures and table files. Each run says what happened on stderr
// (one line a kind, "quorvan: ..."), and a run that decoded less than its
// input held ends with status 1. Memory stays flat however long a line is.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::testsupport::ProgramRun;
using quorvan::testsupport::ReadWholeFile;

// Little-endian fields of a capture file.
std::string Le(std::uint64_t value, int octets) {
    std::string out;
    for (int i = 0; i < octets; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// An MTP3 message: SCCP (national), DPC 1, OPC 2.
const std::string kSccpMessage("\x83\x01\x80\x00\x00\x09\x00\x03\x05\x07\x02\x42\x08\x02\x42\x08",
                               16);

// The same message carrying a TCAP Begin (transaction 1) to subsystem 8.
const std::string kTcapMessage =
    kSccpMessage + std::string("\x08\x62\x06\x48\x04\x00\x00\x00\x01", 9);

// The line of the message's decode that each decode prints once.
const std::string kRoutingLabel = "\r\n(MTPL3)        ITU-T - MTP Routing Label :\r\n";

// A classic pcap header of the link type, then the packets.
std::string PcapFile(std::uint32_t link, int packets, const std::string& message = kSccpMessage) {
    std::string file =
        Le(0xA1B2C3D4, 4) + Le(2, 2) + Le(4, 2) + Le(0, 8) + Le(65535, 4) + Le(link, 4);
    for (int i = 0; i < packets; ++i) {
        file +=
            Le(1700000000, 4) + Le(0, 4) + Le(message.size(), 4) + Le(message.size(), 4) + message;
    }
    return file;
}

// One pcapng block; `trailing` overrides the length repeated at its end.
std::string Block(std::uint32_t type, std::string body, std::int64_t trailing = -1) {
    body.resize((body.size() + 3) / 4 * 4, '\0');
    const std::uint64_t total = 12 + body.size();
    return Le(type, 4) + Le(total, 4) + body +
           Le(trailing < 0 ? total : static_cast<std::uint64_t>(trailing), 4);
}

const std::string kSection =
    Block(0x0A0D0D0A, Le(0x1A2B3C4D, 4) + Le(1, 2) + Le(0, 2) + Le(~0ull, 8));

std::string Interface(std::uint32_t link) {
    return Block(1, Le(link, 2) + Le(0, 2) + Le(65535, 4));
}

std::string Packet(std::uint32_t interface, std::int64_t trailing = -1) {
    return Block(6,
                 Le(interface, 4) + Le(0, 8) + Le(kSccpMessage.size(), 4) +
                     Le(kSccpMessage.size(), 4) + kSccpMessage,
                 trailing);
}

class QuorvanInputBounds : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built";
        root_ = quorvan::testsupport::TestFolderPath("quorvan-bounds-");
        fs::remove_all(root_);
        fs::create_directories(root_ / "home" / "QUORVAN");
        fs::create_directories(root_ / "work");
        std::ofstream(root_ / "home" / "QUORVAN" / "QUORVANAPP.ICF");
        // The first run writes the rest of the program folder.
        Run({"-i", Write("first.txt", "x\n"), "-o", "out.txt"});
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    // `program`: another program to run (empty: quorvan).
    ProgramRun Run(const std::vector<std::string>& args, const fs::path& program = {}) {
        std::error_code ec;
        fs::remove(root_ / "work" / "out.txt", ec);
        quorvan::testsupport::ProgramRunOptions options;
        options.folder = root_ / "work";
        options.environment = {"QUORVAN_HOME=" + (root_ / "home").string()};
        options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
        return quorvan::testsupport::RunProgram(program.empty() ? program_ : program, args, options,
                                                root_);
    }
    std::string Write(const std::string& name, const std::string& octets) {
        const fs::path path = root_ / "work" / name;
        std::ofstream(path, std::ios::binary) << octets;
        return path.string();
    }
    std::string Output() const { return ReadWholeFile(root_ / "work" / "out.txt"); }

    fs::path program_, root_;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Each case: the files, the status, every line on stderr, and texts the
// output holds and must not hold.
TEST_F(QuorvanInputBounds, InputThatCannotBeDecodedWholeFailsTheRun) {
    std::string text;
    // Past the first 4 KB, which are looked at before the decode starts.
    for (int i = 1; i <= 1000; ++i) text += "text line " + std::to_string(i) + "\n";
    const std::string longLine =
        Write("long.txt", "line 1\r\n" + std::string(3 << 20, 'x') + "\r\nline 3\r\n" +
                              std::string(2 << 20, 'w') + "\nline 5\n" + std::string(2 << 20, 'v'));
    const std::string exact =
        Write("exact.txt", std::string(1 << 20, 'y') + "\r\n" + std::string((1 << 20) + 1, 'z'));
    const std::string binary = Write("binary.txt", text + std::string(100000, '\0'));
    const std::string config = Write("config.icf", ":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON\n");
    const std::string binaryConfig = Write("binary.icf", "# set-up\n" + std::string(64, '\0'));
    const std::string controlConfig =
        Write("control.icf", std::string(30, 'x') + std::string(10, '\x02'));
    const std::string longConfig = Write("long.icf", std::string(2 << 20, '#') + "\n");
    const std::string trace = Write("trace.txt", "hello\n");

    const struct {
        std::string name;
        std::vector<std::string> args;
        int status;
        std::string err;
        std::vector<std::string> holds;
        std::string never;  // a text the output must not hold ("": none)
    } cases[] = {
        {"lines past the bound are skipped: the first said, the others counted",
         {"-i", longLine, "-o", "out.txt"},
         1,
         "quorvan: line 2 longer than 1048576 octets, skipped: " + longLine +
             "\nquorvan: 2 more lines longer than 1048576 octets, skipped: " + longLine + "\n",
         {"\r\nline 1\r\n", "\r\nError : Input line 2 longer than 1048576 octets, skipped.\r\n",
          "\r\nline 3\r\n", "\r\nError : Input line 4 longer than 1048576 octets, skipped.\r\n",
          "\r\nline 5\r\n", "\r\nError : Input line 6 longer than 1048576 octets, skipped.\r\n"},
         "xxxx"},
        {"a line of the bound is taken, one octet more is not",
         {"-i", exact, "-o", "out.txt"},
         1,
         "quorvan: line 2 longer than 1048576 octets, skipped: " + exact + "\n",
         {std::string(1 << 20, 'y') + "\r\n"},
         "zzzz"},
        {"binary octets after 1000 text lines",
         {"-i", binary, "-o", "out.txt"},
         1,
         "quorvan: input holds binary data, not text: a NUL octet at offset " +
             std::to_string(text.size()) + " (no trace text, no capture file): " + binary + "\n",
         {"\r\ntext line 1000\r\n",
          "\r\nError : Can not read the file further: binary data, not "
          "text: a NUL octet at offset " +
              std::to_string(text.size()) + ".\r\n"},
         std::string(1, '\0')},
        {"binary octets in the configuration",
         {"-i", trace, "-o", "out.txt", "-c", binaryConfig},
         1,
         "quorvan: cannot read configuration file (binary data, not text: a NUL octet at "
         "offset 9): " +
             binaryConfig + "\n",
         {},
         ""},
        {"control codes as the configuration",
         {"-i", trace, "-o", "out.txt", "-c", controlConfig},
         1,
         "quorvan: cannot read configuration file (binary data, not text: 10 of the first 40 "
         "octets are control codes): " +
             controlConfig + "\n",
         {},
         ""},
        {"a configuration line past the bound",
         {"-i", trace, "-o", "out.txt", "-c", longConfig},
         1,
         "quorvan: cannot read configuration file (line 1 longer than 1048576 octets): " +
             longConfig + "\n",
         {},
         ""},
        {"a configuration that reads whole",
         {"-i", trace, "-o", "out.txt", "-c", config},
         0,
         "",
         {"\r\nhello\r\n"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        const std::string out = Output();
        for (const std::string& part : c.holds) EXPECT_NE(out.find(part), std::string::npos);
        if (!c.never.empty()) {
            EXPECT_EQ(out.find(c.never), std::string::npos);
        }
    }
}

// A line of 64 MB without a line end takes no more memory than a short
// trace: the peak of each run as /usr/bin/time measures it.
TEST_F(QuorvanInputBounds, MemoryStaysFlatOnALongLine) {
    const fs::path time = "/usr/bin/time";
    if (!fs::exists(time)) GTEST_SKIP() << "no /usr/bin/time to measure with";
    const std::string small = Write("small.txt", "short\n");
    const std::string huge = (root_ / "work" / "huge.txt").string();
    {
        std::ofstream out(huge, std::ios::binary);
        out << "first\n";
        const std::string block(1 << 20, 'q');
        for (int i = 0; i < 64; ++i) out << block;
    }
    // The peak in kilobytes, the last line on stderr (0 when there is none).
    const auto peak = [&](const std::string& input) {
        const ProgramRun run =
            Run({"-f", "%M", program_.string(), "-i", input, "-o", "out.txt"}, time);
        std::string err = run.err;
        while (!err.empty() && err.back() == '\n') err.pop_back();
        const std::string last = err.substr(err.find_last_of('\n') + 1);
        return last.find_first_not_of("0123456789") == std::string::npos && !last.empty()
                   ? std::stol(last)
                   : 0L;
    };
    const long base = peak(small);
    ASSERT_GT(base, 0);
    EXPECT_LT(peak(huge), base + 16 * 1024) << base;
}

// Captures that hold packets the program does not decode, and their
// warnings: each kind said once with its count, the run failed; blocks
// that hold no packet are only counted in the output.
TEST_F(QuorvanInputBounds, CapturePacketsNotDecodedFailTheRun) {
    const std::string noInterface = Write("no-interface.pcapng", kSection + Packet(0) + Packet(0));
    const std::string undefined =
        Write("undefined.pcapng", kSection + Interface(141) + Packet(3) + Packet(3) + Packet(0));
    const std::string trailing =
        Write("trailing.pcapng", kSection + Interface(141) + Packet(0, 44) + Packet(0));
    std::string unknownBlocks = kSection + Interface(141) + Packet(0);
    for (int i = 0; i < 1000; ++i) unknownBlocks += Block(0x99, "abcd");
    const std::string unknown = Write("unknown.pcapng", unknownBlocks);
    const std::string user =
        Write("user.pcapng", kSection + Interface(147) + Packet(0) + Packet(0));
    const std::string odd = Write("odd.pcap", PcapFile(48879, 1));
    const std::string all = Write("all.pcap", PcapFile(0xFFFFFFFF, 1));
    const std::string mtp3 = Write("mtp3.pcap", PcapFile(141, 1));

    const struct {
        std::string name;
        std::string file;
        int status;
        std::vector<std::string> err;  // the lines on stderr, in order
        std::vector<std::string> holds;
    } cases[] = {
        {"no interface description block",
         noInterface,
         1,
         {"quorvan: Error while decoding pcapng file. No interface description block before "
          "enhanced data block",
          "quorvan: Can not decode packet of interface 0, no interface description block for it. "
          "Skipping this block (2 packets): " +
              noInterface,
          "quorvan: repeated 1 more time: Error while decoding pcapng file. No interface "
          "description block before enhanced data block"},
         {}},
        {"a packet of an interface not described",
         undefined,
         1,
         {"quorvan: Can not decode packet of interface 3, no interface description block for it. "
          "Skipping this block (2 packets): " +
          undefined},
         {kRoutingLabel}},
        {"a block whose trailing length differs",
         trailing,
         1,
         {"quorvan: Can not decode pcapng file, block of type 6 ends with the length 44 instead "
          "of 48; reading stopped at octet 48 after 1 packet: " +
          trailing},
         {kRoutingLabel}},
        {"a thousand blocks of an unknown type",
         unknown,
         0,
         {},
         {"\r\nWarning : Decoding of block type 153 not implemented. Skiping this block.\r\n",
          "\r\nWarning : Decoding of block type 153 not implemented. Skiping this block. "
          "Repeated 999 more times.\r\n"}},
        {"a user-defined link type",
         user,
         1,
         {"quorvan: Can not decode packet with link type 147. Skipping this block (2 packets): " +
          user},
         {}},
        {"a pcap link type beyond 8 bits",
         odd,
         1,
         {"quorvan: Can not decode Wireshark packet capture file. Decoding of Network Link Layer "
          "Protocol 48879 not implemented yet; reading stopped at octet 0 after 0 packets: " +
          odd},
         {}},
        {"a pcap link type of all ones",
         all,
         1,
         {"quorvan: Can not decode Wireshark packet capture file. Decoding of Network Link Layer "
          "Protocol 4294967295 not implemented yet; reading stopped at octet 0 after 0 packets: " +
          all},
         {}},
        {"a capture decoded whole", mtp3, 0, {}, {kRoutingLabel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Run({"-i", c.file, "-o", "out.txt"});
        EXPECT_EQ(run.status, c.status) << run.err;
        std::string expected;
        for (const std::string& line : c.err) expected += line + "\n";
        EXPECT_EQ(run.err, expected);
        const std::string out = Output();
        for (const std::string& part : c.holds) {
            EXPECT_EQ(Occurrences(out, part), 1u) << part << "\n" << out.substr(0, 4000);
        }
    }
}

// Table files that a configuration names: one missing (named as written,
// in its letter case), a folder, a table cut short and faulty rows are said
// on stderr and fail the run.
TEST_F(QuorvanInputBounds, FaultyTableFilesFailTheRun) {
    const std::string capture = Write("sccp.pcap", PcapFile(141, 2));
    // The TCAP messages reach TCAP through the shipped SCCP table.
    const std::string tcap = Write("tcap.pcap", PcapFile(141, 2, kTcapMessage));
    fs::create_directories(root_ / "home" / "ICF" / "SCCP");
    fs::copy_file(program_.parent_path() / "ICF" / "SCCP" / "SCCP.ICF",
                  root_ / "home" / "ICF" / "SCCP" / "SCCP.ICF");
    const std::string sccpLine = ":CONFIG_FILE_SCCP ";
    const std::string oidLine = ":TCAP_SSN 8 MAP\n:CONFIG_FILE_ITU_TCAP_USER_OID ";
    const std::string oidHead =
        "# users\n:BEGIN\n:DEFAULT\nMAP 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2\n";
    const std::string oidFew =
        Write("FewOid.icf", oidHead + ":CURRENT\nMAP 0400000100XX02 MAP\n:END\n");
    const std::string oidVersion =
        Write("VersionOid.icf",
              oidHead + ":CURRENT\nMAP 0400000100XX03 ASN1\\MAP\\V3\\ MAP MAPV3 300\n:END\n");
    const std::string oidCut = Write("CutOid.icf", oidHead + ":CURRENT\n");
    const std::string missing = (root_ / "work" / "Tables" / "MySccp.icf").string();
    const std::string folder = (root_ / "work" / "Folder").string();
    fs::create_directories(folder);
    const std::string cut = Write("Cut.icf", ":ITU BEGIN\n:MSG\nUDT <Unitdata> UDT 00001001\n");
    const std::string wide =
        Write("Wide.icf", ":ITU BEGIN\n:MSG\nUDT <Unitdata> UDT 10000000000001001\n:ITU END\n");
    const struct {
        std::string name;
        std::string table;
        std::vector<std::string> err;
        // The messages' error line, written at each message in the output
        // and counted on stderr (empty: none).
        std::string counted;
        // The configuration line that names the table, and the input.
        std::string keyword;
        std::string input;
    } cases[] = {
        {"missing",
         missing,
         {"quorvan: cannot read table file (No such file or directory): " + missing},
         "quorvan: 2 x Error : Can not find SCCP config file " + missing + "\n",
         sccpLine,
         capture},
        {"a folder",
         folder,
         {"quorvan: cannot read table file (Is a directory): " + folder},
         "quorvan: 2 x Error : Can not find SCCP config file " + folder + "\n",
         sccpLine,
         capture},
        {"cut short",
         cut,
         {"quorvan: faulty table: block :ITU BEGIN without its END line (the file is cut "
          "short): " +
          cut},
         "",
         sccpLine,
         capture},
        {"a code past 16 bits",
         wide,
         {"quorvan: faulty table: code 10000000000001001 longer than 16 bits at line 3: " + wide},
         "",
         sccpLine,
         capture},
        {"OID table missing",
         missing,
         {"quorvan: cannot read table file (No such file or directory): " + missing},
         "",
         oidLine,
         tcap},
        {"OID table a folder",
         folder,
         {"quorvan: cannot read table file (Is a directory): " + folder},
         "",
         oidLine,
         tcap},
        {"OID row with missing fields",
         oidFew,
         {"quorvan: faulty table: row of 3 words, not 6, at line 6: " + oidFew},
         "",
         oidLine,
         tcap},
        {"OID row with a version out of range",
         oidVersion,
         {"quorvan: faulty table: version 300 out of range at line 6: " + oidVersion},
         "",
         oidLine,
         tcap},
        {"OID table cut short",
         oidCut,
         {"quorvan: faulty table: :BEGIN without its :END line (the file is cut short): " + oidCut},
         "",
         oidLine,
         tcap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string config =
            Write("table.icf", ":MTP3_USER ITU 3 SCCP\n" + c.keyword + c.table + "\n");
        const ProgramRun run = Run({"-i", c.input, "-o", "out.txt", "-c", config});
        EXPECT_EQ(run.status, 1) << run.err;
        // Each line once: a second message that meets the same table is
        // counted, not said again.
        std::string expected;
        for (const std::string& line : c.err) expected += line + "\n";
        EXPECT_TRUE(run.err.starts_with(expected)) << run.err;
        if (!c.counted.empty()) {
            EXPECT_NE(run.err.find(c.counted), std::string::npos) << run.err;
        }
        EXPECT_EQ(run.err.find("SCCP.ICF"), std::string::npos) << run.err;
    }
}

}  // namespace
