// The BTAP message engine: the framing test, the "CO "/"CL " name gate, the
// header lines, the walk and its decoder numbers, and the fixed table file
// of the program folder, read again at every message until it loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bssap/Btap.h"
#include "platform/ProgramFolder.h"
#include "tests/bssap/BssapFixture.h"
#include "tests/bssap/BssapOracle.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Message 5 is connectionless, 6 connection-oriented, 7 without a prefix;
// the cause is a TV element of one octet, element 9 a TLV one.
constexpr std::string_view kTable =
    ":BSSAP\n"
    ":BTAP\n"
    ":IE \n"
    "5 <CL RESET>\n"
    "6 <CO Setup Ack>\n"
    "7 <Plain>\n"
    "8 <co lower>\n"
    ":IEI \n"
    "4 1 <Cause>\n"
    "9 V <Other>\n"
    ":IESETUP \n"
    "IE 5 RESET\n"
    "IEI 4 M TV - <Cause>\n"
    "IE 6 SETUP_ACK\n"
    "IEI 9 M TLV - <Other>\n"
    "IE 7 PLAIN\n"
    "IEI 4 M TV - <Cause>\n"
    ":IEIMAP \n"
    "4 1004 CAUSE\n"
    "9 ";

class BtapEngine : public BssapTest {
  protected:
    void SetUp() override {
        BssapTest::SetUp();
        platform::SetProgramFolder(Folder());
    }
    void TearDown() override {
        platform::SetProgramFolder(QUORVAN_PROGRAM_DIR);
        BssapTest::TearDown();
    }
    // The fixed table file of the program folder, read at the next message.
    void UseBtapTable(std::string_view text) {
        WriteFile("ICF/BTAP/BTAP.ICF", text);
        GetBtapState(qd).tables.loaded = false;
    }
    void UseTableWithNumber(int number) {
        UseBtapTable(std::string(kTable) + std::to_string(number) + " OTHER\n:END\n");
    }
    // BTAP data (the octet after the length octet first) from octet 1 on,
    // with `length` as the data length.
    void DecodeData(std::string_view hex, int length) {
        qd.SetOctetDecimal(0, length);
        Lay(1, hex);
        DecodeBtap(qd, IeCellsFrom(qd, 0), length, " ");
    }
};

TEST_F(BtapEngine, ConnectionlessReset) {
    UseTableWithNumber(1009);
    qd.SetProtocolName("CALLER");
    DecodeData("00 03 05 04 0A", 5);
    EXPECT_THAT(Pairs(),
                ElementsAre(" = ", "Transparent = 0", "Message Length = 3", "MESSAGE TYPE = RESET",
                            "CAUSE = Tag = 0x04", "Octet-1 = 00001010, 10",
                            "Cause value = .0001010, 10, Radio interface failure, reversion to old "
                            "channel",
                            "Extension = 0......., 0, Extension octet not present"));
    EXPECT_EQ(Lines()[1].marker, "(BTAP)");
    EXPECT_EQ(Indent(Lines()[1]), 2);
    EXPECT_EQ(Indent(Lines()[4]), 2);
    EXPECT_EQ(qd.GetProtocolName(), "CALLER");
    EXPECT_EQ(GetCurrentBtapMessageType(qd), 5);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(BtapEngine, FramingAndNameGate) {
    UseTableWithNumber(1009);
    struct Case {
        const char* data;
        int length;
        bool printed;
    };
    const Case cases[] = {
        {"00 03 05 04 0A", 5, true},
        {"00 03 05 04 0A", 6, false},  // data length other than message length + 2
        {"00 03 05 04 0A", 4, false},
        {"01 03 05 04 0A", 5, false},  // the octet after the length octet not 0
        {"00 03 07 04 0A", 5, false},  // named without a prefix
        {"00 03 08 04 0A", 5, false},  // the prefix is compared with case
        {"00 03 09 04 0A", 5, false},  // not named at all
        {"00 03 06 09 00", 5, true},
    };
    for (const Case& c : cases) {
        ClearOutput();
        DecodeData(c.data, c.length);
        EXPECT_EQ(!sink.Text().empty(), c.printed) << c.data << " / " << c.length;
    }
    ClearOutput();
    DecodeData("00 07 06 09 04 01 02 03 04", 9);
    EXPECT_THAT(Pairs(), ElementsAre(" = ", "BTAP Version = 0, version 1", "Message Length = 7",
                                     "MESSAGE TYPE = SETUP ACK", "OTHER = Tag = 0x09",
                                     "Length Indicator = 4", "TMSI = 01020304"));
}

TEST_F(BtapEngine, DecoderNumbers) {
    struct Case {
        int number;
        std::vector<std::string> values;  // the lines after the length line
    };
    const std::vector<Case> cases = {
        {1009, {"TMSI = 01020304"}},
        {6999,
         {"Hex octets = Octet-1 to 4", "Octet-1 = 00000001, 0x01", "Octet-2 = 00000010, 0x02",
          "Octet-3 = 00000011, 0x03", "Octet-4 = 00000100, 0x04"}},
        {7000, {}},
        {25000, {}},
    };
    for (const Case& c : cases) {
        UseTableWithNumber(c.number);
        ClearOutput();
        DecodeData("00 07 06 09 04 01 02 03 04", 9);
        const auto pairs = Pairs();
        ASSERT_GE(pairs.size(), 6U) << c.number;
        EXPECT_EQ(pairs[4], "OTHER = Tag = 0x09");
        EXPECT_EQ(pairs[5], "Length Indicator = 4");
        EXPECT_THAT(std::vector<std::string>(pairs.begin() + 6, pairs.end()),
                    ElementsAreArray(c.values))
            << c.number;
    }
}

TEST_F(BtapEngine, NotLoadedIsTriedAgainAtEveryMessage) {
    qd.SetReportError(true);
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        ClearOutput();
        DecodeData("00 03 05 04 0A", 5);
        EXPECT_TRUE(sink.Text().empty());
        ASSERT_EQ(ui.Boxes().size(), 1U);
        EXPECT_EQ(ui.Boxes()[0].text, "Error : BTAP COnfiguration not loaded.");
    }
    // A faulty file does not load; a header ":BSSAP" inside a section is no
    // header but a faulty data line.
    UseBtapTable(":BTAP\n:IE \n:BSSAP\n5 <CL RESET>\n");
    ui.ClearBoxes();
    DecodeData("00 03 05 04 0A", 5);
    EXPECT_FALSE(GetBtapState(qd).tables.loaded);
    EXPECT_EQ(ui.Boxes().size(), 1U);
    UseTableWithNumber(1009);
    ui.ClearBoxes();
    ClearOutput();
    DecodeData("00 03 05 04 0A", 5);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_THAT(Pairs(), Contains("MESSAGE TYPE = RESET"));
    // Once loaded, the file is not read again.
    UseBtapTable(":BTAP\n:IE \n5 <CL OTHER NAME>\n");
    GetBtapState(qd).tables.loaded = true;
    ClearOutput();
    DecodeData("00 03 05 04 0A", 5);
    EXPECT_THAT(Pairs(), Contains("MESSAGE TYPE = RESET"));
}

TEST_F(BtapEngine, FromSccp) {
    UseTableWithNumber(1009);
    // The SCCP table of the shipped program folder beside the BTAP file.
    std::filesystem::create_directories(Folder() + "/ICF/SCCP");
    std::filesystem::copy_file(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/SCCP/SCCP.ICF",
                               Folder() + "/ICF/SCCP/SCCP.ICF");
    for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 3, "SCCP");
    qd.GetMTPData().mtp3Standard = 2;
    std::string line = ":SCCP_CL_SSN ITU 254 BTAP";
    std::string upper = line;
    qd.ApplyConfigCommand(upper, line);
    DecodeMsu(qd, Msu({0x00, 0x03, 0x05, 0x04, 0x0A}));
    EXPECT_THAT(Pairs(), Contains("MESSAGE TYPE = RESET")) << sink.Text();
    EXPECT_THAT(Pairs(), Contains("CAUSE = Tag = 0x04"));
}

}  // namespace
}  // namespace quorvan::bssaptest
