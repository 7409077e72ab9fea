// Signals of data type 0 from a test-system trace against tshark's decoding
// of the same octets from the service information octet on, written by
// text2pcap as MTP3 frames: service indicator, point codes and SLS, and the
// ISUP circuit code and message type or the SCCP message type and called
// subsystem, in ITU-T and, for a block configured so, in ANSI.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/printout/OracleFields.h"
#include "tests/printout/signal/SignalTraceFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace signaltest {
namespace {

namespace ts = quorvan::testsupport;

struct Message {
    const char* block;
    std::vector<std::uint8_t> msu;  // from the SIO on
};

class SignalTraceOracleTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        for (const char* line :
             {":MTP3_USER ITU 5 ISUP", ":MTP3_USER ANSI 5 ISUP", ":MTP3_USER ITU 3 SCCP",
              ":MTP3_USER ANSI 3 SCCP", ":SIGNAL_BLOCK_MTP3 BLKN 1"})
            Config(line);
        AddRow({});
    }

    // Our fields of one signal in tshark's order.
    std::vector<std::string> Ours(const Message& m) {
        std::string data = "  ";
        const std::size_t length = m.msu.size() - 1;
        std::vector<std::uint8_t> octets = {static_cast<std::uint8_t>(length % 256),
                                            static_cast<std::uint8_t>(length / 256)};
        octets.insert(octets.end(), m.msu.begin(), m.msu.end());
        char word[8];
        for (std::size_t k = 0; k < octets.size(); ++k) {
            std::snprintf(word, sizeof word, "H'%02X", octets[k]);
            data += word;
            if (k + 1 < octets.size()) data += ",";
        }
        sink.Clear();
        Feed({std::string(m.block) + "  COMBSIG  SIGA H'0001", data, ""});
        const std::string text = sink.Text();
        const std::string isupType = IsupMessageType(text);
        const bool sccp = (m.msu[0] & 0x0F) == 3;
        return {SecondPart(First(FieldValues(text, "(MTPL3)", "Service Indicator"))),
                PointCode(First(FieldValues(text, "(MTPL3)", "OPC, Origination Point Code"))),
                PointCode(First(FieldValues(text, "(MTPL3)", "DPC, Destination Point Code"))),
                First(FieldValues(text, "(MTPL3)", "SLS")),
                sccp ? "" : First(FieldValues(text, "(ISUP)", "CIC")),
                isupType,
                sccp ? SecondPart(First(FieldValues(text, "(SCCP)", "MSG_TYPE"))) : "",
                sccp ? First(FieldValues(text, "(SCCP)", "SSN")) : ""};
    }
};

TEST_F(SignalTraceOracleTest, FieldsAgreeWithTshark) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    const std::vector<std::string> fields = {
        "mtp3.service_indicator", "mtp3.opc",          "mtp3.dpc",       "mtp3.sls", "isup.cic",
        "isup.message_type",      "sccp.message_type", "sccp.called.ssn"};
    const std::vector<Message> itu = {
        {"BLKI", ts::HexOctets("C5 02 ED E0 5B D5 00 01 00 60 01 0A 00 02 00 04 81 10 21 43")},
        {"BLKI", ts::HexOctets("C5 02 ED E0 5B D5 00 0C 02 00 02 80 90")},
        {"BLKI",
         ts::HexOctets("83 23 81 15 51 09 00 03 05 07 02 42 08 02 42 06 05 01 08 23 01 00")},
    };
    const std::vector<Message> ansi = {
        {"BLKN", ts::HexOctets("83 01 02 03 04 05 06 07 09 00 03 05 07 02 C1 08 02 C1 06 05 01 "
                               "08 23 01 00")},
        {"BLKN", ts::HexOctets("85 01 02 03 04 05 06 07 D5 00 0C 02 00 02 80 90")},
    };
    for (const auto& [messages, option] :
         {std::pair{&itu, std::string("-o mtp3.standard:ITU")},
          std::pair{&ansi, std::string("-o mtp3.standard:ANSI")}}) {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const Message& m : *messages) frames.push_back(m.msu);
        const std::string path = ts::UniqueTempPath("signal_trace_oracle.pcap");
        ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
        const auto rows = ts::TsharkFields(path, fields, option);
        std::filesystem::remove(path);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), messages->size());
        for (std::size_t k = 0; k < messages->size(); ++k) {
            SCOPED_TRACE(option + " message " + std::to_string(k));
            std::vector<std::string> theirs = (*rows)[k];
            for (std::string& cell : theirs) {
                if (cell.starts_with("0x")) cell = std::to_string(std::stoi(cell, nullptr, 16));
            }
            EXPECT_EQ(Ours((*messages)[k]), theirs);
        }
        // The block's standard lasts for its signal only.
        EXPECT_EQ(qd.GetMtp3Standard(), 2);
    }
}

}  // namespace
}  // namespace signaltest
