#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MessageRecords.h"
#include "framework/OctetView.h"
#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/sigtran/M3ua.h"

namespace quorvan::testsupport {
namespace {

class M3ua : public MtpDecoderTest {
  protected:
    static constexpr int kFirst = 10;

    // Loads the message at kFirst and decodes it with the data ending at its
    // last octet (or `held` octets when given).
    void Decode(const std::string& hex, int held = -1) {
        const auto octets = HexOctets(hex);
        Load(kFirst, octets);
        const int end = kFirst + (held < 0 ? static_cast<int>(octets.size()) : held);
        qd.SetProtocolName("M3UA");
        DecodeM3ua(qd, OctetView(qd, kFirst, end), sccp, false);
    }

    // The "  Parameter Data" value of the first parameter with the tag text.
    std::string ParameterDataAfter(std::string_view tagText) const {
        bool seen = false;
        for (const std::string& line : Lines()) {
            if (line.find(tagText) != std::string::npos) seen = true;
            const std::size_t at = line.find("  Parameter Data");
            if (seen && at != std::string::npos) return line.substr(line.find(": ", at) + 2);
        }
        return "";
    }

    SccpMessageInfo sccp;
};

TEST_F(M3ua, AspUpPrintsTheCommonHeaderOnly) {
    Decode("01 00 03 01 00 00 00 08");
    EXPECT_TRUE(Value("Common Message Header").has_value());
    EXPECT_EQ(Value("M3UA Protocol Version"), "00000001, 0x01, Release 1.0");
    EXPECT_EQ(Value("Reserved"), "00000000, 0x00");
    EXPECT_EQ(Value("Message Class"), "00000011, 0x03, ASP State Maintenance (ASPSM) Messages");
    EXPECT_EQ(Value("Message Type"), "00000001, 0x01, ASP Up(ASPUP)");
    EXPECT_EQ(Value("Message Length"), "8 octets");
    EXPECT_EQ(Value(" Octet-1"), "00000000, 0x00");
    EXPECT_EQ(Value(" Octet-4"), "00001000, 0x08");
    EXPECT_FALSE(Value(" Padding").has_value());
    EXPECT_EQ(Lines().size(), 10u);
    EXPECT_EQ(GetM3uaDataMessageCode(qd), 0);
    EXPECT_EQ(GetM3uaMessageClassName(qd), "ASPSM");
    EXPECT_EQ(qd.GetProtocolName(), "");
    ResetM3uaDataMessageCode(qd);
    EXPECT_EQ(GetM3uaDataMessageCode(qd), -1);
}

TEST_F(M3ua, ClassAndTypeTexts) {
    struct Case {
        const char* hex;
        const char* classText;
        const char* typeText;
        const char* className;
    };
    const Case cases[] = {
        {"01 00 00 00 00 00 00 08", "Management (MGMT) Messages", "Error (ERR)", "MGMT"},
        {"01 00 00 01 00 00 00 08", "Management (MGMT) Messages", "Notify (NTFY)", "MGMT"},
        {"01 00 02 05 00 00 00 08", "SS7 Signalling network Management (SSNM) Messages",
         "Destination User Part Unavailable (DUPU)", "SSNM"},
        {"01 00 02 07 00 00 00 08", "SS7 Signalling network Management (SSNM) Messages",
         "Unknown message type", "SSNM"},
        {"01 00 03 06 00 00 00 08", "ASP State Maintenance (ASPSM) Messages",
         "Heartbeat Acknowledgement (BEAT ACK)", "ASPSM"},
        {"01 00 04 04 00 00 00 08", "ASP Traffic Maintenance (ASPTM) Messages",
         "ASP Inactive Acknowledgement (ASPIA ACK)", "ASPTM"},
        {"01 00 09 02 00 00 00 08", "Routing Key Management (RKM) Messages",
         "Registration Response (REG RSP)", "RKM"},
        {"01 00 01 02 00 00 00 08", "Transfer Messages", "Unknown message type", "TransferMSG"},
        {"01 00 05 01 00 00 00 08", "Unknown Messages", "Unknown Messages", "UNKNOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        sink.Clear();
        Decode(c.hex);
        const std::string cls = *Value("Message Class");
        const std::string type = *Value("Message Type");
        EXPECT_EQ(cls.substr(cls.find(", ", 10) + 2), c.classText);
        EXPECT_EQ(type.substr(type.find(", ", 10) + 2), c.typeText);
        EXPECT_EQ(GetM3uaMessageClassName(qd), c.className);
        EXPECT_EQ(GetM3uaDataMessageCode(qd), 0);
    }
    sink.Clear();
    Decode("02 00 03 01 00 00 00 08");
    EXPECT_EQ(Value("M3UA Protocol Version"), "00000010, 0x02, Unknown");
}

// Routing Context 1; Protocol Data OPC 2071, DPC 1961, SI 3, NI 2, MP 0,
// SLS 10 with five user octets and three padding octets; Correlation ID 42.
const char* const kDataMessage =
    "01 00 01 01 00 00 00 30"
    " 00 06 00 08 00 00 00 01"
    " 02 10 00 15 00 00 08 17 00 00 07 A9 03 02 00 0A AA BB CC DD EE 00 00 00"
    " 00 13 00 08 00 00 00 2A";

TEST_F(M3ua, DataWalksEveryParameterPastThePadding) {
    Decode(kDataMessage);
    EXPECT_EQ(Value("Routing Context (Tag)"), "0006");
    EXPECT_EQ(Value(" Length"), "8 (0x0008)");
    EXPECT_EQ(Value("  Parameter Data"), "0x00000001");
    EXPECT_EQ(Value("Protocol Data (Tag)"), "0210");
    EXPECT_EQ(Value(" Length", 1), "21");
    EXPECT_EQ(Value(" Originating Point Code (OPC)"), "2071");
    EXPECT_EQ(Value(" Destination Point Code (DPC)"), "1961");
    EXPECT_EQ(Value(" Service Indicator (SI)"), "00000011, 3, SCCP");
    EXPECT_EQ(Value(" Network Indicator (NI)"), "2");
    EXPECT_EQ(Value(" Message Priority (MP)"), "0");
    EXPECT_EQ(Value(" Signalling Link Selection (SLS)"), "10");
    EXPECT_EQ(Value("M3UA User Protocol Data"), " AA BB CC DD EE");
    EXPECT_EQ(Value("Correlation ID (Tag)"), "0013");
    EXPECT_EQ(Value("  Parameter Data", 1), "0x0000002A");
    EXPECT_EQ(Value(" Padding"), "No padding.");

    EXPECT_EQ(GetM3uaDataMessageCode(qd), 272);
    EXPECT_EQ(GetM3uaMessageClassName(qd), "TransferMSG");
    int16_t si, ni, mp, sls;
    int32_t opc, dpc;
    GetM3uaProtocolData(qd, si, ni, mp, sls, opc, dpc);
    EXPECT_EQ(si, 3);
    EXPECT_EQ(ni, 2);
    EXPECT_EQ(mp, 0);
    EXPECT_EQ(sls, 10);
    EXPECT_EQ(opc, 2071);
    EXPECT_EQ(dpc, 1961);
    EXPECT_EQ(GetM3uaProtocolDataStart(qd), kFirst + 32);
    EXPECT_EQ(GetM3uaProtocolDataLength(qd), 5);
    // Padding inside the message is passed over as read; the user data is
    // left to the user part.
    EXPECT_EQ(qd.Get_arrayOctetAccounting(kFirst + 37), -1);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(kFirst + 32), 0);
    EXPECT_EQ(qd.GetProtocolName(), "");
}

TEST_F(M3ua, TrailingPaddingIsListedFromTheLastOctet) {
    Decode(
        "01 00 01 01 00 00 00 20"
        " 02 10 00 15 00 00 08 17 00 00 07 A9 05 02 00 0A AA BB CC DD EE 01 02 03");
    EXPECT_EQ(Value(" Padding"), "03 02 01 ");
    EXPECT_EQ(Value(" Service Indicator (SI)"), "00000101, 5, ISDN User Part (ISUP)");
}

TEST_F(M3ua, AnsiPointCodesShowNetworkClusterMember) {
    SetStandard(kMtpAnsi);
    Decode(
        "01 00 01 01 00 00 00 18"
        " 02 10 00 10 00 01 02 03 00 04 05 06 0E 00 01 07");
    EXPECT_EQ(Value(" Originating Point Code (OPC)"), "66051 (1-2-3)");
    EXPECT_EQ(Value(" Destination Point Code (DPC)"), "263430 (4-5-6)");
    EXPECT_EQ(Value(" Service Indicator (SI)"), "00001110, 14, GCP, Gateway Control Protocol.");
    EXPECT_FALSE(Value("M3UA User Protocol Data").has_value());
}

TEST_F(M3ua, ProtocolDataWithoutUserWordHandsNothingOn) {
    qd.SetMtp3SiUser(kMtpItu, 3, "NoSuchUserScript");
    const int lastBefore = qd.Get_SIFLastOctet();
    Decode(kDataMessage);
    EXPECT_EQ(Value("Correlation ID (Tag)"), "0013");
    EXPECT_EQ(qd.Get_SIFLastOctet(), lastBefore);
    EXPECT_EQ(qd.GetProtocolName(), "");
}

TEST_F(M3ua, BadParametersEndTheWalk) {
    struct Case {
        const char* hex;
        int held;
        const char* errorLabel;
        const char* errorValue;
    };
    const Case cases[] = {
        {"01 00 01 01 00 00 00 10 03 33 00 08 00 00 00 01", -1, "Error : Unknown Tag", "0333"},
        {"01 00 01 01 00 00 00 10 00 06 00 0C 00 00 00 01", -1,
         "Error : Parameter length exceeds the message", nullptr},
        {"01 00 01 01 00 00 00 14 02 10 00 0C 00 00 08 17 00 00 07 A9", -1,
         "Error : Protocol Data shorter than its fixed fields", nullptr},
        {"01 00 01 01 00 00 00 28 00 06 00 08 00 00 00 01 00 13 00 08 00 00 00 2A", 20,
         "Error : Message length exceeds the octets present", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        sink.Clear();
        qd.Reset_arrayOctetAccounting(0, 200);
        Decode(c.hex, c.held);
        if (c.errorValue != nullptr) {
            EXPECT_EQ(Value(c.errorLabel), c.errorValue);
        } else {
            EXPECT_TRUE(HasLine(c.errorLabel));
        }
        EXPECT_EQ(Value(" Padding"), "No padding.");
        const int end = kFirst + (c.held < 0 ? static_cast<int>(HexOctets(c.hex).size()) : c.held);
        for (int k = end; k < end + 16; ++k) EXPECT_EQ(qd.Get_arrayOctetAccounting(k), 0) << k;
    }
}

TEST_F(M3ua, ParameterLengthBelowFourShowsTheBox) {
    Decode("01 00 01 01 00 00 00 10 00 06 00 02 00 00 00 01");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, " Error : Paramter length < 4 while decoding M3UA");
    EXPECT_EQ(Value(" Length"), "2 (0x0002)");
    EXPECT_FALSE(Value("  Parameter Data").has_value());
    EXPECT_EQ(Value(" Padding"), "No padding.");
}

TEST_F(M3ua, MessageShorterThanItsHeader) {
    Decode("01 00 03", 3);
    EXPECT_TRUE(HasLine("Error : Message shorter than the M3UA common header"));
    EXPECT_FALSE(Value("Message Class").has_value());
}

TEST_F(M3ua, ExchangeSignalHeaderPrecedesTheMessage) {
    const auto octets = HexOctets(
        "05 00 01 00 00 00 03 00 00 00 07 00 00 08"
        " 01 00 03 04 00 00 00 08");
    Load(2, octets);
    Load(2 + static_cast<int>(octets.size()), {0xEE, 0xEE, 0xEE});
    DecodeM3ua(qd, OctetView(qd, 2, 2 + 30), sccp, true);
    EXPECT_EQ(Value("Last Received Sequence number"), "5");
    EXPECT_EQ(Value("Association individual"), "00 01");
    EXPECT_EQ(Value("Protocol Payload ID 1"), "00 00");
    EXPECT_EQ(Value("Protocol Payload ID 2"), "00 03");
    EXPECT_EQ(Value("Stream ID"), "00 00");
    EXPECT_EQ(Value("Stream Sequence Number"), "00 07");
    EXPECT_EQ(Value("Unordered Flag"), "0");
    EXPECT_EQ(Value("Number of Message Octets"), "00 08");
    EXPECT_EQ(Value("Message Type"), "00000100, 0x04, ASP Up Acknowledgement (ASPUP ACK)");
    // The dump covers the header and the message, nothing after them.
    EXPECT_EQ(CountLinesContaining(" EE"), 0);
    EXPECT_EQ(Value("DATA"), " 05 00 01 00 00 00 03 00");
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 8);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 23);
    EXPECT_EQ(qd.Get_firstOctet(), 18);
    EXPECT_EQ(qd.Get_lastOctet(), 24);
}

// ---- Checked against tshark on the corpus SIGTRAN captures ---------------------------

// The tshark cell of the n-th M3UA message of a frame ("" when absent).
std::string Nth(const std::string& cell, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < n; ++k) {
        start = cell.find(',', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    return cell.substr(start, cell.find(',', start) - start);
}

std::vector<std::string> CorpusM3uaFiles() {
    return {"sigtran_map_invokeUpdate.pcap",
            "sigtran_map_test_cgGT_in_end_of_msg.pcap",
            "sigtran_map_test_continue.pcap",
            "sigtran_map_test_could_not_find_comp.pcap",
            "sigtran_map_test_long_length_continue2.pcap",
            "sigtran_map_test_long_length_in_dialogue.pcap",
            "sigtran_map_test_op_code.pcap",
            "sigtran_map_test_payload_data.pcap",
            "sigtran_map_test_retrans_no_chunk_data.pcap",
            "sigtran_map_test_special.pcap",
            "sigtran_map_test_unknown_tcap_tag.pcap",
            "bssmap_over_sccp_m3ua_alink.pcap",
            "pcapr_sigtran_map_sms_m2pa_m3ua.pcap",
            "isup_over_m3ua_draft6.pcap"};
}

TEST_F(M3ua, CorpusMessagesMatchTshark) {
    const std::string folder = CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << CorpusAbsent();
    if (!TsharkAvailable()) GTEST_SKIP() << "tshark absent";
    const std::vector<std::string> fields{
        "m3ua.message_class",     "m3ua.message_type",      "m3ua.protocol_data_opc",
        "m3ua.protocol_data_dpc", "m3ua.protocol_data_si",  "m3ua.protocol_data_ni",
        "m3ua.protocol_data_mp",  "m3ua.protocol_data_sls", "m3ua.routing_context"};
    int messages = 0;
    int dataMessages = 0;
    for (const std::string& name : CorpusM3uaFiles()) {
        const std::string path = folder + "/" + name;
        const auto packets = ReadCaptureFile(path);
        const auto rows = TsharkFields(path, fields);
        ASSERT_TRUE(packets && rows) << name;
        ASSERT_EQ(packets->size(), rows->size()) << name;
        for (std::size_t f = 0; f < packets->size(); ++f) {
            std::size_t n = 0;
            for (const SctpPayload& payload : SctpDataPayloads((*packets)[f])) {
                if (payload.ppid != 3) continue;
                SCOPED_TRACE(name + " frame " + std::to_string(f + 1));
                const auto& row = (*rows)[f];
                const auto cell = [&](int column) {
                    const std::string v = Nth(row[static_cast<std::size_t>(column)], n);
                    return v.empty() ? -1LL : std::stoll(v, nullptr, 0);
                };
                // tshark leaves SCTP retransmissions undissected.
                if (cell(0) < 0) {
                    ++n;
                    continue;
                }
                sink.Clear();
                Load(kFirst, payload.octets);
                DecodeM3ua(qd,
                           OctetView(qd, kFirst, kFirst + static_cast<int>(payload.octets.size())),
                           sccp, false);
                const int cls = payload.octets[2];
                const int type = payload.octets[3];
                EXPECT_EQ(cls, cell(0));
                EXPECT_EQ(type, cell(1));
                const bool rfcData = cls == 1 && type == 1 && cell(2) >= 0;
                if (rfcData) {
                    int16_t si, ni, mp, sls;
                    int32_t opc, dpc;
                    GetM3uaProtocolData(qd, si, ni, mp, sls, opc, dpc);
                    EXPECT_EQ(opc, cell(2));
                    EXPECT_EQ(dpc, cell(3));
                    EXPECT_EQ(si, cell(4));
                    EXPECT_EQ(ni, cell(5));
                    EXPECT_EQ(mp, cell(6));
                    EXPECT_EQ(sls, cell(7));
                    if (cell(8) >= 0) {
                        const std::string rc = ParameterDataAfter("Routing Context (Tag)");
                        EXPECT_EQ(std::stoll(rc.substr(2), nullptr, 16), cell(8));
                    }
                    EXPECT_FALSE(HasLine("Error : ")) << sink.Text();
                    EXPECT_EQ(GetM3uaDataMessageCode(qd), 272);
                    ++dataMessages;
                } else if (cls == 1 && type == 1) {
                    // The pre-RFC draft format carries Protocol Data 1 (tag 2).
                    EXPECT_EQ(Value("Error : Unknown Tag"), "0002");
                }
                ++messages;
                ++n;
            }
        }
    }
    EXPECT_GT(dataMessages, 50);
    EXPECT_GT(messages, dataMessages);
}

TEST_F(M3ua, CutCorpusMessagesAreNeverReadPastTheirEnd) {
    const std::string folder = CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << CorpusAbsent();
    const auto packets = ReadCaptureFile(folder + "/sigtran_map_test_special.pcap");
    ASSERT_TRUE(packets.has_value());
    for (const CapturedPacket& packet : *packets) {
        for (const SctpPayload& payload : SctpDataPayloads(packet)) {
            for (std::size_t cut = 0; cut <= payload.octets.size(); cut += 3) {
                SCOPED_TRACE(cut);
                sink.Clear();
                qd.ClearMessageBuffer();
                qd.Reset_arrayOctetAccounting(0, 4095);
                Load(kFirst, payload.octets);
                DecodeM3ua(qd, OctetView(qd, kFirst, kFirst + static_cast<int>(cut)), sccp, false);
                for (int k = kFirst + static_cast<int>(cut); k < kFirst + 300; ++k) {
                    ASSERT_EQ(qd.Get_arrayOctetAccounting(k), 0) << k;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvan::testsupport

namespace quorvan::testsupport {
namespace {

// Raw M3UA through the hub, with the SCCP user of SI 3: the SCCP lines sit
// between the Protocol Data and the parameters after it, which carry the M3UA
// marker again.
TEST_F(M3ua, HubHandsProtocolDataToTheSccpUser) {
    const std::string folder = CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << CorpusAbsent();
    const auto packets = ReadCaptureFile(folder + "/sigtran_map_invokeUpdate.pcap");
    ASSERT_TRUE(packets.has_value());
    const auto payloads = SctpDataPayloads(packets->at(0));
    ASSERT_EQ(payloads.size(), 1u);
    auto octets = payloads[0].octets;
    // Append a Correlation ID after the Protocol Data (and its padding).
    const auto correlation = HexOctets("00 13 00 08 00 00 00 2A");
    octets.insert(octets.end(), correlation.begin(), correlation.end());
    octets[7] = static_cast<std::uint8_t>(octets.size());

    SetStandard(kMtpItu);
    qd.SetMtp3SiUser(kMtpItu, 3, "SCCP");
    Load(2, octets);
    qd.Set_MTPData_TotalSIFOctets(static_cast<int>(octets.size()));
    qd.DecodeMessageOctets(2, 0, 1024, 0, 0);

    const auto lines = Lines();
    std::size_t firstSccp = lines.size();
    std::size_t correlationLine = lines.size();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (firstSccp == lines.size() && lines[k].rfind("(SCCP)", 0) == 0) firstSccp = k;
        if (lines[k].find("Correlation ID (Tag)") != std::string::npos) correlationLine = k;
    }
    ASSERT_LT(firstSccp, lines.size());
    ASSERT_LT(correlationLine, lines.size());
    EXPECT_LT(firstSccp, correlationLine);
    EXPECT_EQ(lines[correlationLine].rfind("(M3UA)", 0), 0u);
    EXPECT_EQ(Value("Global title digits"), "8529026107013405");
    EXPECT_EQ(Value(" Padding"), "No padding.");
    // The M3UA message's own SIF values are back after the user.
    EXPECT_EQ(qd.Get_SIFLastOctet(), 2 + static_cast<int>(octets.size()));
}

}  // namespace
}  // namespace quorvan::testsupport
