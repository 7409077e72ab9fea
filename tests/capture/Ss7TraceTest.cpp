// The link-layer trace-log reader (decoder mode 1): its setup lines, head-line
// time stamps, data lines and the raw-decode lines it passes each message on
// as.
#include <gtest/gtest.h>

#include "capture/Ss7TraceReader.h"
#include "paraminterp/time/TimeStamp.h"
#include "tests/capture/TraceLogFixture.h"

namespace quorvan::capturetest {
namespace {

// The rows of the fixture log: MTP3 both ways, an MTP2 link whose first three
// octets are dropped, a 24-bit routing label and SCCP without MTP3.
const std::vector<std::string> kSetup = {
    ":SS7TRACE_SETUP l3_mtp l2_link_0 0 0 N",  ":SS7TRACE_SETUP l2_link_0 l3_mtp 0 0 N",
    ":SS7TRACE_SETUP l2_mtp2_1 l3_mtp 0 3 N",  ":SS7TRACE_SETUP l3_mtp l2_mtp2_1 0 3 N",
    ":SS7TRACE_SETUP l2_link_24 l3_mtp 0 0 Y", ":SS7TRACE_SETUP l3_sccp l2_link_0 1 0 N",
};

constexpr const char* kSifCountLine =
    "(MTPL3)         Total Number of SIF octets/MSU (excl SIO)                  : ";

class Ss7TraceTest : public TraceLogTest {
  protected:
    void StartWithSetup(std::vector<std::string> more = {}) {
        std::vector<std::string> lines = {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON"};
        lines.insert(lines.end(), kSetup.begin(), kSetup.end());
        lines.insert(lines.end(), more.begin(), more.end());
        Start(1, lines);
    }
    // One message from l2_link_0 to l3_mtp with the given data lines.
    void FeedMessage(const std::vector<std::string>& data,
                     const std::vector<std::string>& header = {}) {
        std::vector<std::string> lines = {"RECEIVED: 2007 Jan 9 10:23:45:123", "Sender: l2_link_0",
                                          "Receiver: l3_mtp"};
        lines.insert(lines.end(), header.begin(), header.end());
        lines.push_back("");
        lines.insert(lines.end(), data.begin(), data.end());
        lines.push_back("");
        Feed(lines);
    }
};

TEST_F(Ss7TraceTest, GoldenLogDecodesByteForByte) {
    StartWithSetup();
    FeedText(ReadText(FixturePath("ss7trace.log")));
    EXPECT_TRUE(MatchesFixture(sink.Text(), "ss7trace.out"));
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(Ss7TraceTest, SetupLines) {
    Start(1);
    const struct {
        std::string line;
        std::size_t rows;
        std::vector<std::string> boxes;
    } cases[] = {
        {":SS7TRACE_SETUP \"mtp l2\" l3 5 2 Y", 1, {}},
        {":SS7TRACE_SETUP a b 0 0 N", 2, {}},
        {":SS7TRACE_SETUP KEEP", 2, {}},
        {":SS7TRACE_SETUP a b 0 0",
         2,
         {"Error: Incorrect token count in ss7trace config: Line = :SS7TRACE_SETUP a b 0 0"}},
        {":SS7TRACE_SETUP reset", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ui.ClearBoxes();
        std::string upper = config::Upper(c.line);
        qd.ApplyConfigCommand(upper, c.line);
        EXPECT_EQ(GetSs7TraceSetupRows(qd).size(), c.rows);
        EXPECT_EQ(BoxTexts(), c.boxes);
    }
    std::string upper = ":SS7TRACE_SETUP \"MTP L2\" L3 5 2 Y";
    qd.ApplyConfigCommand(upper, ":SS7TRACE_SETUP \"mtp l2\" l3 5 2 Y");
    const Ss7TraceSetupRow& row = GetSs7TraceSetupRows(qd).at(0);
    EXPECT_EQ(row.sender, "mtp l2");
    EXPECT_EQ(row.receiver, "l3");
    EXPECT_EQ(row.startOctetType, 5);
    EXPECT_EQ(row.skipOctets, 2);
    EXPECT_TRUE(row.routingLabel24Bit);
}

// Values are taken up to the last separator; the line after "MD Size:" is
// not data even with separators; skipped octets are dropped first.
TEST_F(Ss7TraceTest, DataLines) {
    const struct {
        const char* name;
        std::vector<std::string> header;
        std::vector<std::string> data;
        std::string sifCount;  // empty: nothing decoded
    } cases[] = {
        {"without a last comma", {}, {"83,01,02,03"}, "0x0002, 2"},
        {"with a last comma", {}, {"83,01,02,03,"}, "0x0003, 3"},
        {"spread over lines", {}, {"83,01,", " 2 , 3 ,", "no separator"}, "0x0003, 3"},
        {"line after MD Size", {"MD Size: 4", "83,09,09,09,09,09,"}, {"83,01,02,"}, "0x0002, 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithSetup();
        FeedMessage(c.data, c.header);
        const std::string line = std::string(kSifCountLine) + c.sifCount;
        EXPECT_EQ(CountLines(line), 1) << sink.Text();
    }
}

// Without a blank line after the header lines the data begin at the first
// line with a separator, unless it follows "MD Size:".
TEST_F(Ss7TraceTest, DataWithoutBlankLineAfterTheHeader) {
    StartWithSetup();
    Feed({"SENT: 2007 Jan 9 10:23:45:123", "Sender: l3_mtp", "Receiver: l2_link_0", "MD Size: 3",
          "83,09,", "83,01,02,", ""});
    EXPECT_EQ(CountLines(std::string(kSifCountLine) + "0x0002, 2"), 1) << sink.Text();
}

TEST_F(Ss7TraceTest, SkippedOctetsCanLeaveNothing) {
    StartWithSetup();
    Feed({"SENT: 2007 Jan 9 10:23:45:123", "Sender: l3_mtp", "Receiver: l2_mtp2_1", "", "8E,0F,",
          ""});
    EXPECT_EQ(CountLines("END - DATA."), 0);
    EXPECT_EQ(qd.GetRawDecodeMode(), 0);
    sink.Clear();
    Feed({"SENT: 2007 Jan 9 10:23:45:123", "Sender: l3_mtp", "Receiver: l2_mtp2_1", "",
          "8E,0F,16,83,01,02,", ""});
    EXPECT_EQ(CountLines(std::string(kSifCountLine) + "0x0002, 2"), 1) << sink.Text();
}

// The row's 24-bit flag holds for its message only; with the native option
// on the reader leaves the option alone.
TEST_F(Ss7TraceTest, TheRoutingLabelOptionIsSetAroundEachMessage) {
    const std::vector<std::string> label24 = {
        "RECEIVED: 2007 Jan 9 10:23:45:123",
        "Sender: l2_link_24",
        "Receiver: l3_mtp",
        "",
        "83,23,01,00,56,04,00,05,09,00,03,05,07,02,42,01,02,42,01,05,01,08,23,01,00,",
        ""};
    const struct {
        const char* name;
        bool native;
        bool optionBefore;
        bool label24;
    } cases[] = {
        {"row sets it", false, false, true},
        {"row sets it, kept value back", false, true, true},
        {"native option on, option off", true, false, false},
        {"native option on, option on", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithSetup(
            {c.native ? ":NATIVE_SPC_LENGTH_SS7TRACE_ON" : ":NATIVE_SPC_LENGTH_SS7TRACE_OFF"});
        qd.SetSs7trace24BitRoutingLabelStatus(c.optionBefore);
        Feed(label24);
        EXPECT_EQ(HasLine("(MTPL3)        ss7trace 24bit - MTP Routing Label :"), c.label24);
        EXPECT_EQ(qd.GetSs7trace24BitRoutingLabelStatus(), c.optionBefore);
    }
}

TEST_F(Ss7TraceTest, HeadLineTimeStamps) {
    const struct {
        const char* line;
        const char* stampLine;  // empty: no stamp for the next message
    } cases[] = {
        {"RECEIVED: 2007 Jan 9 10:23:45:123", "QUORVAN TIMESTAMP : 2007-01-09 10:23:45.123"},
        {"  SENT: 2008 Dec 31 23:59:59:999  ", "QUORVAN TIMESTAMP : 2008-12-31 23:59:59.999"},
        {"SENT: 2008 Dec  1 01:02:03:004", "QUORVAN TIMESTAMP : 2008-12-01 01:02:03.004"},
        {"SENT: no time at all", ""},
        {"SENT:", ""},
        {"SENT: 2008 Dex 1 01:02:03:004", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Start(1);
        ParseSs7TraceTimeStamp(qd, c.line);
        std::string line;
        GetTimeStampLine(qd, line);
        EXPECT_EQ(line, c.stampLine);
    }
}

TEST_F(Ss7TraceTest, UnmatchedAndHeaderlessMessagesAreSkipped) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"no row fits",
         {"RECEIVED: 2007 Jan 9 10:23:45:123", "Sender: l2_link_9", "Receiver: l3_mtp", "",
          "83,01,02,", ""}},
        {"no receiver line",
         {"RECEIVED: 2007 Jan 9 10:23:45:123", "Sender: l2_link_0", "", "83,01,02,", ""}},
        {"no head line", {"Sender: l2_link_0", "Receiver: l3_mtp", "", "83,01,02,", ""}},
        {"new head line abandons",
         {"RECEIVED: 2007 Jan 9 10:23:45:123", "Sender: l2_link_0", "Receiver: l3_mtp", "",
          "83,01,02,", "SENT: 2007 Jan 9 10:23:45:123", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithSetup();
        Feed(c.lines);
        EXPECT_EQ(CountLines("END - DATA."), 0);
        EXPECT_TRUE(ui.Boxes().empty());
    }
}

// The hex text of one message stops at the raw-decode message size, with one
// error line for the message, however long the message is in the log.
TEST_F(Ss7TraceTest, AnOverlongMessageIsCutWithOneErrorLine) {
    StartWithSetup();
    std::vector<std::string> data(500, "09,09,09,09,09,09,09,09,09,09,");
    data.insert(data.begin(), "83,23,81,15,51,");
    FeedMessage(data);
    EXPECT_EQ(CountLines("Error : Message longer than 4095 octets, truncated to 4095 octets."), 1);
    EXPECT_EQ(CountLines(std::string(kSifCountLine) + "0x0FFE, 4094"), 1);
}

}  // namespace
}  // namespace quorvan::capturetest
