// The MAP service-code keywords ("GSM-SS-CODE", "GSM-BS", "GSM-TS",
// "GSM-SS-STATUS", "GSM-FW-OPT") by MAP version: the trace decoder with the
// version of its dialogue, and the file decoder, which answers version 3.
#include <gtest/gtest.h>

#include <map>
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
    ":GSM-SS-CODE\nss-Code\n:GSM-BS\nbearerService\n:GSM-TS\nteleservice\n"
    ":GSM-SS-STATUS\nss-Status\n:GSM-FW-OPT\nforwardingOptions\n";

struct Case {
    const char* name;
    const char* value;
    int version;  // 0: the file decoder
    Lines lines;
};

class ServiceCodes : public ParamInterpFixture {
  protected:
    void SetUp() override {
        Write("S.PARA.txt", kParaText);
        Load(Write("S.ASN1.txt", ""));
    }
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            if (c.version == 0) {
                Use(Program::kDorvant);
            } else {
                UseContext(c.version, 2);
            }
            EXPECT_EQ(Interpret(c.name, c.value), c.lines)
                << c.name << " " << c.value << " version " << c.version;
        }
    }
};

TEST_F(ServiceCodes, CodesByVersion) {
    Check({
        {"ss-Code", "21", 0, {"cfu"}},
        {"ss-Code", "45", 0, {"ss-unknown"}},
        {"ss-Code", "F0", 0, {"allPLMN-specificSS"}},
        {"ss-Code", "F1", 1, {"plmn-specificSS-1"}},
        {"ss-Code", "FF", 2, {"plmn-specificSS-F"}},
        {"ss-Code", "2A", 4, {"cfnry"}},
        {"ss-Code", "9B00", 3, {"bicRoam"}},
        {"ss-Code", "21", 5, {""}},
        {"ss-Code", "21", 6, {"ss-unknown"}},
        {"ss-Code", "2a", 3, {"ss-unknown"}},
        {"ss-Code", "", 3, {"ss-unknown"}},
        {"bearerService", "1F", 0, {"general-dataCDS"}},
        {"bearerService", "58", 1, {"allDataCircuitSynchronous "}},
        {"bearerService", "D0", 2, {"allPLMN-specificBS"}},
        {"bearerService", "DA", 3, {"plmn-specificBS-A"}},
        {"bearerService", "19", 3, {"bearerService-unknown"}},
        {"bearerService", "1F", 4, {"bearerService-unknown"}},
        {"bearerService", "1F", 5, {"bearerService-unknown"}},
        {"bearerService", "1F", 6, {"bearerService-unknown"}},
        {"teleservice", "11", 0, {"telephony"}},
        {"teleservice", "80", 1, {"allTeleservices-ExeptSMS"}},
        {"teleservice", "DF", 2, {"plmn-specificTS-F"}},
        {"teleservice", "13", 3, {"teleService-unknown"}},
        {"teleservice", "11", 4, {"teleService-unknown"}},
        {"teleservice", "", 3, {"teleService-unknown"}},
    });
}

TEST_F(ServiceCodes, StatusByVersion) {
    const Lines tail = {"P bit       : .....1.., 1, Provisioned",
                        "R bit       : ......0., 0, Not registered",
                        "A bit       : .......1, 1, Active"};
    Lines v3 = {"Spare       : 0000...., 0, spare", "Q bit       : ....1..., 1, Queiscent"};
    v3.insert(v3.end(), tail.begin(), tail.end());
    Lines v1 = {"Spare       : 0000...., 0, spare", "Spare       : ....1..., 1, spare"};
    v1.insert(v1.end(), tail.begin(), tail.end());
    Check({
        {"ss-Status", "0D", 0, v3},
        {"ss-Status", "0D", 3, v3},
        {"ss-Status", "0D", 1, v1},
        {"ss-Status", "0D", 2, v1},
        {"ss-Status",
         "F2",
         3,
         {"Spare       : 1111...., 15, spare", "Q bit       : ....0..., 0, Not queiscent",
          "P bit       : .....0.., 0, Not provisioned", "R bit       : ......1., 1, Registered",
          "A bit       : .......0, 0, Not active"}},
        {"ss-Status", "0D", 4, {}},
        {"ss-Status", "0D", 5, {}},
    });
}

TEST_F(ServiceCodes, ForwardingOptionsByVersion) {
    Check({
        {"forwardingOptions",
         "C4",
         0,
         {"notification to forwarding party : 1......., 1, notification",
          "redirecting presentation         : .1......, 1, presentation",
          "notification to calling party    : ..0....., 0, no notification",
          "spare                            : ...0...., 0, spare",
          "forwarding reason                : ....01.., 1, ms busy",
          "spare                            : ......00, 0, spare"}},
        {"forwardingOptions",
         "2F",
         3,
         {"notification to forwarding party : 0......., 0, no notification",
          "redirecting presentation         : .0......, 0, no presentation",
          "notification to calling party    : ..1....., 1, notification",
          "spare                            : ...0...., 0, spare",
          "forwarding reason                : ....11.., 3, unconditional when used in a SRI "
          "Result, or call deflection when used in a RCH Argument",
          "spare                            : ......11, 3, spare"}},
        {"forwardingOptions",
         "C4",
         2,
         {"notification to forwarding party : 1......., 1, notification",
          "spare                            : .1......, 1, spare",
          "notification to calling party    : ..0....., 0, no notification",
          "spare                            : ...0...., 0, spare",
          "forwarding reason                : ....01.., 1, ms busy",
          "spare                            : ......00, 0, spare"}},
        {"forwardingOptions",
         "CC",
         1,
         {"notification to forwarding party : 11......, 3",
          "notification to calling party    : ..00...., 0, no notification",
          "forwarding reason                : ....11.., 3, unconditional",
          "spare                            : ......00, 0, spare"}},
        {"forwardingOptions",
         "98",
         1,
         {"notification to forwarding party : 10......, 2, notification",
          "notification to calling party    : ..01...., 1, notification",
          "forwarding reason                : ....10.., 2, no reply",
          "spare                            : ......00, 0, spare"}},
        {"forwardingOptions", "C4", 4, {}},
        {"forwardingOptions", "C4", 5, {}},
        {"forwardingOptions", "C4", 0x10, {}},
    });
}

// The names of tshark's value lists: every code either program names is
// tshark's name, and every code tshark names is named, but where our names
// are our own.
TEST_F(ServiceCodes, CodeNamesAreTsharks) {
    if (!asn1test::HaveTool("tshark")) GTEST_SKIP() << "tshark not installed";
    Use(Program::kDorvant);
    const std::map<std::string, std::string> parameters = {
        {"gsm_map.ss_Code", "ss-Code"},
        {"gsm_map.bearerService", "bearerService"},
        {"gsm_map.teleservice", "teleservice"}};
    std::map<std::string, std::map<int, std::string>> theirs;
    for (const std::string& line :
         asn1test::Split(asn1test::RunCommand("tshark -G values 2>/dev/null | grep "
                                              "'gsm_map[.]\\(ss_Code\\|bearerService\\|"
                                              "teleservice\\)\t'"),
                         '\n')) {
        const auto cells = asn1test::Split(line, '\t');
        if (cells.size() != 4 || cells[0] != "V" || !parameters.contains(cells[1])) continue;
        // Supplementary services carry a description after " - ".
        theirs[cells[1]][std::stoi(cells[2])] = cells[3].substr(0, cells[3].find(" - "));
    }
    // Our own names: the two own forms, and the supplementary-service
    // names of our table where tshark words them otherwise or lists a code
    // we do not.
    const std::map<std::pair<std::string, int>, std::string> own = {
        {{"gsm_map.bearerService", 0x58}, "allDataCircuitSynchronous "},
        {{"gsm_map.teleservice", 0x80}, "allTeleservices-ExeptSMS"},
        {{"gsm_map.ss_Code", 0x28}, "allConditionalForwardingSS"},
        {{"gsm_map.ss_Code", 0x45}, "ss-unknown"},
        {{"gsm_map.ss_Code", 0x60}, "allCommunityOfInterest-SS"},
        {{"gsm_map.ss_Code", 0x71}, "aoc(info)"},
        {{"gsm_map.ss_Code", 0x72}, "aoc(chg)"},
        {{"gsm_map.ss_Code", 0x90}, "allBarringSS"},
        {{"gsm_map.ss_Code", 0xB5}, "ss-unknown"},
    };
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const auto& [field, name] : parameters) {
        ASSERT_FALSE(theirs[field].empty()) << field;
        for (int code = 0; code < 256; ++code) {
            const std::string value = {kHex[code >> 4], kHex[code & 15]};
            const auto ours = Interpret(name, value);
            ASSERT_EQ(ours.size(), 1u);
            std::string expected = ours[0].ends_with("-unknown") ? ours[0] : "<none>";
            if (const auto it = theirs[field].find(code); it != theirs[field].end())
                expected = it->second;
            // tshark writes the PLMN-specific supplementary services' digit
            // in lower case; our table in upper case.
            if (field == "gsm_map.ss_Code" && code > 0xF9)
                expected.back() = static_cast<char>(std::toupper(expected.back()));
            if (const auto it = own.find({field, code}); it != own.end()) expected = it->second;
            EXPECT_EQ(ours[0], expected) << field << " " << value;
        }
    }
}

// A TCAP Begin of a MAP version 3 dialogue (subscriber data management)
// whose insertSubscriberData carries one forwarding feature: telephony, the
// SS status and the forwarding options.
std::string InsertSubscriberData(std::uint8_t status, std::uint8_t options) {
    const auto tlv = [](int tag, const std::string& body) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const std::size_t n = body.size() / 2;
        return std::string{kHex[tag >> 4], kHex[tag & 15], kHex[n >> 4], kHex[n & 15]} + body;
    };
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto octet = [](std::uint8_t o) { return std::string{kHex[o >> 4], kHex[o & 15]}; };
    const std::string feature =
        tlv(0x30, "830111" + tlv(0x84, octet(status)) + tlv(0x86, octet(options)));
    const std::string argument = tlv(0x30, tlv(0xA7, tlv(0xA0, "040121" + tlv(0x30, feature))));
    const std::string component = tlv(0x6C, tlv(0xA1, "020101020107" + argument));
    const std::string dialogue = tlv(
        0x6B, tlv(0x28, "060700118605010101" + tlv(0xA0, tlv(0x60, "80020780" + tlv(0xA1,
                                                                                    "06070400000100"
                                                                                    "1003")))));
    return tlv(0x62, "480400000001" + dialogue + component);
}

// The status bits and forwarding options of written MAP version 3 messages
// against tshark's fields.
TEST_F(ServiceCodes, StatusAndOptionsAgreeWithTshark) {
    if (!asn1test::HaveTool("tshark") || !asn1test::HaveTool("text2pcap"))
        GTEST_SKIP() << "tshark or text2pcap not installed";
    Use(Program::kDorvant);
    const std::uint8_t values[][2] = {{0x0D, 0xC4}, {0xF2, 0x2F}, {0x08, 0x88}, {0x07, 0x70}};
    std::string text;
    for (const auto& v : values) {
        text += "0000";
        const std::string hex = InsertSubscriberData(v[0], v[1]);
        for (std::size_t i = 0; i < hex.size(); i += 2) text += " " + hex.substr(i, 2);
        text += "\n";
    }
    Write("ss.txt", text);
    asn1test::RunCommand("text2pcap -q -l 147 '" + Path("ss.txt") + "' '" + Path("ss.pcap") +
                         "' 2>/dev/null");
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"gsm_map.ss_status_q_bit", "Q bit"},
        {"gsm_map.ss_status_p_bit", "P bit"},
        {"gsm_map.ss_status_r_bit", "R bit"},
        {"gsm_map.ss_status_a_bit", "A bit"},
        {"gsm_map.notification_to_forwarding_party", "notification to forwarding party"},
        {"gsm_map.redirecting_presentation", "redirecting presentation"},
        {"gsm_map.notification_to_calling_party", "notification to calling party"},
        {"gsm_map.forwarding_reason", "forwarding reason"},
    };
    std::string command =
        "tshark -r '" + Path("ss.pcap") +
        "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"tcap\",\"0\",\"\",\"0\",\"\"' "
        "-T fields -e gsm_map.ext_Teleservice";
    for (const auto& [field, label] : fields) command += " -e " + field;
    const auto rows = asn1test::Split(asn1test::RunCommand(command + " 2>/dev/null"), '\n');
    ASSERT_EQ(rows.size(), std::size(values));
    std::map<std::string, int> compared;
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const auto cells = asn1test::Split(rows[m] + "\t", '\t');
        ASSERT_GE(cells.size(), fields.size() + 1) << rows[m];
        EXPECT_EQ(Interpret("teleservice", "11"), Lines{"telephony"});
        EXPECT_EQ(cells[0], "17") << "telephony";
        static constexpr char kHex[] = "0123456789ABCDEF";
        const Lines status =
            Interpret("ss-Status", std::string{kHex[values[m][0] >> 4], kHex[values[m][0] & 15]});
        const Lines options = Interpret(
            "forwardingOptions", std::string{kHex[values[m][1] >> 4], kHex[values[m][1] & 15]});
        for (std::size_t k = 0; k < fields.size(); ++k) {
            // tshark leaves out a Q bit of 0.
            if (cells[k + 1].empty()) continue;
            const Lines& ours = k < 4 ? status : options;
            EXPECT_EQ(OurValue(ours, fields[k].second), Number(cells[k + 1]))
                << fields[k].first << " in message " << m + 1;
            ++compared[fields[k].first];
        }
    }
    for (const auto& [field, label] : fields) EXPECT_GT(compared[field], 0) << field;
}

}  // namespace
}  // namespace paraminterptest
