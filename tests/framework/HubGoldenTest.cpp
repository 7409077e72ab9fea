// Raw-decode blocks fed through RawDecode, the decoded text compared with
// golden texts: one block per start code whose text the framework owns, and
// the start codes whose first decoder lies in another module, up to the
// lines that module prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SubsystemSeams.h"
#include "golden/HubFixture.h"

namespace {

struct GoldenCase {
    const char* golden;
    std::vector<std::string> lines;
};

class HubGoldenTest : public hubtest::HubFixture,
                      public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(HubGoldenTest, DecodedTextMatchesGolden) {
    const GoldenCase& c = GetParam();
    // The shipped BSSMAP table, as the shipped configuration names it (by
    // its full path: other tests of the program may move the program folder).
    quorvan::Seams().bssap->SetBssmapConfigPath(
        qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/BSSMAP.ICF");
    for (const std::string& line : c.lines) qd.RawDecode(line);
    EXPECT_TRUE(hubtest::MatchesGolden(Output(), c.golden));
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(qd.Get_MsgDir(), 0);
}

const GoldenCase kCases[] = {
    {"raw_text.txt",
     {":RAW_DECODE_ON", ":START_TEXT", "48 65 6C 6C 6F 2C 20 77 6F 72 6C 64", "",
      ":RAW_DECODE_OFF"}},
    {"raw_text_dir_in.txt", {":RAW_DECODE_ON", ":START_TEXT", ":DIR_IN", "4F 4B", ""}},
    {"raw_iua.txt", {":RAW_DECODE_ON", ":START_IUA", "01 00 05 01 00 00 00 10", ""}},
    {"raw_sua.txt", {":RAW_DECODE_ON", ":START_SUA", "01 00 07 01 00 00 00 08", ""}},
    {"raw_sgsap.txt", {":RAW_DECODE_ON", ":START_SGSAP", "01 01 02", ""}},
    {"raw_mtp3_no_user.txt",
     {":RAW_DECODE_ON", ":START_MTP_SIO", "83 01 40 00 00 09 00 03 05 07", ""}},
    {"raw_bssap_length.txt", {":RAW_DECODE_ON", ":START_BSSAP", "00 03 55 0C 07", ""}},
    {"raw_decimal_text.txt", {":RAW_DECODE_ON", ":DATA_DEC", ":START_TEXT", "72 105", ""}},
    {"raw_nothing_decoded.txt",
     {":RAW_DECODE_ON", "01 02", "", ":START_TCAP_CP", "01 02", "", ":START_IP", "45 00", "",
      ":DATA_BIN", ":START_TEXT", "01000001", "", ":RAW_DECODE_OFF"}},
};

INSTANTIATE_TEST_SUITE_P(StartCodes, HubGoldenTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) {
                             std::string name = param.param.golden;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });

// Data type 1036 (reached from trace readers, no keyword selects it): the
// header lines and the end lines only.
using HubGoldenHubCall = hubtest::HubFixture;

TEST_F(HubGoldenHubCall, DataType1036PrintsHeaderAndEndLinesOnly) {
    qd.SetOctetDecimal(2, 0x41);
    qd.SetOctetDecimal(3, 0x42);
    qd.DecodeMessageOctets(2, -1, 1036, 0, 2);
    EXPECT_TRUE(hubtest::MatchesGolden(Output(), "hub_1036.txt"));
}

}  // namespace
