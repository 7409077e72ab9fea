// Decoding by ASN.1 module: the protocol words and encodings, the store
// kept per module file, octet strings given as text, the BER element length
// and the GCP message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "framework/OctetView.h"
#include "framework/ScriptServices.h"
#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"
#include "tcap/Asn1ByModule.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapDecodeSeam.h"
#include "tcap/TcapOidFile.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/support/TestFolder.h"

namespace {

using quorvan::GetAsn1BerDataLength;

const char* const kModule =
    "Test DEFINITIONS ::=\nBEGIN\nMsg ::= SEQUENCE { first [0] INTEGER, second [1] OCTET STRING "
    "OPTIONAL }\nEND\n";

class Asn1ByModuleTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        folder_ = quorvan::testsupport::TestFolderPath("quorvan-asn1bymodule-");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        HubFixture::TearDown();
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST(Asn1BerDataLength, TotalLengthOfTheFirstElement) {
    struct Case {
        const char* hex;
        int length;
    };
    const Case cases[] = {
        {"02 01 05", 3},                                 // short length
        {"04 81 02 AA BB", 5},                           // long form, one octet
        {"04 82 00 02 AA BB FF", 6},                     // long form, two octets; trailing octet
        {"9F 81 0A 01 07", 5},                           // multi-octet tag
        {"30 80 02 01 05 00 00", 7},                     // indefinite
        {"30 80 A1 80 02 01 05 00 00 04 00 00 00", 13},  // nested indefinite, inner definite
        {"30 80 30 03 02 01 05 00 00", 9},               // definite inside indefinite
        {"0A:1B 2", -1},                                 // 0A 1B 02: contents cut short
        {"02 03 05", -1},                                // contents cut short
        {"04 82 00", -1},                                // length octets cut short
        {"9F 81", -1},                                   // tag cut short
        {"30 80 02 01 05", -1},                          // no end-of-contents
        {"30 80 02 01 05 00", -1},                       // half an end-of-contents
        {"02 80 00 00", -1},                             // indefinite primitive
        {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetAsn1BerDataLength(c.hex), c.length) << c.hex;
}

TEST_F(Asn1ByModuleTest, StoreIsReadOnlyForAnotherFile) {
    const std::string first = Write("first.ASN1.txt", kModule);
    const std::string other = Write("other.ASN1.txt", kModule);
    const auto reads = [&] { return quorvan::GetAsn1StoreReads(qd).ber; };
    const int before = reads();
    quorvan::DecodeAsn1(qd, 0, 0, first, "BER", "30 03 80 01 07", "", "");
    EXPECT_EQ(reads(), before + 1);
    quorvan::DecodeAsn1(qd, 0, 0, first, "BER", "30 03 80 01 08", "", "");
    EXPECT_EQ(reads(), before + 1) << "same file: not read again";
    quorvan::DecodeAsn1(qd, 0, 0, other, "BER", "30 03 80 01 09", "", "");
    EXPECT_EQ(reads(), before + 2) << "another file replaces the store";
    quorvan::DecodeAsn1(qd, 0, 0, first, "BER", "30 03 80 01 0A", "", "");
    EXPECT_EQ(reads(), before + 3) << "the first file again is read again";
    EXPECT_NE(Output().find("first"), std::string::npos) << Output();
    EXPECT_NE(Output().find("10"), std::string::npos) << Output();
}

TEST_F(Asn1ByModuleTest, UnknownWordOrEncodingOrMissingFileDoesNothing) {
    const std::string file = Write("m.ASN1.txt", kModule);
    quorvan::DecodeAsn1(qd, 0, 0, "SOMETHING", "XER", "02 01 05", "", "");
    quorvan::DecodeAsn1(qd, 0, 0, file, "XER", "02 01 05", "", "");
    quorvan::DecodeAsn1(qd, 0, 0, (folder_ / "absent.ASN1.txt").string(), "BER", "02 01 05", "",
                        "");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(quorvan::GetAsn1StoreReads(qd).ber, 0);
}

TEST_F(Asn1ByModuleTest, OctetTextIsCleanedAndUserWordsCompleted) {
    const std::string file = Write("m.ASN1.txt", kModule);
    std::string octets = "0A:1B 2";
    std::string user;
    std::string app;
    quorvan::DecodeAsn1BerPer(qd, 0, 0, file, "BER", octets, user, app);
    EXPECT_EQ(octets, "0A1B02");
    EXPECT_EQ(user, "BER");
    EXPECT_EQ(app, "XBER");
    std::string perOctets = "80";
    std::string perUser;
    std::string perApp;
    quorvan::DecodeAsn1BerPer(qd, 0, 0, file, "PER", perOctets, perUser, perApp);
    EXPECT_EQ(perUser, "PER");
    EXPECT_EQ(perApp, "XPER");
    EXPECT_EQ(quorvan::GetAsn1StoreReads(qd).per, 1);
}

TEST_F(Asn1ByModuleTest, ScriptFunctionsDecodeByModuleFile) {
    const std::string file = Write("m.ASN1.txt", kModule);
    for (const char* name : {"QUORVANDECODER.DECODEASN1", "ASN1.DECODEASN1"}) {
        const auto service = quorvan::FindScriptService(name);
        ASSERT_NE(service, nullptr) << name;
        sink.Clear();
        const quorvan::ScriptServiceArg args[] = {
            {"0", 0}, {"0", 0}, {file}, {"BER"}, {"30 03 80 01 2A"}};
        service(qd, std::span(args));
        EXPECT_NE(Output().find("42"), std::string::npos) << name << Output();
    }
}

TEST_F(Asn1ByModuleTest, MessageBufferOctetsWhenNoTextIsGiven) {
    const std::string file = Write("m.ASN1.txt", kModule);
    auto& buffer = qd.MessageOctets();
    const std::uint8_t octets[] = {0xFF, 0x30, 0x03, 0x80, 0x01, 0x2A, 0xEE};
    std::copy(std::begin(octets), std::end(octets), buffer.begin() + 10);
    qd.Set_SIFLastOctet(20);
    quorvan::DecodeAsn1(qd, 11, 5, file, "BER", "", "", "");
    EXPECT_NE(Output().find("42"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("EE"), std::string::npos) << Output();
}

TEST_F(Asn1ByModuleTest, ExtensionContainerModuleFromTheTableThenTheBuiltInOid) {
    const auto saved = platform::ProgramFolder();
    platform::SetProgramFolder(folder_);
    const std::string builtIn = "2B0601040182A0580A";
    EXPECT_EQ(quorvan::Get_ExtensionContainerModuleFile(builtIn),
              "HALDOMAPV3ExtensionContainer.ASN1.txt")
        << "without a table file";
    Write("ASN1/MAP/V3/ExtCon/MAPV3ExtCon.txt",
          "# comment\n0102 Before.ASN1.txt\n:BEGIN\n\n  # 0304 Commented.ASN1.txt\n"
          "0304   Listed.ASN1.txt  \n0305\n" +
              builtIn + " OwnRow.ASN1.txt\n:END\n0306 After.ASN1.txt\n");
    // A table written between two runs: the next run reads it.
    quorvan::StartTcapFileCheckRound();
    struct Case {
        const char* oid;
        const char* module;
    };
    const Case cases[] = {
        {"0304", "Listed.ASN1.txt"},
        {"0102", ""},
        {"0306", ""},
        {"0305", ""},
        {"030", ""},
        {"2B0601040182A0580A", "OwnRow.ASN1.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorvan::Get_ExtensionContainerModuleFile(c.oid), c.module) << c.oid;
    platform::SetProgramFolder(saved);
}

TEST_F(Asn1ByModuleTest, GcpMessageIsDecodedAsBer) {
    auto& buffer = qd.MessageOctets();
    const std::uint8_t octets[] = {0x00, 0xA1, 0x03, 0x02, 0x01, 0x05};
    std::copy(std::begin(octets), std::end(octets), buffer.begin() + 4);
    qd.Set_SIFLastOctet(9);
    quorvan::DecodeGCP(qd, quorvan::OctetView(qd, 5, 10), false);
    EXPECT_NE(Output().find("DATA - GCP :"), std::string::npos) << Output();
    EXPECT_NE(Output().find("Length indicator for parameter DATA"), std::string::npos);
    EXPECT_NE(Output().find("[CONTEXT 1]"), std::string::npos) << Output();
    EXPECT_NE(Output().find("[UNIVERSAL 2] INTEGER"), std::string::npos) << Output();
}

// GCP messages share their tag entries from message to message: a message
// after a longer one, with the interpretation on, prints what it prints in a
// decoder that decoded nothing before.
TEST_F(Asn1ByModuleTest, GcpMessageAfterALongerOnePrintsAsAlone) {
    const auto decode = [this](quorvan::QuorvanDecoder& decoder,
                               std::initializer_list<std::uint8_t> octets) {
        auto& buffer = decoder.MessageOctets();
        std::copy(octets.begin(), octets.end(), buffer.begin() + 4);
        const int last = 4 + static_cast<int>(octets.size()) - 1;
        decoder.Set_SIFLastOctet(last);
        sink.Clear();
        quorvan::DecodeGCP(decoder, quorvan::OctetView(decoder, 5, last + 1), false);
        return Output();
    };
    // SEQUENCE (indefinite) { SEQUENCE { INTEGER, OCTET STRING }, BIT STRING,
    // [0] } and end-of-contents octets; then [1] { INTEGER }.
    const std::initializer_list<std::uint8_t> longer = {
        0x00, 0x30, 0x80, 0x30, 0x06, 0x02, 0x01, 0x05, 0x04, 0x01, 0x0A,
        0x03, 0x03, 0x06, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00};
    const std::initializer_list<std::uint8_t> shorter = {0x00, 0xA1, 0x03, 0x02, 0x01, 0x05};
    quorvan::QuorvanDecoder fresh(ui);
    for (quorvan::QuorvanDecoder* decoder : {&qd, &fresh}) {
        decoder->SetOutputSink(&sink);
        decoder->SetPrintMsgDirAndTimestamp(-1);
        decoder->SetInterpretTcapAsn1(true);
        decoder->StartNewSession();
    }
    const std::string alone = decode(fresh, shorter);
    fresh.SetOutputSink(nullptr);
    ASSERT_NE(alone.find("[UNIVERSAL 2] INTEGER"), std::string::npos) << alone;
    const std::string first = decode(qd, longer);
    ASSERT_NE(first.find("[UNIVERSAL 3] BIT STRING"), std::string::npos) << first;
    EXPECT_EQ(decode(qd, shorter), alone);
}

}  // namespace
