// Capture files through the whole decoder in decoder mode 2: the corpus
// captures, files made by text2pcap and editcap, and the round trip of a
// decode with export on, whose capture file decodes to the same messages.
#include <gtest/gtest.h>

#include "capture/CaptureConfigSeam.h"
#include "capture/PcapWriter.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/support/CorpusFolder.h"

namespace quorvan::capturetest {
namespace {

std::string CorpusFile(const std::string& name) {
    return testsupport::CorpusPath("captures/" + name);
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

class CaptureDecodeTest : public CaptureTest {
  protected:
    void SetUp() override {
        CaptureTest::SetUp();
        qd.ReadConfigFile(
            (fs::path(QUORVAN_SOURCE_DIR) / "data" / "QUORVAN" / "QUORVANAPP.ICF").string());
        qd.SetDecoderMode(2);
        sink.Clear();
        ui.ClearBoxes();
    }

    std::string Decode(const std::string& path) {
        sink.Clear();
        qd.DecodeLogFile({path});
        return sink.Text();
    }

    // The decoded messages: the lines of the message texts, without the
    // session header, the file lines, the export sequence lines, time-stamp
    // lines and empty lines.
    static std::vector<std::string> Messages(const std::string& text) {
        static const char* const kDropped[] = {"Wireshark Message Sequence No. ",
                                               "Open File : ",
                                               "Close File : ",
                                               "Date : ",
                                               "Time : ",
                                               "TIMESTAMP"};
        std::vector<std::string> lines;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            bool drop = false;
            for (const char* d : kDropped) drop = drop || line.find(d) != std::string::npos;
            if (!drop) lines.push_back(line);
        }
        return lines;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& text) {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
};

struct RoundTripCase {
    const char* file;
    std::int16_t linkType;
    int messages;
    int endLines;  // an Ethernet frame ends its inner message and itself
};

class CaptureRoundTrip : public CaptureDecodeTest,
                         public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CaptureRoundTrip, ExportThenDecodeGivesTheSameMessages) {
    const RoundTripCase& c = GetParam();
    const std::string input = CorpusFile(c.file);
    if (input.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    SetPcapLinkType(qd, c.linkType);
    std::string status = "Decode Wireshark Packet Capture File";
    SetPcapExport(qd, true, status);
    const std::string first = Decode(input);
    ASSERT_TRUE(fs::exists(CapturePath()));
    const fs::path copy = folder / "export.cap";
    fs::copy_file(CapturePath(), copy);
    const PcapCounts counts = GetPcapCounts(qd);
    EXPECT_EQ(counts.written, static_cast<std::uint32_t>(c.messages));
    EXPECT_EQ(counts.discarded, 0u);
    SetPcapExport(qd, false, status);
    const std::string second = Decode(copy.string());
    const auto a = Messages(first);
    const auto b = Messages(second);
    EXPECT_EQ(Count(a, "END - DATA."), c.endLines);
    EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CaptureRoundTrip,
                         ::testing::Values(RoundTripCase{"sigtran_map_invokeUpdate.pcap", 1, 1, 2},
                                           RoundTripCase{"sigtran_map_test_special.pcap", 1, 2, 4},
                                           RoundTripCase{"isup_over_m3ua_draft6.pcap", 1, 6, 12},
                                           RoundTripCase{"derived_isup_mtp3.pcap", 141, 6, 6}),
                         [](const auto& paramInfo) {
                             std::string name = paramInfo.param.file;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// The M3UA DATA messages of an Ethernet capture become MTP3 records.
TEST_F(CaptureDecodeTest, M3uaDataIsConvertedToMtp3Records) {
    const std::string input = CorpusFile("sigtran_map_invokeUpdate.pcap");
    if (input.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!ToolAvailable("tshark")) GTEST_SKIP() << "tshark absent";
    SetPcapLinkType(qd, 141);
    std::string status;
    SetPcapExport(qd, true, status);
    Decode(input);
    const PcapCounts counts = GetPcapCounts(qd);
    EXPECT_EQ(counts.written, 1u);
    const std::string fields =
        ShellOutput("tshark -r " + Quote(CapturePath().string()) +
                    " -T fields -e mtp3.opc -e mtp3.dpc -e e212.imsi 2>/dev/null");
    EXPECT_EQ(fields, "2071\t1961\t454006107013405\n");
}

TEST_F(CaptureDecodeTest, CorpusCapturesDecodeEveryPacket) {
    struct Case {
        const char* file;
        int packets;
    };
    for (const Case& c : {Case{"derived_isup_mtp2.pcap", 6}, Case{"derived_isup_mtp3.pcap", 6},
                          Case{"bssmap_over_sccp_m3ua_alink.pcap", 2},
                          Case{"pcapr_sigtran_map_sms_m2pa_m3ua.pcap", 367}}) {
        const std::string input = CorpusFile(c.file);
        if (input.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
        const auto lines = Messages(Decode(input));
        EXPECT_GE(Count(lines, "END - DATA."), c.packets) << c.file;
        EXPECT_EQ(Count(lines, "Error : Can not decode"), 0) << c.file;
    }
}

// text2pcap writes classic pcap and pcapng; editcap writes snoop. Each is
// read to the same messages as the original.
TEST_F(CaptureDecodeTest, FilesOfTheCaptureToolsDecodeAlike) {
    const std::string original = CorpusFile("derived_isup_mtp3.pcap");
    const std::string ethernet = CorpusFile("isup_over_m3ua_draft6.pcap");
    if (original.empty() || ethernet.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!ToolAvailable("tshark") || !ToolAvailable("text2pcap") || !ToolAvailable("editcap")) {
        GTEST_SKIP() << "capture tools absent";
    }
    const std::string hex = (folder / "hex.txt").string();
    ASSERT_TRUE(Shell("tshark -r " + Quote(original) +
                      " -x 2>/dev/null | sed -e 's/^\\([0-9a-f]\\{4\\}\\)  /00\\1 /' -e "
                      "'s/   .*$//' > " +
                      Quote(hex)));
    const std::string pcap = (folder / "t2p.pcap").string();
    const std::string pcapng = (folder / "t2p.pcapng").string();
    ASSERT_TRUE(
        Shell("text2pcap -q -F pcap -l 141 " + Quote(hex) + " " + Quote(pcap) + " 2>/dev/null"));
    ASSERT_TRUE(Shell("text2pcap -q -l 141 " + Quote(hex) + " " + Quote(pcapng) + " 2>/dev/null"));
    const auto reference = Messages(Decode(original));
    EXPECT_EQ(Count(reference, "END - DATA."), 6);
    EXPECT_EQ(Messages(Decode(pcap)), reference);
    EXPECT_EQ(Messages(Decode(pcapng)), reference);

    const std::string snoop = (folder / "eth.snoop").string();
    ASSERT_TRUE(Shell("editcap -F snoop " + Quote(ethernet) + " " + Quote(snoop) + " 2>/dev/null"));
    const auto ethernetMessages = Messages(Decode(ethernet));
    EXPECT_EQ(Count(ethernetMessages, "END - DATA."), 12);
    EXPECT_EQ(Messages(Decode(snoop)), ethernetMessages);
}

// A command-line run with the capture-mode configuration file decodes a capture.
TEST(CaptureBatch, CommandLineWithTheCaptureModeFile) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    const std::string input = CorpusFile("sigtran_map_invokeUpdate.pcap");
    if (input.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
    const fs::path root = fs::temp_directory_path() / "quorvan-capture-batch";
    fs::remove_all(root);
    fs::create_directories(root / "home");
    const fs::path config = fs::path(QUORVAN_SOURCE_DIR) / "data" / "QUORVAN" / "PCAP_MODE.ICF";
    const fs::path output = root / "out.txt";
    const std::string command = "QUORVAN_HOME=" + Quote((root / "home").string()) + " " +
                                Quote(program.string()) + " -i " + Quote(input) + " -o " +
                                Quote(output.string()) + " -c " + Quote(config.string()) +
                                " >/dev/null 2>&1 </dev/null";
    EXPECT_TRUE(Shell(command));
    std::ifstream in(output, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Open File : " + input), std::string::npos);
    EXPECT_NE(text.find("END - DATA."), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("(M3UA)"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
}  // namespace quorvan::capturetest
