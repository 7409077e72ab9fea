// Sabrel interrogations: operation names by application identifier, the
// attribute numbers, one entry of every attribute list and head, the list
// entries' headers and "unknown", and request/answer pairs decoded through
// the module with the transaction memory, in both programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "paraminterp/charging/SabrelAttributes.h"
#include "script/QuorvanScriptHost.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using quorvan::SabrelDirection;

TEST(SabrelOperations, ApplicationIdentifiersNameOperationAndVersion) {
    struct Case {
        std::int32_t id;
        const char* name;
    };
    const Case cases[] = {
        {0x00, "FirstInterrogation (Version 1)"},
        {0x0A, "SetUpUSSDCB (Version 1)"},
        {0x85, "FirstInterrogation (Version 13.1)"},
        {0xEE, "FinalReport (Version 25)"},
        {0x0B, "Unknown"},
        {21, "IntermediateInterrogation (Version 2)"},
        {144, "IntermediateInterrogation (Version 14.1)"},
        {152, "FinalReport (Version 15)"},
        {153, "Unknown"},
        {160, "Unknown"},
        {233, "FirstInterrogation (Version 24)"},
        {250, "FinalReport (Version 29)"},
        {251, "Unknown"},
        {-1, "Unknown"},
        {65536, "Unknown"},  // above the 16-bit range: no operation
    };
    for (const Case& c : cases) EXPECT_EQ(quorvan::SabrelOperationName(c.id), c.name) << c.id;

    EXPECT_EQ(quorvan::SabrelAttributeNumber("attribute-05"), 5);
    EXPECT_EQ(quorvan::SabrelAttributeNumber("attr-19x-3"), 19);
    EXPECT_EQ(quorvan::SabrelAttributeNumber("attribute"), 0);
    EXPECT_EQ(quorvan::SabrelAttributeNumber("attribute-"), 0);
    EXPECT_EQ(quorvan::SabrelAttributeNumber("attribute-99999999999999"), 1000000);
}

class SabrelLists : public ParamInterpFixture {
  protected:
    std::vector<std::string> Result(std::int32_t id, const std::string& name,
                                    const std::string& value) {
        sink.Clear();
        quorvan::DecodeResultAttribute(qd, id, name, value, "T");
        return PrintedLines(sink.Text());
    }
    std::vector<std::string> Argument(std::int32_t id, const std::string& name,
                                      const std::string& value) {
        sink.Clear();
        quorvan::DecodeArgumentAttribute(qd, id, name, value, "T");
        return PrintedLines(sink.Text());
    }
};

// One entry of every distinct list and of each head: its name, and the
// first line its decoders print (empty for an entry without decoders).
TEST_F(SabrelLists, OneEntryOfEveryListAndHead) {
    struct Case {
        SabrelDirection direction;
        std::int32_t id;
        int number;
        const char* value;
        const char* name;
        const char* firstLine;
    };
    using enum SabrelDirection;
    const Case cases[] = {
        {kResult, 0, 19, "010003002143F3", "primaryInterExchangeCarrier",
         "Octet-1                             : 00000001, 1"},
        {kResult, 1, 20, "0000", "accumulatedChargeOfCall", ""},
        {kResult, 2, 22, "0313050021", "accountValueAfterCall",
         "Octet-1                             : 00000011, 3"},
        {kResult, 10, 12, "00000400214365", "immediateAnnouncement3VariableNr",
         "Octet-1 (spare)                     : 00000000, 0"},
        {kResult, 11, 17, "00000800FFFFFFEF", "usageAccumulatorDelta",
         "Octet-1 (not used)                  : 00000000, 0"},
        {kResult, 12, 4, "0000", "dedicatedAccountValueAfterCall", ""},
        {kResult, 30, 5, "0500", "releaseCauseCode", "Integer : 5, "},
        {kResult, 31, 3, "0700", "releaseCauseCode", "Integer : 7, "},
        {kResult, 32, 2, "0000", "accountValueAfterCall", ""},
        {kResult, 40, 8, "0300", "familyAndFriendsIndicator", "Family And Friends Indicator : 3"},
        {kResult, 41, 0, "07C8", "intermediateInterrogationResultCode",
         "Octet-1                             : 00000111, 7"},
        {kArgument, 50, 2, "100E", "reservationLifeTime", "Reservation Life Time : 3600 Seconds"},
        {kResult, 50, 6, "03130400", "accountNumber",
         "Octet-1                             : 00000011, 3"},
        {kArgument, 51, 5, "01000000", "correlationId", "LongInteger : 1"},
        {kResult, 51, 1, "02000000", "correlationId", "LongInteger : 2"},
        {kArgument, 52, 3, "0500", "callSetUpResultCode",
         "callSetUpResultCode : 5, Non-Successful - Called party busy"},
        {kResult, 52, 1, "03130400", "accountValueAfterCall",
         "Octet-1                             : 00000011, 3"},
        {kArgument, 100, 11, "0100", "accountOrder", "accountOrder : 1, Rate and Check"},
        {kResult, 100, 20, "0100", "serviceClass", ""},
        {kArgument, 101, 14, "0100", "sMSDeliveryStatus", "Delivery Status : 1, Delivered"},
        {kArgument, 102, 20, "8D0E", "finalChargableDuration", "Seconds : 3725 Seconds (01:02:05)"},
        {kArgument, 120, 29, "00", "mscAddress", ""},
        {kResult, 120, 7, "00000000", "announcementLogic",
         "Octet-1 (spare)                     : 00000000, 0"},
        {kArgument, 122, 27, "00", "accumulatedChargeOfCall", ""},
        {kResult, 122, 6, "00", "accumulatedChargedDuration", ""},
        {kArgument, 233, 15, "00", "extText", ""},
        {kResult, 233, 0, "05C8", "firstInterrogationResultCode",
         "Octet-1                             : 00000101, 5"},
        {kArgument, 234, 30, "00", "accumulatedChargeOfCall15", ""},
        {kResult, 234, 10, "00", "ratedDurations", ""},
        {kArgument, 235, 29, "00", "accumulatedChargeOfCall15", ""},
        {kResult, 235, 1, "00", "finalChargeOfCall15", ""},
        {kArgument, 236, 16, "00", "accountOrder", ""},
        {kResult, 236, 17, "00", "categorizationInformation", ""},
        {kArgument, 245, 13, "0100", "CAP2inHPLMN", "True"},
        {kResult, 245, 27, "00", "dedeicatedAccountInformation3", ""},
        {kArgument, 246, 24, "00", "individualPriceFactorHIstory", ""},
        {kResult, 246, 10, "00", "immediateAnnouncement3VariableNumber", ""},
        {kArgument, 247, 19, "0000", "familyAndFriendsIndicators",
         "Family And Friends Indicator : Not used"},
        {kResult, 247, 9, "00", "individualPriceFactorHistory", ""},
        // The lists that are the same list.
        {kResult, 42, 5, "00", "dedicatedAccountInformation", ""},
        {kResult, 102, 0, "01CA", "finalReportResultCode",
         "Octet-1 (Not used)                  : 00000001, 1"},
        {kResult, 101, 3, "00", "accumulatedChargeOfCall", ""},
        {kResult, 121, 12, "414243", "extText", "String : ABC"},
        {kArgument, 121, 12, "414243", "extText", "String : ABC"},
        {kArgument, 238, 29, "00", "accumulatedChargeOfCall15", ""},
        {kResult, 238, 8, "00", "ratedDurations", ""},
        {kArgument, 248, 28, "00", "communityGroupData3", ""},
        {kResult, 250, 11, "00", "triggerTime", ""},
        {kArgument, 243, 28, "00", "communityGroupData2", ""},
        {kResult, 242, 15, "00", "accountGroup", ""},
        {kResult, 244, 6, "00", "accumulatedChargedDuration", ""},
        // The heads: decoded, decoded with all numbers N, names only.
        {kArgument, 100, 2, "000004002143", "calledPartyNumber",
         "Octet-1 (spare)                     : 00000000, 0"},
        {kArgument, 100, 3, "00", "calledPartyNumber2", ""},
        {kArgument, 245, 2, "03130400", "calledPartyNumber",
         "Octet-1                             : 00000011, 3"},
        {kArgument, 246, 10, "7F00", "subscriptionType", "Subscription Type : ST 127"},
        {kArgument, 247, 0, "0B00", "trafficCase", "trafficCase : 11, Not used"},
        {kArgument, 250, 7, "03130400", "originatingLocationInformation", ""},
    };
    for (const Case& c : cases) {
        const std::string name = "attribute-" + std::to_string(c.number);
        const auto lines =
            c.direction == kResult ? Result(c.id, name, c.value) : Argument(c.id, name, c.value);
        SCOPED_TRACE(std::to_string(c.id) + " " + name);
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines.back(), c.name);
        EXPECT_EQ(lines.size() == 2 ? std::string() : lines[1], c.firstLine);
    }
}

TEST_F(SabrelLists, HeadersUnknownNumbersAndListlessIdentifiers) {
    // A result attribute printed by the carrier decoder, and a number
    // without an entry.
    const auto pic = Result(0, "attribute-19", "010003002143F3");
    ASSERT_EQ(pic.size(), 8U);
    EXPECT_EQ(pic[0], "Result : AppID = 0, attribute-19 010003002143F3");
    EXPECT_EQ(pic[6], " PIC Digits                         : 123");
    EXPECT_EQ(Result(0, "attribute-20", "0102"),
              (std::vector<std::string>{"Result : AppID = 0, attribute-20 0102", "unknown"}));
    EXPECT_EQ(Argument(245, "attr-40", "00"),
              (std::vector<std::string>{"Argument : 245 attr-40 00", "unknown"}));
    // Identifiers without a list in the direction: the header alone.
    for (const std::int32_t id : {20, 11, 0, 65536}) {
        EXPECT_EQ(Argument(id, "attribute-1", "0100").size(), 1U) << id;
    }
    EXPECT_EQ(Result(20, "attribute-1", "0100").size(), 1U);

    // Attribute 30 of the version 28 FirstInterrogation result.
    const auto trigger = Result(245, "attribute-30", "000008000201308241509040");
    EXPECT_EQ(trigger.back(), "triggerTime (PC:06452, PC:01600)");
    EXPECT_EQ(trigger[trigger.size() - 2],
              "Date and Time                       : 2010-03-28 14:05:09: GMT +01:00, "
              "triggerTime (PC:06452, PC:01600)");

    // Three decoders on one value, each with its own length check.
    struct Case {
        const char* value;
        std::size_t lines;  // header and name included
    };
    const Case cases[] = {
        {"0000080002013082", 2 + 6 + 5 + 10},  // 8 octets: number, date, amount
        {"00000600020130", 2 + 6 + 10},        // 7 octets: number and amount
        {"000006000201", 2 + 6 + 10},          // 6 octets
        {"0000040002", 2 + 6},                 // 5 octets: number alone
        {"00000400", 2 + 5},                   // 4 octets
        {"000004", 2},                         // 3 octets: none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Result(0, "attribute-25", c.value).size(), c.lines) << c.value;
    }

    // The USSD call-back list serves identifier 10 only.
    sink.Clear();
    quorvan::DecodeSetUpUssdCbAttribute(qd, 10, "attribute-5", "000004002143", "T");
    EXPECT_EQ(PrintedLines(sink.Text()).back(), "locatinInformation");
    sink.Clear();
    quorvan::DecodeSetUpUssdCbAttribute(qd, 20, "attribute-5", "000004002143", "T");
    EXPECT_EQ(PrintedLines(sink.Text()),
              (std::vector<std::string>{"Argument : 20 attribute-5 000004002143"}));
}

// Interrogation messages through the module, as each program decodes them.
class SabrelMessages : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        for (const char* name : {"SabrelTest.ASN1.txt", "SabrelTest.PARA.txt"})
            std::filesystem::copy_file(Fixtures() / name, folder_ / name);
        Load(Path("SabrelTest.ASN1.txt"));
    }
    static std::filesystem::path Fixtures() {
        return std::filesystem::path(QUORVAN_SOURCE_DIR) / "tests" / "paraminterp" / "fixtures";
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        std::ifstream in(Fixtures() / "sabrel_messages.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] != '#') out.push_back(line);
        }
        return out;
    }
    std::string Decode(const std::string& hex) {
        return PrintInterpreted(Path("SabrelTest.ASN1.txt"), hex);
    }
};

TEST_P(SabrelMessages, RequestsAndAnswersMatchTheGoldenPrintout) {
    std::string all;
    for (const std::string& hex : Messages()) all += Decode(hex);
    std::ifstream in(Fixtures() / "sabrel_messages.out", std::ios::binary);
    std::string expected;
    for (std::string line; std::getline(in, line);) expected += line + "\r\n";
    EXPECT_EQ(all, expected);
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_P(SabrelMessages, TheTransactionMemoryLastsOneSession) {
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 6U);
    quorvan::ScriptHost& host = quorvan::ProgramHost(qd);
    Decode(messages[0]);
    EXPECT_EQ(host.VarRead("SABREL-10-01", "AppID"), "00");
    // A later request with the same key wins.
    host.VarSave("SABREL-10-01", "AppID", "0A", 0);
    EXPECT_NE(Decode(messages[1]).find("Result : AppID = 10, attribute-19"), std::string::npos);
    Decode(messages[0]);
    EXPECT_NE(Decode(messages[1]).find("Result : AppID = 0, attribute-19"), std::string::npos);
    // A message with both ids is read in the argument direction with its
    // otid's key.
    const std::string both = Decode(messages[2]);
    EXPECT_NE(both.find("Argument : 245 attribute-00 0B00"), std::string::npos) << both;
    EXPECT_EQ(host.VarRead("SABREL-10-02", "AppID"), "F5");
    // A new session forgets: the answer alone prints no attribute line.
    qd.StartNewSession();
    const std::string alone = Decode(messages[1]);
    EXPECT_EQ(alone.find("Result : "), std::string::npos) << alone;
    EXPECT_EQ(Decode(messages[5]).find("Result : "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SabrelMessages,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

}  // namespace
}  // namespace paraminterptest
