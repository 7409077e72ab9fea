// The ITU-T ISUP number, digit and identity decoders: location and call
// transfer numbers, generic number and digits, forward GVNS, calling name
// and call identity, with their length gates and the octets taken as text.
#include <gtest/gtest.h>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

using Line = std::pair<std::string, std::string>;

std::string ValueOf(const Shown& lines, std::string_view label) {
    for (const auto& [l, v] : lines) {
        if (l == label) return v;
    }
    return "(missing)";
}

TEST_F(IsupItuTest, NumberDecodersRejectLengthsOutsideTheirRange) {
    struct Case {
        int number;
        const char* octets;
    };
    const Case cases[] = {
        {1063, "83"},
        {1069, "83"},
        {1076, ""},
        {1192, "06 03"},
        {1193, "40"},
        {1242, "20"},
        {1244, "00 01 00 12"},
        {1244, "00 01 00 12 34 56"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << " [" << c.octets << "]\n" << sink.Text();
        for (const PrintedLine& p : Printed()) {
            EXPECT_TRUE(p.label.empty() || p.label.starts_with("Hex octet")) << p.label;
        }
    }
}

TEST_F(IsupItuTest, LocationNumberDropsTheFillerOfAnOddString) {
    Decode(1063, "83 13 21");
    const Shown expected = {
        {"", " 10000011, 0x83, Octet-1"},
        {"Odd/even indicator", " 1......., 1, odd number of address signals"},
        {"Nature of address indicator",
         " .0000011, 3, national (significant) number (national use)"},
        {"", " 00010011, 0x13, Octet-2"},
        {"Internal Network Number indicator (INN)",
         " 0......., 0, routing to internal number allowed"},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"Address presentation restricted indicator", " ....00.., 0, presentation allowed"},
        {"Screening indicator", " ......11, 3, network provided"},
        {"", "Octet-3 to 3"},
        {"Location Number", "1"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(1063, "03 13");
    EXPECT_EQ(Lines2().size(), 8U) << sink.Text();
}

TEST_F(IsupItuTest, NumberFieldTextsDifferByParameter) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {1063, "01 50", "Nature of address indicator",
         " .0000001, 1, reserved for subscriber number (national use)"},
        {1063, "01 50", "Numbering plan indicator", " .101...., 5, private numbering plan"},
        {1063, "01 08", "Address presentation restricted indicator",
         " ....10.., 2, address not available (national use)"},
        {1063, "01 00", "Screening indicator", " ......00, 0, reserved"},
        {1069, "01 50", "Nature of address indicator",
         " .0000001, 1, subscriber number (national use)"},
        {1069, "01 50", "Numbering plan indicator", " .101...., 5, reserved for national use"},
        {1069, "01 88", "Spare", " 1......., 1, spare"},
        {1069, "01 88", "Address presentation restricted indicator", " ....10.., 2, spare"},
        {1069, "01 00", "Screening indicator", " ......00, 0, user provided, not verified"},
        {1063, "70 00", "Nature of address indicator", " .1110000, 112, reserved for national use"},
        {1063, "7F 00", "Nature of address indicator", " .1111111, 127, spare"},
        {1192, "02 05 88", "Number qualifier indicator",
         " 00000010, 0x02, reserved (supplemental user provided calling number \x96 failed "
         "network screening) (national use)"},
        {1192, "03 05 88", "Number qualifier indicator",
         " 00000011, 0x03, reserved (supplemental user provided calling number \x96 not "
         "screened) (national use)"},
        {1192, "FF 05 88", "Number qualifier indicator", " 11111111, 0xFF, reserved for expansion"},
        {1192, "80 05 88", "Number qualifier indicator",
         " 10000000, 0x80, reserved for national use"},
        {1192, "06 05 88", "Nature of address indicator", " .0000101, 5, spare"},
        {1192, "06 05 88", "Number Incomplete indicator (NI)", " 1......., 1, number incomplete"},
        {1192, "06 05 88", "Address presentation restricted indicator",
         " ....10.., 2, address not available"},
        {1193, "1F 00", "Type of digits", " ...11111, 31, reserved for extension"},
        {1193, "84 00", "Encoding scheme", " 100....., 4, Spare"},
        {1193, "84 00", "Type of digits", " ...00100, 4, reserved for national use"},
        {1242, "A0 01", "Type of name", " 101....., 5, spare"},
        {1242, "35 01", "Availability indicator", " ...1...., 1, Name not available"},
        {1242, "35 01", "Screening indicator", " ....01.., 1, Network provided"},
        {1242, "35 01", "Name presentation restricted indicator",
         " ......01, 1, Presentation of name restricted"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(ValueOf(Lines2(), c.label), c.value)
            << c.number << " " << c.octets << " " << c.label << "\n"
            << sink.Text();
    }
}

TEST_F(IsupItuTest, GenericNumberWithAndWithoutDigits) {
    Decode(1192, "06 03 13");
    const Shown three = {
        {"Number qualifier indicator", " 00000110, 0x06, additional calling party number"},
        {"", " 00000011, 0x03, Octet-2"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Nature of address indicator",
         " .0000011, 3, national (significant) number (national use)"},
        {"", " 00010011, 0x13, Octet-3"},
        {"Number Incomplete indicator (NI)", " 0......., 0, number complete"},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"Address presentation restricted indicator", " ....00.., 0, presentation allowed"},
        {"Screening indicator", " ......11, 3, network provided"},
    };
    EXPECT_EQ(Lines2(), three);
    Decode(1192, "06 83 13 21 43 05");
    Shown digits = three;
    digits[1] = {"", " 10000011, 0x83, Octet-2"};
    digits[2] = {"Odd/even indicator", " 1......., 1, odd number of address signals"};
    digits.emplace_back("", "Octet-4 to 6");
    digits.emplace_back("Generic number", "12345");
    EXPECT_EQ(Lines2(), digits);
}

TEST_F(IsupItuTest, GenericDigitsByEncodingScheme) {
    struct Case {
        const char* octets;
        const char* digits;
    };
    const Case cases[] = {
        {"00 21 43", "1234"},
        {"20 21 43", "123"},
        {"40 41 42", "AB"},
        {"60 41 42", "41 42 "},
        {"E0 0A", "0A "},
        // Control characters taken from the octets print as blanks.
        {"40 41 0D 0A 42 7F", "A  B "},
    };
    for (const Case& c : cases) {
        Decode(1193, c.octets);
        const Shown lines = Lines2();
        ASSERT_GE(lines.size(), 2U) << c.octets;
        EXPECT_EQ(lines[lines.size() - 2].second,
                  "Octet-2 to " + std::to_string(Octets(c.octets).size()));
        EXPECT_EQ(lines.back(), (Line{"Generic digits", c.digits})) << c.octets;
    }
    Decode(1193, "40 41 42");
    EXPECT_EQ(Lines2()[1], (Line{"Encoding scheme", " 010....., 2, IA5 character"}));
}

TEST_F(IsupItuTest, ForwardGvnsSectionsFollowEachOther) {
    // OPSP of length 0, GUG of one octet, TNRN of a nature octet and one digit octet.
    Decode(1076, "00 01 21 12 04 21");
    const Shown expected = {
        {"Originating participating service provider", ""},
        {"", " 00000000, 0x00"},
        {"OPSP length indicator", " ....0000, 0, "},
        {"Spare", " .000...., 0, "},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Originating Participating Service Provider identification", ""},
        {"GVNS user group", ""},
        {"", " 00000001, 0x01"},
        {"GUG length indicator", " ....0001, 1, "},
        {"Spare", " .000...., 0, "},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"GVNS user group identification (GUG)", "12"},
        {"Terminating network routing number", ""},
        {"", " 00010010, 0x12"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"TNRN length indicator", " ....0010, 2, "},
        {"Nature of address indicator", " .0000100, 4, international number"},
        {"Spare", " 0......., 0, spare"},
        {"Terminating network routing number (TNRN)", "12"},
    };
    EXPECT_EQ(Lines2(), expected);
    // A TNRN length of 1: the nature of address only.
    Decode(1076, "00 00 01 05");
    const Shown lines = Lines2();
    EXPECT_EQ(lines.back(), (Line{"Spare", " 0......., 0, spare"}));
    EXPECT_EQ(ValueOf(lines, "Nature of address indicator"),
              " .0000101, 5, network-specific number");
}

TEST_F(IsupItuTest, CallingNameKeepsItsLineWhole) {
    Decode(1242, "20 01 41 42 43");
    const Shown expected = {
        {"", " 00100000, 0x20, Octet-1"},
        {"Name presentation restricted indicator", " ......00, 0, Presentation of name allowed"},
        {"Screening indicator", " ....00.., 0, User provided"},
        {"Availability indicator", " ...0...., 0, Name available"},
        {"Type of name", " 001....., 1, Calling Party's Name"},
        {"", " 00000001, 0x01, Octet-2"},
        {"Encoding identification", " 00000001, 1, IA5 encoding"},
        {"Calling Name Identity", "ABC"},
    };
    EXPECT_EQ(Lines2(), expected);

    // CR LF and other control characters inside the name stay on its line.
    Decode(1242, "20 01 41 0D 0A 42 00 E9");
    EXPECT_EQ(Lines2().back(), (Line{"Calling Name Identity", "A  B \xE9"}));
    EXPECT_EQ(sink.Text().find("\r\nB"), std::string::npos) << sink.Text();

    // Name not available: octet 1 only, whatever follows.
    Decode(1242, "30 01 41 42");
    EXPECT_EQ(Lines2().size(), 5U);
    EXPECT_FALSE(OctetRead(2));
    // Another encoding: its line, no name.
    Decode(1242, "20 02 41");
    EXPECT_EQ(Lines2().back(), (Line{"Encoding identification", " 00000010, 2, spare"}));
    // Exactly two octets: octet 1 only.
    Decode(1242, "20 01");
    EXPECT_EQ(Lines2().size(), 5U);
}

TEST_F(IsupItuTest, CallIdentityInHexAndDecimal) {
    Decode(1244, "00 01 00 12 34");
    const Shown expected = {
        {"Call identity (Hex)", "000100"},
        {"Call identity (Decimal)", "256"},
        {"Switch ID (Hex)", "1234"},
        {"Switch ID (Decimal)", "4660"},
    };
    EXPECT_EQ(Lines2(), expected);
    for (int octet = 1; octet <= 5; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
}

}  // namespace
}  // namespace quorvan::cctest
