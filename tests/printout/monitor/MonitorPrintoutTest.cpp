// The monitor printouts of the default decoder mode through the line router:
// the MTP monitor printout of the ":VASTREL_SETUP" rows, analyzer hex tables,
// the user-part and BICC monitor printouts and the C7 telephony monitor
// printout, each with the octets it hands on.
#include <cstdio>
#include <string>
#include <vector>

#include "framework/MessageRecords.h"
#include "framework/SubsystemSeams.h"
#include "paraminterp/time/TimeStamp.h"
#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

using Octets = std::vector<std::string>;
using Stamps = std::vector<std::pair<std::int16_t, std::string>>;

constexpr const char* kHexHeader = "|HEX |0 |1 |2 |3 |4 |5 |6 |7 |8 |9 |A |B |C |D |E |F |";

class MonitorPrintoutTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        Config(":MTP3_USER ITU 5 ISUP");
        Config(":MTP3_USER ANSI 5 ISUP");
    }

    // The rows of a hex table of these octets, 16 cells a row.
    static std::vector<std::string> HexTable(const std::vector<int>& octets) {
        std::vector<std::string> lines = {kHexHeader, "+----+--+--+--+--+--+--+--+--+"};
        for (std::size_t row = 0; row < octets.size(); row += 16) {
            char cell[20];  // up to 16 hex digits between the bars
            std::snprintf(cell, sizeof cell, "|%04zX|", row);
            std::string line = cell;
            for (std::size_t k = row; k < octets.size() && k < row + 16; ++k) {
                std::snprintf(cell, sizeof cell, "%02X|", octets[k]);
                line += cell;
            }
            lines.push_back(line);
        }
        lines.push_back("+----+--+--+--+--+--+--+--+--+");
        lines.push_back("");
        return lines;
    }
    void FeedLines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) qd.WriteLineToDecoder(line);
    }

    // Buffer octets first..first+count-1 as "05 21 ..." text.
    std::string Buffer(int first, int count) const {
        std::string out;
        char octet[4];
        for (int i = first; i < first + count; ++i) {
            std::snprintf(octet, sizeof octet, "%02X",
                          qd.MessageOctets()[static_cast<std::size_t>(i)]);
            if (!out.empty()) out += ' ';
            out += octet;
        }
        return out;
    }
    std::size_t Count(std::string_view text) const {
        std::size_t n = 0;
        for (const std::string& line : SplitLines(sink.Text())) {
            if (line.find(text) != std::string::npos) ++n;
        }
        return n;
    }
    const quorvan::TimeStampState& Stamp() { return qd.Module<quorvan::TimeStampState>(); }
};

// ---- MTP monitor printout ----

// Rows: MTP from the SIO, standard kept, outgoing; and ANSI, incoming.
class VastrelTest : public MonitorPrintoutTest {
  protected:
    void SetUp() override {
        MonitorPrintoutTest::SetUp();
        Config(":VASTREL_SETUP 0 0 2 VMON MSU ENDMSU");
        Config(":VASTREL_SETUP 0 1 1 VMONA MSU ENDMSU");
    }
};

TEST_F(VastrelTest, DataStartToDataEndIsOneRawDecodeMessage) {
    Feed({"VMON 1 TIME: 12:30:45.120", "some text outside the data", "msu 1", "85 01 40 00 00",
          "  TW TIME 240203 1011 PAGE 2 AT-1", "", "AA BB", "endmsu 1"});
    EXPECT_EQ(Signals(), Octets{"06 00 85 01 40 00 00 AA BB"});
    EXPECT_FALSE(qd.GetVastrelBlockOpen());
    EXPECT_EQ(qd.Get_MessageDirOutgoing(), -1);
    // The line after the data end reaches the later readers again.
    EXPECT_EQ(qd.GetRawDecodeMode(), 0);

    // A second data-start line starts the message afresh.
    sink.Clear();
    Feed({"VMON 2", "MSU", "85 02 40 00 00", "MSU", "85 01 40 00 00 CC", "ENDMSU"});
    EXPECT_EQ(Signals(), Octets{"05 00 85 01 40 00 00 CC"});
}

TEST_F(VastrelTest, HeaderRowsAndTheirCase) {
    struct Case {
        const char* header;
        bool opens;
        std::int16_t row;
    };
    // Both rows fit "VMONA": the first row wins. Headers are compared as
    // written, so a lower-case header opens nothing.
    for (const Case c : {Case{"VMONA 7", true, 0}, Case{"VMON", true, 0}, Case{"vmon 1", false, 0},
                         Case{"X VMON", false, 0}}) {
        qd.SetVastrelBlock(false, 0);
        Feed({c.header});
        EXPECT_EQ(qd.GetVastrelBlockOpen(), c.opens) << c.header;
        if (c.opens) {
            EXPECT_EQ(qd.GetVastrelBlockRow(), c.row) << c.header;
        }
    }
    qd.SetVastrelBlock(false, 0);
}

TEST_F(VastrelTest, StandardKeptAndSetBack) {
    Config(":VASTREL_SETUP RESET");
    Config(":VASTREL_SETUP 0 1 1 VMONA MSU ENDMSU");
    ASSERT_EQ(qd.GetMtp3Standard(), quorvan::kMtpItu);
    Feed({"VMONA", "MSU", "85 01 02 03 04 05 06 07 AA", ""});
    EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpAnsi);
    EXPECT_EQ(qd.Get_MessageDirOutgoing(), 0);
    Feed({"ENDMSU"});
    EXPECT_NE(sink.Text().find("ANSI - MTP Routing Label"), std::string::npos) << sink.Text();
    EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpItu);
    EXPECT_TRUE(BoxTexts().empty());
}

// A data-end line before any data-start line of the run kept a standard
// sets nothing back (no "Invalid MTP and SCCP type").
TEST_F(VastrelTest, DataEndBeforeAnyDataStartSetsNothingBack) {
    Config(":MTP_ANSI");
    Feed({"VMON", "ENDMSU", "more"});
    EXPECT_FALSE(qd.GetVastrelBlockOpen());
    EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpAnsi);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(Signals().empty());
}

// The data-end line may open the next printout.
TEST_F(VastrelTest, DataEndLineOpensTheNextPrintout) {
    Config(":VASTREL_SETUP RESET");
    Config(":VASTREL_SETUP 0 0 2 VMON MSU VMON");
    Feed({"VMON 1", "MSU", "85 01 40 00 00", "VMON 2"});
    EXPECT_EQ(Signals(), Octets{"04 00 85 01 40 00 00"});
    EXPECT_TRUE(qd.GetVastrelBlockOpen());
    Feed({"MSU", "85 01 40 00 00 DD", "VMON 3"});
    EXPECT_EQ(Signals(), (Octets{"04 00 85 01 40 00 00", "05 00 85 01 40 00 00 DD"}));
}

TEST_F(VastrelTest, TimeStamps) {
    struct Case {
        const char* line;
        std::string date;
        std::string time;
        std::string hourMinute;
    };
    const Case cases[] = {
        // The tool header: date yymmdd from its 16th character, the time after a blank.
        {"Bramlet: trace  240203 10:11:12.345", "2024-02-03 10:11:12.345", "HH:MM:SS.MMM", "HH:MM"},
        {"Bramlet: trace  240203", "YYYY-MM-DD", "HH:MM:SS.MMM", "HH:MM"},
        // Page headers.
        {"EXCH   TIME 250304 1213  PAGE 3  TW-12", "2025-03-04", "HH:MM:SS.MMM", "12:13"},
        {"EXCH   TIME 250304 1213  PAGE 3  XX-12", "YYYY-MM-DD", "HH:MM:SS.MMM", "HH:MM"},
        // A header row's " TIME: ".
        {"VMON  TIME: 10:11:12.34", "YYYY-MM-DD", "10:11:12.340", "HH:MM"},
    };
    for (const Case& c : cases) {
        qd.Module<quorvan::TimeStampState>() = quorvan::TimeStampState{};
        qd.SetVastrelBlock(false, 0);
        Feed({c.line});
        EXPECT_EQ(Stamp().date, c.date) << c.line;
        EXPECT_EQ(Stamp().time, c.time) << c.line;
        EXPECT_EQ(Stamp().hourMinute, c.hourMinute) << c.line;
    }
    qd.SetVastrelBlock(false, 0);
}

// A data-start text that the router's own ":RAW_DECODE_ON" begins with
// must not start the message again from inside its own start.
TEST_F(VastrelTest, DataStartTextOfTheRawDecodeSwitch) {
    Config(":VASTREL_SETUP RESET");
    Config(":VASTREL_SETUP 0 0 2 VMON :RAW END");
    Feed({"VMON", ":RAW", "85 01 40 00 00", "END"});
    EXPECT_EQ(Signals(), Octets{"04 00 85 01 40 00 00"});
}

// ---- Hex tables ----

struct HexCase {
    const char* name;
    bool detect;
    int sioOctet;
    std::vector<int> cells;
    std::string handedOn;  // length octets and the message from the SIO
    int positionAfter;
};

class HexTableTest : public MonitorPrintoutTest, public ::testing::WithParamInterface<HexCase> {};

TEST_P(HexTableTest, HandsOnFromTheSio) {
    const HexCase& c = GetParam();
    qd.SetTektronixHexMtpSioAuto(c.detect);
    qd.SetTektronixHexMtpSioOctet(static_cast<std::int16_t>(c.sioOctet));
    FeedLines(HexTable(c.cells));
    EXPECT_EQ(Signals(), c.handedOn.empty() ? Octets{} : Octets{c.handedOn});
    EXPECT_EQ(qd.GetTektronixHexMtpSioOctet(), c.positionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexTableTest,
    ::testing::Values(
        // Detection: octet 3 ending in 3 (SCCP after a three-octet link header).
        HexCase{"Octet3",
                true,
                0,
                {0x8A, 0x81, 0x3F, 0x83, 0x01, 0x40, 0x00, 0x00, 0x09},
                "05 00 83 01 40 00 00 09",
                3},
        // Octet 0 ending in 3 or C: from octet 0.
        HexCase{
            "Octet0", true, 3, {0x83, 0x01, 0x40, 0x00, 0x00, 0x09}, "05 00 83 01 40 00 00 09", 0},
        HexCase{"Octet0C", true, 3, {0x8C, 0x01, 0x40, 0x00, 0x00}, "04 00 8C 01 40 00 00", 0},
        // Neither: a link header is taken to lead.
        HexCase{"Neither",
                true,
                0,
                {0x8A, 0x81, 0x3F, 0x85, 0x01, 0x40, 0x00, 0x00},
                "04 00 85 01 40 00 00",
                3},
        // Without detection the first cells, as many as the SIO position, drop.
        HexCase{"Position3",
                false,
                3,
                {0x8A, 0x81, 0x3F, 0x85, 0x01, 0x40, 0x00, 0x00},
                "04 00 85 01 40 00 00",
                3},
        HexCase{"Position0", false, 0, {0x85, 0x01, 0x40, 0x00, 0x00}, "04 00 85 01 40 00 00", 0},
        // Only the SIO: nothing after it, nothing decoded.
        HexCase{"SioOnly", false, 0, {0x85}, "", 0}),
    [](const ::testing::TestParamInfo<HexCase>& test) { return test.param.name; });

TEST_F(MonitorPrintoutTest, HexTableRowsAndCells) {
    qd.SetTektronixHexMtpSioAuto(false);
    qd.SetTektronixHexMtpSioOctet(0);
    // Border rows, rows without both bars and rows holding "--" are skipped;
    // an empty cell ends its row; cells are trimmed.
    Feed({kHexHeader, "+----+--+", "|0000| 85|01 |40|00|", "0010|11|22|", "|0010|--|33|",
          "|0010|00|  |44|", ""});
    EXPECT_EQ(Signals(), Octets{"04 00 85 01 40 00 00"});
    // An empty line without a block decodes nothing; one before the first
    // cell leaves the block open.
    sink.Clear();
    Feed({"", kHexHeader, "", "|0000|85|01|40|00|00|", ""});
    EXPECT_EQ(Signals(), Octets{"04 00 85 01 40 00 00"});
}

// A table larger than the buffer: one error line, the octets that fit handed on.
TEST_F(MonitorPrintoutTest, HexTableLargerThanTheBuffer) {
    qd.SetSendSignalValid(false);
    for (const bool detect : {false, true}) {
        sink.Clear();
        qd.SetTektronixHexMtpSioAuto(detect);
        qd.SetTektronixHexMtpSioOctet(0);
        std::vector<int> cells(5000, 0);
        cells[0] = 0x83;
        cells[1] = 0x01;
        cells[2] = 0x40;
        FeedLines(HexTable(cells));
        EXPECT_EQ(Count("Error : Message longer than the message buffer"), 1u) << detect;
        const int length = qd.MessageOctets()[0] + 256 * qd.MessageOctets()[1];
        EXPECT_EQ(length, 4093) << detect;
        EXPECT_EQ(qd.MessageOctets()[2], 0x83) << detect;
    }
}

// ---- User-part and BICC monitor printouts ----

constexpr const char* kTitle = "ISUP MESSAGE MONITOR RESULT";
constexpr const char* kFirstHeader = "USER  SI  CIC   SP      DEV";
constexpr const char* kFirstValues = "ISUP  5   12    1-2-3   X";
constexpr const char* kSecondHeader = "TIME        MSG  DIR  DATA";

TEST_F(MonitorPrintoutTest, UserPartMessages) {
    Feed({kTitle, "  DATE 2024-02-03  TIME 10:11:12", kFirstHeader, kFirstValues, kSecondHeader,
          "10:11:12:3  IAM  S    85 01 40 00", "                      00 AA", "", kSecondHeader,
          "           DATA", "10:11:13:4  ACM  R    85 01 4", ""});
    // Continuation lines add their octets; a repeated "DATA" adds nothing;
    // an odd digit count gives a last octet from one digit.
    EXPECT_EQ(Signals(), (Octets{"05 00 85 01 40 00 00 AA", "02 00 85 01 04"}));
    EXPECT_EQ(qd.Get_MessageDirOutgoing(), 0);
    EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpItu);

    // "END" ends the printout: its later lines are nobody's.
    sink.Clear();
    Feed({"END", kSecondHeader, "10:11:12:3  IAM  S    85 01 40 00 00", ""});
    EXPECT_TRUE(Signals().empty());
}

TEST_F(MonitorPrintoutTest, UserPartStandardOfTheSignallingPointColumn) {
    struct Case {
        const char* header;
        const char* label;
    };
    for (const Case c : {Case{"USER  SI  CIC   SPA     DEV", "ANSI - MTP Routing Label"},
                         Case{"USER  SI  CIC   SPN     DEV", "China - MTP Routing Label"},
                         Case{"USER  SI  CIC   SP      DEV", "ITU-T - MTP Routing Label"}}) {
        sink.Clear();
        Config(":MTP_TTC");
        Feed({kTitle, c.header, kFirstValues, kSecondHeader,
              "10:11:12:3  IAM  S    85 01 02 03 04 05 06 07 08", ""});
        EXPECT_NE(sink.Text().find(c.label), std::string::npos) << c.header << sink.Text();
        // The standard before the decode is set back.
        EXPECT_EQ(qd.GetMtp3Standard(), quorvan::kMtpJapan) << c.header;
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MonitorPrintoutTest, UserPartHeadersOutOfOrderOpenNothing) {
    Feed({kTitle, "DEV  SI  CIC   SP      USER ", kFirstValues, kSecondHeader,
          "10:11:12:3  IAM  S    85 01 40 00 00", ""});
    EXPECT_TRUE(Signals().empty());
    Feed({kFirstHeader, kFirstValues, "DATA  MSG  DIR  TIME ",
          "10:11:12:3  IAM  S    85 01 40 00 00", ""});
    EXPECT_TRUE(Signals().empty());
}

TEST_F(MonitorPrintoutTest, UserPartInvalidDataAndTimeStamp) {
    Feed({kTitle, kFirstHeader, kFirstValues, kSecondHeader, "10:11:12:3  IAM  S    85 01 4G 00",
          "                      85 01 40 00 00", ""});
    EXPECT_EQ(Signals(), Octets{"04 00 85 01 40 00 00"});
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0],
              "Error : Invalid characters in HexString while decoding GOMRIE\r\nLine  : 85 01 4G "
              "00\r\n\r\nLine discarded. Input Line Number = " +
                  std::to_string(qd.GetInputLineNumber()));
    EXPECT_TRUE(HasLine("Error : Invalid characters in Input Line while decoding GOMRIE"));
    EXPECT_EQ(Stamp().time, "10:11:12.300");
}

// A message longer than the buffer behind index 5: one error line, the
// octets that fit decoded.
TEST_F(MonitorPrintoutTest, UserPartMessageLargerThanTheBuffer) {
    qd.SetSendSignalValid(false);
    std::vector<std::string> lines = {kTitle, kFirstHeader, kFirstValues, kSecondHeader,
                                      "10:11:12:3  IAM  S    85 01 40 00 00"};
    const std::string row(22, ' ');
    std::string data;
    for (int k = 0; k < 100; ++k) data += "00 ";
    for (int k = 0; k < 45; ++k) lines.push_back(row + data);
    lines.push_back("");
    FeedLines(lines);
    EXPECT_EQ(Count("Error : Message longer than the message buffer"), 1u);
    EXPECT_EQ(qd.MessageOctets()[3] + 256 * qd.MessageOctets()[4], 4090);
}

constexpr const char* kBiccTitle = "BICC MESSAGE MONITOR RESULT";
constexpr const char* kBiccHeader = "USER  BCIC   DEV   ROUTE  TSTCALL";
constexpr const char* kBiccValues = "BICC  12     X     R1     NO";

// Which lines the BICC reader takes: the rest reach the signal-trace reader,
// whose trace head lines show it.
TEST_F(MonitorPrintoutTest, BiccLinesTakenAndTheMessage) {
    qd.SaveBiccConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
    Feed({kBiccTitle, kBiccHeader, kBiccValues, kSecondHeader,
          "10:11:12:3  IAM  S    01 00 00 00 01", "                      02", "", ""});
    const auto lines = SplitLines(sink.Text());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "END - DATA"), lines.end()) << sink.Text();
    EXPECT_EQ(Buffer(3, 8), "06 00 01 00 00 00 01 02");
    EXPECT_EQ(qd.Get_MessageDirOutgoing(), -1);
    // Lines it takes never reach the signal-trace reader; an "ON OUTSIG"
    // trace head in them would set its trace type.
    State().currentTraceType = 0;
    Feed({kBiccTitle, "ON OUTSIG"});
    EXPECT_EQ(State().currentTraceType, 1);  // an unrecognised line goes on
    State().currentTraceType = 0;
    Feed({kBiccHeader, "ON OUTSIG", kSecondHeader});  // values under the header
    EXPECT_EQ(State().currentTraceType, 0);
    Feed({"ON OUTSIG"});  // a line with no DATA value
    EXPECT_EQ(State().currentTraceType, 1);
    Feed({"END"});
}

// ---- C7 telephony monitor printout ----

constexpr const char* kC7Title = "CCITT7 MTP2 TELEPHONY SIGNAL MONITOR";
constexpr const char* kC7Header = "TIME      SIG   DIR  STATE  SIF         ACAT   MI     ADDR.SIG";

class C7MonitorTest : public MonitorPrintoutTest {
  protected:
    void SetUp() override {
        MonitorPrintoutTest::SetUp();
        Config(":SI4_IUP");
    }
    // A signal line in the header's columns.
    static std::string Signal(const std::string& sig, const std::string& dir,
                              const std::string& sif, const std::string& acat = "",
                              const std::string& mi = "", const std::string& addr = "") {
        auto pad = [](std::string text, std::size_t width) {
            text.resize(std::max(width, text.size()), ' ');
            return text;
        };
        return pad("10:11:12", 10) + pad(sig, 6) + pad(dir, 5) + pad("IDLE", 7) + pad(sif, 12) +
               pad(acat, 7) + pad(mi, 7) + addr;
    }
    void Decode(const std::string& line) {
        sink.Clear();
        qd.ClearMessageBuffer();
        Feed({kC7Title, kC7Header});
        Feed({line});
    }
};

TEST_F(C7MonitorTest, BuiltMessages) {
    struct Case {
        std::string line;
        std::string built;  // octets 5 on
    };
    int h0 = 0;
    int h1 = 0;
    ASSERT_EQ(quorvan::Seams().callControl->GetIupHeadingCodes("IAM", h0, h1), -1);
    char heading[8];
    std::snprintf(heading, sizeof heading, "%02X %02X", h0, h1);
    const std::string iam = std::string("04 00 00 00 00 00 ") + heading;
    ASSERT_EQ(quorvan::Seams().callControl->GetIupHeadingCodes("SAM", h0, h1), -1);
    std::snprintf(heading, sizeof heading, "%02X %02X", h0, h1);
    const std::string sam = std::string("04 00 00 00 00 00 ") + heading;
    const Case cases[] = {
        // ACAT H'5 gives 05; the address 1234567 gives 07 21 43 65 07.
        {Signal("IAM", "S", "H'12 H'3", "H'5", "H'10", "1234567"),
         iam + " 05 01 21 03 07 21 43 65 07"},
        {Signal("SAM", "R", "", "", "", "89"), sam + " 00 02 98"},
        // Signal information in "(IUP)" lines is not built.
        {Signal("SAM", "R", "(IUP) 12", "", "", "89"), sam + " 00 02 98"},
    };
    for (const Case& c : cases) {
        Decode(c.line);
        const std::size_t count = (c.built.size() + 1) / 3;
        EXPECT_EQ(Buffer(5, static_cast<int>(count)), c.built) << c.line;
        EXPECT_EQ(Buffer(5 + static_cast<int>(count), 1), "00") << c.line;
        EXPECT_TRUE(HasLine("(IUP)          DATA - UK - IUP ")) << c.line << sink.Text();
        EXPECT_EQ(Count("Warning : Message truncated"), 0u);
    }
    EXPECT_EQ(qd.Get_MessageDirOutgoing(), 0);
}

TEST_F(C7MonitorTest, SignalsThatBuildNothing) {
    for (const std::string& line :
         {Signal("XYZ", "S", "12"), std::string(kC7Header), std::string("10:11")}) {
        Decode(line);
        EXPECT_EQ(Count("DATA - UK - IUP"), 0u) << line;
    }
    // With ":SI4_TUP" the printout is ignored.
    Config(":SI4_TUP");
    Decode(Signal("IAM", "S", "12", "H'5", "10", "1234567"));
    EXPECT_EQ(Count("DATA - UK - IUP"), 0u);
    Config(":SI4_IUP");
    // "END" ends it.
    sink.Clear();
    Feed({"END", Signal("IAM", "S", "12", "H'5", "10", "1234567")});
    EXPECT_EQ(Count("DATA - UK - IUP"), 0u);
}

TEST_F(C7MonitorTest, TruncatedSignals) {
    // A "*" in the signal information marks it truncated.
    Decode(Signal("IAM", "S", "12*", "H'5", "10", "1234567"));
    EXPECT_EQ(Count("Warning : Message truncated"), 1u);
    const auto lines = SplitLines(sink.Text());
    const auto warning = std::find(lines.begin(), lines.end(), "Warning : Message truncated");
    const auto decoded = std::find(lines.begin(), lines.end(), "(IUP)          DATA - UK - IUP ");
    EXPECT_LT(warning, decoded);
    // A signal that would build past the 100-octet work area stops there.
    Decode(Signal("SAM", "S", std::string(200, '1'), "", "", "12345"));
    EXPECT_EQ(Count("Warning : Message truncated"), 1u);
    EXPECT_EQ(Buffer(99, 2), "11 00");
}

}  // namespace
}  // namespace signaltest

namespace signaltest {
namespace {

// A trace with a configuration block and one printout of each kind.
TEST_F(MonitorPrintoutTest, GoldenPrintouts) {
    const auto input = hubtest::ReadGolden("../../printout/golden/monitor_printouts.txt");
    ASSERT_TRUE(input.has_value());
    for (const std::string& line : SplitLines(*input)) qd.WriteLineToDecoder(line);
    qd.WriteLineToDecoder(std::string(), true);
    EXPECT_TRUE(
        hubtest::MatchesGolden(sink.Text(), "../../printout/golden/monitor_printouts.out.txt"));
}

}  // namespace
}  // namespace signaltest
