// The MAP service-code keywords ("GSM-SS-CODE", "GSM-BS", "GSM-TS",
// "GSM-SS-STATUS", "GSM-FW-OPT") by MAP version: the trace decoder with the
// version of its dialogue, and the file decoder, which answers version 3.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/QuorvanScriptHost.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using Lines = std::vector<std::string>;

// The trace decoder's host in a dialogue of the given MAP version.
class MapVersionHost final : public quorvan::QuorvanScriptHost {
  public:
    MapVersionHost(quorvan::QuorvanDecoder& qd, int version)
        : QuorvanScriptHost(qd), version_(version) {}
    int GetMapVersion() override { return version_; }

  private:
    int version_;
};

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
                quorvan::InstallProgramHost(qd, std::make_unique<MapVersionHost>(qd, c.version));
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

}  // namespace
}  // namespace paraminterptest
