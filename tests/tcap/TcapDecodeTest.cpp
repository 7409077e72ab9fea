// One TCAP message through the dispatch hub (raw ":START_TCAP" data) and
// through the SCCP record directly: the order of the raw and interpreted
// printouts, the protocol marker, the type, BER failures and where the
// stored octets begin and end.
#include <gtest/gtest.h>

#include <string>

#include "asn1/BerTagList.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapDecodeSeam.h"
#include "tcap/TcapState.h"
#include "tests/framework/golden/HubFixture.h"

namespace {

// A MAP v3 begin with an updateLocation invoke.
const char* const kBegin =
    "62 2F 48 03 25 C6 0F 6B 1E 28 1C 06 07 00 11 86 05 01 01 01 A0 11 60 0F 80 02 07 80 A1 09 "
    "06 07 04 00 00 01 00 01 03 6C 08 A1 06 02 01 01 02 01 02";

class TcapDecodeTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
        quorvan::Seams().tcap->ResetTcapValues(qd);
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        qd.SetRequestUserInput(false);
        quorvan::Seams().tcap->SetTcapUserOidConfigFile(
            qd, quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
    }

    void Raw(const std::string& hex, int ssn = 6) {
        const std::string ssnLine = ":TCAP_CDPASSN " + std::to_string(ssn);
        Feed({":RAW_DECODE_ON", ssnLine, ":START_TCAP", hex, ""});
    }

    int LineOf(const std::string& start) const {
        const auto lines = Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(start) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TcapDecodeTest, RawTreeComesBeforeTheInterpretedTreeWithEitherOption) {
    qd.SetInterpretTcapAsn1(true);
    for (const bool byAc : {false, true}) {
        sink.Clear();
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, byAc);
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "6", "CAP", "");
        Raw(kBegin);
        const int header = LineOf("DATA - ITU TCAP :");
        const int tree = LineOf(": MessageType begin ::=");
        ASSERT_GE(header, 0) << Output();
        ASSERT_GT(tree, header) << Output();
        EXPECT_EQ(LineOf("Error : "), -1) << Output();
        // The marker and the operation name: the subsystem's user (CAP) with
        // the option off, the application context's (MAP) with it on.
        const std::string user = byAc ? "(MAP)" : "(CAP)";
        EXPECT_EQ(Lines()[static_cast<std::size_t>(header)].rfind(user, 0), 0u) << Output();
        EXPECT_NE(LineOf(byAc ? "02, MAP_UpdateLocation" : "02, CAP_CL-CallLimit"), -1) << Output();
        EXPECT_NE(LineOf("#12    :       invokeID 1"), -1) << Output();
        EXPECT_NE(LineOf("Length indicator for parameter DATA                        : 49"), -1)
            << Output();
    }
}

TEST_F(TcapDecodeTest, WithoutInterpretationOnlyTheRawBlock) {
    qd.SetInterpretTcapAsn1(false);
    for (const bool byAc : {false, true}) {
        sink.Clear();
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, byAc);
        Raw(kBegin);
        EXPECT_NE(LineOf("(?\?\?)          DATA - ITU TCAP :"), -1) << Output();
        EXPECT_EQ(LineOf("::="), -1);
    }
}

TEST_F(TcapDecodeTest, TypeFromTheOptionOrTheFirstTag) {
    qd.SetInterpretTcapAsn1(true);
    const struct {
        int type;
        const char* hex;
        const char* header;
    } kCases[] = {
        {255, "30 03 02 01 01", "DATA - Unknown ( Not ANSI or ITU-T TCAP) :"},
        {255, "E2 05 C7 03 01 02 03", "DATA - ANSI TCAP :"},
        {2, "E2 05 C7 03 01 02 03", "DATA - ITU TCAP :"},
        {1, "62 03 48 01 01", "DATA - ANSI TCAP :"},
    };
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, false);
    for (const auto& c : kCases) {
        sink.Clear();
        qd.Set_TCAPType(static_cast<std::int16_t>(c.type));
        Raw(c.hex);
        EXPECT_NE(LineOf(c.header), -1) << c.hex << "\n" << Output();
    }
    // An ANSI package read as ITU-T: its first tag is unknown.
    qd.Set_TCAPType(2);
    Raw("E2 05 C7 03 01 02 03");
    EXPECT_EQ(quorvan::LastTcapTagList(qd)->Entry(0).strTagLabel, "Unknown");
}

TEST_F(TcapDecodeTest, BerFailureIsReportedAndTheTreeStillPrinted) {
    qd.SetInterpretTcapAsn1(false);
    Raw("1F");
    EXPECT_EQ(CountLines("Error : ASN.1 Decoding of TCAP data failed."), 1) << Output();
    EXPECT_GT(LineOf("DATA - Unknown ( Not ANSI or ITU-T TCAP) :"),
              LineOf("Error : ASN.1 Decoding of TCAP data failed."))
        << Output();
}

TEST_F(TcapDecodeTest, UserDataIsCutAtTheMessagesLastOctet) {
    // An SCCP record whose data length runs past the message: only the
    // message's own octets are stored.
    auto& info = qd.GetSccpMessageInfo();
    const int octets[] = {0x20, 0x62, 0x03, 0x48, 0x01, 0x01};
    for (int i = 0; i < 6; ++i) qd.SetOctetDecimal(10 + i, octets[i]);
    qd.SetOctetDecimal(16, 0x99);  // past the message
    qd.Set_MTPData_SIFLastOctet(15);
    info.dataLengthIndex = 10;
    info.lengthIndicatorSize = 1;
    info.dataLength = 0x20;
    quorvan::DecodeTcap(qd, quorvan::TcapUserData(qd, info), info);
    const quorvan::CASN1* tags = quorvan::LastTcapTagList(qd);
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->LastIndex(), 4);
    EXPECT_EQ(tags->TagCount(), 2);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(10), -1);  // the length octet was read
    for (int i = 11; i <= 15; ++i) {
        EXPECT_EQ(qd.Get_arrayOctetAccounting(i), -1) << "tags, lengths and contents: " << i;
    }
    EXPECT_EQ(qd.Get_arrayOctetAccounting(16), 0);

    // Reassembled data: no length octet, the data begin at octet 0.
    qd.ClearMessageBuffer();
    qd.Reset_arrayOctetAccounting(0, 20);
    for (int i = 0; i < 5; ++i) qd.SetOctetDecimal(i, octets[i + 1]);
    qd.Set_MTPData_SIFLastOctet(4);
    info.dataLengthIndex = 0;
    info.lengthIndicatorSize = 0;
    info.dataLength = 5;
    quorvan::DecodeTcap(qd, quorvan::TcapUserData(qd, info), info);
    EXPECT_EQ(quorvan::LastTcapTagList(qd)->Entry(0).strTagHex, "62");
    EXPECT_EQ(quorvan::LastTcapTagList(qd)->TagCount(), 2);
}

}  // namespace
