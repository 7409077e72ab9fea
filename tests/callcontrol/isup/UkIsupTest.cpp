// The UK ISUP national parameters through the decode-number dispatcher
// (4009, 4244 to 4254): the accepted lengths, the lines of each decoder and
// the field decoders of the interconnect user part they reuse. Expected
// texts are written from the parameter layouts, not from our output.
#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

class UkIsupTest : public IsupItuTest {
  protected:
    // The octets given, decoded with another length.
    void DecodeWithLength(int number, std::string_view hex, int length) {
        qd.ClearMessageBuffer();
        Load(kAt, hex);
        sink.Clear();
        DecodeParameterByNumber(qd, number, Cells(kAt, length));
    }
};

TEST_F(UkIsupTest, CallingPartysCategory) {
    struct Case {
        const char* hex;
        std::string value;
    };
    const Case cases[] = {
        {"0F", " 00001111, 15, Payphone"},
        {"FF", " 11111111, 255, Spare"},
        {"00", " 00000000, 0, calling party\x92s category unknown at this time (national use)"},
        {"02", " 00000010, 2, operator, language English"},
        {"07",
         " 00000111, 7, (available to Administrations for selection a particular language by "
         "mutual agreement)"},
        {"09", " 00001001, 9, National Operator"},
        {"0E", " 00001110, 14, Spare"},
        {"10", " 00010000, 16, Spare"},
        {"DF", " 11011111, 223, Spare"},
        {"E0", " 11100000, 224, reserved for national use"},
        {"F9", " 11111001, 249, reserved for national use"},
        {"FA", " 11111010, 250, Administration Diverted - Payphone, with priority"},
        {"FC", " 11111100, 252, OSS Operator"},
        {"FE", " 11111110, 254, Administration Diverted - Ordinary"},
    };
    for (const Case& c : cases) {
        Decode(4009, c.hex);
        const Shown expected = {{"Value", c.value}};
        EXPECT_EQ(Lines2(), expected) << c.hex;
    }
    // The typographic apostrophe is the 8-bit byte 0x92.
    Decode(4009, "00");
    EXPECT_TRUE(HasLine(std::string("calling party") + '\x92' + "s category"));
}

TEST_F(UkIsupTest, WrongLengthsPrintOnlyTheReport) {
    struct Case {
        int number;
        const char* hex;
    };
    const Case cases[] = {
        {4009, "0F 00"},    {4244, "82 00"},       {4245, "01"},
        {4246, "01 02 03"}, {4247, "01"},          {4248, "01 02 03"},
        {4249, "01 02"},    {4250, "01 02 03 04"}, {4251, "21 43 65 87 01 02 03 04"},
        {4252, "03"},       {4253, "83"},          {4253, "83 11 21 43 65 87 09 21 43 65 87"},
        {4254, "03"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.hex);
        ASSERT_FALSE(Printed().empty()) << c.number << " " << c.hex;
        EXPECT_EQ(FirstLine(), kInvalid) << c.number << " " << c.hex;
        for (const PrintedLine& p : Printed()) {
            EXPECT_TRUE(p.label.empty() || p.label.starts_with("Hex octet"))
                << c.number << " " << p.label;
        }
    }
    // The lengths the presentation number accepts: 2 to 10.
    for (int length = 2; length <= 10; ++length) {
        DecodeWithLength(4253, "83 11 21 43 65 87 09 21 43 65 87", length);
        EXPECT_NE(FirstLine(), kInvalid) << length;
    }
    DecodeWithLength(4253, "83 11", 0);
    EXPECT_EQ(Lines2(), (Shown{{"", kInvalid}}));
}

TEST_F(UkIsupTest, RoutingControlAndCliBlocking) {
    Decode(4244, "82");
    EXPECT_EQ(Lines2(), (Shown{
                            {"", " 10000010, 0x82, Octet-1"},
                            {"Extension Indicator", " 1......., 1, Last octet"},
                            {"Reserved", " .000...., 0, Spare"},
                            {"Routing Control Indicator (RCI)",
                             " ....0010, 2, Alternative routing allowed, (no continuous retry)"},
                        }));
    Decode(4244, "73");
    EXPECT_EQ(Value("Extension Indicator"), " 0......., 0, Reserved");
    EXPECT_EQ(Value("Reserved"), " .111...., 7, Spare");
    EXPECT_EQ(Value("Routing Control Indicator (RCI)"),
              " ....0011, 3, Alternative routing barred, (no continuous retry)");
    Decode(4244, "81");
    EXPECT_EQ(Value("Routing Control Indicator (RCI)"), " ....0001, 1, Reserved");

    Decode(4254, "03 FF");
    EXPECT_EQ(Lines2(), (Shown{
                            {"", " 00000011, 0x03, Octet-1"},
                            {"CLI Blocking Indicator (A)", " .......1, 1, CLI blocking available"},
                            {"Network Translated Address (B)",
                             " ......1., 1, Network translation of called address has occurred"},
                            {"Spare (HGFEDC)", " 000000.., 0"},
                            {"", " 11111111, 0xFF, Octet-2"},
                            {"Spare (PONMLKJI)", " 11111111, 255"},
                        }));
    Decode(4254, "FC 00");
    EXPECT_EQ(Value("CLI Blocking Indicator (A)"), " .......0, 0, CLI blocking not available");
    EXPECT_EQ(Value("Network Translated Address (B)"), " ......0., 0, No Information");
    EXPECT_EQ(Value("Spare (HGFEDC)"), " 111111.., 63");
}

TEST_F(UkIsupTest, ResponseAndRequestIndicators) {
    // The facility marks' labels are longer than the label column: the
    // printer cuts them.
    Decode(4245, "3F C1");
    EXPECT_EQ(Lines2(),
              (Shown{
                  {"Octet-1", " 00111111, 0x3F"},
                  {"Calling Subscriber's Basic Service Marks Response Indicator",
                   " .......1, 1, included"},
                  {"Called Subscriber's Basic Service Marks Response Indicator",
                   " ......1., 1, included"},
                  {"Calling Subscriber's Originating Facilit", " .....1.., 1, included"},
                  {"Called Subscriber's Terminating Facility", " ....1..., 1, included"},
                  {"Intercepted Line Identity Response Indicator", " ...1...., 1, included"},
                  {"Int-Line Id and Call Subs Basic Serv Mark Resp Ind", " ..1....., 1, included"},
                  {"Reserved", " 00......, 0, Spare"},
                  {"Octet-2", " 11000001, 0xC1"},
                  {"Reserved", " 11000001, 193, Spare"},
              }));
    // The second octet's plain octet line: bit map and hex value only.
    EXPECT_FALSE(HasLine("0xC1, Octet-2"));

    Decode(4246, "C1 00");
    EXPECT_EQ(
        Lines2(),
        (Shown{
            {"Octet-1", " 11000001, 0xC1"},
            {"Calling Subscriber's Basic Service Marks Request Indicator",
             " .......1, 1, requested"},
            {"Called Subscriber's Basic Service Marks Request Indicator",
             " ......0., 0, not requested"},
            {"Calling Subscriber's Originating Facilit", " .....0.., 0, not requested"},
            {"Called Subscriber's Terminating Facility", " ....0..., 0, not requested"},
            {"Intercepted Line Identity Request Indicator", " ...0...., 0, not requested"},
            {"Int-Line Id and Call Subs Basic Serv Mark Req Ind", " ..0....., 0, not requested"},
            {"Reserved", " 11......, 3, Spare"},
            {"Octet-2", " 00000000, 0x00"},
            {"Reserved", " 00000000, 0, Spare"},
        }));
}

TEST_F(UkIsupTest, FacilityMarksWithoutHeading) {
    Decode(4247, "1F 00");
    EXPECT_EQ(
        Lines2(),
        (Shown{
            {"Octet-1", "00011111, 0x1F"},
            {"Service Interception (SVI) Indicator (A)", ".......1, 1, SVI active"},
            {"Changed Number Interception (CNI) Indicator (B)", "......1., 1, CNI active"},
            {"PBX Night Interception Indicator (C)", ".....1.., 1, PBX Night Interception active"},
            {"Call Waiting Indicator (D)", "....1..., 1, Call Waiting active"},
            {"Fixed Destination Service Indicator (E)",
             "...1...., 1, Fixed Destination Service active"},
            {"Reserved (HGF)", "000....., 0, Reserved"},
            {"Octet-2", "00000000, 0x00"},
            {"Reserved (PONMLKJI)", "00000000, 0, Reserved"},
        }));
    Decode(4248, "F1 80");
    EXPECT_EQ(
        Lines2(),
        (Shown{
            {"Octet-1", "11110001, 0xF1"},
            {"Disabled Subscriber Indicator (A)", ".......1, 1, Disabled Subscriber"},
            {"Attendant Call Office Indicator (B)", "......0., 0, No information"},
            {"Advice Duration and Charge (AD&C) Indicator (C)", ".....0.., 0, No information"},
            {"PBX Subscriber Indicator (D)", "....0..., 0, No information"},
            {"Reserved (HGFE)", "1111...., 15, Reserved"},
            {"Octet-2", "10000000, 0x80"},
            {"Reserved (PONMLKJI)", "10000000, 128, Reserved"},
        }));
    // Empty indent: the octet label's own blank, the marks' two.
    EXPECT_TRUE(HasLine("(ISUP)          Octet-1 "));
    EXPECT_TRUE(HasLine("(ISUP)           Disabled Subscriber Indicator (A) "));
}

TEST_F(UkIsupTest, BasicServiceMarksWithTariffGroup) {
    Decode(4249, "01 80 BF");
    auto lines = Lines2();
    ASSERT_EQ(lines.size(), 22U);
    EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"Octet-1", "00000001, 0x01"}));
    EXPECT_EQ(lines[1].first, "Admin./Maintainance Call Barring (A)");
    EXPECT_EQ(lines[9], (std::pair<std::string, std::string>{"Octet-2", "10000000, 0x80"}));
    EXPECT_EQ(lines[17],
              (std::pair<std::string, std::string>{"Calls to Premium-phones Barred (P)",
                                                   "1......., 1, Calls to Premium-phones barred"}));
    const Shown calling(lines.begin() + 18, lines.end());
    EXPECT_EQ(calling, (Shown{
                           {"", " 10111111, 0xBF, Octet-3"},
                           {"Calling Subscriber's Tariff Group", " ..111111, 63"},
                           {"Reserved", " .0......, 0, Spare"},
                           {"Operator Indicator", " 1......., 1, Operator involved in call setup"},
                       }));
    // The marks take an indent of two blanks and no heading.
    EXPECT_TRUE(HasLine("(ISUP)            Octet-1 "));
    EXPECT_FALSE(HasLine("BASIC SERVICE MARKS"));

    Decode(4250, "01 80 BF");
    lines = Lines2();
    ASSERT_EQ(lines.size(), 22U);
    const Shown called(lines.begin() + 18, lines.end());
    EXPECT_EQ(called, (Shown{
                          {"Octet-3", " 10111111, 0xBF"},
                          {"Called Subscriber 's Tariff Group", " ..111111, 63"},
                          {"Reserved", " .0......, 0, Spare"},
                          {"Reserved", " 1......., 1, Spare"},
                      }));
    Decode(4249, "00 00 05");
    EXPECT_EQ(Value("Operator Indicator"), " 0......., 0, No information");
    EXPECT_EQ(Value("Calling Subscriber's Tariff Group"), " ..000101, 5");
}

TEST_F(UkIsupTest, PartialCallingLineIdentityShortForm) {
    Decode(4251, "21 43 65 87 01 02 03 04 05");
    EXPECT_EQ(Lines2(), (Shown{
                            {"Type of Switch", "12, BCD Number"},
                            {"Public Network Operator (PNO) Identity", "345, BCD Number"},
                            {"Switch Number", "678, BCD Number"},
                            {"Octet-5", "00000001, 0x01, Reserved for bilateral agreement"},
                            {"Octet-6", "00000010, 0x02, Reserved for bilateral agreement"},
                            {"Octet-7", "00000011, 0x03, Reserved for bilateral agreement"},
                            {"Octet-8", "00000100, 0x04, Reserved for bilateral agreement"},
                            {"Octet-9", "00000101, 0x05, Reserved for bilateral agreement"},
                        }));
    EXPECT_TRUE(HasLine("(ISUP)            Type of Switch "));
    for (int octet = 1; octet <= 9; ++octet) EXPECT_TRUE(OctetRead(octet)) << octet;
}

TEST_F(UkIsupTest, LastDivertingLineIdentityIsTheCallingNumber) {
    Decode(1010, "03 13 21 43");
    const Shown itu = Lines2();
    Decode(4252, "03 13 21 43");
    Shown uk = Lines2();
    ASSERT_EQ(uk.size(), itu.size());
    EXPECT_EQ(uk.back(), (std::pair<std::string, std::string>{"Last Diverting Line Identity",
                                                              itu.back().second}));
    uk.pop_back();
    EXPECT_EQ(uk, Shown(itu.begin(), itu.end() - 1));
}

TEST_F(UkIsupTest, PresentationNumber) {
    Decode(4253, "83 11");
    EXPECT_EQ(
        Lines2(),
        (Shown{
            {"", " 10000011, 0x83, Octet-1"},
            {"Odd/even indicator", " 1......., 1, odd number of address signals"},
            {"Nature of address indicator",
             " .0000011, 3, national (significant) number (national use)"},
            {"", " 00010001, 0x11, Octet-2"},
            {"Presentation Number Preference Indicator (PNP)",
             " 0......., 0, GN preferred for mapping to IUP (ISDN)"},
            {"Numbering plan indicator",
             " .001...., 1, ISDN (Telephony) numbering plan (Recommendation E.164)"},
            {"Address presentation restricted indicator", " ....00.., 0, presentation allowed"},
            {"Screening indicator", " ......01, 1, User Provided Verified and Passed"},
        }));
    Decode(4253, "84 93 21 43 F5");
    auto lines = Lines2();
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[2].second, " .0000100, 4, international number");
    EXPECT_EQ(lines[4].second, " 1......., 1, PN preferred for mapping to IUP (ISDN)");
    EXPECT_EQ(lines[7].second, " ......11, 3, Network Provided");
    EXPECT_EQ(lines[8], (std::pair<std::string, std::string>{"", "Octet-3 to 5"}));
    EXPECT_EQ(lines[9], (std::pair<std::string, std::string>{"Presentation Number", "12345"}));
    // Even: every digit; no blank before the digits.
    Decode(4253, "04 00 21 43");
    EXPECT_EQ(Value("Presentation Number"), "1234");
    EXPECT_EQ(Value("Odd/even indicator"), " 0......., 0, even number of address signals");
    struct Case {
        const char* hex;
        const char* label;
        const char* value;
    };
    const Case others[] = {
        {"00 00", "Nature of address indicator", " .0000000, 0, reserved"},
        {"02 00", "Nature of address indicator", " .0000010, 2, reserved"},
        {"05 00", "Nature of address indicator", " .0000101, 5, reserved"},
        {"03 00", "Numbering plan indicator", " .000...., 0, reserved"},
        {"03 08", "Address presentation restricted indicator", " ....10.., 2, reserved"},
        {"03 04", "Address presentation restricted indicator",
         " ....01.., 1, presentation restricted"},
        {"03 02", "Screening indicator", " ......10, 2, Reserved"},
        {"03 00", "Screening indicator", " ......00, 0, User Provided, Unscreened"},
    };
    for (const Case& c : others) {
        Decode(4253, c.hex);
        EXPECT_EQ(Value(c.label), c.value) << c.hex;
    }
}

}  // namespace
}  // namespace quorvan::cctest
