// The values of the ITU-T ISUP set-up, supplementary-service, number, digit
// and transported-information decoders checked against tshark, on IAMs
// written with text2pcap at test time that carry each parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupTsharkCompare.h"

namespace quorvan::cctest {
namespace {

const FieldMap kFields[] = {
    {"isup.hop_counter", {61}, "Hop counter (EDCBA)"},
    {"isup.automatic_congestion_level", {39}, "Automatic congestion level (HGFEDCBA)"},
    {"isup.inband_information_ind", {41}, "In-band information indicator (A)"},
    {"isup.mlpp_user", {41}, "MLPP user indicator (D)"},
    {"isup.propagation_delay_counter", {49}, "Propagation delay counter"},
    {"isup.notification_indicator", {44}, "Notification indicator (GFEDCBA)"},
    {"isup.precedence_level", {58}, "Precedence level"},
    {"isup.look_forward_busy", {58}, "LFB (Look-ahead for busy)"},
    {"isup.temporary_alternative_routing_ind",
     {91},
     "Temporary Alternative Routing (TAR) indicator (A)"},
    {"isup.location_number", {63}, "Location Number", true},
    // Location number and generic number fill the same tshark fields.
    {"isup.address_presentation_restricted_indicator",
     {63, 192},
     "Address presentation restricted indicator"},
    {"isup.screening_indicator", {63}, "Screening indicator"},
    {"isup.screening_indicator_enhanced", {192}, "Screening indicator"},
    {"isup.generic_number", {192}, "Generic number", true},
    {"isup.number_qualifier_indicator", {192}, "Number qualifier indicator"},
    {"isup.app_context_identifier", {120}, "Application Context Identifier (ACI)"},
    {"isup.app_Release_call_indicator", {120}, "Release call indicator"},
    {"isup.app_Send_notification_ind", {120}, "Send notification indicator"},
    {"isup.apm_segmentation_ind", {120}, "APM segmentation indicator"},
    {"isup.APM_Sequence_ind", {120}, "Sequence indicator (SI)"},
    {"q931.coding_standard", {52}, "Coding standard"},
    {"q931.interpretation", {52}, "Interpretation"},
    {"q931.presentation_method_protocol_profile", {52}, "Presentation method of protocol profile"},
    {"q931.high_layer_characteristics",
     {52},
     "High layer characteristics identification (Octet-4)"},
    // The printer keeps 40 characters of a label.
    {"q931.extended_high_layer_characteristics", {52}, "Extended high layer characteristics iden"},
};

// The ITU-T routing label (SIO first) and a circuit code.
constexpr const char* kItuHeader = "C5 02 ED E0 5B D5 00 ";
// IAM: NCI, FCI, CPC, TMR, a called party number of four octets, then the
// optional part.
constexpr const char* kIam = "01 00 60 01 0A 00 02 06 04 84 10 21 43 ";

const char* const kOptionalParts[] = {
    // Hop counter, optional backward call indicators, congestion, delay.
    "3D 01 1F 29 01 09 27 01 01 31 02 01 2C 00",
    "3D 01 05 29 01 02 27 01 02 31 02 FF FF 00",
    // Notification, MLPP precedence, network management controls.
    "2C 01 83 3A 06 24 12 34 AB 0C DE 00",
    "2C 01 FB 3A 03 52 00 01 00",
    "5B 01 81 00",
    "5B 01 80 00",
    // Location number, generic number.
    "3F 04 83 15 21 43 C0 06 06 83 13 21 43 05 00",
    "3F 04 04 9A 21 43 C0 05 01 04 12 21 43 00",
    // Application transport: octets 1 and 3 with their extension bits set
    // (with 0 tshark reads further octets the layout here does not name).
    "78 06 85 80 C0 05 01 02 00",
    "78 04 81 83 C1 07 00",
    // User teleservice information.
    "34 02 91 81 00",
    "34 03 91 5E 01 00",
};

class IsupSupplementaryTsharkTest : public IsupTsharkCompareTest {};

TEST_F(IsupSupplementaryTsharkTest, HandWrittenParametersAgree) {
    std::vector<std::vector<std::uint8_t>> msus;
    std::vector<std::string> names;
    for (const char* hex : kOptionalParts) {
        msus.push_back(ts::HexOctets(std::string(kItuHeader) + kIam + hex));
        names.emplace_back(hex);
    }
    const std::string capture = Folder() + "/isup_supplementary.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto agreed = Compare(kFields, capture, msus, names, false);
    for (const FieldMap& f : kFields) EXPECT_TRUE(agreed.contains(f.tshark)) << f.tshark;
}

}  // namespace
}  // namespace quorvan::cctest
