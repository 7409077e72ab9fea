// The number, address and object-identifier keywords against tshark: the
// MAP address strings and TCAP application contexts of the corpus captures,
// the CAMEL calling and called party numbers, redirection information and
// teleservice of the corpus CAMEL samples, CAMEL called party BCD numbers
// written into a corpus sample, and hand-written ISUP forward call
// indicators and called party numbers that end in the stop-sending signal.
// Values are compared as numbers and digits; the wording is not compared.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"
#include "tests/paraminterp/PdmlText.h"
#include "tests/support/CorpusFolder.h"

namespace paraminterptest {
namespace {

using asn1test::HaveTool;
using asn1test::RunCommand;
using asn1test::Split;
using Lines = std::vector<std::string>;

constexpr const char* kUserDltTcap =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"tcap\",\"0\",\"\",\"0\",\"\"'";
constexpr const char* kUserDltIsup =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"isup\",\"0\",\"\",\"0\",\"\"'";

bool IsField(const std::string& line, const std::string& name) {
    return line.find("name=\"" + name + "\"") != std::string::npos;
}

// The digits of our "Address digits" line ("None" gives none).
std::string OurDigits(const Lines& lines) {
    for (const std::string& line : lines) {
        if (!line.starts_with("Address digits")) continue;
        const std::string rest = line.substr(line.find(": ") + 2);
        return rest == "None" ? std::string() : rest.substr(0, rest.find(", "));
    }
    ADD_FAILURE() << "no digits line";
    return {};
}

std::vector<std::string> Pdml(const std::string& capture, const std::string& options = "") {
    return Split(RunCommand("tshark -r '" + capture + "' " + options + " -T pdml 2>/dev/null"),
                 '\n');
}

class ValueOracle : public ParamInterpFixture {
  protected:
    void SetUp() override {
        if (quorvan::testsupport::CorpusPath("captures").empty())
            GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
        if (!HaveTool("tshark") || !HaveTool("mergecap"))
            GTEST_SKIP() << "tshark or mergecap not installed";
        Write("V.PARA.txt",
              ":ADDR-STR\naddress\n:OID\noid\n:INAP-CPN\ncallingPartyNumber\n"
              ":INAP-BNR\ncalledPartyNumber\n:INAP-REDIRINF\nredirectionInformation\n"
              ":INAP-FCALLIND\nforwardCallIndicators\n:GSM-TS\nteleservice\n"
              ":CALLED-BCD\ncalledPartyBCDNumber\n:GSN-ADDR\nsgsn-Address\n"
              ":INAP-CPC\ncallingPartysCategory\n:APN\napn\n:PDP-TYPE\npdp-Type\n"
              ":QOS-SUBSCRIBED\nqos-Subscribed\n:CBS-DCS\nussd-DataCodingScheme\n:GEO-"
              "INFO\nlocationEstimate\n");
        Load(Write("V.ASN1.txt", ""));
    }
    // Writes the packets (hex digits, two an octet) as a capture of the user
    // link type 147 and returns its path.
    std::string UserDltCapture(const std::string& name, const std::vector<std::string>& packets) {
        std::string text;
        for (const std::string& hex : packets) {
            text += "0000";
            for (std::size_t k = 0; k + 1 < hex.size(); k += 2) text += " " + hex.substr(k, 2);
            text += "\n\n";
        }
        std::ofstream(Path(name + ".txt")) << text;
        RunCommand("text2pcap -q -l 147 '" + Path(name + ".txt") + "' '" + Path(name + ".pcap") +
                   "' 2>/dev/null");
        return Path(name + ".pcap");
    }
    // tshark's field in the frame (counted from 0) of the corpus capture
    // with its first value replaced by each of the values (same length), one
    // row a value; nothing when the frame does not hold the first value.
    std::vector<std::string> TsharkOnRewrittenFrame(const std::string& capture, std::size_t frame,
                                                    const std::vector<std::string>& values,
                                                    const std::string& field) {
        const auto samples = Split(
            RunCommand("tshark -r '" + Capture(capture) + "' -T fields -e data 2>/dev/null"), '\n');
        if (samples.size() <= frame) return {};
        const std::string original = Upper(samples[frame]);
        const auto at = original.find(values[0]);
        if (at == std::string::npos) return {};
        std::vector<std::string> frames;
        for (const std::string& value : values)
            frames.push_back(original.substr(0, at) + value + original.substr(at + value.size()));
        return Split(RunCommand("tshark -r '" + UserDltCapture(field, frames) + "' " +
                                kUserDltTcap + " -T fields -e " + field + " 2>/dev/null"),
                     '\n');
    }
    std::string Capture(const std::string& name) {
        return quorvan::testsupport::CorpusPath("captures/" + name);
    }
    // The corpus captures that carry MAP and TCAP dialogues, as one file
    // (one tshark run instead of one per capture).
    std::string MapCaptures() {
        std::string command = "mergecap -a -w '" + Path("map.pcapng") + "'";
        for (const auto& entry :
             std::filesystem::directory_iterator(quorvan::testsupport::CorpusPath("captures"))) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("sigtran_map_") || name.starts_with("pcapr_sigtran_map") ||
                name == "derived_mtp3_from_pcapr_m2pa.pcap")
                command += " '" + entry.path().string() + "'";
        }
        RunCommand(command + " 2>/dev/null");
        return Path("map.pcapng");
    }
};

TEST_F(ValueOracle, MapAddressStringsGiveTsharksFields) {
    int compared = 0;
    {
        const std::string name = "the MAP captures";
        const auto pdml = Pdml(MapCaptures());
        for (std::size_t k = 1; k + 3 < pdml.size(); ++k) {
            // The address string is the field holding the extension,
            // nature, plan and digits fields.
            if (!IsField(pdml[k], "gsm_map.extension") ||
                !IsField(pdml[k + 1], "gsm_map.nature_of_number") ||
                !IsField(pdml[k + 2], "gsm_map.number_plan"))
                continue;
            const std::string at = name + " at " + Attribute(pdml[k - 1], "pos");
            const Lines ours = Interpret("address", Upper(Attribute(pdml[k - 1], "value")));
            EXPECT_EQ(OurValue(ours, "Extension indicator"), Number(Attribute(pdml[k], "show")))
                << at;
            EXPECT_EQ(OurValue(ours, "Nature of address indicator"),
                      Number(Attribute(pdml[k + 1], "show")))
                << at;
            EXPECT_EQ(OurValue(ours, "Numbering plan indicator"),
                      Number(Attribute(pdml[k + 2], "show")))
                << at;
            ASSERT_TRUE(IsField(pdml[k + 3], "e164.msisdn")) << at;
            EXPECT_EQ(OurDigits(ours), Attribute(pdml[k + 3], "show")) << at;
            EXPECT_EQ(ours.back(), "Address digits              : " +
                                       Attribute(pdml[k + 3], "show") + ", address")
                << at;
            ++compared;
        }
    }
    EXPECT_GE(compared, 40);
}

TEST_F(ValueOracle, TcapApplicationContextsGiveTsharksDottedForm) {
    int compared = 0;
    for (const std::string& line : Pdml(MapCaptures())) {
        if (!IsField(line, "tcap.oid")) continue;
        const std::string hex = Upper(Attribute(line, "value"));
        const Lines ours = Interpret("oid", hex, "OBJECT IDENTIFIER");
        ASSERT_GE(ours.size(), 2u) << hex;
        EXPECT_EQ(ours[0], "Hex OID = " + hex);
        EXPECT_EQ(ours[1], "Dec OID = " + Attribute(line, "show")) << hex;
        ++compared;
    }
    EXPECT_GE(compared, 56);
}

TEST_F(ValueOracle, CamelNumbersAndRedirectionGiveTsharksFields) {
    const auto pdml = Pdml(Capture("derived_tcap_camel_wiki_samples.pcap"), kUserDltTcap);
    // Our label of each tshark field, by the CAMEL parameter holding it.
    const std::map<std::string, std::string> calling = {
        {"isup.isdn_odd_even_indicator", "Even/Odd indicator"},
        {"isup.calling_party_nature_of_address_indicator", "Nature of address indicator"},
        {"isup.ni_indicator", "Number incomplete indicator"},
        {"isup.numbering_plan_indicator", "Numbering plan indicator"},
        {"isup.address_presentation_restricted_indicator",
         "Addesss Presentation Restarticted Indicator"},
        {"isup.screening_indicator", "Screening indicator"},
    };
    const std::map<std::string, std::string> called = {
        {"isup.isdn_odd_even_indicator", "Even/Odd indicator"},
        {"isup.called_party_nature_of_address_indicator", "Nature of address indicator"},
        {"isup.inn_indicator", "Routing Indicator"},
        {"isup.numbering_plan_indicator", "Numbering plan indicator"},
    };
    const std::map<std::string, std::string> redirection = {
        {"isup.redirecting_ind", "Redirection indicator"},
        {"isup.original_redirection_reason", "Original redirection reason"},
        {"isup.redirection_counter", "Redirection counter"},
        {"isup.redirection_reason", "Redirection reason"},
    };
    struct Parameter {
        const char* camel;
        const char* name;
        const std::map<std::string, std::string>* fields;
        const char* digits;
    };
    const Parameter parameters[] = {
        {"camel.callingPartyNumber", "callingPartyNumber", &calling,
         "e164.calling_party_number.digits"},
        {"camel.calledPartyNumber", "calledPartyNumber", &called,
         "e164.called_party_number.digits"},
        {"camel.redirectionInformation", "redirectionInformation", &redirection, nullptr},
    };
    std::map<std::string, int> compared;
    for (std::size_t k = 0; k < pdml.size(); ++k) {
        if (IsField(pdml[k], "gsm_map.ext_Teleservice")) {
            // "ext-Teleservice: telephony (17)"
            const std::string shown = Attribute(pdml[k], "showname");
            const auto from = shown.find(": ") + 2;
            EXPECT_EQ(Interpret("teleservice", Upper(Attribute(pdml[k], "value"))),
                      Lines{shown.substr(from, shown.rfind(" (") - from)});
            ++compared["gsm_map.ext_Teleservice"];
        }
        for (const Parameter& p : parameters) {
            if (!IsField(pdml[k], p.camel)) continue;
            const std::string at = std::string(p.camel) + " at " + Attribute(pdml[k], "pos");
            const Lines ours = Interpret(p.name, Upper(Attribute(pdml[k], "value")));
            const std::string indent = pdml[k].substr(0, pdml[k].find('<'));
            bool digitsSeen = false;
            // The fields nested in the parameter, up to its closing line.
            for (std::size_t j = k + 1; j < pdml.size(); ++j) {
                if (pdml[j].find('<') <= indent.size()) break;
                const std::string field = Attribute(pdml[j], "name");
                if (const auto it = p.fields->find(field); it != p.fields->end()) {
                    EXPECT_EQ(OurValue(ours, it->second), Number(Attribute(pdml[j], "show")))
                        << at << " " << field;
                    ++compared[field];
                } else if (p.digits != nullptr && field == p.digits) {
                    EXPECT_EQ(OurDigits(ours), Attribute(pdml[j], "show")) << at;
                    digitsSeen = true;
                }
            }
            if (p.digits != nullptr) {
                EXPECT_TRUE(digitsSeen) << at;
            }
        }
    }
    EXPECT_GT(compared["gsm_map.ext_Teleservice"], 0);
    for (const auto* fields : {&calling, &called, &redirection})
        for (const auto& [field, label] : *fields) EXPECT_GT(compared[field], 0) << field;
}

// The called party BCD number of the first CAMEL sample (an InitialDP),
// rewritten with other values of the same length: type of number, plan and
// digits (the letters of digit values 10 to 14 included) as tshark reads
// them. The sample's own value has the extension bit 0, which tshark takes
// for an octet 3a: the element has none, so the digits begin at the second
// octet (41 788005047, an international number) where tshark's begin at the
// third; that value is checked against ours alone.
TEST_F(ValueOracle, CamelCalledPartyBcdNumbersGiveTsharksFields) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    const std::string sample = "111487085040F7";
    const Lines ours = Interpret("calledPartyBCDNumber", sample);
    EXPECT_EQ(OurDigits(ours), "41788005047");
    EXPECT_EQ(OurValue(ours, "Type of number"), 1);
    const auto samples =
        Split(RunCommand("tshark -r '" + Capture("derived_tcap_camel_wiki_samples.pcap") +
                         "' -T fields -e data 2>/dev/null"),
              '\n');
    ASSERT_FALSE(samples.empty());
    const std::string frame = Upper(samples[0]);
    const auto at = frame.find(sample);
    ASSERT_NE(at, std::string::npos) << frame;
    const std::vector<std::string> values = {
        "911487085040F7",  // international, E.164: 41788005047
        "A82143658799CB",  // national, national plan: 12345678 99#a
        "80103254769AE0",  // unknown: 01234567*90c
        "C92143658709F1",  // dedicated access, private plan: odd, the end mark dropped
        "B32143658709F2",  // network specific, X.121
    };
    std::vector<std::string> frames;
    for (const std::string& value : values)
        frames.push_back(frame.substr(0, at) + value + frame.substr(at + value.size()));
    const std::string capture = UserDltCapture("bcd", frames);
    const auto rows = Split(RunCommand("tshark -r '" + capture + "' " + kUserDltTcap +
                                       " -T fields -E occurrence=f -e gsm_a.extension "
                                       "-e gsm_a.dtap.type_of_number "
                                       "-e gsm_a.dtap.numbering_plan_id "
                                       "-e gsm_a.dtap.cld_party_bcd_num 2>/dev/null"),
                            '\n');
    ASSERT_EQ(rows.size(), values.size());
    for (std::size_t m = 0; m < values.size(); ++m) {
        const Lines lines = Interpret("calledPartyBCDNumber", values[m]);
        const auto theirs = Split(rows[m], '\t');
        ASSERT_EQ(theirs.size(), 4u) << rows[m];
        EXPECT_EQ(OurValue(lines, "Extension indicator"), Number(theirs[0])) << values[m];
        EXPECT_EQ(OurValue(lines, "Type of number"), Number(theirs[1])) << values[m];
        EXPECT_EQ(OurValue(lines, "Numbering plan indicator"), Number(theirs[2])) << values[m];
        EXPECT_EQ(OurDigits(lines), theirs[3]) << values[m];
        EXPECT_EQ(lines.back(),
                  "Address digits              : " + theirs[3] + ", calledPartyBCDNumber")
            << values[m];
    }
}

// Called party numbers (Q.763) whose last address signal is ST (stop
// sending, code 15): an ST is an address signal, counted by the odd/even
// indicator, and stays in the digits as "F" as tshark shows it; only the
// filler of an odd count is dropped.
TEST_F(ValueOracle, CalledPartyNumbersEndingInStopSendingGiveTsharksDigits) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    const char* const numbers[] = {
        "031021 43F5",  // even: 12345 and ST
        "83102143 05",  // odd: 12345, filler 0
        "831021 0F",    // odd: 12 and ST, no filler digit after it
        "031021F300",   // even: ST among the signals
        "03102143CB",   // codes 11 and 12
    };
    std::vector<std::string> values;
    std::vector<std::string> iams;
    for (const char* number : numbers) {
        std::string value = number;
        std::erase(value, ' ');
        values.push_back(value);
        // IAM: circuit code, message type, nature of connection, forward call
        // indicators, category, medium, the pointers, the called number.
        char length[17];  // up to 16 hex digits
        std::snprintf(length, sizeof length, "%02zX", value.size() / 2);
        iams.push_back("0100010000000A000200" + std::string(length) + value);
    }
    const std::string capture = UserDltCapture("st", iams);
    const auto rows = Split(RunCommand("tshark -r '" + capture + "' " + kUserDltIsup +
                                       " -T fields -e e164.called_party_number.digits "
                                       "2>/dev/null"),
                            '\n');
    ASSERT_EQ(rows.size(), values.size());
    for (std::size_t m = 0; m < values.size(); ++m) {
        EXPECT_EQ(OurDigits(Interpret("calledPartyNumber", values[m])), rows[m]) << values[m];
    }
}

TEST_F(ValueOracle, ForwardCallIndicatorsGiveTsharksFields) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    const std::map<std::string, std::string> fields = {
        {"isup.forw_call_natnl_inatnl_call_indicator", "National or international call indicator"},
        {"isup.forw_call_end_to_end_method_indicator", "End-to-end method indicator"},
        {"isup.forw_call_interworking_indicator", "Inteworking indicator"},
        {"isup.forw_call_end_to_end_information_indicator", "End-to-end information indicatior"},
        {"isup.forw_call_isdn_user_part_indicator", "ISDN User Part indicator"},
        {"isup.forw_call_preferences_indicator", "ISDN User Part preference indicator"},
        {"isup.forw_call_isdn_access_indicator", "ISDN access indicator"},
        {"isup.forw_call_sccp_method_indicator", "SCCP method indicator"},
    };
    // IAMs (circuit code, message type, nature of connection, the forward
    // call indicators, category, medium, called number) with every value of
    // each field somewhere.
    const char* const indicators[] = {"0000", "E543", "5A05", "A5C2", "3F07", "C0FE", "1601"};
    std::string text;
    for (const char* fci : indicators) {
        text += "0000 01 00 01 00 " + std::string(fci, 2) + " " + std::string(fci + 2, 2) +
                " 0A 00 02 00 04 03 10 21 43\n";
    }
    std::ofstream(Path("fci.txt")) << text;
    RunCommand("text2pcap -q -l 147 '" + Path("fci.txt") + "' '" + Path("fci.pcap") +
               "' 2>/dev/null");
    std::string command = "tshark -r '" + Path("fci.pcap") + "' " + kUserDltIsup + " -T fields";
    for (const auto& [field, label] : fields) command += " -e " + field;
    const auto rows = Split(RunCommand(command + " 2>/dev/null"), '\n');
    ASSERT_EQ(rows.size(), std::size(indicators));
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const Lines ours = Interpret("forwardCallIndicators", indicators[m]);
        const auto theirs = Split(rows[m], '\t');
        ASSERT_EQ(theirs.size(), fields.size()) << rows[m];
        std::size_t column = 0;
        for (const auto& [field, label] : fields) {
            EXPECT_EQ(OurValue(ours, label), Number(theirs[column])) << indicators[m] << field;
            ++column;
        }
    }
}

}  // namespace
}  // namespace paraminterptest

namespace paraminterptest {
namespace {

// The text after the label's " : " of our line with the label; empty when
// there is none.
std::string OurText(const Lines& lines, const std::string& label) {
    for (const std::string& line : lines) {
        const auto colon = line.find(" : ");
        if (colon == std::string::npos) continue;
        std::string head = line.substr(0, colon);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        if (head == label) return line.substr(colon + 3);
    }
    return {};
}

// The SGSN address of the fifth MAP sample (an UpdateGprsLocation), and the
// same frame with other IPv4 addresses: address and address type as tshark
// reads them.
TEST_F(ValueOracle, GsnAddressesGiveTsharksAddress) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    const std::vector<std::string> values = {"04D7765924", "04C0A80001", "0400000000", "04FFFFFFFF",
                                             "040A000102"};
    const auto rows = TsharkOnRewrittenFrame("derived_tcap_map_wiki_samples.pcap", 4, values,
                                             "gsm_map.gsnaddress_ipv4");
    ASSERT_EQ(rows.size(), values.size());
    for (std::size_t m = 0; m < values.size(); ++m) {
        const Lines lines = Interpret("sgsn-Address", values[m]);
        EXPECT_EQ(OurValue(lines, "Address type"), 0) << values[m];
        EXPECT_EQ(OurValue(lines, "Address length"), 4) << values[m];
        EXPECT_EQ(OurText(lines, "IPv4 address"), rows[m]) << values[m];
    }
}

// The calling party's category of the sixth CAMEL sample (an InitialDP),
// and the same frame with other categories, spare and reserved codes
// included: the value as tshark reads it.
TEST_F(ValueOracle, CallingPartysCategoriesGiveTsharksValue) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    // The category's tag [5], length 1, value 0A (ordinary subscriber).
    const std::vector<std::string> values = {"85010A", "850100", "850101", "85010D",
                                             "85010F", "8501E0", "8501FE", "85010B"};
    const auto rows = TsharkOnRewrittenFrame("derived_tcap_camel_wiki_samples.pcap", 5, values,
                                             "camel.callingPartysCategory");
    ASSERT_EQ(rows.size(), values.size());
    // The category is read as an ISUP parameter, with the shipped ISUP table.
    qd.SaveIsupConfigFileName(
        (std::filesystem::path(platform::ProgramFolder()) / "ICF" / "ISUP" / "ISUP.ICF").string());
    for (std::size_t m = 0; m < values.size(); ++m) {
        const Lines lines = Interpret("callingPartysCategory", values[m].substr(4));
        // One line: "(ISUP) ... Value : <bits>, <value>, <meaning>".
        ASSERT_EQ(lines.size(), 1u) << values[m];
        const std::string& line = lines[0];
        ASSERT_TRUE(line.starts_with("(ISUP)")) << line;
        const auto comma = line.find(", ", line.find(" : "));
        ASSERT_NE(comma, std::string::npos) << line;
        EXPECT_EQ(std::stol(line.substr(comma + 2)), Number(rows[m])) << line;
    }
}

// The USSD data coding scheme of the first MAP sample (a
// ProcessUnstructuredSS-Request) and the same frame with a scheme of each
// coding group: group, language, character set and message class as tshark
// reads them.
TEST_F(ValueOracle, UssdDataCodingSchemesGiveTsharksFields) {
    if (!HaveTool("text2pcap")) GTEST_SKIP() << "text2pcap not installed";
    const std::vector<std::string> values = {"04010F", "040101", "04010E", "040110", "040111",
                                             "040124", "040140", "040159", "04017E", "0401F6",
                                             "0401F1", "040190", "040133"};
    std::vector<std::string> fields = {"gsm_map.cbs.coding_grp", "gsm_map.cbs.coding_grp0_lang",
                                       "gsm_map.cbs.coding_grp4_7_char_set",
                                       "gsm_map.cbs.coding_grp4_7_class",
                                       "gsm_map.cbs.gsm_map_cbs_coding_grp15_class"};
    std::vector<std::vector<std::string>> columns;
    for (const std::string& field : fields) {
        columns.push_back(
            TsharkOnRewrittenFrame("derived_tcap_map_wiki_samples.pcap", 0, values, field));
        ASSERT_EQ(columns.back().size(), values.size()) << field;
    }
    for (std::size_t m = 0; m < values.size(); ++m) {
        const Lines lines = Interpret("ussd-DataCodingScheme", values[m].substr(4));
        const auto group = Number(columns[0][m]);
        EXPECT_EQ(OurValue(lines, "Coding group"), group) << values[m];
        // The fields tshark shows for the group (the class only when the
        // scheme says one is present).
        const std::pair<std::size_t, const char*> shown[] = {
            {1, "Language"}, {2, "Character set"}, {3, "Message class"}, {4, "Message class"}};
        for (const auto& [column, label] : shown) {
            if (columns[column][m].empty()) continue;
            EXPECT_EQ(OurValue(lines, label), Number(columns[column][m])) << values[m] << label;
        }
    }
}

// Values no corpus frame carries, checked field by field: IPv6 and odd GSN
// addresses, access point names (a label that runs past the end, a
// control character), PDP types of both organisations, the three
// subscribed QoS octets and an ellipsoid point with uncertainty circle.
TEST_F(ValueOracle, GprsValuesGiveTheirFields) {
    struct Case {
        const char* name;
        const char* value;
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {"sgsn-Address", "5020010DB8000000000000000000000001", "IPv6 address", "2001:db8::1"},
        {"sgsn-Address", "50FE800000000000000202B3FFFE1E8329", "IPv6 address",
         "fe80::202:b3ff:fe1e:8329"},
        {"sgsn-Address", "0304010203", "Address", "04010203"},
        {"apn", "08696E7465726E6574066D6E63303031066D63633030310467707273", "Access point name",
         "internet.mnc001.mcc001.gprs"},
        {"apn", "03696D73", "Access point name", "ims"},
        {"apn", "0561620763", "Access point name", "ab c"},
        {"apn", "09616263", "Access point name", "abc"},
        {"pdp-Type", "F121", "PDP type number", "00100001, 33, IPv4 address"},
        {"pdp-Type", "F157", "PDP type number", "01010111, 87, IPv6 address"},
        {"pdp-Type", "F001", "PDP type number", "00000001, 1, PPP"},
        {"pdp-Type", "F18D", "PDP type organisation", "....0001, 1, IETF"},
        {"qos-Subscribed", "235272", "Delay class", "..100..., 4, Delay class 4 (best effort)"},
        {"qos-Subscribed", "235272", "Reliability class",
         ".....011, 3, Unacknowledged GTP and LLC; Acknowledged RLC, Protected data"},
        {"qos-Subscribed", "235272", "Peak throughput", "0101...., 5, Up to 16 000 octet/s"},
        {"qos-Subscribed", "235272", "Precedence class", ".....010, 2, Normal priority"},
        {"qos-Subscribed", "23521F", "Mean throughput", "...11111, 31, Best effort"},
        {"locationEstimate", "103AE147F1C71C0A", "Type of shape",
         "0001...., 1, Ellipsoid point with uncertainty Circle"},
        {"locationEstimate", "103AE147F1C71C0A", "Degrees of latitude", "3858759, 41.399993"},
        {"locationEstimate", "10BAE147F1C71C0A", "Degrees of latitude", "3858759, -41.399993"},
        {"locationEstimate", "103AE147F1C71C0A", "Degrees of longitude", "-932068, -20.000010"},
        {"locationEstimate", "103AE147F1C71C0A", "Uncertainty code", ".0001010, 10, 15.9 m"},
    };
    for (const Case& c : cases) {
        const Lines lines = Interpret(c.name, c.value);
        EXPECT_EQ(OurText(lines, c.label), c.text) << c.name << " " << c.value;
    }
    // Bounded reads: a value cut short prints what it has.
    EXPECT_EQ(OurText(Interpret("sgsn-Address", "04C0A8"), "Address"), "C0A8");
    EXPECT_EQ(OurText(Interpret("qos-Subscribed", "23"), "Delay class"),
              "..100..., 4, Delay class 4 (best effort)");
    EXPECT_EQ(Interpret("pdp-Type", "F1").size(), 1u);
}

// ApplyCharging's aChBillingChargingCharacteristics is an OCTET STRING that
// holds a BER message of its own: the shipped CAP folders name it NONSEQ-CON
// and carry its module, so its durations print as numbers, as tshark shows
// them.
TEST_F(ValueOracle, ApplyChargingCharacteristicsGiveTsharksDurations) {
    const std::filesystem::path cap =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1" / "CAP";
    const std::string corpusValue = "A0058003008CA0";
    const auto theirs =
        Split(RunCommand("tshark -r '" + Capture("derived_tcap_camel_wiki_samples.pcap") + "' " +
                         kUserDltTcap + " -T fields -e camel.maxCallPeriodDuration 2>/dev/null"),
              '\n');
    std::string tsharkDuration;
    for (const std::string& row : theirs)
        if (!row.empty()) tsharkDuration = row;
    ASSERT_EQ(tsharkDuration, "36000");
    struct Case {
        const char* version;
        std::string hex;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"V2", corpusValue, {"maxCallPeriodDuration " + tsharkDuration}},
        // Phase 2's release flag is a sequence holding the tone.
        {"V2", "A00D8003008CA0A1030101FF820102",
         {"maxCallPeriodDuration 36000", "tone  TRUE", "tariffSwitchInterval 2"}},
        {"V3", "A00B8003008CA08101FF830101",
         {"maxCallPeriodDuration 36000", "releaseIfdurationExceeded  TRUE", "tone  TRUE"}},
        // Phase 4's audible indicator: a burst list.
        {"V4", "A0108002012C8101FFA307A105800114A100",
         {"maxCallPeriodDuration 300", "releaseIfdurationExceeded  TRUE", "warningPeriod 20"}},
    };
    for (const Case& c : cases) {
        const auto module = cap / c.version / "aChBillingChargingCharacteristics.ASN1.txt";
        const std::string printed = PrintInterpreted(module.string(), c.hex);
        for (const std::string& line : c.expected)
            EXPECT_NE(printed.find(line), std::string::npos)
                << c.version << " " << c.hex << ": " << line << "\n"
                << printed;
    }
    // Every shipped CAP folder that has ApplyCharging names the value.
    for (const char* version : {"V2", "V3", "V4"}) {
        std::ifstream in(cap / version / "CAP.PARA.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find(":NONSEQ-CON\naChBillingChargingCharacteristics"), std::string::npos)
            << version;
    }
}

}  // namespace
}  // namespace paraminterptest
