// The values of the ITU-T ISUP parameter decoders checked against tshark:
// the corpus messages and hand-written ones (written with text2pcap at test
// time), one field of ours per tshark field through a mapping table. Values
// are compared as numbers (tshark's hex and decimal forms alike) and digit
// strings as text; the wording is not compared.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/callcontrol/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

// Which of our lines gives a tshark field: the label within the parameters
// of the codes listed, in message order.
struct FieldMap {
    const char* tshark;
    std::set<int> codes;
    const char* label;
    bool text = false;  // a digit string, compared as it stands
    // tshark also decodes the information elements of an access transport,
    // which we print as octets: its list then ends with ours.
    bool tail = false;
    // tshark counts the circuits of a range: our value plus 1.
    int offset = 0;
    // tshark fills the field from parameters whose decoders come later as
    // well (location number, generic number ...): in the corpus messages,
    // which carry such parameters after ours, its list begins with ours.
    bool shared = false;
};

const FieldMap kFields[] = {
    {"isup.called", {4}, "Called Party Number", true},
    {"isup.calling", {10}, "Calling Party Number", true},
    {"isup.redirecting", {11}, "Redirecting number", true},
    {"isup.redirection_number", {12}, "Redirection number", true},
    {"isup.called_party_nature_of_address_indicator", {4, 12}, "Nature of address indicator"},
    {"isup.calling_party_nature_of_address_indicator",
     {10, 11, 33, 40},
     "Nature of address indicator",
     false,
     false,
     0,
     true},
    {"isup.numbering_plan_indicator",
     {4, 10, 11, 12, 33, 40},
     "Numbering plan indicator",
     false,
     false,
     0,
     true},
    {"isup.inn_indicator",
     {4, 12},
     "Internal Network Number indicator (INN ind.)",
     false,
     false,
     0,
     true},
    {"isup.ni_indicator", {10}, "Number Incomplete indicator (NI)"},
    {"isup.address_presentation_restricted_indicator",
     {10, 11, 33, 40},
     "Address presentation restricted indicator",
     false,
     false,
     0,
     true},
    {"isup.screening_indicator", {10, 33}, "Screening indicator", false, false, 0, true},
    {"isup.cause_indicator", {18}, "Cause Value"},
    {"q931.cause_location", {18}, "Location"},
    {"q931.information_transfer_capability",
     {29},
     "Information transfer capability (EDCBA)",
     false,
     true},
    {"q931.transfer_mode", {29}, "Transfer mode (GF)", false, true},
    {"q931.information_transfer_rate", {29}, "Information transfer rate (EDCBA)", false, true},
    {"isup.satellite_indicator", {6}, "Satellite indicator (BA)"},
    {"isup.continuity_check_indicator", {6}, "Continuity check indicator (DC)"},
    {"isup.echo_control_device_indicator", {6}, "Echo control device indicator (E)"},
    {"isup.forw_call_natnl_inatnl_call_indicator",
     {7},
     "National/international call indicator (A)"},
    {"isup.forw_call_end_to_end_method_indicator", {7}, "End-to-end method indicator (CB)"},
    {"isup.forw_call_interworking_indicator", {7}, "Interworking indicator (D)"},
    {"isup.forw_call_end_to_end_information_indicator",
     {7},
     "End-to-end information indicator (E)"},
    {"isup.forw_call_isdn_user_part_indicator", {7}, "ISDN user part indicator (F)"},
    {"isup.forw_call_preferences_indicator", {7}, "ISDN user part preference indicator (HG)"},
    {"isup.forw_call_isdn_access_indicator", {7}, "ISDN access indicator (I)"},
    {"isup.forw_call_sccp_method_indicator", {7}, "SCCP method indicator (KJ)"},
    {"isup.transmission_medium_requirement", {2}, "Value"},
    {"isup.calling_partys_category", {9}, "Value"},
    {"isup.charge_indicator", {17}, "Charge indicator (BA)"},
    {"isup.called_partys_status_indicator", {17}, "Called party\x92s status indicator (DC)"},
    {"isup.called_partys_category_indicator", {17}, "Called party\x92s category indicator (FE)"},
    {"isup.backw_call_end_to_end_method_indicator", {17}, "End-to-end method indicator (HG)"},
    {"isup.backw_call_interworking_indicator", {17}, "Interworking indicator (I)"},
    {"isup.backw_call_isdn_user_part_indicator", {17}, "ISDN user part indicator (K)"},
    {"isup.backw_call_holding_indicator", {17}, "Holding indicator (L)"},
    {"isup.backw_call_isdn_access_indicator", {17}, "ISDN access indicator (M)"},
    {"isup.backw_call_echo_control_device_indicator", {17}, "Echo control device indicator (N)"},
    {"isup.backw_call_sccp_method_indicator", {17}, "SCCP method indicator (PO)"},
    {"isup.range_indicator", {22}, "Range", false, false, 1},
    {"isup.cgs_message_type", {21}, "Circuit group supervision message type indicator (BA)"},
    {"isup.event_ind", {36}, "Event indicator (GFEDCBA)"},
    {"isup.event_presentation_restr_ind", {36}, "Event presentation restricted indicator (H)"},
    {"isup.continuity_indicator", {16}, "Continuity indicator (A)"},
    {"isup.suspend_resume_indicator", {34}, "Suspend/resume indicator (A)"},
    {"isup.redirecting_ind", {19}, "Redirecting indicator (CBA)"},
    {"isup.original_redirection_reason", {19}, "Original redirection reason (HGFE)"},
    {"isup.redirection_counter", {19}, "Redirection counter (KJI)"},
    {"isup.redirection_reason", {19}, "Original redirection reason (PONM)"},
    {"isup.info_req_holding_indicator", {14}, "Holding indicator (B)"},
    {"isup.solicited_indicator", {15}, "Solicited information indicator (H)"},
    {"isup.hold_provided_indicator", {15}, "Hold provided indicator (C)"},
    {"isup.protocol_class", {13}, "Protocol class"},
    {"isup.credit", {13}, "Credit"},
    {"isup.map_type", {37}, "Map type"},
};

// The ITU-T routing label of the corpus capture (SIO first) and a circuit code.
constexpr const char* kItuHeader = "C5 02 ED E0 5B D5 00 ";

// Hand-written messages, chosen for the table values that matter.
const char* const kHandWritten[] = {
    // IAM: NCI, FCI, CPC, TMR, called party number; calling party number,
    // user service information.
    ("01 11 60 01 0A 00 02 07 05 84 10 21 43 05 0A 05 03 13 21 43 65 1D 03 80 90 A3 "
     "0D 07 12 34 56 0A 01 02 05 00"),
    ("01 06 0D 06 0F 03 02 06 04 03 30 12 34 0A 05 84 1B 21 43 05 1D 02 88 A0 "
     "0B 04 03 14 21 43 13 02 33 54 00"),
    "01 00 A0 01 00 14 02 05 03 02 50 21 0A 03 01 C6 21 1D 03 90 90 A2 25 02 02 0F 00",
    "01 1A 01 00 E0 2A 02 07 05 81 90 21 43 0C 0A 03 72 2D 21 1D 03 98 D8 A8 00",
    // ACM: backward call indicators, a redirection number.
    "06 16 14 00",
    "06 E9 EB 01 0C 04 04 10 21 43 00",
    "06 00 00 00",
    // CPG: event information.
    "2C 83 00",
    "2C 01 00",
    "2C 06 00",
    // ANM with a connected number.
    "09 01 21 04 03 0D 21 43 00",
    // REL: cause value and location.
    "0C 02 00 02 84 90",
    "0C 02 00 03 80 A2 12",
    "0C 02 00 02 8A FF",
    "0C 02 00 02 87 D8",
    // Circuit group messages: range, supervision type.
    "17 01 01 07",
    "18 00 01 02 07 FF",
    "1A 01 01 02 07 FF",
    "19 00 01 02 00 03",
    // SUS, RES, COT, INR, INF.
    "0D 01 00",
    "0E 00 00",
    "05 01",
    "03 03 00 00",
    "04 83 00 00",
    "04 04 00 00",
};

// The number of a field line's value (" <bit map>, <value>, ...") or of a
// plain value (" 266").
std::string NumberOf(const std::string& value) {
    const auto comma = value.find(", ");
    std::string number = comma == std::string::npos ? value : value.substr(comma + 2);
    number = number.substr(0, number.find(','));
    return std::to_string(std::stol(TrimBlanks(number)));
}

std::string NumberOfTshark(const std::string& value) {
    if (value.starts_with("0x")) return std::to_string(std::stoul(value, nullptr, 16));
    if (value == "True") return "1";
    if (value == "False") return "0";
    return std::to_string(std::stol(value));
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t at = 0;
    while (true) {
        const auto comma = list.find(',', at);
        out.push_back(list.substr(at, comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

class IsupParameterTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap is absent";
        }
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        qd.SetMtp3SiUser(kItu, 5, "ISUP");
    }

    // Our values of every mapped field, one list per field.
    std::vector<std::vector<std::string>> Ours(const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsuThroughHub(qd, msu);
        std::vector<std::vector<std::string>> out(std::size(kFields));
        int code = -1;
        for (const PrintedLine& p : Printed()) {
            if (p.type == "+++") {
                const auto pi = p.label.rfind(", PI = ");
                code = pi == std::string::npos ? -1 : std::stoi(p.label.substr(pi + 7));
                continue;
            }
            for (std::size_t k = 0; k < std::size(kFields); ++k) {
                const FieldMap& f = kFields[k];
                if (!f.codes.contains(code) || p.label != f.label || !p.hasValue) continue;
                out[k].push_back(f.text ? p.value : NumberOf(p.value));
            }
        }
        return out;
    }

    std::set<std::string> Compare(const std::string& capture,
                                  const std::vector<std::vector<std::uint8_t>>& msus,
                                  const std::vector<std::string>& names, bool sharedAsPrefix) {
        std::vector<std::string> fields;
        for (const FieldMap& f : kFields) fields.emplace_back(f.tshark);
        const auto rows = ts::TsharkFields(capture, fields);
        EXPECT_TRUE(rows.has_value());
        EXPECT_EQ(rows ? rows->size() : 0, msus.size());
        if (!rows || rows->size() != msus.size()) return {};
        std::set<std::string> agreed;  // the fields that held a value somewhere
        for (std::size_t m = 0; m < msus.size(); ++m) {
            const auto ours = Ours(msus[m]);
            const auto& row = (*rows)[m];
            for (std::size_t k = 0; k < std::size(kFields); ++k) {
                std::vector<std::string> theirs = Split(k < row.size() ? row[k] : "");
                if (!kFields[k].text) {
                    for (std::string& v : theirs) {
                        v = std::to_string(std::stol(NumberOfTshark(v)) - kFields[k].offset);
                    }
                }
                if (sharedAsPrefix && kFields[k].shared && theirs.size() > ours[k].size()) {
                    theirs.resize(ours[k].size());
                }
                if (kFields[k].tail && theirs.size() > ours[k].size()) {
                    theirs.erase(theirs.begin(),
                                 theirs.end() - static_cast<std::ptrdiff_t>(ours[k].size()));
                }
                EXPECT_EQ(ours[k], theirs) << names[m] << "\n" << kFields[k].tshark;
                if (!ours[k].empty() && ours[k] == theirs) agreed.insert(kFields[k].tshark);
            }
        }
        return agreed;
    }
};

TEST_F(IsupParameterTsharkTest, CorpusMessagesAgree) {
    const std::string capture = ts::CorpusPath("captures/derived_isup_mtp3.pcap");
    if (capture.empty()) GTEST_SKIP() << ts::CorpusAbsent();
    const auto packets = ts::ReadCaptureFile(capture);
    ASSERT_TRUE(packets.has_value());
    std::vector<std::vector<std::uint8_t>> msus;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < packets->size(); ++k) {
        msus.push_back((*packets)[k].octets);
        names.push_back("frame " + std::to_string(k + 1));
    }
    const auto agreed = Compare(capture, msus, names, true);
    EXPECT_TRUE(agreed.contains("isup.called") && agreed.contains("isup.cause_indicator"));
}

TEST_F(IsupParameterTsharkTest, HandWrittenParametersAgree) {
    std::vector<std::vector<std::uint8_t>> msus;
    std::vector<std::string> names;
    for (const char* hex : kHandWritten) {
        msus.push_back(ts::HexOctets(std::string(kItuHeader) + hex));
        names.emplace_back(hex);
    }
    const std::string capture = Folder() + "/isup_parameters.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    // Every mapped field was met.
    const auto agreed = Compare(capture, msus, names, false);
    for (const FieldMap& f : kFields) EXPECT_TRUE(agreed.contains(f.tshark)) << f.tshark;
}

}  // namespace
}  // namespace quorvan::cctest
