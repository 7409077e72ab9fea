// The number and address keywords ("ADDR-STR", "ISDN-ADDR",
// "INAP-ISDN-ADDR", "INAP-CPN", "INAP-BNR", "INAP-REDIRINF",
// "INAP-FCALLIND") through the BER interpretation, in both programs, and the
// GSM address string through its script function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/CRunScript.h"
#include "script/QuorvanScriptHost.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kParaText =
    ":ADDR-STR\nmsisdn\n:ISDN-ADDR\nisdn\n:INAP-ISDN-ADDR\ninapIsdn\n:INAP-"
    "CPN\ncallingPartyNumber\n"
    ":INAP-BNR\ncalledPartyNumber\n:INAP-REDIRINF\nredirectionInformation\n"
    ":INAP-FCALLIND\nforwardCallIndicators\n";

struct Case {
    const char* what;
    const char* name;
    const char* value;
    Lines lines;
};

class NumberKeywords : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("N.PARA.txt", kParaText);
        Load(Write("N.ASN1.txt", ""));
    }
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_EQ(Interpret(c.name, c.value), c.lines) << c.what;
    }
};

TEST_P(NumberKeywords, GsmAddressString) {
    Check({
        {"international msisdn, the filler dropped",
         "msisdn",
         "9144F1",
         {"Extension indicator         : 1......., 1, No Extension",
          "Nature of address indicator : .001...., 1, International number",
          "Numbering plan indicator    : ....0001, 1, ISDN/Telephony Number Plan (REC E.164)",
          "Address digits              : 441, msisdn"}},
        {"nature 5 is 7-bit text, its letter F kept",
         "msisdn",
         "D0C4A211",
         {"Extension indicator         : 1......., 1, No Extension",
          "Nature of address indicator : .101...., 5, Alphanumeric, (coded according to GSM 7 bit "
          "default alphabet)",
          "Numbering plan indicator    : ....0000, 0, Unknown",
          "Address digits              : DEF, msisdn"}},
        {"digits A to E in the GSM set; one filler dropped, not two",
         "msisdn",
         "1CBADCFEFF",
         {"Extension indicator         : 0......., 0, Extension",
          "Nature of address indicator : .001...., 1, International number",
          "Numbering plan indicator    : ....1100, 12, Reserved",
          "Address digits              : *#abcFF, msisdn"}},
        {"plans 2, 5 and 7 are spare, 15 reserved for extension",
         "msisdn",
         "8F",
         {"Extension indicator         : 1......., 1, No Extension",
          "Nature of address indicator : .000...., 0, Unknown",
          "Numbering plan indicator    : ....1111, 15, Reserved for extension",
          "Address digits              : None"}},
        {"an empty value prints nothing", "msisdn", "", {}},
    });
}

TEST_P(NumberKeywords, IsdnAddresses) {
    Check({
        {"four-bit nature",
         "isdn",
         "B121F3",
         {"Nature of address indicator : 1011...., 11, 950+ call from local exchange carrier "
          "public station, hotel/motel or non-exchange access end office",
          "Numbering plan indicator    : ....0001, 1, ISDN/Telephony Number Plan (REC E.164)",
          "Address digits              : 123, isdn"}},
        {"nature 2 and a plan from 10 on",
         "isdn",
         "2C",
         {"Nature of address indicator : 0010...., 2, Unknown",
          "Numbering plan indicator    : ....1100, 12, Reserved for extension",
          "Address digits              : None"}},
        {"an empty value prints the None line", "isdn", "", {"Address digits              : None"}},
        {"INAP: own natures, plain swapped digits",
         "inapIsdn",
         "94BADCF3",
         {"Extension indicator         : 1......., 1, No Extension",
          "Nature of address indicator : .001...., 1, international number",
          "Numbering plan indicator    : ....0100, 4, Telex numbering plan (REC F.69)",
          "Address digits              : ABCD3, inapIsdn"}},
        {"INAP: an empty value prints the None line",
         "inapIsdn",
         "",
         {"Address digits              : None"}},
    });
}

TEST_P(NumberKeywords, IsupNumbers) {
    const Lines cpnFirst = {
        "Even/Odd indicator                          : 1......., 1, Odd number of address signals",
        "Nature of address indicator                 : .0000011, 3, National significant number",
        "Screening indicator                         : ......01, 1, User provided, verified and "
        "passed",
        "Addesss Presentation Restarticted Indicator : ....00.., 0, Presentation allowed",
        "Numbering plan indicator                    : .001...., 1, ISDN/Telephony Number Plan "
        "(REC E.164)",
        "Number incomplete indicator                 : 0......., 0, Complete",
    };
    Lines odd = cpnFirst;
    odd.push_back("Address digits                              : 12345, callingPartyNumber");
    Lines oddEmpty = cpnFirst;
    oddEmpty.push_back("Address digits                              : None");
    Check({
        {"odd number: the filler dropped", "callingPartyNumber", "83112143F5", odd},
        {"odd indicator and no digits: nothing cut", "callingPartyNumber", "8311", oddEmpty},
        {"called number, even",
         "calledPartyNumber",
         "03902143",
         {"Octet-1                                     : 00000011, 0x03",
          "Even/Odd indicator                          : 0......., 0, Even number of address "
          "signals",
          "Nature of address indicator                 : .0000011, 3, National significant number",
          "Octet-2                                     : 10010000, 0x90",
          "Spare                                       : ....0000, 0",
          "Numbering plan indicator                    : .001...., 1, ISDN/Telephony Number Plan "
          "(REC E.164)",
          "Routing Indicator                           : 1......., 1, Routing to internal network "
          "not allowed",
          "Address digits                              : 1234, calledPartyNumber"}},
        {"one-octet called number",
         "calledPartyNumber",
         "01",
         {"Octet-1                                     : 00000001, 0x01",
          "Even/Odd indicator                          : 0......., 0, Even number of address "
          "signals",
          "Nature of address indicator                 : .0000001, 1, Subscriber number",
          "Address digits                              : None"}},
        {"natures 112-126 national, 127 and 0 unknown",
         "callingPartyNumber",
         "70",
         {"Even/Odd indicator                          : 0......., 0, Even number of address "
          "signals",
          "Nature of address indicator                 : .1110000, 112, Reserved for national use",
          "Address digits                              : None"}},
        {"nature 127",
         "callingPartyNumber",
         "FF",
         {"Even/Odd indicator                          : 1......., 1, Odd number of address "
          "signals",
          "Nature of address indicator                 : .1111111, 127, Reserved/Uknown",
          "Address digits                              : None"}},
        {"nature 0",
         "calledPartyNumber",
         "80",
         {"Octet-1                                     : 10000000, 0x80",
          "Even/Odd indicator                          : 1......., 1, Odd number of address "
          "signals",
          "Nature of address indicator                 : .0000000, 0, Reserved/Uknown",
          "Address digits                              : None"}},
    });
}

TEST_P(NumberKeywords, IndicatorOctets) {
    Check({
        {"redirection information",
         "redirectionInformation",
         "0314",
         {"First octet                               : 00000011, 0x03",
          " Redirection indicator                    : .....011, 3, call diverted",
          " Spare                                    : ....0..., 0, Spare",
          " Original redirection reason              : 0000...., 0, unknown/not available",
          "Second octet                              : 00010100, 0x14",
          " Redirection counter                      : .....100, 4 redirections",
          " Spare                                    : ....0..., 0, Spare",
          " Redirection reason                       : 0001...., 1, user busy"}},
        {"redirection reasons beyond the table are spare",
         "redirectionInformation",
         "F7F0",
         {"First octet                               : 11110111, 0xF7",
          " Redirection indicator                    : .....111, 7, spare",
          " Spare                                    : ....0..., 0, Spare",
          " Original redirection reason              : 1111...., 15, spare",
          "Second octet                              : 11110000, 0xF0",
          " Redirection counter                      : .....000, 0 redirections",
          " Spare                                    : ....0..., 0, Spare",
          " Redirection reason                       : 1111...., 15, spare"}},
        {"redirection information of one octet", "redirectionInformation", "03", {}},
        {"redirection information of three octets", "redirectionInformation", "031400", {}},
        {"forward call indicators",
         "forwardCallIndicators",
         "E543",
         {"First octet                               : 11100101, 0xE5",
          " National or international call indicator : .......1, 1, Call to be treated as an "
          "international call",
          " End-to-end method indicator              : .....10., 2, SCCP method available",
          " Inteworking indicator                    : ....0..., 0, No interworking encountered",
          " End-to-end information indicatior        : ...0...., 0, No end-to-end information "
          "available",
          " ISDN User Part indicator                 : ..1....., 1, ISDN User Part used all the "
          "way",
          " ISDN User Part preference indicator      : 11......, 3, Spare",
          "Second octet                              : 01000011, 0x43",
          " ISDN access indicator                    : .......1, 1, Originating access ISDN",
          " SCCP method indicator                    : .....01., 1, connectionless method "
          "available (national use)",
          " Spare                                    : ....0..., 0, Spare",
          " Spare                                    : ..00...., 0, Spare",
          " VPN Call indicator (national use)        : 01......, 1, VPN call terminating to "
          "off-net"}},
        {"texts with their trailing blanks",
         "forwardCallIndicators",
         "0800",
         {"First octet                               : 00001000, 0x08",
          " National or international call indicator : .......0, 0, Call to be treated as a "
          "national call",
          " End-to-end method indicator              : .....00., 0, No end-to-end method "
          "available ",
          " Inteworking indicator                    : ....1..., 1, Interworking encountered ",
          " End-to-end information indicatior        : ...0...., 0, No end-to-end information "
          "available",
          " ISDN User Part indicator                 : ..0....., 0, ISDN User Part not used all "
          "the way",
          " ISDN User Part preference indicator      : 00......, 0, ISDN User Part preferred all "
          "the way",
          "Second octet                              : 00000000, 0x00",
          " ISDN access indicator                    : .......0, 0, Originating access non-ISDN",
          " SCCP method indicator                    : .....00., 0, no indication",
          " Spare                                    : ....0..., 0, Spare",
          " Spare                                    : ..00...., 0, Spare",
          " VPN Call indicator (national use)        : 00......, 0, Non-VPN call"}},
        {"forward call indicators of three octets", "forwardCallIndicators", "E54300", {}},
    });
}

INSTANTIATE_TEST_SUITE_P(Programs, NumberKeywords,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return ProgramName(test.param); });

// The script function prints through the printer, whatever the third
// argument says.
class AddressScript : public ParamInterpFixture {};

TEST_F(AddressScript, ScriptFunctionPrintsTheAddressLines) {
    const std::string script = Write(
        "A.txt",
        "Public Sub A()\n"
        "    Call PARA.DECODEGSMADDRESSSTRING(\"9144F1\", \"msisdn\", \"ISDN-AddressString\")\n"
        "    Call PARA.DECODEHEXOID(\"2A03\", \"oid\", \"\")\n"
        "End Sub\n");
    sink.Clear();
    quorvan::CRunScript run(quorvan::ProgramHost(qd));
    run.Run("", script, 0, -1);
    const std::string text = sink.Text();
    for (const char* line :
         {"Extension indicator         : 1......., 1, No Extension\r\n",
          "Address digits              : 441, msisdn\r\n", "Hex OID = 2A03\r\nDec OID = 1.2.3\r\n",
          "          { iso(1),\r\n           unknwon(2),\r\n           unknwon(3)}\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
}

}  // namespace
}  // namespace paraminterptest
