// ANSI ISUP messages through MTP3 with the delivered ANSI configuration,
// compared with tshark (ANSI MTP3) field by field: circuit code and message
// type, digits and nature of address, forward and backward call indicators,
// the transfer capability of the user service information, the cause, the
// jurisdiction, originating line information, carrier and transit network
// fields, the circuit group supervision type and the circuit states. The
// messages are written with text2pcap at test time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupTsharkCompare.h"

namespace quorvan::cctest {
namespace {

// SIO, ANSI routing label (DPC, OPC, SLS) and the circuit code 5.
constexpr const char* kAnsiHeader = "85 03 02 01 06 05 04 07 05 00 ";

const char* const kMessages[] = {
    // IAM: user service information, called number; calling and charge
    // numbers, carrier identification, jurisdiction, generic address,
    // originating line information and transit network selection.
    ("01 00 60 01 0A 03 06 0B 03 80 90 A2 05 83 10 21 43 05 0A 05 03 13 21 43 65 EB 05 03 10 21 "
     "43 65 C5 03 22 21 43 C4 03 21 43 65 C0 06 00 03 10 21 43 65 EA 01 3C 23 04 22 21 43 15 00"),
    // IAM, international call, no optional part.
    "01 00 21 90 0A 03 05 00 02 88 90 05 04 10 21 43 65",
    "06 16 14 00",                 // ACM
    "06 DB E5 00",                 // ACM, other indicator values
    "0C 02 00 02 80 90",           // REL
    "0C 02 00 03 82 A2 01",        // REL with a diagnostic
    "18 00 01 02 07 FF",           // CGB
    "18 01 01 02 07 FF",           // CGB with immediate release
    "2B 02 03 01 02 03 0C 03 00",  // CQR
    "09 00",                       // ANM
};

// tshark field, the parameter codes and our label.
const FieldMap kFields[] = {
    {"isup.called", {4}, "Called Party Number", true},
    {"isup.calling", {10}, "Calling Party Number", true},
    {"isup.charge_number", {235}, "Charge Number", true},
    {"isup.jurisdiction", {196}, "Jurisdiction Information", true},
    {"isup.called_party_nature_of_address_indicator", {4}, "Nature of address indicator"},
    // tshark fills it from the generic address as well.
    {"isup.calling_party_nature_of_address_indicator", {10, 192}, "Nature of address indicator"},
    {"isup.charge_number_nature_of_address_indicator", {235}, "Nature of address indicator"},
    {"isup.forw_call_natnl_inatnl_call_indicator",
     {7},
     "National/international call indicator (A)"},
    {"isup.forw_call_end_to_end_method_indicator", {7}, "End-to-end method indicator (CB)"},
    {"isup.forw_call_interworking_indicator", {7}, "Interworking indicator (D)"},
    {"isup.forw_call_isdn_user_part_indicator", {7}, "ISDN user part indicator (F)"},
    {"isup.forw_call_preferences_indicator", {7}, "ISDN user part preference indicator (HG)"},
    {"isup.forw_call_isdn_access_indicator", {7}, "ISDN access indicator (I)"},
    {"isup.forw_call_sccp_method_indicator", {7}, "SCCP method indicator (KJ)"},
    {"isup.forw_call_ported_num_trans_indicator", {7}, "Ported Number Translation indicator (M)"},
    {"isup.charge_indicator", {17}, "Charge indicator (BA)"},
    {"isup.called_partys_status_indicator", {17}, "Called party\x92s status indicator (DC)"},
    {"isup.called_partys_category_indicator", {17}, "Called party\x92s category indicator (FE)"},
    {"isup.backw_call_end_to_end_method_indicator", {17}, "End-to-end method indicator (HG)"},
    {"isup.backw_call_interworking_indicator", {17}, "Interworking indicator (I)"},
    {"isup.backw_call_iam_seg_ind", {17}, "IAM segmentation indicator (J)"},
    {"isup.backw_call_isdn_user_part_indicator", {17}, "ISDN user part indicator (K)"},
    {"isup.backw_call_holding_indicator", {17}, "Holding indicator (L)"},
    {"isup.backw_call_isdn_access_indicator", {17}, "ISDN access indicator (M)"},
    {"isup.backw_call_echo_control_device_indicator", {17}, "Echo control device indicator (N)"},
    {"isup.backw_call_sccp_method_indicator", {17}, "SCCP method indicator (PO)"},
    {"q931.information_transfer_capability", {29}, "Information transfer capability (EDCBA)"},
    {"isup.cause_indicator", {18}, "Cause Value"},
    {"isup.originating_line_info", {234}, "Originating Line Information"},
    {"ansi_isup.nw_id_plan", {197}, "Network identification plan"},
    {"ansi_isup.tns.nw_id_plan", {35}, "Network identification plan"},
    {"ansi_isup.circuit_code", {35}, "Circuit code"},
    {"isup.cgs_message_type", {21}, "Circuit group blocking type indicator (BA)"},
    {"isup.mtc_blocking_state",
     {38},
     "Maintenance blocking state (BA)",
     false,
     false,
     0,
     false,
     "Maintenance blocking state (DCBA)"},
    {"isup.call_processing_state", {38}, "Maintenance blocking state (DC)"},
};

class IsupAnsiTsharkTest : public IsupTsharkCompareTest {
  protected:
    void SetUp() override {
        IsupTsharkCompareTest::SetUp();
        if (IsSkipped()) return;
        qd.SetMtp3SiUser(kAnsi, 5, "ISUP");
        SetStandard(kAnsi);
        tsharkOptions_ = "-o mtp3.standard:ANSI";
    }

    // The circuit code and message type lines of our output.
    std::pair<std::string, std::string> CodeAndType(const std::vector<std::uint8_t>& msu) {
        sink.Clear();
        DecodeMsuThroughHub(qd, msu);
        std::string cic;
        std::string type;
        for (const PrintedLine& p : Printed()) {
            if (p.label == "CIC" && cic.empty()) cic = TrimBlanks(p.value);
            const auto hex = p.value.find(", 0x");
            if (type.empty() && p.label.find("<=>") != std::string::npos &&
                hex != std::string::npos)
                type = std::to_string(std::stoi(p.value.substr(hex + 4), nullptr, 16));
        }
        return {cic, type};
    }
};

TEST_F(IsupAnsiTsharkTest, MessagesAgreeWithTshark) {
    std::vector<std::vector<std::uint8_t>> msus;
    std::vector<std::string> names;
    for (const char* hex : kMessages) {
        msus.push_back(ts::HexOctets(std::string(kAnsiHeader) + hex));
        names.emplace_back(hex);
    }
    const std::string capture = ts::UniqueTempPath("ansi_isup.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));

    const auto agreed = Compare(kFields, capture, msus, names, false);
    // Every mapped field held a value in some message.
    for (const FieldMap& f : kFields) EXPECT_TRUE(agreed.contains(f.tshark)) << f.tshark;

    const auto codes = ts::TsharkFields(capture, {"isup.cic", "isup.message_type"}, tsharkOptions_);
    ASSERT_TRUE(codes.has_value());
    ASSERT_EQ(codes->size(), msus.size());
    for (std::size_t k = 0; k < msus.size(); ++k) {
        const auto [cic, type] = CodeAndType(msus[k]);
        EXPECT_EQ(cic, (*codes)[k][0]) << names[k] << "\n" << sink.Text();
        EXPECT_EQ(type, (*codes)[k][1]) << names[k] << "\n" << sink.Text();
        EXPECT_FALSE(HasLine("Error")) << names[k] << "\n" << sink.Text();
        EXPECT_FALSE(HasLine("Invalid")) << names[k] << "\n" << sink.Text();
    }
    std::filesystem::remove(capture);
}

}  // namespace
}  // namespace quorvan::cctest
