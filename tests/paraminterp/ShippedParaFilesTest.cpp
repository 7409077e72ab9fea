// The parameter-type files shipped beside the module files: every section
// names a keyword the interpretation knows, no name is listed twice, and
// the MAP, CAP and INAP operation modules find their folder's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "paraminterp/ParameterDecoders.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

namespace fs = std::filesystem;

const fs::path kAsn1Data = fs::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedParaFiles : public ParamInterpFixture {};

TEST_F(ShippedParaFiles, SectionsAreKnownKeywordsAndNamesAreUnique) {
    // The keywords only the PER printout interprets.
    const std::set<std::string> perKeywords = {"PLMN-ID", "DTAP"};
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAsn1Data)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".PARA.txt")) continue;
        ++files;
        quorvan::CParaType table;
        table.ReadText(ReadFile(entry.path()), entry.path().string(), ui);
        EXPECT_FALSE(table.Empty()) << name;
        std::set<std::string> names;
        for (const auto& e : table.Entries()) {
            // "IS41_" keywords go to the IS-41 decoders by their prefix.
            EXPECT_TRUE(quorvan::FindParameterDecoder(e.keyword) != nullptr ||
                        perKeywords.contains(e.keyword) || e.keyword.starts_with("IS41_"))
                << name << ": " << e.keyword;
            EXPECT_TRUE(names.insert(e.name).second) << name << ": " << e.name << " twice";
        }
    }
    EXPECT_GE(files, 8);
    EXPECT_TRUE(ui.Boxes().empty()) << BoxTexts().front();
}

TEST_F(ShippedParaFiles, OperationModulesFindTheirFoldersFile) {
    Use(Program::kDorvant);
    struct Case {
        const char* module;  // under data/ASN1
        const char* name;
        const char* value;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"MAP/V3/MAPV3OP010.ASN1.txt", "ss-Code", "21", {"cfu"}},
        {"MAP/V3/MAPV3OP007.ASN1.txt", "ext-Teleservice", "11", {"telephony"}},
        {"MAP/V3/MAPV3OP022.ASN1.txt",
         "cellGlobalIdOrServiceAreaIdFixedLength",
         "62F2100001000A",
         {"cellGlobalIdOrServiceAreaIdFixedLength : 262-01F-1-10"}},
        {"MAP/V2/MAPV2OP014.ASN1.txt",
         "forwardingOptions",
         "C4",
         {"notification to forwarding party : 1......., 1, notification",
          "redirecting presentation         : .1......, 1, presentation",
          "notification to calling party    : ..0....., 0, no notification",
          "spare                            : ...0...., 0, spare",
          "forwarding reason                : ....01.., 1, ms busy",
          "spare                            : ......00, 0, spare"}},
        {"CAP/V2/CAPV2OP000.ASN1.txt",
         "timeAndTimezone",
         "0270305101020340",
         {"Date : 2007-Mar-15", "Time : 10:20:30 ( GMT + 1 Hours and 0 Minutes.)"}},
        {"CAP/V3/CAPV3OP000.ASN1.txt",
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
        {"INAP/CS1/INAPCS1OP000.ASN1.txt",
         "calledPartyNumber",
         "01",
         {"Octet-1                                     : 00000001, 0x01",
          "Even/Odd indicator                          : 0......., 0, Even number of address "
          "signals",
          "Nature of address indicator                 : .0000001, 1, Subscriber number",
          "Address digits                              : None"}},
        // Rows written from the types of the modules: a name spelled in
        // lower case in its module, the called party numbers of a
        // destination routing address, an application-context name and a
        // location area identity (tshark: E.164 number 919028055000; called
        // party digits 123456; 0.4.0.0.1.0.50.1; MCC 262, MNC 01, LAC 1).
        {"MAP/V3/MAPV3OP071.ASN1.txt",
         "vlr-number",
         "91190982500500",
         {"Extension indicator         : 1......., 1, No Extension",
          "Nature of address indicator : .001...., 1, International number",
          "Numbering plan indicator    : ....0001, 1, ISDN/Telephony Number Plan (REC E.164)",
          "Address digits              : 919028055000, vlr-number"}},
        {"INAP/CS1/INAPCS1OP020.ASN1.txt",
         "destinationRoutingAddress",
         "0390214365",
         {"Octet-1                                     : 00000011, 0x03",
          "Even/Odd indicator                          : 0......., 0, Even number of address "
          "signals",
          "Nature of address indicator                 : .0000011, 3, National significant "
          "number",
          "Octet-2                                     : 10010000, 0x90",
          "Spare                                       : ....0000, 0",
          "Numbering plan indicator                    : .001...., 1, ISDN/Telephony Number Plan "
          "(REC E.164)",
          "Routing Indicator                           : 1......., 1, Routing to internal network "
          "not allowed",
          "Address digits                              : 123456, destinationRoutingAddress"}},
        {"CAP/V2/CAPV2OP000.ASN1.txt",
         "application-context-name",
         "04000001003201",
         {"Hex OID = 04000001003201", "Dec OID = 0.4.0.0.1.0.50.1",
          "          { itu-t(0) | ccitt(0) | itu-r(0),", "           identified-organization(4),",
          "           etsi(0),", "           mobileDomain(0),",
          "           gsm-Network(1) | umts-Network(1),", "           applicationContext(0),",
          "           cap-gsmssf-to-gsmscf(50),", "           version2(1)}"}},
        {"CAP/V4/CAPV4OP000.ASN1.txt",
         "laiFixedLength",
         "62F2100001",
         {"laiFixedLength : 262-01-1"}},
    };
    for (const Case& c : cases) {
        Load((kAsn1Data / c.module).string());
        EXPECT_EQ(Interpret(c.name, c.value), c.lines) << c.module;
    }
}

}  // namespace
}  // namespace paraminterptest
