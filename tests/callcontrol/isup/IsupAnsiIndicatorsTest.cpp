// The ANSI ISUP call, circuit and service indicator decoders: the worked
// examples line by line, field texts as a table, the length gates and the
// octets left to the audit.
#include <gtest/gtest.h>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

using IsupAnsiTest = IsupItuTest;

TEST_F(IsupAnsiTest, IndicatorLengthGates) {
    struct Case {
        int number;
        const char* octets;
    };
    const Case cases[] = {
        {2007, "00"}, {2007, "00 00 00"}, {2017, "00"}, {2041, ""},   {2014, "00"}, {2019, "00"},
        {2009, ""},   {2036, ""},         {2042, ""},   {2018, "80"}, {2021, ""},   {2038, ""},
        {2229, ""},   {2230, ""},         {2225, ""},   {2051, ""},   {2234, ""},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << " [" << c.octets << "]\n" << sink.Text();
        for (const PrintedLine& p : Printed()) {
            EXPECT_TRUE(p.label.empty() || p.label.starts_with("Hex octet")) << c.number << "\n"
                                                                             << sink.Text();
        }
    }
}

TEST_F(IsupAnsiTest, ForwardCallIndicatorsBothOctets) {
    Decode(2007, "60 11");
    const Shown expected = {
        {"", " 01100000, 0x60, Octet-1"},
        {"National/international call indicator (A)", " .......0, 0, incoming national call"},
        {"End-to-end method indicator (CB)",
         " .....00., 0, no end-to-end method available (only link-by-link method available)"},
        {"Interworking indicator (D)",
         " ....0..., 0, no interworking encountered (No. 7 signalling all the way)"},
        {"IAM segmentation indicator (E)", " ...0...., 0, no indication"},
        {"ISDN user part indicator (F)", " ..1....., 1, ISDN user part used all the way"},
        {"ISDN user part preference indicator (HG)",
         " 01......, 1, ISDN user part not required all the way"},
        {"", " 00010001, 0x11, Octet-2"},
        {"ISDN access indicator (I)", " .......1, 1, originating access ISDN"},
        {"SCCP method indicator (KJ)", " .....00., 0, no indication"},
        {"Spare (L)", " ....0..., 0, spare"},
        {"Ported Number Translation indicator (M)", " ...1...., 1, Number translated"},
        {"Reserved for national use (PON)", " 000....., 0, "},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupAnsiTest, BackwardCallIndicatorsLeaveTheThirdOctet) {
    Decode(2017, "16 14 FF");
    const auto lines = Lines2();
    ASSERT_EQ(lines.size(), 13U) << sink.Text();
    EXPECT_EQ(lines[2],
              (std::pair<std::string, std::string>{"Called party\x92s status indicator (DC)",
                                                   " ....01.., 1, subscriber free"}));
    EXPECT_EQ(lines[12], (std::pair<std::string, std::string>{"SCCP method indicator (PO)",
                                                              " 00......, 0, no indication"}));
    EXPECT_TRUE(OctetRead(2));
    EXPECT_FALSE(OctetRead(3));
}

TEST_F(IsupAnsiTest, FieldMeanings) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        // Redirecting indicator: every value is reserved.
        {2019, "03 00", "Redirecting indicator (CBA)", " .....011, 3, reserved"},
        {2019, "F3 25", "Original redirection reason (HGFE)", " 1111...., 15, reserved"},
        {2019, "73 25", "Original redirection reason (HGFE)", " 0111...., 7, spare"},
        {2019, "03 25", "Redirection counter (LKJI)", " ....0101, 5, Number of redirections"},
        {2014, "00 80", "Multi-location business group information (P)",
         " 1......., 1, multi-location business group information requested"},
        {2014, "00 00", "Multi-location business group information (P)",
         " 0......., 0, multi-location business group information not requested"},
        {2009, "FF", "Value", " 11111111, 255, Spare"},
        {2009, "FE", "Value", " 11111110, 254, spare"},
        {2009, "0E", "Value", " 00001110, 14, Spare"},
        {2009, "70", "Value", " 01110000, 112, emergency service call"},
        {2009, "07", "Value",
         " 00000111, 7, (available to Administrations for selection a particular language by "
         "mutual agreement)"},
        {2036, "81", "Event indicator (GFEDCBA)", " .0000001, 1, alerting"},
        {2036, "87", "Event indicator (GFEDCBA)", " .0000111, 7, spare"},
        {2036, "FF", "Event presentation restricted indicator (H)",
         " 1......., 1, presentation restricted"},
        {2041, "88", "MLPP user indicator (D)", " ....1..., 1, MLPP user"},
        {2021, "01", "Circuit group blocking type indicator (BA)",
         " ......01, 1, block with immediate release"},
        {2021, "FF", "Spare (HGFEDC)", " 111111.., 63, Spare"},
        {2229, "E6", "Double seizing control indicator (DC)", " ....01.., 1, odd CIC control"},
        {2229, "E6", "Continuity check requirements indicator (HG)", " 11......, 3, per call"},
        {2225, "81", "Extension Indicator(ext)", " 1......., 1, not extended"},
        {2225, "81", "Notification Indicator", " .0000001, 1, spare"},
        {2225, "E0", "Notification Indicator", " .1100000, 96, call is waiting call"},
        {2230, "01", "Circuit Validation Response Indicator (HGFEDCBA)", " 00000001, 0x01, failed"},
        {2230, "02", "Circuit Validation Response Indicator (HGFEDCBA)", " 00000010, 0x02, spare"},
        {2230, "00", "Circuit Validation Response Indicator (HGFEDCBA)",
         " 00000000, 0x00, successful"},
        {2234, "3C", "Originating Line Information", " 00111100, 60, TRS"},
        {2234, "43", "Originating Line Information", " 01000011, 67, TRS"},
        {2234, "64", "Originating Line Information",
         " 01100100, 100, Reserved for future expansion"},
        {2234, "03", "Originating Line Information",
         " 00000011, 3, Reserved. Binary values administered by the North American Numbering "
         "Plan Administration for national use"},
        {2051, "FF", "Feature code", " 11111111, 255, reserved for network specific use"},
        {2051, "00", "Feature code", " 00000000, 0, reserved for international use"},
        {2051, "01", "Feature code", " 00000001, 1, reserved for call transfer"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Value(c.label).value_or("(none)"), c.value)
            << c.number << " [" << c.octets << "]\n"
            << sink.Text();
    }
}

TEST_F(IsupAnsiTest, UserToUserIndicatorsByType) {
    Decode(2042, "01");
    const Shown response = {
        {"", " 00000001, 0x01, Octet-1"},
        {"Type (A)", " .......1, 1, response"},
        {"Service 1 (CB)", " .....00., 0, No information"},
        {"Service 2 (ED)", " ...00..., 0, No information"},
        {"Service 3 (GF)", " .00....., 0, No information"},
        {"Network discard indicator (H)", " 0......., 0, No information"},
    };
    EXPECT_EQ(Lines2(), response);
    Decode(2042, "00");
    const Shown request = {
        {"", " 00000000, 0x00, Octet-1"},
        {"Type (A)", " .......0, 0, request"},
        {"Service 1 (CB)", " .....00., 0, no information"},
        {"Service 2 (ED)", " ...00..., 0, no information"},
        {"Service 3 (GF)", " .00....., 0, no information"},
        {"Spare (H)", " 0......., 0, spare"},
    };
    EXPECT_EQ(Lines2(), request);
}

TEST_F(IsupAnsiTest, CauseIndicatorsAsTheItuDecoder) {
    Decode(2018, "80 90 01");
    const Shown ansi = Lines2();
    Decode(1018, "80 90 01");
    EXPECT_EQ(ansi, Lines2());
    EXPECT_EQ(Value("Cause Value").value_or(""), " .0010000, 16, Normal call clearing");
}

TEST_F(IsupAnsiTest, CircuitStatePerOctet) {
    Decode(2038, "0C 03 00");
    const Shown expected = {
        {"", " 00001100, 0x0C, Octet-1"},
        {"Maintenance blocking state (BA)", " ......00, 0, no blocking (active)"},
        {"Maintenance blocking state (DC)", " ....11.., 3, idle"},
        {"Spare (HGFE)", " 0000...., 0, Spare"},
        {"", " 00000011, 0x03, Octet-1"},
        {"Maintenance blocking state (DCBA)", " ....0011, 3, unequipped"},
        {"Spare (HGFE)", " 0000...., 0, Spare"},
        {"", " 00000000, 0x00, Octet-1"},
        {"Maintenance blocking state (DCBA)", " ....0000, 0, transient"},
        {"Spare (HGFE)", " 0000...., 0, Spare"},
    };
    EXPECT_EQ(Lines2(), expected);
    for (int octet = 1; octet <= 3; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
}

TEST_F(IsupAnsiTest, ServiceActivationOneLinePerOctet) {
    Decode(2051, "7C 80");
    const Shown expected = {
        {"Feature code", " 01111100, 124, call waiting originating invoked"},
        {"Feature code", " 10000000, 128, network service attached"},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupAnsiTest, SingleOctetDecodersLeaveFurtherOctets) {
    for (const int number : {2021, 2229, 2225, 2230, 2234, 2009, 2036, 2041, 2042}) {
        Decode(number, "01 02");
        EXPECT_TRUE(OctetRead(1)) << number;
        EXPECT_FALSE(OctetRead(2)) << number;
    }
}

}  // namespace
}  // namespace quorvan::cctest
