// The ITU-T TCAP messages of the corpus captures decoded as raw TCAP data
// (":START_TCAP"), compared with tshark's dissection of the same frames
// (its MAP and CAMEL dissectors off, so that TCAP keeps the components):
// message type, transaction ids, component kinds, invoke and linked ids,
// operation and error codes, reject problems and the application context
// handed to the tracker. Skips without tshark or the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tcap/TcapTracker.h"
#include "tests/tcap/TcapOracleFixture.h"

using namespace tcaporacle;

namespace {

TEST_F(TcapOracleTest, CorpusMessagesAgreeWithTshark) {
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // The captures that carry TCAP.
        if (file.find("map") == std::string::npos && file.find("tcap") == std::string::npos &&
            file.find("m2pa") == std::string::npos)
            continue;
        for (const Frame& frame : Frames(file)) {
            Fields ours = Decode(frame.hex);
            // Without its MAP and CAMEL dissectors tshark leaves the
            // components of some dialogues undissected.
            if (frame.fields.components.empty()) {
                ours.components = ours.invokeIds = ours.linkedIds = ours.codes = ours.problems = "";
            }
            EXPECT_EQ(ours, frame.fields) << file << " frame " << frame.number;
            EXPECT_EQ(sink.Text().find("Error : "), std::string::npos)
                << file << " frame " << frame.number << "\n"
                << sink.Text();
            EXPECT_NE(sink.Text().find("::="), std::string::npos)
                << file << " frame " << frame.number;
            ++compared;
        }
        quorvan::Seams().tcap->ResetTcapValues(qd);
    }
    EXPECT_GT(compared, 60);
}

// Continue and End messages without a dialogue portion find their Begin;
// those whose Begin is not in the capture are reported and take the default.
TEST_F(TcapOracleTest, TransactionsFoundAcrossMessages) {
    const struct {
        const char* file;
        std::vector<std::string> foundIds;
        std::vector<std::string> missedIds;
    } kCases[] = {
        {"derived_tcap_camel_wiki_samples.pcap", {"13B8", "06F7"}, {"EC0F"}},
        {"pcapr_sigtran_map_sms_m2pa_m3ua.pcap", {"A5050001", "840001FF"}, {}},
    };
    for (const auto& c : kCases) {
        ui.ClearBoxes();
        quorvan::Seams().tcap->ResetTcapValues(qd);
        const auto frames = Frames(c.file);
        ASSERT_FALSE(frames.empty()) << c.file;
        for (const Frame& frame : frames) Decode(frame.hex);
        std::string boxes;
        for (const auto& b : ui.Boxes()) boxes += b.text + "\n";
        for (const auto& id : c.foundIds)
            EXPECT_EQ(boxes.find("= " + id), std::string::npos) << c.file << "\n" << boxes;
        for (const auto& id : c.missedIds)
            EXPECT_NE(boxes.find("= " + id), std::string::npos) << c.file << "\n" << boxes;
    }
}

// A dialogue dropped past the open-transaction limit: its Continue decodes
// to the octet as one whose Begin the trace never had, where with the
// default limit it finds its Begin.
TEST_F(TcapOracleTest, ADroppedTransactionDecodesAsOneWhoseBeginWasNeverSeen) {
    const auto frames = Frames("pcapr_sigtran_map_sms_m2pa_m3ua.pcap");
    const auto find = [&frames](const std::string& otid, const std::string& dtid) {
        const auto it = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) {
            return f.fields.otid == otid && f.fields.dtid == dtid;
        });
        return it == frames.end() ? nullptr : &*it;
    };
    const Frame* begin = find("a5050001", "");
    const Frame* other = find("c5050001", "");
    const Frame* continued = find("840001ff", "a5050001");
    ASSERT_TRUE(begin != nullptr && other != nullptr && continued != nullptr);

    // The Continue's text and the boxes, after the messages before it in a
    // new session.
    struct Seen {
        std::string text;
        std::string boxes;
        bool operator==(const Seen&) const = default;
    };
    auto& tcap = *quorvan::Seams().tcap;
    const auto continueAfter = [&](const std::vector<const Frame*>& before, std::int32_t limit) {
        tcap.ResetTcapValues(qd);
        tcap.SetOpenTransactionLimit(qd, limit);
        ui.ClearBoxes();
        for (const Frame* f : before) Decode(f->hex);
        Decode(continued->hex);
        Seen seen{sink.Text(), ""};
        for (const auto& b : ui.Boxes()) seen.boxes += b.text + "\n";
        return seen;
    };
    const Seen kept =
        continueAfter({begin, other}, quorvan::CTcapOID::kDefaultOpenTransactionLimit);
    const Seen dropped = continueAfter({begin, other}, 1);
    const Seen never = continueAfter({other, other}, 1);
    EXPECT_EQ(kept.boxes.find("Can not find 'Begin Msg'"), std::string::npos) << kept.boxes;
    EXPECT_NE(dropped.boxes.find("Can not find 'Begin Msg' for otid = 840001FF, dtid = A5050001"),
              std::string::npos)
        << dropped.boxes;
    EXPECT_TRUE(dropped == never) << dropped.boxes << "\n----\n" << never.boxes;
    EXPECT_NE(dropped.text.find("::="), std::string::npos) << dropped.text;
}

// The MAP components of version 3 dialogues interpreted with the shipped
// MAP modules agree with tshark's MAP dissector: operation names, IMSI and
// MSISDN contents and error codes. Ends and continues without a dialogue
// portion find the context of their invoke.
TEST_F(TcapOracleTest, MapVersion3ComponentsAgreeWithTshark) {
    const MapComparison seen = CompareMapComponents("MAPV3");
    EXPECT_GT(seen.operations, 15);
    EXPECT_GT(seen.identities, 5);
}

}  // namespace

namespace {

// The MAP dialogue information of a dialogue portion, interpreted with the
// default dialogue module, agrees with tshark's MAP-OpenInfo.
TEST_F(TcapOracleTest, MapOpenInfoAgreesWithTshark) {
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
    qd.Set_ITU_TCAP_DUI_Decoding(true);
    const std::string file = "derived_tcap_map_wiki_samples.pcap";
    const auto rows =
        ts::TsharkFields(folder + "/" + file,
                         {"frame.number", "gsm_map.dialogue.destinationReference",
                          "gsm_map.dialogue.originationReference"},
                         std::string(kUserDlt) + " -Y gsm_map.dialogue.map_open_element");
    ASSERT_TRUE(rows && !rows->empty());
    int compared = 0;
    for (const Frame& frame : Frames(file)) {
        for (const auto& row : *rows) {
            if (row.size() < 3 || row[0] != frame.number) continue;
            Decode(frame.hex);
            const std::string& text = sink.Text();
            EXPECT_NE(text.find("map-open"), std::string::npos) << text;
            for (const auto& [label, value] : {std::pair{"destinationReference ", row[1]},
                                               std::pair{"originationReference ", row[2]}}) {
                if (value.empty()) continue;
                std::string upper = value;
                for (char& c : upper)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                EXPECT_NE(text.find(label + upper + "'H"), std::string::npos) << text;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace

namespace {

// The total length openssl asn1parse gives the first element of the file:
// header and contents, or up to its closing end-of-contents octets; -1 when
// it cannot tell.
int OpensslTotalLength(const std::string& path) {
    const std::string command = "openssl asn1parse -inform DER -in '" + path + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    std::string out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
    const std::regex line(
        R"re(\s*([0-9]+):d=([0-9]+)\s+hl=([0-9]+)\s+l=\s*([0-9]+|inf)\s+(cons|prim):\s*(\S*))re");
    bool indefinite = false;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        const auto& m = *it;
        if (m[2] == "0") {
            if (m[4] != "inf") return std::stoi(m[3]) + std::stoi(m[4]);
            indefinite = true;
        } else if (indefinite && m[2] == "1" && m[6] == "EOC") {
            return std::stoi(m[1]) + 2;
        }
    }
    return -1;
}

// The BER element length of every corpus TCAP message agrees with openssl,
// indefinite lengths included; a message cut short has none.
TEST_F(TcapOracleTest, BerDataLengthAgreesWithOpenssl) {
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl not found";
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("quorvan-berlength-" + std::to_string(::getpid()) + ".der"))
                                 .string();
    int compared = 0;
    int indefinite = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.find("map") == std::string::npos && file.find("tcap") == std::string::npos &&
            file.find("m2pa") == std::string::npos)
            continue;
        for (const Frame& frame : Frames(file)) {
            std::vector<std::uint8_t> octets;
            for (std::size_t i = 0; i + 1 < frame.hex.size(); i += 2)
                octets.push_back(
                    static_cast<std::uint8_t>(std::stoi(frame.hex.substr(i, 2), nullptr, 16)));
            // The message as it came, and again with an indefinite length
            // (the corpus has indefinite lengths inside messages only).
            std::vector<std::vector<std::uint8_t>> forms = {octets};
            if (octets.size() > 2 && octets[1] < 0x80) {
                std::vector<std::uint8_t> open = {octets[0], 0x80};
                open.insert(open.end(), octets.begin() + 2, octets.end());
                open.insert(open.end(), {0x00, 0x00});
                forms.push_back(open);
            }
            for (const auto& form : forms) {
                std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(form.data()),
                           static_cast<std::streamsize>(form.size()));
                const int expected = OpensslTotalLength(path);
                std::string hex;
                for (const std::uint8_t o : form) {
                    static constexpr char kDigits[] = "0123456789ABCDEF";
                    hex += kDigits[o >> 4];
                    hex += kDigits[o & 15];
                }
                EXPECT_EQ(quorvan::Seams().tcap->GetAsn1BerDataLength(hex), expected)
                    << file << " frame " << frame.number;
                ASSERT_GT(expected, 0) << file << " frame " << frame.number;
                if (form[1] == 0x80) ++indefinite;
                const std::string cut = hex.substr(0, static_cast<std::size_t>(expected - 1) * 2);
                EXPECT_EQ(quorvan::Seams().tcap->GetAsn1BerDataLength(cut), -1)
                    << file << " frame " << frame.number;
                ++compared;
            }
        }
    }
    std::filesystem::remove(path);
    EXPECT_GT(compared, 60);
    EXPECT_GT(indefinite, 0);
}

}  // namespace

namespace {

// Version 3 operations the corpus does not carry, built by hand in TCAP
// dialogues of their application contexts: the routing interrogation with its
// result (a roaming number inside two untagged CHOICEs), the roaming number
// and subscriber information enquiries and the GPRS routing interrogation.
// Operation codes and names, IMSI digits and the roaming number agree with
// tshark's MAP dissector, and nothing is left uninterpreted.
TEST_F(TcapOracleTest, HandBuiltMapVersion3OperationsAgreeWithTshark) {
    if (!ts::Text2pcapAvailable()) GTEST_SKIP() << "text2pcap not found";
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
    const std::vector<std::string> messages = {
        "62434804010203046B1A2818060700118605010101A00D600BA1090607040000010005036C1FA11D0201"
        "010201163015800791447712345678830100860791447700000001",
        "64274904010203046C1FA21D0201013018020116A313890832140000000040F0040791447799999999",
        "624A4804010203046B1A2818060700118605010101A00D600BA1090607040000010003036C26A1240201"
        "01020104301C800832140000000010F0810791447700000002820791447712345678",
        "623E4804010203046B1A2818060700118605010101A00D600BA109060704000001001C036C1AA1180201"
        "010201463010800832140000000020F0A20480008100",
        "62414804010203046B1A2818060700118605010101A00D600BA1090607040000010021036C1DA11B0201"
        "010201183013800832140000000030F0820791447700000003",
    };
    std::vector<std::vector<std::uint8_t>> packets;
    for (const auto& m : messages) packets.push_back(ts::HexOctets(m));
    const std::string path = ts::UniqueTempPath("map-v3-hand.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(packets, 147, path));
    const std::vector<std::string> fields = {"frame.number", "gsm_old.localValue", "e212.imsi",
                                             "gsm_map.ch.roamingNumber", "_ws.col.Info"};
    const auto rows = ts::TsharkFields(path, fields, kUserDlt);
    std::filesystem::remove(path);
    ASSERT_TRUE(rows && rows->size() == messages.size());
    const std::regex opName(R"re(operationCode (-?[0-9]+) =  ([A-Za-z0-9-]+)\(MAPV3)re");
    const std::regex imsi(R"re(\bimsi ([0-9A-F]+)'H)re");
    quorvan::Seams().tcap->ResetTcapValues(qd);
    for (std::size_t k = 0; k < messages.size(); ++k) {
        Decode(messages[k]);
        const std::string& text = sink.Text();
        const auto& row = (*rows)[k];
        ASSERT_GE(row.size(), fields.size());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, opName)) << k << "\n" << text;
        EXPECT_EQ(m[1].str(), row[1]) << k;
        EXPECT_NE(row[4].find(" " + m[2].str()), std::string::npos) << k << ": " << row[4];
        ASSERT_TRUE(std::regex_search(text, m, imsi) == !row[2].empty()) << k << "\n" << text;
        if (!row[2].empty()) {
            std::string digits;
            const std::string hex = m[1];
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
                digits += hex[i + 1];
                digits += hex[i];
            }
            digits.erase(std::remove(digits.begin(), digits.end(), 'F'), digits.end());
            EXPECT_EQ(digits, row[2]) << k;
        }
        if (!row[3].empty()) {
            std::string roaming = row[3];
            roaming.erase(std::remove(roaming.begin(), roaming.end(), ':'), roaming.end());
            EXPECT_NE(Lower(text).find("roamingnumber " + roaming + "'h"), std::string::npos)
                << k << "\n"
                << text;
        }
        EXPECT_EQ(text.find("Skipping interpretation"), std::string::npos) << k << "\n" << text;
        EXPECT_EQ(text.find("Error : "), std::string::npos) << k << "\n" << text;
    }
}

}  // namespace
