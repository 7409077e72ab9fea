// SCCP fields of real captures (M3UA over SCTP) compared with tshark's
// decoding of the same frames: message type, subsystem numbers, global
// title digits, point codes and local references.
#include <cstdio>

#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {
namespace {

using testsupport::CapturedPacket;

// The SCCP messages (SI 3) of the M3UA DATA messages of a frame.
std::vector<std::vector<std::uint8_t>> SccpMessagesOf(const CapturedPacket& packet) {
    std::vector<std::vector<std::uint8_t>> messages;
    for (const auto& payload : testsupport::SctpDataPayloads(packet)) {
        const auto& m = payload.octets;
        if (payload.ppid != 3 || m.size() < 8 || m[2] != 1 || m[3] != 1) continue;
        std::size_t at = 8;
        while (at + 4 <= m.size()) {
            const std::size_t tag = m[at] * 256u + m[at + 1];
            const std::size_t length = m[at + 2] * 256u + m[at + 3];
            if (length < 4 || at + length > m.size()) break;
            if (tag == 0x0210 && length >= 16 && m[at + 12] == 3) {
                messages.emplace_back(m.begin() + static_cast<long>(at) + 16,
                                      m.begin() + static_cast<long>(at + length));
            }
            at += (length + 3) & ~std::size_t{3};
        }
    }
    return messages;
}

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
        DecodeSccpMessage(qd, 1, info, 7);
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
            const auto messages = SccpMessagesOf((*packets)[frame]);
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
            EXPECT_FALSE(HasLine("Error")) << name << " frame " << frame + 1;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace quorvan
