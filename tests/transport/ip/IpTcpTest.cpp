// IPv4 header and TCP header decoding, and where the IPv4 payload ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/transport/support/DecodedFields.h"
#include "transport/ip/Ipv4.h"

namespace {

using quorvan::QuorvanDecoder;
using quorvan::test::Field;  // label (trimmed), value

class IpTcpTest : public ::testing::Test {
  protected:
    IpTcpTest() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }

    // The field lines printed under the marker, as (label, value); a
    // label-only line has the value "<none>".
    std::vector<Field> Fields(const std::string& marker) const {
        return quorvan::test::DecodedFields(sink.Text(), marker);
    }

    int Load(int at, const std::string& hex) { return qd.SetOctetHexString(at, hex); }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

// IPv4: TOS B8, total length 48, id 1A05, DF, TTL 63, TCP, checksum ABCD,
// 192.168.0.1 -> 10.0.0.2; TCP: ports 2905 -> 80, sequence FFFFFFFF,
// ack 1, offset 5, flags ACK+SYN (0x12), window 65535, checksum 1234,
// urgent 0; then 8 data octets.
const std::string kIpv4Header = "45B80030 1A05 4000 3F06 ABCD C0A80001 0A000002";
const std::string kTcpHeader = "0B590050 FFFFFFFF 00000001 5012 FFFF 1234 0000";
const std::string kTcpData = "0102030405060708";

TEST_F(IpTcpTest, Ipv4HeaderAndTcpHeader) {
    const int n = Load(2, kIpv4Header + kTcpHeader + kTcpData);
    quorvan::DecodeIpv4Packet(qd, quorvan::OctetView(qd, 2, 2 + n));
    const std::vector<Field> ip = {
        {"IP - Protocol Version", "IP V4"},
        {"IP - Header Length", "5 * 32bit data words"},
        {"TOS, Type of Service", "10111000, 0xB8"},
        {"Precedence", "101....., 5, CRITIC/ECP"},
        {"Minimize delay", "...1...., 1, Low delay"},
        {"Maximize throughput", "....1..., 1, High throughput"},
        {"Maximize reliability", ".....0.., 0, Normal reliability"},
        {"Minimize monetary cost", "......0., 0, Normal monetary cost"},
        {"Spare", ".......0, 0"},
        {"Total Length", "48"},
        {"Identification", "1A5"},
        {"Flags", "01000000, 64"},
        {"R, Reserved", "0......., 0"},
        {"DF, Don't fragment", ".1......, 1, Do not fragment"},
        {"MF, More fragments", "..0....., 0, This is the last fragment"},
        {"Fragment Offset", "...00000, 0"},
        {"Fragment Offset", "0"},
        {"TTL, Time to Live", "63"},
        {"Protocol", "6, TCP, Transmission Control Protocol."},
        {"Header Checksum", "ABCD"},
        {"Source IP Address", "192.168.0.1"},
        {"Destination IP Address", "10.0.0.2"},
    };
    EXPECT_EQ(Fields("(IP-V4)"), ip);
    const std::vector<Field> tcp = {
        {"Source Port", "2905"},
        {"Destination Port", "80"},
        {"Sequence Number", "4294967295"},
        {"Acknowledgment Number", "1"},
        {"", "0101000000010010, 0x5012"},
        {"Control Bits", "..........010010, 18"},
        {"ECN", ".......000......, 0"},
        {"reserved", "....000........., 0"},
        {"Data Offset", "0101............, 5 - 32bit words, Header Length = 20 Bytes"},
        {"Window", "65535"},
        {"Checksum", "0x1234"},
        {"Urgent Pointer", "0"},
    };
    EXPECT_EQ(Fields("(TCP)"), tcp);
    EXPECT_EQ(qd.GetProtocolName(), "");
}

TEST_F(IpTcpTest, OnlyAFiveWordHeaderIsDecoded) {
    const int n = Load(2, "46000034 00000000 4006 0000 01020304 05060708 00000000" + kTcpHeader);
    quorvan::DecodeIpv4Packet(qd, quorvan::OctetView(qd, 2, 2 + n));
    EXPECT_EQ(sink.Text(), "");
}

TEST_F(IpTcpTest, ProtocolNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "HOPOPT, IPv6 Hop-by-Hop Option. RFC 1883"},
        {17, "UDP, User Datagram Protocol."},
        {23, "Trunk -1#"},
        {132, "SCTP, Stream Control Transmission Protocol."},
        {137, "MPLS in IP."},
        {138, "Unknown"},
        {253, "Unknown"},
        {254, "Experimentation and testing."},
        {255, "reserved."},
    };
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(quorvan::Ipv4ProtocolName(number), name) << number;
    }
}

// The payload ends at the smaller of Total Length and the octets held: a
// Total Length of 30 leaves the TCP header 10 octets, however long the
// message; a message shorter than Total Length cuts the payload too.
TEST_F(IpTcpTest, PayloadEndsAtTotalLengthOrMessageEnd) {
    enum Outcome { kDecoded, kCutShort, kNotHandedOn };
    const struct {
        const char* totalLength;
        int held;  // octets handed to the decoder
        Outcome tcp;
    } cases[] = {
        {"0030", 48, kDecoded},      // exact
        {"0030", 60, kDecoded},      // trailing padding after the packet
        {"001E", 48, kCutShort},     // Total Length leaves 10 TCP octets
        {"0030", 30, kCutShort},     // message ends before Total Length
        {"0010", 48, kNotHandedOn},  // Total Length below the header
    };
    for (const auto& c : cases) {
        sink.Clear();
        qd.ClearMessageBuffer();
        Load(2, std::string("45000000") + "0000 4000 4006 0000 01020304 05060708" + kTcpHeader +
                    kTcpData + "FFFFFFFFFFFFFFFFFFFFFFFF");
        qd.SetOctetHexString(4, c.totalLength);
        quorvan::DecodeIpv4Packet(qd, quorvan::OctetView(qd, 2, 2 + c.held));
        const auto tcp = Fields("(TCP)");
        if (c.tcp == kNotHandedOn) {
            EXPECT_TRUE(tcp.empty());
            EXPECT_EQ(Fields("(IP-V4)").back(),
                      Field("Error : Total Length shorter than the IPv4 header", "<none>"));
            continue;
        }
        ASSERT_FALSE(tcp.empty()) << c.totalLength << " " << c.held;
        if (c.tcp == kDecoded) {
            EXPECT_EQ(tcp.front(), Field("Source Port", "2905"));
        } else {
            EXPECT_EQ(tcp, std::vector<Field>{Field(
                               "Error : TCP header cut short by the end of the message", "<none>")})
                << c.totalLength << " " << c.held;
        }
    }
}

// A raw IPv4 packet through the hub: the SCTP packet inside it ends at Total
// Length, so octets after the packet never reach SCTP (its padding line
// shows the chunk's own padding only).
TEST_F(IpTcpTest, SctpPayloadThroughTheHubEndsAtTotalLength) {
    const std::string sctp =
        "0B590B5A 00C0FFEE 00000000"
        "0003001D 00000001 0001 0000 00000005"
        "0102030405060708090A0B0C0D"
        "000000";
    const int n = Load(2, "45000040 0000 4000 4084 0000 0A000001 0A000002" + sctp + "EEEEEEEE");
    qd.DecodeMessageOctets(2, -1, 1033, 0, n);
    const auto fields = Fields("(SCTP)");
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.front(), Field("Source Port", "2905"));
    EXPECT_EQ(fields.back(), Field("SCTP Chunck padding", " 00 00 00"));
}

TEST_F(IpTcpTest, HeaderCutShortIsNotReadPastTheMessage) {
    const int n = Load(2, kIpv4Header);
    quorvan::DecodeIpv4Packet(qd, quorvan::OctetView(qd, 2, 2 + n - 1));
    EXPECT_EQ(Fields("(IP-V4)"),
              std::vector<Field>{
                  Field("Error : IPv4 header cut short by the end of the message", "<none>")});
}

}  // namespace
