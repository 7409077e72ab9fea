// The IS-41 module file ASN1/IS41/ANSITCAP_IS41.ASN1.txt and its
// parameter-type file: an ANSI TCAP message through the dispatch hub (raw
// ":START_TCAP" data) with interpretation on, the file pair checked against
// each other and against the decoders, and a value reaching its IS-41
// decoder through the parameter-type file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"
#include "tcap/Is41Values.h"
#include "tcap/TcapSessionSeam.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/tcap/Is41Messages.h"

namespace {

using is41test::Invoke;
using is41test::Package;
using is41test::Tlv;

std::string ReadFile(const std::string& name) {
    std::ifstream in(quorvan::ResolvePath(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Is41ModuleTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
        quorvan::InitIs41Tables(qd);
        qd.SetRequestUserInput(false);
    }
    void Raw(const std::string& hex) { Feed({":RAW_DECODE_ON", ":START_TCAP", hex, ""}); }
};

TEST_F(Is41ModuleTest, QueryInterpretedAgainstTheModule) {
    qd.SetInterpretTcapAsn1(true);
    Raw(Package("E2", "00000001",
                Invoke("E9", "01", "090D",
                       Tlv("F2", Tlv("88", "2143658709") + Tlv("95", "000A05") +
                                     Tlv("DF 81 74", "0311032143F5") +
                                     Tlv("BF 82 18", Tlv("9F 82 15", "5A2B0A000000"))))));
    const std::string out = Output();
    for (const char* line :
         {"ASN.1 Module : ", "ANSITCAP_IS41.ASN1.txt", "Operation Code - Tag (#5)",
          "090D, IS41_RegistrationNotification",
          "WIN Capability ('set' Constructor Parameter) - Tag (#10)",
          "#0     : PackageType queryWithPerm ::=", "#1     :   identifier 00000001'H",
          "#5     :       operationCode private 2317",
          "#7     :         mobileIdentificationNumber 2143658709'H",
          "#9     :         callingPartyIdentificationI 0311032143F5'H",
          "#10    :         winCapability",
          "#11    :           triggerCapability 5A2B0A000000'H"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    }
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(Is41ModuleTest, ParameterTypesNameModuleMembersAndDecoders) {
    const std::string module = ReadFile("\\ASN1\\IS41\\ANSITCAP_IS41.ASN1.txt");
    const std::string para = ReadFile("\\ASN1\\IS41\\ANSITCAP_IS41.PARA.txt");
    ASSERT_FALSE(module.empty());
    ASSERT_FALSE(para.empty());
    std::set<std::string> decoders;
    for (const auto group : {quorvan::Is41NumberDecoders(), quorvan::Is41FeatureDecoders(),
                             quorvan::Is41CodeDecoders()})
        for (const auto& d : group) decoders.insert(std::string(d.type));
    EXPECT_EQ(decoders.size(), 47u);
    // One section per decoder; every name listed is a member of the
    // parameter set and listed once.
    std::set<std::string> sections;
    std::map<std::string, int> names;
    std::istringstream lines(para);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == ':') {
            EXPECT_TRUE(sections.insert(line.substr(1)).second) << line;
            continue;
        }
        ++names[line];
        EXPECT_NE(module.find("\n    " + line + " ["), std::string::npos) << line;
    }
    EXPECT_EQ(sections, decoders);
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
}

TEST_F(Is41ModuleTest, ValueReachesItsDecoderThroughTheParameterTypeFile) {
    auto& files = quorvan::ParaFilesOf(qd);
    quorvan::LoadParaFileForAsn1Module(
        files, quorvan::ResolvePathString("\\ASN1\\IS41\\ANSITCAP_IS41.ASN1.txt"), ui);
    quorvan::DecoderAsn1Host host{qd};
    quorvan::CASN1 list(host);
    list.StoreHexOctetString("9503000A05");
    list.DecodeBER();
    list.SetInterpretationCursor(0);
    std::string folder;
    quorvan::DecodeParameterByType(host, list, "mscid", "", "000A05", "OCTET STRING", folder);
    EXPECT_EQ(list.Entry(0).strValueLines,
              (std::vector<std::string>{"MSCID = 10-5", " System ID (SID)      = 0x000A, 10",
                                        " Switch Number (SWNO) = 0x05, 5"}));
}

}  // namespace
