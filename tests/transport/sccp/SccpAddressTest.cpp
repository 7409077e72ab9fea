// SCCP called and calling party addresses in the ANSI and ITU-T layouts, and
// SCCP management messages.
#include "tests/transport/MtpTestFixture.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {
namespace {

class SccpAddressTest : public testsupport::MtpDecoderTest {
  protected:
    // Decodes the address octets (indicator first) placed at index 10.
    SccpAddressFields Decode(int standard, const std::vector<std::uint8_t>& octets,
                             bool calling = false) {
        SetStandard(standard);
        qd.ClearMessageBuffer();
        Load(10, octets);
        qd.Set_MTPData_SIFLastOctet(9 + static_cast<int>(octets.size()));
        SccpMessageInfo info;
        const auto length = static_cast<int16_t>(octets.size());
        if (calling) {
            DecodeCallingPartyAddress(qd, MessageView(qd, 10), length, " ", info);
        } else {
            DecodeCalledPartyAddress(qd, MessageView(qd, 10), length, " ", info);
        }
        return calling ? info.calling : info.called;
    }
};

struct AddressCase {
    const char* name;
    int standard;
    std::vector<std::uint8_t> octets;
    std::vector<std::pair<const char*, const char*>> lines;  // label, value
    const char* absentLabel;                                 // or nullptr
};

TEST_F(SccpAddressTest, Layouts) {
    const AddressCase cases[] = {
        {"ITU 14-bit point code and SSN",
         kMtpItu,
         {0x43, 0xC8, 0x02, 0x08},
         {{"Address Indicator", "01000011, 0x43"},
          {"SPC Indicator", ".......1, SPC included"},
          {"SSN Indicator", "......1., SSN included"},
          {"GT Indicator", "..0000.., GT Not included"},
          {"Routing Indicator", ".1......, Route on SPC+SSN"},
          {"National Ind", "0......., 0"},
          {"SPC", "712"},
          {"SSN", "8"}},
         "Global title digits"},
        {"ITU global title 4, odd digits",
         kMtpItu,
         {0x12, 0x06, 0x00, 0x11, 0x04, 0x21, 0x43, 0xF5},
         {{"GT Indicator", "..0100.., GT included"},
          {"Routing Indicator", ".0......, Route on GT"},
          {"Translation Type", "0"},
          {"Encoding Scheme", "....0001, BCD, odd # of digits"},
          {"Numbering Plan", "0001...., 1, ISDN/Telephony Numbering Plan (Rec. E.163/E.164)"},
          {"Nature of address", ".0000100, 4, International number"},
          {"Global title digits", "12345"}},
         nullptr},
        {"ITU global title 3 has no nature of address",
         kMtpItu,
         {0x0E, 0x08, 0x00, 0x72, 0x21, 0x43},
         {{"Encoding Scheme", "....0010, BCD, even # of digits"},
          {"Numbering Plan", "0111...., 7, ISDN/Mobile Numbering Plan (Rec. E.214)"},
          {"Global title digits", "1234"}},
         "Nature of address"},
        {"ITU global title 1, odd digits",
         kMtpItu,
         {0x06, 0x08, 0x84, 0x21, 0x43, 0x05},
         {{"GT Indicator", "..0001.., GT included"},
          {"SSN", "8"},
          {"Odd/Even Indicator", "1......., BCD, odd # of digits"},
          {"Nature of address", ".0000100, 4, International number"},
          {"Global title digits", "12345"}},
         "Translation Type"},
        {"ITU global title 1, even digits, no SSN",
         kMtpItu,
         {0x04, 0x03, 0x21, 0x43},
         {{"GT Indicator", "..0001.., GT included"},
          {"Odd/Even Indicator", "0......., BCD, even # of digits"},
          {"Nature of address", ".0000011, 3, National significant number"},
          {"Global title digits", "1234"}},
         "Encoding Scheme"},
        {"ITU global title 1, spare nature of address",
         kMtpItu,
         {0x04, 0x7F},
         {{"Nature of address", ".1111111, 127, Spare"}, {"Global title digits", "No digits."}},
         nullptr},
        {"ITU global title 2, even digits",
         kMtpItu,
         {0x0A, 0x08, 0x11, 0x21, 0x43},
         {{"GT Indicator", "..0010.., GT included"},
          {"SSN", "8"},
          {"Translation Type", "17"},
          {"Global title digits", "1234"}},
         "Encoding Scheme"},
        {"ITU global title 2 drops the filler of an odd count",
         kMtpItu,
         {0x4B, 0x02, 0x01, 0x08, 0x00, 0x21, 0xF3},
         {{"SPC", "258"}, {"SSN", "8"}, {"Translation Type", "0"}, {"Global title digits", "123"}},
         "Nature of address"},
        {"ITU global title 2 without digits",
         kMtpItu,
         {0x08, 0x05},
         {{"Translation Type", "5"}, {"Global title digits", "No digits."}},
         nullptr},
        {"ITU global title 5 is not decoded",
         kMtpItu,
         {0x16, 0x08, 0x99},
         {{"GT Indicator", "..0101.., GT Not included"}, {"SSN", "8"}},
         "Translation Type"},
        {"ITU global title without digits",
         kMtpItu,
         {0x12, 0x06, 0x00, 0x12, 0x04},
         {{"Global title digits", "No digits."}},
         nullptr},
        {"ITU filler and digits above 9 show as letters",
         kMtpItu,
         {0x12, 0x06, 0x00, 0x12, 0x04, 0xBA, 0xF1},
         {{"Global title digits", "AB1F"}},
         nullptr},
        {"China 24-bit point code",
         kMtpChina,
         {0x43, 0x01, 0x02, 0x03, 0x08},
         {{"SPC", "1-2-3"}, {"SSN", "8"}},
         nullptr},
        {"Japan 16-bit point code",
         kMtpJapan,
         {0x43, 0xFF, 0xFF, 0x08},
         {{"SPC", "65535"}},
         nullptr},
        {"ANSI point code and SSN",
         kMtpAnsi,
         {0xC3, 0x06, 0x01, 0x02, 0x03},
         {{"Address Indicator", "11000011, 195"},
          {"SSN Indicator", ".......1, SSN included"},
          {"SPC Indicator", "......1., SPC included"},
          {"National/International Indicator", "1......., 1, National"},
          {"SSN", "6"},
          {"SPC", "3-2-1"}},
         nullptr},
        {"ANSI global title 1 drops the odd filler",
         kMtpAnsi,
         {0x05, 0x07, 0x0A, 0x21, 0x21, 0x03},
         {{"GT Translation Type", "10"},
          {"Encoding Scheme", "....0001, BCD, odd # of digits"},
          {"Numbering Plan", "0010...., 2"},
          {"Global title digits", "123"}},
         nullptr},
        {"ANSI global title 2",
         kMtpAnsi,
         {0x09, 0x07, 0x0A, 0x21, 0x43},
         {{"GT Translation Type", "10"}, {"Global title digits", "1234"}},
         "Encoding Scheme"},
        {"ANSI unknown global title",
         kMtpAnsi,
         {0x0C, 0x99},
         {{"Global title digits", "Unknown Global Title coding"}},
         "GT Translation Type"},
    };
    for (const auto& c : cases) {
        sink.Clear();
        Decode(c.standard, c.octets);
        for (const auto& [label, value] : c.lines) {
            EXPECT_EQ(Value(label), value) << c.name << ": " << label;
        }
        if (c.absentLabel != nullptr) {
            EXPECT_FALSE(Value(c.absentLabel)) << c.name;
        }
        EXPECT_FALSE(HasLine("Error :")) << c.name;
    }
}

TEST_F(SccpAddressTest, RecordFields) {
    const auto a = Decode(kMtpItu, {0x12, 0x06, 0x00, 0x11, 0x04, 0x21, 0x43, 0xF5});
    EXPECT_EQ(a.ssnPresent, -1);
    EXPECT_EQ(a.ssn, 6);
    EXPECT_EQ(a.pointCodePresent, 0);
    EXPECT_EQ(a.globalTitlePresent, -1);
    EXPECT_EQ(a.globalTitleIndicator, 4);
    EXPECT_EQ(a.routing, "GT");
    EXPECT_EQ(a.digits, "12345");
    EXPECT_EQ(a.numberingPlan, 1);
    EXPECT_EQ(a.encodingScheme, 1);
    EXPECT_EQ(a.natureOfAddress, 4);
    const auto b = Decode(kMtpItu, {0x43, 0xC8, 0x02, 0x08});
    EXPECT_EQ(b.pointCode, 712);
    EXPECT_EQ(b.routing, "SPC+SSN");
}

TEST_F(SccpAddressTest, NatureOnlyAndTranslationTypeOnlyGlobalTitles) {
    // Called and calling alike: every octet of the address is read and the
    // record holds the fields the indicator carries.
    for (const bool calling : {false, true}) {
        SCOPED_TRACE(calling ? "calling" : "called");
        qd.SetOctetAuditRange(10, 16);
        const auto a = Decode(kMtpItu, {0x06, 0x08, 0x84, 0x21, 0x43, 0x05}, calling);
        for (int i = 10; i < 16; ++i) EXPECT_EQ(qd.Get_arrayOctetAccounting(i), -1) << i;
        EXPECT_EQ(a.globalTitlePresent, -1);
        EXPECT_EQ(a.globalTitleIndicator, 1);
        EXPECT_EQ(a.natureOfAddress, 4);
        EXPECT_EQ(a.digits, "12345");

        qd.SetOctetAuditRange(10, 17);
        const auto b = Decode(kMtpItu, {0x4B, 0x02, 0x01, 0x08, 0x11, 0x21, 0xF3}, calling);
        for (int i = 10; i < 17; ++i) EXPECT_EQ(qd.Get_arrayOctetAccounting(i), -1) << i;
        EXPECT_EQ(b.globalTitlePresent, -1);
        EXPECT_EQ(b.globalTitleIndicator, 2);
        EXPECT_EQ(b.translationType, 17);
        EXPECT_EQ(b.digits, "123");
        EXPECT_EQ(b.ssn, 8);
    }
}

TEST_F(SccpAddressTest, CallingPartyTexts) {
    Decode(kMtpItu, {0x12, 0x06, 0x00, 0x12, 0x04}, true);
    EXPECT_EQ(Value("Global title digits"), "No digits");
    for (const auto& octets :
         {std::vector<std::uint8_t>{0x04, 0x04}, std::vector<std::uint8_t>{0x08, 0x00}}) {
        sink.Clear();
        Decode(kMtpItu, octets, true);
        EXPECT_EQ(Value("Global title digits"), "No digits") << int{octets[0]};
    }
}

TEST_F(SccpAddressTest, FieldsBeyondTheMessageAreNotRead) {
    // Indicator says point code, SSN and global title; the message ends.
    for (const auto& octets :
         {std::vector<std::uint8_t>{0x53}, std::vector<std::uint8_t>{0x53, 0x01},
          std::vector<std::uint8_t>{0x53, 0x01, 0x02, 0x08}}) {
        sink.Clear();
        Decode(kMtpItu, octets);
        EXPECT_TRUE(HasLine("Error : SCCP CDPA field outside message data.")) << octets.size();
    }
    // Global title indicators 1 and 2 whose first global-title octet is missing.
    for (const auto& octets :
         {std::vector<std::uint8_t>{0x06, 0x08}, std::vector<std::uint8_t>{0x0A, 0x08}}) {
        sink.Clear();
        Decode(kMtpItu, octets);
        EXPECT_TRUE(HasLine("Error : SCCP CDPA field outside message data.")) << int{octets[0]};
        EXPECT_FALSE(Value("Global title digits")) << int{octets[0]};
    }
    sink.Clear();
    Decode(kMtpAnsi, {0x03, 0x06, 0x01});
    EXPECT_TRUE(HasLine("Error : SCCP CDPA field outside message data."));
}

// ---- SCCP management ----

struct ScmgCase {
    int standard;
    std::vector<std::uint8_t> octets;  // length octet first
    const char* type;
    const char* pc;
    int multiplicityIndex;
};

TEST_F(SccpAddressTest, ManagementMessages) {
    const ScmgCase cases[] = {
        {kMtpItu, {0x05, 0x02, 0x08, 0x23, 0x01, 0x00}, "2, Subsystem-prohibited (SSP)", "291", 15},
        {kMtpItu, {0x05, 0x04, 0x08, 0xFF, 0xFF, 0x00}, "4, Unknown Message Type", "65535", 15},
        {kMtpAnsi,
         {0x06, 0x04, 0x08, 0x01, 0x02, 0x03, 0x00},
         "4, Subsystem-Out-of-Service-Request (SOR)",
         "3-2-1",
         16},
        {kMtpChina,
         {0x06, 0x01, 0x08, 0x01, 0x02, 0x03, 0x00},
         "1, Subsystem-allowed (SSA)",
         "3-2-1",
         16},
        {kMtpJapan, {0x05, 0xFF, 0x08, 0x01, 0x01, 0x02}, "255, Unknown Message Type", "257", 15},
    };
    for (const auto& c : cases) {
        sink.Clear();
        SetStandard(c.standard);
        qd.ClearMessageBuffer();
        Load(10, c.octets);
        qd.Set_MTPData_SIFLastOctet(9 + static_cast<int>(c.octets.size()));
        EXPECT_EQ(10 + DecodeScmgMessage(qd, MessageView(qd, 10)), c.multiplicityIndex) << c.type;
        EXPECT_EQ(Value("SCM : SCCP Management Message Type"), c.type);
        EXPECT_EQ(Value("Affected SSN"), "8") << c.type;
        EXPECT_EQ(Value("Affected SPC"), c.pc) << c.type;
        EXPECT_EQ(Value("Subsystem Multiplicity Indicator"), std::to_string(c.octets.back()))
            << c.type;
    }
}

}  // namespace
}  // namespace quorvan
