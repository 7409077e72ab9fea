// SCCP fields of real captures (M3UA over SCTP) and of hand-written messages
// compared with tshark's decoding of the same frames: message type, subsystem
// numbers, global titles, point codes and local references.
#include <cstdio>
#include <filesystem>

#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {
namespace {

std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

class SccpOracleTest : public testsupport::MtpDecoderTest {
  protected:
    void SetUp() override {
        MtpDecoderTest::SetUp();
        InitSccpConfigPath(qd);
        SetSccpConfigPath(qd, std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/SCCP/SCCP.ICF");
        SetStandard(kMtpItu);
    }

    // Our fields, in the order of kFields.
    std::vector<std::string> Decode(const std::vector<std::uint8_t>& sccp) {
        qd.ClearMessageBuffer();
        Load(2, sccp);
        qd.Set_MTPData_SIFLastOctet(1 + static_cast<int>(sccp.size()));
        SccpMessageInfo& info = CurrentSccpMessage(qd);
        info = SccpMessageInfo{};
        DecodeSccpMessage(qd, MessageView(qd, 2), info, 7);
        const auto ssn = [](const SccpAddressFields& a) {
            return a.ssnPresent ? std::to_string(a.ssn) : std::string();
        };
        const auto pc = [](const SccpAddressFields& a) {
            return a.pointCodePresent ? std::to_string(a.pointCode) : std::string();
        };
        const auto lr = [](const std::string& hex) {
            if (hex.empty()) return std::string();
            std::string lower = "0x";
            for (char c : hex) lower += static_cast<char>(std::tolower(c));
            return lower;
        };
        const bool gtCalled = info.called.globalTitlePresent != 0;
        const bool gtCalling = info.calling.globalTitlePresent != 0;
        return {Hex(info.messageType),
                ssn(info.called),
                ssn(info.calling),
                gtCalled ? info.called.digits : "",
                gtCalling ? info.calling.digits : "",
                pc(info.called),
                pc(info.calling),
                info.messageType == 1 || info.messageType == 2 ? lr(info.slrHex) : "",
                info.messageType >= 2 && info.messageType <= 7 ? lr(info.dlrHex) : ""};
    }
};

const std::vector<std::string> kFields = {"sccp.message_type",
                                          "sccp.called.ssn",
                                          "sccp.calling.ssn",
                                          "sccp.called.digits",
                                          "sccp.calling.digits",
                                          "sccp.called.pc",
                                          "sccp.calling.pc",
                                          "sccp.slr",
                                          "sccp.dlr"};

TEST_F(SccpOracleTest, CapturesAgreeWithTshark) {
    const std::string folder = testsupport::CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!testsupport::TsharkAvailable()) GTEST_SKIP() << "tshark absent";
    const char* files[] = {"sigtran_map_invokeUpdate.pcap",
                           "sigtran_map_test_cgGT_in_end_of_msg.pcap",
                           "sigtran_map_test_continue.pcap",
                           "sigtran_map_test_could_not_find_comp.pcap",
                           "sigtran_map_test_long_length_continue2.pcap",
                           "sigtran_map_test_long_length_in_dialogue.pcap",
                           "sigtran_map_test_op_code.pcap",
                           "sigtran_map_test_payload_data.pcap",
                           "sigtran_map_test_special.pcap",
                           "sigtran_map_test_unknown_tcap_tag.pcap",
                           "bssmap_over_sccp_m3ua_alink.pcap",
                           "pcapr_sigtran_map_sms_m2pa_m3ua.pcap"};
    int compared = 0;
    for (const char* name : files) {
        const std::string path = folder + "/" + name;
        const auto packets = testsupport::ReadCaptureFile(path);
        const auto expected = testsupport::TsharkFields(path, kFields);
        if (!packets || !expected) continue;
        ASSERT_EQ(packets->size(), expected->size()) << name;
        for (std::size_t frame = 0; frame < packets->size(); ++frame) {
            const auto messages = testsupport::SccpMessagesOf((*packets)[frame]);
            const auto& row = (*expected)[frame];
            // Frames with one SCCP message only (bundled chunks list several).
            if (messages.size() != 1 || row.empty() || row[0].empty() ||
                row[0].find(',') != std::string::npos) {
                continue;
            }
            sink.Clear();
            const auto ours = Decode(messages[0]);
            for (std::size_t k = 0; k < kFields.size() && k < row.size(); ++k) {
                EXPECT_EQ(ours[k], row[k]) << name << " frame " << frame + 1 << " " << kFields[k];
            }
            // "Error : " lines; TCAP's labels ("returnError") are no errors.
            EXPECT_FALSE(HasLine("Error : ")) << name << " frame " << frame + 1;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// Hand-written UDT messages whose called and calling addresses carry global
// titles of indicator 1 (nature of address only) and 2 (translation type
// only), written by text2pcap as user link type 147 and read by tshark as
// SCCP. The data is an SCCP management message, so that every octet of the
// message has a reader.
TEST_F(SccpOracleTest, NatureOnlyAndTranslationTypeOnlyGlobalTitlesAgreeWithTshark) {
    if (!testsupport::TsharkAvailable() || !testsupport::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    struct Udt {
        const char* called;  // address octets, indicator first
        const char* calling;
    };
    const Udt udts[] = {
        {"06 01 84 21 43 05", "0A 01 11 21 43"},  // 1 odd, 2 even
        {"0A 01 00 21 F3", "06 01 03 21 43"},     // 2 with filler, 1 even
        {"47 02 01 01 04 89 67 45 23 01", "4B 03 00 01 06 21 43 65 87 F9"},  // with point codes
        {"06 01 81 01", "0A 01 80 11 22 33 44 55 66 77 88"},  // 1 odd single digit, 2 long
    };
    const std::vector<std::uint8_t> scmg = testsupport::HexOctets("05 01 08 23 01 00");
    std::vector<std::vector<std::uint8_t>> messages;
    for (const Udt& u : udts) {
        const auto called = testsupport::HexOctets(u.called);
        const auto calling = testsupport::HexOctets(u.calling);
        const auto lc = static_cast<std::uint8_t>(called.size());
        const auto lg = static_cast<std::uint8_t>(calling.size());
        std::vector<std::uint8_t> m = {0x09,
                                       0x00,
                                       3,
                                       static_cast<std::uint8_t>(3 + lc),
                                       static_cast<std::uint8_t>(3 + lc + lg),
                                       lc};
        m.insert(m.end(), called.begin(), called.end());
        m.push_back(lg);
        m.insert(m.end(), calling.begin(), calling.end());
        m.insert(m.end(), scmg.begin(), scmg.end());
        messages.push_back(std::move(m));
    }
    const std::vector<std::string> fields = {
        "sccp.called.gti",  "sccp.called.digits",  "sccp.called.nai",  "sccp.called.tt",
        "sccp.calling.gti", "sccp.calling.digits", "sccp.calling.nai", "sccp.calling.tt"};
    const std::string path = testsupport::UniqueTempPath("sccp_gt12_fixture.pcap");
    ASSERT_TRUE(testsupport::WriteWithText2pcap(messages, 147, path));
    const auto rows = testsupport::TsharkFields(
        path, fields, R"opt(-o 'uat:user_dlts:"User 0 (DLT=147)","sccp","0","","0",""')opt");
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        SCOPED_TRACE(std::string(udts[k].called) + " / " + udts[k].calling);
        sink.Clear();
        qd.SetOctetAuditRange(2, 1 + static_cast<int>(messages[k].size()));
        Decode(messages[k]);
        const SccpMessageInfo& info = CurrentSccpMessage(qd);
        std::vector<std::string> ours;
        for (const SccpAddressFields* a : {&info.called, &info.calling}) {
            const int gti = a->globalTitleIndicator;
            // tshark does not know whether a translation-type-only title
            // holds an odd count and shows the filler as the signal "ST".
            const bool filler = gti == 2 && !a->digits.empty() && (a->digits.size() % 2 == 1);
            ours.push_back(Hex(gti));
            ours.push_back(a->digits + (filler ? "ST" : ""));
            ours.push_back(gti == 1 ? Hex(a->natureOfAddress) : "");
            ours.push_back(gti == 2 ? Hex(a->translationType) : "");
            EXPECT_EQ(a->globalTitlePresent, -1);
        }
        EXPECT_EQ(ours, (*rows)[k]);
        qd.Run_arrayOctetAccounting();
        EXPECT_FALSE(HasLine("not read by decoder"));
        EXPECT_FALSE(HasLine("Error")) << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan
