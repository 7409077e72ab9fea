// The Wendrik numbers that repeat an ITU-T ISUP decoder, and the
// bearer-capability dialog in its ISDN mode, checked against tshark: ITU-T ISUP messages decoded
// with a copy of the delivered ISUP table whose decode numbers of the calling party number,
// original called number, event information and location number are the Wendrik ones (3010, 3040,
// 3036, 3063). No decoder knows Wendrik itself; these parameters carry the
// ITU-T coding, so tshark's ISUP fields are the reference.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "callcontrol/OctetDialogs.h"
#include "tests/callcontrol/isup/IsupTsharkCompare.h"

namespace quorvan::cctest {
namespace {

const FieldMap kFields[] = {
    {"isup.calling", {10}, "Calling Party Number", true},
    {"isup.calling_party_nature_of_address_indicator", {10, 40, 63}, "Nature of address indicator"},
    {"isup.numbering_plan_indicator", {4, 10, 40, 63}, "Numbering plan indicator"},
    {"isup.address_presentation_restricted_indicator",
     {10, 40, 63},
     "Address presentation restricted indicator"},
    {"isup.screening_indicator", {10, 63}, "Screening indicator"},
    {"isup.ni_indicator", {10}, "Number Incomplete indicator (NI)"},
    {"isup.location_number", {63}, "Location Number", true},
    {"isup.event_ind", {36}, "Event indicator (GFEDCBA)"},
    {"isup.event_presentation_restr_ind", {36}, "Event presentation restricted indicator (H)"},
};

constexpr const char* kItuHeader = "C5 02 ED E0 5B D5 00 ";

const char* const kMessages[] = {
    // IAM: calling party number, original called number, location number.
    ("01 00 60 01 0A 00 02 06 04 84 10 21 43 0A 05 03 13 21 43 65 28 04 04 14 21 43 "
     "3F 04 83 15 21 43 00"),
    "01 00 60 01 0A 00 02 06 04 84 10 21 43 0A 04 84 1B 21 03 3F 03 04 9A 21 00",
    // CPG: event information.
    "2C 83 00",
    "2C 01 00",
};

class WendrikTsharkTest : public IsupTsharkCompareTest {
  protected:
    void SetUp() override {
        IsupTsharkCompareTest::SetUp();
        if (IsSkipped()) return;
        std::ifstream in(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The decode numbers of the ITU-T configuration's :PIMAP rows.
        std::string table = text.str();
        for (const auto& [from, to] : {std::pair{"1010", "3010"}, std::pair{"1040", "3040"},
                                       std::pair{"1036", "3036"}, std::pair{"1063", "3063"}}) {
            table = std::regex_replace(table, std::regex(std::string(" ") + from + " "),
                                       std::string(" ") + to + " ");
        }
        qd.SaveIsupConfigFileName(WriteFile("ISUP.ICF", table));
    }
};

TEST_F(WendrikTsharkTest, RepeatedItuParametersAgree) {
    std::vector<std::vector<std::uint8_t>> msus;
    std::vector<std::string> names;
    for (const char* hex : kMessages) {
        msus.push_back(ts::HexOctets(std::string(kItuHeader) + hex));
        names.emplace_back(hex);
    }
    const std::string capture = Folder() + "/wendrik_parameters.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    const auto agreed = Compare(kFields, capture, msus, names, false);
    for (const FieldMap& f : kFields) EXPECT_TRUE(agreed.contains(f.tshark)) << f.tshark;
    // The decoders that printed were the Wendrik ones: a calling party number
    // of two octets is refused.
    sink.Clear();
    DecodeMsuThroughHub(qd, ts::HexOctets(std::string(kItuHeader) +
                                          "01 00 60 01 0A 00 02 06 04 84 10 21 43 0A 02 03 13 00"));
    EXPECT_TRUE(HasLine("ERROR : Invalid 'Len Ind' value")) << sink.Text();
}

// The ISDN bearer capability typed into the dialog prints tshark's values
// for the same octets carried as a user service information parameter.
TEST_F(WendrikTsharkTest, BearerCapabilityDialogAgrees) {
    struct Field {
        const char* tshark;
        const char* label;
    };
    const Field fields[] = {
        {"q931.coding_standard", "Coding standard (GF)"},
        {"q931.information_transfer_capability", "Information transfer capability (EDCBA)"},
        {"q931.transfer_mode", "Transfer mode (GF)"},
        {"q931.information_transfer_rate", "Information transfer rate (EDCBA)"},
        {"q931.uil1", "User information layer 1 protocol (EDCBA)"},
    };
    const char* const typed[] = {"80 90 A3", "88 90 A2", "90 90 A3", "88 A0 A1"};
    std::vector<std::vector<std::uint8_t>> msus;
    for (const char* octets : typed) {
        msus.push_back(ts::HexOctets(std::string(kItuHeader) +
                                     "01 00 60 01 0A 00 02 06 04 84 10 21 43 1D 03 " + octets +
                                     " 00"));
    }
    const std::string capture = Folder() + "/user_service_information.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
    std::vector<std::string> names;
    for (const Field& f : fields) names.emplace_back(f.tshark);
    const auto rows = ts::TsharkFields(capture, names, tsharkOptions_);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), std::size(typed));
    for (std::size_t m = 0; m < std::size(typed); ++m) {
        sink.Clear();
        DecodeBearerCapability(qd, typed[m], BearerCapabilityMode::kIsdn);
        for (std::size_t k = 0; k < std::size(fields); ++k) {
            const auto ours = Value(fields[k].label);
            ASSERT_TRUE(ours.has_value()) << typed[m] << " " << fields[k].label;
            EXPECT_EQ(NumberOf(*ours), NumberOfTshark((*rows)[m][k]))
                << typed[m] << " " << fields[k].tshark;
        }
    }
}

}  // namespace
}  // namespace quorvan::cctest
