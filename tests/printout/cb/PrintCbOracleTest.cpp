// The octets a PRINT CB collection hands to raw decode, against tshark's
// decoding of the same octets: protocol 0 as an MTP3 frame (text2pcap link
// type 141), protocols 1 and 2 through a user link type with the SCCP and
// TCAP dissectors; the fields we print for them agree.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "printout/cb/CbSignalHooks.h"
#include "printout/cb/PrintCb.h"
#include "tests/printout/OracleFields.h"
#include "tests/printout/signal/SignalTraceFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace signaltest {
namespace {

namespace ts = quorvan::testsupport;

std::string UserDlt(const char* dissector) {
    return "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + std::string(dissector) +
           "\",\"0\",\"\",\"0\",\"\"'";
}

class PrintCbOracleTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        Config(":MTP3_USER ITU 5 ISUP");
        Config(":MTP3_USER ITU 3 SCCP");
    }
    // Collects the octets as a one-octet-a-word PRINT CB printout of the
    // protocol and returns the octets handed on.
    std::vector<std::uint8_t> Collect(int protocol, const std::vector<std::uint8_t>& octets) {
        Config(":PRINT_CB_SETUP_RESET");
        Config(":PRINT_CB_SETUP SIGNAL=SIGA, STARTOCTETPROTOCOL=" + std::to_string(protocol) +
               ", INDEXCOUNT=" + std::to_string(octets.size()) +
               ", OCTETSPERWORD=1, OCTETPOSITION=H0MS");
        quorvan::SetCbTraceHead(qd, "ON OUTSIG");
        quorvan::SetCbSignalName(qd, "SIGA");
        quorvan::AddCbSignalData(qd, "H'0001");
        sink.Clear();
        Feed({"BLKA  CB POINTER H'0100 IN DR10"});
        std::string line = "  H'0000:";
        for (const std::uint8_t o : octets) {
            char word[12];
            std::snprintf(word, sizeof word, " H'%02X00", o);
            line += word;
        }
        Feed({line});
        std::vector<std::uint8_t> handed;
        for (const std::string& cell : quorvan::GetPrintCbState(qd).cb.cells)
            handed.push_back(static_cast<std::uint8_t>(std::stoi(cell, nullptr, 16)));
        return handed;
    }
    static std::vector<std::string> Decimal(std::vector<std::string> row) {
        for (std::string& cell : row) {
            if (cell.starts_with("0x")) cell = std::to_string(std::stoi(cell, nullptr, 16));
        }
        return row;
    }
};

TEST_F(PrintCbOracleTest, HandedOnOctetsAgreeWithTshark) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap absent";
    }
    // Protocol 0: an ISUP MSU from its SIO.
    const auto msu = ts::HexOctets("C5 02 ED E0 5B D5 00 0C 02 00 02 80 90");
    ASSERT_EQ(Collect(0, msu), msu);
    const std::string text = sink.Text();
    const std::vector<std::string> ours = {
        SecondPart(First(FieldValues(text, "(MTPL3)", "Service Indicator"))),
        PointCode(First(FieldValues(text, "(MTPL3)", "OPC, Origination Point Code"))),
        PointCode(First(FieldValues(text, "(MTPL3)", "DPC, Destination Point Code"))),
        First(FieldValues(text, "(ISUP)", "CIC")), IsupMessageType(text)};
    std::string path = ts::UniqueTempPath("print_cb_mtp.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap({msu}, 141, path));
    auto rows = ts::TsharkFields(
        path, {"mtp3.service_indicator", "mtp3.opc", "mtp3.dpc", "isup.cic", "isup.message_type"},
        "-o mtp3.standard:ITU");
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(ours, Decimal((*rows)[0])) << text;

    // Protocol 1: an SCCP UDT without MTP3.
    const auto udt = ts::HexOctets("09 00 03 05 07 02 42 08 02 42 06 05 01 08 23 01 00");
    ASSERT_EQ(Collect(1, udt), udt);
    const std::string sccpText = sink.Text();
    path = ts::UniqueTempPath("print_cb_sccp.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap({udt}, 147, path));
    rows = ts::TsharkFields(path, {"sccp.message_type", "sccp.called.ssn"}, UserDlt("sccp"));
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(
        (std::vector<std::string>{SecondPart(First(FieldValues(sccpText, "(SCCP)", "MSG_TYPE"))),
                                  First(FieldValues(sccpText, "(SCCP)", "SSN"))}),
        Decimal((*rows)[0]))
        << sccpText;

    // Protocol 2: a TCAP Begin whose transaction is 01.
    const auto begin = ts::HexOctets("62 03 48 01 01");
    ASSERT_EQ(Collect(2, begin), begin);
    EXPECT_NE(sink.Text().find("otid - Tag"), std::string::npos) << sink.Text();
    path = ts::UniqueTempPath("print_cb_tcap.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap({begin}, 147, path));
    rows = ts::TsharkFields(path, {"tcap.otid"}, UserDlt("tcap"));
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0], std::vector<std::string>{"01"});
}

}  // namespace
}  // namespace signaltest
