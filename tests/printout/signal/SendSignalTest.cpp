// The SEND SIGNAL data words printed after a decoded MTP3 message of the
// test-system layout, in both word sizes, and the option's menu marks.
#include <string>

#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "printout/signal/SendSignalSeam.h"
#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

class SendSignalTest : public SignalTraceFixture {
  protected:
    // The message's octets from index 0, decoded as data type 0.
    std::string Decode(std::initializer_list<int> octets) {
        qd.ClearMessageBuffer();
        int index = 0;
        for (const int octet : octets) qd.SetOctetDecimal(index++, octet);
        sink.Clear();
        qd.DecodeMessageOctets(0, -1, 0, 0, 0);
        return sink.Text();
    }
    // The data words of the message from buffer cell `first` on, its
    // signalling information field `length` octets long.
    void Create(int first, std::uint16_t length) {
        quorvan::DecodeContext& ctx = qd;
        quorvan::CreateSendSignalDataWords(ctx, quorvan::SendSignalOctets(ctx.Buffer(), first),
                                           length + 3);
    }
    std::string Words() const {
        const auto lines = SplitLines(sink.Text());
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            if (lines[i].starts_with("QUORVAN 'SEND SIGNAL'")) return lines[i + 2];
        }
        return {};
    }
};

TEST_F(SendSignalTest, DataWordsInBothSizes) {
    const struct {
        std::int16_t perWord;
        std::initializer_list<int> octets;
        const char* heading;
        const char* words;
    } cases[] = {
        {1,
         {0x03, 0x00, 0x83, 0x01, 0x02, 0x03},
         "ONE OCTET PER DATA-WORD",
         "H'03, H'00, H'83, H'01, H'02, H'03"},
        {2,
         {0x03, 0x00, 0x83, 0x01, 0x02, 0x03},
         "TWO OCTETS PER DATA-WORD",
         "H'0003, H'0183, H'0302"},
        // An even length: the last word takes the octet after the message.
        {2,
         {0x04, 0x00, 0x83, 0x01, 0x02, 0x03, 0x04},
         "TWO OCTETS PER DATA-WORD",
         "H'0004, H'0183, H'0302, H'0004"},
    };
    for (const auto& c : cases) {
        qd.SetSendSignalOctetsPerDataWord(c.perWord);
        const std::string text = Decode(c.octets);
        EXPECT_NE(text.find("\r\n\r\nQUORVAN 'SEND SIGNAL' DATA-WORD STRING FOR ABOVE DECODED "
                            "MESSAGE : " +
                            std::string(c.heading) + "\r\n\r\n" + c.words + "\r\n\r\n"),
                  std::string::npos)
            << text;
        EXPECT_TRUE(qd.GetSendSignalDataWordString().empty());
    }
}

TEST_F(SendSignalTest, OptionOffPrintsNothingAndTheAuditStaysTheSame) {
    const std::initializer_list<int> msu = {0x06, 0x00, 0x85, 0x01, 0x40, 0x00, 0x00, 0xAA, 0xBB};
    const std::string on = Decode(msu);
    ASSERT_FALSE(Words().empty());
    qd.SetSendSignalValid(false);
    const std::string off = Decode(msu);
    EXPECT_EQ(off.find("SEND SIGNAL"), std::string::npos);
    // The same text, the audit of unread octets included, but the words.
    EXPECT_EQ(on.substr(0, off.size()), off);
    // Other data types build no words.
    qd.SetSendSignalValid(true);
    qd.ClearMessageBuffer();
    sink.Clear();
    qd.DecodeMessageOctets(0, -1, 1036, 0, 3);
    EXPECT_EQ(sink.Text().find("SEND SIGNAL"), std::string::npos);
}

TEST_F(SendSignalTest, WordsNeverComeFromOutsideTheBuffer) {
    qd.ClearMessageBuffer();
    qd.SetOctetDecimal(4096, 0x5A);
    Create(4093, 300);
    EXPECT_EQ(qd.GetSendSignalDataWordString(), "H'00, H'00, H'00, H'5A");
    qd.SetSendSignalOctetsPerDataWord(2);
    Create(4093, 65535);
    EXPECT_EQ(qd.GetSendSignalDataWordString(), "H'0000, H'5A00");
    // Nothing read is marked.
    EXPECT_EQ(qd.Get_arrayOctetAccounting(4096), 0);
    // Any other word size gives no words.
    qd.SetSendSignalOctetsPerDataWord(3);
    Create(0, 3);
    EXPECT_EQ(qd.GetSendSignalDataWordString(), "");
}

TEST_F(SendSignalTest, MenuMarks) {
    const struct {
        bool on;
        std::int16_t perWord;
        bool created, enabled, one, two;
    } cases[] = {
        {false, 2, false, false, false, true},
        {true, 2, true, true, false, true},
        {true, 1, true, true, true, false},
        {false, 1, false, false, true, false},
    };
    for (const auto& c : cases) {
        qd.SetSendSignalValid(c.on);
        qd.SetSendSignalOctetsPerDataWord(c.perWord);
        qd.UpdateSendSignalMenu();
        const auto& marks = qd.GetSendSignalMenuMarks();
        EXPECT_EQ(marks.createChecked, c.created);
        EXPECT_EQ(marks.octetsEnabled, c.enabled);
        EXPECT_EQ(marks.oneChecked, c.one);
        EXPECT_EQ(marks.twoChecked, c.two);
    }
}

}  // namespace
}  // namespace signaltest
