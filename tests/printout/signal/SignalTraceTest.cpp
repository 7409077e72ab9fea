// The signal-trace reader through the line router: single and segmented
// signals, interleaved blocks, the ends of stages and signals, time stamps,
// page headers, RP signals and the signal-block standards.
#include <string>
#include <vector>

#include "framework/MessageRecords.h"
#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

using Octets = std::vector<std::string>;

// An MTP3 message of the test-system layout: length 6, SIO 8A, label and
// two octets.
constexpr const char* kMsuLine = "  H'06,H'00,H'8A,H'01,H'40,H'00,H'00,H'AA,H'BB";
constexpr const char* kMsu = "06 00 8A 01 40 00 00 AA BB";

class SignalTraceTest : public SignalTraceFixture {
  protected:
    // The value of the first line with the label (the text after its last
    // " : ").
    std::string ValueOf(std::string_view label) const {
        for (const std::string& line : SplitLines(sink.Text())) {
            const auto colon = line.rfind(" : ");
            if (colon == std::string::npos) continue;
            const std::string_view before =
                quorvan::TrimBlanks(std::string_view(line).substr(0, colon));
            if (!before.ends_with(label) ||
                (before.size() > label.size() && before[before.size() - label.size() - 1] != ' '))
                continue;
            return std::string(quorvan::TrimBlanks(std::string_view(line).substr(colon + 3)));
        }
        return {};
    }
};

// The marks a line is tried against, most of them led by blanks: found as a
// plain search finds them, blanks before the rest of the mark included.
TEST(SignalTraceMarks, ContainsFindsAMarkWithItsLeadingBlanks) {
    struct Case {
        const char* text;
        const char* mark;
        bool found;
    };
    const Case cases[] = {
        {"BLKA COMBSIG X", " COMBSIG ", true},
        {"COMBSIG X", " COMBSIG ", false},
        {"BLKA  COMBSIG X", " COMBSIG ", true},
        {"BLKA COMBSIGX COMBSIG ", " COMBSIG ", true},
        {"A TIME  B", "  B", true},
        {"A TIME B", "  B", false},
        {"X  B  B", "  B", true},
        {" B", "  B", false},
        {"  ", "  ", true},
        {" ", "  ", false},
        {"abc", "", true},
        {"", " X", false},
        {"H'0C H'0001", "H'", true},
        {"ON THL", "ON THL", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quorvan::Contains(c.text, c.mark), c.found) << c.text << " / " << c.mark;
        EXPECT_EQ(quorvan::Contains(c.text, c.mark),
                  std::string_view(c.text).find(c.mark) != std::string_view::npos)
            << c.text << " / " << c.mark;
    }
}

TEST_F(SignalTraceTest, SingleSignals) {
    AddRow({});
    // One data line with commas: decoded at the blank line that follows.
    Feed({"ON OUTSIG", "BLKA  SIGA  DATA H'0001", kMsuLine});
    EXPECT_TRUE(Signals().empty());
    Feed({""});
    EXPECT_EQ(Signals(), Octets{kMsu});
    EXPECT_EQ(State().currentTraceType, 1);

    // Several lines: decoded at the last one.
    sink.Clear();
    Feed({"BLKA  SIGA  DATA H'0001", "  H'06,H'00,H'8A,H'01,", "  H'40,H'00,H'00,H'AA,H'BB"});
    EXPECT_EQ(Signals(), Octets{kMsu});
    // A later data-like line is not this signal's data.
    sink.Clear();
    Feed({"  H'06,H'00,H'8A,H'01,H'40,H'00,H'00,H'AA,H'BB", ""});
    EXPECT_TRUE(Signals().empty());

    // Names are matched with a blank on each side.
    Feed({"BLKA  SIGAB  DATA H'0001", kMsuLine, ""});
    EXPECT_TRUE(Signals().empty());
    // Lines with " SIGNAL ", " LSN=" or "ON THL" are never data.
    Feed({"BLKA  SIGA  DATA H'0001", "  H'06,H'00, SIGNAL H'8A", "  H'06,H'00, LSN=H'8A",
          "ON THL H'06,", kMsuLine, ""});
    EXPECT_EQ(Signals(), Octets{kMsu});
}

TEST_F(SignalTraceTest, SegmentedSignalFromOneBlock) {
    RowSpec spec;
    spec.names = "- SIGI SIGS SIGE";
    AddRow(spec);
    Feed({"ON INSIG", "BLKA  SIGI  H'0001", "  H'06,H'00,H'8A,", "", "BLKA  SIGS  H'0001",
          "  H'01,H'40,", "", "BLKA  SIGS  H'0001", "  H'00,H'00,", ""});
    EXPECT_TRUE(Signals().empty());
    // A multi-line end segment: decoded at its last line, once.
    Feed({"BLKA  SIGE  H'0001", "  H'AA,", "  H'BB"});
    EXPECT_EQ(Signals(), Octets{kMsu});
    Feed({""});
    EXPECT_EQ(Signals(), Octets{kMsu});
    EXPECT_EQ(State().store.FindCompleteSignal(true), -1);

    // A one-line end segment: at the blank line that follows.
    sink.Clear();
    Feed({"BLKA  SIGI  H'0001", "  H'06,H'00,H'8A,H'01,H'40,", "", "BLKA  SIGE  H'0001",
          "  H'00,H'00,H'AA,H'BB"});
    EXPECT_TRUE(Signals().empty());
    Feed({""});
    EXPECT_EQ(Signals(), Octets{kMsu});
}

TEST_F(SignalTraceTest, TwoBlocksInterleavedAndADuplicateInitial) {
    RowSpec spec;
    spec.names = "- SIGI SIGS SIGE";
    AddRow(spec);
    Feed({"BLKA  SIGI  H'0001", "  H'06,H'00,H'8A,", "", "BLKB  SIGI  H'0001", "  H'03,H'00,H'8A,",
          "", "BLKA  SIGS  H'0001", "  H'01,H'40,H'00,", "", "BLKB  SIGE  H'0001",
          "  H'01,H'40,H'00,H'00", "", "BLKA  SIGE  H'0001", "  H'00,H'AA,H'BB", ""});
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 01 40 00", kMsu}));

    // A second initial segment of an unfinished signal: the first instance
    // is decoded at once, the new one collected.
    sink.Clear();
    Feed({"BLKA  SIGI  H'0001", "  H'03,H'00,H'8A,", "", "BLKA  SIGI  H'0001"});
    EXPECT_TRUE(HasLine("Decoding previous instance of incomplete signal"));
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 00 00 00"}));
    Feed({"  H'06,H'00,H'8A,H'01,", "", "BLKA  SIGE  H'0001", "  H'40,H'00,H'00,H'AA,H'BB", ""});
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 00 00 00", kMsu}));
}

TEST_F(SignalTraceTest, EndAfterBlankLineAndEndOfInput) {
    RowSpec spec;
    spec.names = "- SIGI SIGS SIGE";
    AddRow(spec);
    // "END" elsewhere is ignored; right after a blank line it completes
    // every unfinished signal.
    Feed({"BLKA  SIGI  H'0001", "  H'03,H'00,H'8A,", "END", "", "BLKB  SIGI  H'0001",
          "  H'03,H'00,H'8A,H'01,H'02,H'03,", ""});
    EXPECT_TRUE(Signals().empty());
    Feed({"END"});
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 00 00 00", "03 00 8A 01 02 03"}));

    // End of input: an unfinished signal of a row with an end name stays.
    sink.Clear();
    Feed({"BLKA  SIGI  H'0001", "  H'03,H'00,H'8A,H'01,H'02,H'03,", ""});
    EndOfInput();
    EXPECT_TRUE(Signals().empty());

    // A row without an end name completes it at the end of input.
    Config(":SIGNAL_SETUP_RESET");
    spec.names = "- SIGJ SIGT -";
    AddRow(spec);
    Feed({"BLKC  SIGJ  H'0001", "  H'03,H'00,H'8A,H'01,H'02,H'03,", ""});
    EndOfInput();
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 01 02 03"}));
}

TEST_F(SignalTraceTest, CountStringEndsSignalsOfRowsWithoutEndName) {
    RowSpec spec;
    spec.names = "- SIGJ SIGT -";
    spec.count = "-S0M3O1O2";  // all octets but the two length octets and the SIO
    AddRow(spec);
    // The initial stage's blank line and the subsequent stage's first line
    // (commas inside) test the count: 2 and 2 octets against 3.
    Feed({"BLKC  SIGJ  H'0001", "  H'03,H'00,H'8A,", "", "BLKC  SIGT  H'0001", "  H'01,H'02"});
    EXPECT_TRUE(Signals().empty());
    Feed({"  H'03"});
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 01 02 03"}));

    // Completion by count also for a row with an end name.
    Config(":SIGNAL_SETUP_RESET");
    spec.names = "- SIGI SIGS SIGE";
    spec.byCount = "Y";
    AddRow(spec);
    sink.Clear();
    Feed({"BLKC  SIGI  H'0001", "  H'03,H'00,", "  H'8A,H'01,H'02,H'03", ""});
    EXPECT_EQ(Signals(), (Octets{"03 00 8A 01 02 03"}));
}

TEST_F(SignalTraceTest, PreviousSignalNotFollowedByItsSegments) {
    RowSpec spec;
    spec.names = "SIGA SIGI SIGS SIGE";
    AddRow(spec);
    Feed({"BLKA  SIGI  H'0001", "  H'03,H'00,H'8A,", "", "BLKA  SIGA  H'0001", kMsuLine, ""});
    EXPECT_TRUE(HasLine("ERROR : Previous signal  SIGI  is not followed by  SIGS  or  SIGE ."));
    EXPECT_TRUE(HasLine("        Some octets in the message contain invalid data (all zeros)."));
    EXPECT_EQ(Signals(), Octets{kMsu});
    // The unfinished segmented signal stays in the store.
    EXPECT_NE(State().store.FindCompleteSignal(true), 0);

    sink.Clear();
    Feed({"BLKA  SIGS  H'0001", "  H'01,", "", "BLKA  SIGA  H'0001", kMsuLine, ""});
    EXPECT_TRUE(HasLine("ERROR : Previous signal  SIGS  is not followed by  SIGE ."));
}

TEST_F(SignalTraceTest, TimeStampWordsPageHeadersAndLineStamps) {
    AddRow({});
    Feed({"1234567 BLKA  SIGA  DATA H'0001", kMsuLine, ""});
    // A 6-digit word is dropped, and the rest of its line read as a line.
    Feed({"123456 BLKA  SIGA  DATA H'0001", kMsuLine, ""});
    EXPECT_EQ(Signals(), (Octets{kMsu, kMsu}));
    Feed({"  PRINTOUT  TIME 240203 1011  PAGE 1  AT-12", "  TIME 240203 1011  PAGE 1",
          "|13.05.2024  10:11:12,123 (Rx): X", "|13.05.2024 X (Rx): 10:11:12,123456",
          "|13.05.2024 X (Rx): 10:11:12.123456", " JOB 7 VAR H'050=H'1234", "  PAGE H'12"});
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "1234567"},
        {1, "240203"},
        {2, "1011"},
        {0, "2024-05-13 10:11:12.123"},
        {0, "2024-05-13 10:11:12.123"},
        {41, "1234"},
    };
    EXPECT_EQ(stamps, expected);
    EXPECT_EQ(State().msStamp, ".??????");

    // A short page header gives shorter or empty texts, never a fault.
    stamps.clear();
    Feed({" TIME 24 PAGE AT-", "X PAGE X TIME "});
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0].second, "24 PAG");
    EXPECT_EQ(stamps[1].second, " AT-");
    // Session start: the stamp word only.
    State().msStamp = "1234567";
    qd.StartNewSession();
    EXPECT_EQ(State().msStamp, ".??????");
    EXPECT_FALSE(State().msStampValid);
}

TEST_F(SignalTraceTest, RpBlockRowsAndRpIncomingSignals) {
    RowSpec rp;
    rp.names = "- SIGNO=H'0C SIGNO=H'0D SIGNO=H'0E";
    rp.block = "ZURNIK";
    rp.rp = "Y";
    AddRow(rp);
    // Not after an RP signal line of the block: the row is skipped.
    Feed({"OTHER  RPSIG  FROM RP H'10 TO BLKX", "ZURNIK  SIGNO=H'0C", "  H'02,H'01,H'03,", ""});
    EXPECT_EQ(State().store.FindCompleteSignal(true), -1);
    // The two segments are tied by RP number 16 and the pointer 0004, which
    // is formed also when its two octets come on two lines.
    Feed({"ZURNIK RPSIG FROM RP H'10 TO BLKX", "  SIGNO=H'0C H'0001", "  H'04,",
          "  H'00,H'8A,H'01,", "", "ZURNIK RPSIG FROM RP H'10 TO BLKX", "  SIGNO=H'0E H'0001",
          "  H'04,", "  H'00,H'02,H'03"});
    EXPECT_EQ(State().fromRpNum, "16");
    EXPECT_EQ(Signals(), (Octets{"04 00 8A 01 04 00 02"}));
    EXPECT_TRUE(ui.Boxes().empty());
    // The signal source: the trace type and the block after " TO ".
    EXPECT_EQ(qd.GetSccpMessageInfo().signalBlockName, "0-BLKX");

    // Without an RP number: the box, and the segment finds nothing.
    Feed({"", "ZURNIK RPSIG TO BLKX", "  SIGNO=H'0E H'0001", "  H'04,H'00,H'02"});
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Incoming RP signal valid but no valid rp-number or "
              "pointer");
}

TEST_F(SignalTraceTest, SingleSignalOffsetAndStoreOverflow) {
    RowSpec spec;
    spec.offset = "2";
    AddRow(spec);
    // The octets go from index 2 on; the positions below it are 0.
    qd.SetOctetDecimal(0, 0x77);
    qd.SetOctetDecimal(1, 0x77);
    qd.SetSendSignalValid(false);
    Feed({"BLKA  SIGA  H'0001", "  H'8A,H'01,H'40", ""});
    EXPECT_EQ(qd.GetArrayByte(0), 0);
    EXPECT_EQ(qd.GetArrayByte(1), 0);
    EXPECT_EQ(qd.GetArrayByte(2), 0x8A);

    // A single signal longer than its store: one error line, what fits is
    // decoded.
    sink.Clear();
    std::string line = "  ";
    for (int i = 0; i < 505; ++i) line += "H'AB,";
    Feed({"BLKA  SIGA  H'0001", line, ""});
    EXPECT_TRUE(HasLine("Error : Signal SIGA does not fit: 4 octets dropped."));
    EXPECT_EQ(qd.GetArrayByte(502), 0xAB);
    EXPECT_EQ(qd.GetArrayByte(503), 0);
}

TEST_F(SignalTraceTest, StoredSignalLongerThanTheMessageBuffer) {
    RowSpec spec;
    spec.names = "- SIGI SIGS SIGE";
    spec.offset = "3";
    AddRow(spec);
    qd.SetSendSignalValid(false);
    Feed({"BLKA  SIGI  H'0001"});
    std::string line = "  ";
    for (int i = 0; i < 100; ++i) line += "H'CD,";
    for (int i = 0; i < 41; ++i) Feed({line});
    Feed({"", "BLKA  SIGE  H'0001", "  H'01", ""});
    // 4100 held, 4096 kept, 1 more given to the end and 3 zero octets.
    EXPECT_TRUE(HasLine("Error : Signal SIGI longer than the message buffer: 8 octets dropped."));
    ASSERT_FALSE(ui.Boxes().empty());
    EXPECT_EQ(ui.Boxes().back().text,
              "Run-time Error '6' : Overflow \r\n\r\nInput line number 0 may have errors.");
    EXPECT_EQ(qd.GetArrayByte(4095), 0xCD);
}

TEST_F(SignalTraceTest, SignalBlockStandardIsRestored) {
    AddRow({});
    Config(":SIGNAL_BLOCK_MTP3 BLKA 1");
    ASSERT_EQ(qd.GetMtp3Standard(), 2);
    Feed({"BLKA  COMBSIG  SIGA H'0001", kMsuLine, ""});
    EXPECT_EQ(qd.GetMtp3Standard(), 2);
    EXPECT_EQ(qd.GetSccpMessageInfo().signalBlockName, "BLKA");
    EXPECT_NE(sink.Text().find("ANSI - MTP Routing Label"), std::string::npos) << sink.Text();
    // Another block keeps the standard; its name is the signal source.
    sink.Clear();
    Feed({"BLKB  COMBSIG  SIGA H'0001", kMsuLine, ""});
    EXPECT_EQ(sink.Text().find("ANSI - MTP Routing Label"), std::string::npos) << sink.Text();
    EXPECT_EQ(qd.GetSccpMessageInfo().signalBlockName, "BLKB");
    EXPECT_EQ(qd.GetMtp3Standard(), 2);
}

// A row of data type 30 hands the hub an MTP2 signal unit framed by its own
// octets: the unit's header, then the MSU it carries, decoded as MTP3 (single
// signals and signals of segments alike).
TEST_F(SignalTraceTest, Mtp2SignalRows) {
    RowSpec single;
    single.dataType = "30";
    AddRow(single);
    RowSpec segmented;
    segmented.names = "- SIGI - SIGE";
    segmented.dataType = "30";
    AddRow(segmented);
    qd.SetSendSignalValid(false);
    // BSN 1, FSN 2, LI 7: SIO 8A, the routing label and two octets.
    const std::string unit = "  H'81,H'82,H'07,H'8A,H'01,H'40,H'00,H'00,H'AA,H'BB";
    const std::vector<std::vector<std::string>> traces = {
        {"BLKA  SIGA  H'0001", unit, ""},
        {"BLKA  SIGI  H'0001", "  H'81,H'82,H'07,H'8A,H'01,", "", "BLKA  SIGE  H'0001",
         "  H'40,H'00,H'00,H'AA,H'BB", ""},
    };
    for (const auto& trace : traces) {
        sink.Clear();
        for (const std::string& line : trace) qd.WriteLineToDecoder(line);
        const std::string text = sink.Text();
        EXPECT_NE(text.find("ITU MTP2"), std::string::npos) << trace[0] << "\n" << text;
        EXPECT_EQ(text.find("shorter than its MTP2 header"), std::string::npos) << text;
        EXPECT_NE(text.find("MTP Routing Label"), std::string::npos) << trace[0] << "\n" << text;
    }
}

// Rows of data types 10 and 11 hand GCP exactly the octets their length
// gives; the octet after them belongs to no message.
TEST_F(SignalTraceTest, GcpSignalRowsTakeTheirLength) {
    for (const char* dataType : {"10", "11"}) {
        Config(":SIGNAL_SETUP_RESET");
        RowSpec spec;
        spec.dataType = dataType;
        AddRow(spec);
        qd.SetSendSignalValid(false);
        sink.Clear();
        // Length 5: the SEQUENCE { INTEGER 1 }; then an octet FF.
        Feed({"BLKA  SIGA  H'0001", "  H'00,H'05,H'30,H'03,H'02,H'01,H'01,H'FF", ""});
        const std::string text = sink.Text();
        EXPECT_EQ(ValueOf("Length indicator for parameter DATA :"), "5") << dataType << "\n"
                                                                         << text;
        EXPECT_EQ(ValueOf("DATA"), "30 03 02 01 01") << dataType << "\n" << text;
    }
}

}  // namespace
}  // namespace signaltest

namespace signaltest {
namespace {

// A trace with its own ":SIGNAL_SETUP" rows, two single signals and one
// segmented signal sent by two blocks interleaved: each decoded once, where
// its last segment ends, with the time stamp of its head line.
TEST_F(SignalTraceTest, GoldenTrace) {
    const auto input = hubtest::ReadGolden("../../printout/golden/signal_trace.txt");
    ASSERT_TRUE(input.has_value());
    qd.SetSendSignalValid(false);
    for (const std::string& line : SplitLines(*input)) qd.WriteLineToDecoder(line);
    qd.WriteLineToDecoder(std::string(), true);
    EXPECT_TRUE(hubtest::MatchesGolden(sink.Text(), "../../printout/golden/signal_trace.out.txt"));
    EXPECT_EQ(stamps, (std::vector<std::pair<int, std::string>>{
                          {1, "240203"}, {2, "1011"}, {3, "1234567"}}));
}

}  // namespace
}  // namespace signaltest
