// The Haldo charging-number and general-charging-data fields: headings,
// number layouts, community data and its hand-over between two fields,
// account groups, the data items and their least lengths, the item range
// of each program, and a charging record through the interpretation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "paraminterp/charging/HaldoChargingFields.h"
#include "script/CScriptVar.h"
#include "script/QuorvanScriptHost.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

class HaldoFields : public ParamInterpFixture {
  protected:
    std::vector<std::string> Run(bool numberField, std::string_view hex) {
        std::string value;
        for (const char c : hex)
            if (c != ' ') value += c;
        sink.Clear();
        quorvan::ScriptHost& host = quorvan::ProgramHost(qd);
        if (numberField) {
            quorvan::DecodeChargingNumberField(qd, host, value, "gcn", "GCNType");
        } else {
            quorvan::DecodeChargingDataField(qd, host, value, "gcd", "GCDType");
        }
        return PrintedLines(sink.Text());
    }
};

std::string ValueOf(const std::vector<std::string>& lines, std::string_view label,
                    int occurrence = 0) {
    return LabelValue(lines, label, occurrence);
}

std::vector<std::string> Labels(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string l = line.substr(0, line.find(" : "));
        while (!l.empty() && l.back() == ' ') l.pop_back();
        l.erase(0, std::min(l.size(), l.find_first_not_of(' ')));
        out.push_back(l);
    }
    return out;
}

TEST_F(HaldoFields, HeadingsUnderlinesAndHeadingOnlyKinds) {
    const auto alone = Run(true, "02");
    ASSERT_EQ(alone.size(), 2U);
    EXPECT_EQ(ValueOf(alone, "CALLING PARTY NUMBER"), "00000010, 2, Octet-1");
    EXPECT_EQ(alone[1], std::string(20, '-'));

    struct Case {
        const char* value;
        const char* heading;
    };
    const Case cases[] = {
        {"0E 01 02 03 04", "DEDICATED ACCOUNT ID 1"},
        {"14 01 02 03 04", "DEDICATED ACCOUNT VALUES AFTER CALL 2"},
        {"15 01 02 03 04", "RESERVED"},
        {"1C 01 02 03 04", "RESERVED"},
        {"1E 01 02 03 04", "LOCATION AREA IDENTITY"},
        {"22 01 02 03 04", "ZONE IDENTITY 3"},
        {"23 01 02 03 04", "UNKNOWN"},
        {"FF 01 02 03 04", "UNKNOWN"},
        // Shorter than their layouts.
        {"1D 80 00 01 02 03 04 05 06", "CELL ID"},
        {"09 00 00", "COMMUNITY GROUP DATA"},
        {"0A 00 00", "ACCOUNT GROUP"},
    };
    for (const Case& c : cases) {
        const auto lines = Run(true, c.value);
        ASSERT_EQ(lines.size(), 2U) << c.value;
        EXPECT_EQ(Labels(lines)[0], c.heading) << c.value;
        EXPECT_EQ(lines[1], std::string(std::string_view(c.heading).size(), '-')) << c.value;
    }
}

TEST_F(HaldoFields, NumberLayouts) {
    const std::vector<std::string> plain = {
        "SUBSCRIBER NUMBER", std::string(17, '-'), "Number Type", "Odd / even indicator",
        "Reserved",          "Numbering Plan",     "Reserved",    "No address signals"};
    const auto three = Run(true, "00 03 13");
    EXPECT_EQ(Labels(three), plain);
    EXPECT_EQ(ValueOf(three, "Number Type"), ".0000011, 3, National significant number");
    EXPECT_EQ(ValueOf(three, "Reserved"), "....0011, 3, Reserved");
    EXPECT_EQ(ValueOf(three, "Reserved", 1), "0......., 0, Reserved");

    const auto odd = Run(true, "02 83 13 21 43 F5");
    EXPECT_EQ(ValueOf(odd, "Odd / even indicator"), "1......., 1, Odd number of address signals");
    EXPECT_EQ(ValueOf(odd, "Screening Indicator"), "......11, 3, Network provided");
    EXPECT_EQ(ValueOf(odd, "Address presentation restricted indicator"),
              "....00.., 0, Presentation allowed");
    EXPECT_EQ(ValueOf(odd, "Calling party number incomplete indicator"), "0......., 0, Complete");
    EXPECT_EQ(ValueOf(odd, "Address signals"), "12345");
    EXPECT_EQ(ValueOf(Run(true, "02 03 13 21 43 F5"), "Address signals"), "12345F");

    struct Case {
        const char* value;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"00 70 13", "Number Type", ".1110000, 112, Reserved for national use"},
        {"00 7F 13", "Number Type", ".1111111, 127, Reserved"},
        {"00 00 13", "Number Type", ".0000000, 0, Reserved"},
        {"03 03 F0", "Internal network number indicator",
         "1......., 1, Routing to internal network not allowed"},
        {"01 03 0E", "Address presentation restricted indicator", "....11.., 3, Reserved"},
        {"06 03 06", "Screening Indicator", "......10, 2, User provided, verified and failed"},
        {"01 03 70", "Numbering Plan", ".111...., 7, Reserved"},
        {"01 03 50", "Numbering Plan", ".101...., 5, Reserved for national use"},
        {"04 03 80", "Calling party number incomplete indicator", "1......., 1, Incomplete"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueOf(Run(true, c.value), c.label), c.text) << c.value;
    }
}

TEST_F(HaldoFields, CommunityDataIdsArePackedFromTheRight) {
    // Retrieval 0: the flag lines, no ids, whatever flags are set.
    const auto notRetrieved = Run(true, "09 00 00 7F 12 34 56");
    EXPECT_EQ(notRetrieved.size(), 13U);
    EXPECT_EQ(ValueOf(notRetrieved, "Retrieval indicator"),
              "0......., 0, Community data for non-charged subscriber not retrieved ok");
    EXPECT_EQ(ValueOf(notRetrieved, "Community Id 6 for non-Charged Subscriber"),
              ".1......, 1, Included");

    const auto retrieved = Run(true, "09 00 00 91 12 34 56");
    ASSERT_EQ(retrieved.size(), 15U);
    EXPECT_EQ(ValueOf(retrieved, "Packing Frame"), "10010001, 145, Reserved");
    EXPECT_EQ(ValueOf(retrieved, "Selected Community Indicator"), ".......1, 1, Included");
    EXPECT_EQ(Labels(retrieved)[13], "Selected Community Id");
    EXPECT_EQ(ValueOf(retrieved, "Selected Community Id"), "456");
    EXPECT_EQ(ValueOf(retrieved, "Community Id 1 non-Charged Subscriber"), "123");

    // Fewer digits than the set flags need: no line for the flag that
    // runs short or any later one.
    const auto shortData = Run(true, "09 00 00 8B 12 34");
    EXPECT_EQ(ValueOf(shortData, "Selected Community Id"), "234");
    EXPECT_EQ(ValueOf(shortData, "Community Id 1 Charged Subscriber"), "<none>");
    EXPECT_EQ(ValueOf(shortData, "Community Id 3 Charged Subscriber"), "<none>");
}

TEST_F(HaldoFields, CommunityDataIsHandedFromPartOneToPartTwo) {
    quorvan::ScriptHost& host = quorvan::ProgramHost(qd);
    // Flags 0, 3 and 4 with retrieval: ids 0000001 (flag 0), 0000003 and
    // 0000004 packed from the right.
    const auto part1 = Run(true, "0C 00 00 99 00 00 00 04 00 00 00 30 00 00 01");
    EXPECT_EQ(ValueOf(part1, "Selected Community Id"), "0000001");
    EXPECT_EQ(ValueOf(part1, "Community Id 3 Charged Subscriber"), "<none>");
    EXPECT_EQ(host.VarRead("HALDO-CS", "strData"), "1001100");
    EXPECT_EQ(host.VarRead("HALDO-CS", "strCommData"), "0000000400000030000001");

    const auto part2 = Run(true, "0D 00 01 AB");
    EXPECT_EQ(Labels(part2),
              (std::vector<std::string>{"COMMUNITY GROUP DATA PART 2", std::string(27, '-'),
                                        "Reserved", "Reserved", "Community Id 3 Charged Subscriber",
                                        "Community Id 1 non-Charged Subscriber"}));
    EXPECT_EQ(ValueOf(part2, "Community Id 3 Charged Subscriber"), "0000003");
    EXPECT_EQ(ValueOf(part2, "Community Id 1 non-Charged Subscriber"), "0000004");
    EXPECT_EQ(host.VarRead("HALDO-CS", "strData"), "");
    EXPECT_EQ(host.VarRead("HALDO-CS", "strCommData"), "");

    // Part two alone, or with octet 3 other than 1: no ids, and nothing left
    // behind either way.
    EXPECT_EQ(Run(true, "0D 00 01 AB").size(), 4U);
    Run(true, "0C 00 00 99 00 00 00 04 00 00 00 30 00 00 01");
    EXPECT_EQ(Run(true, "0D 00 02 AB").size(), 4U);
    EXPECT_EQ(host.VarRead("HALDO-CS", "strData"), "");
    // Even a part two too short for its layout ends the hand-over.
    Run(true, "0C 00 00 99 00 00 00 04 00 00 00 30 00 00 01");
    EXPECT_EQ(Run(true, "0D 00").size(), 2U);
    EXPECT_EQ(host.VarRead("HALDO-CS", "strCommData"), "");

    // The variables live for the decoding session only.
    Run(true, "0C 00 00 99 00 00 00 04 00 00 00 30 00 00 01");
    qd.StartNewSession();
    EXPECT_EQ(host.VarRead("HALDO-CS", "strData"), "");
}

TEST_F(HaldoFields, AccountGroupServiceOfferingsAndCellId) {
    EXPECT_EQ(ValueOf(Run(true, "0A 00 00 01 02 03 04"), "Account Group"), "0x04030201, 67305985");
    EXPECT_EQ(ValueOf(Run(true, "0A 00 00 01 02"), "Account Group"), "0x0201, 513");
    EXPECT_EQ(ValueOf(Run(true, "0B 00 00 01 02 03 04"), "Service Offerings"),
              " 00000100 00000011 00000010 00000001, 0x04030201, 67305985");
    const auto cell = Run(true, "1D 80 00 01 02 03 04 05 06 07");
    EXPECT_EQ(Labels(cell), (std::vector<std::string>{"CELL ID", std::string(7, '-'), "Reserved",
                                                      "Odd / even indicator", "Reserved"}));
    EXPECT_EQ(ValueOf(cell, "Odd / even indicator"), "1......., 1, Odd number of address signals");
}

TEST_F(HaldoFields, GeneralChargingDataItems) {
    const auto duration = Run(false, "05 00 12");
    ASSERT_EQ(duration.size(), 5U);
    EXPECT_EQ(ValueOf(duration, "CHARGED DURATION"), "...00101, 5");
    EXPECT_EQ(duration[1], std::string(16, '-'));
    EXPECT_EQ(ValueOf(duration, "Encoding Scheme"), "000....., 0, BCD, even number of digits");
    EXPECT_EQ(ValueOf(duration, "Charged Duration"), "0021 seconds");
    EXPECT_EQ(duration[4].substr(duration[4].find(" : ")), " : 00:00:21");

    struct Case {
        const char* value;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"02 2A 21 43", "Digits", "1234"},
        {"02 2A 21 43", "Value", "+12.34"},
        {"02 2A 21 43", "Currency", "....1010, 10, Local currency"},
        {"03 AB 21 43", "Value", "-12.34"},
        {"03 AB 21 43", "Currency", "....1011, 11, EURO currency"},
        {"04 4C 21 43", "Value", "<none>"},
        {"04 4C 21 43", "Currency", "....1100, 12, Unknown currency"},
        {"04 0A 21 43", "Value", "<none>"},
        {"22 2A 21 F3", "Value", "+1.23"},  // odd count: the filler dropped
        {"21 21 F3", "Service Class", "123"},
        {"01 21 43 65", "Service Class", "1234"},
        {"08 02 50 21 30 41 00 00 80", "Date", "2005-12-03"},
        {"08 02 50 21 30 41 00 00 80", "Time", "14:00:00"},
        {"08 02 50 21 30 41 00 00 80", "Timezone", "GMT +02:00"},
        {"08 02 50 21 30 41 00 00 88", "Timezone", "GMT -02:00"},
        {"08 02 50 21 30 41 00 00", "Timezone", "<none>"},
        {"08 02 50 21 30 41 00", "Date", "<none>"},
        {"0D 02 50 21 30", "Date", "2005-12-03"},
        {"0D 02 50 21 30", "Time", "<none>"},
        {"0D 02 50 21 30 41 00 00 0A", "Timezone", "GMT -05:00"},
        {"09 21 F3", "FaF Indicator", "123F"},
        {"0A 05", "Number Of SDP Interrogations", "50"},
        {"2C 21 F3", "Network ID", "123"},
        {"00 05", "Traffic Case", "....0101, 5, Terminating Outside HPLMN using CS1+"},
        {"00 0C", "Traffic Case", "....1100, 12, Unknown"},
        {"06 02", "CDR Type",
         "....0010, 2, Invoke Intermediate Interrogation/Final Report unsuccessful"},
        {"07 00", "Teleservice Code", "....0000, 0, Voice "},
        {"07 03", "Teleservice Code", "....0011, 3, Unknown"},
        {"0E 31 52", "Redirection Indicator", "....0001, 1, Call rerouted"},
        {"0E 31 52", "Original redirection reason", "0011...., 3, Unconditional"},
        {"0E 31 52", "Redirecting counter", "....0010, 2, redirections"},
        {"0E 31 52", "Redirection reason", "0101...., 5, Deflection immediate response"},
        {"0E 41 10", "Original redirection reason", "0100...., 4, Unknown"},
        {"0E 41 01", "Redirecting counter", "....0001, 1, redirection"},
        {"0E 41 06", "Redirecting counter", "....0110, 6, redirections????"},
        {"0F 23 01 02", "Dedicated account ID", "....0011, 3, Dedicated Account 3"},
        {"0F 23 01 02", "Not used", "0010...., 2"},
        {"0F 23 01 02", "Dedicated Account Duration", "0x0102, Decimal 258"},
        {"0F 06", "Dedicated Account Duration", "0x, Decimal 0"},
        {"0F 06", "Dedicated account ID", "....0110, 6, Not used"},
        {"15 0B", "Call Setup Result Code", "....1011, 11, Not used"},
        {"15 0F", "Call Setup Result Code",
         "....1111, 15, Call forwarding has been invoked - Charging cancelled"},
        {"05 00", "Charged Duration", "00 seconds"},
        // Shorter than the decoders need.
        {"0E 31", "Redirection Indicator", "<none>"},
        {"00", "Traffic Case", "<none>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueOf(Run(false, c.value), c.label), c.text) << c.value << " " << c.label;
    }
    EXPECT_NE(std::find(Run(false, "02 5A 21 43").begin(), Run(false, "02 5A 21 43").end(),
                        "Error: number of decimals more than the number of the digits in account "
                        "value"),
              Run(false, "02 5A 21 43").end());
    const auto item20 = Run(false, "14 00");
    EXPECT_EQ(item20[1], std::string(29, '-'));  // the name's trailing blank counts
}

TEST_F(HaldoFields, DurationGroupsAndLongDurations) {
    Use(Program::kDorvant);  // the item the trace decoder does not know
    EXPECT_EQ(
        Labels(Run(false, "1D 21 43 65 87 09")),
        (std::vector<std::string>{"CHARGED/RATED DURATION", std::string(22, '-'), "Encoding Scheme",
                                  "Charged Duration", "", "Debit Duration", ""}));
    const auto five = Run(false, "1D 21 43 65 87");
    EXPECT_EQ(ValueOf(five, "Charged Duration"), "12345 seconds");
    EXPECT_EQ(ValueOf(five, "Debit Duration"), "<none>");
    const auto all = Run(false, "1D 00 00 00 00 00 00 00 00 00 00");
    EXPECT_NE(ValueOf(all, "Free Duration"), "<none>");
    EXPECT_EQ(ValueOf(Run(false, "1D 00 00 00 00 00 00 00 00 00"), "Free Duration"), "<none>");
    EXPECT_NE(ValueOf(Run(false, "1D 00 00 00 00 00 00 00 00 00"), "Credit Duration"), "<none>");

    // 18 digits still give hours; 20 give the digits line alone.
    const auto eighteen = Run(false, "05 99 99 99 99 99 99 99 99 99");
    EXPECT_EQ(eighteen.back().substr(eighteen.back().find(" : ")), " : 277777777777777:46:39");
    const auto twenty = Run(false, "05 99 99 99 99 99 99 99 99 99 99");
    EXPECT_EQ(Labels(twenty).back(), "Charged Duration");
}

TEST_F(HaldoFields, EachProgramKnowsItsItems) {
    EXPECT_EQ(Labels(Run(false, "19 00"))[0], "UNKNOWN");
    EXPECT_EQ(Labels(Run(false, "15 00"))[0], "CALL SETUP RESULT CODE");
    EXPECT_EQ(Labels(Run(false, "16 00"))[0], "UNKNOWN");
    EXPECT_EQ(Run(false, "1B 05 04").size(), 3U);
    Use(Program::kDorvant);
    EXPECT_EQ(Labels(Run(false, "19 00"))[0], "ACCUMULATED VALUE OF CALLS/EVENTS 1 (GCD 25)");
    const auto item27 = Run(false, "1B 05 04");
    EXPECT_EQ(ValueOf(item27, "Traffic Case"), "....0101, 5, Terminating Outside HPLMN using CS1+");
    EXPECT_EQ(ValueOf(item27, "Teleservice Code"), "....0100, 4, SMS");
    EXPECT_EQ(Labels(Run(false, "1E 00"))[0], "UNKNOWN");
}

// The time-zone octet means what tshark reads in an SMS-DELIVER time stamp.
TEST_F(HaldoFields, TimeZonesAgreeWithTsharksShortMessageTimeStamps) {
    if (!asn1test::HaveTool("tshark") || !asn1test::HaveTool("text2pcap"))
        GTEST_SKIP() << "tshark or text2pcap is not installed";
    for (const char* zone : {"80", "88", "0A", "99"}) {
        const std::string text =
            Write("sms.txt",
                  std::string("0000 04 04 91 21 43 00 00 02 50 21 30 41 00 ") + zone + " 00\n");
        const std::string capture = Path("sms.pcap");
        asn1test::RunCommand("text2pcap -q -l 147 '" + text + "' '" + capture + "' 2>/dev/null");
        const std::string out = asn1test::RunCommand(
            "tshark -r '" + capture +
            "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_sms\",\"0\",\"\",\"0\",\"\"' -V "
            "2>/dev/null | grep 'Timezone: GMT'");
        // "Timezone: GMT + 2 hours 0 minutes"
        int hours = -1;
        int minutes = -1;
        char sign = '?';
        const auto at = out.find("GMT ");
        ASSERT_NE(at, std::string::npos) << zone;
        ASSERT_EQ(
            std::sscanf(out.c_str() + at, "GMT %c %d hours %d minutes", &sign, &hours, &minutes), 3)
            << out;
        char expected[32];
        std::snprintf(expected, sizeof expected, "GMT %c%02d:%02d", sign, hours, minutes);
        EXPECT_EQ(ValueOf(Run(false, std::string("08 02 50 21 30 41 00 00 ") + zone), "Timezone"),
                  expected)
            << zone;
    }
}

// A charging record through the interpretation of its module: the fields
// typed by the parameter-type file print under their tags, and the two
// programs differ only in the items they know.
class HaldoRecord : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {};

TEST_P(HaldoRecord, FieldsPrintUnderTheirTags) {
    Use(GetParam());
    const std::filesystem::path fixtures =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "tests" / "paraminterp" / "fixtures";
    for (const char* name : {"HaldoRecord.ASN1.txt", "HaldoRecord.PARA.txt"})
        std::filesystem::copy_file(fixtures / name, folder_ / name);
    const std::string module = Path("HaldoRecord.ASN1.txt");
    Load(module);
    const std::string text = PrintInterpreted(
        module,
        "303580010781060283132143F5820F0C000099000000040000003000000183040D0001AB84090802"
        "5021304100008085061D2143658709");
    const std::string golden = std::string("haldo_record_") +
                               (GetParam() == Program::kQuorvan ? "quorvan" : "dorvant") + ".out";
    std::ifstream in(fixtures / golden, std::ios::binary);
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string withCrLf;
    for (const char c : expected) {
        if (c == '\n') withCrLf += '\r';
        withCrLf += c;
    }
    EXPECT_EQ(text, withCrLf);
    EXPECT_EQ(quorvan::ProgramHost(qd).VarRead("HALDO-CS", "strData"), "");
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HaldoRecord,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

}  // namespace
}  // namespace paraminterptest
