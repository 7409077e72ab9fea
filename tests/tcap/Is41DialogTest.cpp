// The IS-41 module dialog of ANSI TCAP interpretation: asked only while user
// input may be requested and the IS-41 folder holds more than one module,
// with the sorted names; OK makes the chosen module the one in force, Cancel
// keeps it, OK without a selection leaves none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"
#include "tcap/TcapSessionSeam.h"
#include "tcap/TcapState.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/support/TestFolder.h"
#include "tests/tcap/Is41Messages.h"

namespace {

namespace fs = std::filesystem;
using is41test::Invoke;
using is41test::Package;
using is41test::Tlv;

class Is41DialogTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        saved_ = platform::ProgramFolder();
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-is41dialog-");
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "ASN1" / "IS41");
        const fs::path module = saved_ / "ASN1" / "IS41" / "ANSITCAP_IS41.ASN1.txt";
        fs::copy_file(module, folder_ / "ASN1" / "IS41" / "ANSITCAP_IS41.ASN1.txt");
        // Letter case is ignored in the match; the listed name keeps its own.
        fs::copy_file(module, folder_ / "ASN1" / "IS41" / "AAA_SECOND.asn1.TXT");
        std::ofstream(folder_ / "ASN1" / "IS41" / "ANSITCAP_IS41.PARA.txt") << "\n";
        platform::SetProgramFolder(folder_);
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
        quorvan::InitIs41Tables(qd);
        qd.SetInterpretTcapAsn1(true);
        qd.SetRequestUserInput(true);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved_);
        fs::remove_all(folder_);
        HubFixture::TearDown();
    }
    void Message() {
        Feed({":RAW_DECODE_ON", ":START_TCAP",
              Package("E2", "00000001",
                      Invoke("E9", "01", "090D", Tlv("F2", Tlv("88", "2143658709")))),
              ""});
    }
    std::string Module() { return quorvan::GetTcapState(qd).is41ModuleFile; }
    std::string InFolder(const char* name) const {
        return (folder_ / "ASN1" / "IS41" / name).string();
    }

    fs::path saved_;
    fs::path folder_;
};

TEST_F(Is41DialogTest, OkSetsTheChosenModuleForLaterMessages) {
    const std::string first = Module();
    ASSERT_NE(first.find("ANSITCAP_IS41.ASN1.txt"), std::string::npos);
    ui.QueueIs41Answer("AAA_SECOND.asn1.TXT");
    Message();
    ASSERT_EQ(ui.Is41Requests().size(), 1u);
    EXPECT_EQ(ui.Is41Requests()[0].names,
              (std::vector<std::string>{"AAA_SECOND.asn1.TXT", "ANSITCAP_IS41.ASN1.txt"}));
    EXPECT_TRUE(fs::equivalent(Module(), InFolder("AAA_SECOND.asn1.TXT")));
    EXPECT_NE(Output().find("ASN.1 Module : "), std::string::npos);
    EXPECT_NE(Output().find("AAA_SECOND.asn1.TXT"), std::string::npos);

    // The next message asks again; Cancel keeps the chosen module.
    Message();
    EXPECT_EQ(ui.Is41Requests().size(), 2u);
    EXPECT_TRUE(fs::equivalent(Module(), InFolder("AAA_SECOND.asn1.TXT")));
}

TEST_F(Is41DialogTest, CancelKeepsTheModuleAndOkWithoutSelectionLeavesNone) {
    const std::string first = Module();
    Message();  // no queued answer: Cancel
    EXPECT_EQ(Module(), first);
    EXPECT_NE(Output().find("ANSITCAP_IS41.ASN1.txt"), std::string::npos);

    ui.QueueIs41Answer(std::string());
    sink.Clear();
    Message();
    EXPECT_EQ(Module(), "");
    EXPECT_FALSE(quorvan::GetTcapState(qd).is41ModuleAvailable);
    EXPECT_EQ(Output().find("ASN.1 Module : "), std::string::npos);
}

TEST_F(Is41DialogTest, NotAskedWithoutUserInputOrWithOneModule) {
    const std::string first = Module();
    qd.SetRequestUserInput(false);  // ":REQUEST_USER_INPUT_OFF" and batch runs
    ui.QueueIs41Answer("AAA_SECOND.asn1.TXT");
    Message();
    EXPECT_TRUE(ui.Is41Requests().empty());
    EXPECT_EQ(Module(), first);

    qd.SetRequestUserInput(true);
    fs::remove(InFolder("AAA_SECOND.asn1.TXT"));
    Message();
    EXPECT_TRUE(ui.Is41Requests().empty());
    EXPECT_EQ(Module(), first);
}

}  // namespace
