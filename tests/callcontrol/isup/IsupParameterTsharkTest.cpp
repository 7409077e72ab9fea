// The values of the ITU-T ISUP parameter decoders checked against tshark:
// the corpus messages and hand-written ones (written with text2pcap at test
// time), one field of ours per tshark field through a mapping table. Values
// are compared as numbers (tshark's hex and decimal forms alike) and digit
// strings as text; the wording is not compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupTsharkCompare.h"

namespace quorvan::cctest {
namespace {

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

class IsupParameterTsharkTest : public IsupTsharkCompareTest {};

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
    const auto agreed = Compare(kFields, capture, msus, names, true);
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
    const auto agreed = Compare(kFields, capture, msus, names, false);
    for (const FieldMap& f : kFields) EXPECT_TRUE(agreed.contains(f.tshark)) << f.tshark;
}

}  // namespace
}  // namespace quorvan::cctest
