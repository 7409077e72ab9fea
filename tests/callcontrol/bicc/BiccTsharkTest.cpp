// Hand-written BICC messages through MTP3 (service indicator 13) with the
// delivered BICC table, against tshark reading the same messages as BICC
// (user link type 147): call instance code, message type, application
// context, the BAT ASE identifiers and lengths, and the element fields.
// Both start the elements at octet 6 of unsegmented data (octet 3 C0, then
// octets 4 and 5 of 0): we read octet 3a and the pointer to optional data
// there, tshark two address lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kLabel = "0D 02 ED E0 5B ";
constexpr const char* kUserDlt =
    "uat:user_dlts:\"User 0 (DLT=147)\",\"bicc\",\"0\",\"\",\"0\",\"\"";

// Call instance code (four octets, least significant first), then the
// message from its type on.
const char* const kMessages[] = {
    // IAM
    "2A 00 00 00 01 00 60 01 0A 00 02 00 04 81 10 21 43",
    // APM: action indicator, a codec list of G.711, FR AMR and AMR-WB,
    // bearer network connection characteristics IP/RTP.
    "2A 00 00 00 41 01 78 23 85 80 C0 00 00 01 82 00 06 04 94 00 05 83 00 01 01 05 86 00 02 03 "
    "95 FF 04 05 84 00 02 0A 01 07 82 00 04 00",
    // APM of the same call: bearer control information with IPBCP text.
    "2A 00 00 00 41 01 78 18 85 80 C0 00 00 08 91 00 20 20 52 65 71 75 65 73 74 0D 0A 76 3D 31 "
    "0D 0A 00",
    // APM: a signal of signal type and duration, a compatibility report.
    "2A 00 00 00 41 01 78 18 85 80 C0 00 00 0B 8A 00 0E 82 00 05 0F 83 00 00 64 06 85 00 01 "
    "03 00 00 00",
};

// Our lines for a tshark field: the label, and how the value is read.
struct FieldMap {
    const char* tshark;
    const char* label;
};

const FieldMap kFields[] = {
    {"isup.app_context_identifier", "Application Context Identifier (ACI)"},
    {"bicc.bat_ase_length_indicator", "Length"},
    {"bicc.bat_ase_bat_ase_action_indicator_field", "Action Indicator"},
    {"bat_ase.organization_identifier_subfield", "Organization Identifier"},
    {"bat_ase.acs", "Active Codec Set"},
    // tshark shows an AMR-WB configuration octet as the active code set.
    {"bat_ase.acs", "Config-WB-Code"},
    {"bat_ase.scs", "Supported Codec Set"},
    {"bat_ase.char", "Bearer Network connection Characteristics"},
    {"bat_ase.signal_type", "Signal Type"},
    {"bat_ase.duration", "Duration"},
    {"bat_ase.Comp_Report_Reason", "Report Reason"},
};

// The number of a value: " <bit map>, <decimal or 0x hex>, ..." or a plain
// number ("100 milliseconds").
std::string Number(const std::string& value) {
    const auto comma = value.find(", ");
    std::string number = comma == std::string::npos ? value : value.substr(comma + 2);
    number = TrimBlanks(number.substr(0, number.find(',')));
    if (number.starts_with("0x") || number.starts_with("0X")) {
        return std::to_string(std::stol(number.substr(2), nullptr, 16));
    }
    return std::to_string(std::stol(number));
}

std::string TsharkNumber(const std::string& value) {
    if (value.starts_with("0x")) return std::to_string(std::stoul(value, nullptr, 16));
    return std::to_string(std::stol(value));
}

void Append(std::string& list, const std::string& item) {
    if (!list.empty()) list += ",";
    list += item;
}

class BiccTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SaveBiccConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BICC/BICC.ICF");
        qd.SetMtp3SiUser(kItu, 13, "BICC");
    }

    // Our fields of one message, keyed by tshark's field names.
    std::map<std::string, std::string> Ours(const std::string& message) {
        sink.Clear();
        DecodeMsuThroughHub(qd, Octets(kLabel + message));
        std::map<std::string, std::string> out;
        std::string organization;
        for (const PrintedLine& p : Printed()) {
            if (p.marker != "(BICC)") continue;
            if (p.label == "CIC") out["bicc.cic"] = p.value;
            const auto mi = p.label.rfind(", MI = ");
            if (mi != std::string::npos) out["isup.message_type"] = p.label.substr(mi + 7);
            if (p.label.find("ELEMENT NAME") != std::string::npos) {
                Append(out["bicc.bat_ase_identifier"], Number(p.value));
            }
            for (const FieldMap& f : kFields) {
                if (p.label == f.label) Append(out[f.tshark], Number(p.value));
            }
            if (p.label == "Organization Identifier") organization = Number(p.value);
            if (p.label == "Codec Type") {
                Append(out[organization == "1" ? "bat_ase.ITU_T_codec_type_subfield"
                                               : "bat_ase.ETSI_codec_type_subfield"],
                       Number(p.value));
            }
        }
        return out;
    }
};

TEST_F(BiccTsharkTest, HandWrittenMessagesAgree) {
    std::vector<std::vector<std::uint8_t>> packets;
    for (const char* message : kMessages) packets.push_back(ts::HexOctets(message));
    const std::string capture = Folder() + "/bicc.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(packets, 147, capture));
    std::vector<std::string> names = {"bicc.cic", "isup.message_type", "bicc.bat_ase_identifier",
                                      "bat_ase.ITU_T_codec_type_subfield",
                                      "bat_ase.ETSI_codec_type_subfield"};
    for (const FieldMap& f : kFields) {
        if (std::find(names.begin(), names.end(), f.tshark) == names.end()) {
            names.emplace_back(f.tshark);
        }
    }
    const auto rows = ts::TsharkFields(capture, names, std::string("-o '") + kUserDlt + "'");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), packets.size());
    for (std::size_t k = 0; k < packets.size(); ++k) {
        auto ours = Ours(kMessages[k]);
        EXPECT_FALSE(HasLine("Error")) << sink.Text();
        for (std::size_t n = 0; n < names.size(); ++n) {
            std::string theirs;
            const std::string cell = n < (*rows)[k].size() ? (*rows)[k][n] : "";
            std::size_t at = 0;
            while (!cell.empty()) {
                const auto comma = cell.find(',', at);
                std::string number = TsharkNumber(cell.substr(at, comma - at));
                // Kept as the layout gives it, though tshark differs: the
                // duration's first octet is the most significant; tshark
                // takes it as the least.
                if (names[n] == "bat_ase.duration") {
                    const long v = std::stol(number);
                    number = std::to_string((v & 0xFF) * 256 + ((v >> 8) & 0xFF));
                }
                Append(theirs, number);
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
            EXPECT_EQ(ours[names[n]], theirs) << names[n] << " in message " << k;
        }
    }
    // The walk found every element, nested codecs included.
    EXPECT_EQ(Ours(kMessages[1])["bicc.bat_ase_identifier"], "1,4,5,5,5,7");
    EXPECT_EQ(Ours(kMessages[3])["bicc.cic"], "42");
    // The bearer control information of the later message printed its
    // protocol text: the call's characteristics were kept.
    Ours(kMessages[1]);
    Ours(kMessages[2]);
    EXPECT_EQ(Value("Parameter"), " (text) Request");
    EXPECT_EQ(Value("Parameter", 1), " (text) v=1");
}

}  // namespace
}  // namespace quorvan::cctest
