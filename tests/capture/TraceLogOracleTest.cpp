// The messages the trace-log readers hand on, compared with tshark's decoding
// of the same octets: MTP3 messages of the link-layer log and of Fennick
// type-0 routes from the SIO (link type 141), Fennick M3UA and SCTP messages
// in an SCTP capture written by text2pcap, and the AAL2 signalling and GCP
// messages of Fennick logs, read by tshark from our capture export and from
// the log's octets through a user link type.
#include <gtest/gtest.h>

#include <map>

#include "capture/CaptureConfigSeam.h"
#include "capture/PcapWriter.h"
#include "tests/capture/TraceLogFixture.h"
#include "tests/transport/support/DecodedFields.h"

namespace quorvan::capturetest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

bool ToolsPresent() {
    return ToolAvailable("tshark") && ToolAvailable("text2pcap");
}

// text2pcap of the packets (hex texts) with the given options.
bool Text2pcap(const std::vector<std::string>& packets, const std::string& options,
               const fs::path& out) {
    const fs::path in = out.string() + ".txt";
    {
        std::ofstream text(in, std::ios::binary);
        for (const std::string& packet : packets) text << "0000 " << packet << "\n\n";
    }
    return Shell("text2pcap -q " + options + " " + in.string() + " " + out.string() +
                 " >/dev/null 2>&1");
}

// One row per frame, one cell per field.
Rows Tshark(const fs::path& file, const std::vector<std::string>& fields,
            const std::string& options = "") {
    std::string command = "tshark -r " + file.string() + " " + options +
                          " -T fields -E separator='|' -E occurrence=f";
    for (const std::string& field : fields) command += " -e " + field;
    Rows rows;
    std::istringstream lines(ShellOutput(command + " 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t bar = line.find('|');; bar = line.find('|', start)) {
            cells.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string UserDlt(const char* protocol) {
    return std::string("-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"") + protocol +
           "\",\"0\",\"\",\"0\",\"\"'";
}

// The value of the first field line with the label, reduced to the number
// tshark shows: the decimal after the bit map ("....0011, 3, SCCP"), the
// number in brackets ("0-1-35  (291)") or the leading number ("44 octets").
std::string Number(const std::vector<test::Field>& fields, const std::string& label) {
    for (const auto& [name, value] : fields) {
        if (name != label) continue;
        if (const auto open = value.find('('); open != std::string::npos) {
            return value.substr(open + 1, value.find(')') - open - 1);
        }
        if (const auto comma = value.find(", "); comma != std::string::npos) {
            const auto next = value.find(',', comma + 2);
            return value.substr(comma + 2, next == std::string::npos ? next : next - comma - 2);
        }
        return value.substr(0, value.find(' '));
    }
    return "<missing " + label + ">";
}

std::string HexNumber(const std::string& decimal) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x", std::atoi(decimal.c_str()));
    return text;
}

// The decoded text of each message (from its "QUORVAN DECODED MESSAGE
// NUMBER" line on).
std::vector<std::string> Messages(const std::string& text) {
    std::vector<std::string> messages;
    const std::string mark = "QUORVAN DECODED MESSAGE NUMBER";
    for (std::size_t at = text.find(mark); at != std::string::npos;) {
        const std::size_t next = text.find(mark, at + mark.size());
        messages.push_back(text.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    return messages;
}

// Ours and tshark's MTP3 and SCCP values of one message.
std::vector<std::string> OurMtp3(const std::string& message) {
    const auto mtp = test::DecodedFields(message, "(MTPL3)");
    const auto sccp = test::DecodedFields(message, "(SCCP)");
    return {HexNumber(Number(mtp, "Service Indicator")), Number(mtp, "DPC, Destination Point Code"),
            Number(mtp, "OPC, Origination Point Code"), Number(mtp, "SLS"),
            HexNumber(Number(sccp, "MSG_TYPE"))};
}
const std::vector<std::string> kMtp3Fields = {"mtp3.service_indicator", "mtp3.dpc", "mtp3.opc",
                                              "mtp3.sls", "sccp.message_type"};

class TraceLogOracleTest : public TraceLogTest {};

TEST_F(TraceLogOracleTest, LinkLayerMessagesAgreeWithTshark) {
    if (!ToolsPresent()) GTEST_SKIP() << "tshark or text2pcap absent";
    const struct {
        const char* sender;
        const char* setup;
        const char* data;
        const char* msu;  // the octets handed on
        const char* standard;
    } cases[] = {
        {"l2_link_0", ":SS7TRACE_SETUP l2_link_0 l3_mtp 0 0 N",
         "83,23,81,15,51,09,00,03,05,07,02,42,01,02,42,01,05,01,08,23,01,00,",
         "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00", "ITU"},
        {"l2_mtp2_1", ":SS7TRACE_SETUP l2_mtp2_1 l3_mtp 0 3 N",
         "8E,0F,16,83,23,81,15,51,09,00,03,05,07,02,42,01,02,42,01,05,01,08,23,01,00,",
         "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00", "ITU"},
        {"l2_link_24", ":SS7TRACE_SETUP l2_link_24 l3_mtp 0 0 Y",
         "83,23,01,00,56,04,00,05,09,00,03,05,07,02,42,01,02,42,01,05,01,08,23,01,00,",
         "83 23 01 00 56 04 00 05 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00",
         "\"Chinese ITU\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        Start(1, {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON", c.setup});
        Feed({"RECEIVED: 2007 Jan 9 10:23:45:123", std::string("Sender: ") + c.sender,
              "Receiver: l3_mtp", "", c.data, ""});
        const fs::path file = folder / "mtp3.pcap";
        ASSERT_TRUE(Text2pcap({c.msu}, "-l 141", file));
        const Rows rows = Tshark(file, kMtp3Fields, std::string("-o mtp3.standard:") + c.standard);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(OurMtp3(sink.Text()), rows[0]) << sink.Text();
    }
}

TEST_F(TraceLogOracleTest, FennickMessagesAgreeWithTshark) {
    if (!ToolsPresent()) GTEST_SKIP() << "tshark or text2pcap absent";
    WriteFennickIcf(ReadText(FixturePath("fennick_kind1.icf")));
    Start(4, {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON"});
    FeedText(ReadText(FixturePath("fennick_kind1.log")));
    const auto messages = Messages(sink.Text());
    ASSERT_EQ(messages.size(), 4u);

    // Type 0: MTP3 from the SIO, the two length octets left out.
    const std::string msu = "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00";
    const fs::path mtp3 = folder / "mtp3.pcap";
    ASSERT_TRUE(Text2pcap({msu, msu}, "-l 141", mtp3));
    const Rows mtpRows = Tshark(mtp3, kMtp3Fields);
    ASSERT_EQ(mtpRows.size(), 2u);
    EXPECT_EQ(OurMtp3(messages[0]), mtpRows[0]);
    EXPECT_EQ(OurMtp3(messages[2]), mtpRows[1]);

    // M3UA, in an SCTP DATA chunk of protocol 3; SCTP as the IPv4 payload.
    const std::string m3ua =
        "01 00 01 01 00 00 00 2C 02 10 00 21 00 00 00 0A 00 00 00 14 03 02 00 05 09 00 03 05 "
        "07 02 42 01 02 42 01 05 01 08 23 01 00 00 00 00";
    const std::string sctp =
        "0B 59 0B 59 00 00 00 01 00 00 00 00 00 03 00 3C 00 00 00 01 00 00 "
        "00 00 00 00 00 03 " +
        m3ua;
    const fs::path m3uaFile = folder / "m3ua.pcap";
    const fs::path sctpFile = folder / "sctp.pcap";
    ASSERT_TRUE(Text2pcap({m3ua}, "-F pcap -S 2905,2905,3", m3uaFile));
    ASSERT_TRUE(Text2pcap({sctp}, "-F pcap -i 132", sctpFile));
    const std::vector<std::string> m3uaFields = {"m3ua.message_length",    "m3ua.protocol_data_opc",
                                                 "m3ua.protocol_data_dpc", "m3ua.protocol_data_si",
                                                 "m3ua.protocol_data_sls", "sccp.message_type"};
    const auto ourM3ua = [](const std::string& message) {
        const auto m = test::DecodedFields(message, "(M3UA)");
        const auto sccp = test::DecodedFields(message, "(SCCP)");
        return std::vector<std::string>{Number(m, "Message Length"),
                                        Number(m, "Originating Point Code (OPC)"),
                                        Number(m, "Destination Point Code (DPC)"),
                                        Number(m, "Service Indicator (SI)"),
                                        Number(m, "Signalling Link Selection (SLS)"),
                                        HexNumber(Number(sccp, "MSG_TYPE"))};
    };
    const Rows m3uaRows = Tshark(m3uaFile, m3uaFields);
    ASSERT_EQ(m3uaRows.size(), 1u);
    EXPECT_EQ(ourM3ua(messages[1]), m3uaRows[0]);

    std::vector<std::string> sctpFields = {"sctp.srcport", "sctp.dstport", "sctp.chunk_length"};
    sctpFields.insert(sctpFields.end(), m3uaFields.begin(), m3uaFields.end());
    const Rows sctpRows = Tshark(sctpFile, sctpFields);
    ASSERT_EQ(sctpRows.size(), 1u);
    const auto s = test::DecodedFields(messages[3], "(SCTP)");
    std::vector<std::string> ours = {Number(s, "Source Port"), Number(s, "Destination Port"),
                                     Number(s, "Chunck Length")};
    const auto inner = ourM3ua(messages[3]);
    ours.insert(ours.end(), inner.begin(), inner.end());
    EXPECT_EQ(ours, sctpRows[0]);
}

// tshark reads the AAL2 signalling and GCP messages of our capture export as
// it reads the log's octets: same message types and transactions, same
// lengths.
TEST_F(TraceLogOracleTest, Aal2AndGcpMessagesAgreeWithTshark) {
    if (!ToolsPresent()) GTEST_SKIP() << "tshark or text2pcap absent";
    WriteFennickIcf(ReadText(FixturePath("fennick_kinds234.icf")));
    Start(4);
    std::string status;
    SetPcapExport(qd, true, status);
    FeedText(ReadText(FixturePath("fennick_kinds234.log")));
    ClosePcapExport(qd);

    const std::vector<std::string> aal2 = {"00 00 00 01 06 00", "00 00 00 02 07 00 01 00 02 80 90",
                                           "00 00 00 03 06 00"};
    const std::string gcpHead =
        "30 1E A1 1C 80 01 01 A1 08 A0 06 80 04 0A 00 00 01 A2 0D A1 0B "
        "A0 09 80 01 ";
    const std::vector<std::string> gcp = {gcpHead + "05 A1 04 30 02 80 00",
                                          gcpHead + "06 A1 04 30 02 80 00",
                                          gcpHead + "07 A1 04 30 02 80 00"};
    const fs::path aal2File = folder / "aal2.pcap";
    const fs::path gcpFile = folder / "gcp.pcap";
    ASSERT_TRUE(Text2pcap(aal2, "-l 147", aal2File));
    ASSERT_TRUE(Text2pcap(gcp, "-l 147", gcpFile));
    // Per message: what it is (message type or transaction) and its length.
    Rows expected = Tshark(aal2File, {"alcap.msg_type", "frame.len"}, UserDlt("alcap"));
    const Rows gcpRows =
        Tshark(gcpFile, {"h248.transactionRequest.transactionId", "frame.len"}, UserDlt("h248"));
    expected.insert(expected.end(), gcpRows.begin(), gcpRows.end());
    ASSERT_EQ(expected.size(), 6u);

    // Ours: MTP3 records, the message after SIO and routing label.
    const Rows ours = Tshark(CapturePath(), {"mtp3.service_indicator", "alcap.msg_type",
                                             "h248.transactionRequest.transactionId", "frame.len"});
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t k = 0; k < ours.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(ours[k].size(), 4u);
        EXPECT_EQ(ours[k][0], k < 3 ? "0x0c" : "0x0e");
        EXPECT_EQ(ours[k][k < 3 ? 1 : 2], expected[k][0]);
        EXPECT_EQ(std::stoi(ours[k][3]) - 5, std::stoi(expected[k][1]));
    }
}

}  // namespace
}  // namespace quorvan::capturetest
