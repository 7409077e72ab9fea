// The raw-decode input language: keywords, data lines in hex and decimal,
// delimiters, the end of a message and the buffer preparation per start
// code, and the refusal of bad data lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden/HubFixture.h"

namespace {

using RawDecodeTest = hubtest::HubFixture;

std::vector<int> CollectedOctets(quorvan::QuorvanDecoder& qd) {
    std::vector<int> octets;
    for (int i = 2; i <= qd.GetRawLastIndex(); ++i) octets.push_back(qd.GetArrayByte(i));
    return octets;
}

// Data lines are gathered without a start keyword, so nothing is decoded and
// the octets stay in the buffer until the empty line.
struct DataLineCase {
    std::vector<std::string> setup;
    std::string line;
    std::vector<int> octets;
};

TEST_F(RawDecodeTest, DataLinesGiveOctetsFromIndexTwo) {
    const DataLineCase cases[] = {
        {{}, "0x1A,2B;3c", {0x1A, 0x2B, 0x3C}},
        {{}, "1 2 3", {0x01, 0x02, 0x03}},
        {{}, "ABC", {0x0A, 0xBC}},
        {{}, "H'12 H'34 56'H 0X78|9A>BC", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}},
        {{":ADD_DELIMITERS 2F"}, "11/22", {0x11, 0x22}},
        {{":ADD_DELIMITERS 2F2F 2A"}, "11//22*33", {0x11, 0x22, 0x33}},
        {{":DATA_DEC"}, "0 17 255", {0, 17, 255}},
        {{":DATA_DEC"}, "  7\t8 ", {7, 8}},
    };
    for (const DataLineCase& c : cases) {
        Feed({":RAW_DECODE_ON"});
        for (const std::string& line : c.setup) qd.RawDecode(line);
        qd.RawDecode(c.line);
        EXPECT_EQ(CollectedOctets(qd), c.octets) << c.line;
        EXPECT_EQ(qd.GetRawOctetCount(), static_cast<int>(c.octets.size())) << c.line;
        Feed({"", ":RAW_DECODE_OFF"});
    }
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(RawDecodeTest, KeywordsAreMatchedWholeAndCommentsIgnored) {
    Feed({":raw_decode_on", "  # 11 22", ":START_TEXTX", ":DATA_HEXADECIMAL", ":DATA_DEC"});
    EXPECT_EQ(qd.GetRawDecodeMode(), -1);
    EXPECT_EQ(qd.GetRawStartKeyword(), "");
    EXPECT_EQ(qd.GetRawDataFormat(), quorvan::RawDataFormat::Decimal);
    EXPECT_EQ(qd.GetRawOctetCount(), 0);
    Feed({":START_MTP2_ANNEX_A"});
    EXPECT_EQ(qd.GetRawStartKeyword(), ":START_MTP2_ANNEX_A");
    EXPECT_EQ(qd.GetMtp2Type(), 2);
    Feed({":START_MTP2"});
    EXPECT_EQ(qd.GetMtp2Type(), 1);
    Feed({":RAW_DECODE_OFF"});
    EXPECT_EQ(qd.GetRawDecodeMode(), 0);
}

TEST_F(RawDecodeTest, StartKeywordEmptiesTheMessage) {
    Feed({":RAW_DECODE_ON", "11 22 33"});
    ASSERT_EQ(qd.GetArrayByte(3), 0x22);
    Feed({":START_SCCP"});
    EXPECT_EQ(qd.GetRawOctetCount(), 0);
    EXPECT_EQ(qd.GetRawLastIndex(), 1);
    EXPECT_EQ(qd.GetArrayByte(3), 0);
    EXPECT_TRUE(Output().empty());
}

TEST_F(RawDecodeTest, DelimitersStopAtThirtyTwoAndAreClearedByOnAndOff) {
    Feed({":RAW_DECODE_ON", ":ADD_DELIMITERS"});
    EXPECT_TRUE(qd.GetRawDelimiters().empty());
    for (int i = 0; i < 3; ++i) {
        std::string line = ":ADD_DELIMITERS";
        for (int d = 0; d < 15; ++d) line += " " + std::to_string(41 + d);
        qd.RawDecode(line);
    }
    ASSERT_EQ(qd.GetRawDelimiters().size(), 32u);
    EXPECT_EQ(qd.GetRawDelimiters().front(), "A");
    Feed({":RAW_DECODE_OFF"});
    EXPECT_TRUE(qd.GetRawDelimiters().empty());
}

TEST_F(RawDecodeTest, SccpMessageLengthGoesBeforeTheOctets) {
    Feed({":RAW_DECODE_ON", ":START_SCCP", "09 81 03", ""});
    // The hub read the length 3 from octets 0 and 1 and the message from index 2.
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 3);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 1 + 3);  // the message's last octet, index 4
    EXPECT_EQ(qd.GetRawOctetCount(), 0);
    EXPECT_EQ(qd.GetArrayByte(2), 0);
}

TEST_F(RawDecodeTest, TwoEmptyLinesDecodeOneMessage) {
    Feed({":RAW_DECODE_ON", ":START_TEXT", "41 42", "", "", "43", ""});
    EXPECT_EQ(CountLines("END - DATA."), 2);
    EXPECT_EQ(CountLines("AB"), 1);
    EXPECT_EQ(CountLines("C"), 1);
}

TEST_F(RawDecodeTest, RawDecodeOffDecodesTheCollectedMessage) {
    Feed({":RAW_DECODE_ON", ":START_TEXT", "41 42", ":RAW_DECODE_OFF"});
    EXPECT_EQ(CountLines("AB"), 1);
    EXPECT_EQ(CountLines("END - DATA."), 1);
    EXPECT_EQ(qd.GetRawDecodeMode(), 0);
    Feed({""});
    EXPECT_EQ(CountLines("END - DATA."), 1);
}

// Line ends and other control characters among the octets print as blanks:
// no octet can end the line or forge the "END - DATA" line of a message.
TEST_F(RawDecodeTest, ControlOctetsOfATextPrintAsBlanks) {
    Feed({":RAW_DECODE_ON", ":START_TEXT",
          "41 0D 0A 45 4E 44 20 2D 20 44 41 54 41 2E 0D 0A 09 42 7F 00", ""});
    EXPECT_EQ(CountLines("END - DATA."), 1);
    EXPECT_EQ(CountLines("A  END - DATA.   B  "), 1);
}

TEST_F(RawDecodeTest, TcapCalledSsnKeyword) {
    struct Case {
        const char* line;
        int ssn;
    };
    const Case cases[] = {
        {":TCAP_CDPASSN 8", 8},     {":TCAP_CDPASSN 300", 0}, {":TCAP_CDPASSN", 0},
        {":TCAP_CDPASSN 255", 255}, {":TCAP_CDPASSN -1", 0},  {":TCAP_CDPASSN X", 0},
    };
    Feed({":RAW_DECODE_ON"});
    for (const Case& c : cases) {
        qd.GetSccpMessageInfo().called.ssnPresent = 0;
        qd.GetSccpMessageInfo().called.ssn = 99;
        qd.RawDecode(c.line);
        EXPECT_EQ(qd.GetSccpMessageInfo().called.ssnPresent, -1) << c.line;
        EXPECT_EQ(qd.GetSccpMessageInfo().called.ssn, c.ssn) << c.line;
    }
}

TEST_F(RawDecodeTest, TcapMessagePreparesTheSccpRecord) {
    Feed({":RAW_DECODE_ON", ":TCAP_CDPASSN 6", ":START_TCAP"});
    auto& info = qd.GetSccpMessageInfo();
    info.calling.ssnPresent = -1;
    info.calling.ssn = 7;
    info.called.ssn = 146;  // left by an earlier SCCP message
    Feed({"62 03 48 01 01", ""});
    EXPECT_EQ(info.called.ssnPresent, -1);
    EXPECT_EQ(info.called.ssn, 6);
    EXPECT_EQ(info.calling.ssnPresent, 0);
    EXPECT_EQ(info.calling.ssn, 0);
    EXPECT_EQ(info.dataLengthIndex, 2);
    EXPECT_EQ(info.lengthIndicatorSize, 0);
    EXPECT_EQ(info.totalDataOctets, 5);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 5);
}

TEST_F(RawDecodeTest, DirectionKeywordHoldsForOneMessage) {
    Feed({":RAW_DECODE_ON", ":START_TEXT", ":DIR_OUT"});
    EXPECT_EQ(qd.Get_MsgDir(), 2);
    Feed({"41", ""});
    EXPECT_EQ(qd.Get_MsgDir(), 0);
    EXPECT_EQ(CountLines("QUORVAN MESSAGE DIRECTION : SENT"), 1);
}

TEST_F(RawDecodeTest, NonHexLineIsRefusedWithOneBoxUntilNo) {
    qd.SetInputLineNumber(12);
    Feed({":RAW_DECODE_ON", ":START_TEXT", "41 42", "41 4G"});
    ASSERT_EQ(ui.Boxes().size(), 1u);
    const auto& box = ui.Boxes().front();
    EXPECT_EQ(box.text,
              "Error : Non hex characters.\nDiscarding this line.\nInput Line Number : 12\n"
              "Input Line : 41 4G\n\nReport each error ?");
    EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(box.icon, platform::BoxIcon::Error);
    EXPECT_EQ(box.defaultAnswer, platform::BoxAnswer::No);
    // The headless answer is No: no further box for the rest of the run.
    EXPECT_EQ(qd.GetNonHexErrorBoxSwitch(), 0);
    Feed({"ZZ", "43", ""});
    EXPECT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(CountLines("ABC"), 1);
}

TEST_F(RawDecodeTest, NonHexBoxNeedsTheReportOptionAndOmitsLineNumberZero) {
    qd.SetReportError(false);
    Feed({":RAW_DECODE_ON", "XY"});
    EXPECT_TRUE(ui.Boxes().empty());
    qd.SetReportError(true);
    Feed({"XY"});
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes().front().text.find("Input Line Number"), std::string::npos);
}

TEST_F(RawDecodeTest, BadDecimalTokensRefuseTheWholeLine) {
    const char* bad[] = {"1 256 2", "12 abc", "1 2 3000", "4 5x"};
    Feed({":RAW_DECODE_ON", ":DATA_DEC", "9"});
    for (const char* line : bad) {
        qd.RawDecode(line);
        EXPECT_EQ(qd.GetRawOctetCount(), 1) << line;
    }
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes().front().text.rfind("Error : Invalid decimal octet value.", 0), 0u);
    EXPECT_EQ(CollectedOctets(qd), std::vector<int>{9});
}

TEST_F(RawDecodeTest, BinaryDataIsNotStored) {
    Feed({":RAW_DECODE_ON", ":DATA_BIN", ":START_TEXT", "01000001", ""});
    EXPECT_EQ(qd.GetRawOctetCount(), 0);
    EXPECT_TRUE(Output().empty());
}

TEST_F(RawDecodeTest, MessageLongerThanTheBufferIsTruncatedAndDecoded) {
    Feed({":RAW_DECODE_ON", ":START_TEXT"});
    const std::string line(2 * 100, '4');             // 100 octets 0x44 a line
    for (int i = 0; i < 41; ++i) qd.RawDecode(line);  // 4100 octets
    qd.RawDecode("45 46");
    EXPECT_EQ(qd.GetRawOctetCount(), 4095);
    EXPECT_EQ(qd.GetRawLastIndex(), 4096);
    EXPECT_EQ(qd.GetArrayByte(4096), 0x44);
    Feed({""});
    EXPECT_EQ(CountLines("Error : Message longer than 4095 octets, truncated to 4095 octets."), 1);
    EXPECT_EQ(CountLines(std::string(4095, 'D')), 1);
    EXPECT_EQ(Output().find("Error : Index outside"), std::string::npos);
}

TEST_F(RawDecodeTest, Mtp3MessageGetsTheSifLengthAndTheOutgoingFlag) {
    qd.Set_MessageDirOutgoing(-1);
    Feed({":RAW_DECODE_ON", ":START_MTP_SIO", "83 01 40 00 00 09", ""});
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 5);  // the SIO is not counted
    EXPECT_EQ(qd.Get_SIFLastOctet(), 0 + 5 + 2);
}

TEST_F(RawDecodeTest, BssapLengthOctetIsTheCountModulo256) {
    std::string line;
    for (int i = 0; i < 300; ++i) line += "00";
    Feed({":RAW_DECODE_ON", ":START_BSSAP", line, ""});
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 300);
    EXPECT_NE(Output().find("Length indicator                                          : 44"),
              std::string::npos);
}

TEST_F(RawDecodeTest, MessageWithoutOctetsDecodesNothing) {
    Feed({":RAW_DECODE_ON", ":START_TEXT", "GG", ""});
    EXPECT_EQ(CountLines("END - DATA."), 0);
    EXPECT_FALSE(qd.GetRawMessageInProgress());
}

}  // namespace

namespace {

// Every start code hands its message to the hub (or its own decoder) and
// leaves the reader ready for the next message, whatever the octets.
struct StartCodeCase {
    const char* keyword;
    bool endLines;  // the message ends with "END - DATA."
};

class RawDecodeStartCodeTest : public hubtest::HubFixture,
                               public ::testing::WithParamInterface<StartCodeCase> {};

TEST_P(RawDecodeStartCodeTest, MessageIsDecodedAndTheReaderEmptied) {
    const StartCodeCase& c = GetParam();
    Feed({":RAW_DECODE_ON", c.keyword, ":DIR_IN", "09 00 03 05 07 02 42 08 02 42 06 01 00", "",
          "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", "", ":RAW_DECODE_OFF"});
    EXPECT_EQ(Output().find("Error : Index outside"), std::string::npos);
    EXPECT_EQ(qd.GetRawOctetCount(), 0);
    EXPECT_EQ(qd.GetRawLastIndex(), 1);
    EXPECT_EQ(qd.Get_MsgDir(), c.endLines ? 0 : 1);
    if (c.endLines) {
        EXPECT_EQ(Lines().front(), "QUORVAN DECODED MESSAGE NUMBER : 1");
        EXPECT_NE(Output().find("END - DATA."), std::string::npos);
    }
}

const StartCodeCase kStartCodes[] = {
    {":START_MTP_SIO", true},  {":START_SCCP", true},        {":START_TCAP", true},
    {":START_BSSAP", true},    {":START_BSSAP_PLUS", false}, {":START_M3UA", true},
    {":START_GCP", true},      {":START_BICC", true},        {":START_SCTP", true},
    {":START_ETHERNET", true}, {":START_RANAP", true},       {":START_DSS1", true},
    {":START_SUA", true},      {":START_MTP2", true},        {":START_MTP2_ANNEX_A", true},
    {":START_TCAP_CP", false}, {":START_DIA_VER", false},    {":START_IUA", true},
    {":START_TEXT", true},     {":START_LAPD", true},        {":START_IP", false},
};

INSTANTIATE_TEST_SUITE_P(AllStartCodes, RawDecodeStartCodeTest, ::testing::ValuesIn(kStartCodes),
                         [](const auto& param) {
                             std::string name = param.param.keyword + 7;
                             return name;
                         });

}  // namespace
