// The DTAP element decoders inside whole messages (shipped DTAP table file)
// compared with tshark (user link type with the gsm_a_dtap dissector) on the
// element fields: bearer capabilities of speech and data, cause, progress
// indicator, called and calling numbers, the mobility-management fields
// (mobile station classmark 2 and additional update parameters among them)
// and the keypad. Values are compared, not wording.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kUserDlt =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'";

// tshark field, our label, and the elements (by printed name) the label is
// taken from; empty: any element.
struct FieldMap {
    const char* field;
    const char* label;
    const char* element;
};

const FieldMap kFields[] = {
    {"gsm_a.dtap.itc", "Information Transfer Capability (ITC)", ""},
    {"gsm_a.dtap.radio_channel_requirement", "Radio Channel Requirement (RCR)", ""},
    {"gsm_a.dtap.speech_vers_ind", "Speech Version Indication", ""},
    {"gsm_a.dtap.structure", "Structure", ""},
    {"gsm_a.dtap.duplex_mode", "Duplex Mode", ""},
    {"gsm_a.dtap.user_rate", "User rate (UR)", ""},
    {"gsm_a.dtap.parity_information", "Parity information", ""},
    {"gsm_a.dtap.connection_element", "Connection element (CE)", ""},
    {"gsm_a.dtap.modem_type", "Modem type", ""},
    {"gsm_a.dtap.cause", "Cause : Class/Value", ""},
    {"gsm_a.dtap.location", "Location", ""},
    {"gsm_a.dtap.coding_standard", "Coding Standard", "CAUSE"},
    {"gsm_a.dtap.coding_standard", "Coding standard", ""},
    {"gsm_a.dtap.progress_description", "Progress description", ""},
    {"gsm_a.dtap.cld_party_bcd_num", "BCD Digits", "CALLED PARTY BCD NUMBER"},
    {"gsm_a.dtap.clg_party_bcd_num", "BCD Digits", "CALLING PARTY BCD NUMBER"},
    {"gsm_a.dtap.numbering_plan_id", "Numbering Plan", ""},
    {"gsm_a.dtap.type_of_number", "Type of Number", ""},
    {"gsm_a.dtap.screening_ind", "Screening indicator", ""},
    {"gsm_a.dtap.present_ind", "Presentation indicator", ""},
    {"gsm_a.dtap.rej_cause", "Reject Cause Value", ""},
    {"gsm_a.dtap.type_of_identity", "Type", ""},
    {"gsm_a.dtap.updating_type", "Location Update Type", ""},
    // tshark fills the DTAP field in these messages; the common one elsewhere.
    {"gsm_a.dtap.ciphering_key_sequence_number", "Ciphering Key Sequence Number", ""},
    {"gsm_a.key_seq", "Ciphering Key Sequence Number", ""},
    {"gsm_a.dtap.service_type", "CM Service Type", ""},
    {"gsm_a.dtap.keypad_information", "Digit", ""},
    // Mobile station classmark 2, the bits of R99 and later included.
    {"gsm_a.SM_cap", "Short Message capability", ""},
    {"gsm_a.VBS_notification_rec", "VBS notification reception", ""},
    {"gsm_a.VGCS_notification_rec", "VGCS notification reception", ""},
    {"gsm_a.A5_2_algorithm_sup", "A5/2 algorithm support", ""},
    {"gsm_a.A5_3_algorithm_sup", "A5/3 algorithm support", ""},
    {"gsm_a.CMSP", "CM Service Prompt", ""},
    {"gsm_a.SoLSA", "SoLSA", ""},
    {"gsm_a.UCS2_treatment", "UCS2 treatment", ""},
    {"gsm_a.dtap.csmt", "CSMT", ""},
    {"gsm_a.dtap.csmo", "CSMO", ""},
};

struct Message {
    const char* what;
    const char* hex;                     // PD octet first
    int direction;                       // 1 to the network, 2 to the mobile
    std::vector<std::string> differing;  // tshark fields expected to differ
    bool compared = true;                // false: no field of the list occurs
};

const Message kMessages[] = {
    {"SETUP from the mobile, speech with octets 3a and 3b",
     "03 05 04 03 60 02 81 5E 04 91 21 43 F5",
     1,
     {}},
    {"SETUP to the mobile, data with octets 4 to 7, progress, calling and called numbers",
     "03 05 04 0C A1 B8 81 40 04 20 68 07 1F 14 E8 86 1E 02 E3 88 5C 03 01 80 32 5E 04 91 21 43 F5",
     2,
     {}},
    {"SETUP to the mobile, data with octets 6 to 6c",
     "03 05 04 07 A2 88 81 21 05 23 41 5E 03 A1 A1 CB",
     2,
     // Digit values 10 to 12 show as A to C; tshark shows *, # and a.
     {"gsm_a.dtap.cld_party_bcd_num"}},
    // A digit octet 1F is passed over whole (its high digit too).
    {"SETUP from the mobile, called number with a digit octet 1F",
     "03 05 04 01 A0 5E 04 81 21 1F 43",
     1,
     {"gsm_a.dtap.cld_party_bcd_num"}},
    {"PROGRESS", "03 03 02 EA 81", 2, {}},
    {"DISCONNECT, cause with diagnostics", "03 25 04 E0 90 81 05", 1, {}},
    {"DISCONNECT, cause 127", "03 25 02 E1 FF", 2, {}},
    // tshark does not take octet 3a: it reads the cause from it.
    {"RELEASE, cause with octet 3a", "03 2D 08 04 60 82 91 81", 2, {"gsm_a.dtap.cause"}},
    {"START DTMF", "03 35 2C 23", 1, {}},
    {"CALL CONFIRMED with call control capabilities", "83 08 15 02 2E 31", 1, {}, false},
    {"LOCATION UPDATING REQUEST", "05 08 79 62 F2 20 00 01 33 05 F4 01 02 03 04", 1, {}},
    {"LOCATION UPDATING REJECT", "05 04 0B", 2, {}},
    {"IDENTITY REQUEST", "05 18 03", 2, {}},
    {"CM SERVICE REQUEST", "05 24 24 03 33 19 A2 05 F4 01 02 03 04", 1, {}},
    {"CM SERVICE REQUEST, R99 classmark bits set, additional update parameters",
     "05 24 01 03 57 26 1C 05 F4 01 02 03 04 C1",
     1,
     {}},
    {"CM SERVICE REQUEST, priority, then additional update parameters",
     "05 24 24 03 33 19 A2 05 F4 01 02 03 04 82 C2",
     1,
     {}},
};

// A value as tshark gives it: hex, decimal or a quoted character.
std::string Normal(const std::string& value) {
    if (value.size() == 3 && value.front() == '\'' && value.back() == '\'')
        return value.substr(1, 1);
    if (value.starts_with("0x")) return std::to_string(std::stoi(value, nullptr, 16));
    return value;
}

std::string NormalList(const std::string& list) {
    std::string out;
    std::size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        out += (out.empty() ? "" : ",") + Normal(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

class DtapElementTsharkTest : public BssmapElementTest {
  protected:
    void SetUp() override {
        BssmapElementTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        SetDtapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/DTAP.ICF");
        ResetDtapTables(qd);
        PrepareDtapTables(qd);
        ASSERT_TRUE(GetDtapTables(qd).loaded);
    }

    // Our values per tshark field, comma-joined in message order.
    std::map<std::string, std::string> Ours(const Message& m) {
        const auto octets = Octets(m.hex);
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Set_MsgDir(1, m.direction);
        const int n = static_cast<int>(octets.size());
        qd.SetOctetDecimal(0, n);
        Lay(1, m.hex);
        DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", 0, "BSSAP");
        std::map<std::string, std::string> out;
        std::string element;
        for (const auto& [label, value] : LabelValues()) {
            // Element headings: the element's name in capitals, with no
            // field value (fields such as CSMT have capital labels too).
            if (!label.empty() &&
                label.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos &&
                value.find(", ") == std::string::npos) {
                element = label;
                continue;
            }
            for (const FieldMap& f : kFields) {
                if (label != f.label || (*f.element != '\0' && element != f.element)) continue;
                std::string v = value;
                if (label != "BCD Digits") {
                    // The number after the bit map, or the keypad's character.
                    const auto comma = value.find(", ");
                    v = value.substr(comma + 2);
                    if (label == "Digit") {
                        v = value.substr(value.size() - 1);
                    } else {
                        v = std::to_string(std::stoi(v));
                    }
                }
                std::string& list = out[f.field];
                list += (list.empty() ? "" : ",") + v;
            }
        }
        return out;
    }
};

TEST_F(DtapElementTsharkTest, ElementFieldsOfCallControlAndMobilityManagement) {
    std::vector<std::vector<std::uint8_t>> packets;
    for (const Message& m : kMessages) packets.push_back(Octets(m.hex));
    const std::string capture = Folder() + "/elements.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(packets, 147, capture));
    std::vector<std::string> fields;
    for (const FieldMap& f : kFields) fields.push_back(f.field);
    const auto rows = ts::TsharkFields(capture, fields, kUserDlt);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), std::size(kMessages));
    for (std::size_t k = 0; k < std::size(kMessages); ++k) {
        const Message& m = kMessages[k];
        auto ours = Ours(m);
        std::map<std::string, std::string> theirs;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string value = NormalList((*rows)[k][i]);
            if (!value.empty()) theirs[fields[i]] = value;
        }
        // The key sequence number is one field of tshark's, two of our map.
        for (const char* key : {"gsm_a.dtap.ciphering_key_sequence_number", "gsm_a.key_seq"}) {
            if (!theirs.contains(key)) ours.erase(key);
        }
        for (const std::string& field : m.differing) {
            EXPECT_NE(ours[field], theirs[field]) << m.what << " " << field;
            ours.erase(field);
            theirs.erase(field);
        }
        EXPECT_EQ(ours, theirs) << m.what << "\n" << sink.Text();
        EXPECT_EQ(theirs.empty(), !m.compared) << m.what;
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
