// One service indicator through both ways to an MTP3 user: the hub's MTP3
// message and M3UA Protocol Data. The user table entry of MTP3's own users
// (SNMM, SNTMM) is not reached from M3UA, where the word names a script.
#include <gtest/gtest.h>

#include <string>

#include "framework/Handoff.h"
#include "framework/MessageRecords.h"
#include "framework/OctetView.h"
#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/sigtran/M3ua.h"

namespace quorvan::testsupport {
namespace {

constexpr const char* kLinkTestHeading =
    "DATA - ITU-T - Signalling Network Testing and Manintenamnce Messages:";

class Mtp3UserPaths : public MtpDecoderTest {
  protected:
    void SetUp() override {
        MtpDecoderTest::SetUp();
        SetStandard(kMtpItu);
        qd.SetMtp3SiUser(kMtpItu, 1, "SNTMM");
    }
};

TEST_F(Mtp3UserPaths, LinkTestDecodedFromMtp3NotFromM3ua) {
    // MTP3: SIO with SI 1, the ITU-T label, an SLTM with a two-octet pattern.
    LoadMtp3(HexOctets("81 01 02 03 04 11 20 AA BB"));
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
    EXPECT_TRUE(HasLine(kLinkTestHeading));
    EXPECT_EQ(Value("Signalling Link Test Message"), "SLTM : H1 = 1");

    // M3UA: the same user octets as Protocol Data with SI 1.
    sink.Clear();
    const auto octets = HexOctets(
        "01 00 01 01 00 00 00 1C"
        " 02 10 00 14 00 00 08 17 00 00 07 A9 01 02 00 0A 11 20 AA BB");
    Load(10, octets);
    SccpMessageInfo sccp;
    DecodeM3ua(qd, OctetView(qd, 10, 10 + static_cast<int>(octets.size())), sccp, false);
    EXPECT_EQ(Value(" Service Indicator (SI)"),
              "00000001, 1, Signalling network testing and maintenance");
    EXPECT_FALSE(HasLine(kLinkTestHeading));
    EXPECT_FALSE(Value("Signalling Link Test Message").has_value());
}

TEST_F(Mtp3UserPaths, TableSaysWhichUsersM3uaReaches) {
    for (const char* word : {"SNMM", "SNTMM"}) {
        EXPECT_NE(FindMtp3User(word, Mtp3Path::Mtp3), nullptr) << word;
        EXPECT_EQ(FindMtp3User(word, Mtp3Path::M3ua), nullptr) << word;
    }
    for (const char* word : {"SCCP", "TUP", "ISUP", "AAL2", "BICC", "GCP"}) {
        EXPECT_NE(FindMtp3User(word, Mtp3Path::Mtp3), nullptr) << word;
        EXPECT_NE(FindMtp3User(word, Mtp3Path::M3ua), nullptr) << word;
    }
    // TUP under ANSI is decoded from M3UA only.
    EXPECT_TRUE(FindMtp3User("TUP", Mtp3Path::Mtp3)->mtp3SkipsAnsi);
}

}  // namespace
}  // namespace quorvan::testsupport
