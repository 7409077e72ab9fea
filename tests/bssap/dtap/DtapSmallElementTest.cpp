// The DTAP element decoders by number, small fields: golden tables of the
// edge cases, the hex dump of numbers without a decoder, the numbers that
// reuse the BSSMAP element decoders, the half octets inside the element walk
// and the reads near the end of the buffer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/OctetBuffer.h"
#include "tests/bssap/dtap/DtapElementFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::ElementsAre;

TEST_F(DtapElementTest, HexDumpOfNumbersWithoutDecoder) {
    for (const int number : {2005, 2255, 2264, 2270, 2274, 2001, 4000}) {
        EXPECT_THAT(DecodeDtapElement(number, "0A", 0), ElementsAre("Hex octets = Octet-1"))
            << number;
        EXPECT_FALSE(Read(kFirst));
        EXPECT_THAT(DecodeDtapElement(number, "0A", 1),
                    ElementsAre("Hex octet = Octet-1", "Octet-1 = 00001010, 0x0A"))
            << number;
        EXPECT_THAT(DecodeDtapElement(number, "0A 0B"),
                    ElementsAre("Hex octets = Octet-1 to 2", "Octet-1 = 00001010, 0x0A",
                                "Octet-2 = 00001011, 0x0B"))
            << number;
    }
}

TEST_F(DtapElementTest, SmallFields) {
    ExpectDtapGolden({
        {2021,
         "11",
         -1,
         {"Octet-3 = 00010001, 0x11", "DTMF = .......1, 1, MS supports DTMF",
          "Prolonged clearing procedure (PCP) = ......0., 0, MS does not support PCP",
          // The label is cut at the print column.
          "Enhanced Network-initiated In-Call Mo = .....0.., 0, MS does not support ENICM",
          "Multimedia CAT (MCAT) = ....0..., 0, MS does not support MCAT",
          "Maximum number of supported bearers = 0001...., 1"}},
        {2021,
         "2E 31",
         -1,
         {"Octet-3 = 00101110, 0x2E", "DTMF = .......0, 0, reserved for earlier versions",
          "Prolonged clearing procedure (PCP) = ......1., 1, MS supports PCP",
          "Enhanced Network-initiated In-Call Mo = .....1.., 1, MS supports ENICM",
          "Multimedia CAT (MCAT) = ....1..., 1, MS supports MCAT",
          "Maximum number of supported bearers = 0010...., 2", "Octet-4 = 00110001, 0x31",
          "Maximum number of speech bearers = ....0001, 1", "Spare = 0011...., 3, Spare"}},
        {2044,
         "23",
         -1,
         {"Octet-1 = 00100011, 0x23", "Digit = .0100011, 35, #", "Spare = 0......., 0"}},
        {2044,
         "B1",
         -1,
         {"Octet-1 = 10110001, 0xB1", "Digit = .0110001, 49, 1", "Spare = 1......., 1"}},
        {2127, "00 01", -1, {"Decoding not implemented = "}},
        {2258, "62", -1, {"Reject Cause Value = 01100010, 98, Message type not compatible with"}},
        {2258,
         "63",
         -1,
         {"Reject Cause Value = 01100011, 99, Information element non-existent or not "
          "implemented"}},
        {2258, "02", -1, {"Reject Cause Value = 00000010, 2, IMSI unknown in HLR"}},
        {2258, "07", -1, {"Reject Cause Value = 00000111, 7, Value reserved"}},
        {2259, "F3", -1, {"Type = ....0011, 3, IMEISV"}},
        {2259, "08", -1, {"Type = ....1000, 8, Error : Unknown Identity Type"}},
        {2261,
         "7A",
         -1,
         {"Location Update Type = ......10, 2, IMSI Attach", "Spare = .....0.., 0",
          "Follow-on Request = ....1..., 1, Follow-on request pending"}},
        {2261,
         "03",
         -1,
         {"Location Update Type = ......11, 3, Reserved", "Spare = .....0.., 0",
          "Follow-on Request = ....0..., 0, No follow-on request pending"}},
        {2262,
         "7B",
         -1,
         {"Ciphering Key Sequence Number = .....011, 3, Sequence number.", "Spare = ....1..., 1"}},
        {2263,
         "2F",
         -1,
         {"Ciphering Key Sequence Number = .010...., 2, Sequence number.", "Spare = 0......., 0"}},
        {2265, "A5", -1, {"Spare Half Octet = ....0101, 5"}},
        {2266, "A5", -1, {"Spare Half Octet = 1010...., 10"}},
        {2267,
         "81",
         -1,
         {"Notification description = .0000001, 1, User resumed",
          "Extension Indicator = 1......., 1, no extension"}},
        {2267,
         "05",
         -1,
         {"Notification description = .0000101, 5, Reserved",
          "Extension Indicator = 0......., 0, Octet extended"}},
        {2269, "05", -1, {}},
        {2271, "24", -1, {"CM Service Type = ....0100, 4, Short message service"}},
        {2271,
         "81",
         -1,
         {"CM Service Type = ....0001, 1, Mobile originating call establishment "
          "or packet mode connection establishment"}},
        {2271, "03", -1, {"CM Service Type = ....0011, 3, Error : Unknown CM-Service Type"}},
    });
}

// Key sequence number 7 is named by the message direction; both halves.
TEST_F(DtapElementTest, CipheringKeySevenByDirection) {
    struct Case {
        int number;
        const char* hex;
        int direction;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {2262,
         "07",
         1,
         {"Ciphering Key Sequence Number = .....111, 7, No Key.", "Spare = ....0..., 0"}},
        {2262,
         "07",
         2,
         {"Ciphering Key Sequence Number = .....111, 7, Reserved.", "Spare = ....0..., 0"}},
        {2262,
         "0F",
         0,
         {"Ciphering Key Sequence Number = .....111, 7, No Key MS->MSC/VLR, Reserved "
          "MSC/VLR->MS.",
          "Spare = ....1..., 1"}},
        {2263,
         "70",
         1,
         {"Ciphering Key Sequence Number = .111...., 7, No Key.", "Spare = 0......., 0"}},
        {2263,
         "F0",
         2,
         {"Ciphering Key Sequence Number = .111...., 7, Reserved.", "Spare = 1......., 1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeDtapElement(c.number, c.hex, -1, c.direction), c.lines)
            << c.number << " " << c.hex << " direction " << c.direction;
    }
}

// The labels keep their leading blanks at the indents the fields are told.
TEST_F(DtapElementTest, IndentsOfTheLines) {
    struct Case {
        int number;
        const char* hex;
        std::vector<int> indents;
    };
    const Case cases[] = {
        {2021, "11 22", {2, 3, 3, 3, 3, 3, 2, 3, 3}},
        {2044, "31", {2, 3, 3}},
        {2127, "00", {3}},
        {2258, "01", {2}},
        {2261, "01", {3, 3, 3}},
        {2262, "01", {2, 2}},
        {2271, "01", {3}},
    };
    for (const Case& c : cases) {
        DecodeDtapElement(c.number, c.hex);
        std::vector<int> indents;
        for (const Line& l : Lines()) indents.push_back(Indent(l));
        EXPECT_EQ(indents, c.indents) << c.number << "\n" << sink.Text();
    }
}

// Half octets read their half only; the fixed fields read their octet only,
// whatever length they are given; the placeholder and the skipped field
// read nothing.
TEST_F(DtapElementTest, OctetsMarkedRead) {
    struct Case {
        int number;
        const char* hex;
        int length;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {2021, "11 22", 1, true, false},  {2021, "11 22", 2, true, true},
        {2044, "31 32", 2, true, false},  {2258, "01 02", 2, true, false},
        {2127, "01 02", 2, false, false}, {2269, "01 02", 2, false, false},
        {2259, "01 02", 1, true, false},  {2266, "01 02", 1, true, false},
    };
    for (const Case& c : cases) {
        DecodeDtapElement(c.number, c.hex, c.length);
        EXPECT_EQ(Read(kFirst), c.first) << c.number;
        EXPECT_EQ(Read(kFirst + 1), c.second) << c.number;
    }
}

// The mobile identity under both numbers, the classmarks, LAI and cell
// description print what the BSSMAP element decoders print.
TEST_F(DtapElementTest, NumbersOfTheBssmapElementDecoders) {
    struct Case {
        int dtap;
        int bssmap;
        const char* hex;
    };
    const Case cases[] = {
        {2023, 1008, "F4 01 02 03 04"},
        {2041, 1008, "09 10 10 32 54 76 98 F0"},
        {2018, 1018, "33 19 A2"},
        {2019, 1019, "60 14"},
        {2272, 1029, "33"},
        {2260, 0, "62 F2 20 00 01"},
        {2273, 0, "01 02"},
    };
    for (const Case& c : cases) {
        const auto lines = DecodeDtapElement(c.dtap, c.hex);
        EXPECT_FALSE(lines.empty()) << c.dtap;
        EXPECT_NE(lines.front().substr(0, 9), "Hex octet") << c.dtap;
        if (c.bssmap != 0) {
            EXPECT_EQ(lines, Decode(c.bssmap, c.hex)) << c.dtap;
        }
    }
    EXPECT_EQ(DecodeDtapElement(2023, "F4 01 02 03 04"), DecodeDtapElement(2041, "F4 01 02 03 04"));
}

// A field at the buffer's last cell: nothing is read beyond it.
TEST_F(DtapElementTest, AtTheEndOfTheBuffer) {
    const int last = kOctetBufferLastIndex;
    for (const int number : {2021, 2044, 2258, 2261, 2263, 2267, 2271, 2005}) {
        const auto lines = DecodeDtapElement(number, "3F", 2, 1, last);
        EXPECT_FALSE(lines.empty()) << number;
        EXPECT_TRUE(Read(last)) << number;
    }
}

// The shipped table: a LOCATION UPDATING REQUEST, whose two half octets share
// one octet, and a CM SERVICE REQUEST.
class DtapShippedTable : public DtapElementTest {
  protected:
    void SetUp() override {
        DtapElementTest::SetUp();
        SetDtapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/DTAP.ICF");
        ResetDtapTables(qd);
    }
    void DecodeMessage(std::string_view hex, int direction) {
        const auto n = static_cast<int>(Octets(hex).size());
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Set_MsgDir(direction == 0 ? 0 : 1, direction);
        qd.SetOctetDecimal(0, n);
        Lay(1, hex);
        DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", 0, "BSSAP");
    }
    bool Has(const std::string& pair) const {
        const auto p = Pairs();
        return std::find(p.begin(), p.end(), pair) != p.end();
    }
};

TEST_F(DtapShippedTable, HalfOctetsOfMobilityManagement) {
    // LOCATION UPDATING REQUEST: type 1 with follow-on, CKSN 7, LAI, classmark 1, TMSI.
    DecodeMessage("05 08 79 62 F2 20 00 01 33 05 F4 01 02 03 04", 1);
    EXPECT_TRUE(Has("Location Update Type = ......01, 1, Periodic")) << sink.Text();
    EXPECT_TRUE(Has("Follow-on Request = ....1..., 1, Follow-on request pending"));
    EXPECT_TRUE(Has("Ciphering Key Sequence Number = .111...., 7, No Key.")) << sink.Text();
    EXPECT_EQ(sink.Text().find("Hex octet"), std::string::npos) << sink.Text();
    // CM SERVICE REQUEST: service type 1 and CKSN 2 share the octet.
    DecodeMessage("05 24 21 03 33 19 A2 05 F4 01 02 03 04", 1);
    EXPECT_TRUE(
        Has("CM Service Type = ....0001, 1, Mobile originating call establishment or "
            "packet mode connection establishment"))
        << sink.Text();
    EXPECT_TRUE(Has("Ciphering Key Sequence Number = .010...., 2, Sequence number."));
    // IDENTITY REQUEST: type and spare half.
    DecodeMessage("05 18 01", 2);
    EXPECT_TRUE(Has("Type = ....0001, 1, IMSI")) << sink.Text();
    EXPECT_TRUE(Has("Spare Half Octet = 0000...., 0"));
}

}  // namespace
}  // namespace quorvan::bssaptest
