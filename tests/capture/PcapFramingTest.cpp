// The synthetic headers on their own: lengths, padding, checksum and the
// routing-label layouts of the four MTP standards.
#include <gtest/gtest.h>

#include <vector>

#include "capture/PcapFraming.h"
#include "framework/CaptureRoutes.h"

namespace quorvan::capture {
namespace {

std::uint32_t Be(const Octets& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | b[at + static_cast<std::size_t>(k)];
    return v;
}

// One's complement sum of the header words including the checksum.
std::uint32_t FoldedSum(const Octets& header) {
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < 20; k += 2) sum += Be(header, k, 2);
    while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    return sum;
}

TEST(PcapFraming, M3uaUserDataOfFiveOctetsIsPaddedToEight) {
    const Octets data{1, 2, 3, 4, 5};
    const Octets frame = EthernetIpv4(
        SctpData(M3uaData({5, 2, 0, 0, 1234, 5678}, data), *FindSctpEndpoint(DataType::M3ua)), 132,
        false);
    ASSERT_EQ(frame.size(), 94u);
    EXPECT_EQ(Be(frame, 14 + 2, 2), 80u);     // IPv4 total length
    EXPECT_EQ(Be(frame, 34 + 14, 2), 48u);    // chunk length
    EXPECT_EQ(Be(frame, 34 + 24, 4), 3u);     // payload protocol identifier
    EXPECT_EQ(Be(frame, 62 + 4, 4), 32u);     // M3UA message length
    EXPECT_EQ(Be(frame, 62 + 10, 2), 21u);    // Protocol Data length
    EXPECT_EQ(Be(frame, 62 + 12, 4), 1234u);  // OPC
    EXPECT_EQ(Be(frame, 62 + 16, 4), 5678u);  // DPC
    EXPECT_EQ(frame[62 + 20], 5);             // SI
    EXPECT_EQ(Octets(frame.end() - 3, frame.end()), Octets(3, 0));
    EXPECT_EQ(FoldedSum(Octets(frame.begin() + 14, frame.begin() + 34)), 0xFFFFu);
}

TEST(PcapFraming, AddressesFollowTheDirection) {
    const Octets received = EthernetIpv4({}, 17, false);
    const Octets sent = EthernetIpv4({}, 17, true);
    EXPECT_EQ(Octets(received.begin() + 26, received.begin() + 34),
              (Octets{1, 1, 1, 2, 1, 1, 1, 3}));
    EXPECT_EQ(Octets(sent.begin() + 26, sent.begin() + 34), (Octets{1, 1, 1, 3, 1, 1, 1, 2}));
    EXPECT_EQ(received[23], 17);
    EXPECT_EQ(Octets(received.begin(), received.begin() + 14),
              (Octets{2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 8, 0}));
}

TEST(PcapFraming, IuaRequestOfASixOctetDss1Message) {
    const Octets iua = IuaDataRequest(Octets(6, 0x08));
    ASSERT_EQ(iua.size(), 36u);
    EXPECT_EQ(Be(iua, 0, 4), 0x01000501u);
    EXPECT_EQ(Be(iua, 4, 4), 36u);
    EXPECT_EQ(Be(iua, 24, 2), 0x000Eu);
    EXPECT_EQ(Be(iua, 26, 2), 10u);
    const Octets frame = EthernetIpv4(SctpData(iua, *FindSctpEndpoint(DataType::Iua)), 132, false);
    EXPECT_EQ(frame.size(), 98u);
    EXPECT_EQ(Be(frame, 34 + 14, 2), 52u);
    EXPECT_EQ(Be(frame, 34, 2), 2905u);
    EXPECT_EQ(Be(frame, 34 + 24, 4), 1u);
}

// The ports and identifiers are the endpoints their protocols registered.
TEST(PcapFraming, SctpPortsAndIdentifiersByPayloadProtocol) {
    struct Case {
        DataType protocol;
        std::uint32_t port;
        std::uint32_t ppid;
    };
    for (const Case& c : {Case{DataType::M3ua, 2905, 3}, Case{DataType::Sua, 9900, 4},
                          Case{DataType::Iua, 2905, 1}, Case{DataType::Sgsap, 29118, 0}}) {
        const SctpEndpoint* endpoint = FindSctpEndpoint(c.protocol);
        ASSERT_NE(endpoint, nullptr);
        const Octets sctp = SctpData(Octets{9, 9, 9, 9}, *endpoint);
        EXPECT_EQ(Be(sctp, 0, 2), c.port);
        EXPECT_EQ(Be(sctp, 2, 2), c.port);
        EXPECT_EQ(Be(sctp, 24, 4), c.ppid);
        EXPECT_EQ(Be(sctp, 14, 2), 20u);
        EXPECT_EQ(sctp[13], 3);
    }
}

TEST(PcapFraming, RoutingLabelsOfTheFourStandards) {
    const RoutingLabel label{3, 2, 1, 9, 5678, 1234};
    struct Case {
        int standard;
        Octets expected;
    };
    const Case cases[] = {
        // ITU-T: DPC 1234 (0x4D2), OPC 5678 (0x162E), SLS 9.
        {2, {0x93, 0xD2, 0x84, 0x8B, 0x95}},
        // ANSI and China: DPC then OPC, three octets each, least significant first.
        {1, {0x93, 0xD2, 0x04, 0x00, 0x2E, 0x16, 0x00, 0x09}},
        {3, {0x93, 0xD2, 0x04, 0x00, 0x2E, 0x16, 0x00, 0x09}},
        // Japan: two octets each, SLS in four bits.
        {4, {0x93, 0xD2, 0x04, 0x2E, 0x16, 0x09}},
        {7, {0x93}},
    };
    for (const Case& c : cases) {
        Octets out;
        PutSioAndRoutingLabel(out, label, c.standard);
        EXPECT_EQ(out, c.expected) << "standard " << c.standard;
    }
}

TEST(PcapFraming, SccpLongUnitdataAndDataForm1) {
    Octets itu;
    PutSccpLudt(itu, Octets{0xAA, 0xBB}, 254, false);
    EXPECT_EQ(itu, (Octets{0x13, 1, 15,  7, 0,    10, 0, 13,  0, 0, 0,    4,   0x43,
                           1,    0, 254, 4, 0x43, 2,  0, 254, 2, 0, 0xAA, 0xBB}));
    Octets ansi;
    PutSccpLudt(ansi, Octets{0xAA}, 142, true);
    EXPECT_EQ(ansi, (Octets{0x13, 1, 15, 7,   0, 11,   0, 15, 0, 0,   0, 5, 0x43,
                            1,    1, 1,  142, 5, 0x43, 2, 2,  2, 142, 1, 0, 0xAA}));
    Octets dt1;
    PutSccpDt1Header(dt1, 0x010203);
    EXPECT_EQ(dt1, (Octets{0x06, 0x03, 0x02, 0x01, 0, 1}));
}

}  // namespace
}  // namespace quorvan::capture
