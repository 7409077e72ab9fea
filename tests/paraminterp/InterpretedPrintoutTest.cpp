// The interpretation lines as the printouts show them, in both programs:
// under their tags in a BER printout, and at their entries in a PER printout
// with RANAP's module and parameter-type file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

class InterpretedPrintout : public ParamInterpFixture,
                            public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override { Use(GetParam()); }
};

TEST_P(InterpretedPrintout, BerLinesStandUnderTheirTags) {
    Write("Call.PARA.txt", ":TBCD-String\ncalledNumber\n:DEC\ncount\nflags\n");
    const std::string module = Write("Call.ASN1.txt",
                                     "Call DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
                                     "Call ::= SEQUENCE { calledNumber [0] OCTET STRING,\n"
                                     "  count [1] INTEGER, flags [2] BIT STRING }\n"
                                     "END\n");
    Load(module);
    const std::string text = PrintInterpreted(module, "300C800221F38102012C82020780");
    EXPECT_NE(text.find("#1     :   calledNumber 21F3'H \r\n"
                        "       :     [\r\n"
                        "       :       calledNumber : 123\r\n"
                        "       :     ]\r\n"
                        "#2     :   count 300\r\n"
                        "       :     [\r\n"
                        "       :       300\r\n"
                        "       :     ]\r\n"
                        "#3     :   flags 0000011110000000'B\r\n"
                        "       :         00000111........"),
              std::string::npos)
        << text;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_P(InterpretedPrintout, PerLinesStandAtTheirEntries) {
    const std::filesystem::path source =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1" / "RANAP";
    for (const char* name : {"RANAP.ASN1.txt", "RANAP.PARA.txt"})
        std::filesystem::copy_file(source / name, folder_ / name);
    const std::string module = Path("RANAP.ASN1.txt");
    quorvan::CASN1MOD store(asn1Host);
    store.Set_User("PER");
    ASSERT_EQ(store.Read_ASN1_Modules(module), -1);
    store.Verify();
    // An InitialUE-Message: PLMN identities in LAI, SAI and the global RNC-ID, a NAS-PDU.
    quorvan::CAsn1PER per(asn1Host);
    per.Save_Octets(0, 0,
                    "001340400000060003400100000f40060046f3120064003a40080046f312006400000010400e0d"
                    "052471034f188005f407000008004f40030000000056400546f312000f");
    per.SaveAsn1FileName(module, -1);
    store.InterpretAsn1PER(per);
    per.PrintAsn1PER();
    const std::string& text = sink.Text();
    std::size_t shown = 0;
    for (auto at = text.find("pLMNidentity  '46F312'H\r\n"); at != std::string::npos;
         at = text.find("pLMNidentity  '46F312'H\r\n", at + 1)) {
        const auto open = text.find("[\r\n", at);
        const auto line = text.find("pLMNidentity : 643-21\r\n", at);
        EXPECT_TRUE(open != std::string::npos && line != std::string::npos && open < line) << text;
        ++shown;
    }
    EXPECT_EQ(shown, 3u) << text;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, InterpretedPrintout,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

}  // namespace
}  // namespace paraminterptest
