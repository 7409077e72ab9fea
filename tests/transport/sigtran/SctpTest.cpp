// SCTP packet decoding: common header, chunk walk (padding, bad lengths,
// unknown chunk types and payload protocols) and the payload hand-offs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MessageRecords.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "transport/sigtran/Sctp.h"

namespace {

using quorvan::QuorvanDecoder;

struct Line {
    std::string marker;
    std::string label;
    std::string value;
    bool hasValue = false;
};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Splits a printed line into marker, label and value (default layout: marker
// and type prefix in 15 columns, label area of 60, then ": ").
Line Parse(const std::string& text) {
    Line line;
    std::string rest = text;
    if (!rest.empty() && rest[0] == '(') {
        line.marker = Trim(rest.substr(0, 12));
        rest = rest.size() > 15 ? rest.substr(15) : "";
    } else if (rest.size() > 63 && rest.compare(63, 2, ": ") == 0) {
        rest = rest.substr(3);
    }
    if (rest.size() >= 62 && rest.compare(60, 2, ": ") == 0) {
        line.label = Trim(rest.substr(0, 60));
        line.value = rest.substr(62);
        line.hasValue = true;
    } else {
        line.label = Trim(rest);
    }
    return line;
}

class SctpTest : public ::testing::Test {
  protected:
    SctpTest() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }

    // Stores the hex octets from index at; returns their number.
    int Load(int at, const std::string& hex) { return qd.SetOctetHexString(at, hex); }

    int Decode(int first, int count) {
        qd.SetProtocolName("SCTP");
        return quorvan::DecodeSctp(qd, quorvan::OctetView(qd, first, first + count), sccp);
    }

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        const std::string& text = sink.Text();
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t end = text.find("\r\n", pos);
            lines.push_back(Parse(text.substr(pos, end - pos)));
            pos = end + 2;
        }
        return lines;
    }
    // Values of the SCTP lines (the M3UA decoder's lines have labels of their own).
    std::vector<std::string> Values(const std::string& label,
                                    const std::string& marker = "(SCTP)") const {
        std::vector<std::string> values;
        for (const Line& l : Lines())
            if (l.hasValue && l.label == label && l.marker == marker) values.push_back(l.value);
        return values;
    }
    bool HasLabel(const std::string& label) const {
        for (const Line& l : Lines())
            if (l.label == label) return true;
        return false;
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
    quorvan::SccpMessageInfo sccp;
};

const std::string kCommonHeader = "0B59 0B5A 01020304 A1B2C3D4";  // ports 2905, 2906

// A DATA chunk header: type 0, flags 03, the length, TSN, stream 1, sequence 5, the PPID.
std::string DataChunkHeader(int length, const std::string& ppid) {
    char len[5];
    std::snprintf(len, sizeof len, "%04X", length);
    return std::string("0003") + len + "0000002A 0001 0005 " + ppid;
}

// An ASP Up Ack (class 3 type 4) padded with zeros to n octets: the M3UA
// decoder reads its header only.
std::string M3uaPayload(int n) {
    std::string hex =
        "01000304"
        "00000008";
    for (int i = 8; i < n; ++i) hex += "00";
    return hex.substr(0, static_cast<std::size_t>(2 * n));
}

TEST_F(SctpTest, CommonHeaderAndDataChunkWithPaddingAfterIt) {
    // DATA chunk of 45 octets (29 payload octets, PPID 3) and 3 padding octets.
    const int n =
        Load(100, kCommonHeader + DataChunkHeader(45, "00000003") + M3uaPayload(29) + "000000");
    ASSERT_EQ(n, 12 + 48);
    EXPECT_EQ(Decode(100, n), 100 + 12 + 45);  // the caller lists the padding after it

    EXPECT_EQ(Values("Source Port"), std::vector<std::string>{"2905"});
    EXPECT_EQ(Values("Destination Port"), std::vector<std::string>{"2906"});
    EXPECT_EQ(Values("Verification Tag"), std::vector<std::string>{"01 02 03 04"});
    EXPECT_EQ(Values("Checksum"), std::vector<std::string>{"A1 B2 C3 D4"});
    EXPECT_EQ(Values("Chunck Type"), std::vector<std::string>{"DATA, Payload"});
    EXPECT_EQ(Values("==========="), std::vector<std::string>{"============="});
    EXPECT_EQ(Values("Chunck Flags"), std::vector<std::string>{"00000011, 0x03"});
    EXPECT_EQ(Values("Chunck Length"), std::vector<std::string>{"45"});
    EXPECT_EQ(Values("TSN"), std::vector<std::string>{"00 00 00 2A"});
    EXPECT_EQ(Values("Stream Identifier"), std::vector<std::string>{"00 01"});
    EXPECT_EQ(Values("Stream Sequence Number"), std::vector<std::string>{"00 05"});
    EXPECT_EQ(Values("Payload Protocol Identifier"), std::vector<std::string>{"00 00 00 03, M3UA"});
    EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), 3);
    EXPECT_EQ(quorvan::GetSctpChunkTypeName(qd), "DATA, Payload");
    quorvan::ResetSctpPayloadProtocolCode(qd);
    EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), -1);
}

TEST_F(SctpTest, ChunksAfterAPaddedChunkAreWalked) {
    // A 45-octet DATA chunk, its 3 padding octets, then a HEARTBEAT ACK of 8.
    const int n = Load(10, kCommonHeader + DataChunkHeader(45, "00000003") + M3uaPayload(29) +
                               "000000" + "05000008 CAFEBABE");
    EXPECT_EQ(Decode(10, n), 10 + n);
    EXPECT_EQ(
        Values("Chunck Type"),
        (std::vector<std::string>{"DATA, Payload", "HEARTBEAT ACK, Heartbeat Acknowledgement"}));
    EXPECT_EQ(Values("Octet-1"), std::vector<std::string>{"CA"});
    EXPECT_EQ(Values("Octet-4"), std::vector<std::string>{"BE"});
    EXPECT_EQ(quorvan::GetSctpChunkTypeName(qd), "HEARTBEAT ACK, Heartbeat Acknowledgement");
}

TEST_F(SctpTest, KnownControlChunkListsItsOctets) {
    // SACK: cumulative TSN ack, a_rwnd, no gap blocks, no duplicates.
    const int n = Load(2, kCommonHeader + "03000010 00000010 0001F400 00000000");
    EXPECT_EQ(Decode(2, n), 2 + n);
    EXPECT_TRUE(HasLabel("Decoding not implemented. Raw octets printed below."));
    std::vector<std::string> octets;
    for (int i = 1; i <= 12; ++i) {
        const auto v = Values("Octet-" + std::to_string(i));
        ASSERT_EQ(v.size(), 1u) << i;
        octets.push_back(v[0]);
    }
    EXPECT_EQ(octets, (std::vector<std::string>{"00", "00", "00", "10", "00", "01", "F4", "00",
                                                "00", "00", "00", "00"}));
    EXPECT_FALSE(HasLabel("Octet-13"));
}

TEST_F(SctpTest, UnknownChunkTypeAndUnknownPayloadProtocolDoNotStopTheWalk) {
    const int n = Load(2, kCommonHeader + "C8000008 11223344" + DataChunkHeader(20, "0000002E") +
                              "DEADBEEF" + "0B000004");
    EXPECT_EQ(Decode(2, n), 2 + n);
    EXPECT_EQ(Values("Chunck Type"),
              (std::vector<std::string>{"Unknown", "DATA, Payload",
                                        "COOKIE ACK, Cookie Acknowledgement"}));
    EXPECT_TRUE(HasLabel("Decoding not implemented."));
    EXPECT_EQ(Values("Payload Protocol Identifier"),
              std::vector<std::string>{"00 00 00 2E, Unknown"});
    EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), 0);
}

TEST_F(SctpTest, PayloadProtocolIdentifierTexts) {
    const struct {
        const char* ppid;
        const char* text;
        int code;
    } cases[] = {
        {"00000001", "00 00 00 01, IUA", 1},     {"00000002", "00 00 00 02, M2UA", 2},
        {"00000005", "00 00 00 05, M2PA", 5},    {"00000006", "00 00 00 06, Unknown", 0},
        {"01000003", "01 00 00 03, Unknown", 0},
    };
    for (const auto& c : cases) {
        sink.Clear();
        const int n = Load(2, kCommonHeader + DataChunkHeader(20, c.ppid) + "01020304");
        EXPECT_EQ(Decode(2, n), 2 + n) << c.ppid;
        EXPECT_EQ(Values("Payload Protocol Identifier"), std::vector<std::string>{c.text});
        EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), c.code) << c.ppid;
    }
}

TEST_F(SctpTest, ChunkLengthBelowFourEndsTheWalk) {
    for (const char* length : {"0000", "0003"}) {
        sink.Clear();
        const int n = Load(2, kCommonHeader + "0300" + length + "00000010 0001F400");
        EXPECT_EQ(Decode(2, n), 2 + 12 + 4) << length;
        EXPECT_EQ(Values("Chunck Type").size(), 1u);
        EXPECT_TRUE(HasLabel("Error : Chunck Length below 4, the chunk walk ends here"));
    }
}

TEST_F(SctpTest, NothingIsReadPastThePacketEnd) {
    // The SACK claims 16 octets, the packet holds 8 of them; the octets
    // after the packet must not show.
    const int n = Load(2, kCommonHeader + "03000010 00000010");
    Load(2 + n, "77777777 77777777");
    EXPECT_EQ(Decode(2, n), 2 + n);
    EXPECT_TRUE(HasLabel("Error : Chunck Length reaches beyond the end of the packet"));
    EXPECT_EQ(Values("Octet-4"), std::vector<std::string>{"10"});
    EXPECT_FALSE(HasLabel("Octet-5"));
    for (const auto& l : Lines()) EXPECT_EQ(l.value.find("77"), std::string::npos) << l.value;

    // A packet shorter than the common header, and a DATA chunk too short
    // for its own header.
    sink.Clear();
    EXPECT_EQ(Decode(2, 8), 10);
    EXPECT_FALSE(HasLabel("Source Port"));
    sink.Clear();
    const int m = Load(2, kCommonHeader + "0003000C 0000002A 0001 0005");
    EXPECT_EQ(Decode(2, m), 2 + m);
    EXPECT_TRUE(HasLabel("Error : DATA chunk too short for its header"));
    EXPECT_FALSE(HasLabel("TSN"));

    // Zero fill after the last chunk is no chunk either.
    sink.Clear();
    const int z = Load(2, kCommonHeader + "0B000004" + "00000000 00000000");
    EXPECT_EQ(Decode(2, z), 2 + 12 + 4);
    EXPECT_EQ(Values("Chunck Type").size(), 1u);
    EXPECT_FALSE(HasLabel("Error : Chunck Length below 4, the chunk walk ends here"));

    // One to three octets after the last chunk are no chunk.
    sink.Clear();
    const int k = Load(2, kCommonHeader + "0B000004" + "0000");
    EXPECT_EQ(Decode(2, k), 2 + 12 + 4);
    EXPECT_EQ(Values("Chunck Type").size(), 1u);
}

TEST_F(SctpTest, SuaHeader) {
    const int n =
        Load(2, kCommonHeader + DataChunkHeader(28, "00000004") + "01000701 0000000C 00000000");
    EXPECT_EQ(Decode(2, n), 2 + n);
    EXPECT_EQ(Values("Version", "(SUA)"), std::vector<std::string>{"01"});
    EXPECT_EQ(Values("Message Class", "(SUA)"), std::vector<std::string>{"07"});
    EXPECT_EQ(Values("Message Type", "(SUA)"), std::vector<std::string>{"01"});
    EXPECT_EQ(Values("Message Length", "(SUA)"), std::vector<std::string>{"12"});
}

// M2PA user data: header, BSN, FSN and priority, then the MTP3 message
// through the hub (an ITU-T signalling link test message).
TEST_F(SctpTest, M2paUserDataHandsItsMtp3MessageOn) {
    const int n =
        Load(2, kCommonHeader + DataChunkHeader(42, "00000005") +
                    "01000B01 0000001A 00FFFFFF 00000007 00" + "810180000011 20AABB" + "000000");
    EXPECT_EQ(Decode(2, n), 2 + 12 + 42);
    EXPECT_EQ(Values("Message Type", "(M2PA)"), std::vector<std::string>{"1, User Data"});
    EXPECT_EQ(Values("BSN", "(M2PA)"), std::vector<std::string>{"16777215"});
    EXPECT_EQ(Values("FSN", "(M2PA)"), std::vector<std::string>{"7"});
    EXPECT_TRUE(HasLabel("ITU-T - MTP Routing Label :"));
    EXPECT_EQ(qd.GetProtocolName(), "SCTP");
}

// The MTP3 message reaches the hub as a view with its SIF length beside it:
// the FSN and priority octets before the SIO keep their values.
TEST_F(SctpTest, M2paHandsItsMtp3MessageOnWithoutWritingTheBuffer) {
    const int n =
        Load(2, kCommonHeader + DataChunkHeader(42, "00000005") +
                    "01000B01 0000001A 00FFFFFF 00000007 00" + "810180000011 20AABB" + "000000");
    std::vector<int> before;
    for (int k = 2; k < 2 + n; ++k) before.push_back(qd.GetArrayByte(k));
    Decode(2, n);
    EXPECT_EQ(Values("Total Number of SIF octets/MSU (excl SIO)", "(MTPL3)"),
              std::vector<std::string>{"0x0008, 8"});
    for (int k = 2; k < 2 + n; ++k) EXPECT_EQ(qd.GetArrayByte(k), before[k - 2]) << k;
}

TEST_F(SctpTest, BiccPayloadGoesThroughTheHubAndTheIdentifierIsRestored) {
    const int n =
        Load(2, kCommonHeader + DataChunkHeader(22, "00000008") + "0100 00000001" + "0000");
    const int ppid = 2 + 12 + 12;
    EXPECT_EQ(Decode(2, n), 2 + 12 + 22);
    EXPECT_EQ(qd.GetArrayByte(ppid), 0);
    EXPECT_EQ(qd.GetArrayByte(ppid + 1), 0);
    EXPECT_EQ(qd.GetArrayByte(ppid + 2), 0);
    EXPECT_EQ(qd.GetArrayByte(ppid + 3), 8);
    EXPECT_TRUE(HasLabel("BICC Decoding not implemented yet."));
    EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), 8);
}

TEST_F(SctpTest, GcpPayloadIsHandedOnAndTheWalkGoesOnUnderSctp) {
    const int n =
        Load(2, kCommonHeader + DataChunkHeader(24, "00000007") + "A1063004 02010100" + "0B000004");
    EXPECT_EQ(Decode(2, n), 2 + n);
    EXPECT_EQ(Values("Payload Protocol Identifier"),
              std::vector<std::string>{"00 00 00 07, H.248 (GCP)"});
    EXPECT_EQ(quorvan::GetSctpPayloadProtocolCode(qd), 7);
    EXPECT_EQ(Values("Chunck Type"),
              (std::vector<std::string>{"DATA, Payload", "COOKIE ACK, Cookie Acknowledgement"}));
    EXPECT_EQ(qd.GetProtocolName(), "SCTP");
}

TEST_F(SctpTest, PacketFarIntoTheBufferIsWalkedToItsEnd) {
    const int first = 3900;
    std::string chunks;
    for (int i = 0; i < 10; ++i) chunks += "04000008 0000000" + std::to_string(i);
    const int n = Load(first, kCommonHeader + chunks);
    EXPECT_EQ(Decode(first, n), first + n);
    EXPECT_EQ(Values("Chunck Type").size(), 10u);
    EXPECT_EQ(Values("Octet-4").back(), "09");
}

}  // namespace
