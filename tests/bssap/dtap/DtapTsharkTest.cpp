// DTAP messages with the shipped DTAP table file, compared with tshark (user
// link type with the gsm_a_dtap dissector): protocol discriminator,
// transaction identifier, skip indicator, send sequence number, message type
// and the element identifiers (gsm_a.dtap.elem_id and gsm_a.common.elem_id;
// tshark names an element whose tag fills the high half by that half). One
// message per listed message type of the table is written from the table
// itself, every listed element present. The NAS-PDUs of the corpus RANAP
// capture are compared as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "tests/bssap/BssapFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kUserDlt =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'";

// Contents that tshark's element decoders take whole; others get one octet
// (or the element's fixed length).
const std::map<int, std::vector<std::uint8_t>> kValues = {
    {0x04, {0xA0}},                               // Bearer capability: speech
    {0x08, {0xE0, 0x90}},                         // Cause 16
    {0x11, {0x33, 0x19, 0xA2}},                   // Classmark 2
    {0x13, {0x62, 0xF2, 0x20, 0x00, 0x01}},       // LAI
    {0x17, {0xF4, 0x01, 0x02, 0x03, 0x04}},       // Mobile identity: TMSI
    {0x18, {0xF4, 0x01, 0x02, 0x03, 0x04}},       // Allocated P-TMSI
    {0x23, {0xF4, 0x01, 0x02, 0x03, 0x04}},       // MS identity
    {0x1C, {0xA1, 0x03, 0x02, 0x01, 0x01}},       // Facility: an invoke id
    {0x1E, {0x80, 0x88}},                         // Progress indicator
    {0x2C, {0x31}},                               // Keypad facility
    {0x34, {0x01}},                               // Signal
    {0x5C, {0x81, 0x21, 0x43}},                   // Calling party BCD number
    {0x5E, {0x81, 0x21, 0x43}},                   // Called party BCD number
    {0x4C, {0x81, 0x21, 0x43}},                   // Connected number
    {0x74, {0x81, 0x21, 0x43}},                   // Redirecting party BCD number
    {0x7E, {0x00, 0x01}},                         // User-user
    {0x7F, {0x00}},                               // SS version indicator
    {260, {0x62, 0xF2, 0x20, 0x00, 0x01}},        // LAI (untagged)
    {313, {0x62, 0xF2, 0x20, 0x00, 0x01, 0x01}},  // RAI
    {268, {0x00, 0x01, 0x00}},                    // RP-DATA towards the network
    {273, {0x01, 0x01}},                          // Cell description
    {310, {0x01, 0x00}},                          // MS network capability
    {314, {0x13, 0x42, 0x00}},                    // MS radio access capability
    {328, {0x01}},                                // APDU data
};

// Messages whose later elements tshark (4.0) does not look for; there its
// tags must be among ours.
const std::map<std::pair<int, int>, const char*> kTsharkPartial = {
    {{3, 0x02}, "tshark ends Call Proceeding after Network call control capabilities"},
    {{3, 0x05}, "tshark ends Setup (both directions) after the supported codec list"},
    {{3, 0x0E}, "tshark has no Emergency category in Emergency Setup"},
};

struct Fields {
    std::string pd, tiFlag, tio, tie, skip, seq, type, elements;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "pd " << f.pd << " ti " << f.tiFlag << "/" << f.tio << "/" << f.tie << " skip "
               << f.skip << " seq " << f.seq << " type " << f.type << " elements [" << f.elements
               << "]";
}

// What the header prints otherwise than tshark, as specified: a send
// sequence number for radio resources and short message control (whose
// standards have none), no transaction identifier for non-call-related SS.
Fields AsTheHeaderShowsIt(Fields f, int pd) {
    if (pd == 6 || pd == 9) f.seq.clear();
    if (pd == 11) f.tiFlag.clear(), f.tio.clear();
    return f;
}

std::string Hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

// The number after the bit map: "..000101, 5 = SETUP" gives 5.
int FieldNumber(const std::string& value) {
    const auto comma = value.find(", ");
    return comma == std::string::npos ? -1 : std::stoi(value.substr(comma + 2));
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

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// A type-1 element: its tag in the high half (not the type-2 tags A0-A4).
bool HighHalfTag(int iei) {
    return iei >= 0x80 && iei <= 0xFF && (iei & 0xF0) != 0xA0;
}

class DtapTsharkTest : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        SetDtapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/DTAP.ICF");
        ResetDtapTables(qd);
        PrepareDtapTables(qd);
        ASSERT_TRUE(GetDtapTables(qd).loaded);
    }

    // One message per common list of the table, every element present (of
    // the octets an element with its tag in the high half may have, the first).
    std::vector<std::vector<std::uint8_t>> MessagesOfTable(std::vector<std::pair<int, int>>& keys) {
        const DtapTableSet& t = GetDtapTables(qd);
        std::vector<std::vector<std::uint8_t>> out;
        for (int pd = 0; pd < kDtapPds; ++pd) {
            for (int type = 0; type < kDtapMessageTypes; ++type) {
                const MessageIeList* list = t.List(type, pd, DtapListKind::kCommon);
                if (list == nullptr) continue;
                std::vector<std::uint8_t> m = {static_cast<std::uint8_t>(pd),
                                               static_cast<std::uint8_t>(type)};
                std::string previousName;
                bool halfOpen = false;
                for (int k = list->first; k < list->first + list->count; ++k) {
                    const DtapIeEntry& e = t.entries[static_cast<std::size_t>(k)];
                    const std::string& name = t.EntryName(e);
                    if (HighHalfTag(e.iei) && name == previousName) continue;
                    previousName = name;
                    if ((e.format & kIeT) != 0) m.push_back(static_cast<std::uint8_t>(e.iei));
                    const auto known = kValues.find(e.iei);
                    const double fixed = t.FixedLength(e.iei, pd);
                    std::vector<std::uint8_t> value =
                        known != kValues.end() ? known->second : std::vector<std::uint8_t>{0x01};
                    if ((e.format & kIeL) != 0) {
                        m.push_back(static_cast<std::uint8_t>(value.size()));
                    } else if (fixed == 0.5) {
                        if (!halfOpen) m.push_back(0x01);
                        halfOpen = !halfOpen;
                        continue;
                    } else if ((e.format & kIeV) != 0) {
                        if (known == kValues.end() ||
                            value.size() != static_cast<std::size_t>(fixed))
                            value.assign(static_cast<std::size_t>(fixed), 0x01);
                    } else {
                        value.clear();
                    }
                    halfOpen = false;
                    m.insert(m.end(), value.begin(), value.end());
                }
                out.push_back(std::move(m));
                keys.emplace_back(pd, type);
            }
        }
        return out;
    }

    Fields Decode(const std::vector<std::uint8_t>& message) {
        sink.Clear();
        qd.ClearMessageBuffer();
        const int n = static_cast<int>(message.size());
        qd.SetOctetDecimal(0, n);
        for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, message[static_cast<std::size_t>(k)]);
        qd.Set_MTPData_TotalSIFOctets(n + 1);
        qd.Set_MTPData_SIFLastOctet(n);
        DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", 0, "BSSAP");
        return Ours();
    }

    Fields Ours() const {
        Fields f;
        std::vector<std::string> tags;
        for (const Line& l : Lines()) {
            if (l.label == "Protocol Discriminator") {
                f.pd = Hex(FieldNumber(l.value));
            } else if (l.label == "Transaction Identifier Flag") {
                f.tiFlag = std::to_string(FieldNumber(l.value));
            } else if (l.label == "Transaction Identifier") {
                (l.value.ends_with(", TIE") ? f.tie : f.tio) = std::to_string(FieldNumber(l.value));
            } else if (l.label == "Skip Indicator") {
                f.skip = std::to_string(FieldNumber(l.value));
            } else if (l.label == "N(SD) - Send Sequence Number") {
                f.seq = std::to_string(FieldNumber(l.value));
            } else if (l.label == "Message Type") {
                f.type = Hex(FieldNumber(l.value));
            } else if (l.value.starts_with("Tag = 0x")) {
                const int tag = std::stoi(l.value.substr(8, 2), nullptr, 16);
                tags.push_back(Hex(HighHalfTag(tag) ? tag >> 4 : tag));
            }
        }
        f.elements = Join(tags);
        return f;
    }

    std::vector<Fields> Oracle(const std::string& capture, const std::string& options) {
        const auto rows = ts::TsharkFields(
            capture,
            {"gsm_a.L3_protocol_discriminator", "gsm_a.dtap.ti_flag", "gsm_a.dtap.tio",
             "gsm_a.dtap.tie", "gsm_a.skip.ind", "gsm_a.dtap.seq_no", "gsm_a.dtap.msg_mm_type",
             "gsm_a.dtap.msg_cc_type", "gsm_a.dtap.msg_rr_type", "gsm_a.dtap.msg_sms_type",
             "gsm_a.dtap.msg_ss_type", "gsm_a.dtap.msg_gmm_type", "gsm_a.dtap.elem_id",
             "gsm_a.common.elem_id", "gsm_a.rr.elem_id", "gsm_a.gm.elem_id"},
            options);
        std::vector<Fields> out;
        if (!rows) return out;
        for (const auto& row : *rows) {
            // A PD and SAPI element shows as a second PD: the header's is the first.
            Fields f{Split(row[0]).empty() ? "" : Split(row[0]).front(),
                     row[1],
                     row[2],
                     row[3],
                     row[4],
                     row[5],
                     "",
                     ""};
            for (std::size_t k = 6; k < 12; ++k) {
                if (!row[k].empty()) f.type = row[k];
            }
            std::vector<std::string> tags = Split(row[12]);
            for (std::size_t k = 13; k < 16; ++k) {
                for (const auto& t : Split(row[k])) tags.push_back(t);
            }
            f.elements = Join(tags);
            out.push_back(f);
        }
        return out;
    }
};

// The element lists compared as multisets, and tshark's DTAP elements in
// our order.
void ExpectSameElements(const Fields& ours, const Fields& theirs, const std::string& what) {
    auto a = Split(ours.elements);
    auto b = Split(theirs.elements);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << what << " ours " << ours.elements << " tshark " << theirs.elements;
}

void ExpectElementsAmongOurs(const Fields& ours, const Fields& theirs, const std::string& what) {
    auto a = Split(ours.elements);
    auto b = Split(theirs.elements);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_TRUE(std::includes(a.begin(), a.end(), b.begin(), b.end()))
        << what << " ours " << ours.elements << " tshark " << theirs.elements;
}

Fields WithoutElements(Fields f) {
    f.elements.clear();
    return f;
}

TEST_F(DtapTsharkTest, EveryMessageOfTheTable) {
    std::vector<std::pair<int, int>> keys;
    const auto messages = MessagesOfTable(keys);
    ASSERT_GT(messages.size(), 90U);
    const std::string capture = Folder() + "/dtap.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(messages, 147, capture));
    const auto oracle = Oracle(capture, kUserDlt);
    ASSERT_EQ(oracle.size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const Fields ours = Decode(messages[k]);
        const Fields& theirs = oracle[k];
        const std::string what =
            "PD " + std::to_string(keys[k].first) + " type " + Hex(keys[k].second);
        const int pd = keys[k].first;
        EXPECT_EQ(WithoutElements(AsTheHeaderShowsIt(ours, pd)),
                  WithoutElements(AsTheHeaderShowsIt(theirs, pd)))
            << what;
        EXPECT_EQ(sink.Text().find("Madatory"), std::string::npos) << what << "\n" << sink.Text();
        if (kTsharkPartial.contains(keys[k])) {
            ExpectElementsAmongOurs(ours, theirs, what);
        } else {
            ExpectSameElements(ours, theirs, what);
        }
    }
}

TEST_F(DtapTsharkTest, TransactionIdentifierExtensionAndSequenceNumber) {
    const std::vector<std::vector<std::uint8_t>> messages = {
        {0xF3, 0x05, 0x01, 0x5E, 0x03, 0x81, 0x21, 0x43},  // SETUP with TIO 7, TIE 5
        {0x83, 0x41},                                      // ALERTING, flag 1, N(SD) 1
        {0x05, 0x61},                                      // CM SERVICE ACCEPT, N(SD) 1
        {0x99, 0x04},                                      // CP-ACK, TIO 1, flag 1
    };
    const std::string capture = Folder() + "/ti.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(messages, 147, capture));
    const auto oracle = Oracle(capture, kUserDlt);
    ASSERT_EQ(oracle.size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const int pd = messages[k][0] & 0x0F;
        const Fields ours = AsTheHeaderShowsIt(Decode(messages[k]), pd);
        Fields theirs = AsTheHeaderShowsIt(oracle[k], pd);
        // tshark gives the two sequence bits; the header prints bit 6 as N(SD).
        if (!theirs.seq.empty()) theirs.seq = std::to_string(std::stoi(theirs.seq) & 1);
        EXPECT_EQ(ours, theirs) << k << "\n" << sink.Text();
    }
}

// The NAS-PDUs of the corpus RANAP capture: the octets of each DTAP layer
// tshark finds, into the engine with the RANAP caller word.
TEST_F(DtapTsharkTest, CorpusNasPdus) {
    const std::string capture = ts::CorpusPath("captures/derived_ranap_osmo_selftests.pcap");
    if (capture.empty()) GTEST_SKIP() << ts::CorpusAbsent();
    const std::string ranap =
        "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"ranap\",\"0\",\"\",\"0\",\"\"'";
    const auto rows = ts::TsharkFields(capture, {"ranap.NAS_PDU"}, ranap);
    ASSERT_TRUE(rows.has_value());
    std::vector<std::vector<std::uint8_t>> pdus;
    for (const auto& row : *rows) {
        for (const auto& hex : Split(row[0])) {
            if (!hex.empty()) pdus.push_back(ts::HexOctets(hex));
        }
    }
    ASSERT_EQ(pdus.size(), 4U);
    const std::string dtap = Folder() + "/nas.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(pdus, 147, dtap));
    const auto oracle = Oracle(dtap, kUserDlt);
    ASSERT_EQ(oracle.size(), pdus.size());
    for (std::size_t k = 0; k < pdus.size(); ++k) {
        sink.Clear();
        qd.ClearMessageBuffer();
        const int n = static_cast<int>(pdus[k].size());
        qd.SetOctetDecimal(0, n);
        for (int i = 0; i < n; ++i) qd.SetOctetDecimal(1 + i, pdus[k][static_cast<std::size_t>(i)]);
        DecodeDtap(qd, IeCellsFrom(qd, 0), n, " ", 0, "RANAP");
        const int pd = pdus[k][0] & 0x0F;
        const Fields ours = AsTheHeaderShowsIt(Ours(), pd);
        Fields theirs = AsTheHeaderShowsIt(oracle[k], pd);
        if (!theirs.seq.empty()) theirs.seq = std::to_string(std::stoi(theirs.seq) & 1);
        EXPECT_EQ(WithoutElements(ours), WithoutElements(theirs)) << k << "\n" << sink.Text();
        ExpectSameElements(ours, theirs, std::to_string(k));
        EXPECT_NE(Lines()[1].marker.find("UMTS"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
