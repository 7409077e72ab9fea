// The ITU-T ISUP address and cause decoders: the worked examples line by
// line, the nature-of-address and presentation tables per parameter, the
// digit string and the length gates.
#include <gtest/gtest.h>

#include "callcontrol/isup/IsupItuDecoders.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

TEST_F(IsupItuTest, CalledPartyNumberExample) {
    Decode(1004, "84 10 21 43 05");
    const Shown expected = {
        {"", " 10000100, 0x84, Octet-1"},
        {"Odd/even indicator", " 1......., 1, odd number of address signals"},
        {"Nature of address indicator", " .0000100, 4, international number"},
        {"", " 00010000, 0x10, Octet-2"},
        {"Internal Network Number indicator (INN ind.)",
         " 0......., 0, routing to internal network number allowed"},
        {"Spare", " ....0000, 0, "},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"", "Octet-3 to 5"},
        {"Called Party Number", "12345"},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupItuTest, AddressFieldsByParameter) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        // Digit strings: the filler goes only when the indicator is odd.
        {1004, "04 10 21 43 05", "Called Party Number", "123450"},
        {1004, "84 10 CB", "Called Party Number", "B"},
        {1004, "04 10 CB", "Called Party Number", "BC"},
        // Nature of address: the three columns.
        {1004, "05 10", "Nature of address indicator",
         " .0000101, 5, network-specific number (national use)"},
        {1012, "05 10", "Nature of address indicator", " .0000101, 5, spare"},
        {1012, "03 10", "Nature of address indicator",
         " .0000011, 3, national (significant) number"},
        {1010, "03 10", "Nature of address indicator",
         " .0000011, 3, national (significant) number (national use)"},
        {1011, "70 10", "Nature of address indicator", " .1110000, 112, reserved for national use"},
        {1033, "7F 10", "Nature of address indicator", " .1111111, 127, spare"},
        {1033, "06 10", "Nature of address indicator", " .0000110, 6, spare"},
        // Presentation: P1 for the calling party, P2 for the connected number.
        {1010, "03 08", "Address presentation restricted indicator",
         " ....10.., 2, address not available (national use)"},
        {1033, "03 08", "Address presentation restricted indicator",
         " ....10.., 2, address not available"},
        {1010, "03 83", "Number Incomplete indicator (NI)", " 1......., 1, incomplete"},
        {1010, "03 83", "Screening indicator", " ......11, 3, network provided"},
        {1033, "03 01", "Screening indicator", " ......01, 1, user provided, verified and passed"},
        {1011, "03 81", "Spare", " 1......., 1, spare"},
        {1012, "03 80", "Internal Network Number indicator (INN ind.)",
         " 1......., 1, routing to internal network number not allowed"},
        {1004, "03 50", "Numbering plan indicator", " .101...., 5, reserved for national use"},
        {1004, "03 30", "Numbering plan indicator",
         " .011...., 3, Data numbering plan (Recommendation X.121) (national use)"},
        // Digit labels, the named ones from the dispatcher's captions.
        {1010, "03 13 21", "Calling Party Number", "12"},
        {1011, "03 13 21", "Redirecting number", "12"},
        {1012, "03 13 21", "Redirection number", "12"},
        {1033, "03 13 21", "Connected number", "12"},
        {1040, "83 13 21", "Original called number", "1"},
        {1111, "83 13 21", "Called IN number", "1"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Value(c.label), c.value) << c.number << " " << c.octets << "\n" << sink.Text();
    }
    // Two octets: the octet-2 fields end the parameter, no range or digit line.
    Decode(1004, "84 10");
    EXPECT_EQ(Lines2().size(), 7U);
    EXPECT_EQ(Lines2().back().first, "Numbering plan indicator");
}

TEST_F(IsupItuTest, OctetTwoFieldOrderPerParameter) {
    struct Case {
        int number;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {1004,
         {"Internal Network Number indicator (INN ind.)", "Spare", "Numbering plan indicator"}},
        {1010,
         {"Number Incomplete indicator (NI)", "Numbering plan indicator",
          "Address presentation restricted indicator", "Screening indicator"}},
        {1011,
         {"Spare", "Numbering plan indicator", "Address presentation restricted indicator",
          "Spare"}},
        {1033,
         {"Spare", "Numbering plan indicator", "Address presentation restricted indicator",
          "Screening indicator"}},
    };
    for (const Case& c : cases) {
        Decode(c.number, "03 13");
        auto labels = Labels();
        ASSERT_GE(labels.size(), 4U);
        labels.erase(labels.begin(), labels.begin() + 4);
        EXPECT_EQ(labels, c.labels) << c.number;
    }
}

TEST_F(IsupItuTest, CallingPartyNumberTakesItsName) {
    qd.ClearMessageBuffer();
    Load(kAt, "03 13 21 43");
    DecodeItuCallingPartyNumber(qd, OctetView(qd, kAt, kAt + 4), "Last Diverting Line Identity");
    EXPECT_EQ(Value("Last Diverting Line Identity"), "1234");
}

TEST_F(IsupItuTest, SubsequentNumber) {
    Decode(1005, "80 21");
    const Shown odd = {
        {"", " 10000000, 0x80, Octet-1"},
        {"Spare", " .0000000, 0, Spare"},
        {"Odd/even indicator", " 1......., 1, Odd number of address signals"},
        {"", "Octet-2 to 2"},
        {"Subsequent number", "1"},
    };
    EXPECT_EQ(Lines2(), odd);
    Decode(1005, "00 21");
    EXPECT_EQ(Value("Odd/even indicator"), " 0......., 0, Even number of address signals");
    EXPECT_EQ(Value("Subsequent number"), "12");
}

TEST_F(IsupItuTest, TransitNetworkSelection) {
    Decode(1035, "A3");
    const Shown alone = {
        {"", " 10100011, 0xA3, Octet-1"},
        {"Odd/even indicator", " 1......., 1, odd number of digits"},
        {"Type of network identification", " .010...., 2, national network identification"},
        {"Network identification plan", " ....0011, 3, Coding according to national standard"},
        {"Network identification", ""},
    };
    EXPECT_EQ(Lines2(), alone);
    struct Case {
        const char* octets;
        const char* type;
        const char* plan;
    };
    const Case cases[] = {
        {"03", " .000...., 0, CCITT/ITU-T-standardized identification",
         " ....0011, 3, public data network identification code (DNIC), Recommendation X.121"},
        {"06", " .000...., 0, CCITT/ITU-T-standardized identification",
         " ....0110, 6, public land Mobile Network Identification Code (MNIC), Recommendation "
         "E.212"},
        {"00", " .000...., 0, CCITT/ITU-T-standardized identification", " ....0000, 0, unknown"},
        {"05", " .000...., 0, CCITT/ITU-T-standardized identification", " ....0101, 5, spare"},
        {"13", " .001...., 1, spare", " ....0011, 3, Coding scheme : Spare"},
    };
    for (const Case& c : cases) {
        Decode(1035, c.octets);
        EXPECT_EQ(Value("Type of network identification"), c.type) << c.octets;
        EXPECT_EQ(Value("Network identification plan"), c.plan) << c.octets;
    }
    Decode(1035, "21 12 34");
    EXPECT_EQ(Value("Octet-2"), " 00010010, 0x12");
    EXPECT_EQ(Value("Octet-3"), " 00110100, 0x34");
}

TEST_F(IsupItuTest, CauseIndicatorsExample) {
    Decode(1018, "84 90");
    const Shown expected = {
        {"", " 10000100, 0x84, Octet-1"},
        {"Location", " ....0100, 4, public network serving the remote user (RLN)"},
        {"Spare", " ...0...., 0, "},
        {"Coding standard", " .00....., 0, ITU-T standardized coding"},
        {"Ext ind (ext)", " 1......., 1, last octet"},
        {"", " 10010000, 0x90, Octet-2"},
        {"Cause Class", " .001...., 1, normal event"},
        {"Cause Value", " .0010000, 16, Normal call clearing"},
        {"Ext ind (ext)", " 1......., 1, last octet"},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupItuTest, CauseIndicatorsCases) {
    struct Case {
        const char* octets;
        const char* label;
        int occurrence;
        const char* value;
    };
    const Case cases[] = {
        {"80 98", "Cause Value", 0, " .0011000, 24, spare"},
        {"80 98", "Cause Class", 0, " .001...., 1, normal event"},
        {"80 85", "Cause Class", 0, " .000...., 0, normal event"},
        {"80 85", "Cause Value", 0, " .0000101, 5, Misdialled trunk prefix"},
        {"80 FF", "Cause Value", 0, " .1111111, 127, Interworking, unspecified"},
        {"80 FF", "Cause Class", 0, " .111...., 7, interworking"},
        {"80 E2", "Cause Value", 0,
         " .1100010, 98, Message not compatible with call state or message type non-existent or "
         "not implemented"},
        {"04 90", "Ext ind (ext)", 0, " 0......., 0, octet continues through the next octet"},
        {"04 90", "Cause Value", 0, " .0010000, 16, Normal call clearing"},
        {"86 90", "Location", 0, " ....0110, 6, spare"},
        {"8A 90", "Location", 0, " ....1010, 10, network beyond interworking point (BI)"},
        {"8E 90", "Location", 0, " ....1110, 14, reserved for national use"},
        {"E0 90", "Coding standard", 0, " .11....., 3, standard specific to identified location"},
        {"84 90 12 34", "Diagnostics", 0, " 00010010, 0x12"},
        {"84 90 12 34", "Diagnostics", 1, " 00110100, 0x34"},
    };
    for (const Case& c : cases) {
        Decode(1018, c.octets);
        EXPECT_EQ(Value(c.label, c.occurrence), c.value) << c.octets;
    }
    Decode(1018, "84 90");
    EXPECT_FALSE(Value("Diagnostics").has_value());
    EXPECT_EQ(ItuCauseValueText(31), "Normal, unspecified");
    EXPECT_EQ(ItuCauseLocationText(11), "spare");
}

}  // namespace
}  // namespace quorvan::cctest
