// The protocol-analyzer reader's edge cases: time stamps, setup rows, the
// value conversions of the parameter file, bit rows, the layouts that read
// ahead, and the faults mended (a start line while older text is pending,
// messages longer than the raw-decode size, more than nine partial rows).
#include "paraminterp/time/TimeStamp.h"
#include "tests/capture/AnaTraceFixture.h"

namespace quorvan::anatracetest {
namespace {

// Format 5's columns with the value column and the lookup: bits in 1-8,
// label in 11-32, value from 34.
std::string Format5Line(const std::string& bits, const std::string& label = "",
                        const std::string& value = "") {
    std::string line = bits;
    line.resize(10, ' ');
    line += label;
    line.resize(33, ' ');
    return line + value;
}

class EdgeTest : public AnaTraceTest {
  protected:
    // The reader as a new input finds it: parameter file read again, no
    // message.
    CAnaTrace& FreshReader() {
        CAnaTrace& reader = Reader();
        reader.StartNewSession(qd);
        return reader;
    }
    // A fresh reader collecting column lines of format 5.
    CAnaTrace& Format5Reader() {
        CAnaTrace& reader = FreshReader();
        reader.SetColumns({.bitStart = 1,
                           .bitWidth = 8,
                           .labelStart = 11,
                           .labelWidth = 22,
                           .valueOn = true,
                           .valueStart = 34,
                           .valueWidth = 30,
                           .lookupOn = true},
                          5);
        reader.SetCollecting(true);
        return reader;
    }
    void ColumnLine(CAnaTrace& reader, const std::string& line) {
        reader.SetCurrentLine(line);
        reader.DecodeDumpModeLines(qd);
    }
};

TEST_F(EdgeTest, TimeStampsOfLinkLines) {
    struct Case {
        const char* line;
        const char* time;  // nullptr: no time stamp taken
    };
    const Case cases[] = {
        {"10:23:45 123 PM LINK: 3 <", "22:23:45.123"},
        {"12:00:01 456 AM LINK: 1 >", "00:00:01.456"},
        {"12:00:01 456 PM LINK: 1 >", "12:00:01.456"},
        {"03:04:05 678 MS LINK: 2", "03:04:05.678"},
        {"12/13/2026 10:23:45 123 PM LINK: 3", "22:23:45.123"},
        {"  10:23:45 123 pm link: 3", "22:23:45.123"},
        {"10:23:45 123 LINK: 3", nullptr},                // no AM, PM or MS
        {"1:23:45 123 PM LINK: 3", nullptr},              // hour of one digit
        {"2026-12-13 10:23:45 123 PM LINK: 3", nullptr},  // date without "/"
        {"10:23:45 123 PM Link 3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        qd.Module<TimeStampState>() = TimeStampState{};
        Reader().DecodeAnalyzerTraceLog(qd, c.line);
        const TimeStampState& ts = qd.Module<TimeStampState>();
        if (c.time == nullptr) {
            EXPECT_EQ(ts.valid, 0);
        } else {
            EXPECT_EQ(ts.valid, -1);
            EXPECT_EQ(ts.kind, 20);
            EXPECT_EQ(ts.time, c.time);
        }
    }
}

TEST_F(EdgeTest, SetupLinesAddResetOrAreIgnored) {
    CAnaTrace& reader = Reader();
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 2 \"MTP Level 3\" N \"MTP3\"");
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 3 4 Eth(II) Y x");  // 9 tokens
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 5 6 \"Eth (II)\" Y x");
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 7 8 a y b");
    ASSERT_EQ(reader.SetupRows().size(), 3u);
    EXPECT_EQ(reader.SetupRows()[0].matchText, "MTP Level 3");
    EXPECT_EQ(reader.SetupRows()[0].number2, 2);
    EXPECT_FALSE(reader.SetupRows()[0].endAnchored);
    EXPECT_EQ(reader.SetupRows()[1].matchText, "Eth (II)");
    EXPECT_TRUE(reader.SetupRows()[1].endAnchored);
    EXPECT_FALSE(reader.SetupRows()[2].endAnchored);  // "y" is not "Y"
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP RESET");
    EXPECT_TRUE(reader.SetupRows().empty());

    // Through the configuration commands, which create the reader.
    QuorvanDecoder other{ui};
    std::string upper = ":PROTOCOL_ALAYZER_TRACE_DEBUG_ON";
    other.ApplyConfigCommand(upper, upper);
    ASSERT_TRUE(AnaTraceExists(other));
    EXPECT_TRUE(GetAnaTrace(other).GetDebugPrint());
}

TEST_F(EdgeTest, EndAnchoredRowNeedsBarAndMatchAtTheEnd) {
    struct Case {
        const char* line;
        int format;
        int protocol;
    };
    const Case cases[] = {
        {"  # |7654 3210 | Ethernet II", 3, 9},        {"  # |7654 3210 | Ethernet II   ", 3, 9},
        {"  # |7654 3210 | Ethernet II frame", 0, -1}, {"Ethernet II", 0, -1},  // no bar
        {"  # |7654 3210 | MTP Level 3 MSU", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CAnaTrace& reader = FreshReader();
        reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP RESET");
        reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 \"Ethernet II\" Y x");
        reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 \"MTP Level 3\" N x");
        reader.DecodeAnalyzerTraceLog(qd, c.line);
        EXPECT_EQ(reader.Format(), c.format);
        EXPECT_EQ(reader.ProtocolCode(), c.protocol);
        EXPECT_EQ(reader.InMessage(), c.format != 0);
    }
}

TEST_F(EdgeTest, ValueConversions) {
    WriteParaFile(
        "# conversions\r\n"
        ":HEX_STRING\r\nHex\r\n"
        ":TBCD2HEX\r\nTbcd\r\n"
        ":DEC2HEX\r\nDec\r\n"
        ":ANSI_SP\r\nPoint code\r\n"
        ":DEC_IN_BRACKETS\r\nBrackets\r\n"
        ":DISCARD\r\nDropped\r\n"
        ":HARD_CODED_VALUE\r\nCalled party  number 00\r\nFixed A5\r\n");
    struct Case {
        const char* label;
        const char* value;
        const char* hex;
    };
    const Case cases[] = {
        {"Tbcd", "123", "21F3"},
        {"Tbcd", "1234", "2143"},
        {"Tbcd", "12345", "2143F5"},
        {"Dec", "300", "012C"},
        {"Dec", "0", "00"},
        {"Dec", "", "00"},
        {"Dec", "1x", "0A"},  // a character that is no digit counts as 0
        {"Dec", "18446744073709551616", "010000000000000000"},
        {"Brackets", "(17)", "11"},
        {"Brackets", "( 300 ) decimal", "012C"},
        {"Point code", "2-32-32", "022020"},
        {"Point code", "2-32-255 (ANSI)", "0220FF"},
        {"Hex", " a bc ", "0ABC"},
        {"Dropped", "1234", ""},
        {"Called party  number", "ignored", "00"},
        {"Fixed", "", "A5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.value);
        CAnaTrace& reader = FreshReader();
        reader.ConvertParameterValue(qd, c.label, c.value);
        EXPECT_EQ(reader.HexText(), c.hex);
    }
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(EdgeTest, ParameterFileFaultsAndUnknownLabels) {
    WriteParaFile(
        "Label before any section\n"
        ":HARD_CODED_VALUE\n"
        "NoBlankHere\n"
        ":SOMETHING_ELSE\n"
        "Odd\n");
    CAnaTrace& reader = Reader();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Error : Faulty setup in 'PRT.PARA.txt' file.\n"
                                                   "        Line = 'NoBlankHere"});
    ASSERT_EQ(reader.ParameterRows().size(), 2u);
    EXPECT_EQ(reader.ParameterRows()[0].label, "NoBlankHere");
    EXPECT_EQ(reader.HardCodedValue(0), nullptr);

    ui.ClearBoxes();
    reader.ConvertParameterValue(qd, "Odd", "12");
    reader.ConvertParameterValue(qd, "NoBlankHere", "12");  // no value stored: nothing
    reader.ConvertParameterValue(qd, "Missing", "123");
    EXPECT_EQ(reader.HexText(), "21F3");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Error : Unknown parameter type\nParameter Type : SOMETHING_ELSE\n"
                              "Parameter Name : Odd",
                              "Error : Can not determine the parameter type.\nParameter : "
                              "Missing\nAssuming TBCD2HEX"}));
}

TEST_F(EdgeTest, MissingParameterFileConvertsAsTbcdWithABox) {
    CAnaTrace& reader = Reader();
    EXPECT_TRUE(reader.ParameterRows().empty());
    EXPECT_TRUE(ui.Boxes().empty());
    reader.ConvertParameterValue(qd, "Digits", "1234");
    EXPECT_EQ(reader.HexText(), "2143");
    EXPECT_EQ(ui.Boxes().size(), 1u);
}

TEST_F(EdgeTest, ColumnLookupActsByTheFirstRowInFileOrder) {
    struct Case {
        const char* file;
        const char* hex;
    };
    const Case cases[] = {
        {":DISCARD\nField\n:FORCEDEC2HEX\nField\n", ""},
        {":FORCEDEC2HEX\nField\n:DISCARD\nField\n", "012C"},
        {":HARD_CODE_VALUE\nField\n:FORCEDEC2HEX\nField\n", "012C"},
        {":HARD_CODE_VALUE\nField\n", ""},
        {":TBCD2HEX\nField\n", "0F"},  // the bits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteParaFile(c.file);
        CAnaTrace& reader = Format5Reader();
        ColumnLine(reader, Format5Line("1.......", "Before"));
        ColumnLine(reader, Format5Line("00001111", "Field", "300"));
        // The pending row is merged by the field's line in every case, before
        // the field's own octets.
        EXPECT_EQ(reader.HexText(), std::string("80") + c.hex);
    }
}

TEST_F(EdgeTest, BitRowsValueLinesAndMarkers) {
    struct Case {
        std::vector<std::string> lines;
        const char* hex;
    };
    const Case cases[] = {
        {{Format5Line("....0011"), Format5Line("..01...."), Format5Line("10......")}, "93"},
        {{Format5Line("........", "ResultValue.......", "Accepted")}, "00"},
        {{Format5Line("........", "ResultValue.......", "Refused")}, "01"},
        {{Format5Line("........", "Contents..........", "0a0B"), Format5Line("11111111")},
         "0a0BFF"},
        {{Format5Line("........", "Dump mode hex data", "83 01")}, "83 01"},
        {{Format5Line("1111....", "High"), Format5Line("octet 2", "Next")}, "F0"},
        {{Format5Line("1111....", "High"), Format5Line("0000")}, "F0"},  // short row: no octet
        {{Format5Line("10x10011")}, ""},
        {{Format5Line("")}, ""},
    };
    for (const Case& c : cases) {
        CAnaTrace& reader = Format5Reader();
        for (const std::string& line : c.lines) ColumnLine(reader, line);
        EXPECT_EQ(reader.HexText(), c.hex) << c.lines.front();
    }
}

TEST_F(EdgeTest, FormatThreeLinesOfOneOctetNumberGiveOneOctet) {
    CAnaTrace& reader = Reader();
    reader.SetColumns({.bitStart = 6, .bitWidth = 10, .labelStart = 16, .labelWidth = -1}, 3);
    reader.SetCollecting(true);
    const char* lines[] = {
        "  1 |1000 0011 | SIO",
        "  1 |1111 1111 | again: ignored",
        "  2 |1011 ---- | high half",
        "  2 |---- 0110 | low half",
        "  3 |1",
    };
    for (const char* line : lines) {
        reader.SetCurrentLine(line);
        reader.DecodeDumpModeLines(qd);
    }
    EXPECT_EQ(reader.HexText(), "83B6");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : Binary digit string length not 8 "
                                                   "digits.\n\nLine :   3 |1"});
    qd.SetReportError(false);
    ui.ClearBoxes();
    reader.SetCurrentLine("  4 |101");
    reader.DecodeDumpModeLines(qd);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(EdgeTest, FormatThreeOctetNumbersAtTheTopOfTheRange) {
    CAnaTrace& reader = Reader();
    reader.SetColumns({.bitStart = 13, .bitWidth = 10, .labelStart = 23, .labelWidth = -1}, 3);
    reader.SetCollecting(true);
    for (const char* line :
         {"2147483647 |1000 0011 |", "9999999999 |1000 0100 |", "         1 |1000 0101 |"}) {
        reader.SetCurrentLine(line);
        reader.DecodeDumpModeLines(qd);
    }
    EXPECT_EQ(reader.HexText(), "8385");
}

TEST_F(EdgeTest, MoreThanNinePartialRowsMergeBeforeTheTenth) {
    CAnaTrace& reader = Format5Reader();
    for (int i = 0; i < 9; ++i) ColumnLine(reader, Format5Line("xx......"));
    EXPECT_EQ(reader.HexText(), "");
    const char* rows[] = {"1.......", ".0......", "..0.....", "...1....",
                          "....0...", ".....0..", "......1.", ".......1"};
    for (const char* row : rows) ColumnLine(reader, Format5Line(row));
    EXPECT_EQ(reader.HexText(), "93");
}

TEST_F(EdgeTest, StartLineWhileOlderTextIsPendingKeepsItsOwnMessage) {
    CAnaTrace& reader = Format5Reader();
    ColumnLine(reader, Format5Line("10000011"));
    ASSERT_EQ(reader.HexText(), "83");
    ASSERT_FALSE(reader.InMessage());

    reader.DecodeAnalyzerTraceLog(qd, "*** TCAP Layer ***");
    EXPECT_EQ(DataLines(), std::vector<std::string>{"83"});
    EXPECT_EQ(reader.Format(), 1);
    EXPECT_EQ(reader.ProtocolCode(), 2);
    EXPECT_TRUE(reader.InMessage());
    EXPECT_TRUE(reader.Collecting());
    reader.DecodeAnalyzerTraceLog(qd, "01100100        End");
    reader.DecodeAnalyzerTraceLog(qd, "**** TCAP DECODE COMPLETE ****");
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"83", "64"}));
    EXPECT_EQ(handed[handed.size() - 9], ":START_TCAP");
}

TEST_F(EdgeTest, PendingTextStopsAtTheRawDecodeSize) {
    std::string log = "*** TCAP Layer ***\n";
    for (int i = 0; i < 5000; ++i) log += "10101010        Octet\n";
    DecodeText(log);
    EXPECT_EQ(Reader().HexText().size(), 2u * 4095u);
    EXPECT_EQ(CountLines("Error : Message longer than 4095 octets, truncated to 4095 octets."), 1);
    EXPECT_TRUE(DataLines().empty()) << "the message's end never came";

    // A format-6 line longer than the raw-decode size is cut the same way.
    sink.Clear();
    std::string longLine = "00 00 00";
    for (int i = 0; i < 5000; ++i) longLine += " 5A";
    DecodeText("Time Ms Link Length DPC OPC SLS CIC Message type Application\n" +
               std::string(50, '-') + "\n" + longLine + "\n");
    ASSERT_EQ(DataLines().size(), 1u);
    EXPECT_EQ(DataLines()[0].size(), 2u * 4095u);
    EXPECT_EQ(CountLines("Error : Message longer than 4095 octets, truncated to 4095 octets."), 1);
}

TEST_F(EdgeTest, SummaryTableTakesTheLineAfterTheRuleWhateverItHolds) {
    DecodeText(
        "Time\tMs Link Length DPC OPC SLS CIC Message type Application\n"
        "--------------------------------------------------\n"
        "xx yy zz 81 02\n"
        "00 00 03 83 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
        "00 00 03 83 01 02 03 04 05 06 07 08 09 0A 0B 0C\n");  // 47 characters
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"8102", "830102030405060708090A0B0C0D0E0F"}));
    EXPECT_EQ(qd.GetInputLineNumber(), 5);
}

TEST_F(EdgeTest, EmptyInputAfterTheMtpStartMarkerEmitsNothing) {
    DecodeText("*** Start of MTP(MTP) ***\n");
    EXPECT_TRUE(handed.empty());
    DecodeText("*** Start of MTP(MTP) ***\n\n\n");
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(Reader().InMessage());
}

TEST_F(EdgeTest, ReadAheadCountsLinesForTheBoxesOfLaterDecoding) {
    // The data line of the second message holds no hex: the raw-decode reader
    // refuses it, naming the input line the summary reader had reached.
    DecodeText(
        "Time Ms Link Length DPC OPC SLS CIC Message type Application\n"
        "--------------------------------------------------\n"
        "00 00 03 83 01\n"
        "comment\n");
    ASSERT_EQ(DataLines(), std::vector<std::string>{"8301"});
    EXPECT_EQ(qd.GetInputLineNumber(), 4);

    ui.ClearBoxes();
    DecodeText(
        "*** Start of MTP(MTP) ***\n"
        "0001          8\n"
        "0002          \n");
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"8301", "0800"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : Hex octet contains  non hex digits\n"
                                                   "Line : 0002          "});
    EXPECT_EQ(qd.GetInputLineNumber(), 3);
}

TEST_F(EdgeTest, EmptyFormatThreeMessageEndsAtItsEmptyLine) {
    Reader().SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 \"MTP Level 3\" N x");
    DecodeText(
        "  # |7654 3210 | MTP Level 3\n"
        "\n"
        "*** TCAP Layer ***\n"
        "01100100        End\n"
        "**** TCAP DECODE COMPLETE ****\n");
    EXPECT_EQ(DataLines(), std::vector<std::string>{"64"});
}

TEST_F(EdgeTest, SessionReloadsTheParameterFileAndKeepsSetupAndDebug) {
    CAnaTrace& reader = Reader();
    reader.SaveSetupString(":PROTOCOL_ALAYZER_TRACE_SETUP 1 1 x N x");
    reader.SetDebugPrint(true);
    EXPECT_TRUE(reader.ParameterRows().empty());
    WriteParaFile(":DEC2HEX\nA\n");
    DecodeText("");
    EXPECT_EQ(reader.ParameterRows().size(), 1u);
    EXPECT_EQ(reader.SetupRows().size(), 1u);
    EXPECT_TRUE(reader.GetDebugPrint());
}

}  // namespace
}  // namespace quorvan::anatracetest
