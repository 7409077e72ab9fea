// The Ethernet and IP protocol table ETHERNET.ICF: its lines, numbers and
// script names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/support/TestFolder.h"
#include "transport/ip/EthernetConfig.h"

namespace {

namespace fs = std::filesystem;
using quorvan::QuorvanDecoder;

class EthernetConfigTest : public ::testing::Test {
  protected:
    EthernetConfigTest() : qd(ui) {}

    void SetUp() override {
        root_ = quorvan::testsupport::TestFolderPath("quorvan_ethernet_");
        fs::remove_all(root_);
        fs::create_directories(root_ / "ICF" / "ETHERNET");
        saved_ = platform::ProgramFolder();
        platform::SetProgramFolder(root_);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(root_);
    }
    void WriteIcf(const std::string& text) {
        std::ofstream(root_ / "ICF" / "ETHERNET" / "ETHERNET.ICF", std::ios::binary) << text;
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    fs::path root_;
    fs::path saved_;
};

TEST_F(EthernetConfigTest, Numbers) {
    const struct {
        const char* text;
        std::int32_t number;
    } cases[] = {
        {"1544", 1544}, {"&H608", 1544}, {"&h608", 1544}, {"17abc", 17},
        {"UDP", 0},     {"", 0},         {"-3", -3},      {"&HFFFFFFFF", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quorvan::ParseEthernetConfigNumber(c.text), c.number) << c.text;
    }
}

TEST_F(EthernetConfigTest, TableLines) {
    WriteIcf(
        "# comment :DECODE_IP_PROTOCOL 1 x.txt\r\n"
        "   :DECODE_ETHERNET_PROTOCOL 1544 first.txt   \r\n"
        ":DECODE_ETHERNET_PROTOCOL &H608 second.txt\r\n"
        ":DECODE_IP_PROTOCOL 17\r\n"                   // two tokens: ignored
        ":DECODE_IP_PROTOCOL 6 tcp.txt extra\r\n"      // four tokens: ignored
        ":decode_ip_protocol 6 lower.txt\r\n"          // keyword case differs: ignored
        ":DECODE_IP_PROTOCOL 132 \"my sctp.txt\"\r\n"  // quoted name with a blank
        ":DECODE_IP_PROTOCOL 17 APP.PATH\\SCRIPTS\\UDP.txt");
    quorvan::LoadEthernetConfig(qd);
    EXPECT_EQ(quorvan::FindEthernetProtocolScript(qd, 1544), "first.txt");
    EXPECT_EQ(quorvan::FindEthernetProtocolScript(qd, 8), std::nullopt);
    EXPECT_EQ(quorvan::FindIpProtocolScript(qd, 17), "APP.PATH\\SCRIPTS\\UDP.txt");
    EXPECT_EQ(quorvan::FindIpProtocolScript(qd, 6), std::nullopt);
    EXPECT_EQ(quorvan::FindIpProtocolScript(qd, 132), "my sctp.txt");
    EXPECT_EQ(quorvan::FindIpProtocolScript(qd, 1544), std::nullopt);

    // Reading again replaces the tables; a missing file leaves them empty.
    fs::remove(root_ / "ICF" / "ETHERNET" / "ETHERNET.ICF");
    quorvan::LoadEthernetConfig(qd);
    EXPECT_EQ(quorvan::FindEthernetProtocolScript(qd, 1544), std::nullopt);
    EXPECT_EQ(quorvan::FindIpProtocolScript(qd, 17), std::nullopt);
}

TEST_F(EthernetConfigTest, ScriptPaths) {
    fs::create_directories(root_ / "SCRIPTS");
    std::ofstream(root_ / "SCRIPTS" / "UDP.txt") << "x";
    std::ofstream(root_ / "ICF" / "ETHERNET" / "ARP.txt") << "x";
    EXPECT_EQ(fs::path(quorvan::GetEthernetScriptPath(qd, "APP.PATH\\SCRIPTS\\UDP.txt")),
              root_ / "SCRIPTS" / "UDP.txt");
    EXPECT_EQ(fs::path(quorvan::GetEthernetScriptPath(qd, "app.path\\SCRIPTS\\UDP.txt")),
              root_ / "SCRIPTS" / "UDP.txt");
    EXPECT_EQ(fs::path(quorvan::GetEthernetScriptPath(qd, "ARP.txt")),
              root_ / "ICF" / "ETHERNET" / "ARP.txt");
    EXPECT_EQ(quorvan::GetEthernetScriptPath(qd, "/opt/scripts/x.txt"), "/opt/scripts/x.txt");

    // A script that is not there is skipped without a box.
    quorvan::RunEthernetScript(qd, quorvan::OctetView(qd, 16, 36), "", "missing.txt");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(EthernetConfigTest, ShippedTableLoadsWithoutEntries) {
    std::ifstream shipped(fs::path(QUORVAN_SOURCE_DIR) / "data" / "ICF" / "ETHERNET" /
                          "ETHERNET.ICF");
    ASSERT_TRUE(shipped);
    const std::string text((std::istreambuf_iterator<char>(shipped)),
                           std::istreambuf_iterator<char>());
    WriteIcf(text);
    quorvan::SetupEthernetTables(qd);
    for (const int n : {0, 8, 17, 132, 1544}) {
        EXPECT_EQ(quorvan::FindEthernetProtocolScript(qd, n), std::nullopt) << n;
        EXPECT_EQ(quorvan::FindIpProtocolScript(qd, n), std::nullopt) << n;
    }
}

}  // namespace
