// Ethernet frame decoding: Ethernet II, VLAN tag, IEEE 802.3 with LLC, the
// protocol number read low-order octet first, and the hand-on of IPv4.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/transport/support/DecodedFields.h"
#include "transport/ip/Ethernet.h"
#include "transport/ip/EthernetConfig.h"

namespace {

using quorvan::QuorvanDecoder;
using quorvan::test::Field;  // label (trimmed), value

class EthernetTest : public ::testing::Test {
  protected:
    EthernetTest() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }

    std::vector<Field> Fields(const std::string& marker) const {
        return quorvan::test::DecodedFields(sink.Text(), marker);
    }

    // Decodes the frame stored from index 2; the octets after it are set to
    // FF so that a read past the frame would show.
    void DecodeFrame(const std::string& hex) {
        sink.Clear();
        qd.ClearMessageBuffer();
        const int n = qd.SetOctetHexString(2, hex);
        qd.SetOctetHexString(2 + n, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        quorvan::DecodeEthernetFrame(qd, quorvan::OctetView(qd, 2, 2 + n));
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

const std::string kAddresses = "001122334455 66778899AABB";
const Field kDestination{"Destination MAC Address", "00:11:22:33:44:55"};
const Field kSource{"Source MAC Address", "66:77:88:99:AA:BB"};
const std::string kIpv4Udp =
    "45000020 0000 4000 4011 0000 01020304 05060708"
    "0035003500000000";
const std::string kArp = "0001 0800 0604 0001";

TEST_F(EthernetTest, FrameKinds) {
    const struct {
        const char* name;
        std::string frame;
        std::vector<Field> expected;
        bool ipDecoded;
    } cases[] = {
        {"Ethernet II IPv4",
         kAddresses + "0800" + kIpv4Udp,
         {kDestination, kSource, {"Protocol", "8, IP"}},
         true},
        {"Ethernet II ARP",
         kAddresses + "0806" + kArp,
         {kDestination, kSource, {"Protocol", "1544, Not supported for decoding"}},
         false},
        {"IPv4 type, no five-word header",
         kAddresses + "0800" + "4600001C",
         {kDestination, kSource, {"Protocol", "8, IP"}},
         false},
        {"VLAN tag",
         kAddresses + "8100 0064 0806" + kArp,
         {kDestination,
          kSource,
          {"VLAN Tag", "0x8100"},
          {"VLAN Information", "00 64"},
          {"Protocol", "1544, Not supported for decoding"}},
         false},
        {"VLAN tag IPv4",
         kAddresses + "8100 2FFF 0800" + kIpv4Udp,
         {kDestination,
          kSource,
          {"VLAN Tag", "0x8100"},
          {"VLAN Information", "2F FF"},
          {"Protocol", "8, IP"}},
         true},
        {"IEEE 802.3 with LLC",
         kAddresses + "0026 F0F0 03" + std::string(2 * 35, '0'),
         {kDestination,
          kSource,
          {"Length", "38"},
          {"Logical-Link Control", ""},
          {"Destination Service Access Point (DSAP)", "240"},
          {"Source Service Access Point  (SSAP)", "240"},
          {"Control Byte", "00000011, 0x03"},
          {"Protocol", "240, Not supported for decoding"}},
         false},
        {"type field 1500",
         kAddresses + "05DC" + kArp,
         {kDestination, kSource, {"Protocol", "56325, Not supported for decoding"}},
         false},
        {"IPv6 type",
         kAddresses + "86DD" + kArp,
         {kDestination, kSource, {"Protocol", "56710, Not supported for decoding"}},
         false},
    };
    for (const auto& c : cases) {
        DecodeFrame(c.frame);
        EXPECT_EQ(Fields("(ETH)"), c.expected) << c.name;
        const auto ip = Fields("(IP-V4)");
        if (c.ipDecoded) {
            ASSERT_FALSE(ip.empty()) << c.name;
            EXPECT_EQ(ip.front(), Field("IP - Protocol Version", "IP V4")) << c.name;
            EXPECT_EQ(ip.back(), Field("Destination IP Address", "5.6.7.8")) << c.name;
        } else {
            EXPECT_TRUE(ip.empty()) << c.name;
        }
        EXPECT_EQ(qd.GetProtocolName(), "") << c.name;
    }
}

TEST_F(EthernetTest, FrameShorterThanItsHeaderIsNotReadBeyondItsEnd) {
    const Field error{"Error : Ethernet header cut short by the end of the frame", "<none>"};
    const struct {
        const char* name;
        std::string frame;
        std::vector<Field> expected;
    } cases[] = {
        {"no type field", "0011223344556677", {error}},
        {"VLAN tag without inner type", kAddresses + "8100 0064", {kDestination, kSource, error}},
        {"LLC header cut", kAddresses + "0026 F0", {kDestination, kSource, error}},
        {"IPv4 header cut",
         kAddresses + "0800 45000020 0000",
         {kDestination, kSource, {"Protocol", "8, IP"}}},
    };
    for (const auto& c : cases) {
        DecodeFrame(c.frame);
        EXPECT_EQ(Fields("(ETH)"), c.expected) << c.name;
    }
    EXPECT_EQ(Fields("(IP-V4)"),
              std::vector<Field>{
                  Field("Error : IPv4 header cut short by the end of the message", "<none>")});
}

TEST_F(EthernetTest, TableScriptTakesTheFrameInsteadOfTheProtocolLine) {
    quorvan::ReadEthernetConfigText(qd,
                                    ":DECODE_ETHERNET_PROTOCOL 1544 ARP.txt\n"
                                    ":DECODE_IP_PROTOCOL 17 APP.PATH\\UDP.txt\n");
    DecodeFrame(kAddresses + "0806" + kArp);
    EXPECT_EQ(Fields("(ETH)"), (std::vector<Field>{kDestination, kSource}));

    // The IPv4 header is printed; the UDP payload goes to the script only.
    DecodeFrame(kAddresses + "0800" + kIpv4Udp);
    const auto ip = Fields("(IP-V4)");
    ASSERT_FALSE(ip.empty());
    EXPECT_EQ(ip.back(), Field("Destination IP Address", "5.6.7.8"));
    EXPECT_TRUE(Fields("(TCP)").empty());
    EXPECT_TRUE(Fields("(SCTP)").empty());
}

}  // namespace
