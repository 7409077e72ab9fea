// The Wendrik parameter decoders: the shortest and exact lengths, the
// numbers that repeat an ITU-T decoder, the data call set-up element, the
// called party number without its second indicator octet, the one-octet
// value tables and the user service information that always reads octets
// 3, 4 and 5.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr std::string_view kInvalid = "ERROR : Invalid 'Len Ind' value";

TEST_F(IsupItuTest, WendrikLengthGates) {
    struct Case {
        int number;
        const char* octets;
        bool refused;
    };
    const Case cases[] = {
        // Calling party and original called number: 3 octets at least, where
        // the ITU-T numbers take 2.
        {3010, "03 13", true},
        {1010, "03 13", false},
        {3010, "03 13 21", false},
        {3040, "83 13", true},
        {1040, "83 13", false},
        {3040, "83 13 21", false},
        // The data call set-up element is exactly 20 octets.
        {3003, "01 12 00 01 01 10 04 01 11 22 33 44 01 02 03 04 05 06 07", true},
        {3003, "01 12 00 01 01 10 04 01 11 22 33 44 01 02 03 04 05 06 07 08", false},
        {3003, "01 12 00 01 01 10 04 01 11 22 33 44 01 02 03 04 05 06 07 08 09", true},
        {3004, "84", true},
        {3004, "84 21", false},
        {3007, "01 00", true},
        {3007, "", true},
        {3007, "01", false},
        {3017, "01", true},
        {3017, "01 00", false},
        {3002, "", true},
        {3009, "", true},
        {3018, "", true},
        {3018, "90", false},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine() == kInvalid, c.refused) << c.number << " " << c.octets << "\n"
                                                      << sink.Text();
    }
    // The report shows the octets and nothing follows it.
    Decode(3010, "03 13");
    const Shown expected = {
        {"", std::string(kInvalid)},
        {"", "Raw Octets printed below"},
        {"", "Octet-1 to 2"},
        {"Hex octets", "03 13 "},
    };
    EXPECT_EQ(Lines2(), expected);
}

// Numbers that repeat an ITU-T decoder print its lines for the same octets.
TEST_F(IsupItuTest, WendrikRepeatsItuDecoders) {
    struct Case {
        int wendrik;
        int itu;
        const char* octets;
    };
    const Case cases[] = {
        {3036, 1036, "02"},       {3036, 1036, "85"},
        {3036, 1036, ""},         {3037, 1001, "01 02 03 04 05"},
        {3037, 1001, "01 02"},    {3063, 1063, "03 13 21 43"},
        {3063, 1063, "83 13"},    {3063, 1063, "03"},
        {3010, 1010, "03 13 21"}, {3010, 1010, "84 11 21 43 65"},
        {3040, 1040, "83 13 21"}, {3040, 1040, "04 14 21 43 65 87"},
    };
    for (const Case& c : cases) {
        Decode(c.itu, c.octets);
        const Shown itu = Lines2();
        Decode(c.wendrik, c.octets);
        EXPECT_EQ(Lines2(), itu) << c.wendrik << " " << c.octets;
        EXPECT_FALSE(itu.empty());
    }
}

TEST_F(IsupItuTest, WendrikDataSetupInformation) {
    Decode(3003, "01 12 00 01 02 10 04 01 11 22 33 44 01 02 03 04 05 06 07 08");
    const Shown expected = {
        {"IE Identifier", " 00000001, 0x01"},
        {"Length", " 00010010, 18"},
        {"Protocon Discriminator", " 00000000, 0, User specified protocol"},
        {"Segment Type", " 00000001, 1, Setup Information"},
        {"Version", " 00000010, 2"},
        {"Service Option", " 0001000000000100, 4100, Default asynchronous data rate 1"},
        {"Call Type", " 00000001, 1, Mobile Originated QNC"},
        {"ESN", " 11223344"},
        {"IMSI", " 01020304050607"},
    };
    EXPECT_EQ(Lines2(), expected);
    for (int octet = 1; octet <= 19; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
    EXPECT_FALSE(OctetRead(20));

    struct Case {
        const char* head;  // octets 1 to 8; the rest are zero
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {"01 12 01 01 02 00 04 01", "Protocon Discriminator", " 00000001, 1, Reserved"},
        {"01 12 00 02 02 00 04 01", "Segment Type", " 00000010, 2, Reserved"},
        {"01 12 00 01 02 00 04 01", "Service Option",
         " 0000000000000100, 4, Asynchronous data rate 1"},
        {"01 12 00 01 02 00 0D 01", "Service Option",
         " 0000000000001101, 13, Group 3 fax rate set 2"},
        {"01 12 00 01 02 00 19 01", "Service Option", " 0000000000011001, 25, MDR (64 kbit/s)"},
        {"01 12 00 01 02 10 05 01", "Service Option",
         " 0001000000000101, 4101, Default group 3 fax rate set 1"},
        {"01 12 00 01 02 FF FF 01", "Service Option", " 1111111111111111, 65535, Unknown"},
        {"01 12 00 01 02 00 04 03", "Call Type", " 00000011, 3, reserved (See IS-658)"},
        {"01 12 00 01 02 00 04 04", "Call Type", " 00000100, 4, Mobile Terminated CSD"},
        {"01 12 00 01 02 00 04 00", "Call Type", " 00000000, 0, Unknown"},
    };
    for (const Case& c : cases) {
        Decode(3003, std::string(c.head) + " 00 00 00 00 00 00 00 00 00 00 00 00");
        EXPECT_EQ(Value(c.label), c.value) << c.head;
    }
}

TEST_F(IsupItuTest, WendrikCalledPartyNumber) {
    Decode(3004, "84 21 43 05");
    const Shown expected = {
        {"", " 10000100, 0x84, Octet-1"},
        {"Odd/even indicator", " 1......., 1, odd number of address signals"},
        {"Nature of address indicator", " .0000100, 4, international number"},
        {"", "Octet-2 to 4"},
        {"Called Party Number", "12345"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(3004, "05 21");
    EXPECT_EQ(Value("Nature of address indicator"),
              " .0000101, 5, network-specific number (national use)");
    EXPECT_EQ(Value("Called Party Number"), "12");
}

TEST_F(IsupItuTest, WendrikOneOctetParameters) {
    struct Case {
        int number;
        const char* octets;
        Shown lines;
    };
    const Case cases[] = {
        {3002, "00", {{"Value", " 00000000, 0, Speech"}}},
        {3002, "03", {{"Value", " 00000011, 3, 3.1 kHz audio"}}},
        {3002, "0A", {{"Value", " 00001010, 10, not used"}}},
        {3002, "0B", {{"Value", " 00001011, 11, Spare"}}},
        {3009, "0A", {{"Value", " 00001010, 10, ordinary calling subscriber"}}},
        {3009, "0D", {{"Value", " 00001101, 13, test call"}}},
        {3009, "0C", {{"Value", " 00001100, 12, not used"}}},
        {3009, "0E", {{"Value", " 00001110, 14, Spare"}}},
        {3009, "0F", {{"Value", " 00001111, 15, not used"}}},
        {3009, "FF", {{"Value", " 11111111, 255, Spare"}}},
        {3007,
         "FF",
         {{"", " 11111111, 0xFF, Octet-1"},
          {"ISDN Access Indicator (A)", " .......1, 1, originating access ISDN"},
          {"Spare (HGFEDCB)", " 1111111., 127"}}},
        {3007,
         "00",
         {{"", " 00000000, 0x00, Octet-1"},
          {"ISDN Access Indicator (A)", " .......0, 0, originating access non-ISDN"},
          {"Spare (HGFEDCB)", " 0000000., 0"}}},
        {3017,
         "01 FF",
         {{"", " 00000001, 0x01, Octet-1"},
          {"Backward call indicator (A)", " .......1, 1, in band information (not supported)"},
          {"Spare (HGFEDCB)", " 0000000., 0"}}},
        {3018,
         "90 83",
         {{"", " 10010000, 0x90, Octet-1"},
          {"Cause Class", " .001...., 1, normal event"},
          {"Cause Value", " .0010000, 16, Normal call clearing"},
          {"Ext ind (ext)", " 1......., 1, last octet"}}},
        {3018,
         "1C",
         {{"", " 00011100, 0x1C, Octet-1"},
          {"Cause Class", " .001...., 1, normal event"},
          {"Cause Value", " .0011100, 28, Invalid number format (address incomplete)"},
          {"Ext ind (ext)", " 0......., 0, octet continues through the next octet"}}},
        {3018,
         "7E",
         {{"", " 01111110, 0x7E, Octet-1"},
          {"Cause Class", " .111...., 7, interworking"},
          {"Cause Value", " .1111110, 126, spare"},
          {"Ext ind (ext)", " 0......., 0, octet continues through the next octet"}}},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Lines2(), c.lines) << c.number << " " << c.octets;
    }
    // Octets after the decoded one stay unread.
    Decode(3017, "01 FF");
    EXPECT_FALSE(OctetRead(2));
    Decode(3018, "90 83");
    EXPECT_FALSE(OctetRead(2));
}

TEST_F(IsupItuTest, WendrikUserServiceInfo) {
    // One octet: octets 4 and 5 are read from the two octets after it.
    qd.ClearMessageBuffer();
    Load(kAt, "80 90 A3");
    qd.Reset_arrayOctetAccounting(0, kAt + 300);
    sink.Clear();
    DecodeParameterByNumber(qd, 3029, Cells(kAt, 1));
    EXPECT_EQ(OctetNames(Lines2()), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(Value("User information layer 1 protocol (EDCBA)"),
              " ...00011, 3, Recommendation G.711 A-law");
    EXPECT_TRUE(OctetRead(2) && OctetRead(3));
    EXPECT_FALSE(OctetRead(4));

    struct Case {
        const char* octets;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {"3", "4", "5"}},
        {"88 98", {"3", "4", "5"}},
        {"88 98 06", {"3", "4", "4.1", "5"}},
        {"88 90 21", {"3", "4", "5"}},
        // Octet 5 asks for 5a, and octets remain after octets 3 to 5.
        {"88 90 21 08 BB", {"3", "4", "5", "5a", "5b"}},
        {"88 90 A1 C2 62 0C 84", {"3", "4", "5", "6", "7", "7a", "7b"}},
    };
    for (const Case& c : cases) {
        Decode(3029, c.octets);
        EXPECT_EQ(OctetNames(Lines2()), c.names) << c.octets << "\n" << sink.Text();
    }

    // With octets 3 to 5 present the lines are those of the ITU-T decoder,
    // but for modem types 28 and 29.
    struct Modem {
        const char* octets;
        const char* wendrik;
        const char* itu;
    };
    const Modem modems[] = {
        {"88 90 21 08 3B 40 DD", " ..011101, 29, Recommendation V.32",
         " ..011101, 29, Unused (Previously used as Recommendation V.32"},
        {"88 90 21 08 3B 40 DC", " ..011100, 28, User specified",
         " ..011100, 28, Recommendation V.32"},
        {"88 90 21 08 3B 40 DE", " ..011110, 30, Recommendation V.34",
         " ..011110, 30, Recommendation V.34"},
    };
    for (const Modem& m : modems) {
        Decode(1029, m.octets);
        Shown itu = Lines2();
        EXPECT_EQ(Value("Modem type (FEDCBA)"), m.itu);
        Decode(3029, m.octets);
        EXPECT_EQ(Value("Modem type (FEDCBA)"), m.wendrik);
        Shown wendrik = Lines2();
        ASSERT_EQ(wendrik.size(), itu.size());
        wendrik.back() = itu.back();
        EXPECT_EQ(wendrik, itu) << m.octets;
    }

    // The indent is empty where the ITU-T decoder's is one blank.
    for (const auto& [number, indent] : {std::pair{3029, ""}, std::pair{1029, " "}}) {
        Decode(number, "80 90 A3");
        const auto lines = Lines();
        const auto printed = Printed();
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (printed[k].label.empty()) continue;
            EXPECT_EQ(lines[k].substr(15, printed[k].label.size() + std::strlen(indent)),
                      indent + printed[k].label)
                << number << ": " << lines[k];
        }
    }
}

}  // namespace
}  // namespace quorvan::cctest
