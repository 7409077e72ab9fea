// Object identifiers: the "OID" keyword's hex, dotted and named-arc lines,
// and the naming tree's branches by dotted form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paraminterp/ObjectIdentifiers.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using Lines = std::vector<std::string>;

class OidKeyword : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("O.PARA.txt", ":OID\napplicationContextName\n");
        Load(Write("O.ASN1.txt", ""));
    }
};

TEST_P(OidKeyword, PrintsHexDottedAndNamedArcs) {
    struct Case {
        const char* what;
        const char* hex;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"a MAP context and its version",
         "04000001001503",
         {"Hex OID = 04000001001503", "Dec OID = 0.4.0.0.1.0.21.3",
          "          { itu-t(0) | ccitt(0) | itu-r(0),", "           identified-organization(4),",
          "           etsi(0),", "           mobileDomain(0),",
          "           gsm-Network(1) | umts-Network(1),", "           applicationContext(0),",
          "           shortMsgMO-Relay(21),", "           version3(3)}"}},
        {"a CAP context counts its version from 0",
         "04000001003202",
         {"Hex OID = 04000001003202", "Dec OID = 0.4.0.0.1.0.50.2",
          "          { itu-t(0) | ccitt(0) | itu-r(0),", "           identified-organization(4),",
          "           etsi(0),", "           mobileDomain(0),",
          "           gsm-Network(1) | umts-Network(1),", "           applicationContext(0),",
          "           cap-gsmssf-to-gsmscf(50),", "           version3(2)}"}},
        {"iso without a row of ours",
         "2A03",
         {"Hex OID = 2A03", "Dec OID = 1.2.3", "          { iso(1),", "           unknwon(2),",
          "           unknwon(3)}"}},
        {"joint-iso-itu-t names nothing below it",
         "813403",
         {"Hex OID = 813403", "Dec OID = 2.100.3",
          "          { joint-iso-itu-t(2) | joint-iso-ccitt(2),", "           unknwon(100),",
          "           unknwon(3)}"}},
        {"an odd number of hex digits: no dotted form, no list",
         "0400000",
         {"Hex OID = 0400000", "Dec OID = "}},
        {"an arc too large for 64 bits makes no dotted form",
         "04FFFFFFFFFFFFFFFFFF7F",
         {"Hex OID = 04FFFFFFFFFFFFFFFFFF7F", "Dec OID = "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Interpret("applicationContextName", c.hex, "OBJECT IDENTIFIER"), c.lines)
            << c.what;
}

INSTANTIATE_TEST_SUITE_P(Programs, OidKeyword,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return ProgramName(test.param); });

TEST(OidNameList, NamesTheTreesBranches) {
    const std::string itu = "{ itu-t(0) | ccitt(0) | itu-r(0), ";
    const std::string mapContext = itu +
                                   "identified-organization(4), etsi(0), mobileDomain(0), "
                                   "gsm-Network(1) | umts-Network(1), applicationContext(0), ";
    const std::string gsmNetwork = itu +
                                   "identified-organization(4), etsi(0), mobileDomain(0), "
                                   "gsm-Network(1) | umts-Network(1), ";
    const std::string cs1 = itu +
                            "identified-organization(4), etsi(0), inDomain(1), "
                            "in-Network(1) | in-network(1), cs1(1), ";
    const std::string ours = "{ iso(1), member-body(2), bsi(826), disc(0), varnholm(1249), ";
    struct Case {
        const char* dotted;
        std::string list;
    };
    const std::vector<Case> cases = {
        {"0", "{ itu-t(0) | ccitt(0) | itu-r(0)}"},
        {"7.1", "{ unknwon(7), unknwon(1)}"},
        {"", ""},
        // Q.773 dialogue syntaxes, by the whole rest after q 773.
        {"0.0.17.773.1.1.1",
         itu + "recommendation(0), q(17), 773(773), as(1), dialoguePDU(1), version1(1)}"},
        {"0.0.17.773.1.2.1",
         itu + "recommendation(0), q(17), 773(773), as(1), unidialoguePDU(2), version1(1)}"},
        {"0.0.17.773.1.2.2",
         itu + "recommendation(0), q(17), 773(773), unknwon(1), unknwon(2), unknwon(2)}"},
        {"0.0.1.1.1.1.1",
         itu + "recommendation(0), a(1), 1(1), unknwon(1), unknwon(1), unknwon(1)}"},
        {"0.0.26.774", itu + "recommendation(0), z(26), unknwon(774)}"},
        {"0.0.27.1", itu + "recommendation(0), unknwon(27), unknwon(1)}"},
        {"0.9.1", itu + "data(9), unknwon(1)}"},
        {"0.6", itu + "unknwon(6)}"},
        // MAP contexts: an unnamed context still leads to the version arc.
        {"0.4.0.0.1.0.4.2", mapContext + "unknwon(4), version2(2)}"},
        {"0.4.0.0.1.0.19.5",
         mapContext + "networkUnstructuredSSContext(19) | networkUnstructuredSs(19), unknwon(5)}"},
        {"0.4.0.0.1.0.1.0", mapContext + "networkLocUp(1), unknwon(0)}"},
        {"0.4.0.0.1.0.52.0", mapContext + "cap-gsmSRF-to-gsmscf(52), version1(0)}"},
        {"0.4.0.0.1.0.51.4", mapContext + "cap-assist-handoff-gsmssf-to-gsmscf(51), unknwon(4)}"},
        {"0.4.0.0.1.0.21.3.1", mapContext + "shortMsgMO-Relay(21), version3(3), unknwon(1)}"},
        {"0.4.0.0.1.0.21", mapContext + "shortMsgMO-Relay(21)}"},
        {"0.4.0.0.1.1.1.1", gsmNetwork + "abstractSyntax(1), map-DialoguePDU(1), version1(1)}"},
        {"0.4.0.0.1.1.5.2",
         gsmNetwork + "abstractSyntax(1), cap-GPRS-ReferenceNumber(5), version3(2)}"},
        {"0.4.0.0.1.1.2.1", gsmNetwork + "abstractSyntax(1), cap-u-abort-reason(2), unknwon(1)}"},
        {"0.4.0.0.1.20.5.61", gsmNetwork + "cAP3(20) | cap3(20), ac(5), id-as-sms-AS(61)}"},
        {"0.4.0.0.1.21.3.6",
         gsmNetwork + "cAP3OE(21) | cap3OE(21), ac(3), id-ac-CAP-gsmSSF-scfAssistHandoffAC(6)}"},
        {"0.4.0.0.1.23.3.4", gsmNetwork + "cap4OE(23), ac(3), id-ac-CAP-gsmSSF-scfGenericAC(4)}"},
        {"0.4.0.0.1.22.3", gsmNetwork + "cap4(22), unknwon(3)}"},
        {"0.4.0.0.2.1",
         itu + "identified-organization(4), etsi(0), mobileDomain(0), gsm-Access(2), unknwon(1)}"},
        // INAP CS1: only a single 0 after the context is its version.
        {"0.4.0.1.1.1.2.0", cs1 + "cs1-ip-to-scp(2), version1(0)}"},
        {"0.4.0.1.1.1.0.0.0", cs1 + "cs1-ssp-to-scp(0), unknwon(0), unknwon(0)}"},
        {"0.4.0.1.1.1.1.1", cs1 + "cs1-assist-handoff-ssp-to-scp(1), unknwon(1)}"},
        {"0.4.0.1.1.1.3", cs1 + "unknwon(3)}"},
        // Our own rows under iso, by the whole rest.
        {"1.2.826.0.1249.51.1.0.1.3.1",
         ours + "inDomain(51), inNetwork(1), capabilitySet1(0), ac(1), cs1-scp-to-ssp(3), "
                "revisionB(1)}"},
        {"1.2.826.0.1249.51.1.1.1.6.0",
         ours + "inDomain(51), inNetwork(1), capabilitySet1plus(1), ac(1), "
                "cs1plus-ssp-to-scp-service-management(6), revisionA(0)}"},
        {"1.2.826.0.1249.51.1.1.1.8.0",
         ours + "inDomain(51), inNetwork(1), capabilitySet1plus(1), ac(1), "
                "cs1plus-scp-to-ssp-traffic-limitation(8), revisionA(0)}"},
        {"1.2.826.0.1249.58.1.1.8.3",
         ours + "gsmNetworkApplicationsDefinitions(58), gsm-Map(1), gsm-Map-AC(1), "
                "vrnLocationSvc\?\?\?\?(8), version3(3)}"},
        {"1.2.826.0.1249.58.61.54.1",
         ours + "gsmNetworkApplicationsDefinitions(58), varnholmMOVRIN(61), "
                "varnholmDUNVEL-ReferenceNumber(54), version1(1)}"},
        {"1.2.826.0.1249.51.1.2.1.0.0",
         "{ iso(1), unknwon(2), unknwon(826), unknwon(0), unknwon(1249), unknwon(51), unknwon(1), "
         "unknwon(2), unknwon(1), unknwon(0), unknwon(0)}"},
        {"1.2.826.0.1249.58.1.0.0",
         "{ iso(1), unknwon(2), unknwon(826), unknwon(0), unknwon(1249), unknwon(58), unknwon(1), "
         "unknwon(0), unknwon(0)}"},
        // Arcs beyond 64 bits never wrap to a small number.
        {"0.18446744073709551620.0", itu + "unknwon(18446744073709551620), unknwon(0)}"},
        {"0.4.0.0.1.0.18446744073709551637.3",
         mapContext + "unknwon(18446744073709551637), version3(3)}"},
        {"0.4.0.0.1.0.21.18446744073709551619",
         mapContext + "shortMsgMO-Relay(21), unknwon(18446744073709551619)}"},
        {"18446744073709551616.1", "{ unknwon(18446744073709551616), unknwon(1)}"},
    };
    for (const Case& c : cases) EXPECT_EQ(quorvan::OidNameList(c.dotted), c.list) << c.dotted;
}

}  // namespace
}  // namespace paraminterptest
