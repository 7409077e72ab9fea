// Texts, dates, times, cell and RNC identities and bit rates ("TEXT",
// "ASCII", "DATE-AND-TIME", "TIME-TIMEZONE", "TIME", "DATE", "CELLID",
// "GSM-CELLID", "PCS-CELLID", "RNC-ID", "BIT-RATE") in both programs, and
// the cell layout by MTP standard.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"
#include "tests/paraminterp/PdmlText.h"

namespace paraminterptest {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kParaText =
    ":TEXT\ntext\n:ASCII\nascii\n:DATE-AND-TIME\ndateAndTime\n:TIME-TIMEZONE\ntimeAndTimezone\n"
    ":TIME\ntime\n:DATE\ndate\n:CELLID\ncellGlobalId\n:GSM-CELLID\ncgi\n:PCS-CELLID\npcsCgi\n"
    ":RNC-ID\nrncId\n:BIT-RATE\nbitRate\n";

struct Case {
    const char* what;
    const char* name;
    std::string value;
    Lines lines;
};

class DatesAndIdentities : public ParamInterpFixture,
                           public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("D.PARA.txt", kParaText);
        Load(Write("D.ASN1.txt", ""));
    }
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_EQ(Interpret(c.name, c.value), c.lines) << c.what << ": " << c.value;
    }
};

TEST_P(DatesAndIdentities, Texts) {
    Check({
        {"counted text", "text", "03414243", {"ABC"}},
        {"a count that does not match", "text", "0241424344", {}},
        {"fewer octets than counted", "text", "0241", {}},
        {"half an octet", "text", "034", {}},
        {"no characters", "text", "00", {}},
        {"control characters and DEL are blanks", "text", "05410A0D7F42", {"A   B"}},
        {"codes above 127 as they stand", "text", "02E9FC", {"\xE9\xFC"}},
        {"plain text", "ascii", "41424344", {"ABCD"}},
        {"a forged header stays on its line", "ascii", "0D0A51554F5256414E", {"  QUORVAN"}},
        {"NUL and escape", "ascii", "00411B5B", {" A ["}},
    });
}

TEST_P(DatesAndIdentities, DatesAndTimes) {
    Check({
        {"BCD date and time",
         "dateAndTime",
         "703051010203",
         {"Date (YY-MMM-DD) = 07-Mar-15", "Time (HH:MM:SS) = 10:20:30"}},
        {"month 12",
         "dateAndTime",
         "702151010203",
         {"Date (YY-MMM-DD) = 07-Dec-15", "Time (HH:MM:SS) = 10:20:30"}},
        {"month 13",
         "dateAndTime",
         "703151010203",
         {"Date (YY-MMM-DD) = 07-?\?\?-15", "Time (HH:MM:SS) = 10:20:30"}},
        {"digits that are no BCD print as they stand",
         "dateAndTime",
         "7A3A5101020F",
         {"Date (YY-MMM-DD) = A7-?\?\?-15", "Time (HH:MM:SS) = 10:20:F0"}},
        {"BCD date and time of the wrong length", "dateAndTime", "7030510102", {}},
        {"time stamp, zone ahead",
         "timeAndTimezone",
         "0270305101020340",
         {"Date : 2007-Mar-15", "Time : 10:20:30 ( GMT + 1 Hours and 0 Minutes.)"}},
        {"time stamp, zone behind",
         "timeAndTimezone",
         "027030510102034A",
         {"Date : 2007-Mar-15", "Time : 10:20:30 ( GMT - 6 Hours and 0 Minutes.)"}},
        {"time stamp, quarter hours",
         "timeAndTimezone",
         "0270305101020392",
         {"Date : 2007-Mar-15", "Time : 10:20:30 ( GMT + 7 Hours and 15 Minutes.)"}},
        {"time stamp of the wrong length", "timeAndTimezone", "02703051010203", {}},
        {"binary time", "time", "0A1432", {"10:20:50"}},
        {"binary time, tenths", "time", "0A143209", {"10:20:50.9"}},
        {"binary time, faulty tenths",
         "time",
         "0A143210",
         {"10:20:50 - Faulty deci-second value (in decimal) = 16"}},
        {"binary time, padding", "time", "000102", {"00:01:02"}},
        {"binary time, three digits", "time", "C8000000", {"200:00:00.0"}},
        {"binary time of the wrong length", "time", "0A14", {}},
        {"binary date, four-digit year", "date", "14070315", {"March 21, 2007"}},
        {"binary date, two-digit year", "date", "070315", {"March 21, 07"}},
        {"binary date, month 13", "date", "070D01", {"UnkownMonth 01, 07"}},
        {"binary date, month 0", "date", "070001", {"UnkownMonth 01, 07"}},
        {"binary date of the wrong length", "date", "0703", {}},
    });
}

TEST_P(DatesAndIdentities, IdentitiesAndRates) {
    Check({
        {"two-digit MNC", "cgi", "62F2100001000A", {"cgi : 262-01-1-10"}},
        {"three-digit MNC", "cgi", "1300510001000A", {"cgi : 310-150-1-10"}},
        {"largest LAC and CI", "cgi", "62F210FFFFFFFF", {"cgi : 262-01-65535-65535"}},
        {"cell of the wrong length", "cgi", "62F2100001", {}},
        {"PCS: the MNC always has three digits",
         "pcsCgi",
         "62F2100001000A",
         {"pcsCgi : 262-01F-1-10"}},
        {"PCS cell of the wrong length", "pcsCgi", "62F2100001000A00", {}},
        {"RNC identity", "rncId", "62F2100001000A", {"262-01-1-10"}},
        {"RNC identity, three-digit MNC", "rncId", "13005100010002", {"310-150-1-2"}},
        {"RNC identity of the wrong length", "rncId", "62F210", {}},
        {"bit rate", "bitRate", "08", {"Bit Rate : 12.2  kbps"}},
        {"bit rate 1", "bitRate", "01", {"Bit Rate : 4.75 kbps"}},
        {"bit rate 13", "bitRate", "0D", {"Bit Rate : 4.0  kbps"}},
        {"unknown bit rate", "bitRate", "0E", {"Bit Rate : unknown"}},
        {"bit rate 0", "bitRate", "00", {"Bit Rate : unknown"}},
        {"bit rate of two octets", "bitRate", "0808", {}},
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, DatesAndIdentities,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return ProgramName(test.param); });

class CellLayout : public ParamInterpFixture {
  protected:
    void SetUp() override {
        Write("D.PARA.txt", kParaText);
        Load(Write("D.ASN1.txt", ""));
    }
};

TEST_F(CellLayout, ByMtpStandard) {
    const Lines gsm = {"cellGlobalId : 262-01-1-10"};
    const Lines pcs = {"cellGlobalId : 262-01F-1-10"};
    struct Row {
        int standard;  // 0: the file decoder
        Lines lines;
    };
    for (const Row& row : {Row{1, pcs}, Row{2, gsm}, Row{3, gsm}, Row{4, gsm}, Row{0, pcs}}) {
        if (row.standard == 0) {
            Use(Program::kDorvant);
        } else {
            UseContext(1, row.standard);
        }
        EXPECT_EQ(Interpret("cellGlobalId", "62F2100001000A"), row.lines)
            << "MTP standard " << row.standard;
    }
}

// The text in the last parentheses of the field's showname.
std::string InParentheses(const std::string& line) {
    const std::string shown = Attribute(line, "showname");
    const auto open = shown.rfind('(');
    return shown.substr(open + 1, shown.rfind(')') - open - 1);
}

class DatesAndIdentitiesOracle : public ParamInterpFixture {
  protected:
    void SetUp() override {
        if (!asn1test::HaveTool("tshark") || !asn1test::HaveTool("text2pcap"))
            GTEST_SKIP() << "tshark or text2pcap not installed";
        Write("D.PARA.txt", kParaText);
        Load(Write("D.ASN1.txt", ""));
    }

    // Writes the messages (hex) into a capture of user link type 147 handed to
    // the protocol, and returns tshark's PDML lines of it.
    std::vector<std::string> PdmlOfWritten(const std::string& name,
                                           const std::vector<std::string>& messages,
                                           const std::string& protocol) {
        std::string text;
        for (const std::string& hex : messages) {
            text += "0000";
            for (std::size_t i = 0; i < hex.size(); i += 2) text += " " + hex.substr(i, 2);
            text += "\n";
        }
        const std::string input = Path(name + ".txt");
        const std::string capture = Path(name + ".pcap");
        std::ofstream(input) << text;
        asn1test::RunCommand("text2pcap -q -l 147 '" + input + "' '" + capture + "' 2>/dev/null");
        return asn1test::Split(
            asn1test::RunCommand("tshark -r '" + capture +
                                 "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + protocol +
                                 "\",\"0\",\"\",\"0\",\"\"' -T pdml 2>/dev/null"),
            '\n');
    }
};

// The same octets in a BSSMAP Cell Identifier (whole global identity) of a
// Complete Layer 3 Information message.
TEST_F(DatesAndIdentitiesOracle, CellIdentitiesAgreeWithTshark) {
    const std::vector<std::string> cells = {"62F2100001000A", "130051FFFF1234", "21F354010200FF",
                                            "99F9990000FFFF"};
    std::vector<std::string> messages;
    for (const std::string& cell : cells) messages.push_back("000D57050800" + cell + "1700");
    const auto pdml = PdmlOfWritten("cells", messages, "bssap");
    std::vector<std::string> theirs;
    std::string mcc;
    std::string mnc;
    std::string lac;
    for (const std::string& line : pdml) {
        if (line.find("name=\"e212.mcc\"") != std::string::npos) mcc = InParentheses(line);
        if (line.find("name=\"e212.mnc\"") != std::string::npos) mnc = InParentheses(line);
        if (line.find("name=\"gsm_a.bssmap.cell_lac\"") != std::string::npos)
            lac = InParentheses(line);
        if (line.find("name=\"gsm_a.bssmap.cell_ci\"") != std::string::npos)
            theirs.push_back(mcc + "-" + mnc + "-" + lac + "-" + InParentheses(line));
    }
    ASSERT_EQ(theirs.size(), cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(Interpret("cgi", cells[k]), Lines{"cgi : " + theirs[k]}) << cells[k];
        EXPECT_EQ(Interpret("rncId", cells[k]), Lines{theirs[k]}) << cells[k];
    }
}

// The zone octet of an SMS-DELIVER's service-centre time stamp.
TEST_F(DatesAndIdentitiesOracle, TimeZoneAgreesWithTshark) {
    const std::vector<std::string> zones = {"40", "4A", "92", "00", "08", "23", "FF"};
    std::vector<std::string> messages;
    for (const std::string& zone : zones)
        messages.push_back("040B914477581006500000703051010203" + zone + "02C834");
    std::vector<std::string> theirs;
    for (const std::string& line : PdmlOfWritten("sms", messages, "gsm_sms")) {
        // "Timezone: GMT - 6 hours 0 minutes"
        if (line.find("name=\"gsm_sms.scts.timezone\"") == std::string::npos) continue;
        std::string shown = Attribute(line, "showname");
        shown = shown.substr(shown.find("GMT"));
        const auto hours = shown.find(" hours ");
        theirs.push_back(" " + shown.substr(0, hours) + " Hours and " +
                         shown.substr(hours + 7, shown.find(" minutes") - hours - 7) +
                         " Minutes.)");
    }
    ASSERT_EQ(theirs.size(), zones.size());
    for (std::size_t k = 0; k < zones.size(); ++k) {
        const Lines ours = Interpret("timeAndTimezone", "02703051010203" + zones[k]);
        ASSERT_EQ(ours.size(), 2u);
        EXPECT_EQ(ours[1], "Time : 10:20:30 (" + theirs[k]) << zones[k];
    }
}

}  // namespace
}  // namespace paraminterptest
