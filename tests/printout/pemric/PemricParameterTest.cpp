// The built-in Pemric parameter decoders of 7002 to 7131 (with 7190 and
// 7274): each row is a decode number, the parameter's octets and the exact
// label and value pairs printed, trailing blanks included.
#include <utility>

#include "framework/Handoff.h"
#include "fuzz/PemricTagWindow.h"
#include "printout/pemric/PemricFieldTable.h"
#include "tests/printout/pemric/PemricFixture.h"

namespace pemrictest {
namespace {

using quorvan::RangeText;
using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

struct Case {
    int number;
    const char* octets;  // hex, placed from index 1
    int length;          // -1: the octets' count
    Pairs printed;
};

// The invalid-length report over the first `length` octets.
Pairs Report(int length, const std::string& hex) {
    Pairs out = {{"", "ERROR : Invalid 'Len Ind' value"}};
    if (length < 1) return out;
    out.emplace_back("", "Raw Octets printed below");
    out.emplace_back("",
                     length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    out.emplace_back(length == 1 ? "Hex octet" : "Hex octets", hex);
    return out;
}

Pairs Join(Pairs a, const Pairs& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class PemricParameterTest : public PemricFixture {
  protected:
    // Each printed line as its label (without the layout's blanks) and its
    // value exactly as printed.
    Pairs Printed() const {
        Pairs out;
        for (const std::string& line : Lines()) {
            const auto at = line.find(" : ");
            if (at == std::string::npos) {
                out.emplace_back(line, "<no value>");
                continue;
            }
            std::string label = line.substr(0, at);
            const auto from = label.find_first_not_of(' ');
            label = from == std::string::npos
                        ? std::string()
                        : label.substr(from, label.find_last_not_of(' ') - from + 1);
            out.emplace_back(label, line.substr(at + 3));
        }
        return out;
    }

    Pairs Run(const Case& c, const std::string& indent = "  ") {
        Clear();
        qd.ClearMessageBuffer();
        const int stored = qd.SetOctetHexString(1, c.octets);
        quorvan::DecodePemricTagByNumber(
            qd, quorvan::PemricParameterView(qd, 1, c.length < 0 ? stored : c.length), indent,
            c.number);
        return Printed();
    }

    void Check(std::span<const Case> cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(Run(c), c.printed) << c.number << " with " << c.octets;
        }
    }

    // Decodes the octets and checks which of them stay unread (buffer indexes).
    void ExpectUnread(int number, const std::string& octets, const std::vector<int>& unread) {
        qd.Reset_arrayOctetAccounting(0, 20);
        Run({number, octets.c_str(), -1, {}});
        const int count = static_cast<int>(octets.size() / 2);
        for (int i = 1; i <= count; ++i) {
            const bool left = std::find(unread.begin(), unread.end(), i) != unread.end();
            EXPECT_EQ(qd.Get_arrayOctetAccounting(i), left ? 0 : -1)
                << number << " with " << octets << ": octet " << i;
        }
    }

    // Where the label of the first line starts, in the left-aligned layout
    // (the indent shows there).
    std::size_t LabelColumn(const std::string& line) const { return line.find_first_not_of(' '); }
};

TEST_F(PemricParameterTest, ValueParameters) {
    const Case cases[] = {
        {7008, "02", -1, {{"MSC Call type", "2, unknown"}}},
        {7008, "00", -1, {{"MSC Call type", "0, Forwarded Call"}}},
        {7029,
         "0102030405",
         -1,
         {{"Call Identity", "0x030201, 197121"}, {"Switch Identity", "0x0504, 1284"}}},
        {7070, "01F4", -1, {{"Delay Counter", "Hex=0x01F4, Decimal=500 milliseconds."}}},
        {7086,
         "010205060708",
         -1,
         {{"Barring information indicator", "1, extended barring information received"},
          {"Numer of CBAs", "2"},
          {"", ""},
          {"Call Barring Value 0", "5"},
          {"Origin for CBA-0", "6"},
          {"", ""},
          {"Call Barring Value 1", "7"},
          {"Origin for CBA-1", "8"}}},
        // No entries: the two first lines only. An unknown indicator is "Spare".
        {7086, "0700", -1, {{"Barring information indicator", "7, Spare"}, {"Numer of CBAs", "0"}}},
        // The count reaches past the parameter: the entries are read all the same.
        {7086,
         "0001",
         -1,
         {{"Barring information indicator", "0, extended barring information not received"},
          {"Numer of CBAs", "1"},
          {"", ""},
          {"Call Barring Value 0", "0"},
          {"Origin for CBA-0", "0"}}},
        {7101,
         "341200000100",
         -1,
         {{"RIN for Accounting", "0x1234, 4660"},
          {"RIN to be sent", "0x0000, 0"},
          {"State Of RIN",
           "0x0001, 1, RIN was expected externally but not received. Transferred RIN is from "
           "route."}}},
        {7101,
         "000000000300",
         -1,
         {{"RIN for Accounting", "0x0000, 0"},
          {"RIN to be sent", "0x0000, 0"},
          {"State Of RIN", "0x0003, 3, unknown"}}},
        {7113, "2C01", -1, {{"Age Of Location Information", ".000000100101100, 300, minutes"}}},
        // The top bit of octet 2 is no part of the value.
        {7113, "2C81", -1, {{"Age Of Location Information", ".000000100101100, 300, minutes"}}},
        {7113,
         "0000",
         -1,
         {{"Age Of Location Information",
           ".000000000000000, 0, MS is currently in contact with the network"}}},
        {7114, "0102", -1, {{"Parameter Value", "Hex=0x0102, Decimal=258"}}},
        {7190, "0102", -1, {{"Parameter Value", "Hex=0x0102, Decimal=258"}}},
        // Wrong lengths: the report alone.
        {7008, "0102", -1, Report(2, "01 02 ")},
        {7029, "01020304", -1, Report(4, "01 02 03 04 ")},
        {7070, "01", -1, Report(1, "01 ")},
        {7086, "01", -1, Report(1, "01 ")},
        {7101, "0102030405060708", -1, Report(8, "01 02 03 04 05 06 07 08 ")},
        {7113, "010203", -1, Report(3, "01 02 03 ")},
        {7114, "", 0, Report(0, "")},
        {7190, "", -3, Report(-3, "")},
    };
    Check(cases);
}

TEST_F(PemricParameterTest, IndicatorParameters) {
    const Pairs spare7012 = {
        {"Charge Information Request Indicator",
         ".......1, 1, Generation of Charge Information requested"},
        {"Advice of Charge indicator", "......0., 0, Advice of Charge not active"},
        {"Spare", "101010.., 42, Spare"},
    };
    const Case cases[] = {
        {7039,
         "03",
         -1,
         {{"", "00000011, 0x03, Octet-1"},
          {"Charged Party", "......11, 3, unknon"},
          {"Spare", "000000.., 0, "}}},
        {7105,
         "17",
         -1,
         {{"Transmission Midium Requirement", "....0111, 7, 2 \xD7 64 kbit/s unrestricted"},
          {"Spare", "0001...., 1, "}}},
        {7105,
         "0C",
         -1,
         {{"Transmission Midium Requirement", "....1100, 12, Spare"}, {"Spare", "0000...., 0, "}}},
        {7072, "0102", -1, Report(2, "01 02 ")},
        {7012, "A9", -1, spare7012},
        {7130,
         "00",
         -1,
         {{"", "00000000, 0x00, Octet-1"},
          {"Proprietary announcement suppression indicator",
           ".......0, 0, No announcement suppression (proprietary)"},
          {"CAMEL announcement suppression indicator",
           "......0., 0, No announcement suppression for CAMEL"},
          {"Spare", "000000.., 0, spare"}}},
        {7131,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Attenuation Indicator", ".......1, 1, Attenuation"},
          {"Spare", "0000000., 0, spare"}}},
        {7038,
         "C2",
         -1,
         {{"", "11000010, 0xC2, Octet-1"},
          {"Originating line information", ".1000010, 66, TRS"},
          {"Spare", "1......., 1, "}}},
        {7038,
         "05",
         -1,
         {{"", "00000101, 0x05, Octet-1"},
          {"Originating line information", ".0000101, 5, Unknown"},
          {"Spare", "0......., 0, "}}},
        {7072,
         "07EE03",
         -1,
         {{"", "00000111, 0x07, Octet-1"},
          {"Loop requested in terminating exchange indicator", ".......1, 1, Loop requested"},
          {"Routing indicator", ".....11., 3, Reselected and TAR-routed call"},
          {"Spare", "00000..., 0, "},
          {"", "11101110, 0xEE, Octet-2"},
          {"CCS (CCBS/CCNR) forward indicator", "....1110, 14, CCBS request from old exchange"},
          {"Spare", "...0...., 0, "},
          {"Call distribution indicator",
           "..1....., 1, The call has been subject to call distribution"},
          {"Spare", "11......, 3, "},
          {"", "00000011, 0x03, Octet-3"},
          {"CLI Blocking Indicator", ".......1, 1, CLI Blocking available"},
          {"Network Translated Address",
           "......1., 1, Network translation of called address has occured"},
          {"Spare", "000000.., 0, "}}},
    };
    Check(cases);
}

TEST_F(PemricParameterTest, GivenIndentParametersPrintOneBlankLessDeep) {
    qd.SetPrintAlignLeft(-1);
    for (const int number : {7129, 7130, 7131, 7039}) {
        Run({number, "01", -1, {}});
        const auto line = Lines().at(1);  // the first bit-field line
        const std::size_t expected = number == 7130 || number == 7131 ? 5 : 6;
        EXPECT_EQ(LabelColumn(line), expected) << number << ": " << line;
    }
    // The report of 7131 too; the other decoders' report is one blank further in.
    Run({7131, "0102", -1, {}});
    const std::size_t givenReport = LabelColumn(Lines().at(3));  // "Hex octets"
    Run({7129, "0102", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport + 1);
}

TEST_F(PemricParameterTest, NumberParameters) {
    // 38 octets: count 4, the digits 31 to 34, filler, the INN indicator last.
    std::string octets7005 = "0101043132333499";
    while (octets7005.size() < 74) octets7005 += "77";
    octets7005 += "01";
    std::string octets7007 = "0401000100033132337F";
    while (octets7007.size() < 52) octets7007 += "00";
    std::string report27;
    for (std::size_t i = 0; i < octets7007.size(); i += 2)
        report27 += octets7007.substr(i, 2) + " ";
    report27 += "00 ";  // the octet after the 26
    const Pairs plan1 = {{"Numering Plan Indicator", "1, ISDN/telephony (E.163/E.164)"}};
    const Case cases[] = {
        {7104,
         "04010921436587F9",
         -1,
         {{"Type of Number", "4, National (Significant) Number"},
          plan1[0],
          {"Address Digits", "123456789"}}},
        {7104,
         "04010B21436587F9",
         -1,
         {{"Type of Number", "4, National (Significant) Number"},
          plan1[0],
          {"Address Digits", "123456789F"}}},
        {7104,
         "040109",
         -1,
         {{"Type of Number", "4, National (Significant) Number"},
          plan1[0],
          {"Address Digits", "No address digits"}}},
        {7104,
         "04",
         -1,
         {{"Type of Number", "4, National (Significant) Number"}, {"Address Digits", ""}}},
        {7104, "C8", -1, {{"Type of Number", "200, unknown"}, {"Address Digits", ""}}},
        {7054,
         "70040221",
         -1,
         {{"Type of Number", "112, Private Numbering Plan routing number"},
          {"Numering Plan Indicator", "4, Reserved"},
          {"Address Digits", "12"}}},
        {7124, "80", -1, {{"Type of Number", "128, Reserved, unknown"}, {"Address Digits", ""}}},
        {7088,
         "0306043132333435",
         -1,
         {{"Type of Number", "3, ANI of Calling Party (national number)"},
          {"Numering Plan Indicator", "6, National Numbering Plan"},
          {"Address Digits", "1234"}}},
        {7005,
         octets7005.c_str(),
         -1,
         {{"Type of Number", "1, International Number"},
          plan1[0],
          {"Address Digits", "1234"},
          {"Internal network number indicator (INN)",
           "1, Routing to internal network number not allowed"}}},
        {7274,
         octets7005.c_str(),
         -1,
         {{"Type of Number", "1, International Number"},
          plan1[0],
          {"Address Digits", "1234"},
          {"Internal network number indicator (INN)",
           "1, Routing to internal network number not allowed"}}},
        {7005, "0101", -1, Report(2, "01 01 ")},
        {7007, "0401000100", -1, Report(5, "04 01 00 01 00 ")},
        {7007,
         "0A0702010900",
         6,
         {{"Type of Number", "10, Spare (standard use)"},
          {"Numering Plan Indicator", "7, Spare (reserved/market use)"},
          {"Presentation indicator", "2, number not available due to interworking "},
          {"Screening indicator", "1, user provided, verified and passed"},
          {"Number incomplete indicator", "9, unknown"},
          {"Number of address digits", "0"},
          {"Address Digits", "No address digits"}}},
        {7007,
         octets7007.c_str(),
         26,
         {{"Type of Number", "4, (unique) National (Significant) Number"},
          plan1[0],
          {"Presentation indicator", "0, presentation allowed"},
          {"Screening indicator", "1, user provided, verified and passed"},
          {"Number incomplete indicator", "0, number complete"},
          {"Number of address digits", "3"},
          {"Address Digits", "123"}}},
        {7007, octets7007.c_str(), 27, Report(27, report27)},
        {7097, "0F21436587092143F5", -1, {{"Numer of digits", "15"}, {"IMSI", "123456789012345"}}},
        {7097, "00FF", -1, {{"Numer of digits", "0"}, {"IMSI", "No digits"}}},
        {7097, "0F", -1, Report(1, "0F ")},
        {7125,
         "912143F5",
         -1,
         {{"Extension indicator", "1......., 1, No Extension"},
          {"Type of Number", ".001...., 1, International number"},
          {"Numbering Plan Indicator", "....0001, 1, ISDN/Telephony Number Plan (REC E.164)"},
          {"Address Digits", "12345"}}},
        {7125,
         "0A",
         -1,
         {{"Extension indicator", "0......., 0, Extension"},
          {"Type of Number", ".000...., 0, Unknown"},
          {"Numbering Plan Indicator", "....1010, 10, Reserved"},
          {"No Address Digits", ""}}},
        {7125, "", 0, Report(0, "")},
    };
    Check(cases);
}

TEST_F(PemricParameterTest, SubscriberDigitsReadTheRoundedOctetCount) {
    // 13 digits round to 8 octets: the octet after the digits is read and marked.
    qd.Reset_arrayOctetAccounting(0, 40);
    Run({7097, "0D21436587092143F5AA", 2, {}});
    EXPECT_EQ(Printed(), (Pairs{{"Numer of digits", "13"}, {"IMSI", "1234567890123"}}));
    EXPECT_EQ(qd.Get_arrayOctetAccounting(9), -1);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(10), 0);
}

TEST_F(PemricParameterTest, ServiceLocationAndCauseParameters) {
    std::string long7010 = "020003000400";
    while (long7010.size() < 238) long7010 += "00";
    const Pairs forward5 = {{"National Supplementary Information in forward direction",
                             "5, Simple segmentation indicator "}};
    const Case cases[] = {
        {7010,
         "020003000400",
         -1,
         {{"Location", "00000010, 2, public network serving the local user (LN)"},
          {"Cause Value", "00000011, 3, Normal clearing  "},
          {"Length of diagnostic information", "00000100, 4"}}},
        {7010,
         "0F007D00FF00",
         -1,
         {{"Location", "00001111, 15, reserved for national use"},
          {"Cause Value", "01111101, 125, Dialouge failure in IN due to timeout  "},
          {"Length of diagnostic information", "11111111, 255"}}},
        {7010,
         "08008A000000",
         -1,
         {{"Location", "00001000, 8, unknown"},
          {"Cause Value",
           "10001010, 138, Reserved for 'Operator defined' cause codes. The values are not "
           "coordinated by DR responsible. Coding standard must always be set to '2' when cause "
           "codes are operator defined. "},
          {"Length of diagnostic information", "00000000, 0"}}},
        {7010,
         "00006E000000",
         -1,
         {{"Location", "00000000, 0, user (U)"},
          {"Cause Value", "01101110, 110, "},
          {"Length of diagnostic information", "00000000, 0"}}},
        {7010, "0200030004", -1, Report(5, "02 00 03 00 04 ")},
        {7084,
         "0111",
         -1,
         {{"Service code indicator", "1, Tele Service Code"},
          {"Tele Service code", "17, telephony"}}},
        {7084,
         "00DF",
         -1,
         {{"Service code indicator", "0, Bearer Service Code"},
          {"Bearer Service code", "223, plmn-specificBS-F"}}},
        {7084,
         "0007",
         -1,
         {{"Service code indicator", "0, Bearer Service Code"}, {"Bearer Service code", "7, "}}},
        {7084,
         "01D9",
         -1,
         {{"Service code indicator", "1, Tele Service Code"},
          {"Tele Service code", "217, plmn-specificTS-9"}}},
        {7084,
         "01E0",
         -1,
         {{"Service code indicator", "1, Tele Service Code"},
          {"Tele Service code", "224, unknown"}}},
        {7084, "0211", -1, {{"Service code indicator", "2, Unkown Service Code"}}},
        {7084, "01", -1, Report(1, "01 ")},
        {7116,
         "010111",
         -1,
         {{"Service code indicator", "1, Extended Tele Service Code"},
          {"Number of Basic Service Codes", "1"},
          {"Tele Service code", "17, telephony"}}},
        {7116, "010211", -1,
         Join({{"Service code indicator", "1, Extended Tele Service Code"},
               {"Number of Basic Service Codes", "2"}},
              Report(3, "01 02 11 "))},
        // Two codes: only the first is shown.
        {7116,
         "00021A1B",
         -1,
         {{"Service code indicator", "0, Extended Bearer Service Code"},
          {"Number of Basic Service Codes", "2"},
          {"Bearer Service code", "26, dataCDS-1200bps"}}},
        {7116,
         "0100",
         -1,
         {{"Service code indicator", "1, Extended Tele Service Code"},
          {"Number of Basic Service Codes", "0"}}},
        {7116, "01", -1, Report(1, "01 ")},
        {7110, "05", -1,
         Join(forward5, {{"", ""},
                         {"Decoding not implemented", ""},
                         {"", ""},
                         {"National Supplementary Information in backward direction",
                          "5, END to END and SCCP indicators"}})},
        {7110,
         "0A007342F08012345678",
         -1,
         {{"National Supplementary Information in forward direction",
           "10, Additional Calling Party Information"},
          {"Spare", "0"},
          {"Indicator", "....0011, 3, GSM CGI"},
          {"Length indicator", "0111...., 7"},
          {"Cell ID", "240-08-4660-22136"},
          {"", ""},
          {"National Supplementary Information in backward direction",
           "10, CCBS/CCNR information, Swedish ISUP"}}},
        {7110,
         "0A0071",
         -1,
         {{"National Supplementary Information in forward direction",
           "10, Additional Calling Party Information"},
          {"Spare", "0"},
          {"Indicator", "....0001, 1, NMT 450 CGI"},
          {"Length indicator", "0111...., 7"},
          {"", ""},
          {"Decoding not implemented", ""},
          {"", ""},
          {"National Supplementary Information in backward direction",
           "10, CCBS/CCNR information, Swedish ISUP"}}},
        {7110, "", 0, Report(0, "")},
        {7115,
         "000742F08012345678",
         -1,
         {{"Cell Id or Location Area indicator", ".......0, 0, Cell ID"},
          {"Spare", "0000000., 0"},
          {"Number of octets", "7"},
          {"Cell ID", "240-08-4660-22136"}}},
        {7115,
         "010542F0801234",
         -1,
         {{"Cell Id or Location Area indicator", ".......1, 1, Location Area Information"},
          {"Spare", "0000000., 0"},
          {"Number of octets", "5"},
          {"Location Area ID", "240-08-4660"}}},
        {7115, "010742F08012345678", -1,
         Join({{"Cell Id or Location Area indicator", ".......1, 1, Location Area Information"},
               {"Spare", "0000000., 0"},
               {"Number of octets", "7"}},
              Report(9, "01 07 42 F0 80 12 34 56 78 "))},
        {7115, "0007", -1, Report(2, "00 07 ")},
    };
    Check(cases);
    Run({7010, long7010.c_str(), 119, {}});
    EXPECT_EQ(Printed().front(), (Pair{"", "ERROR : Invalid 'Len Ind' value"}));
    EXPECT_EQ(Printed().size(), 4U);
}

TEST_F(PemricParameterTest, SupplementaryInformationIndents) {
    qd.SetPrintAlignLeft(-1);
    Run({7110, "0A007342F08012345678", -1, {}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 7U);
    // Forward and backward one blank in, Spare to the identity two, the
    // identity's own line one more.
    EXPECT_EQ(LabelColumn(lines[0]), 6U) << lines[0];
    EXPECT_EQ(LabelColumn(lines[1]), 7U) << lines[1];
    EXPECT_EQ(LabelColumn(lines[3]), 7U) << lines[3];
    EXPECT_EQ(LabelColumn(lines[4]), 8U) << lines[4];
    EXPECT_EQ(LabelColumn(lines[6]), 6U) << lines[6];
}

TEST_F(PemricParameterTest, UnreadOctetsStayUnread) {
    struct Read {
        int number;
        const char* octets;
        std::vector<int> unread;  // buffer indexes
    };
    const Read cases[] = {
        {7010, "020003000400", {2, 4, 6}},
        {7116, "00021A1B", {4}},
        {7116, "0100", {3}},
    };
    for (const Read& c : cases) {
        qd.Reset_arrayOctetAccounting(0, 20);
        Run({c.number, c.octets, -1, {}});
        for (int i = 1; i <= static_cast<int>(std::string_view(c.octets).size() / 2) + 1; ++i) {
            const bool unread = std::find(c.unread.begin(), c.unread.end(), i) != c.unread.end();
            const bool past = i > static_cast<int>(std::string_view(c.octets).size() / 2);
            EXPECT_EQ(qd.Get_arrayOctetAccounting(i), unread || past ? 0 : -1)
                << c.number << " octet " << i;
        }
    }
}

TEST_F(PemricParameterTest, UserServiceInformationGoesToTheCallControlDecoder) {
    // The call-control subsystem's decoder prints the octets from octet 3 on;
    // the parameter adds no line of its own.
    Run({7002, "8090", -1, {}});
    const Pairs printed = Printed();
    ASSERT_EQ(printed.size(), 8U) << sink.Text();
    EXPECT_NE(printed.front().second.find("10000000, 0x80, Octet-3"), std::string::npos);
    EXPECT_EQ(printed[3].first, "Information transfer capability (EDCBA)");
    EXPECT_NE(printed[3].second.find("...00000, 0, Speech"), std::string::npos);
}

TEST_F(PemricParameterTest, MeaningTextsAndLengths) {
    constexpr RangeText kRows[] = {{1, 1, "one"}, {5, 9, "five to nine"}};
    const quorvan::PemricMeaning withOther{kRows, "other"};
    const quorvan::PemricMeaning withoutOther{kRows};
    EXPECT_EQ(quorvan::PemricMeaningText(withOther, 7), "five to nine");
    EXPECT_EQ(quorvan::PemricMeaningText(withOther, 2), "other");
    EXPECT_EQ(quorvan::PemricMeaningText(withoutOther, 2), "");
    constexpr int kSet[] = {7, 9};
    EXPECT_TRUE(quorvan::PemricLength::OneOf(kSet).Accepts(9));
    EXPECT_FALSE(quorvan::PemricLength::OneOf(kSet).Accepts(8));
    EXPECT_TRUE(quorvan::PemricLength::AtLeast(2).Accepts(4000));
    EXPECT_FALSE(quorvan::PemricLength::Between(6, 118).Accepts(119));
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

// The fuzz seeds of the message target are messages of the shipped table
// whose tags reach these decoders, each seen through the window of the
// table that its SPARE word 4 chooses, as the target sees it. A group is
// every seed whose name starts with its prefix.
TEST_F(PemricParameterTest, FuzzSeedsReachTheDecodersThroughTheShippedTable) {
    struct Seed {
        const char* prefix;
        std::vector<std::string> lines;  // folded
    };
    const Seed seeds[] = {
        {"parameters_7002_7131_w",
         {"(PEMRIC) MSC Call type : 2, unknown", "(PEMRIC) Address Digits : 1234",
          "(PEMRIC) Cell ID : 240-08-4660-22136", "(PEMRIC) IMSI : 123456789012345",
          "(PEMRIC) Tele Service code : 17, telephony",
          "(PEMRIC) Delay Counter : Hex=0x01F4, Decimal=500 milliseconds."}},
        {"parameters_7002_7131_lengths_w",
         {"(PEMRIC) Parameter Value : Hex=0x0102, Decimal=258",
          "(PEMRIC) Service code indicator : 2, Unkown Service Code",
          "(PEMRIC) Location Area ID : 240-08-4660"}},
        {"parameters_7002_7131_branches_w",
         {"(PEMRIC) Tele Service code : 217, plmn-specificTS-9",
          "(PEMRIC) Number of Basic Service Codes : 0"}},
        // Tags 357 and 388: a buffer of over 700 octets without the windows.
        {"decoders_w",
         {"(PEMRIC) Network ID : 0x1234, 4660", "(PEMRIC) ORIG-IOI octets : 0x CC",
          "(PEMRIC) TERM-IOI octets : 0x DD"}},
    };
    quorvan::PemricState& s = quorvan::Pemric(qd);
    s.loaded = quorvan::LoadPemricConfiguration(qd, quorvan::GetPemricConfigFilePath(qd), "") != 0;
    ASSERT_TRUE(s.loaded);
    const std::vector<quorvan::PemricTag> table = s.tags;
    const std::filesystem::path folder =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "fuzz" / "seeds" / "pemric_message";
    for (const Seed& seed : seeds) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(seed.prefix))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        ASSERT_FALSE(files.empty()) << seed.prefix;
        Clear();
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            ASSERT_TRUE(in) << file;
            std::vector<std::string> words;
            std::vector<unsigned> values;
            char pair[2];
            while (in.read(pair, 2)) {
                const unsigned value =
                    static_cast<unsigned char>(pair[0]) << 8U | static_cast<unsigned char>(pair[1]);
                char text[8];
                std::snprintf(text, sizeof text, "%04X", value);
                words.emplace_back(text);
                values.push_back(value);
            }
            ASSERT_GT(values.size(), 4U) << file;
            s.tags = quorvanfuzz::PemricWindowTags(table, quorvanfuzz::PemricWindow(values[4]));
            Decode(words);
        }
        s.tags = table;
        for (const std::string& line : seed.lines)
            EXPECT_TRUE(HasLine(line)) << seed.prefix << ": " << line;
    }
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

TEST_F(PemricParameterTest, CallIndicatorParameters) {
    const Case cases[] = {
        {7132,
         "1234",
         -1,
         {{"", "00010010, 0x12, Octet-1"},
          {"Charge indicator (BA)", "......10, 2, charge"},
          {"Called party\x92s status indicator (DC)", "....00.., 0, no indication"},
          {"Called party\x92s category indicator (FE)", "..01...., 1, ordinary subscriber"},
          {"End-to-end method indicator (HG)",
           "00......, 0, no end-to-end method available (only link-by-link method available)"},
          {"", "00110100, 0x34, Octet-2"},
          {"Interworking indicator (I)",
           ".......0, 0, no interworking encountered (Signalling System No. 7 all the way)"},
          {"End-to-end information indicator (national use) (J)",
           "......0., 0, no end-to-end information available"},
          {"ISDN user part indicator (K)", ".....1.., 1, ISDN user part used all the way"},
          {"Holding indicator (L)", "....0..., 0, holding Not requested"},
          {"ISDN access indicator (M)", "...1...., 1, terminating access ISDN"},
          {"Echo control device indicator (N)",
           "..1....., 1, incoming echo control device included"},
          {"SCCP method indicator (PO)", "00......, 0, no indication"}}},
        // Longer than its two octets: the third is not decoded.
        {7132, "FFC356", 3, {}},
        {7132, "12", -1, Report(1, "12 ")},
        {7146,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Continuity indicators", ".......1, 1, continuity check successful"},
          {"Spare", "0000000., 0, "}}},
        {7147,
         "0E",
         -1,
         {{"", "00001110, 0x0E, Octet-1"},
          {"Reserved", "......10, 2, Reserved"},
          {"Dialled FGD Carrier Forbidden Indicator", ".....1.., 1, Dialled FGD carrier forbidden"},
          {"Dialled FGD Carrier Substitution Indicator",
           "....1..., 1, Dialled FGD carrier substitution allowed"},
          {"Spare", "0000...., 0, "}}},
        {7149, "02", -1, {{"Enquiry Call Indicator", "2, unknown"}}},
        {7149, "01", -1, {{"Enquiry Call Indicator", "1, Enquiry call"}}},
        {7151,
         "F7",
         -1,
         {{"", "11110111, 0xF7, Octet-1"},
          {"Event Indicator", ".1110111, 119, service information included"},
          {"EPRI (Event Presentation Restricted Indicator)",
           "1......., 1, Presentation restricted"}}},
        {7151,
         "6F",
         -1,
         {{"", "01101111, 0x6F, Octet-1"},
          {"Event Indicator", ".1101111, 111, unknown"},
          {"EPRI (Event Presentation Restricted Indicator)", "0......., 0, No indication"}}},
        {7151,
         "09",
         -1,
         {{"", "00001001, 0x09, Octet-1"},
          {"Event Indicator", ".0001001, 9, Spare"},
          {"EPRI (Event Presentation Restricted Indicator)", "0......., 0, No indication"}}},
        {7155,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Flash Indicator", ".......1, 1, Flash"},
          {"Spare", "0000000., 0, "}}},
        {7159,
         "A5",
         -1,
         {{"", "10100101, 0xA5, Octet-1"},
          {"IN Loop Counter", "....0101, 5"},
          {"Spare", "1010...., 10, "}}},
        {7160, "00", -1, {{"Type Of Exchange Indicator", "0, type A exchange"}}},
        {7160, "07", -1, {{"Type Of Exchange Indicator", "7, unknown"}}},
        {7166,
         "01003412",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Internal Service Key Type", "...00001, 1, IN Service Trigger (IST)"},
          {"Spare", "000....., 0, spare"},
          {"Internal Service Key Value", "4660"}}},
        {7166,
         "E6000000",
         -1,
         {{"", "11100110, 0xE6, Octet-1"},
          {"Internal Service Key Type", "...00110, 6, Unknown"},
          {"Spare", "111....., 7, spare"},
          {"Internal Service Key Value", "0"}}},
        {7166, "010034", -1, Report(3, "01 00 34 ")},
        {7171,
         "20",
         -1,
         {{"", "00100000, 0x20, Octet-1"},
          {"Satellite indicator", "......00, 0, no satellite circuit in the connection"},
          {"Continuity check indicator", "....00.., 0, continuity check not required"},
          {"Echo control device indicator", "..10...., 2, unknown"},
          {"Spare", "00......, 0, "}}},
        {7172,
         "0102",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"In-band information indicator (A)",
           ".......1, 1, in-band information or an appropriate pattern is now available"},
          {"Call diversion may occur indicator (B)", "......0., 0, no indication"},
          {"Simple segmentation indicator (C)",
           ".....0.., 0, Reserved (Simple segmentation indicator)"},
          {"MLPP user indicator (D)", "....0..., 0, no indication"},
          {"User network interaction indicator (E)", "...0...., 0, No indication"},
          {"Reserved (F)", "..0....., 0, "},
          // The printer cuts a label that reaches past the value column.
          {"Time supervision before answer indicat", ".0......, 0, Time supervision before answer"},
          {"Last party release indicator (national use) (H)", "0......., 0, Ordinary release"}}},
        {7172, "", 0, Report(0, "")},
        {7173,
         "0A",
         -1,
         {{"", "00001010, 0x0A, Octet-1"},
          {"Closed user group call indicator (BA)",
           "......10, 2, closed user group call, outgoing access allowed"},
          {"Simple segmentation indicator (C)", ".....0.., 0, reserved"},
          {"Spare (GFED)", ".0001..., 1"},
          {"Connected line identity request indicator (H)", "0......., 0, not requested"}}},
        {7146, "0102", -1, Report(2, "01 02 ")},
        {7171, "0102", -1, Report(2, "01 02 ")},
        {7173, "0102", -1, Report(2, "01 02 ")},
    };
    for (const Case& c : cases) {
        if (c.printed.empty()) continue;
        EXPECT_EQ(Run(c), c.printed) << c.number << " with " << c.octets;
    }
    // The long 7132 prints what the two-octet one prints.
    EXPECT_EQ(Run(cases[1]).size(), 13U);
    EXPECT_EQ(Run(cases[1]).at(5).second, "11000011, 0xC3, Octet-2");
}

TEST_F(PemricParameterTest, CallIndicatorIndentsAndUnreadOctets) {
    qd.SetPrintAlignLeft(-1);
    // Lines and report at the given indent for 7132, 7166 and 7172; the
    // others one blank deeper.
    const std::pair<int, const char*> lines[] = {
        {7132, "1234"}, {7166, "01003412"}, {7172, "01"}, {7171, "01"}, {7173, "01"}};
    for (const auto& [number, octets] : lines) {
        Run({number, octets, -1, {}});
        const std::size_t expected = number == 7171 || number == 7173 ? 6 : 5;
        for (const std::string& line : Lines()) {
            if (line[LabelColumn(line)] == ':') continue;  // no label
            EXPECT_EQ(LabelColumn(line), expected) << number << ": " << line;
        }
    }
    Run({7131, "0102", -1, {}});
    const std::size_t givenReport = LabelColumn(Lines().at(3));
    for (const auto& [number, octets] : {std::pair{7132, "12"}, std::pair{7166, "0102"}}) {
        Run({number, octets, -1, {}});
        EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport) << number;
    }
    Run({7173, "0102", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport + 1);

    struct Read {
        int number;
        const char* octets;
        std::vector<int> unread;  // buffer indexes
    };
    const Read reads[] = {
        {7132, "123456", {3}},
        {7166, "01003412", {2}},
        {7172, "0102", {2}},
    };
    for (const Read& c : reads) ExpectUnread(c.number, c.octets, c.unread);
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

TEST_F(PemricParameterTest, TrafficParameters) {
    const Case cases[] = {
        {7175,
         "29",
         -1,
         {{"", "00101001, 0x29, Octet-1"},
          {"Originating Code", "....1001, 9, Operator"},
          {"Spare", "0010...., 2, "}}},
        // Code 10 is this parameter's own (the maintenance code names it otherwise).
        {7175,
         "0A",
         -1,
         {{"", "00001010, 0x0A, Octet-1"},
          {"Originating Code", "....1010, 10, Call from integrated special service module/node"},
          {"Spare", "0000...., 0, "}}},
        // A code the table does not list has no meaning.
        {7175,
         "0B",
         -1,
         {{"", "00001011, 0x0B, Octet-1"},
          {"Originating Code", "....1011, 11, "},
          {"Spare", "0000...., 0, "}}},
        {7177, "00", -1, {{"Originating Transport Area", "Any own Transport area (default)"}}},
        {7177,
         "7F",
         -1,
         {{"Originating Transport Area",
           "Transport Area (transport area served by this mobile Switching Center (MSC), or "
           "neighbouring MSC)."}}},
        {7177,
         "FF",
         -1,
         {{"Originating Transport Area",
           "Any other Transport Area (transport area not served by this Mobile Switching Center "
           "(MSC), can be used for a transport area served by the neighbouring MSC)."}}},
        {7180,
         "03",
         -1,
         {{"", "00000011, 0x03, Octet-1"},
          {"Priority", "......11, 3, Priority during all states"},
          {"Spare", "000000.., 0, "}}},
        {7184,
         "3E0010002001",
         -1,
         {{"EOS Information", "0x3E, Unpermitted traffic case"},
          {"First EOS Code", "16"},
          {"Last analyzed EOS Code leading to release", "288"}}},
        {7184,
         "30FF00000000",
         -1,
         {{"EOS Information", "0x30, "},
          {"First EOS Code", "0"},
          {"Last analyzed EOS Code leading to release", "0"}}},
        {7184, "3E00100020", -1, Report(5, "3E 00 10 00 20 ")},
        {7185,
         "C1",
         -1,
         {{"", "11000001, 0xC1, Octet-1"},
          {"Reason for CLIP failure", ".1000001, 65, unknown"},
          {"Extension indicator", "1......., 1, "}}},
        {7185,
         "3F",
         -1,
         {{"", "00111111, 0x3F, Octet-1"},
          {"Reason for CLIP failure", ".0111111, 63, Reserved for extension"},
          {"Extension indicator", "0......., 0, "}}},
        {7197,
         "FF",
         -1,
         {{"", "11111111, 0xFF, Octet-1"},
          {"Tone Protection Information", ".......1, 1, Tone sending not allowed"},
          {"Spare", "1111111., 127"}}},
        {7198,
         "00",
         -1,
         {{"", "00000000, 0x00, Octet-1"},
          {"Transmission Break Protection", ".......0, 0, Transmission breaks allowed "},
          {"Spare", "0000000., 0"}}},
        {7203, "17", -1, {{"Type Of Procedure (TOP)", "00010111, 23, Invocation/Build"}}},
        {7203, "64", -1, {{"Type Of Procedure (TOP)", "01100100, 100, Unknown"}}},
        {7203, "35", -1, {{"Type Of Procedure (TOP)", "00110101, 53, Spare"}}},
        {7204,
         "03",
         -1,
         {{"Type Of Seizure (TOS)", "00000011, 3, Supplementary service, see TOI and TOP"}}},
        {7204, "04", -1, {{"Type Of Seizure (TOS)", "00000100, 4, Not used"}}},
        {7206,
         "49",
         -1,
         {{"", "01001001, 0x49, Octet-1"},
          {"Type", ".......1, 1, Response"},
          {"Service 1", ".....00., 0, no information"},
          {"Service 2", "...01..., 1, not provided"},
          {"Service 3", ".10....., 2, provided"},
          {"Network discard indicator", "0......., 0, no information"}}},
        {7206,
         "0C",
         -1,
         {{"", "00001100, 0x0C, Octet-1"},
          {"Type", ".......0, 0, Request"},
          {"Service 1", ".....10., 2, request, not essential"},
          {"Service 2", "...01..., 1, spare"},
          {"Service 3", ".00....., 0, no information"},
          {"Network discard indicator", "0......., 0, no information"}}},
        {7206, "0102", -1, Report(2, "01 02 ")},
        {7208,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"User Group Call", ".......1, 1, CUG internal call"},
          {"Spare", "0000000., 0"}}},
        {7208, "0102", -1, Report(2, "01 02 ")},
        {7209, "0102", -1, {{"Parameter Value", "Hex=0x0201, Decimal=513"}}},
    };
    Check(cases);
    // 7209 is the shared value printer, its report included.
    const Pairs shared = Run({7009, "", 0, {}});
    EXPECT_FALSE(shared.empty());
    EXPECT_EQ(Run({7209, "", 0, {}}), shared);
}

TEST_F(PemricParameterTest, TrafficParameterIndentsAndUnreadOctets) {
    qd.SetPrintAlignLeft(-1);
    Run({7206, "49", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(1)), 5U) << Lines().at(1);
    Run({7208, "01", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(1)), 6U) << Lines().at(1);
    Run({7131, "0102", -1, {}});
    const std::size_t givenReport = LabelColumn(Lines().at(3));
    for (const int number : {7202, 7206}) {
        Run({number, "0102", -1, {}});
        EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport) << number;
    }
    // Octet 2 of the end-of-selection parameter stays unread.
    qd.Reset_arrayOctetAccounting(0, 20);
    Run({7184, "3E0010002001", -1, {}});
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(qd.Get_arrayOctetAccounting(i), i == 2 ? 0 : -1) << "octet " << i;
}

// A message of tag 7 (type of indicator) and, when given, tag 204 (type of
// seizure), each one octet a word; tag 7 is printed first.
std::vector<std::string> TrafficActivityMessage(unsigned indicator,
                                                const std::vector<unsigned>& seizure) {
    constexpr unsigned kTop = 204;
    std::vector<unsigned> w(8 + kTop, 0);
    const auto block = [&w](unsigned tag, const std::vector<unsigned>& data) {
        const auto at = static_cast<unsigned>(w.size());
        w[8 + tag - 1] = at;
        w.insert(w.end(), {0U, 1U, at + 4, 0U, static_cast<unsigned>(data.size())});
        w.insert(w.end(), data.begin(), data.end());
    };
    block(7, {indicator});
    if (!seizure.empty()) block(kTop, seizure);
    w.insert(w.end(), {0U, 0U});
    const auto size = static_cast<unsigned>(w.size());
    w[1] = 12;
    w[2] = size - 2;
    w[3] = size - 1;
    w[6] = size;
    w[7] = kTop - 1;
    std::vector<std::string> words;
    for (const unsigned v : w) words.push_back(Words({v})[0]);
    return words;
}

TEST_F(PemricParameterTest, TypeOfIndicatorTakesTheTypeOfSeizureOfTheMessage) {
    UseTable(
        ":BEGIN\r\n:ACTIVE_CONFIG T\r\n:CONFIG_START T\r\n:TAGS\r\n"
        "7 1 H0LS TYPE_OF_INDICATOR\r\n204 1 H0LS TYPE_OF_SEIZURE\r\n:MESSAGES\r\n12 M\r\n"
        ":DECODE_TAG_MAP\r\n7 7202 x\r\n204 7204 x\r\n:CONFIG_END\r\n");
    struct Seizure {
        unsigned indicator;
        std::vector<unsigned> seizure;  // empty: no tag 204
        const char* line;               // folded; nullptr: no line of tag 7's decoder
    };
    const Seizure cases[] = {
        {0x0D, {}, nullptr},
        {0x0D, {0x02}, "(PEMRIC) Type Of Indicator (TOI) - CI : 00001101, 13, Call from MS"},
        {0x11, {0x03}, "(PEMRIC) Type Of Indicator (TOI) - SSI : 00010001, 17, Call waiting"},
        {0xB6, {0x03}, "(PEMRIC) Type Of Indicator (TOI) - SSI : 10110110, 182, Not Used"},
        {0x5A,
         {0x02},
         "(PEMRIC) Type Of Indicator (TOI) - CI : 01011010, 90, Market application "
         "dependent"},
        {0x11, {0x04}, "(PEMRIC) Type Of Indicator (TOI) - : 00010001, 17,"},
        // A type of seizure of two octets: silent.
        {0x11, {0x03, 0x00}, nullptr},
    };
    for (const Seizure& c : cases) {
        Clear();
        Decode(TrafficActivityMessage(c.indicator, c.seizure));
        const auto lines = Folded();
        const auto toi = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("(PEMRIC) Type Of Indicator (TOI)");
        });
        const auto tos = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("(PEMRIC) Type Of Seizure (TOS)");
        });
        if (c.line == nullptr) {
            EXPECT_EQ(toi, lines.end()) << sink.Text();
            continue;
        }
        ASSERT_NE(toi, lines.end()) << sink.Text();
        EXPECT_EQ(*toi, c.line);
        ASSERT_NE(tos, lines.end()) << sink.Text();
        EXPECT_LT(toi, tos);
    }
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

TEST_F(PemricParameterTest, SupervisionParameters) {
    const Pairs flags01 = {
        {"", "00000001, 0x01, Octet-1"},
        {"Device and Route Selection",
         ".......1, 1, Device and Route Selection Information Valid as individual selection of "
         "route or device specified for test calls (words 2, 3, 4 and 5 are valid)"},
        {"Echo Canceller Information", "......0., 0, Echo Canceller Information Invalid"},
        {"Spare", "000000.., 0, "},
        {"Block reference of outgoing device", "0x1234"},
        {"Internal route number", "0x5678"},
        {"Device individual", "0x01020304, 67305985"},
    };
    const Case cases[] = {
        {7210,
         "78563412010000000201",
         -1,
         {{"Switch View", "0x12345678, 305419896"},
          {"Switch View Channel", "0x00000001, 1"},
          {"Switch View Key", "0x0102, 258"}}},
        {7210, "785634120100000002", -1, Report(9, "78 56 34 12 01 00 00 00 02 ")},
        {7214,
         "00",
         -1,
         {{"", "00000000, 0x00, Octet-1"},
          {"LOD indication", "....0000, 0, Automatic dialled call (no operator)"},
          {"Spare", "0000...., 0"}}},
        {7214,
         "05",
         -1,
         {{"", "00000101, 0x05, Octet-1"},
          {"LOD indication",
           "....0101, 5, Digit representing the language spoken by the calling operator"},
          {"Spare", "0000...., 0"}}},
        {7223,
         "251234000100",
         -1,
         {{"", "00100101, 0x25, Octet-1"},
          {"Precedence level", "....0101, 5, MLPP Priority level 0 = highest priority"},
          {"Spare", "...0...., 0, "},
          {"LFB", ".01....., 1, Path reserved"},
          {"Spare", "0......., 0, "},
          {"NI Digits", "1234"},
          {"MLPP service domain", "0x000100, 256"}}},
        {7223,
         "D6ABCD123456",
         -1,
         {{"", "11010110, 0xD6, Octet-1"},
          {"Precedence level", "....0110, 6, Not used"},
          {"Spare", "...1...., 1, "},
          {"LFB", ".10....., 2, LFB not allowed"},
          {"Spare", "1......., 1, "},
          {"NI Digits", "ABCD"},
          {"MLPP service domain", "0x123456, 1193046"}}},
        {7223, "2512340001", -1, Report(5, "25 12 34 00 01 ")},
        {7239,
         "00",
         -1,
         {{"", "00000000, 0x00, Octet-1"},
          {"Priority", ".......0, 0, UT-UT Call Reference Invalid"},
          {"Spare", "0000000., 0, "}}},
        {7239,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Priority", ".......1, 1, UT-UT Call Reference Invalid"},
          {"Spare", "0000000., 0, "}}},
        {7240,
         "03",
         -1,
         {{"", "00000011, 0x03, Octet-1"},
          {"Origin for Time Supervision", "......11, 3"},
          {"Spare", "000000.., 0, "}}},
        {7244,
         "02",
         -1,
         {{"", "00000010, 0x02, Octet-1"},
          {"Outgoing Side Echo Control Parameter",
           "......10, 2, terminating call, EC on sending block can be enabled"},
          {"Spare", "000000.., 0, "}}},
        {7245, "011234567801020304AABBCCDDEE", -1, flags01},
        {7245,
         "001234567801020304AABBCCDDEE",
         -1,
         {{"", "00000000, 0x00, Octet-1"},
          {"Device and Route Selection",
           ".......0, 0, Device and Route Selection Information Invalid as random selection"},
          {"Echo Canceller Information", "......0., 0, Echo Canceller Information Invalid"},
          {"Spare", "000000.., 0, "}}},
        {7245,
         "021234567801020304AABBCCDDEE",
         -1,
         {{"", "00000010, 0x02, Octet-1"},
          {"Device and Route Selection",
           ".......0, 0, Device and Route Selection Information Invalid as random selection"},
          {"Echo Canceller Information",
           "......1., 1, Echo Canceller Information Valid (Words 6 and 7 are valid)"},
          {"Spare", "000000.., 0, "},
          {"Echo Canceller Device Pointer", "0xAABBCCDD, 3721182122"}}},
        {7245, "0112345678010203040AABBCCD", -1,
         Report(13, "01 12 34 56 78 01 02 03 04 0A AB BC CD ")},
        {7246,
         "03",
         -1,
         {{"", "00000011, 0x03, Octet-1"},
          {"Dynamic Locking", "......11, 3, Unknown"},
          {"Spare", "000000.., 0, "}}},
        {7251,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Call Quality Indicator", ".......1, 1, Call is approved"},
          {"Spare", "0000000., 0, "}}},
        {7252,
         "0E",
         -1,
         {{"", "00001110, 0x0E, Octet-1"},
          {"Indicator-1", "......10, 2, Unsuccessful call counter"},
          {"Indicator-2", "....11.., 3, unknown"},
          {"Spare", "0000...., 0, "}}},
        {7253,
         "0A",
         -1,
         {{"", "00001010, 0x0A, Octet-1"},
          {"OMS Originating Code", "....1010, 10, Call from special services"},
          {"Spare", "0000...., 0, "}}},
        {7253,
         "1B",
         -1,
         {{"", "00011011, 0x1B, Octet-1"},
          {"OMS Originating Code", "....1011, 11, Unknown"},
          {"Spare", "0001...., 1, "}}},
        {7255,
         "2143F501",
         -1,
         {{"Jurisdiction information Parameter", "12345F"},
          {"JIP Org", ".......1, 1, Exchange defined JIP"},
          {"Spare", "0000000., 0, "}}},
        {7255, "2143F5", -1, Report(3, "21 43 F5 ")},
        {7258,
         "05",
         -1,
         {{"", "00000101, 0x05, Octet-1"},
          {"Level 4 indicator", ".......1, 1, VORSK time supervision requested on request level 4"},
          {"Level 3 indicator",
           "......0., 0, No VORSK time supervision requested on request level 3"},
          {"Level 2 indicator", ".....1.., 1, VORSK time supervision requested on request level 2"},
          {"Level 1 indicator",
           "....0..., 0, No VORSK time supervision requested on request level 1"},
          {"Spare", "0000...., 0"}}},
        {7260,
         "02",
         -1,
         {{"", "00000010, 0x02, Octet-1"},
          {"Alerting Indicator", ".......0, 0, no indication"},
          {"Dropping Possible Indicator",
           "......1., 1, Drop back indication will lead to rerouting of the call"},
          {"Spare", "000000.., 0, "}}},
        {7260, "0200", -1, Report(2, "02 00 ")},
    };
    for (const Case& c : cases) {
        if (c.printed.empty()) continue;
        EXPECT_EQ(Run(c), c.printed) << c.number << " with " << c.octets;
    }

    // The flags decide what is read: octet 14 never, switched-off fields not.
    struct Read {
        const char* octets;
        std::vector<int> unread;  // buffer indexes
    };
    const Read reads[] = {
        {"011234567801020304AABBCCDDEE", {10, 11, 12, 13, 14}},
        {"021234567801020304AABBCCDDEE", {2, 3, 4, 5, 6, 7, 8, 9, 14}},
        {"031234567801020304AABBCCDDEE", {14}},
    };
    for (const Read& c : reads) ExpectUnread(7245, c.octets, c.unread);
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

std::string Octets55(const std::string& head) {
    return head + std::string(110 - head.size(), '0');
}

TEST_F(PemricParameterTest, GatewayAndCarrierParameters) {
    const Pairs trafficType = {{"Sub Group", "........00110100, 52"},
                               {"Main Group", "....0010........, 2, Own local area type 1"},
                               {"Spare", "0001............, 1"}};
    const std::string noPics = Octets55("00");
    const std::string onePic = Octets55("010503010203");
    const std::string twoPics = Octets55(
        "020503010203"
        "0A020708"
        "00");
    const std::string noDigits = Octets55(
        "01"
        "0F00"
        "AA");
    const Pairs firstPic = {
        {"", ""},
        {"PIC 1 Owner Indicator", "......01, 1, Calling Party PIC"},
        // The printer cuts a label that reaches past the value column.
        {"PIC 1 National/International Indicator", "....01.., 1, PIC for national calls"},
        {"Spare", "0000...., 0, "},
        {"PIC 1 Digits", "321"}};
    const Case cases[] = {
        {7273, "3412", -1, trafficType},
        {7308, "3412", -1, trafficType},
        {7273,
         "FFFF",
         -1,
         {{"Sub Group", "........11111111, 255"},
          {"Main Group", "....1111........, 15, unknown"},
          {"Spare", "1111............, 15"}}},
        {7308, "34", -1, Report(1, "34 ")},
        {7282,
         "01",
         -1,
         {{"", "00000001, 0x01, Octet-1"},
          {"Monitoring indicator",
           ".......1, 1, Monitoring not allowed (B-number Analysis result NT was set)"},
          {"Spare", "0000000., 0, "}}},
        {7284, "0100", -1, {{"Bearer Set Up Direction", "1, Forward Bearer Set Up"}}},
        {7284, "0001", -1, {{"Bearer Set Up Direction", "256, Unknown"}}},
        {7284, "00", -1, Report(1, "00 ")},
        {7286,
         "070000",
         -1,
         {{"MGW Selection Indicator", "7, MGW selection not applicable (MGWsna)"},
          {"FAULT: Lenght Can not be > 1", "3"}}},
        {7286, "08", -1, {{"MGW Selection Indicator", "8, FAULT?!!!"}}},
        {7286, "", 0, Report(0, "")},
        {7287,
         "00003412",
         -1,
         {{"MGG Indicator", "......00, 0, MGG in the next word is valid."},
          {"MGG", "0x1234, 4660"}}},
        {7287, "0000", -1,
         Join({{"MGG Indicator", "......00, 0, MGG in the next word is valid."}},
              Report(2, "00 00 "))},
        {7287, "0100", -1, {{"MGG Indicator", "......01, 1, Any MGW can be used."}}},
        {7287, "03003412", -1, {{"MGG Indicator", "......11, 3, unknown"}}},
        {7287, "000034", -1, Report(3, "00 00 34 ")},
        {7306, noPics.c_str(), -1, {{"Number of PICs", "0"}}},
        {7306, onePic.c_str(), -1, Join({{"Number of PICs", "1"}}, firstPic)},
        // The second entry begins after the first one's last digit octet.
        {7306, twoPics.c_str(), -1,
         Join(Join({{"Number of PICs", "2"}}, firstPic),
              {{"", ""},
               {"PIC 2 Owner Indicator", "......10, 2, Called / Redirecting Party PIC"},
               {"PIC 2 National/International Indicator",
                "....10.., 2, PIC for international calls"},
               {"Spare", "0000...., 0, "},
               {"PIC 2 Digits", "87"}})},
        // No digit octets: no digits line.
        {7306,
         noDigits.c_str(),
         -1,
         {{"Number of PICs", "1"},
          {"", ""},
          {"PIC 1 Owner Indicator", "......11, 3, Unknown"},
          {"PIC 1 National/International Indicator", "....11.., 3, Unknown"},
          {"Spare", "0000...., 0, "}}},
        {7306, "010503010203", -1, Report(6, "01 05 03 01 02 03 ")},
        {7307,
         "05",
         -1,
         {{"", "00000101, 0x05, Octet-1"},
          {"PIC 1 indicator", ".......1, 1, PIC 1 allowed"},
          {"PIC 2 indicator", "......0., 0, PIC 2 not allowed"},
          {"PIC 3 indicator", ".....1.., 1, PIC 3 allowed"},
          {"DIC 1 indicator", "....0..., 0, DIC 1 not allowed"},
          {"DIC 2 indicator", "...0...., 0, DIC 2 not allowed"},
          {"Spare", "000....., 0, "}}},
        {7307,
         "FA",
         -1,
         {{"", "11111010, 0xFA, Octet-1"},
          {"PIC 1 indicator", ".......0, 0, PIC 1 not allowed"},
          {"PIC 2 indicator", "......1., 1, PIC 2 allowed"},
          {"PIC 3 indicator", ".....0.., 0, PIC 3 not allowed"},
          {"DIC 1 indicator", "....1..., 1, DIC 1 allowed"},
          {"DIC 2 indicator", "...1...., 1, DIC 2 allowed"},
          {"Spare", "111....., 7, "}}},
        {7322,
         "13",
         -1,
         {{"", "00010011, 0x13, Octet-1"},
          {"IN category suppression", ".......1, 1, suppress IN category"},
          // The printer cuts the two long labels at the value column.
          {"T-CSI suppression, T-CSI has been inv", "......1., 1, suppress T-CSI"},
          {"VT-CSI suppression", ".....0.., 0, no suppression"},
          {"N-CSI suppression", "....0..., 0, no suppression"},
          {"T-CSI suppression, T-CSI has not been", "...1...., 1, suppress T-CSI"},
          {"Spare", "000....., 0, "}}},
    };
    Check(cases);
}

TEST_F(PemricParameterTest, GatewayAndCarrierIndentsAndUnreadOctets) {
    qd.SetPrintAlignLeft(-1);
    // The carrier entries one blank deeper than the field indent.
    Run({7306, Octets55("010503010203").c_str(), -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(0)), 6U) << Lines().at(0);
    EXPECT_EQ(LabelColumn(Lines().at(2)), 7U) << Lines().at(2);
    // 7287's report at the given indent, also after its indicator line.
    Run({7131, "0102", -1, {}});
    const std::size_t givenReport = LabelColumn(Lines().at(3));
    Run({7287, "000000", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport);
    Run({7287, "0000", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(4)), givenReport);
    Run({7286, "0102", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(1)), 6U) << Lines().at(1);

    struct Read {
        int number;
        const char* octets;
        std::vector<int> unread;  // buffer indexes
    };
    const Read reads[] = {
        {7286, "070000", {2, 3}},
        {7287, "00003412", {2}},
        {7287, "01003412", {2, 3, 4}},
    };
    for (const Read& c : reads) ExpectUnread(c.number, c.octets, c.unread);
}

}  // namespace
}  // namespace pemrictest

namespace pemrictest {
namespace {

TEST_F(PemricParameterTest, MobileAndCodecParameters) {
    const Pairs notes = {
        {"", "Note 1: ACS = SCS = 12.2, 7.40, 5.90, 4.75, OM = 0, MACS = 4"},
        {"", "Note 2: ACS = SCS =  7.40, 5.90, 4.75, OM = 0, MACS = 3"},
        {"", "Note 3: ACS = SCS = 12.2, OM = 0, MACS = 1"},
        {"", "Note 4: ACS = SCS = all modes, OM = 0, MACS = 8"},
        {"", "Note 5: ACS = 10.2, 6.70, 5.90 and 4.75 SCS = all modes, OM = 0, MACS = 4"},
        {"",
         "Note also that, the codec modes from 'set GC' can be changed with help of Brontal "
         "parameter VELMARIN"},
    };
    const Pairs classmarkOctets01 = {
        {"Octet 0", "00000011, 0x03"},
        {"Octet 1", "00110011, 0x33"},
        {"RF power capability", ".....011, Class 4"},
        {"A5/1 algorithm support", "....0..., 0, Encryption algorithm A5/1 available"},
        {"Controlled Early Classmark Sending",
         "...1...., 1, Controlled Early Classmark Sending option is implemented"},
        {"Revision Level 1", ".01....., 1, GSM phase 2 MS"},
        {"Spare Bit", "0......., 0"},
    };
    const Pairs classmarkOctets23 = {
        {"Octet 2", "00011001, 0x19"},
        {"Frequency capability",
         ".......1, 1, The mobile station does support the E-GSM or R-GSM."},
        {"Spare", ".....00., 0"},
        {"Short Message capability", "....1..., 1, SM capability present"},
        {"SS screening indicator",
         "..01...., 1, capability of handling of ellipsis notation and phase 2 error handling"},
        {"Pseudo-synchronisation capability", ".0......, 0, PS capability not present"},
        {"Spare", "0......., 0"},
        {"Octet 3", "10100010, 0xA2"},
        {"A5/2 algorithm support", ".......0, 0, encryption algorithm A5/2 not available"},
        {"A5/3 algorithm support", "......1., 1, encryption algorithm A5/3 available"},
        {"Spare", "...000.., 0"},
        {"LCS VA capability support",
         "..1....., 1, LCS value added location request notification capability supported"},
        {"Spare", ".0......, 0"},
        {"ClassMark 3 Indicator",
         "1......., 1, Additional MS capabilities are described in the classmark 3 information "
         "element"},
    };
    const Case cases[] = {
        {7357,
         "021234015602789A",
         -1,
         {{"Network ID Length Indicator", "2"},
          {"Network ID", "0x1234, 4660"},
          {"Node ID Length Indicator", "1"},
          {"Node ID", "0x56, 86"},
          {"Call Reference Length Indicator", "2"},
          {"Call Reference", "0x9A78, 39544"}}},
        // Empty fields: no hex and no decimal digits.
        {7357,
         "000000",
         -1,
         {{"Network ID Length Indicator", "0"},
          {"Network ID", "0x, "},
          {"Node ID Length Indicator", "0"},
          {"Node ID", "0x, "},
          {"Call Reference Length Indicator", "0"},
          {"Call Reference", "0x, "}}},
        {7357, "0000", -1, Report(2, "00 00 ")},
        {7360, "21436587A9CBEDFF", -1, {{"IMEISV", "123456789*#abcFF"}}},
        {7360, "21436587A9CBED", -1, Report(7, "21 43 65 87 A9 CB ED ")},
        {7364, "033319A2", -1, Join(classmarkOctets01, classmarkOctets23)},
        {7364, "03", -1, {{"Octet 0", "00000011, 0x03"}}},
        {7364, "0333", -1, classmarkOctets01},
        {7364, "", 0, Report(0, "")},
        {7369,
         "03020C63",
         -1,
         {{"Codec List Length", "3"},
          {"Codec", "00000010, 2, PCM 64 kbit/s a-law"},
          {"Codec", "00001100, 12, GSM_EFR codec"},
          {"Codec", "01100011, 99, unknown"}}},
        {7369, "03020C", -1, Join({{"Codec List Length", "3"}}, Report(3, "03 02 0C "))},
        {7369, "03", -1, Report(1, "03 ")},
        {7370, "0B", -1, Join({{"Codec", "00001011, 11,  FR_AMR(GC), (Note 1)"}}, notes)},
        {7370, "03", -1,
         Join({{"Codec", "00000011, 3, PCM 64 kbit/s \xEC-law (only used for the RMP interface)"}},
              notes)},
        {7370, "FF", -1, Join({{"Codec", "11111111, 255, unknown"}}, notes)},
        {7370, "0B0B", -1, Report(2, "0B 0B ")},
        {7387, "0B", -1, {{"Codec", "00001011, 11, FR_AMR, (set 1)"}}},
        {7387, "0B0B", -1, Report(2, "0B 0B ")},
        {7373, "0102030405", -1, {}},
        {7373, "", 0, {}},
        // The printer cuts the longest length label at the value column.
        {7388,
         "02AABB0001CC01DD",
         -1,
         {{"Length IMS Charging Identifier (ICID-VALUE)", "2"},
          {"ICID-VALUE octets", "0x AA BB"},
          {"Length IMS Charging Identifier Addres", "0"},
          {"Length Origination Inter Operator Identifier (ORIG-IOI)", "1"},
          {"ORIG-IOI octets", "0x CC"},
          {"Length Terminating Inter Operator Identifier (TERM-IOI)", "1"},
          {"TERM-IOI octets", "0x DD"}}},
        {7388, "000000", -1, Report(3, "00 00 00 ")},
    };
    Check(cases);
}

TEST_F(PemricParameterTest, MobileAndCodecIndentsAndUnreadOctets) {
    qd.SetPrintAlignLeft(-1);
    // Blank-led labels: one column further in than the length lines.
    Run({7357, "021234015602789A", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(0)), 6U) << Lines().at(0);
    EXPECT_EQ(LabelColumn(Lines().at(1)), 7U) << Lines().at(1);
    Run({7364, "0333", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(1)), 6U) << Lines().at(1);
    EXPECT_EQ(LabelColumn(Lines().at(2)), 7U) << Lines().at(2);
    // The codec reports at the given indent, the others one blank deeper.
    Run({7131, "0102", -1, {}});
    const std::size_t givenReport = LabelColumn(Lines().at(3));
    for (const auto& [number, octets] :
         {std::pair{7369, "03"}, std::pair{7370, "0B0B"}, std::pair{7387, "0B0B"}}) {
        Run({number, octets, -1, {}});
        EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport) << number;
    }
    Run({7369, "03020C", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(4)), givenReport);
    Run({7360, "21436587A9CBED", -1, {}});
    EXPECT_EQ(LabelColumn(Lines().at(3)), givenReport + 1);

    ExpectUnread(7373, "0102030405", {1, 2, 3, 4, 5});
    ExpectUnread(7364, "033319A2FF", {5});
    ExpectUnread(7388, "02AABB0001CC01DD", {});
}

}  // namespace
}  // namespace pemrictest
