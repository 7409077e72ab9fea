// Component parameters interpreted with the TCAP user's operation modules:
// the module file names, the operation and error names, the component
// modules cut from the operation and error modules, the dialogue
// user-information module choice, all over a program folder of the test's
// own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/ParaType.h"
#include "platform/ProgramFolder.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapState.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::CTcapOID;

// A MAP v3 Begin with an updateLocation invoke whose argument carries the
// IMSI and the MSC number; the End of the same transaction without a
// dialogue portion with its ReturnResultLast; an End with a ReturnError
// (systemFailure, 34).
const char* const kBegin =
    "62 3F 48 03 25 C6 0F 6B 1E 28 1C 06 07 00 11 86 05 01 01 01 A0 11 60 0F 80 02 07 80 A1 09 "
    "06 07 04 00 00 01 00 01 03 6C 18 A1 16 02 01 01 02 01 02 30 0E 04 08 62 02 90 10 32 54 76 "
    "F8 81 02 91 26";
const char* const kEndResult =
    "64 17 49 03 25 C6 0F 6C 10 A2 0E 02 01 01 30 09 02 01 02 30 04 04 02 91 26";
const char* const kEndError = "64 14 49 03 25 C6 0F 6C 0D A3 0B 02 01 01 02 01 22 30 03 0A 01 01";

const char* const kOperation = R"(MAP-V3 DEFINITIONS IMPLICIT TAGS ::=
BEGIN

-- the location of a subscriber
updateLocation  OPERATION
	ARGUMENT
		updateLocationArg UpdateLocationArg
UpdateLocationArg ::= SEQUENCE {
	imsi	IMSI,
	msc-Number	[1] ISDN-AddressString,
	...}
IMSI ::= OCTET STRING (SIZE (3..8))
ISDN-AddressString ::= OCTET STRING (SIZE (1..9))
	RESULT
		updateLocationRes UpdateLocationRes
UpdateLocationRes ::= SEQUENCE {
	hlr-Number	ISDN-AddressString,
	...}
ISDN-AddressString ::= OCTET STRING (SIZE (1..9))
	ERRORS {
		-- systemFailure localValue : 34,
		-- unknownSubscriber localValue : 1 }
	::= localValue 2

END
)";

const char* const kErrors = R"(MAP-V3 DEFINITIONS IMPLICIT TAGS ::=
BEGIN

unknownSubscriber  ERROR
	PARAMETER
		unknownSubscriberParam UnknownSubscriberParam
UnknownSubscriberParam ::= SEQUENCE { ... }
	::= localValue 1

systemFailure  ERROR
	PARAMETER
		systemFailureParam SystemFailureParam
SystemFailureParam ::= SEQUENCE {
	networkResource	NetworkResource,
	...}
NetworkResource ::= ENUMERATED { plmn (0), hlr (1), vlr (2) }
	::= localValue 34

END
)";

class TcapComponentTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        saved_ = platform::ProgramFolder();
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-tcapcomp-");
        fs::remove_all(folder_);
        for (const char* sub : {"ASN1/TCAP", "ICF/TCAP"}) {
            fs::create_directories(folder_ / sub);
            fs::copy(saved_ / sub, folder_ / sub, fs::copy_options::recursive);
        }
        platform::SetProgramFolder(folder_);
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
        quorvan::Seams().tcap->ResetTcapValues(qd);
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
        quorvan::Seams().tcap->SetTcapUserOidConfigFile(
            qd, quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
        qd.SetRequestUserInput(false);
        qd.SetInterpretTcapAsn1(true);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(folder_);
        HubFixture::TearDown();
    }
    // A file written between two runs: the next run looks at the files again.
    void Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        quorvan::StartTcapFileCheckRound();
    }
    void Raw(const std::string& hex) { Feed({":RAW_DECODE_ON", ":START_TCAP", hex, ""}); }
    bool Has(const std::string& part) const { return Output().find(part) != std::string::npos; }
    int Boxes(const std::string& part) const {
        int n = 0;
        for (const auto& b : ui.Boxes()) n += b.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    fs::path saved_;
    fs::path folder_;
};

TEST(TcapModuleFiles, OperationModuleNamesPadTheCode) {
    const auto saved = platform::ProgramFolder();
    struct Case {
        std::int64_t code;
        const char* tail;
    };
    const Case cases[] = {
        {2, "MAPV3OP002.ASN1.txt"}, {45, "MAPV3OP045.ASN1.txt"}, {1234, "MAPV3OP1234.ASN1.txt"}};
    for (const Case& c : cases) {
        const std::string name = CTcapOID::OperationModuleName("ASN1\\MAP\\V3\\", "MAPV3", c.code);
        EXPECT_EQ(name, (saved / "ASN1" / "MAP" / "V3" / c.tail).string()) << c.code;
    }
}

TEST(TcapModuleFiles, TypeAssignmentLine) {
    struct Case {
        const char* line;
        const char* assignment;
    };
    const Case cases[] = {
        {"\t\tupdateLocationArg UpdateLocationArg",
         "\t\tupdateLocationArg  ::=  UpdateLocationArg"},
        {"name Type", "name  ::=  Type"},
        {"  single", "  single"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CTcapOID::MakeTypeAssignmentLine(c.line), c.assignment);
}

TEST(TcapModuleFiles, ComponentModulesCutFromTheOperation) {
    std::vector<std::string> source;
    std::string line;
    std::istringstream in(kOperation);
    while (std::getline(in, line)) source.push_back(line);
    const auto text = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& l : lines) t += l + "\n";
        return t;
    };
    std::vector<std::string> invoke;
    ASSERT_TRUE(CTcapOID::WriteInvokeComponentModule(source, invoke));
    const std::string inv = text(invoke);
    EXPECT_NE(inv.find("MAP-V3 DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"), std::string::npos);
    EXPECT_NE(inv.find("updateLocationArg  ::=  UpdateLocationArg\nUpdateLocationArg ::="),
              std::string::npos)
        << inv;
    EXPECT_EQ(inv.find("OPERATION"), std::string::npos);
    EXPECT_EQ(inv.find("UpdateLocationRes"), std::string::npos);
    EXPECT_TRUE(inv.ends_with("\nEND \n\n-- End of file\n\n")) << inv;

    std::vector<std::string> result;
    ASSERT_TRUE(CTcapOID::WriteReturnResultComponentModule(source, result));
    const std::string res = text(result);
    EXPECT_NE(res.find("BEGIN\n\n-- the location of a subscriber\n\t\tupdateLocationRes  ::=  "
                       "UpdateLocationRes\nUpdateLocationRes ::="),
              std::string::npos)
        << res;
    EXPECT_EQ(res.find("UpdateLocationArg"), std::string::npos);
    EXPECT_EQ(res.find("systemFailure"), std::string::npos);
    EXPECT_TRUE(res.ends_with("\nEND \n\n-- End of file\n\n")) << res;

    // An operation without an argument or a result: no component module.
    const std::vector<std::string> bare = {"x OPERATION", "\t::= localValue 9"};
    std::vector<std::string> none;
    EXPECT_FALSE(CTcapOID::WriteInvokeComponentModule(bare, none));
    none.clear();
    EXPECT_FALSE(CTcapOID::WriteReturnResultComponentModule(bare, none));
}

TEST_F(TcapComponentTest, InvokeResultAndErrorAreInterpretedWithTheOperationModule) {
    Write("ASN1/MAP/V3/MAPOP002.ASN1.txt", kOperation);
    Write("ASN1/MAP/V3/MAP.ERRORS.ASN1.txt", kErrors);
    Raw(kBegin);
    EXPECT_TRUE(Has("updateLocation(MAPV3)")) << Output();
    EXPECT_TRUE(Has("updateLocationArg")) << Output();
    EXPECT_TRUE(Has("imsi 62029010325476F8")) << Output();
    EXPECT_TRUE(Has("msc-Number 9126")) << Output();

    // The End carries no dialogue portion: its invoke gives the context.
    sink.Clear();
    Raw(kEndResult);
    EXPECT_TRUE(Has("updateLocationRes")) << Output();
    EXPECT_TRUE(Has("hlr-Number 9126")) << Output();

    sink.Clear();
    Raw(kBegin);
    sink.Clear();
    Raw(kEndError);
    EXPECT_TRUE(Has("systemFailure (OriginatingOpCode = 2 updateLocation(MAPV3))")) << Output();
    EXPECT_TRUE(Has("systemFailureParam")) << Output();
    EXPECT_TRUE(Has("networkResource 01'H  = hlr")) << Output();
    EXPECT_EQ(Boxes("Error : "), 0);
    // Nothing was written into the program folder.
    EXPECT_FALSE(fs::exists(folder_ / "ASN1/MAP/V3/Invoke.ASN1.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "ASN1/MAP/V3/ERROR.ASN1.txt"));
}

TEST_F(TcapComponentTest, MessagesOfOneRunReadTheirFilesOnce) {
    Write("ASN1/MAP/V3/MAPOP002.ASN1.txt", kOperation);
    Write("ASN1/MAP/V3/MAP.ERRORS.ASN1.txt", kErrors);
    const auto dialogue = [&] {
        for (const char* message : {kBegin, kEndResult, kBegin, kEndError}) Raw(message);
    };
    dialogue();
    const quorvan::TcapFileCounts first = quorvan::TcapFileCounters();
    const quorvan::CParaType::DiskCounts firstPara = quorvan::CParaType::Counts();
    const auto grew = [](const quorvan::TcapFileCounts& from) {
        const quorvan::TcapFileCounts& now = quorvan::TcapFileCounters();
        return std::array<std::uint64_t, 3>{now.looks - from.looks, now.reads - from.reads,
                                            now.listings - from.listings};
    };
    using Grown = std::array<std::uint64_t, 3>;  // looks, reads, listings

    // The same messages again: no file or folder is looked at, nothing is read.
    sink.Clear();
    for (int i = 0; i < 3; ++i) dialogue();
    EXPECT_EQ(grew(first), (Grown{0, 0, 0}));
    EXPECT_EQ(quorvan::CParaType::Counts().reads, firstPara.reads);
    EXPECT_EQ(quorvan::CParaType::Counts().listings, firstPara.listings);
    EXPECT_TRUE(Has("msc-Number 9126")) << Output();
    EXPECT_TRUE(Has("networkResource 01'H  = hlr")) << Output();

    // A file changed within the run is not looked at until the next run;
    // the operation's name read from it stays as well.
    std::string changed = kOperation;
    changed.replace(changed.find("msc-Number"), 10, "msc-Address");
    changed.replace(changed.find("updateLocation  OPERATION"), 14, "locationUpdate");
    std::ofstream(folder_ / "ASN1/MAP/V3/MAPOP002.ASN1.txt", std::ios::binary) << changed;
    sink.Clear();
    Raw(kBegin);
    EXPECT_TRUE(Has("msc-Number 9126")) << Output();
    EXPECT_TRUE(Has("updateLocation(MAPV3)")) << Output();
    EXPECT_EQ(grew(first), (Grown{0, 0, 0}));

    // The next run looks at each file once and reads only the changed one.
    quorvan::Seams().tcap->ResetTcapSessionState(qd);
    const quorvan::TcapFileCounts next = quorvan::TcapFileCounters();
    sink.Clear();
    dialogue();
    dialogue();
    EXPECT_TRUE(Has("msc-Address 9126")) << Output();
    EXPECT_FALSE(Has("msc-Number")) << Output();
    // The names the changed module gives: the operation's, and the error's
    // line naming it.
    EXPECT_TRUE(Has("locationUpdate(MAPV3)")) << Output();
    EXPECT_FALSE(Has("updateLocation(MAPV3)")) << Output();
    EXPECT_TRUE(Has("systemFailure (OriginatingOpCode = 2 locationUpdate(MAPV3))")) << Output();
    EXPECT_TRUE(Has("networkResource 01'H  = hlr")) << Output();
    const Grown grown = grew(next);
    EXPECT_GT(grown[0], 0u);
    EXPECT_EQ(grown[1], 1u);
}

TEST_F(TcapComponentTest, ErrorNotListedByTheOperationGivesItsBox) {
    std::string operation = kOperation;
    operation.replace(operation.find("localValue : 34"), 15, "localValue : 35");
    Write("ASN1/MAP/V3/MAPOP002.ASN1.txt", operation);
    Write("ASN1/MAP/V3/MAP.ERRORS.ASN1.txt", kErrors);
    Raw(kBegin);
    sink.Clear();
    Raw(kEndError);
    EXPECT_EQ(Boxes("Error : Can not find file for 'Return Error' ASN.1 module for TCAP User "
                    "protocol."),
              1);
    EXPECT_TRUE(
        Has("Error : Can not find file for 'Component Portion' ASN.1 module for TCAP "
            "User protocol."))
        << Output();
    EXPECT_FALSE(Has("systemFailureParam"));
}

TEST_F(TcapComponentTest, UserWithoutModulesIsSkippedWithoutAMessage) {
    Raw(kBegin);
    EXPECT_EQ(ui.Boxes().size(), 0u);
    EXPECT_TRUE(Has("Skipping interpretation of Tag")) << Output();
}

TEST_F(TcapComponentTest, DefaultRowMarksTheLabelOnce) {
    Write("ASN1/MAP/V2/MAPOP002.ASN1.txt", kOperation);
    // An application context no row has: the default MAP row answers.
    std::string begin = kBegin;
    begin.replace(begin.find("04 00 00 01 00 01 03"), 20, "04 00 00 01 00 01 07");
    Raw(begin);
    EXPECT_TRUE(Has("updateLocation(MAPV2(default))")) << Output();
    EXPECT_EQ(Output().find("(default)(default)"), std::string::npos) << Output();
}

TEST_F(TcapComponentTest, DialogueModuleChoice) {
    auto& t = quorvan::GetTcapState(qd).tracker;
    const std::string dir = "ASN1/MAP/DEFAULT/";
    // None at all: the default file's name, even though it does not exist.
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "map", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101.ASN1.txt").string());
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "", "04000001010101"), "");
    // One file: used without a dialog.
    Write(dir + "MAP_DEFAULT_DUI_04000001010101.ASN1.txt", "x");
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "MAP", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101.ASN1.txt").string());
    // Two files, no user input: the first in sorted order.
    Write(dir + "MAP_DEFAULT_DUI_04000001010101B.ASN1.txt", "x");
    Write(dir + "MAP_DEFAULT_DUI_04000001010101A.ASN1.txt", "x");
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "MAP", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101.ASN1.txt").string());
    fs::remove(folder_ / dir / "MAP_DEFAULT_DUI_04000001010101.ASN1.txt");
    quorvan::StartTcapFileCheckRound();
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "MAP", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101A.ASN1.txt").string());
    // With user input the dialog asks (headless: the first name); after
    // "do not ask again" the remembered choice answers.
    qd.SetRequestUserInput(true);
    qd.SetDoNotAskDUIASN1(false);
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "MAP", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101A.ASN1.txt").string());
    qd.SetDoNotAskDUIASN1(true);
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "MAP", "04000001010101"),
              (folder_ / dir / "MAP_DEFAULT_DUI_04000001010101A.ASN1.txt").string());
    // Another user has no files and no remembered choice: its default file.
    EXPECT_EQ(t.GetDuiAsn1Module(qd, "SS", ""),
              (folder_ / "ASN1/SS/DEFAULT/SS_DEFAULT_DUI.ASN1.txt").string());
}

}  // namespace
