// BSSAP messages through MTP3 and SCCP (UDT to subsystem 254) with the
// shipped BSSMAP table file, compared with tshark: the BSSAP PDU type, the
// DLCI's SAPI, the BSSMAP message type and the order of the elements
// (bssap.pdu_type, bssap.dlci.sapi, gsm_a.bssmap.msgtype,
// gsm_a.bssmap.elem_id). One message per message type of the table is
// written from the table itself, every listed element present; the
// Handover Request Acknowledge of the corpus capture is compared as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "framework/DataTypes.h"
#include "tests/bssap/BssapFixture.h"
#include "tests/bssap/BssapOracle.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

// Element values that tshark's decoders take whole; others get one octet.
const std::map<int, std::vector<std::uint8_t>> kValues = {
    {0x04, {0x20}},                                // Cause
    {0x05, {0x01, 0x00, 0x01, 0x00, 0x02}},        // Cell Identifier: LAC and CI
    {0x1A, {0x01, 0x00, 0x01, 0x00, 0x02}},        // Cell Identifier List
    {0x09, {0x01, 0x02, 0x03, 0x04}},              // TMSI
    {0x0B, {0x01, 0x08, 0x01}},                    // Channel Type: speech, full rate
    {0x12, {0x33, 0x19, 0xA2}},                    // Classmark 2
    {0x1E, {0x01, 0x01}},                          // CIC List
    {0x37, {0x00, 0x00, 0x00, 0x10, 0x00}},        // Group Call Reference
    {0x4A, {0x01, 0x00, 0x01, 0x00, 0x02}},        // Network Element Identity
    {0x08, {0x08, 0x29, 0x47, 0x80, 0, 0, 0, 0}},  // IMSI
    {0x29, {0x08, 0x29, 0x47, 0x80, 0, 0, 0, 0}},  // Mobile Identity
    {0x6C, {0x08, 0x29, 0x47, 0x80, 0, 0, 0, 0}},  // Talker Identity
    {0x17, {0x05, 0x24, 0x11, 0x03, 0x33, 0x19, 0xA2, 0x08, 0x29, 0x47, 0x80, 0, 0, 0, 0, 0}},
    {0x44, {0x00}},  // Location Type
    {0x47, {0x00}},  // LCS Cause
};

// Message types whose element list tshark (4.0) gives only in part; for
// these its list must be a subsequence of ours.
const std::map<int, const char*> kTsharkPartial = {
    {0x07, "tshark takes VSTK Information of 16 octets only"},
    {0x10, "tshark decodes the transparent container as ASN.1 and stops"},
    {0x11, "tshark decodes the transparent container as ASN.1 and stops"},
    {0x1F, "tshark gives Mobile Identity no element id after Layer 3 Information"},
    {0x2B, "tshark gives LCS Client Type and LCS QoS no element id"},
    {0x2D, "tshark takes Deciphering Keys of 15 octets only"},
    {0x2E, "tshark gives LCS Cause no element id"},
    {0x3A, "tshark does not walk Connectionless Information"},
    {0x4D, "tshark stops after Talker Priority"},
    {0x50, "tshark looks for a second Resource Indication Method"},
    {0x51, "tshark looks for a second Resource Indication Method"},
    {0x62, "tshark numbers Application Data 0x7A"},
    {0x63, "tshark numbers Application Data Information otherwise"},
    {0x70, "tshark ends Internal Handover Required after the codec list"},
    {0x73, "tshark lists Internal Handover Enquiry otherwise"},
};

struct Fields {
    std::string pduType, sapi, messageType, elements;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "pdu " << f.pduType << " sapi " << f.sapi << " type " << f.messageType
               << " elements [" << f.elements << "]";
}

std::string Hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (!list.empty() && start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        out.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t k = 0;
    for (const std::string& item : whole) {
        if (k < part.size() && part[k] == item) ++k;
    }
    return k == part.size();
}

class BssmapTsharkTest : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        UseShippedTable();
        for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 3, "SCCP");
        qd.GetMTPData().mtp3Standard = 2;
    }

    // One message per listed message type, every element present (optional
    // Talker Priority left out: tshark stops after it).
    std::vector<std::vector<std::uint8_t>> MessagesOfTable(std::vector<int>& types) {
        Lay(1, "00 02 21 00");  // loads the tables
        DecodeBssap(qd, IeCellsFrom(qd, 0), 4, " ", "BSSAP");
        const IeTables& t = GetBssmapState(qd).tables;
        std::vector<std::vector<std::uint8_t>> out;
        for (int type = 0; type < kIeCodes; ++type) {
            const MessageIeList& list = t.lists[static_cast<std::size_t>(type)]
                                               [static_cast<std::size_t>(IeListKind::kBoth)];
            if (!t.messageDefined[static_cast<std::size_t>(type)] || !list.present) continue;
            std::vector<std::uint8_t> m = {static_cast<std::uint8_t>(type)};
            bool inChoice = false;
            for (int k = list.first; k < list.first + list.count; ++k) {
                const IeSetupEntry& e = t.entries[static_cast<std::size_t>(k)];
                if (e.iei == 0x6A && e.presence != "M") continue;
                // Of a choice of alternatives only the first.
                if (e.alternative && inChoice) continue;
                inChoice = e.alternative;
                m.push_back(static_cast<std::uint8_t>(e.iei));
                const auto known = kValues.find(e.iei);
                std::vector<std::uint8_t> value =
                    known != kValues.end() ? known->second : std::vector<std::uint8_t>{0x01};
                if ((e.format & kIeL) != 0) {
                    m.push_back(static_cast<std::uint8_t>(value.size()));
                } else if ((e.format & kIeD) != 0) {
                    value = {0x00, 0x00};
                    m.push_back(0);
                    m.push_back(2);
                } else if ((e.format & kIeV) != 0) {
                    value.assign(static_cast<std::size_t>(
                                     t.iei[static_cast<std::size_t>(e.iei)].fixedLength),
                                 0x01);
                } else {
                    value.clear();
                }
                m.insert(m.end(), value.begin(), value.end());
            }
            std::vector<std::uint8_t> bssap = {0x00, static_cast<std::uint8_t>(m.size())};
            bssap.insert(bssap.end(), m.begin(), m.end());
            out.push_back(Msu(bssap));
            types.push_back(type);
        }
        return out;
    }

    // Decodes one MSU (SIO first) through the hub's MTP3 path.
    Fields Decode(const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsu(qd, msu);
        Fields f;
        for (const Line& l : Lines()) {
            if (l.label == "Discrimination parameter") {
                f.pduType = Hex(l.value.find(", 1,") != std::string::npos ? 1 : 0);
            } else if (l.label == "SAPI - Service Access Point Identifier") {
                f.sapi = Hex(std::stoi(l.value.substr(l.value.find(", ") + 2)));
            } else if (l.label == "Message Type" && l.marker == "(BSSMAP)") {
                f.messageType = Hex(std::stoi(l.value));
            } else if (l.marker == "(BSSMAP)" && l.value.starts_with("Tag = 0x")) {
                if (!f.elements.empty()) f.elements += ",";
                f.elements += "0x";
                for (const char c : l.value.substr(8, 2))
                    f.elements += static_cast<char>(std::tolower(c));
            }
        }
        return f;
    }

    std::vector<Fields> Oracle(const std::string& capture, const std::string& options = "") {
        const auto rows = ts::TsharkFields(
            capture,
            {"bssap.pdu_type", "bssap.dlci.sapi", "gsm_a.bssmap.msgtype", "gsm_a.bssmap.elem_id"},
            options);
        std::vector<Fields> out;
        if (!rows) return out;
        for (const auto& row : *rows) {
            Fields f;
            std::string* cells[] = {&f.pduType, &f.sapi, &f.messageType, &f.elements};
            for (std::size_t k = 0; k < 4 && k < row.size(); ++k) *cells[k] = row[k];
            out.push_back(f);
        }
        return out;
    }
};

TEST_F(BssmapTsharkTest, EveryMessageTypeOfTheTable) {
    std::vector<int> types;
    const auto msus = MessagesOfTable(types);
    ASSERT_GT(msus.size(), 80U);
    const std::string capture = Folder() + "/bssmap.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto oracle = Oracle(capture);
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const Fields ours = Decode(msus[k]);
        const Fields& theirs = oracle[k];
        EXPECT_EQ(ours.pduType, theirs.pduType) << Hex(types[k]);
        EXPECT_EQ(ours.messageType, theirs.messageType) << Hex(types[k]);
        EXPECT_EQ(ours.messageType, Hex(types[k]));
        EXPECT_EQ(sink.Text().find("Madatory"), std::string::npos) << sink.Text();
        const auto partial = kTsharkPartial.find(types[k]);
        if (partial == kTsharkPartial.end()) {
            EXPECT_EQ(ours.elements, theirs.elements) << Hex(types[k]);
        } else {
            EXPECT_TRUE(IsSubsequence(Split(theirs.elements), Split(ours.elements)))
                << Hex(types[k]) << " (" << partial->second << ") ours " << ours.elements
                << " tshark " << theirs.elements;
        }
    }
}

TEST_F(BssmapTsharkTest, DtapHeaderSapi) {
    // DLCI with SAPI 0 and 3; the DTAP message itself is the DTAP engine's.
    const std::vector<std::vector<std::uint8_t>> msus = {
        Msu({0x01, 0x00, 0x03, 0x05, 0x04, 0x0B}),
        Msu({0x01, 0x03, 0x03, 0x09, 0x01, 0x00}),
        Msu({0x01, 0x80, 0x03, 0x05, 0x04, 0x0B}),
    };
    const std::string capture = Folder() + "/dtap.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto oracle = Oracle(capture);
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const Fields ours = Decode(msus[k]);
        EXPECT_EQ(ours.pduType, oracle[k].pduType) << k;
        EXPECT_EQ(ours.sapi, oracle[k].sapi) << k;
    }
}

TEST_F(BssmapTsharkTest, CorpusHandoverRequestAcknowledge) {
    const std::string capture = ts::CorpusPath("captures/bssmap_over_sccp_m3ua_alink.pcap");
    if (capture.empty()) GTEST_SKIP() << ts::CorpusAbsent();
    const auto packets = ts::ReadCaptureFile(capture);
    ASSERT_TRUE(packets.has_value());
    // Connection-oriented data (DT1) taken for BSSAP on both sides.
    const auto oracle = Oracle(capture, "-o sccp.default_payload:bssap");
    qd.SetSccpCoDefault("BSSAP");
    ASSERT_EQ(oracle.size(), packets->size());
    int compared = 0;
    for (std::size_t frame = 0; frame < packets->size(); ++frame) {
        if (oracle[frame].messageType.empty()) continue;
        for (const auto& sccp : ts::SccpMessagesOf((*packets)[frame])) {
            std::vector<std::uint8_t> msu = kItuMtp3Header;
            msu.insert(msu.end(), sccp.begin(), sccp.end());
            const Fields ours = Decode(msu);
            EXPECT_EQ(ours, oracle[frame]) << "frame " << frame + 1 << "\n" << sink.Text();
            EXPECT_EQ(ours.messageType, "0x12");
            ++compared;
        }
    }
    EXPECT_EQ(compared, 1);
}

}  // namespace
}  // namespace quorvan::bssaptest
