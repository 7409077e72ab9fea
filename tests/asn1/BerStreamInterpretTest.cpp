// The streaming interpretation of a binary BER file against an AUTOMATIC
// TAGS module: deferred tag lines, brace lines and the errors of the walk.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "asn1/Asn1Bin.h"
#include "bench/BerRecords.h"
#include "tests/asn1/BerInterpretFixture.h"

namespace {

using asn1test::BerInterpretFixture;
using asn1test::Module;

const char* const kAuto = "Auto DEFINITIONS AUTOMATIC TAGS ::=";

std::string Octets(const std::string& hex) {
    std::string bytes;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    return bytes;
}

class BerStreamInterpretTest : public BerInterpretFixture {
  protected:
    // The printed text of the streamed interpretation of the octets.
    std::string Stream(const std::string& hex) {
        std::istringstream in(Octets(hex));
        quorvan::CAsn1Bin reader(reporting_);
        reader.SaveInBinFileNum(in);
        reporting_.ClearText();
        reporting_.reports.clear();
        store_->InterpretAutoTagBERBinFile(reader);
        return reporting_.Text();
    }
    void TearDown() override {
        if (HasFailure()) {
            std::cerr << reporting_.Text();
            for (const auto& r : reporting_.reports) std::cerr << "report: " << r << "\n";
        }
    }
};

TEST_F(BerStreamInterpretTest, EachTagLineWhenTheNextTagIsRead) {
    Store(Module("X ::= SEQUENCE { a INTEGER, b BOOLEAN }\nY ::= INTEGER", kAuto));
    EXPECT_EQ(Stream("3006800105"
                     "8101FF"),
              "#0         : value X ::= \r\n"
              "           : {\r\n"
              "#1         :   a 5\r\n"
              "#2         :   b TRUE\r\n"
              "           : }\r\n");
    EXPECT_TRUE(reporting_.reports.empty());
}

TEST_F(BerStreamInterpretTest, ValuesByType) {
    Store(
        Module("X ::= SEQUENCE { t GeneralizedTime, s IA5String, n NULL, e ENUMERATED { "
               "red(0), blue(1) }, o OCTET STRING }\nY ::= INTEGER",
               kAuto));
    const std::string text = Stream(
        "301D"
        "800D"
        "3230323631323133313230305A"
        "8102"
        "6869"
        "8200"
        "830101"
        "8402"
        "ABCD");
    EXPECT_NE(text.find("t \"20261213120000.000Z\""), std::string::npos);
    EXPECT_NE(text.find("s \"hi\""), std::string::npos);
    EXPECT_NE(text.find("n NULL"), std::string::npos);
    EXPECT_NE(text.find("e 1 = blue"), std::string::npos);
    EXPECT_NE(text.find("o ABCD'H"), std::string::npos);
}

// INTEGER contents are two's complement (X.690 8.3.3): a negative value is
// printed signed after its unsigned reading, as in the tag list.
TEST_F(BerStreamInterpretTest, NegativeIntegersAreSigned) {
    Store(Module("X ::= SEQUENCE { a INTEGER, b INTEGER, c INTEGER, d INTEGER }\nY ::= INTEGER",
                 kAuto));
    const std::string text = Stream(
        "3015"
        "8001FF"
        "81020080"
        "8209FF7FFFFFFFFFFFFFFF"
        "830100");
    EXPECT_NE(text.find("a 255 (-1)\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("b 128\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("c 4713143110832790437887 (-9223372036854775809)\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("d 0\r\n"), std::string::npos) << text;
}

TEST_F(BerStreamInterpretTest, MissingMandatoryComponentAndChoiceBeyondItsAlternatives) {
    Store(
        Module("X ::= SEQUENCE { a INTEGER, b BOOLEAN, c C }\n"
               "C ::= CHOICE { p INTEGER, q BOOLEAN }",
               kAuto));
    Stream(
        "3003"
        "8101FF");
    EXPECT_TRUE(AnyBoxHolds("Error : Mandatory tag in a SEQUENCE not fond in data stream."));
    EXPECT_TRUE(AnyBoxHolds("Input Line Number : 0"));
    Stream(
        "3007"
        "800101"
        "A2028501"
        "00");
    EXPECT_TRUE(Reported("Error : Tag code exceeds the CHOICE definition options."));
}

TEST_F(BerStreamInterpretTest, NestedSequenceAndSequenceOf) {
    Store(
        Module("X ::= SEQUENCE { inner I, list SEQUENCE OF Num }\n"
               "I ::= SEQUENCE { v INTEGER }\nNum ::= INTEGER",
               kAuto));
    const std::string text = Stream(
        "300D"
        "A003800107"
        "A106"
        "020101"
        "020102");
    EXPECT_NE(text.find("#2         :     v 7\r\n"), std::string::npos);
    EXPECT_NE(text.find("#3         :   list\r\n           :   {\r\n#4         :      1\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("           : }\r\n"));
}

std::string Hex(const std::string& octets) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const char c : octets) {
        hex += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

// The generated records of the benchmarks against their module, as a block
// and streamed.
TEST_F(BerStreamInterpretTest, GeneratedRecordsAgainstTheirModule) {
    std::string record;
    berbench::AppendRecord(record, 0x01020304);
    store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
    std::istringstream text(berbench::RecordModule());
    store_->ReadModuleStream(text);
    store_->Verify();
    Interpret(Hex(record));
    EXPECT_TRUE(reporting_.reports.empty()) << Dump();
    std::vector<std::string> labels;
    for (int k = 0; k < list_->TagCount(); ++k) labels.push_back(Label(k));
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Records", "recordType", "servedIMSI", "servedMSISDN", "addresses", "",
                          "ipv4", "", "ipv4", "chargingID", "volumes", "", "uplink", "downlink",
                          "EOC Tag", "EOC Tag", "recordOpeningTime", "duration", "EOC Tag"}))
        << Dump();

    std::string two = record;
    berbench::AppendRecord(two, 7);
    std::istringstream in(two);
    quorvan::CAsn1Bin reader(reporting_);
    reader.SaveInBinFileNum(in);
    reporting_.ClearText();
    reporting_.reports.clear();
    store_->InterpretAutoTagBERBinFile(reader);
    store_->InterpretAutoTagBERBinFile(reader);
    const std::string streamed = reporting_.Text();
    EXPECT_NE(streamed.find("#1         :   recordType 19\r\n"), std::string::npos) << streamed;
    EXPECT_NE(streamed.find(":       uplink 1\r\n"), std::string::npos) << streamed;
    EXPECT_NE(streamed.find(":   duration 7\r\n"), std::string::npos) << streamed;
    EXPECT_TRUE(reporting_.reports.empty());
}

}  // namespace
