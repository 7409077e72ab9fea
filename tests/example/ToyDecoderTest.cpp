// Step 5 of docs/adding-a-decoder.md on the worked example: TOY messages
// fed through the real hub as an MTP3 user, the printed fields and the audit
// of unread octets checked.
#include <gtest/gtest.h>

#include <string>

#include "framework/config/ConfigText.h"
#include "tests/example/ToyDecoder.h"
#include "tests/framework/golden/HubFixture.h"

namespace {

class ToyDecoderTest : public hubtest::HubFixture {
  protected:
    static void SetUpTestSuite() { quorvan::example::RegisterToyDecoders(); }
    void SetUp() override {
        HubFixture::SetUp();
        // A spare service indicator names the new user.
        const std::string line = ":MTP3_USER ITU 15 TOY";
        std::string upper = quorvan::config::Upper(line);
        qd.ApplyConfigCommand(upper, line, quorvan::ConfigSource::Trusted);
    }
    // One MTP3 message with SIO 0x8F (SI 15), a routing label and the user part.
    void DecodeToy(const std::string& userPart) {
        Feed({":RAW_DECODE_ON", ":START_MTP_SIO"});
        const std::string line = "8F 01 40 00 00 " + userPart;
        Feed({line, ""});
    }
    bool Has(const std::string& line) const { return CountLines(line) == 1; }
    // A field line as the printer lays it out.
    static std::string Field(const std::string& label, const std::string& value) {
        std::string line = "    " + label;
        line.resize(63, ' ');
        return line + ": " + value;
    }
    static constexpr std::string_view kUnread = "Some octets not read by decoder";
};

TEST_F(ToyDecoderTest, FieldsAreNamedByTheValueTables) {
    // Ping, urgent with high priority, sequence 42, text "hi" with a tab.
    DecodeToy("01 81 00 2A 03 68 09 69");
    for (const std::string& line : {
             std::string("DATA - TOY"),
             Field("Message type", "00000001, 1, Ping"),
             Field("Priority", "....0001, 1, High"),
             Field("Urgent indicator", "1......., 1, Urgent"),
             Field("Sequence number", "42"),
             Field("Text", "h i"),
         }) {
        EXPECT_TRUE(Has(line)) << line << "\n" << Output();
    }
    EXPECT_EQ(Output().find(kUnread), std::string::npos) << Output();
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(ToyDecoderTest, ShortMessagesStopAtTheirLastOctet) {
    struct Case {
        const char* octets;
        std::string lastField;  // the last field line printed ("" none)
        std::string absentField;
    };
    const Case cases[] = {
        {"05", "", Field("Message type", "00000101, 5, Spare")},
        {"07 0F 01", Field("Urgent indicator", "0......., 0, Not urgent"),
         Field("Sequence number", "1")},
        {"03 00 00 01 05 41", Field("Sequence number", "1"), Field("Text", "A")},
    };
    for (const Case& c : cases) {
        sink.Clear();
        DecodeToy(c.octets);
        EXPECT_TRUE(Has("Error : TOY message shorter than its fields")) << c.octets << Output();
        EXPECT_EQ(CountLines(c.absentField), 0) << c.octets << Output();
        if (!c.lastField.empty()) {
            EXPECT_TRUE(Has(c.lastField)) << c.octets << Output();
        }
    }
    // An unknown message type and a spare priority take the tables'
    // fallback; a control character prints as a blank.
    sink.Clear();
    DecodeToy("09 05 00 00 03 61 7F 62");
    EXPECT_TRUE(Has(Field("Message type", "00001001, 9, Spare"))) << Output();
    EXPECT_TRUE(Has(Field("Priority", "....0101, 5, Spare"))) << Output();
    EXPECT_TRUE(Has(Field("Text", "a b"))) << Output();
    EXPECT_EQ(Output().find(kUnread), std::string::npos) << Output();
}

}  // namespace
