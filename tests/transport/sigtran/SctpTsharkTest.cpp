// Ethernet, IPv4 and SCTP decoding checked against tshark, field by field, on
// the shared corpus captures and on frames written with text2pcap at test
// time: every Ethernet/IPv4/SCTP frame decodes down to M3UA without an error
// line and agrees with tshark on addresses, protocol, lengths, ports,
// verification tag, chunk types, TSN, stream and payload protocol.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/transport/support/PcapTestReader.h"

namespace {

namespace fs = std::filesystem;
namespace ts = quorvan::testsupport;
using quorvan::QuorvanDecoder;

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// Hex octets separated by blanks ("00 E5 63 64") as a number.
unsigned long HexNumber(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c != ' ') digits += c;
    return digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
}

// The chunk type texts that the decoder prints, by chunk type.
const std::map<std::string, int> kChunkTypeByText = {
    {"DATA, Payload", 0},
    {"INIT, Initiation", 1},
    {"INIT ACK, Initiation Acknowledgement", 2},
    {"SACK, Selective Acknowledgement", 3},
    {"HEARTBEAT, Heartbeat Request", 4},
    {"HEARTBEAT ACK, Heartbeat Acknowledgement", 5},
    {"ABORT, Abort", 6},
    {"SHUTDOWN, Shutdown", 7},
    {"SHUTDOWN ACK, Shutdown Acknowledgement", 8},
    {"ERROR, Operation Error", 9},
    {"COOKIE ECHO, State Cookie", 10},
    {"COOKIE ACK, Cookie Acknowledgement", 11},
    {"SHUTDOWN COMPLETE, Shutdown Complete", 14},
};

// The fields compared, as text in tshark's forms.
struct FrameFields {
    std::string ipSource, ipDestination, ipProtocol, ipTotalLength;
    std::string sourcePort, destinationPort, verificationTag;
    std::vector<std::string> chunkTypes, tsns, streams, payloadProtocols;

    bool operator==(const FrameFields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FrameFields& f) {
    const auto list = [&out](const std::vector<std::string>& v) {
        out << "[";
        for (const auto& s : v) out << s << " ";
        out << "]";
    };
    out << f.ipSource << ">" << f.ipDestination << " proto " << f.ipProtocol << " len "
        << f.ipTotalLength << " ports " << f.sourcePort << ">" << f.destinationPort << " vtag "
        << f.verificationTag << " chunks ";
    list(f.chunkTypes);
    out << " tsn ";
    list(f.tsns);
    out << " sid ";
    list(f.streams);
    out << " ppid ";
    list(f.payloadProtocols);
    return out;
}

// What one frame printed.
struct Decoded {
    FrameFields fields;
    std::vector<std::string> errorLines;
    int m3uaHeaders = 0;  // M3UA messages decoded
};

Decoded DecodeFrame(QuorvanDecoder& qd, quorvan::StringOutputSink& sink,
                    const std::vector<std::uint8_t>& frame) {
    sink.Clear();
    qd.ClearMessageBuffer();
    for (std::size_t i = 0; i < frame.size(); ++i)
        qd.SetOctetDecimal(2 + static_cast<int>(i), frame[i]);
    qd.Set_MTPData_TotalSIFOctets(static_cast<int>(frame.size()));
    qd.DecodeMessageOctets(2, -1, 1026, 0, 0);

    Decoded d;
    for (const std::string& line : Split(sink.Text(), '\n')) {
        const std::string text = line.substr(0, line.find('\r'));
        if (text.find("Error :") != std::string::npos || text.find("ERROR :") != std::string::npos)
            d.errorLines.push_back(text);
        if (text.size() < 15 || text[0] != '(') continue;
        const std::string marker = Trim(text.substr(0, 12));
        const std::string rest = text.substr(15);
        if (marker == "(M3UA)" && Trim(rest).starts_with("Common Message Header")) ++d.m3uaHeaders;
        if (rest.size() < 62 || rest.compare(60, 2, ": ") != 0) continue;
        const std::string label = Trim(rest.substr(0, 60));
        const std::string value = rest.substr(62);
        FrameFields& f = d.fields;
        if (marker == "(IP-V4)") {
            if (label == "Source IP Address") f.ipSource = value;
            if (label == "Destination IP Address") f.ipDestination = value;
            if (label == "Protocol") f.ipProtocol = value.substr(0, value.find(','));
            if (label == "Total Length") f.ipTotalLength = value;
        } else if (marker == "(SCTP)") {
            char hex[16];
            if (label == "Source Port") f.sourcePort = value;
            if (label == "Destination Port") f.destinationPort = value;
            if (label == "Verification Tag") {
                std::snprintf(hex, sizeof hex, "0x%08lx", HexNumber(value));
                f.verificationTag = hex;
            }
            if (label == "Chunck Type") {
                const auto it = kChunkTypeByText.find(value);
                f.chunkTypes.push_back(it == kChunkTypeByText.end() ? value
                                                                    : std::to_string(it->second));
            }
            if (label == "TSN") f.tsns.push_back(std::to_string(HexNumber(value)));
            if (label == "Stream Identifier") {
                std::snprintf(hex, sizeof hex, "0x%04lx", HexNumber(value));
                f.streams.push_back(hex);
            }
            if (label == "Payload Protocol Identifier") {
                f.payloadProtocols.push_back(
                    std::to_string(HexNumber(value.substr(0, value.find(',')))));
            }
        }
    }
    return d;
}

// tshark's view of every frame of the file.
std::vector<FrameFields> TsharkView(const std::string& path) {
    const auto rows = ts::TsharkFields(
        path, {"ip.src", "ip.dst", "ip.proto", "ip.len", "sctp.srcport", "sctp.dstport",
               "sctp.verification_tag", "sctp.chunk_type", "sctp.data_tsn_raw", "sctp.data_sid",
               "sctp.data_payload_proto_id"});
    std::vector<FrameFields> frames;
    if (!rows) return frames;
    for (const auto& row : *rows) {
        const auto cell = [&row](std::size_t i) { return i < row.size() ? row[i] : ""; };
        const auto first = [&](std::size_t i) {
            const auto parts = Split(cell(i), ',');
            return parts.empty() ? std::string() : parts.front();
        };
        FrameFields f{first(0),
                      first(1),
                      first(2),
                      first(3),
                      first(4),
                      first(5),
                      first(6),
                      Split(cell(7), ','),
                      Split(cell(8), ','),
                      Split(cell(9), ','),
                      Split(cell(10), ',')};
        frames.push_back(std::move(f));
    }
    return frames;
}

struct FileResult {
    int sctpFrames = 0;
    int m3uaChunks = 0;
};

// Decodes every Ethernet frame of the capture and compares it with tshark.
// m3uaErrorsExpected: M3UA error lines are accepted (a capture of an old
// M3UA draft, whose parameters the RFC decoder does not know).
FileResult CompareCapture(const std::string& path, bool m3uaErrorsExpected = false) {
    FileResult result;
    const auto packets = ts::ReadCaptureFile(path);
    EXPECT_TRUE(packets.has_value()) << path;
    if (!packets) return result;
    const std::vector<FrameFields> expected = TsharkView(path);
    EXPECT_EQ(expected.size(), packets->size()) << path;

    platform::HeadlessUi ui;
    QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    qd.StartPrinterSession();
    for (std::size_t i = 0; i < packets->size() && i < expected.size(); ++i) {
        const ts::CapturedPacket& packet = (*packets)[i];
        if (packet.linkType != 1) continue;
        const Decoded d = DecodeFrame(qd, sink, packet.octets);
        const FrameFields& want = expected[i];
        const std::string where = path + " frame " + std::to_string(i + 1);
        if (want.ipProtocol.empty()) {
            EXPECT_TRUE(d.fields.ipSource.empty()) << where;
            continue;
        }
        EXPECT_EQ(d.fields, want) << where;
        if (want.ipProtocol != "132") continue;
        ++result.sctpFrames;
        const int m3ua = static_cast<int>(
            std::count(want.payloadProtocols.begin(), want.payloadProtocols.end(), "3"));
        result.m3uaChunks += m3ua;
        EXPECT_EQ(d.m3uaHeaders, m3ua) << where;
        for (const std::string& line : d.errorLines) {
            if (m3uaErrorsExpected && line.starts_with("(M3UA)")) continue;
            ADD_FAILURE() << where << ": " << line;
        }
    }
    return result;
}

TEST(SctpTsharkTest, CorpusEthernetCapturesAgreeWithTshark) {
    if (ts::CorpusCaptureFolder().empty()) GTEST_SKIP() << ts::CorpusAbsent();
    if (!ts::TsharkAvailable()) GTEST_SKIP() << "tshark absent";
    int files = 0;
    int sctpFrames = 0;
    int m3uaChunks = 0;
    for (const auto& entry : fs::directory_iterator(ts::CorpusCaptureFolder())) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".pcap") continue;
        const auto packets = ts::ReadCaptureFile(path);
        if (!packets || packets->empty() || packets->front().linkType != 1) continue;
        ++files;
        const bool draft = entry.path().filename().string().find("draft6") != std::string::npos;
        const FileResult r = CompareCapture(path, draft);
        sctpFrames += r.sctpFrames;
        m3uaChunks += r.m3uaChunks;
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(sctpFrames, 0);
    EXPECT_GT(m3uaChunks, 0);
}

// Frames built here: Ethernet (optionally VLAN-tagged) / IPv4 / SCTP, with
// trailer octets after the IPv4 packet.
std::vector<std::uint8_t> Frame(bool vlan, const std::string& sctpHex, int trailer) {
    std::vector<std::uint8_t> sctp = ts::HexOctets(sctpHex);
    std::vector<std::uint8_t> frame = ts::HexOctets("020000000001 020000000002");
    if (vlan) {
        const auto tag = ts::HexOctets("8100 2064");
        frame.insert(frame.end(), tag.begin(), tag.end());
    }
    const int total = 20 + static_cast<int>(sctp.size());
    const auto ip = ts::HexOctets(
        "0800 4500" + std::string(1, "0123456789abcdef"[total >> 12]) +
        "0123456789abcdef"[(total >> 8) & 15] + "0123456789abcdef"[(total >> 4) & 15] +
        "0123456789abcdef"[total & 15] + "1234 4000 4084 0000 0A000001 0A000002");
    frame.insert(frame.end(), ip.begin(), ip.end());
    frame.insert(frame.end(), sctp.begin(), sctp.end());
    frame.insert(frame.end(), static_cast<std::size_t>(trailer), 0);
    return frame;
}

TEST(SctpTsharkTest, Text2pcapFramesAgreeWithTshark) {
    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
        GTEST_SKIP() << "tshark or text2pcap is absent";
    const std::string header = "0B59 0B5A 00C0FFEE 00000000";
    // M3UA heartbeat ack of 29 octets: header and Heartbeat Data of 21.
    const std::string beatAck = "01000306 0000001D 00090015" + std::string(2 * 17, 'A');
    const std::string aspUp = "01000301 00000008";
    const std::vector<std::vector<std::uint8_t>> frames = {
        // DATA of 45 octets with 3 padding octets, then a SACK; 6 trailer octets.
        Frame(true,
              header + "0003002D 00000064 0003 0007 00000003" + beatAck + "000000" +
                  "03000010 00000064 0000FFFF 00000000",
              6),
        // DATA with an unknown payload protocol, then DATA with M3UA.
        Frame(false,
              header + "00030015 00000001 0001 0000 0000002E 0102030405 000000" +
                  "00030018 00000002 0001 0001 00000003" + aspUp,
              0),
        // INIT, and a HEARTBEAT bundled with a COOKIE ACK.
        Frame(false, header + "01000014 11223344 0001F400 000A 000A 00000001", 4),
        Frame(false, header + "0400000C 00010008 CAFEBABE" + "0B000004", 0),
        // BICC and SUA payloads.
        Frame(false, header + "00030018 00000003 0002 0000 00000008 0000000100000000", 0),
        Frame(false, header + "00030018 00000004 0002 0001 00000004 0100070100000008", 0),
    };
    const fs::path file =
        fs::temp_directory_path() / ("quorvan_sctp_" + std::to_string(::getpid()) + ".pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 1, file.string()));
    const FileResult r = CompareCapture(file.string());
    EXPECT_EQ(r.sctpFrames, static_cast<int>(frames.size()));
    EXPECT_EQ(r.m3uaChunks, 2);
    fs::remove(file);
}

}  // namespace
