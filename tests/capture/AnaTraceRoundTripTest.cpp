// Real messages through analyzer logs and back: the MTP3 messages, TCAP
// messages and Ethernet frames of corpus captures (their octets as tshark
// gives them) are written as synthetic logs of every layout that carries
// them, read back by the reader, and the octets handed on must equal the
// originals; tshark then decodes the octets handed on exactly as the
// originals.
#include <cstdio>
#include <set>

#include "tests/capture/AnaTraceFixture.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/support/CorpusFolder.h"

namespace quorvan::anatracetest {
namespace {

using capturetest::ShellOutput;
using capturetest::ToolAvailable;

// How tshark reads captures of the user link type 147 as TCAP.
constexpr const char* kUserDltTcap =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"tcap\",\"0\",\"\",\"0\",\"\"'";

// The octets of every packet, upper-case hex, from `tshark -T json -x`.
std::vector<std::string> PacketOctets(const std::string& capture, const std::string& options) {
    const std::string json =
        ShellOutput("tshark -r '" + capture + "' " + options + " -T json -x 2>/dev/null");
    std::vector<std::string> packets;
    constexpr std::string_view kKey = "\"frame_raw\": [";
    for (auto at = json.find(kKey); at != std::string::npos; at = json.find(kKey, at + 1)) {
        const auto open = json.find('"', at + kKey.size());
        const auto close = json.find('"', open + 1);
        if (open == std::string::npos || close == std::string::npos) break;
        std::string hex = json.substr(open + 1, close - open - 1);
        for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        packets.push_back(hex);
    }
    return packets;
}

std::vector<int> Octets(const std::string& hex) {
    std::vector<int> octets;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        octets.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return octets;
}

std::string Bits(int octet) {
    std::string bits;
    for (int b = 7; b >= 0; --b) bits.push_back((octet >> b & 1) != 0 ? '1' : '0');
    return bits;
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

char HexDigit(int v) {
    return "0123456789ABCDEF"[v & 0xF];
}

std::string Hex2(int octet) {
    return {HexDigit(octet >> 4), HexDigit(octet)};
}

// One log of a layout holding every packet.
std::string RenderLog(int format, const std::vector<std::string>& packets) {
    std::string log;
    auto line = [&log](const std::string& text) { log += text + "\r\n"; };
    if (format == 6) {
        line("Time\tMs\tLink\tLength DPC OPC SLS CIC Message type Application");
        line(std::string(50, '-'));
    }
    if (format == 7) line("Octet Binary Hex Description");
    for (const std::string& packet : packets) {
        const std::vector<int> octets = Octets(packet);
        switch (format) {
            case 1:
                line("*** TCAP Layer ***");
                for (int o : octets) line(Padded(Bits(o), 16) + "Field");
                line("**** TCAP DECODE COMPLETE ****");
                break;
            case 2:
                line("TCAP message, " + std::to_string(octets.size()) + " octets");
                for (int o : octets) line("  " + Padded(Bits(o), 10) + "Field");
                line("  Checksum");
                break;
            case 3:
            case 30: {
                line(std::string("  # |7654 3210 | ") +
                     (format == 3 ? "MTP Level 3" : "Ethernet II"));
                for (std::size_t i = 0; i < octets.size(); ++i) {
                    const std::string bits = Bits(octets[i]);
                    char number[24];
                    std::snprintf(number, sizeof number, "%3zu", i + 1);
                    line(std::string(number) + " |" + bits.substr(0, 4) + " " + bits.substr(4) +
                         " | Field");
                }
                line("");
                break;
            }
            case 4:
                line("*** Start of MTP(MTP) ***");
                for (std::size_t i = 0; i < octets.size(); ++i) {
                    char number[24];
                    std::snprintf(number, sizeof number, "%04zu", (i + 1) % 10000);
                    line(std::string(number) + std::string(10, ' ') + Hex2(octets[i]) + "  Field");
                }
                line("");
                line("");
                break;
            case 5:
                for (std::size_t i = 0; i < octets.size(); ++i) {
                    line(Bits(octets[i]) + (i == 0 ? "  Service information octet" : "  Field"));
                }
                line("Checksum");
                line("");
                break;
            case 6: {
                std::string text = "00 00 00";
                for (int o : octets) text += " " + Hex2(o);
                line(text);
                line("Summary text between messages");
                break;
            }
            case 7:
                for (std::size_t i = 0; i < octets.size(); ++i) {
                    line(std::to_string(i + 1) + " " + Bits(octets[i]) + " " + Hex2(octets[i]) +
                         (i == 0 ? " Service Indicator=" + std::to_string(octets[i] & 0xF) : ""));
                }
                line("Octet Binary Hex Description");
                break;
            default:
                break;
        }
    }
    return log;
}

// tshark's decode of a capture without its frame part (times and numbers).
std::string Dissection(const std::string& capture, const std::string& options) {
    const std::string text =
        ShellOutput("tshark -r '" + capture + "' " + options + " -V 2>/dev/null");
    std::string kept;
    bool inFrame = false;
    for (const std::string& line : SplitCrLf(text)) {
        if (line.starts_with("Frame "))
            inFrame = true;
        else if (!line.empty() && line.front() != ' ')
            inFrame = false;
        if (!inFrame) kept += line + "\n";
    }
    return kept;
}

struct Source {
    const char* capture;
    int linkType;
    const char* options;
    std::vector<int> formats;
};

class RoundTripTest : public AnaTraceTest {};

TEST_F(RoundTripTest, CorpusMessagesComeBackFromEveryLayout) {
    if (!ToolAvailable("tshark") || !ToolAvailable("text2pcap"))
        GTEST_SKIP() << "tshark and text2pcap are needed";
    const std::vector<Source> sources = {
        {"captures/derived_isup_mtp3.pcap", 141, "", {3, 4, 5, 6, 7}},
        {"captures/derived_tcap_map_wiki_samples.pcap", 147, kUserDltTcap, {1, 2}},
        {"captures/bssmap_over_sccp_m3ua_alink.pcap", 1, "", {30}},
    };
    std::set<std::string> checked;
    Reader().SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 \"MTP Level 3\" N x");
    Reader().SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 \"Ethernet II\" Y x");
    for (const Source& source : sources) {
        const std::string capture = testsupport::CorpusPath(source.capture);
        if (capture.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
        const std::vector<std::string> packets = PacketOctets(capture, source.options);
        ASSERT_FALSE(packets.empty()) << source.capture;
        for (int format : source.formats) {
            SCOPED_TRACE(std::string(source.capture) + ", layout " + std::to_string(format));
            // A summary line after the first is a message line only when it
            // is longer than 50 characters: 15 octets and more.
            std::vector<std::string> expected = packets;
            std::string options = source.options;
            if (format == 6) {
                ASSERT_GE(packets.front().size(), 30u);
                std::erase_if(expected, [](const std::string& p) { return p.size() < 30; });
                options += " -Y 'frame.len >= 15'";
            }
            handed.clear();
            DecodeText(RenderLog(format, packets));
            ASSERT_EQ(DataLines(), expected);
            // The same octets need tshark once.
            std::string key = options;
            for (const std::string& p : expected) key += " " + p;
            if (!checked.insert(key).second) continue;

            // The octets handed on, decoded by tshark as the originals.
            const fs::path hexFile = folder / "handed.txt";
            const fs::path pcap = folder / "handed.pcap";
            {
                std::ofstream out(hexFile, std::ios::binary);
                for (const std::string& data : DataLines()) {
                    const std::vector<int> octets = Octets(data);
                    for (std::size_t i = 0; i < octets.size(); ++i) {
                        if (i % 16 == 0) {
                            char offset[32];
                            std::snprintf(offset, sizeof offset, "%s%06zx", i == 0 ? "" : "\n", i);
                            out << offset;
                        }
                        out << ' ' << Hex2(octets[i]);
                    }
                    out << "\n\n";
                }
            }
            ASSERT_EQ(std::system(("text2pcap -q -l " + std::to_string(source.linkType) + " '" +
                                   hexFile.string() + "' '" + pcap.string() + "' >/dev/null 2>&1")
                                      .c_str()),
                      0);
            const std::string original = Dissection(capture, options);
            ASSERT_NE(original, "");
            EXPECT_EQ(Dissection(pcap.string(), source.options), original);
        }
    }
}

}  // namespace
}  // namespace quorvan::anatracetest
