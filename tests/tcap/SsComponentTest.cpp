// Supplementary-service components as the Facility element hands them over
// (its tag list lent to the TCAP user "SS"), interpreted with the shipped
// SS operation modules that the SS default row of the OID table names. The
// Facility element's own module is a small stand-in here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"
#include "tcap/TcapAsn1Seam.h"
#include "tests/framework/golden/HubFixture.h"

namespace {

namespace fs = std::filesystem;

// The components of a Facility element, as the remote-operations PDUs.
const char* const kFacilityModule = R"(SS-FACILITY DEFINITIONS ::=
BEGIN
Component ::= CHOICE {
    invoke [1] IMPLICIT Invoke,
    returnResultLast [2] IMPLICIT ReturnResult,
    returnError [3] IMPLICIT ReturnError
}
Invoke ::= SEQUENCE {
    invokeID InvokeIdType,
    linkedID [0] IMPLICIT InvokeIdType OPTIONAL,
    operationCode OPERATION,
    parameter ANY DEFINED BY operationCode OPTIONAL
}
ReturnResult ::= SEQUENCE {
    invokeID InvokeIdType,
    result ResultPart OPTIONAL
}
ResultPart ::= SEQUENCE {
    operationCode OPERATION,
    parameter ANY DEFINED BY operationCode
}
ReturnError ::= SEQUENCE {
    invokeID InvokeIdType,
    errorCode ERROR,
    parameter ANY DEFINED BY errorCode OPTIONAL
}
InvokeIdType ::= INTEGER
END
)";

class SsComponentTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        saved_ = platform::ProgramFolder();
        folder_ = fs::temp_directory_path() / ("quorvan-sscomp-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        for (const char* sub : {"ASN1/SS", "ICF/TCAP"}) {
            fs::create_directories(folder_ / sub);
            fs::copy(saved_ / sub, folder_ / sub, fs::copy_options::recursive);
        }
        std::ofstream(folder_ / "FACILITY.ASN1.txt", std::ios::binary) << kFacilityModule;
        platform::SetProgramFolder(folder_);
        auto& tcap = *quorvan::Seams().tcap;
        tcap.LoadTcapOpcodeTable(qd);
        tcap.ResetTcapValues(qd);
        tcap.SetTcapUserOidConfigFile(qd,
                                      quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
        qd.SetInterpretTcapAsn1(true);
        qd.SetRequestUserInput(false);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(folder_);
        HubFixture::TearDown();
    }
    // One component through the SS tree, as the Facility element does it.
    std::string Interpret(const std::string& hex) {
        sink.Clear();
        quorvan::DecoderAsn1Host host(qd);
        quorvan::CASN1 tags(host);
        tags.StoreHexOctetString(hex);
        tags.DecodeBER();
        tags.VerifyBER();
        tags.Set_User("ITUTCAP");
        tags.Set_UserApp("SS");
        quorvan::CASN1MOD store(host);
        store.Set_User("ITUTCAP");
        store.Set_UserApp("SS");
        EXPECT_EQ(store.Read_ASN1_Modules((folder_ / "FACILITY.ASN1.txt").string()), -1);
        store.Verify();
        {
            quorvan::SsComponentTreeScope scope(qd, tags);
            store.NewInterpretBER(tags, -1);
            tags.PrintInterpretedBER();
            // While the tree is lent: without it no decoder takes the command.
            quorvan::SaveTcapValue("CleanUp", "");
        }
        return Output();
    }

    fs::path saved_;
    fs::path folder_;
};

// (A return error names its error through the invoke of its transaction,
// which connection-oriented SCCP references give; the errors file itself is
// checked with the operation files.)
TEST_F(SsComponentTest, InvokesAndResultsAreInterpretedWithTheSsModules) {
    struct Case {
        const char* hex;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        // processUnstructuredSS-Request "*100#" (default alphabet, packed).
        {"A1 12 02 01 01 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02",
         {"operationCode 59 =  processUnstructuredSS-Request(SS", "ussd-DataCodingScheme 0F'H",
          "ussd-String AA180C3602'H"}},
        // interrogateSS of call forwarding unconditional, and its result.
        {"A1 0B 02 01 02 02 01 0E 30 03 04 01 21",
         {"operationCode 14 =  interrogateSS(SS", "ss-Code 21'H"}},
        {"A2 0B 02 01 02 30 06 02 01 0E 80 01 04",
         {"operationCode 14 =  interrogateSS(SS", "interrogateSSRes 04'H"}},
        // notifySS with the call-on-hold indicator.
        {"A1 0B 02 01 03 02 01 10 30 03 8F 01 01",
         {"operationCode 16 =  notifySS(SS", "callOnHold-Indicator 01'H  = callOnHold"}},
    };
    for (const Case& c : cases) {
        std::string hex;
        for (const char ch : std::string(c.hex))
            if (ch != ' ') hex += ch;
        const std::string text = Interpret(hex);
        for (const char* line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << c.hex << ": " << line << "\n" << text;
        EXPECT_EQ(text.find("Error : "), std::string::npos) << c.hex << "\n" << text;
        EXPECT_EQ(text.find("Skipping interpretation"), std::string::npos) << c.hex << "\n" << text;
    }
    EXPECT_TRUE(ui.Boxes().empty()) << ui.Boxes().front().text;
}

}  // namespace
