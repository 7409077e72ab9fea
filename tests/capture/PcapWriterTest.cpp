// The capture-file writer driven as the hub drives it: records by data type
// and link type, their lengths and times, refusal boxes and their silencing,
// the session's file creation and end, and the files checked by tshark.
#include <gtest/gtest.h>

#include <utility>

#include "capture/CaptureConfigSeam.h"
#include "capture/CaptureExportSeam.h"
#include "capture/PcapExportState.h"
#include "capture/PcapWriter.h"
#include "framework/CaptureRoutes.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "tests/capture/CaptureFixture.h"

namespace quorvan::capturetest {
namespace {

class PcapWriterTest : public CaptureTest {
  protected:
    // Octets at index 2 on, exported with the recorded first octet and count.
    void Export(int code, const Bytes& octets, int count = -1) {
        const int first = 2;
        for (std::size_t k = 0; k < octets.size(); ++k)
            qd.SetOctetDecimal(first + static_cast<int>(k), octets[k]);
        SetExportFirstOctet(qd, static_cast<std::int16_t>(first));
        SetExportOctetCount(
            qd, static_cast<std::int16_t>(count < 0 ? static_cast<int>(octets.size()) : count));
        SaveMessageToPcap(qd, static_cast<std::int16_t>(first),
                          static_cast<std::int16_t>(octets.size()),
                          static_cast<std::int16_t>(code));
    }
    // An MTP3 message exported with code 0: SIO at index 2, count = last offset.
    void ExportMtp3(const Bytes& sioAndSif, int si) {
        qd.GetMTPData().si = static_cast<std::int16_t>(si);
        for (std::size_t k = 0; k < sioAndSif.size(); ++k)
            qd.SetOctetDecimal(2 + static_cast<int>(k), sioAndSif[k]);
        SetExportFirstOctet(qd, 2);
        const auto count = static_cast<std::int16_t>(sioAndSif.size() - 1);
        SetExportOctetCount(qd, count);
        SaveMessageToPcap(qd, 0, count, 0);
    }

    struct Record {
        std::uint32_t seconds, microseconds;
        Bytes packet;
    };
    std::vector<Record> Records() const {
        const Bytes file = ReadBytes(CapturePath());
        std::vector<Record> records;
        std::size_t at = 24;
        while (at + 16 <= file.size()) {
            const std::uint32_t length = Le32(file, at + 8);
            EXPECT_EQ(length, Le32(file, at + 12));
            records.push_back(
                {Le32(file, at), Le32(file, at + 4),
                 Bytes(file.begin() + static_cast<std::ptrdiff_t>(at + 16),
                       file.begin() + static_cast<std::ptrdiff_t>(at + 16 + length))});
            at += 16 + length;
        }
        EXPECT_EQ(at, file.size());
        return records;
    }
    // Seconds and microseconds of every record.
    using Time = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Time> Times() const {
        std::vector<Time> times;
        for (const Record& r : Records()) times.emplace_back(r.seconds, r.microseconds);
        return times;
    }
    void Close() {
        qd.GetMTPData() = {};
        ClosePcapExport(qd);
    }
};

TEST_F(PcapWriterTest, FileHeaderAndAnMtp3Record) {
    ExportMtp3({0x83, 0xD2, 0x84, 0x8B, 0x05, 0x01, 0x02}, 3);
    Close();
    const Bytes file = ReadBytes(CapturePath());
    ASSERT_GE(file.size(), 24u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 24),
              (Bytes{0xD4, 0xC3, 0xB2, 0xA1, 2,    0,    4,    0,    0,   0, 0, 0,
                     0,    0,    0,    0,    0x00, 0x90, 0x01, 0x00, 141, 0, 0, 0}));
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].packet, (Bytes{0x83, 0xD2, 0x84, 0x8B, 0x05, 0x01, 0x02}));
    EXPECT_EQ(records[0].seconds, 0u);
    EXPECT_TRUE(HasLine("Wireshark Message Sequence No. 1"));
    EXPECT_TRUE(IsPcapFileFinished(qd));
}

// A capture file that cannot be made fails the run with the system's reason
// (here the folder it goes into is a file).
TEST_F(PcapWriterTest, ACaptureFileThatCannotBeCreatedFailsTheRun) {
    std::ofstream(folder / "TEMP") << "not a folder";
    ExportMtp3({0x83, 0xD2, 0x84, 0x8B, 0x05, 0x01, 0x02}, 3);
    Close();
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes()[0].text, "Can not create Wireshark capture file (" +
                                      std::error_code(ENOTDIR, std::generic_category()).message() +
                                      ")\n\nFile : " + CapturePath().string());
    EXPECT_TRUE(qd.GetRunFailed());
    EXPECT_FALSE(IsPcapFileFinished(qd));
}

TEST_F(PcapWriterTest, SyntheticLabelsFollowStandardAndOutgoingMark) {
    struct Case {
        int standard;
        bool outgoing;
        Bytes header;
    };
    const Case cases[] = {
        {2, false, {0x85, 0x2E, 0x96, 0x34, 0x01}},  // DPC 5678, OPC 1234
        {2, true, {0x85, 0xD2, 0x84, 0x8B, 0x05}},   // OPC 5678, DPC 1234
        {1, false, {0x85, 0x2C, 0x2C, 0x02, 0x02, 0x02, 0x02, 0x00}},
        {4, false, {0x05, 0x09, 0x1E, 0x29, 0x09, 0x00}},
    };
    for (const Case& c : cases) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(c.standard);
        qd.Set_MessageDirOutgoing(c.outgoing ? -1 : 0);
        Export(245, {0x01, 0x02});
    }
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t k = 0; k < records.size(); ++k) {
        Bytes expected = cases[k].header;
        expected.insert(expected.end(), {0x01, 0x02});
        EXPECT_EQ(records[k].packet, expected) << k;
    }
}

TEST_F(PcapWriterTest, EthernetRecordsByDataType) {
    SetPcapLinkType(qd, 1);
    qd.GetMTPData().mtp3Standard = 2;
    Export(245, {1, 2, 3, 4, 5});     // synthetic M3UA DATA, 3 padding octets
    Export(1026, Bytes(60, 0x11));    // an Ethernet frame as it is
    Export(1030, Bytes(6, 0x08));     // DSS1 in IUA
    Export(1035, {'I', 'N', 'V'});    // text in UDP
    Export(513, {0x00, 0x01, 0x55});  // BSSAP in LUDT
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].packet.size(), 94u);
    EXPECT_EQ(records[1].packet, Bytes(60, 0x11));
    EXPECT_EQ(records[2].packet.size(), 98u);
    EXPECT_EQ(records[3].packet.size(), 45u);
    EXPECT_EQ(records[3].packet[23], 17);
    EXPECT_EQ(Be16(records[3].packet, 34 + 4), 11u);
    // LUDT of 23 + 3 octets behind the M3UA label, with subsystem 254.
    const Bytes& ludt = records[4].packet;
    EXPECT_EQ(ludt[86], 0x13);
    EXPECT_EQ(ludt[86 + 15], 254);
    EXPECT_EQ(Be16(ludt, 62 + 10), 16u + 26u);
}

// The writer frames by the data type's registered record: TCAP, not written
// by its own record, is written once a test registers a framing for it (in
// SCTP with SUA's endpoint, refused on MTP3 with the record's line).
TEST_F(PcapWriterTest, AnExportRecordRegisteredByATestFramesItsDataType) {
    const int tcap = ToInt(DataType::Tcap);
    const CaptureExportRoute kept = *FindCaptureExport(DataType::Tcap);
    SetPcapLinkType(qd, 1);
    Export(tcap, {0x62, 0x01, 0x00});
    RegisterCaptureExport({.type = DataType::Tcap,
                           .ethernet = ExportFrame::kInSctp,
                           .mtp3 = ExportFrame::kRefused,
                           .sctpProtocol = DataType::Sua,
                           .mtp3Refusal = "Test refusal line"});
    Export(tcap, {0x62, 0x01, 0x00});
    SetPcapLinkType(qd, 141);
    Export(tcap, {0x62, 0x01, 0x00});
    RegisterCaptureExport(kept);
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const Bytes& packet = records[0].packet;
    ASSERT_EQ(packet.size(), 14u + 20u + 28u + 3u);
    EXPECT_EQ(packet[23], 132);            // SCTP
    EXPECT_EQ(Be16(packet, 34), 9900u);    // SUA's port
    EXPECT_EQ(Be32(packet, 34 + 24), 4u);  // and payload protocol
    EXPECT_EQ(packet[62], 0x62);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text.rfind("Test refusal line\r\n\r\nInput Line Number : ", 0), 0u);
}

TEST_F(PcapWriterTest, SentMessagesTravelFromTheHigherAddress) {
    SetPcapLinkType(qd, 1);
    qd.Set_MsgDir(-1, 6);
    Export(1029, {1, 0, 7, 1});
    qd.Set_MsgDir(0, 0);
    Export(1029, {1, 0, 7, 1});
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].packet[29], 3);
    EXPECT_EQ(records[0].packet[33], 2);
    EXPECT_EQ(records[1].packet[29], 2);
    EXPECT_EQ(records[1].packet[33], 3);
    EXPECT_EQ(Be16(records[0].packet, 34), 9900u);
}

TEST_F(PcapWriterTest, DummyTimeStampsCountByKindAndRefusal) {
    SetPcapLinkType(qd, 1);
    SetDummyTimestamp(qd, true);
    for (int k = 0; k < 3; ++k) Export(12, {1, 0, 1, 1, 0, 0, 0, 8});
    ExportMtp3({0x00, 0x01, 0x02, 0x03, 0x04, 0x05}, 0);  // SI 0: refused with box A
    Export(12, {1, 0, 1, 1, 0, 0, 0, 8});
    Export(245, {1});  // step 3
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 5u);
    const std::uint32_t expected[] = {1, 2, 3, 14, 17};
    for (std::size_t k = 0; k < records.size(); ++k)
        EXPECT_EQ(records[k].seconds, expected[k]) << k;
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text.rfind(
                  "SS7 MTP3 Message conversion to SCTP failed\r\nService Indicator = 0\r\n", 0),
              0u);
    EXPECT_EQ(ui.Boxes()[0].buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(ui.Boxes()[0].defaultAnswer, platform::BoxAnswer::No);
    const PcapCounts counts = GetPcapCounts(qd);
    EXPECT_EQ(counts.received, 6u);
    EXPECT_EQ(counts.written, 5u);
    EXPECT_EQ(counts.discarded, 1u);
}

TEST_F(PcapWriterTest, AValidTimeStampWinsOverDummyTime) {
    SetDummyTimestamp(qd, true);
    SetTimeStampString(qd, "2024-01-02 03:04:05.123");
    Export(245, {1});
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].seconds, 1704164645u);
    EXPECT_EQ(records[0].microseconds, 123000u);
}

// The 32-bit seconds field: a stamp before 1970 or after 2106 takes the
// nearest end instead of wrapping to an unrelated time.
TEST_F(PcapWriterTest, StampsOutsideTheSecondsFieldTakeItsNearestEnd) {
    SetTimeStampString(qd, "1969-12-31 23:59:59.500");
    Export(245, {1});
    SetTimeStampString(qd, "2107-01-01 00:00:00.000");
    Export(245, {1});
    SetTimeStampString(qd, "2106-02-07 06:28:15.001");
    Export(245, {1});
    Close();
    EXPECT_EQ(Times(), (std::vector<Time>{{0, 500000}, {4294967295u, 0}, {4294967295u, 1000}}));
}

// The hub clears the stamp after the inner message of an Ethernet frame,
// before the frame itself is exported: the frame keeps its time. The next
// message without a stamp gets none.
TEST_F(PcapWriterTest, AFrameKeepsItsStampPastItsInnerMessage) {
    SetTimeStampString(qd, "2024-01-02 03:04:05.123");
    SetTopLevelMessage(qd, 0);
    SetTimeStampValid(qd, 0);
    SetTopLevelMessage(qd, -1);
    Export(245, {1});
    SetTimeStampValid(qd, 0);
    Export(245, {1});
    Close();
    EXPECT_EQ(Times(), (std::vector<Time>{{1704164645u, 123000}, {0, 0}}));
}

TEST_F(PcapWriterTest, Dt1LocalReferenceRunsFromOneAndWraps) {
    Export(512, {2, 0xAA, 0xBB}, 2);
    Export(512, {2, 0xAA, 0xBB}, 2);
    PcapState(qd).localReference = 16777213;
    Export(512, {2, 0xAA, 0xBB}, 2);
    Export(512, {2, 0xAA, 0xBB}, 2);
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 4u);
    const std::uint32_t expected[] = {1, 2, 16777214, 1};
    for (std::size_t k = 0; k < records.size(); ++k) {
        const Bytes& p = records[k].packet;
        ASSERT_EQ(p.size(), 5u + 6u + 3u);  // count 2: the length octet and two octets  // SIO and
                                            // ITU-T label, DT1 header, length octet and data
        EXPECT_EQ(p[5], 0x06);
        EXPECT_EQ(p[6] | p[7] << 8 | p[8] << 16, static_cast<int>(expected[k])) << k;
        EXPECT_EQ(Bytes(p.begin() + 11, p.end()), (Bytes{2, 0xAA, 0xBB}));
    }
}

TEST_F(PcapWriterTest, RefusalGroupsAreSilencedPerSessionOrForTheRun) {
    Export(1035, {'x'});       // box H, answered No
    Export(1035, {'x'});       // silenced
    Export(12, {1, 0, 0, 1});  // not DATA: box C
    Export(12, {1, 0, 0, 1});  // silenced
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(
        ui.Boxes()[0].text.rfind(
            "Can not save SIP message data with MTP3 Link Layer.\r\n\r\nInput Line Number : ", 0),
        0u);
    EXPECT_EQ(ui.Boxes()[1].text.rfind("Can not save M3UA message ", 0), 0u);
    Close();
    ui.ClearBoxes();
    ResetPcapSession(qd);
    Export(1035, {'x'});
    Export(12, {1, 0, 0, 1});
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text.rfind("Can not save M3UA message ", 0), 0u);
}

TEST_F(PcapWriterTest, ASessionThatWritesNothingDeletesItsFile) {
    Export(1030, {8, 2});  // refused on link type 141
    EXPECT_EQ(ReadBytes(CapturePath()).size(), 24u);
    ui.ClearBoxes();
    Close();
    EXPECT_FALSE(fs::exists(CapturePath()));
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "No messages to output.\r\n\r\nWireshark capture file not created.");
    EXPECT_FALSE(HasLine("Wireshark Message Sequence No. 1"));
}

TEST_F(PcapWriterTest, SessionsReplaceTheFileAndKeepTheHeaderLinkType) {
    SetDummyTimestamp(qd, true);
    Export(245, {1});
    Export(245, {1});
    Close();
    ResetPcapSession(qd);
    Export(245, {1});
    SetPcapLinkType(qd, 1);
    Export(245, {1});
    qd.SetReportResult(true);
    Close();
    const Bytes file = ReadBytes(CapturePath());
    EXPECT_EQ(Le32(file, 20), 141u);
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].seconds, 3u);
    EXPECT_EQ(records[0].packet.size(), 6u);
    EXPECT_EQ(records[1].packet.size(), 86u + 1 + 3);
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text,
              "Wireshark capture file created.\r\n\r\nFile : " + CapturePath().string() +
                  "\r\n\r\nNumber of received messages : 2\r\n\r\nNumber of discarded "
                  "messages : 0\r\n\r\nNumber of messages output : 2");
}

TEST_F(PcapWriterTest, RecordsLargerThanTheOldBufferAreWrittenWhole) {
    SetPcapLinkType(qd, 1);
    Bytes big(4090, 0x5A);
    Export(12, big);
    Close();
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].packet.size(), 62u + 4090u);
    EXPECT_EQ(Be16(records[0].packet, 16), 48u + 4090u);
}

// tshark reads our Ethernet records back: good IPv4 checksums, the SCTP
// payload protocol and the M3UA label, and no malformed packet.
TEST_F(PcapWriterTest, TsharkReadsTheEthernetFile) {
    if (!ToolAvailable("tshark") || !ToolAvailable("capinfos"))
        GTEST_SKIP() << "tshark or capinfos missing";
    SetPcapLinkType(qd, 1);
    SetDummyTimestamp(qd, true);
    qd.GetMTPData().mtp3Standard = 2;
    // ISUP release complete with CIC 1 behind a synthetic label (SI 5).
    Export(245, {0x01, 0x00, 0x10, 0x00});
    // SCCP UDT behind a synthetic label (SI 3).
    Export(243, {0x09, 0x00, 0x03, 0x07, 0x0B, 0x04, 0x43, 0x01, 0x00, 0x99, 0x04, 0x43, 0x02, 0x00,
                 0x99, 0x02, 0xAA, 0xBB});
    Export(513, {0x00, 0x04, 0x30, 0x04, 0x01, 0x20});
    Close();
    const std::string file = CapturePath().string();
    const std::string counts = ShellOutput("capinfos -c '" + file + "' 2>/dev/null");
    EXPECT_NE(counts.find("Number of packets:   3"), std::string::npos) << counts;
    const std::string link = ShellOutput("capinfos -E '" + file + "' 2>/dev/null");
    EXPECT_NE(link.find("Ethernet"), std::string::npos) << link;
    const std::string fields = ShellOutput(
        // Every record carries the same TSN, so TSN analysis would take the
        // later chunks for retransmissions.
        "tshark -o ip.check_checksum:TRUE -o sctp.tsn_analysis:FALSE -r '" + file +
        "' -T fields -E separator='|' -e frame.time_epoch -e ip.checksum.status -e "
        "sctp.data_payload_proto_id "
        "-e m3ua.protocol_data_opc -e m3ua.protocol_data_dpc -e m3ua.protocol_data_si -e "
        "_ws.malformed "
        "2>/dev/null");
    std::istringstream rows(fields);
    std::string row;
    std::vector<std::string> lines;
    while (std::getline(rows, row)) lines.push_back(row);
    ASSERT_EQ(lines.size(), 3u) << fields;
    const char* expected[] = {"3.000000000|1|3|1234|5678|5|", "6.000000000|1|3|1234|5678|3|",
                              "10.000000000|1|3|1234|5678|3|"};
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << k;
}

TEST_F(PcapWriterTest, TsharkReadsTheMtp3File) {
    if (!ToolAvailable("tshark")) GTEST_SKIP() << "tshark missing";
    qd.GetMTPData().mtp3Standard = 2;
    SetTimeStampString(qd, "2020-05-06 07:08:09.250");
    Export(245, {0x01, 0x00, 0x10, 0x00});
    Close();
    const std::string fields =
        ShellOutput("tshark -r '" + CapturePath().string() +
                    "' -T fields -E separator='|' -e frame.time_epoch -e mtp3.opc -e mtp3.dpc -e "
                    "mtp3.service_indicator -e isup.cic -e _ws.malformed 2>/dev/null");
    EXPECT_EQ(fields, "1588748889.250000000|1234|5678|0x05|1|\n");
}

}  // namespace
}  // namespace quorvan::capturetest
