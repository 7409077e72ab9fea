// The ANSI ISUP carrier, trunk and office identification decoders and the
// generic name, calling geodetic location and network transport decoders:
// the worked examples, every length gate as one table, and characters taken
// from octets printed without control characters.
#include <gtest/gtest.h>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

using IsupAnsiCarrierTest = IsupItuTest;

// "ABC" as hex octets.
std::string Ascii(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto octet = static_cast<unsigned char>(c);
        out += kHex[octet >> 4];
        out += kHex[octet & 15];
        out += ' ';
    }
    return out;
}

TEST_F(IsupAnsiCarrierTest, LengthGates) {
    struct Case {
        int number;
        int length;
        bool accepted;
    };
    const Case cases[] = {
        {2035, 2, false},  {2035, 3, true},   {2035, 6, true},  {2197, 2, false},  {2197, 3, true},
        {2197, 4, false},  {2238, 0, false},  {2238, 1, true},  {2196, 2, false},  {2196, 3, true},
        {2196, 4, false},  {2231, 0, false},  {2231, 1, true},  {2233, 10, false}, {2233, 11, true},
        {2233, 12, false}, {2232, 25, false}, {2232, 26, true}, {2232, 27, false}, {2198, 6, false},
        {2198, 7, true},   {2198, 8, false},  {2199, 0, false}, {2199, 1, true},   {2129, 5, false},
        {2129, 6, true},   {2239, 3, false},  {2239, 4, true},
    };
    for (const Case& c : cases) {
        // Octets of 0x22: plan 2 where a plan is read, and embedded
        // parameters that overrun in a network transport.
        std::string octets;
        for (int k = 0; k < c.length; ++k) octets += "22 ";
        Decode(c.number, octets);
        EXPECT_EQ(FirstLine() == kInvalid, !c.accepted)
            << c.number << " length " << c.length << "\n"
            << sink.Text();
    }
}

TEST_F(IsupAnsiCarrierTest, TransitNetworkSelection) {
    Decode(2035, "21 21 43");
    const Shown expected = {
        {"", " 00100001, 0x21, Octet-1"},
        {"Spare", " 0......., 0, Spare"},
        {"Type of network identification", " .010...., 2, national network identification"},
        {"Network identification plan",
         " ....0001, 1, 3-digit carrier identification with circuit code"},
        {"Network identification", " 123"},
        {"Circuit code", " 0100...., 4, interpretation of value is network specific"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(2035, "22 21 43");
    EXPECT_EQ(Value("Network identification").value_or(""), " 1234");
    EXPECT_FALSE(Value("Reserved").has_value());
    EXPECT_FALSE(Value("Circuit code").has_value());
    Decode(2035, "22 21 43 15");
    EXPECT_EQ(Value("Reserved").value_or(""), " ....0101, 5, ");
    EXPECT_EQ(Value("Circuit code").value_or(""),
              " 0001...., 1, international call, no operator requested");
    Decode(2035, "03 21 43");
    EXPECT_EQ(Lines2().size(), 4U) << sink.Text();
    EXPECT_FALSE(OctetRead(2));
}

TEST_F(IsupAnsiCarrierTest, CarrierIdentificationByPlan) {
    Decode(2197, "21 21 43");
    const Shown expected = {
        {"", " 00100001, 0x21, Octet-1"},
        {"Type of network identification", " .010...., 2, national network identification"},
        {"Network identification plan", " ....0001, 1, 3-digit carrier identification code"},
        {"Spare", " 0......., 0, "},
        {"", "Octet-2 to 3"},
        {"Carrier Identification", "123"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(2197, "22 21 43");
    EXPECT_EQ(Value("Carrier Identification").value_or(""), "1234");
    Decode(2197, "13 21 43");
    EXPECT_EQ(Value("Type of network identification").value_or(""), " .001...., 1, spare");
    EXPECT_EQ(Value("Network identification plan").value_or(""), " ....0011, 3, spare");
}

TEST_F(IsupAnsiCarrierTest, DigitAndSelectionLines) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {2196, "21 43 65", "Jurisdiction Information", "123456"},
        {2231, "21 43 F5", "Outgoing Trunk Group Number", "12345F"},
        {2238, "02 FF", "Carrier Selection Information",
         " 00000010, 0x02, selected carrier identification code presubscribed and dialled by "
         "calling party"},
        {2238, "05", "Carrier Selection Information", " 00000101, 0x05, spare"},
        {2238, "FF", "Carrier Selection Information", " 11111111, 0xFF, reserved"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Value(c.label).value_or("(none)"), c.value) << c.number << "\n" << sink.Text();
    }
    Decode(2196, "21 43 65");
    EXPECT_EQ(Lines2().front(), (std::pair<std::string, std::string>{"", "Octet-1 to 3"}));
    Decode(2238, "02 FF");
    EXPECT_FALSE(OctetRead(2));
}

TEST_F(IsupAnsiCarrierTest, LocationCharactersWithoutControlCharacters) {
    // Bit 7 is dropped; CR and LF print as blanks and cannot split a line.
    Decode(2233, Ascii("WSHN") + "C4 C3 0D 0A 31 32 33");
    const Shown expected = {
        {"Common Language Location Identification", "WSHNDC  123"},
        {"Town", "WSHN"},
        {"State", "DC"},
        {"Building", "  "},
        {"Building Subdivision", "123"},
    };
    EXPECT_EQ(Lines2(), expected);

    Decode(2232, Ascii("0042") + Ascii("RLGHNCXA01T") + Ascii("CHRLNCXB02M"));
    const Shown name = {
        {"Trunk Member Number", "0042"},
        {"CLLI code - office A", "RLGHNCXA01T"},
        {"Town", "RLGH"},
        {"State", "NC"},
        {"Building", "XA"},
        {"Building Subdivision", "01T"},
        {"CLLI code - office Z", "CHRLNCXB02M"},
        {"Town", "CHRL"},
        {"State", "NC"},
        {"Building", "XB"},
        {"Building Subdivision", "02M"},
    };
    EXPECT_EQ(Lines2(), name);
}

TEST_F(IsupAnsiCarrierTest, BusinessGroup) {
    Decode(2198, "00 00 00 00 00 00 12");
    const Shown expected = {
        {"", " 00000000, 0x00, Octet-1"},
        {"Party Selector", " ....0000, 0, No indication"},
        {"Line Privileges Information Indicator (Line Priv)",
         " ...0...., 0, Fixed line privileges"},
        {"Business Group Identifier Type",
         " ..0....., 0, Multi location business group identifier"},
        {"Attendant Status", " .0......, 0, No indication"},
        {"Spare", " 0......., 0, "},
        {"", "Octet-2 to 4"},
        {"Business Group", "0 Public Network"},
        {"", "Octet-5 to 6"},
        {"Sub Group Identity", "0 no sub group"},
        {"", " 00010010, 0x12, Octet-7"},
        {"Terminating Restriction codes", " ....0010, 2, Fully restricted"},
        {"Originating Restriction codes", " 0001...., 1, Semi-restricted"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(2198, "16 01 00 00 01 00 95");
    EXPECT_EQ(Value("Party Selector").value_or(""), " ....0110, 6, spare");
    EXPECT_EQ(Value("Business Group").value_or(""), "65536 Business group ID");
    EXPECT_EQ(Value("Sub Group Identity").value_or(""), "256 Sub Group ID");
    EXPECT_EQ(Value("Terminating Restriction codes").value_or(""),
              " ....0101, 5, customer defined line privilege codes");
    Decode(2198, "00 00 00 01 00 00 75");
    EXPECT_EQ(Value("Business Group").value_or(""), "1 No indication");
    EXPECT_EQ(Value("Originating Restriction codes").value_or(""), " 0111...., 7, spare");
}

TEST_F(IsupAnsiCarrierTest, GenericName) {
    Decode(2199, "21");
    const Shown expected = {
        {"", " 00100001, 0x21, Octet-1"},
        {"Presentation", " ......01, 1, Presentation restricted"},
        {"Spare", " ....00.., 0, spare"},
        {"Availability", " ...0...., 0, Name available/unknown"},
        {"Type of Name", " 001....., 1, calling Name"},
    };
    EXPECT_EQ(Lines2(), expected);
    // All 8 bits kept; a line feed becomes a blank.
    Decode(2199, "E3 4A 0A E9 6F");
    EXPECT_EQ(Value("Type of Name").value_or(""), " 111....., 7, spare");
    EXPECT_EQ(Value("Generic Name").value_or(""), "J \xE9o");
    EXPECT_EQ(Lines().size(), 6U);
}

TEST_F(IsupAnsiCarrierTest, GeodeticLocationByLength) {
    Decode(2129, "13 00 00 00 00 00");
    const Shown octet1 = {
        {"", " 00010011, 0x13, Octet-1"},
        {"Screening", " ......11, 3, network provided"},
        {"Location Presentation Restricted Indicator (LPRI)", " ....00.., 0, Presentation allowed"},
        {"Type of Shape", " 0001...., 1, Ellipsoid Point with uncertainty circle (8 octets)"},
    };
    EXPECT_EQ(Lines2(), octet1);

    Decode(2129, "00 7F FF FF C0 00 00");
    const Shown point = {
        {"", " 00000000, 0x00, Octet-1"},
        {"Screening", " ......00, 0, User provided, Not verified"},
        {"Location Presentation Restricted Indicator (LPRI)", " ....00.., 0, Presentation allowed"},
        {"Type of Shape", " 0000...., 0, Ellipsoid Point (7 octets)"},
        {"", " 01111111, 0x7F, Octet-2"},
        {"Latitude Indicator (LAT)", " 0......., 0, North"},
        {"Latitude", "90 Degrees North"},
        {"Latitude (deg-min-sec)", "90-0-0 North"},
        {"", " 11000000, 0xC0, Octet-5"},
        {"Longitude Indicator (LON)", " 1......., 1, West"},
        {"Longitude", "90.000011 Degrees West"},
        {"Longitude (deg-min-sec)", "90-0-0.04 West"},
    };
    EXPECT_EQ(Lines2(), point);
    for (int octet = 1; octet <= 7; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;

    Decode(2129, "F0 80 00 00 00 00 01 07 09");
    EXPECT_EQ(Value("Type of Shape").value_or(""), " 1111...., 15, spare");
    EXPECT_EQ(Value("Latitude").value_or(""), "0 Degrees South");
    EXPECT_EQ(Value("Longitude").value_or(""), "0.000021 Degrees East");
    EXPECT_EQ(Value("Uncertainty Code").value_or(""), " 00000111, 7, ");
    EXPECT_FALSE(OctetRead(9));
}

TEST_F(IsupAnsiCarrierTest, DegreesRoundedToSixDecimals) {
    struct Case {
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {90.0, "90"},         {45.5, "45.5"},   {12.3456789, "12.345679"},
        {179.9999999, "180"}, {0.0000004, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnsiDegreesText(c.degrees), c.text) << c.degrees;
}

TEST_F(IsupAnsiCarrierTest, NetworkTransportListsParameters) {
    Decode(2239, "03 02 01 02");
    const Shown unnamed = {
        {"ISUP Parameter", "3, UNRECOGNIZED PARAMETER"},
        {"Parameter Length Indicator", "2"},
        {"Parameter Contents ( Hex Octets)", " 01 02"},
    };
    EXPECT_EQ(Lines2(), unnamed);

    // The second parameter claims one octet more than remains.
    Decode(2239, "03 00 04 03 01 02");
    const Shown overrun = {
        {"ISUP Parameter", "3, UNRECOGNIZED PARAMETER"},
        {"Parameter Length Indicator", "0"},
        {"Parameter Contents ( Hex Octets)", ""},
        {"ISUP Parameter", "4, UNRECOGNIZED PARAMETER"},
        {"Parameter Length Indicator", "3"},
        {"ERROR", "Parameter length more than NETWORK TRANSPORT parameter"},
    };
    EXPECT_EQ(Lines2(), overrun);
}

TEST_F(IsupAnsiCarrierTest, DeliveredAnsiConfiguration) {
    // Listed for the ANSI standard; every parameter decoded by 2000 + its
    // code; the names come back for the network transport.
    const std::string path = std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF";
    GetCallControlState(qd).protocolWord = "ISUP";
    ASSERT_GT(ReadConfigurationList(qd, path), 0);
    bool listed = false;
    for (const auto& entry : GetCallControlState(qd).list) {
        if (entry.configurationName == "ANSI1995") listed = entry.mtpStandard == kAnsi;
    }
    EXPECT_TRUE(listed);
    ASSERT_TRUE(LoadIcfConfiguration(qd, path, "ANSI1995"));
    const auto& tables = GetCallControlState(qd).Tables();
    int defined = 0;
    for (int code = 0; code < 256; ++code) {
        const auto& parameter = tables.parameters[static_cast<std::size_t>(code)];
        if (!parameter.defined) continue;
        ++defined;
        EXPECT_EQ(parameter.decodeNumber, 2000 + code) << code;
    }
    EXPECT_GT(defined, 40);
    for (const int message : {1, 6, 9, 12, 16, 24, 43, 235}) {
        EXPECT_TRUE(tables.messages[static_cast<std::size_t>(message)].defined) << message;
    }
    EXPECT_EQ(tables.messages[1].abbreviation, "IAM");
    EXPECT_EQ(tables.layouts[1][5].parameterCode, 29);  // user service information

    Decode(2239, "03 02 01 02 C5 01 22");
    const Shown named = {
        {"ISUP Parameter", "3, ACCESS TRANSPORT"},
        {"Parameter Length Indicator", "2"},
        {"Parameter Contents ( Hex Octets)", " 01 02"},
        {"ISUP Parameter", "197, CARRIER IDENTIFICATION"},
        {"Parameter Length Indicator", "1"},
        {"Parameter Contents ( Hex Octets)", " 22"},
    };
    EXPECT_EQ(Lines2(), named);
}

}  // namespace
}  // namespace quorvan::cctest
