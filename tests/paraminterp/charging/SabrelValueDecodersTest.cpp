// The Sabrel attribute value decoders: the four-octet header family with its
// numbers, amounts, dates, accumulators and accounts, the coded values and
// result codes, the accepted lengths, and the number indicators against
// tshark's ISUP value tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "paraminterp/charging/SabrelValueDecoders.h"
#include "platform/HeadlessUi.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace quorvan {
namespace {

class SabrelValueTest : public ::testing::Test {
  protected:
    SabrelValueTest() { qd.SetOutputSink(&sink); }
    ~SabrelValueTest() override { qd.SetOutputSink(nullptr); }

    // The lines the decoder prints for the value (blanks in the hex text
    // are only for reading).
    std::vector<std::string> Run(SabrelValueDecoder decode, std::string_view hex,
                                 std::string_view name = "attr") {
        std::string value;
        for (const char c : hex)
            if (c != ' ') value += c;
        sink.Clear();
        decode(qd, value, name, "SabrelType");
        const std::string& text = sink.Text();
        EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << text;
        return paraminterptest::PrintedLines(text);
    }
    // The text after ": " of the first line whose label (blanks trimmed) is
    // `label`; "<none>" when no line has it.
    static std::string ValueOf(const std::vector<std::string>& lines, std::string_view label,
                               int occurrence = 0) {
        for (const std::string& line : lines) {
            const auto colon = line.find(": ");
            if (colon == std::string::npos) continue;
            std::string l = line.substr(0, colon);
            while (!l.empty() && l.back() == ' ') l.pop_back();
            while (!l.empty() && l.front() == ' ') l.erase(0, 1);
            if (l == label && occurrence-- == 0) return line.substr(colon + 2);
        }
        return "<none>";
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;
};

TEST_F(SabrelValueTest, NumberWithIndicatorsPrintsEveryFieldAndCutsTheFiller) {
    const std::vector<std::string> expected = {
        "Octet-1                             : 00000011, 3",
        " Nature of address indicator        : .0000011, 3, national (significant) number "
        "(national use)",
        " Spare                              : 0......., 0",
        "Octet-2                             : 00010011, 19",
        " Screening Indicator                : ......11, 3, network provided",
        " Presentation Restriction Indicator : ....00.., 0, presentation allowed",
        " Numbering Plan Indicator           : .001...., 1, ISDN (Telephony) numbering plan "
        "(ITU-T Recommendation E.164)",
        " Number Incomplete Indicator (NI)   : 0......., 0, complete",
        "Octet-3                             : 00000101, 5",
        " Number of digits                   : 00000101, 5",
        "Octet-4 (Filler)                    : 00000000, 0",
        "Address digits                      : 12345, callingPartyNumber",
    };
    EXPECT_EQ(Run(DecodeNumberWithIndicators, "03 13 05 00 21 43 F5", "callingPartyNumber"),
              expected);

    struct Case {
        const char* value;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"7F 13 05 00", "Nature of address indicator", ".1111111, 127, spare"},
        {"70 13 05 00", "Nature of address indicator", ".1110000, 112, reserved for national use"},
        {"05 00 05 00", "Nature of address indicator", ".0000101, 5, spare"},
        {"03 E0 05 00", "Numbering Plan Indicator", ".110...., 6, reserved for national use"},
        {"03 80 05 00", "Number Incomplete Indicator (NI)", "1......., 1, incomplete"},
        {"03 0C 05 00", "Presentation Restriction Indicator",
         "....11.., 3, reserved for restriction by the network"},
        // A count beyond the digits present cuts nothing; a filler stays.
        {"03 13 09 00 21 F3", "Address digits", "123F, attr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueOf(Run(DecodeNumberWithIndicators, c.value), c.label), c.text) << c.value;
    }
    // A zero count or a value of the header alone: no digits line.
    EXPECT_EQ(ValueOf(Run(DecodeNumberWithIndicators, "03 13 00 00 21 43"), "Address digits"),
              "<none>");
    EXPECT_EQ(Run(DecodeNumberWithIndicators, "03 13 05 00").size(), 11U);

    const std::vector<std::string> plain = {
        "Octet-1 (spare)                     : 00000000, 0",
        "Octet-2 (spare)                     : 00000000, 0",
        "Octet-3                             : 00000100, 4",
        " Number of digits                   : 00000100, 4",
        "Octet-4 (Filler)                    : 00000000, 0",
        "Address digits                      : 4433, msisdn",
    };
    EXPECT_EQ(Run(DecodePlainNumber, "00 00 04 00 44 33 22", "msisdn"), plain);
}

TEST_F(SabrelValueTest, AmountsCarryCurrencyDecimalsAndSign) {
    const auto lines = Run(DecodeAmount, "00 00 07 00 2B 21 43 F5", "balance");
    EXPECT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[5], "Octet-5                             : 00101011, 43");
    EXPECT_EQ(ValueOf(lines, "Currency"), "....1011, 11, EURO");
    EXPECT_EQ(ValueOf(lines, "Decimal"), ".010...., 2, Two decimal");
    EXPECT_EQ(lines[8], " Sign                               : 0......., 0, = '+'");
    EXPECT_EQ(lines[9], "Price                               : +123.45, balance");

    struct Case {
        const char* value;
        const char* price;
    };
    const Case cases[] = {
        {"00 00 07 00 0A 21 43 F5", "+12345, attr"},  // no decimals
        {"00 00 06 00 6B 21 43", "+1234, attr"},      // six decimals, four digits
        {"00 00 06 00 AB 21 43", "-12.34, attr"},     // two decimals, minus
        {"00 00 04 00 2B 21 43", "+.12, attr"},       // as many digits as decimals
        {"00 00 02 00 2B 21", "+, attr"},             // the count holds octet 5 alone
        {"00 00 09 00 0C 21", "+12, attr"},           // a count beyond the octets
    };
    for (const Case& c : cases) {
        const auto out = Run(DecodeAmount, c.value);
        EXPECT_EQ(ValueOf(out, "Price"), c.price) << c.value;
    }
    EXPECT_EQ(ValueOf(Run(DecodeAmount, "00 00 07 00 7C 21"), "Currency"),
              "....1100, 12, not used");
    EXPECT_EQ(ValueOf(Run(DecodeAmount, "00 00 07 00 7C 21"), "Decimal"), ".111...., 7, not used");
    // A zero count and a count of 1 stop after the sign line.
    for (const char* value : {"00 00 00 00 2B 21", "00 00 01 00 2B 21"}) {
        const auto out = Run(DecodeAmount, value);
        EXPECT_EQ(out.size(), 9U) << value;
        EXPECT_EQ(ValueOf(out, "Price"), "<none>") << value;
    }
}

TEST_F(SabrelValueTest, DatesTimesAndZones) {
    EXPECT_EQ(
        Run(DecodeDateTimeWithZone, "00 00 08 00 02 01 30 82 41 50 90 40", "triggerTime").back(),
        "Date and Time                       : 2010-03-28 14:05:09: GMT +01:00, triggerTime");
    struct Case {
        const char* zone;
        const char* text;
    };
    const Case zones[] = {{"80", "GMT +02:00"},
                          {"0A", "GMT -05:00"},
                          {"00", "GMT +00:00"},
                          {"21", "GMT +03:00"},
                          {"99", "GMT -04:45"}};
    for (const Case& c : zones) {
        const auto out =
            Run(DecodeDateTimeWithZone, std::string("00 00 08 00 02 01 30 82 41 50 90 ") + c.zone);
        EXPECT_EQ(ValueOf(out, "Date and Time"),
                  std::string("2010-03-28 14:05:09: ") + c.text + ", attr")
            << c.zone;
    }
    // The zone octet has no lines of its own; a zero length stops after
    // the header.
    EXPECT_EQ(Run(DecodeDateTimeWithZone, "00 00 00 00 02 01 30 82 41 50 90 40").size(), 4U);

    const auto date = Run(DecodeAnnouncementDate, "00 00 08 00 02 01 30 82", "playDate");
    ASSERT_EQ(date.size(), 5U);
    EXPECT_EQ(date[2], "Octet-3 (Length)                    : 00001000, 8");
    EXPECT_EQ(date[4], "Date                                : 2010-03-28, playDate");
    // The date is not cut by the length octet.
    EXPECT_EQ(ValueOf(Run(DecodeAnnouncementDate, "00 00 02 00 02 01 30 82"), "Date"),
              "2010-03-28, attr");
    EXPECT_EQ(Run(DecodeAnnouncementDate, "00 00 00 00 02 01 30 82").size(), 4U);
}

TEST_F(SabrelValueTest, CarrierCodeAndAccumulators) {
    const auto pic = Run(DecodeCarrierPic, "01 00 03 00 21 F3");
    ASSERT_EQ(pic.size(), 6U);
    EXPECT_EQ(pic[1], " PIC Owner                          : .0000001, 1, Calling party PIC");
    EXPECT_EQ(pic[3], "Octet-3 (No of digits)              : 00000011, 3");
    EXPECT_EQ(pic[5], " PIC Digits                         : 123");
    EXPECT_EQ(ValueOf(Run(DecodeCarrierPic, "07 00 03 00 21 F3"), "PIC Owner"),
              ".0000111, 7, Spare");

    EXPECT_EQ(Run(DecodeUsageAccumulatorDelta, "00 00 08 00 FF FF FF EF").back(),
              "Usage Accumulator Delta         : Hex : FFFFFFFE, Decimal : -2");
    EXPECT_EQ(ValueOf(Run(DecodeUsageAccumulatorDelta, "00 00 04 00 10 32 FF FF"),
                      "Usage Accumulator Delta"),
              "Hex : 0123, Decimal : +291");
    EXPECT_EQ(Run(DecodeUsageAccumulatorDelta, "00 00 00 00 FF FF FF EF").size(), 5U);
    EXPECT_EQ(Run(DecodeUsageAccumulatorDelta, "00 00 08 00 FF FF FF EF")[0],
              "Octet-1 (not used)                  : 00000000, 0");

    const std::string three = "00 00 18 00 00 00 00 01 FF FF FF EF 00 00 00 00";
    const auto acc = Run(DecodeUsageAccumulators1, three);
    ASSERT_EQ(acc.size(), 8U);
    EXPECT_EQ(acc[5], "Accumulator 1          : Hex : 00000010, Decimal : +16");
    EXPECT_EQ(acc[6], "Accumulator 2          : Hex : FFFFFFFE, Decimal : -2");
    EXPECT_EQ(acc[7], "Accumulator 3          : Hex : 00000000, Decimal : 0");
    EXPECT_EQ(
        Run(DecodeUsageAccumulators1, "00 00 14 00 00 00 00 01 FF FF FF EF 00 00 00 00").size(),
        5U);

    const std::vector<std::string> tail = {
        "Octet-13                             : 00000010, 2",
        " Accumulator Id                      : ......10, 2, Accumulator 2",
        "Octet-14                             : 00000101, 5",
        " Valid Accumulators                 : .......1, 1, Usage accumulator 1 valid",
        " Valid Accumulators                 : ......0., 0, Usage accumulator 2 not valid",
        " Valid Accumulators                 : .....1.., 1, Usage accumulator 3 valid",
        " Valid Accumulators                 : ....0..., 0, Usage accumulator 4 not valid",
        " Valid Accumulators                 : ...0...., 0, Usage accumulator 5 not valid",
        " Spare                              : 000....., 0",
    };
    const auto two = Run(DecodeUsageAccumulators2, "00 00 14 00 00 00 00 01 30 00 00 00 02 05");
    ASSERT_EQ(two.size(), 16U);
    EXPECT_EQ(two[5], "Accumulator 3          : Hex : 00000010, Decimal : +16");
    EXPECT_EQ(two[6], "Accumulator 4          : Hex : 03000000, Decimal : +50331648");
    EXPECT_EQ(std::vector<std::string>(two.begin() + 7, two.end()), tail);
    // Octets 13 and 14 whatever the count.
    const auto noCount = Run(DecodeUsageAccumulators2, "00 00 00 00 00 00 00 01 30 00 00 00 00 05");
    ASSERT_EQ(noCount.size(), 14U);
    EXPECT_EQ(ValueOf(noCount, "Accumulator Id"),
              "......00, 0, No Accumulator selected for update during call");
    EXPECT_EQ(ValueOf(Run(DecodeUsageAccumulators2, "00 00 00 00 00 00 00 01 30 00 00 00 06 05"),
                      "Accumulator Id"),
              "......10, 2, Not used");
}

TEST_F(SabrelValueTest, DedicatedAccountsAndExtensionIntegers) {
    const auto info = Run(DecodeDedicatedAccountInfo, "00 00 06 00 03 01 78 56 34 12");
    ASSERT_EQ(info.size(), 10U);
    EXPECT_EQ(ValueOf(info, "Dedicated Account ID"), "....0011, 3, Dedicated Account 3");
    EXPECT_EQ(ValueOf(info, "Service Interrupt Indication"),
              ".......1, 1, Service Interrupt active");
    EXPECT_EQ(ValueOf(info, "Not used"), "0000000., 0");
    EXPECT_EQ(info.back(), " Value                              : 12345678 (Hex), 305419896 (Dec)");

    const auto id = Run(DecodeDedicatedAccountId, "00 00 02 00 06 00");
    ASSERT_EQ(id.size(), 7U);
    EXPECT_EQ(ValueOf(id, "Dedicated Account ID"), "....0110, 6, Not used");
    EXPECT_EQ(id.back(), "Octet-6 (Filler)                    : 00000000, 0");

    const auto ext = Run(DecodeExtensionIntegers, "00 00 0A 00 05 00 34 12 00 00 FF 00 00 00");
    ASSERT_EQ(ext.size(), 12U);
    EXPECT_EQ(ext[5], " ExtensionInt1                      : .......1, 1, ExtensionInt1 valid");
    EXPECT_EQ(ext[6], " ExtensionInt2                      : ......0., 0, ExtensionInt2 not valid");
    EXPECT_EQ(ext[9], "Octet-6 (Filler)                    : 00000000, 0");
    EXPECT_EQ(ext[10], " Value ExtInt-1      : 1234 (Hex), 4660 (Dec)");
    EXPECT_EQ(ext[11], " Value ExtInt-3      : 00FF (Hex), 255 (Dec)");
}

TEST_F(SabrelValueTest, CodedValuesNumbersAndTexts) {
    struct Case {
        SabrelValueDecoder decode;
        const char* value;
        const char* line;
    };
    const Case cases[] = {
        {DecodeTeleServiceCode, "FF FF", "teleServiceCode : 65535, Extension TSC-10"},
        {DecodeTeleServiceCode, "F6 FF", "teleServiceCode : 65526, Extension TSC-1"},
        {DecodeTeleServiceCode, "F5 FF", "teleServiceCode : 65525, Not used"},
        {DecodeTeleServiceCode, "04 00", "teleServiceCode : 4, SMS"},
        {DecodeTrafficCase, "0B 00", "trafficCase : 11, Not used"},
        {DecodeTrafficCase, "0C 00", "trafficCase : 12, Terminating outside HPLMN, CAP v.3"},
        {DecodeTrafficCase, "15 00", "trafficCase : 21, Terminating service charging (push)"},
        {DecodeCallSetUpResultCode, "0F 00",
         "callSetUpResultCode : 15, Call Forwarding has been invoked - Charging cancelled"},
        {DecodeCallSetUpResultCode, "09 00", "callSetUpResultCode : 9, Not used"},
        {DecodeAccountOrder, "01 00", "accountOrder : 1, Rate and Check"},
        {DecodeUnitType, "02 00", "Unit Type : 2, Event"},
        {DecodeUnitType, "00 01", "Unit Type : 256, Not used"},
        {DecodeSmsDeliveryStatus, "02 00", "Delivery Status : 2, Expired"},
        {DecodeNetworkId, "FF FF", "Network Identifier : NI 65535"},
        {DecodeNetworkId, "05 00", "Network Identifier : Not used (5)"},
        {DecodeSubscriptionType, "00 00", "Subscription Type : ST not defined (0)"},
        {DecodeSubscriptionType, "7F 00", "Subscription Type : ST 127"},
        {DecodeSubscriptionType, "80 00", "Subscription Type : Not used (128)"},
        {DecodeFamilyAndFriends, "00 00", "Family And Friends Indicator : Not used"},
        {DecodeFamilyAndFriends, "03 01", "Family And Friends Indicator : 259"},
        {DecodeGprsQos, "07 00", "GPRSQoS : 7"},
        {DecodeInteger, "05 00", "Integer : 5, "},
        {DecodeReservationLifeTime, "10 0E", "Reservation Life Time : 3600 Seconds"},
        {DecodeReservationLifeTime, "11 0E", "Reservation Life Time : Error : Unknown"},
        {DecodeSeconds, "8D 0E", "Seconds : 3725 Seconds (01:02:05)"},
        {DecodeSeconds, "FF 7F", "Seconds : 32767 Seconds (09:06:07)"},
        {DecodeSeconds, "00 80", "Seconds : Error : Unknown"},
        {DecodeFlag, "", "False"},
        {DecodeFlag, "00 00", "Not used"},
        {DecodeFlag, "01 00", "True"},
        {DecodeFlag, "01 01", "Not used"},
        {DecodeTimeOfDay, "30 21", "Time : 12:03"},
        {DecodeTimeOfDay, "88 88", "Time : 88:88 time not available"},
        {DecodeLongInteger, "01 00 00 00", "LongInteger : 1"},
        {DecodeLongInteger, "FF FF FF FF", "LongInteger : 4294967295"},
        {DecodeMilliSecond100, "10 27 00 00", "MilliSecond100 : 10000"},
        {DecodeServiceKey, "00 00 00 01", "Service Key : 16777216"},
        {DecodeTextString, "41 42 43", "String : ABC"},
        // Control characters of the text print as blanks.
        {DecodeTextString, "41 0D 0A 7F 42", "String : A   B"},
    };
    for (const Case& c : cases) {
        const auto lines = Run(c.decode, c.value);
        ASSERT_EQ(lines.size(), 1U) << c.value;
        EXPECT_EQ(lines[0], c.line) << c.value;
    }
    EXPECT_TRUE(Run(DecodeTextString, std::string(60, '4')).empty());
    EXPECT_EQ(Run(DecodeTextString, std::string(58, '4')).size(), 1U);
    EXPECT_TRUE(Run(DecodeAnnouncementData, "00 01 02 03").empty());
}

TEST_F(SabrelValueTest, InterrogationResultCodes) {
    const std::vector<std::string> intermediate = {
        "Octet-1                             : 00000111, 7",
        " Intermediate Interrogation Result Code (1): 00000111, 7, Session not allowed to "
        "continue - Susbscriber temporary blocked",
        "Octet-2                             : 11001000, 200",
        " Intermediate Interrogation Result Code (2): 11001000, 200, Internal Timeout",
    };
    EXPECT_EQ(Run(DecodeIntermediateInterrogationResult, "07 C8"), intermediate);

    const std::vector<std::string> first = {
        "Octet-1                             : 00000101, 5",
        " First Interrogation Result Code(1) : 00000101, 5, Call not allowed - reroute call.",
        "Octet-2                             : 11001000, 200",
        " First Interrogation Result Code(2) : 11001000, 200, Not used",
    };
    EXPECT_EQ(Run(DecodeFirstInterrogationResult, "05 C8"), first);
    EXPECT_EQ(Run(DecodeFirstInterrogationResult, "03 87")[3],
              " First Interrogation Result Code(2) : 10000111, 135, Reason code #7: Subscriber "
              "temporary blocked");
    EXPECT_EQ(Run(DecodeIntermediateInterrogationResult, "05 81")[1],
              " Intermediate Interrogation Result Code (1): 00000101, 5, Not used");
    EXPECT_EQ(Run(DecodeIntermediateInterrogationResult, "05 81")[3],
              " Intermediate Interrogation Result Code (2): 10000001, 129, Not used");

    const std::vector<std::string> final = {
        "Octet-1 (Not used)                  : 00000001, 1",
        "Octet-2                             : 11001010, 202",
        " Final Report Result Code           : 11001010, 202, Reservation Timeout exceeded",
    };
    EXPECT_EQ(Run(DecodeFinalReportResult, "01 CA"), final);
}

TEST_F(SabrelValueTest, AnnouncementLogicFieldsAndWidths) {
    const std::vector<std::string> expected = {
        "Octet-1                             : 11100100, 228",
        " ImmediateAnnouncement1             : ......00, 0, Not to be played",
        " ImmediateAnnouncement2             : ....01.., 1, Played to calling party",
        " ImmediateAnnouncement3             : ..10...., 2, Played to called party",
        " MidAnnouncement                    : 11......, 3, Played to both parties",
        "Octet-2                             : 10111001, 185",
        " EndAnnouncement                    : ......01, 1, Played to calling party",
        " Variable Part Number              : ....10.., 2, Played as Date",
        " Variable Part Integer             : ..11...., 3, Not used",
        " ImmediateAnnouncement4            : 10......, 2, Played to called party",
        "Octet-3                             : 11111111, 255",
        " Variable Part Number              : ......11, 3, Played as Price",
        " Variable Part Integer             : 111111.., 63, Not used",
        "Octet-4 (Not used)                 : 00000000, 0",
    };
    EXPECT_EQ(Run(DecodeAnnouncementLogic, "E4 B9 FF 00"), expected);
}

TEST_F(SabrelValueTest, LengthsOutsideADecodersRangePrintNothing) {
    struct Case {
        SabrelValueDecoder decode;
        std::vector<int> rejected;  // octet counts
    };
    const Case cases[] = {
        {DecodeNumberWithIndicators, {0, 1, 3}},
        {DecodePlainNumber, {0, 3}},
        {DecodeAmount, {0, 5}},
        {DecodeAnnouncementDate, {7, 9}},
        {DecodeDateTimeWithZone, {11, 13}},
        {DecodeCarrierPic, {5, 13}},
        {DecodeUsageAccumulatorDelta, {7, 9}},
        {DecodeUsageAccumulators1, {15, 17}},
        {DecodeUsageAccumulators2, {13, 15}},
        {DecodeDedicatedAccountId, {5, 7}},
        {DecodeDedicatedAccountInfo, {9, 11}},
        {DecodeExtensionIntegers, {13, 15}},
        {DecodeTrafficCase, {0, 1, 3}},
        {DecodeSeconds, {1, 3}},
        {DecodeFlag, {1, 3}},
        {DecodeTimeOfDay, {1, 3}},
        {DecodeLongInteger, {3, 5}},
        {DecodeFirstInterrogationResult, {1, 3}},
        {DecodeFinalReportResult, {1, 3}},
        {DecodeAnnouncementLogic, {3, 5}},
        {DecodeTextString, {0, 30}},
    };
    for (const Case& c : cases) {
        for (const int n : c.rejected) {
            EXPECT_TRUE(Run(c.decode, std::string(static_cast<std::size_t>(n) * 2, '3')).empty())
                << n << " octets";
        }
    }
    // Every decoder survives every length up to 40 octets of any content.
    for (const NamedSabrelValueDecoder& d : SabrelValueDecoders()) {
        for (std::size_t n = 0; n <= 40; ++n) {
            std::string hex;
            for (std::size_t k = 0; k < n; ++k) hex += k % 2 == 0 ? "F9" : "0A";
            Run(d.decode, hex);
            Run(d.decode, hex + "7");  // a half octet is not read
        }
    }
}

// The number indicators against tshark's ISUP tables: each value tshark
// names means the same here, apart from the codes that later editions of
// the ISUP recommendation gave a meaning (the decoder keeps its own table).
TEST_F(SabrelValueTest, NumberIndicatorsAgreeWithTsharksIsupTables) {
    if (!asn1test::HaveTool("tshark")) GTEST_SKIP() << "tshark is not installed";
    const std::string values =
        asn1test::RunCommand("tshark -G values 2>/dev/null | grep '^V.isup\\.'");
    struct Field {
        const char* name;
        const char* label;
        int octet;  // 1 or 2: where the field stands in the test value
        int shift;
        std::set<int> differing;
    };
    const Field fields[] = {
        {"isup.calling_party_nature_of_address_indicator",
         "Nature of address indicator",
         1,
         0,
         {5}},
        {"isup.screening_indicator", "Screening Indicator", 2, 0, {}},
        {"isup.address_presentation_restricted_indicator",
         "Presentation Restriction Indicator",
         2,
         2,
         {3}},
        {"isup.numbering_plan_indicator", "Numbering Plan Indicator", 2, 4, {0, 5}},
    };
    const auto normal = [](std::string text) {
        std::string out;
        for (const std::string_view drop : {"ITU-T ", "Recommendation "}) {
            for (auto at = text.find(drop); at != std::string::npos; at = text.find(drop))
                text.erase(at, drop.size());
        }
        for (const char c : text) {
            if (c != ' ' && c != '(' && c != ')')
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    for (const Field& f : fields) {
        int compared = 0;
        for (const std::string& row : asn1test::Split(values, '\n')) {
            const auto cells = asn1test::Split(row, '\t');
            if (cells.size() != 4 || cells[0] != "V" || cells[1] != f.name) continue;
            const int code = std::stoi(cells[2]);
            if (f.differing.contains(code)) continue;
            char hex[12];
            const int octet = code << f.shift;
            std::snprintf(hex, sizeof hex, "%02X%02X0500", f.octet == 1 ? octet : 3,
                          f.octet == 2 ? octet : 0);
            std::string ours = ValueOf(Run(DecodeNumberWithIndicators, hex), f.label);
            ours = ours.substr(ours.find(", ", ours.find(", ") + 1) + 2);
            const std::string theirs = normal(cells[3]);
            EXPECT_EQ(normal(ours).substr(0, theirs.size()), theirs)
                << f.name << " " << code << ": " << ours << " / " << cells[3];
            ++compared;
        }
        EXPECT_GT(compared, 0) << f.name << " not in tshark's tables";
    }
}

}  // namespace
}  // namespace quorvan
