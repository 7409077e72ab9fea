// BSSAP+ messages through MTP3 and SCCP (UDT to subsystem 98, taken for
// BSSAP+ on both sides) with the shipped BSSAP+ table file, compared with
// tshark: the message type, the order of the elements, the IMSI digits and
// the TMSI (bssap_plus.msg_type, bssap_plus.iei, e212.imsi, bssap.tmsi). One
// message per message type of the table is written from the table itself,
// every listed element present. The cell global identity is written with the
// seven octets of the Gs interface, which this decoder shows only at eight.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "bssap/bssapplus/BssapPlus.h"
#include "tests/bssap/BssapFixture.h"
#include "tests/bssap/BssapOracle.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

constexpr std::uint8_t kBssapPlusSsn = 98;

// Element values tshark takes whole.
const std::map<int, std::vector<std::uint8_t>> kValues = {
    {1, {0x29, 0x47, 0x80, 0x00, 0x00, 0x00, 0x00, 0x01}},         // IMSI
    {2, {0x91, 0x21, 0x43, 0x65}},                                 // VLR number
    {3, {0x01, 0x02, 0x03, 0x04}},                                 // TMSI
    {4, {0x42, 0xF0, 0x70, 0x04, 0xD2}},                           // LAI
    {13, {0x57}},                                                  // MS classmark 1
    {9, {0x91, 0x21, 0x43, 0x65}},                                 // SGSN number
    {11, {0x42, 0xF0, 0x70, 0x00, 0x01}},                          // Global CN-Id
    {14, {0xF4, 0x01, 0x02, 0x03, 0x04}},                          // Mobile identity: TMSI
    {19, {0x01, 0x02, 0x03, 0x04}},                                // PTMSI
    {20, {0x1A, 0x32, 0x54, 0x76, 0x98, 0x10, 0x32, 0x54}},        // IMEI
    {21, {0x33, 0x32, 0x54, 0x76, 0x98, 0x10, 0x32, 0x54, 0xF6}},  // IMEISV
    {24, {0x42, 0xF0, 0x70, 0x04, 0xD2, 0x00, 0x16, 0x2E}},        // Cell global identity
    {25, {0x00, 0x05}},                                            // Location information age
    {28, {0x01, 0x02, 0x03}},                                      // Downlink tunnel
    {29, {0x01, 0x02, 0x03}},                                      // Uplink tunnel
    {30, {0x42, 0xF0, 0x70, 0x04, 0xD2, 0x00, 0x01}},              // Service area
    {31, {0x00, 0x00}},                                            // NRI container
};

// Message types whose element list tshark (4.0) gives only in part; for
// these its list must be the start of ours.
const std::map<int, const char*> kTsharkPartial = {
    {9, "tshark has no TMSI based NRI container in the request"},
    {11, "tshark lists no location area identifier in the reject"},
    {16, "tshark stops at the location information age"},
    {17, "tshark stops at the location information age"},
};

struct Fields {
    std::string messageType, elements, imsi, tmsi;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "type " << f.messageType << " elements [" << f.elements << "] imsi " << f.imsi
               << " tmsi " << f.tmsi;
}

std::vector<std::uint8_t> PlusMsu(const std::vector<std::uint8_t>& message) {
    std::vector<std::uint8_t> msu = kItuMtp3Header;
    const std::uint8_t a = kItuSsnAddress;
    const std::uint8_t s = kBssapPlusSsn;
    const std::uint8_t udt[] = {0x09, 0x00, 0x03, 0x05, 0x07, 0x02, a, s, 0x02, a, s};
    msu.insert(msu.end(), std::begin(udt), std::end(udt));
    msu.push_back(static_cast<std::uint8_t>(message.size()));
    msu.insert(msu.end(), message.begin(), message.end());
    return msu;
}

// The element with its identifier and length octets, its value from kValues
// (one octet 01 for the others).
void AppendElement(std::vector<std::uint8_t>& message, int iei) {
    const auto known = kValues.find(iei);
    const std::vector<std::uint8_t> value =
        known != kValues.end() ? known->second : std::vector<std::uint8_t>{0x01};
    message.push_back(static_cast<std::uint8_t>(iei));
    message.push_back(static_cast<std::uint8_t>(value.size()));
    message.insert(message.end(), value.begin(), value.end());
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class BssapPlusTsharkTest : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        SetBssapPlusConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/BSSAPP.ICF");
        for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 3, "SCCP");
        qd.GetMTPData().mtp3Standard = 2;
        std::string line = ":SCCP_CL_SSN ITU 98 BSSAPPLUS";
        std::string upper = line;
        qd.ApplyConfigCommand(upper, line);
    }

    std::vector<std::vector<std::uint8_t>> MessagesOfTable(std::vector<int>& types) {
        PrepareBssapPlusTables(qd);
        const IeTables& t = GetBssapPlusState(qd).tables;
        std::vector<std::vector<std::uint8_t>> out;
        for (int type = 0; type < kIeCodes; ++type) {
            const MessageIeList& list = t.lists[static_cast<std::size_t>(type)]
                                               [static_cast<std::size_t>(IeListKind::kBoth)];
            if (!t.messageDefined[static_cast<std::size_t>(type)] || !list.present) continue;
            std::vector<std::uint8_t> m = {static_cast<std::uint8_t>(type)};
            bool conditional = false;
            for (int k = list.first; k < list.first + list.count; ++k) {
                const IeSetupEntry& e = t.entries[static_cast<std::size_t>(k)];
                // Of conditional elements in a row (one or the other) the first.
                if (e.presence == "C" && conditional) continue;
                conditional = e.presence == "C";
                AppendElement(m, e.iei);
            }
            out.push_back(PlusMsu(m));
            types.push_back(type);
        }
        return out;
    }

    Fields Decode(const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsu(qd, msu);
        Fields f;
        bool inImsi = false;
        for (const Line& l : Lines()) {
            if (l.marker != "(BSSAP+)") continue;
            if (l.label == "Message Type") {
                f.messageType = std::to_string(std::stoi(l.value));
            } else if (l.value.starts_with("Tag = 0x")) {
                if (!f.elements.empty()) f.elements += ",";
                f.elements += std::to_string(std::stoi(l.value.substr(8, 2), nullptr, 16));
                inImsi = l.label == "IMSI";
            } else if (l.label == "ID Digits" && inImsi && f.imsi.empty()) {
                f.imsi = l.value;
            } else if (l.label == "TMSI" && f.tmsi.empty()) {
                f.tmsi = Lower(l.value);
            }
        }
        return f;
    }

    // tshark's fields of the messages, written to a capture of that name.
    std::vector<Fields> OracleOf(const std::vector<std::vector<std::uint8_t>>& msus,
                                 const std::string& name) {
        const std::string capture = Folder() + "/" + name;
        EXPECT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
        return Oracle(capture);
    }

    std::vector<Fields> Oracle(const std::string& capture) {
        const auto rows = ts::TsharkFields(
            capture, {"bssap_plus.msg_type", "bssap_plus.iei", "e212.imsi", "bssap.tmsi"});
        std::vector<Fields> out;
        if (!rows) return out;
        for (const auto& row : *rows) {
            Fields f;
            std::string* cells[] = {&f.messageType, &f.elements, &f.imsi, &f.tmsi};
            for (std::size_t k = 0; k < 4 && k < row.size(); ++k) *cells[k] = row[k];
            // The first IMSI and TMSI only, without separators.
            f.imsi = f.imsi.substr(0, f.imsi.find(','));
            f.tmsi = f.tmsi.substr(0, f.tmsi.find(','));
            std::erase(f.tmsi, ':');
            out.push_back(f);
        }
        return out;
    }
};

TEST_F(BssapPlusTsharkTest, EveryMessageTypeOfTheTable) {
    std::vector<int> types;
    const auto msus = MessagesOfTable(types);
    ASSERT_EQ(msus.size(), 23U);
    const auto oracle = OracleOf(msus, "bssap_plus.pcap");
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const Fields ours = Decode(msus[k]);
        const auto partial = kTsharkPartial.find(types[k]);
        if (partial == kTsharkPartial.end()) {
            EXPECT_EQ(ours, oracle[k]) << types[k] << "\n" << sink.Text();
        } else {
            EXPECT_EQ(ours.messageType, oracle[k].messageType);
            EXPECT_EQ(ours.imsi, oracle[k].imsi);
            EXPECT_TRUE(ours.elements.starts_with(oracle[k].elements + ","))
                << types[k] << " (" << partial->second << ") ours " << ours.elements << " tshark "
                << oracle[k].elements;
        }
        EXPECT_EQ(ours.messageType, std::to_string(types[k]));
        EXPECT_EQ(sink.Text().find("Madatory"), std::string::npos) << sink.Text();
    }
}

// Location update requests as an SGSN sends them: after the new cell global
// identity come the mandatory MS classmark 1 and then the optional elements
// (old location area, TMSI status, new service area, IMEISV), each of them
// decoded under its own name.
TEST_F(BssapPlusTsharkTest, LocationUpdateRequestsDecodeEveryElement) {
    const std::vector<std::vector<int>> layouts = {
        {1, 9, 10, 24, 13, 4, 7, 21},  // a combined update with the IMEISV
        {1, 9, 10, 24, 13},            // the mandatory elements alone
        {1, 9, 10, 24, 13, 7, 30},     // TMSI status and service area, no old area
    };
    std::vector<std::vector<std::uint8_t>> msus;
    for (const auto& layout : layouts) {
        std::vector<std::uint8_t> m = {9};
        for (const int iei : layout) AppendElement(m, iei);
        msus.push_back(PlusMsu(m));
    }
    const auto oracle = OracleOf(msus, "bssap_plus_lu.pcap");
    ASSERT_EQ(oracle.size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const Fields ours = Decode(msus[k]);
        EXPECT_EQ(ours, oracle[k]) << sink.Text();
        std::string expected;
        for (const int iei : layouts[k])
            expected += (expected.empty() ? "" : ",") + std::to_string(iei);
        EXPECT_EQ(ours.elements, expected);
        EXPECT_EQ(sink.Text().find("Madatory"), std::string::npos) << sink.Text();
        EXPECT_NE(sink.Text().find("MOBILE STATION CLASSMARK 1"), std::string::npos) << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
