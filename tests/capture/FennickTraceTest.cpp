// The Fennick trace-log reader (decoder mode 4): its table file, head lines
// and time stamps, the four kinds of message, the route rows, the boxes and
// the MTP standard of each message.
#include <gtest/gtest.h>

#include "capture/CaptureConfigSeam.h"
#include "capture/FennickTimeStamp.h"
#include "capture/FennickTraceReader.h"
#include "capture/PcapWriter.h"
#include "paraminterp/time/TimeStamp.h"
#include "tests/capture/TraceLogFixture.h"

namespace quorvan::capturetest {
namespace {

constexpr const char* kPrintHeaders = ":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON";

// A kind-1 message of the fixtures' SCCP server rows.
struct Kind1 {
    std::string head = "proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: message";
    std::string direction = "SENT:";
    std::string sender = "m3ua_link_1";
    std::string receiver = "sccp_server_1";
    int size = 24;
    std::string logNo = "1/1";
    std::vector<std::string> data = {"16 00 83 23 81 15 51 09 00 03 05 07 02 42 01 02",
                                     "42 01 05 01 08 23 01 00"};

    // The lines, with the blank line that follows a message in the logs.
    std::vector<std::string> Lines(bool blankAfter = true) const {
        std::vector<std::string> lines = {head,
                                          direction,
                                          "Sender: " + sender,
                                          "Receiver: " + receiver,
                                          "Size: " + std::to_string(size),
                                          "Log No: " + logNo,
                                          "Data:"};
        lines.insert(lines.end(), data.begin(), data.end());
        if (blankAfter) lines.push_back("");
        return lines;
    }
};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class FennickTest : public TraceLogTest {
  protected:
    // The golden texts show the GCP messages as their raw tree: TCAP and
    // GCP interpretation through ASN.1 off.
    void StartWith(const std::string& icfFixture) {
        WriteFennickIcf(ReadText(FixturePath(icfFixture)));
        Start(4, {kPrintHeaders, ":TCAP_ASN1_OFF"});
    }
};

TEST_F(FennickTest, GoldenLogsDecodeByteForByte) {
    for (const char* name : {"fennick_kind1", "fennick_kinds234"}) {
        SCOPED_TRACE(name);
        StartWith(std::string(name) + ".icf");
        FeedText(ReadText(FixturePath(std::string(name) + ".log")));
        EXPECT_TRUE(MatchesFixture(sink.Text(), std::string(name) + ".out"));
        EXPECT_TRUE(ui.Boxes().empty());
    }
}

TEST_F(FennickTest, TheTableFileKeepsActiveRowsBetweenBeginAndEnd) {
    StartWith("fennick_kind1.icf");
    const auto& kinds = GetFennickKindRows(qd);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].match, "SCCP_SERVER");
    EXPECT_EQ(kinds[1].match, "ANSI_SERVER");
    EXPECT_EQ(kinds[1].kind, 1);
    EXPECT_EQ(kinds[1].mtpStandard, 1);
    EXPECT_EQ(kinds[1].routeKey, 20);
    const auto& routes = GetFennickRouteRows(qd);
    ASSERT_EQ(routes.size(), 7u);
    const FennickRouteRow& m3ua = routes[1];
    EXPECT_EQ(m3ua.sender, "m3ua_link_2");
    EXPECT_EQ(m3ua.dataType, 1024);
    EXPECT_TRUE(m3ua.lengthField);
    EXPECT_EQ(m3ua.lengthIndex, 6);
    EXPECT_EQ(m3ua.lengthSize, 2);
    EXPECT_TRUE(m3ua.highOctetFirst);
    EXPECT_FALSE(m3ua.discard);
    EXPECT_FALSE(routes[2].lengthField);
    EXPECT_TRUE(routes[3].discard);

    // Token counts other than 5 and 11 are ignored; ":END" ends the file
    // wherever it stands.
    ReadFennickConfigText(qd,
                          ":BEGIN\n:ACTIVE_CONFIG\n:FENNICK_TRACE_SETUP a 1 0\n"
                          ":FENNICK_TRACE_SETUP a b 1 0 0 N 0 0 X N extra\n"
                          "  :FENNICK_TRACE_SETUP \"two words\" 4 0 7  \r\n:END\n"
                          ":FENNICK_TRACE_SETUP late 4 0 7\n");
    ASSERT_EQ(GetFennickKindRows(qd).size(), 1u);
    EXPECT_EQ(GetFennickKindRows(qd)[0].match, "two words");
    EXPECT_TRUE(GetFennickRouteRows(qd).empty());
    ReadFennickConfigText(qd, ":END\n:BEGIN\n:ACTIVE_CONFIG\n:FENNICK_TRACE_SETUP a 1 0 7\n");
    EXPECT_TRUE(GetFennickKindRows(qd).empty());
}

// (The shipped file's rows are active: NothingDecodedTest decodes its sample.)
TEST_F(FennickTest, WithoutActiveRowsNoLineStartsAMessage) {
    const std::string log = ReadText(FixturePath("fennick_kind1.log"));
    const struct {
        const char* name;
        std::optional<std::string> icf;
    } cases[] = {
        {"missing file", std::nullopt},
        {"empty file", ""},
        {"passive rows", ":BEGIN\n:FENNICK_TRACE_SETUP \"SCCP_SERVER\" 1 0 10\n:END\n"},
    };
    const std::string notice = "no :FENNICK_TRACE_SETUP row matches this log: nothing decoded";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "ICF" / "FENNICK" / "FENNICK.ICF");
        if (c.icf) WriteFennickIcf(*c.icf);
        Start(4);
        EXPECT_TRUE(GetFennickKindRows(qd).empty());
        FeedText(log);
        EXPECT_EQ(CountLines("END - DATA."), 0);
        // The echo of the lines, then the notice, which is also the one box.
        EXPECT_EQ(sink.Text(), WithCrLf(log + "\n\n" + notice + "\n\n"));
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].text, notice);
    }
}

// "Log No:" gives the numbers before and after its "/": part 11 of 12 is not
// part 1 of 1 although its text holds "1/1", so the octets of part 10 stay.
TEST_F(FennickTest, PartElevenOfTwelveKeepsTheEarlierParts) {
    StartWith("fennick_kind1.icf");
    const struct {
        const char* logNo;
        const char* data;
    } parts[] = {
        {"10/12", "16 00 83 23 81 15 51 09"},
        {"11/12", "00 03 05 07"},
        {"12/12", "02 42 01 02 42 01 05 01 08 23 01 00"},
    };
    for (const auto& part : parts) {
        Kind1 message;
        message.logNo = part.logNo;
        message.data = {part.data};
        EXPECT_EQ(CountLines("END - DATA."), 0) << part.logNo;
        Feed(message.Lines(false));
    }
    EXPECT_EQ(CountLines("END - DATA."), 1);
    EXPECT_TRUE(
        HasLine("(SCCP)          SCM : SCCP Management Message Type                         "
                ": 1, Subsystem-allowed (SSA)"));
}

// A message whose data ends before its Size is reached is reported, and
// the run fails: the log held more than was decoded.
TEST_F(FennickTest, KindOneMessagesDecodeOnlyWhenComplete) {
    const struct {
        const char* name;
        Kind1 message;
        int decoded;
        bool cut;
    } cases[] = {
        {"24 octets", Kind1{}, 1, false},
        {"6 octets", Kind1{.size = 6, .data = {"06 00 83 23 81 15"}}, 0, false},
        {"7 octets", Kind1{.size = 7, .data = {"07 00 83 23 81 15 51"}}, 1, false},
        {"direction line with more text", Kind1{.direction = "SENT: now"}, 0, false},
        {"no direction line", Kind1{.direction = "Direction unknown"}, 0, false},
        {"unknown route key",
         Kind1{.head = "ANSI_SERVER [2007-01-09 10:23:45.123] TRACE3: x", .sender = "m3ua_link_2"},
         0, false},
        // Last: the failure stays with the run.
        {"size never reached", Kind1{.size = 25}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith("fennick_kind1.icf");
        Feed(c.message.Lines());
        EXPECT_EQ(CountLines("END - DATA."), c.decoded);
        EXPECT_EQ(CountLines("Error : Message data ends before the message is complete. Message "
                             "not decoded."),
                  c.cut ? 1 : 0);
        EXPECT_EQ(qd.GetRunFailed(), c.cut);
    }
}

// Part lines of a message whose last part never comes: reported when the
// input ends.
TEST_F(FennickTest, AMessageCutBeforeItsLastPartIsReported) {
    StartWith("fennick_kinds234.icf");
    qd.Set_OpenFileName("cut.log");
    Feed({"GCP_BUF [2007-01-09 12:00:00.000] TRACE5: buffer",
          "PART[1/2]=30 32 A1 30 80 01 01 A1 08 A0 06 80 04 0A 00 00 01"});
    qd.WriteLineToDecoder(std::string(), true);
    EXPECT_EQ(CountLines("END - DATA."), 0);
    EXPECT_EQ(CountLines("Error : Message data ends before the message is complete. Message not "
                         "decoded."),
              1)
        << sink.Text();
    EXPECT_TRUE(qd.GetRunFailed());
}

// The trace's length of a type-0 message counts the SIO: the decode sees it
// one lower, across the octet boundary too.
TEST_F(FennickTest, TypeZeroLowersTheLengthByOne) {
    StartWith("fennick_kind1.icf");
    Feed(Kind1{}.Lines());
    EXPECT_TRUE(
        HasLine("(MTPL3)         Total Number of SIF octets/MSU (excl SIO)                  "
                ": 0x0015, 21"));
    sink.Clear();
    Kind1 wide;
    wide.data = {"00 01 83 23 81 15 51 09 00 03 05 07 02 42 01 02", "42 01 05 01 08 23 01 00"};
    Feed(wide.Lines());
    EXPECT_TRUE(
        HasLine("(MTPL3)         Total Number of SIF octets/MSU (excl SIO)                  "
                ": 0x00FF, 255"))
        << sink.Text();
}

TEST_F(FennickTest, TheKindRowsStandardLastsForItsMessageOnly) {
    Kind1 decoded;
    decoded.head = "ANSI_SERVER [2007-01-09 10:23:45.123] TRACE3: x";
    decoded.size = 27;
    decoded.data = {"19 00 83 23 01 00 56 04 00 05 09 00 03 05 07 02",
                    "42 01 02 42 01 05 01 08 23 01 00"};
    Kind1 discarded = decoded;
    discarded.sender = "mgmt_1";
    Kind1 unknown = decoded;
    unknown.sender = "nobody";
    Kind1 notBare = decoded;
    notBare.direction = "SENT: later";
    const struct {
        const char* name;
        Kind1 message;
        bool decodes;
    } cases[] = {
        {"decoded", decoded, true},
        {"discarded", discarded, false},
        {"no route", unknown, false},
        {"direction line not bare", notBare, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith("fennick_kind1.icf");
        auto lines = c.message.Lines();
        // The last data line: the standard of the row is in force for it.
        lines.pop_back();
        const std::string last = lines.back();
        lines.pop_back();
        Feed(lines);
        EXPECT_EQ(qd.GetMtp3Standard(), 1);
        Feed({last, ""});
        EXPECT_EQ(qd.GetMtp3Standard(), 2);
        EXPECT_EQ(HasLine("(MTPL3)        ANSI - MTP Routing Label :"), c.decodes);
        // The next message of the row saves the configured standard again.
        Feed(decoded.Lines());
        EXPECT_EQ(qd.GetMtp3Standard(), 2);
    }
}

// A message left without its last octets keeps no standard either: the next
// head line puts the configured one back before saving it, and so does a
// new session.
TEST_F(FennickTest, AnUnfinishedMessageLeavesNoStandardBehind) {
    StartWith("fennick_kind1.icf");
    Kind1 open;
    open.head = "ANSI_SERVER [2007-01-09 10:23:45.123] TRACE3: x";
    open.size = 99;
    Feed(open.Lines());
    EXPECT_EQ(qd.GetMtp3Standard(), 1);
    qd.StartNewSession();
    EXPECT_EQ(qd.GetMtp3Standard(), 2);
    Feed(open.Lines());
    Feed({"proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: next", "SENT:"});
    EXPECT_EQ(qd.GetMtp3Standard(), 2);
}

TEST_F(FennickTest, AnUnfinishedMessageIsDroppedAtTheNextSession) {
    StartWith("fennick_kinds234.icf");
    // Octets waiting for their hand-over when the input ends.
    Feed({"node1 AAL2_PROC Bus Send: [2007-01-09 11:00:00.000] link 3",
          "0000  00 00 00 09 07 00 01 00  ........"});
    sink.Clear();
    qd.StartNewSession();
    Feed({"node1 AAL2_PROC Bus Send: [2007-01-09 11:00:00.000] link 3",
          "0000  00 00 00 01 06 00  ......", ""});
    const std::string out = sink.Text();
    EXPECT_NE(out.find("Destination signalling association identifier : 00 00 00 01"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Message compatibility : 00000000, 0x00\r\n"), std::string::npos) << out;
    // The message ends with the fields of its compatibility octet.
    EXPECT_NE(out.find("Spare :  0......., 0, Spare\r\nEND - DATA."), std::string::npos) << out;
    EXPECT_EQ(out.find("00 00 00 09"), std::string::npos) << out;
}

TEST_F(FennickTest, AMissingRouteAsksOnceASession) {
    StartWith("fennick_kind1.icf");
    Kind1 unknown{.sender = "nobody"};
    Feed(unknown.Lines());
    ASSERT_EQ(ui.Boxes().size(), 1u);
    const platform::MessageBox& box = ui.Boxes()[0];
    EXPECT_EQ(box.text,
              "Error : 'Scc/ANSI/ITU/MPT/TTC Serverporc', Unknown sender = nobody or receiver : "
              "sccp_server_1\n\nInput Line Number = 9\n\nReport each error?");
    EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
    EXPECT_EQ(box.defaultAnswer, platform::BoxAnswer::No);
    // Answered No: silent for the rest of the session.
    Feed(unknown.Lines());
    EXPECT_EQ(ui.Boxes().size(), 1u);
    qd.StartNewSession();
    Feed(unknown.Lines());
    EXPECT_EQ(ui.Boxes().size(), 2u);
    // Without error reports it is never asked.
    qd.StartNewSession();
    qd.SetReportError(false);
    Feed(unknown.Lines());
    EXPECT_EQ(ui.Boxes().size(), 2u);
}

TEST_F(FennickTest, FaultyMessagesAreReportedAndNotDecoded) {
    Kind1 unfinished{.size = 30};
    Kind1 otherType{.sender = "odd_link"};
    Kind1 shortM3ua{.sender = "m3ua_link_2", .size = 8, .data = {"01 00 01 01 00 00 00 2C"}};
    Kind1 huge{.size = 5000};
    huge.data.assign(250, "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07");
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
        std::string errorLine;
    } cases[] = {
        {"count not zero at the next head line",
         Join({unfinished.Lines(false), Kind1{}.Lines()}),
         {"Error : 'SCCP_SERVER' Number of octets not zero at start of new data\n\nInput Line "
          "Number : 10"},
         ""},
        {"data type without decoder",
         otherType.Lines(),
         {"Error : Can not decode message type for 'Scc/ANSI/ITU/MPT/TTC Serverporc' = 513"},
         ""},
        {"length field beyond the data",
         shortM3ua.Lines(),
         {},
         "Error : Data length extends beyond data octets."},
        {"longer than the message buffer",
         huge.Lines(),
         {},
         "Error : Message extends beyond the message buffer, not decoded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith("fennick_kind1.icf");
        Feed(c.lines);
        EXPECT_EQ(BoxTexts(), c.boxes);
        if (!c.errorLine.empty()) {
            EXPECT_EQ(CountLines(c.errorLine), 1);
            EXPECT_EQ(CountLines("END - DATA."), 0);
        }
    }
}

TEST_F(FennickTest, HeadLineTimeStamps) {
    const struct {
        const char* line;
        FennickStampForm form;
        std::int16_t result;
        std::int64_t seconds;
        std::int32_t milliseconds;
        const char* stampLine;
    } cases[] = {
        {"x [2007-01-09 10:23:45.123] TRACE3:", FennickStampForm::Bracket, -1, 1168338225, 123,
         "QUORVAN TIMESTAMP : 2007-01-09 10:23:45.123"},
        {"[1970-01-01 00:00:00.000]", FennickStampForm::Bracket, -1, 0, 0,
         "QUORVAN TIMESTAMP : 1970-01-01 00:00:00.000"},
        {"x [2007-13-09 10:23:45.123]", FennickStampForm::Bracket, 0, 7, 8, ""},
        {"x [2007-01-09 10:23:45.12]", FennickStampForm::Bracket, 0, 7, 8, ""},
        {"x [2007-01-09", FennickStampForm::Bracket, 0, 7, 8, ""},
        {"MSC ----> MGW at Tue Jan  9 10:23:45 2007", FennickStampForm::At, -1, 1168338225, 0,
         "QUORVAN TIMESTAMP : 2007-01-9 10:23:45.000"},
        {"MSC at Wed Feb 28 23:59:59 2007", FennickStampForm::At, -1, 1172707199, 0,
         "QUORVAN TIMESTAMP : 2007-02-28 23:59:59.000"},
        {"MSC at Wed Foo 28 23:59:59 2007", FennickStampForm::At, 0, 0, 0, ""},
        {"MSC at Wed Feb 30 23:59:59 2007", FennickStampForm::At, 0, 7, 8, ""},
        {"MSC at Wed Feb", FennickStampForm::At, 0, 7, 8, ""},
        {"no stamp", FennickStampForm::At, 0, 7, 8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Start(4);
        std::int64_t seconds = 7;
        std::int32_t milliseconds = 8;
        EXPECT_EQ(ParseFennickTimeStamp(qd, c.line, seconds, milliseconds, c.form), c.result);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(milliseconds, c.milliseconds);
        std::string line;
        GetTimeStampLine(qd, line);
        EXPECT_EQ(line, c.stampLine);
    }
}

TEST_F(FennickTest, EachHeadLineStampIsTakenOnce) {
    StartWith("fennick_kind1.icf");
    Feed({"proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: x"});
    std::int64_t seconds = 0;
    std::int32_t milliseconds = 0;
    EXPECT_EQ(TakeFennickTimeStamp(qd, seconds, milliseconds, 0), -1);
    EXPECT_EQ(seconds, 1168338225);
    EXPECT_EQ(milliseconds, 123);
    EXPECT_EQ(TakeFennickTimeStamp(qd, seconds, milliseconds, 0), 0);
    EXPECT_EQ(seconds, 1168338225);
    Feed({"proc SCCP_SERVER [no stamp] TRACE3: x"});
    EXPECT_EQ(TakeFennickTimeStamp(qd, seconds, milliseconds, -1), 0);
    EXPECT_EQ(TakeFennickTimeStamp(qd, seconds, milliseconds, 0), -1);
    Feed({"proc SCCP_SERVER [2007-01-09 10:23:45.123] TRACE3: x"});
    qd.StartNewSession();
    EXPECT_EQ(TakeFennickTimeStamp(qd, seconds, milliseconds, 0), 0);
}

// An SCTP message carrying M3UA DATA becomes an MTP3 record stamped with
// its head line's time.
TEST_F(FennickTest, TheCaptureWriterTakesTheHeadLineStamp) {
    StartWith("fennick_kind1.icf");
    std::string status;
    SetPcapExport(qd, true, status);
    SetInterconvertEthernetMtp3(qd, true);
    SetDummyTimestamp(qd, true);
    const std::string log = ReadText(FixturePath("fennick_kind1.log"));
    const auto lines = TextLines(log);
    const auto from = std::find(lines.begin(), lines.end(),
                                "proc SCCP_SERVER [2007-01-09 10:23:49.250] TRACE4: over SCTP");
    ASSERT_NE(from, lines.end());
    Feed(std::vector<std::string>(from, from + 14));
    ClosePcapExport(qd);
    const Bytes file = ReadBytes(CapturePath());
    ASSERT_GE(file.size(), 24u + 16u);
    EXPECT_EQ(Le32(file, 24), 1168338229u);  // 2007-01-09 10:23:49
    EXPECT_EQ(Le32(file, 28), 0u);
}

}  // namespace
}  // namespace quorvan::capturetest
