// The ANSI ISUP number and digits decoders: the common number layout, the
// octet-2 fields by parameter, the generic address classes, the generic
// digits encodings and the length gates.
#include <gtest/gtest.h>

#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

using IsupAnsiNumbersTest = IsupItuTest;

TEST_F(IsupAnsiNumbersTest, LengthGates) {
    struct Case {
        int number;
        const char* octets;
    };
    const Case cases[] = {
        {2004, "01"}, {2010, "01 10"}, {2011, "01"}, {2040, "01"},
        {2235, ""},   {2192, "00 01"}, {2193, "00"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << "\n" << sink.Text();
    }
}

TEST_F(IsupAnsiNumbersTest, CalledPartyNumberOfLengthTwoHasNoDigits) {
    Decode(2004, "83 10");
    const Shown expected = {
        {"", " 10000011, 0x83, Octet-1"},
        {"Odd/even indicator", " 1......., 1, odd number of address signals"},
        {"Nature of address indicator", " .0000011, 3, national (significant) number"},
        {"", " 00010000, 0x10, Octet-2"},
        {"Spare", " 0......., 0, "},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"Spare", " ....0000, 0, "},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupAnsiNumbersTest, DigitsAndFiller) {
    Decode(2004, "83 10 21 43 05");
    EXPECT_EQ(Value("Called Party Number").value_or(""), "12345");
    EXPECT_TRUE(HasLine("Octet-3 to 5"));
    Decode(2004, "03 10 21 43 05");
    EXPECT_EQ(Value("Called Party Number").value_or(""), "123450");
    Decode(2235, "01 10 21 43 05");
    EXPECT_EQ(Value("Charge Number").value_or(""), "123450");
}

TEST_F(IsupAnsiNumbersTest, OctetTwoByParameter) {
    Decode(2010, "01 1D 21");
    const Shown calling = {
        {"", " 00000001, 0x01, Octet-1"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Nature of address indicator", " .0000001, 1, unique subscriber number"},
        {"", " 00011101, 0x1D, Octet-2"},
        {"Spare", " 0......., 0, Spare"},
        {"Numbering plan indicator",
         " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
        {"Address presentation restricted indicator", " ....11.., 3, spare"},
        {"Screening indicator", " ......01, 1, user provided, verified and passed"},
        {"", "Octet-3 to 3"},
        {"Calling Party Number", "12"},
    };
    EXPECT_EQ(Lines2(), calling);

    Decode(2040, "73 05 21");
    const Shown original = {
        {"", " 01110011, 0x73, Octet-1"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Nature of address indicator", " .1110011, 115, non-unique national number"},
        {"", " 00000101, 0x05, Octet-2"},
        {"Spare", " 0......., 0, spare"},
        {"Numbering plan indicator", " .000...., 0, spare"},
        {"Address presentation restricted indicator", " ....01.., 1, presentation restricted"},
        {"Reserved", " ......01, 1, spare"},
        {"", "Octet-3 to 3"},
        {"Original called number", "12"},
    };
    EXPECT_EQ(Lines2(), original);
    Decode(2011, "03 10 21");
    EXPECT_EQ(Value("Redirecting number").value_or(""), "12");

    Decode(2235, "02 60");
    const Shown charge = {
        {"", " 00000010, 0x02, Octet-1"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Nature of address indicator", " .0000010, 2, ANI not available or not provided"},
        {"", " 01100000, 0x60, Octet-2"},
        {"Spare", " 0......., 0, "},
        {"Numbering plan indicator", " .110...., 6, reserved for national use"},
        {"Reserved", " ....0000, 0, "},
    };
    EXPECT_EQ(Lines2(), charge);
    Decode(2235, "07");
    EXPECT_EQ(Lines2().size(), 3U) << sink.Text();
}

TEST_F(IsupAnsiNumbersTest, NatureOfAddressTables) {
    struct Case {
        int number;
        const char* octets;
        const char* value;
    };
    const Case cases[] = {
        {2004, "74 10",
         " .1110100, 116, no number present, operator requested (0-, 10XXX/101XXXX "
         "+ 0(0), or 00- call)"},
        {2004, "7A 10", " .1111010, 122, reserved for network specific use"},
        {2004, "7F 10", " .1111111, 127, spare"},
        {2010, "72 10 00", " .1110010, 114, reserved for national use"},
        {2010, "75 10 00", " .1110101, 117, spare"},
        {2011, "7A 10", " .1111010, 122, test line test code"},
        {2011, "72 10", " .1110010, 114, spare"},
        {2235, "04", " .0000100, 4, spare"},
        {2235, "7E", " .1111110, 126, reserved for network specific use"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Value("Nature of address indicator").value_or(""), c.value)
            << c.number << " " << c.octets;
    }
}

TEST_F(IsupAnsiNumbersTest, RedirectingNumberCountsTheOctetsItRead) {
    qd.ClearMessageBuffer();
    Load(kAt, "03 10 21 43");
    EXPECT_EQ(DecodeAnsiRedirectingNumber(qd, OctetView(qd, kAt, kAt + 4), "Redirecting number"),
              4);
    EXPECT_EQ(DecodeAnsiRedirectingNumber(qd, OctetView(qd, kAt, kAt + 1), "Redirecting number"),
              0);
}

TEST_F(IsupAnsiNumbersTest, GenericAddressByQualifier) {
    Decode(2192, "C0 03 10 21 43");
    const Shown ported = {
        {"Number qualifier indicator", " 11000000, 0xC0, ported number"},
        {"", " 00000011, 0x03, Octet-2"},
        {"Odd/even indicator", " 0......., 0, even number of address signals"},
        {"Nature of address indicator", " .0000011, 3, national (significant number)"},
        {"", " 00010000, 0x10, Octet-3"},
        {"Spare", " 0......., 0, Spare"},
        {"Numbering plan indicator", " .001...., 1, ISDN (Telephony) numbering plan"},
        {"Address presentation restricted indicator", " ....00.., 0, Not applicable"},
        {"Reserved", " ......00, 0, reserved"},
        {"", "Octet-4 to 5"},
        {"Generic number", "1234"},
    };
    EXPECT_EQ(Lines2(), ported);

    struct Case {
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {"00 05 10", "Nature of address indicator", " .0000101, 5, spare/reserved"},
        {"00 00 10", "Nature of address indicator", " .0000000, 0, spare"},
        {"00 03 20", "Numbering plan indicator", " .010...., 2, reserved"},
        {"03 73 10", "Nature of address indicator",
         " .1110011, 115, non-unique national (significant) number"},
        {"02 03 10", "Nature of address indicator",
         " .0000011, 3, unique national(significant) number"},
        {"02 03 14", "Address presentation restricted indicator",
         " ....01.., 1, presentation restricted"},
        {"01 03 14", "Address presentation restricted indicator", " ....01.., 1, spare/reserved"},
        {"01 03 14", "Numbering plan indicator", " .001...., 1, spare/reserved"},
        {"C0 04 10", "Nature of address indicator", " .0000100, 4, spare/reserved"},
        {"C0 03 20", "Numbering plan indicator", " .010...., 2, spare"},
        {"05 03 10", "Number qualifier indicator", " 00000101, 0x05, spare"},
        {"80 03 10", "Number qualifier indicator",
         " 10000000, 0x80, reserved for network specific use."},
        {"FF 03 10", "Number qualifier indicator", " 11111111, 0xFF, reserved"},
        {"02 03 10", "Number qualifier indicator",
         " 00000010, 0x02, supplemental user provided calling number \x96 failed network "
         "screening"},
    };
    for (const Case& c : cases) {
        Decode(2192, c.octets);
        EXPECT_EQ(Value(c.label).value_or(""), c.value) << c.octets << "\n" << sink.Text();
        EXPECT_FALSE(Value("Generic number").has_value());
    }
    Decode(2192, "00 83 10 21 43");
    EXPECT_EQ(Value("Generic number").value_or(""), "123");
}

TEST_F(IsupAnsiNumbersTest, GenericDigitsByEncoding) {
    struct Case {
        const char* octets;
        const char* digits;
    };
    const Case cases[] = {
        {"0D 21 43", "1234"},    // BCD even
        {"2D 21 43", "123"},     // BCD odd
        {"58 41 0A 42", "A B"},  // IA5, a control character as a blank
        {"78 0A FF", "0A FF "},  // binary: each octet and a blank
        {"F8 01", "01 "},        // spare schemes as binary
    };
    for (const Case& c : cases) {
        Decode(2193, c.octets);
        EXPECT_EQ(Value("Generic digits").value_or("(none)"), c.digits) << c.octets;
    }
    Decode(2193, "78 0A FF");
    const Shown expected = {
        {"", " 01111000, 0x78, Octet-1"},
        {"Encoding scheme", " 011....., 3, binary coded"},
        {"Type of digits", " ...11000, 24, Network Call Reference (binary)"},
        {"", "Octet-2 to 3"},
        {"Generic digits", "0A FF "},
    };
    EXPECT_EQ(Lines2(), expected);
}

}  // namespace
}  // namespace quorvan::cctest
