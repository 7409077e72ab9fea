// The labels of the raw ITU-T TCAP tree, the TCAP type of the first tag and
// the operation names, as tables of messages and the labels they get.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapUser.h"

namespace {

class TcapLabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "6", "MAP", "");
        info.called.ssnPresent = -1;
        info.called.ssn = 6;
    }

    // Tag labels by entry number ("" for none), then content labels.
    std::vector<std::string> Labels(const std::string& hex) {
        std::string octets = hex;
        std::erase(octets, ' ');
        tags.StoreHexOctetString(octets);
        tags.DecodeBER();
        tags.VerifyBER();
        quorvan::LabelItuTcapMessage(qd, info, tags);
        std::vector<std::string> out;
        for (int k = 0; k < tags.TagCount(); ++k) {
            const auto& e = tags.Entry(k);
            std::string text = e.strTagLabel;
            if (!e.strContentLabel.empty()) text += " = " + e.strContentLabel;
            out.push_back(text);
        }
        return out;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::DecoderAsn1Host host{qd};
    quorvan::CASN1 tags{host};
    quorvan::SccpMessageInfo info;
};

TEST_F(TcapLabelTest, MessagesAndComponents) {
    const struct {
        const char* name;
        const char* hex;
        std::vector<std::string> labels;
    } kCases[] = {
        {"p-abort",
         "6709 4904 01020304 4A0101",
         {"MessageType, p-abort", "dtid", "reason - p-abortCause"}},
        {"u-abort",
         "670F 4904 01020304 6B07 2805 0603 001186",
         {"MessageType, u-abort", "dtid", "dialoguePortion", "", ""}},
        {"begin, long-form lengths, two invokes",
         "62 81 16 4801 01 6C 81 10 A1 06 020101 020102 A1 06 020102 02012E",
         {"MessageType, begin", "otid", "components", "invoke", "invokeID",
          "operationCode = MAP_UpdateLocation", "invoke", "invokeID",
          "operationCode = MAP_MOForwardSM"}},
        {"invoke with a linked id and a parameter",
         "62 15 4801 01 6C10 A10E 020102 800101 020138 3003 040101",
         {"MessageType, begin", "otid", "components", "invoke", "invokeID", "linkedID",
          "operationCode = MAP_SendAuthenticationInfo", "", ""}},
        {"returnError before an invoke",
         "64 14 4901 01 6C0F A305 020101 020122 A106 020102 020102",
         {"MessageType, end", "dtid", "components", "returnError", "invokeID",
          "errorCode-localValue", "", "", ""}},
        {"returnResultLast with a result",
         "65 12 4801 02 4901 01 6C0A A208 020101 3003 020138",
         {"MessageType, continue", "otid", "dtid", "components", "returnResultLast", "invokeID",
          "result", "operationCode = MAP_SendAuthenticationInfo"}},
        {"reject",
         "64 0D 4901 01 6C08 A406 020101 810101",
         {"MessageType, end", "dtid", "components", "reject", "invokeID",
          "problem-invokeProblem = unrecognizedOperation (1)"}},
        {"reject with a problem code beyond the table",
         "64 0D 4901 01 6C08 A406 020101 800105",
         {"MessageType, end", "dtid", "components", "reject", "invokeID",
          "problem-generalProblem = unknown"}},
        {"operation code 0100",
         "62 0E 4801 01 6C09 A107 020101 02020100",
         {"MessageType, begin", "otid", "components", "invoke", "invokeID",
          "operationCode = MAP_IvalidOpCodeValue"}},
        {"unidirectional",
         "61 09 6C07 A105 020101 02012F",
         {"MessageType, unidirectional", "components", "invoke", "invokeID",
          "operationCode = MAP_ReportSMDeliveryStatus"}},
        {"ANSI package read as ITU-T", "E2 05 C7 03 010203", {"Unknown", ""}},
        {"begin without its otid", "62 02 6C00", {"MessageType, begin", "Unknown"}},
    };
    for (const auto& c : kCases) {
        auto labels = Labels(c.hex);
        labels.resize(c.labels.size());
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

TEST_F(TcapLabelTest, OperationNamesFollowTheUserOfTheCalledOrCallingAddress) {
    const std::string invoke = "62 0D 4801 01 6C08 A106 020101 0201";
    const struct {
        const char* user;
        const char* code;
        bool calling;
        bool called;
        const char* label;
    } kCases[] = {
        {"MAP", "02", false, true, "MAP_UpdateLocation"},
        {"CAP", "FA", false, true, "CAP_RCP-ReleaseCallPartyConnection"},
        {"CAP", "01", false, true, "CAP_UnknownOperationCode"},
        {"INAP", "17", false, true, "INAP_RRB-RequestReportBCSM(BasicCallStateModel)Event"},
        {"MOVRIN", "47", false, true, "MOVRIN_CreditControl"},
        {"MOVRIN", "46", false, true, ""},
        {"", "02", true, true, "UnknownApplicationForCGPASSN"},
        {"", "02", false, true, "UnknownApplicationForCDPASSN"},
        {"", "02", false, false, "UnknownApplicationCDPASSNandCGPASSNNotAvailable"},
    };
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, false);
    for (const auto& c : kCases) {
        quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        if (*c.user) quorvan::Seams().tcap->ApplyTcapUserSetup(qd, ":TCAP_SSN", "6", c.user, "");
        info.called.ssnPresent = c.called ? -1 : 0;
        info.calling.ssnPresent = c.calling ? -1 : 0;
        info.calling.ssn = 8;
        const auto labels = Labels(invoke + c.code);
        ASSERT_EQ(labels.size(), 6u);
        EXPECT_EQ(labels[5], c.label[0] ? "operationCode = " + std::string(c.label)
                                        : std::string("operationCode"))
            << c.user << " " << c.code;
    }
}

TEST(TcapTypeTest, AutoTypeFromTheFirstTag) {
    const std::map<std::string, int> kCases = {{"62", 2}, {"61", 2}, {"67", 2},   {"E2", 1},
                                               {"E1", 1}, {"F6", 1}, {"30", 255}, {"", 255}};
    for (const auto& [tag, type] : kCases) EXPECT_EQ(quorvan::TcapTypeOfFirstTag(tag), type) << tag;
}

}  // namespace

namespace {

// The operation-code table file in a program folder of its own.
class TcapOpcodeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = platform::ProgramFolder();
        folder = std::filesystem::temp_directory_path() / "tcap_opcode_test";
        std::filesystem::create_directories(folder / "ICF" / "TCAP");
        platform::SetProgramFolder(folder);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved);
        std::filesystem::remove_all(folder);
    }
    void Load(const std::string& text) {
        std::ofstream(folder / "ICF" / "TCAP" / "OPCODES.ICF") << text;
        quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
    }

    std::filesystem::path saved;
    std::filesystem::path folder;
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
};

TEST_F(TcapOpcodeFileTest, TheFileReplacesEveryBuiltInName) {
    Load(
        ":OPCODE MAP 3 BeforeTheTable\r\n"
        ":BEGIN\r\n"
        "# :OPCODE MAP 4 Comment\r\n"
        ":OPCODE CAP 0 CapFirst\r\n"
        ":OPCODE CAP 0 CapSecond\r\n"
        ":OPCODE INAP 7 Two Words\r\n"
        ":OPCODE INAP 8 Name(WithParentheses)\r\n"
        ":OPCODE INAP abc Text\r\n"
        ":OPCODE INAP 256 TooLarge\r\n"
        ":OPCODE INAP -1 Negative\r\n"
        ":OPCODE ISUP 1 OtherUser\r\n"
        "\t:OPCODE   INAP\t9   Tabbed  \r\n"
        ":END\r\n"
        ":OPCODE INAP 10 AfterTheEnd\r\n");
    const struct {
        std::string (*get)(quorvan::DecodeContext&, std::string_view);
        const char* hex;
        const char* name;
    } kCases[] = {
        {quorvan::GetMapOperationName, "02", "MAP_UnknownOperationCode"},
        {quorvan::GetMapOperationName, "03", "MAP_UnknownOperationCode"},
        {quorvan::GetMapOperationName, "04", "MAP_UnknownOperationCode"},
        {quorvan::GetCapOperationName, "00", "CapSecond"},
        {quorvan::GetInapOperationName, "07", "INAP_UnknownOperationCode"},
        {quorvan::GetInapOperationName, "08", "INAP_UnknownOperationCode"},
        {quorvan::GetInapOperationName, "00", "INAP_UnknownOperationCode"},
        {quorvan::GetInapOperationName, "FF", "INAP_UnknownOperationCode"},
        {quorvan::GetInapOperationName, "09", "Tabbed"},
        {quorvan::GetInapOperationName, "0A", "INAP_UnknownOperationCode"},
        {quorvan::GetInapOperationName, "0100", "INAP_InvalidOpCodeValue"},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.get(qd, c.hex), c.name) << c.hex;
}

TEST_F(TcapOpcodeFileTest, WithoutTheFileTheBuiltInNames) {
    quorvan::Seams().tcap->LoadTcapOpcodeTable(qd);
    EXPECT_EQ(quorvan::GetCapOperationName(qd, "FA"), "CAP_RCP-ReleaseCallPartyConnection");
    EXPECT_EQ(quorvan::GetCapOperationName(qd, "01"), "CAP_UnknownOperationCode");
    EXPECT_EQ(quorvan::GetMapOperationName(qd, "08"), "MAP_DeletSubscriberData");
    EXPECT_EQ(quorvan::GetMapOperationName(qd, "0100"), "MAP_IvalidOpCodeValue");
    EXPECT_EQ(quorvan::GetInapOperationName(qd, "88"), "INAP_CWA-ContinueWithArgument");
    EXPECT_EQ(quorvan::GetCapOperationName(qd, "0100"), "CAP_InvalidOpCodeValue");
}

}  // namespace
