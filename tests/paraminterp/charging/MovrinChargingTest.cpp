// Movrin charging signal info and AVP lists, and traffic activity codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "paraminterp/charging/MovrinCharging.h"
#include "script/QuorvanScriptHost.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

class Movrin : public ParamInterpFixture {
  protected:
    std::vector<std::string> Info(const std::string& hex) {
        sink.Clear();
        quorvan::DecodeChargingSignalInfo(qd, quorvan::ProgramHost(qd), hex, "sigInfo", "T");
        return PrintedLines(sink.Text());
    }
    std::vector<std::string> Avps(const std::string& hex) {
        sink.Clear();
        quorvan::DecodeChargingAvps(qd, quorvan::ProgramHost(qd), hex, "avps", "T");
        return PrintedLines(sink.Text());
    }
    std::vector<std::string> Tac(const std::string& hex) {
        sink.Clear();
        quorvan::DecodeTrafficActivityCode(qd, hex, "tac", "T");
        return PrintedLines(sink.Text());
    }
};

std::string ValueOf(const std::vector<std::string>& lines, std::string_view label,
                    int occurrence = 0) {
    return LabelValue(lines, label, occurrence);
}

TEST_F(Movrin, SignalInfoHeaderAndResultCode) {
    const auto lines = Info("05000C100C0407D1");
    ASSERT_EQ(lines.size(), 12U);
    EXPECT_EQ(ValueOf(lines, "Protocol Version"), "Version 1");
    EXPECT_EQ(ValueOf(lines, "Request/Answer"), "0, Answer");
    EXPECT_EQ(ValueOf(lines, "Error"), "1, Protocol error detected by Ledvik");
    EXPECT_EQ(ValueOf(lines, "Message Length"), "12 octets");
    EXPECT_EQ(ValueOf(lines, "Command-Code"), "16 CCA command");
    EXPECT_EQ(ValueOf(lines, "AVP-Code"), "12, Result-Code");
    EXPECT_EQ(ValueOf(lines, "", 1), std::string(15, '-'));
    EXPECT_EQ(ValueOf(lines, "AVP-Length"), "4, octets");
    EXPECT_EQ(ValueOf(lines, "AVP-Data"), "07D1");
    EXPECT_EQ(ValueOf(lines, "Result-Code Class"), "2001, 2xxx - Success");
    EXPECT_EQ(ValueOf(lines, "Result-Code"), "2001, DIAMETER_SUCCESS");

    EXPECT_EQ(ValueOf(Info("06000510"), "Command-Code"), "<none>");  // 4 octets: nothing
    EXPECT_TRUE(Info("06000510").empty());
    EXPECT_EQ(ValueOf(Info("0600051000"), "Command-Code"), "16 CCR command");
    EXPECT_EQ(ValueOf(Info("0600051100"), "Command-Code"), "17 unknown command");
    EXPECT_EQ(ValueOf(Info("FF01000000"), "Protocol Version"), "Version 63");
    EXPECT_EQ(ValueOf(Info("FF01000000"), "Message Length"), "256 octets");
}

TEST_F(Movrin, TheWalkStopsAtStrayOctetsAndBadLengths) {
    // Two AVPs then two stray octets.
    const auto stray = Avps("070301160400000001AABB");
    EXPECT_EQ(ValueOf(stray, "AVP-Code", 1), "22, Origin-State-Id");
    EXPECT_EQ(ValueOf(stray, "AVP-Code", 2), "<none>");
    EXPECT_EQ(stray.size(), 10U);
    // A length of 2, or beyond the end, ends the list before that AVP.
    EXPECT_EQ(Avps("0703010C0207D1").size(), 5U);
    EXPECT_EQ(Avps("0703010C0907D1").size(), 5U);
    EXPECT_TRUE(Avps("0C02").empty());
    EXPECT_EQ(ValueOf(Avps("FA0301"), "AVP-Code"), "250, Unknown AVP-Code");
}

TEST_F(Movrin, ValueLinesByCode) {
    struct Case {
        const char* avp;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"0C04270F", "Result-Code Class", "9999, ???? - Permanent Failure"},
        {"0C040FA2", "Result-Code", "4002, DIAMETER_OUT_OF_SPACE"},
        {"0C04138C", "Result-Code", "5004, DIAMETER_INVALID_AVP_VALUE"},
        {"0C0403E8", "Result-Code Class", "1000, 1xxx - Informational"},
        {"0C0403E8", "Result-Code", "1000, DIAMETER_UNKNOWN"},
        {"6F030A", "", "UTC + 02:30"},
        {"6F038A", "", "UTC - 02:30"},
        {"6F0300", "", "UTC"},
        {"6F0380", "", "UTC"},
        {"66030A", "", "10, Ordinary calling subscriber"},
        {"6603F6", "", "246, F6"},
        {"6603EA", "", "234, Reserved for national use"},
        {"6603FF", "", "255, Spare"},
        {"6A04ABCD", "", "43981, 0xABCD"},
        {"6B0600000100", "Service-Parameter-ServiceKey =", "256"},
        {"6C0303", "", "3, Not used."},
        {"6C030E", "", "14, Non-Successful Other reason"},
        {"6C0310", "", "16,  Not used"},
        {"700305", "", "5, Terminating outside HPLMN"},
        {"70030B", "", "11, Not used"},
        {"700315", "", "21, Reserved"},
        {"72062010 1231", "Date =", "2010/12/31"},
        {"720520101231", "Date =", "<none>"},
        {"73040102", "", "258, 0102"},
        {"740723 12345678", "Service-Parameter-VarPartMonetary =", "+ 123456.78"},
        {"7407 80 12345678", "Service-Parameter-VarPartMonetary =", "Unknown sign 12345678"},
        {"750521 43F5", "Service-Parameter-VarPartNum =", "12345"},
        {"76041230", "Time =", "12:30"},
        {"760312", "Time =", "<none>"},
        {"770380", "", "128, Unknown"},
        {"770302", "", "2, Not used"},
        {"7803F5", "", "245, Extension TypeOfService1-10"},
        {"7803FF", "", "255, Not used"},
        {"A00303", "", "3, TERMINATION_REQUEST"},
        {"A00305", "", "5, Not used"},
        {"A406FFFFFFFF", "Units =", "4294967295"},
        {"AF0400FF", "", "Granted-Service-Unit = 255"},
        {"C00400FF", "", "Validity-Time = 255"},
        {"C10302", "", "2, RESTRICT_ACCESS"},
        {"C10303", "", "3, Not used"},
        // Wider than 31 bits: the exact unsigned value.
        {"730B010203040506070809", "", "18591708106338011145, 010203040506070809"},
        // Seconds since 1900 against dates computed apart.
        {"3706D48CA580", "", "2013-01-01 00:00:00 UTC"},
        {"6706D4A57BA0", "", "2013-01-19 20:08:00 UTC"},
    };
    for (const Case& c : cases) {
        std::string avp;
        for (const char ch : std::string_view(c.avp))
            if (ch != ' ') avp += ch;
        // The unlabelled value line comes after the dash line.
        const auto lines = Avps(avp);
        const int occurrence = std::string_view(c.label).empty() ? 2 : 0;
        EXPECT_EQ(ValueOf(lines, c.label, occurrence), c.text) << c.avp;
    }
    // Address AVPs go to the GSM address string decoder with their own name.
    const auto address = Avps("64069121436587");
    EXPECT_NE(ValueOf(address, "Address digits").find("Service-Parameter-CalledParty"),
              std::string::npos)
        << ValueOf(address, "Address digits");
}

TEST_F(Movrin, TheMainTypeOfServiceIsHandedToTheCharacteristics) {
    quorvan::ScriptHost& host = quorvan::ProgramHost(qd);
    EXPECT_EQ(ValueOf(Avps("780302790301"), "", 5), "1, Video Conference");
    EXPECT_EQ(ValueOf(Avps("780303790301"), "", 5), "1, Reserved");
    EXPECT_EQ(ValueOf(Avps("780303790304"), "", 5), "4, SMS -Submit");
    EXPECT_EQ(ValueOf(Avps("780300790301"), "", 5), "1, Unknown");
    // The main type outlives its message until a grouped 113 ends.
    EXPECT_EQ(host.VarRead("MOVRIN", "intTOSMain"), "0");
    Avps("780302");
    EXPECT_EQ(ValueOf(Avps("790300"), "", 2), "0, Video Telephony");
    // A grouped 113 holding 120 and 121: both at the same indent, and the
    // main type deleted at its end.
    const auto grouped = Avps("7108780303790302");
    EXPECT_EQ(ValueOf(grouped, "AVP-Code", 1), "120, Service-Parameter-TypeOfServiceMain");
    EXPECT_EQ(ValueOf(grouped, "AVP-Code", 2), "121, Service-Parameter-TypeOfServiceChar");
    EXPECT_EQ(ValueOf(grouped, "", 7), "2, SMS -Status - Report");
    EXPECT_EQ(host.VarRead("MOVRIN", "intTOSMain"), "");
    EXPECT_EQ(ValueOf(Avps("790300"), "", 2), "0, Unknown");
    // A new session forgets it too.
    Avps("780302");
    qd.StartNewSession();
    EXPECT_EQ(host.VarRead("MOVRIN", "intTOSMain"), "");
}

TEST_F(Movrin, TrafficActivityCodes) {
    const std::vector<std::string> three = {
        "Telecommunication Service Code (TSC)            : 00010001, 17, TSC 17",
        "Type Of Seizure (TOS)                           : 00000010, 2, Call, see TOI",
        "Type Of Indicator (TOI)                         : 00000001, 1, Ordinary call (transit "
        "call)",
    };
    EXPECT_EQ(Tac("110201"), three);
    const auto four = Tac("00030302");
    ASSERT_EQ(four.size(), 4U);
    EXPECT_TRUE(four[2].ends_with("00000011, 3, Call forwarding unconditional"));
    EXPECT_EQ(four[3], "Type Of Procedure (TOP)                         : 00000010, 2, Activation");
    EXPECT_TRUE(Tac("000705")[2].ends_with("00000101, 5, "));
    EXPECT_EQ(Tac("0002"), (std::vector<std::string>{"tac : Invalid Length = 2"}));
    EXPECT_EQ(Tac("0003030201").size(), 3U);  // five octets: no procedure line
    EXPECT_TRUE(Tac("0003B6")[2].ends_with(", Not Used"));
    EXPECT_TRUE(Tac("0003AD")[2].ends_with(", ISDN-E Call forwarding (GSM 900/1800 only)"));
    EXPECT_TRUE(Tac("005A00")[1].ends_with(", Market application dependent"));
    EXPECT_TRUE(
        Tac("00640000")[3].ends_with(", Not used in association with supplementary services"));

    EXPECT_EQ(quorvan::PadLabel("  abc ", 10), "abc     : ");
    EXPECT_EQ(quorvan::PadLabel("a label longer than the width", 10), "a label : ");
    EXPECT_EQ(quorvan::PadLabel(" abc ", 0), "abc");
    EXPECT_EQ(quorvan::PadLabel("Type Of Indicator (TOI)", 50).size(), 50U);
}

// The names taken from the credit-control RFCs against tshark's Diameter
// tables: every code named here has the same name there.
TEST_F(Movrin, NamesAgreeWithTsharksDiameterTables) {
    if (!asn1test::HaveTool("tshark")) GTEST_SKIP() << "tshark is not installed";
    const std::string values = asn1test::RunCommand(
        "tshark -G values 2>/dev/null | grep -E "
        "'^V.diameter\\.(Result-Code|CC-Request-Type|Final-Unit-Action).'");
    struct Field {
        const char* name;
        int avp;
        const char* label;  // empty: the unlabelled value line
        std::vector<int> codes;
    };
    const Field fields[] = {
        {"diameter.Result-Code", 12, "Result-Code", {2001, 3001, 3004, 3008, 4002, 4010, 4011,
                                                     4012, 5004, 5005, 5006, 5007, 5008, 5009,
                                                     5011, 5012, 5014, 5015, 5030, 5031}},
        {"diameter.CC-Request-Type", 160, "", {1, 2, 3, 4}},
        {"diameter.Final-Unit-Action", 193, "", {0, 1, 2}},
    };
    for (const Field& f : fields) {
        for (const int code : f.codes) {
            std::string theirs;
            for (const std::string& row : asn1test::Split(values, '\n')) {
                const auto cells = asn1test::Split(row, '\t');
                if (cells.size() == 4 && cells[1] == f.name && cells[2] == std::to_string(code))
                    theirs = cells[3];
            }
            char avp[16];
            std::snprintf(avp, sizeof avp, "%02X04%04X", f.avp, code);
            const auto lines = Avps(avp);
            const std::string ours =
                ValueOf(lines, f.label, std::string_view(f.label).empty() ? 2 : 0);
            EXPECT_EQ(ours, std::to_string(code) + ", " + theirs) << f.name << " " << code;
        }
    }
}

// The raw-decode ":START_DIA_VER" block hands the octets from the fourth on
// to the signal-info decoder, into the decoded output.
TEST_F(Movrin, RawDecodeBlocks) {
    sink.Clear();
    qd.SetPrintMsgDirAndTimestamp(-1);
    for (const char* line : {":START_DIA_VER", "00 00 05 00 0C 10 0C 04 07 D1", ""})
        qd.RawDecode(line);
    const auto lines = PrintedLines(sink.Text());
    EXPECT_EQ(ValueOf(lines, "Command-Code"), "16 CCA command") << sink.Text();
    EXPECT_EQ(ValueOf(lines, "Result-Code"), "2001, DIAMETER_SUCCESS") << sink.Text();
}

// The same values typed in a module print the same lines under their tags,
// in both programs.
class MovrinRecord : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {};

TEST_P(MovrinRecord, TypedValuesPrintUnderTheirTags) {
    Use(GetParam());
    Write("Movrin.PARA.txt", ":MOVRINSIGINF\nsignalInfo\n:MOVRINAVPSTR\navps\n:TAC\ntac\n");
    const std::string module = Write("Movrin.ASN1.txt",
                                     "Movrin DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
                                     "Record ::= SEQUENCE { signalInfo [0] OCTET STRING,\n"
                                     "  avps [1] OCTET STRING, tac [2] OCTET STRING }\n"
                                     "END\n");
    Load(module);
    const std::string text = PrintInterpreted(module,
                                              "3017800805000C100C0407D18106780302790301820311"
                                              "0201");
    EXPECT_NE(text.find("Result-Code                                                 : "
                        "2001, DIAMETER_SUCCESS"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("1, Video Conference"), std::string::npos) << text;
    EXPECT_NE(text.find("Type Of Seizure (TOS)                           : 00000010, 2, Call, "
                        "see TOI"),
              std::string::npos)
        << text;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MovrinRecord,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

}  // namespace
}  // namespace paraminterptest
