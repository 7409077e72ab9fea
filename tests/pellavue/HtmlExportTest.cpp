// The HTML document of a loaded trace.
#include <gtest/gtest.h>

#include "pellavue/HtmlExport.h"
#include "pellavue/StatusTexts.h"
#include "platform/HeadlessUi.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;
using testing::FixturePath;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A message between two points; `test` makes it a test message.
std::string PointMessage(const std::string& from, const std::string& to, bool test = false) {
    return CrLfLines({"(MTPL3)      Originating Point Code : " + from,
                      "(MTPL3)      Destination Point Code : " + to,
                      std::string("(ISUP)       ==> IAM ,") + (test ? " test message" : ""),
                      "END - DATA."});
}

class HtmlTest : public ::testing::Test {
  protected:
    void Load(const std::string& content) {
        const std::string path = dir.File("trace.quorvan.txt");
        WriteFile(path, content);
        ASSERT_TRUE(store.ReadLogFile(path));
        ctx.filePanel = FilePanelText(path);
    }
    // Writes the document and returns its lines (without their CR LF).
    std::vector<std::string> Export(bool expectOk = true) {
        int nonTest = 0;
        for (int32_t i = 1; i <= store.TotC7Messages(); ++i) {
            store.MessageNbr(i);
            nonTest += store.bC7TestMsg() ? 0 : 1;
        }
        ctx.countPanel = MessageCountText(ctx.filterTestMessages ? nonTest : store.TotC7Messages(),
                                          store.TotC7Messages(), ctx.filterTestMessages);
        const std::string out = dir.File("out.htm");
        EXPECT_EQ(SaveToHtmlFile(out, store, ctx), expectOk);
        const std::string content = ReadFile(out);
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < content.size()) {
            const size_t end = content.find("\r\n", start);
            if (end == std::string::npos) break;
            lines.push_back(content.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static int CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    TempDir dir;
    clsC7Messages store;
    HtmlExportContext ctx{"", "", true, "2026-01-02", "03:04:05"};
};

TEST_F(HtmlTest, GoldenDocument) {
    ASSERT_TRUE(store.ReadLogFile(FixturePath("mixed_trace.txt")));
    ctx.filePanel = "File: mixed_trace.txt";
    ctx.countPanel = MessageCountText(4, 5, true);
    const std::string out = dir.File("golden.htm");
    ASSERT_TRUE(SaveToHtmlFile(out, store, ctx));
    EXPECT_EQ(ReadFile(out), ReadFile(FixturePath("mixed_trace.htm")));
}

TEST_F(HtmlTest, TwoPointsLayout) {
    Load(PointMessage("A", "B") + PointMessage("B", "A"));
    const auto lines = Export();
    const std::string head = "bgcolor=\"#8080FF\"><FONT COLOR=\"#FFFF80\" SIZE=\"+1\">";
    EXPECT_TRUE(Has(lines, "<COLGROUP span=\"1\" width=\"100%\"> </COLGROUP>"));
    EXPECT_TRUE(Has(lines, "<TH align=left " + head + "A</FONT><FONT COLOR=\"#8080FF\">" +
                               std::string(33, '_') + "</FONT></TH></TR>"));
    EXPECT_TRUE(Has(lines, "<TR><TH align=right " + head + "B</FONT></TH></TR>"));
    // B to A: the arrow points left from B's line to A's.
    EXPECT_TRUE(Has(lines,
                    "<TR><TD valign=middle><FONT SIZE=\"+2\" COLOR=\"#CC0000\"> <B> &lt; </B> "
                    "</FONT></TD><TD valign=middle width=\"100%\"><HR size=2 NOSHADE "
                    "COLOR=\"#CC0000\"></TD></TR></TABLE>"));
}

TEST_F(HtmlTest, ElevenPointsUseTheArrowLayout) {
    std::string content;
    for (int i = 1; i <= 10; ++i) {
        content += PointMessage("P" + std::to_string(i), "P" + std::to_string(i + 1));
    }
    Load(content);
    const auto lines = Export();
    EXPECT_TRUE(Has(lines, "<COLGROUP span=\"10\" width=\"10%\"> </COLGROUP>"));
    const std::string bg = " bgcolor=\"#8080FF\"";
    EXPECT_TRUE(Has(lines, "<TH align=left nowrap=\"nowrap\"" + bg +
                               "><FONT COLOR=\"#FFFF80\"FONT SIZE=\"-1\"> &lt;= <FONT "
                               "SIZE=\"+1\">P1</FONT></TH>"));
    EXPECT_TRUE(Has(lines, "<TH align=right nowrap=\"nowrap\"" + bg +
                               "><FONT COLOR=\"#FFFF80\" FONT SIZE=\"+1\"> P3<FONT SIZE=\"-1\"> "
                               "=&gt; </FONT></TH>"));
    EXPECT_TRUE(Has(lines,
                    "<TH align=right nowrap=\"nowrap\"bgcolor=\"#8080FF\"><FONT "
                    "COLOR=\"#FFFF80\"FONT SIZE=\"+1\">P2<FONT SIZE=\"-1\"> =&gt; "
                    "</FONT></TH>"));
    // Each heading row holds c = 10 cells: 1 + 5 + 4 dots, and 5 + 5 dots.
    EXPECT_EQ(CountStarting(lines, "<TH bgcolor="), 9);
    EXPECT_EQ(CountStarting(lines, "<TH align="), 11);
    // The last message's row: nine empty cells, then the span over column 10.
    EXPECT_TRUE(Has(
        lines, "<TR>" +
                   [] {
                       std::string s;
                       for (int i = 0; i < 9; ++i) s += "<TD></TD>";
                       return s;
                   }() +
                   "<TD valign=bottom align=center colSpan=1><TABLE BORDER=0 CELLPADDING=0 "
                   "CELLSPACING=0 width=\"100%\">"));
}

TEST_F(HtmlTest, ColumnWidthsRoundHalfToEven) {
    struct Case {
        int points;
        const char* width;
    };
    for (const Case c :
         {Case{3, "50%"}, Case{4, "33%"}, Case{8, "14%"}, Case{9, "12%"}, Case{10, "11%"}}) {
        std::string content;
        for (int i = 1; i < c.points; ++i) {
            content += PointMessage("P" + std::to_string(i), "P" + std::to_string(i + 1));
        }
        Load(content);
        const auto lines = Export();
        EXPECT_TRUE(Has(lines, "<COLGROUP span=\"" + std::to_string(c.points - 1) + "\" width=\"" +
                                   c.width + "\"> </COLGROUP>"))
            << c.points;
        // Up to ten points every name is centred on its line: no arrow cells.
        EXPECT_EQ(CountStarting(lines, "<TH align=center colspan=2"), c.points - 2);
        EXPECT_EQ(CountStarting(lines, "<TH align=right bgcolor="), 1);
    }
}

TEST_F(HtmlTest, SelectiveExportKeepsTheExportNumbers) {
    std::string content;
    for (int i = 1; i <= 9; ++i) content += PointMessage("A", i % 2 ? "B" : "C");
    Load(content);
    platform::HeadlessUi ui;
    store.SelectedMsgforPrintout(3, ui);
    store.SelectedMsgforPrintout(7, ui);
    const auto lines = Export();
    EXPECT_EQ(CountStarting(lines, "<UL><LI><a name="), 2);
    EXPECT_TRUE(
        Has(lines,
            "<UL><LI><a name=\"message3\"></a><U><B> Message 3: ISUP, IAM (R) </B></U></LI></UL>"));
    EXPECT_TRUE(
        Has(lines,
            "<UL><LI><a name=\"message7\"></a><U><B> Message 7: ISUP, IAM (R) </B></U></LI></UL>"));
    EXPECT_EQ(CountStarting(lines, "<A HREF=\"#message"), 2);
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Displayed messages:  </B></TD><TD> 2 </TD></TR>"));
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Test messages:</B></TD><TD> 0 </TD></TR>"));
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Selected messages: </B></TD><TD> 2 </TD></TR>"));
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Not included messages: </B></TD><TD> 7 </TD></TR>"));
    // Only the selected messages' points make columns: A and B.
    EXPECT_TRUE(Has(lines, "<COLGROUP span=\"1\" width=\"100%\"> </COLGROUP>"));
}

TEST_F(HtmlTest, TestMessagesShownInGreyWhenNotFiltered) {
    Load(PointMessage("A", "B") + PointMessage("B", "A", true) + PointMessage("A", "B"));
    ctx.filterTestMessages = false;
    auto lines = Export();
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Test messages:  </B></TD><TD> All included </TD></TR>"));
    EXPECT_TRUE(Has(lines,
                    "<A HREF=\"#message2\"><FONT SIZE=\"-1\" COLOR=\"#5F5F5F\"><B>(2) ISUP : "
                    "IAM (R)</B></FONT></A></TD></TR>"));
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Displayed messages:  </B></TD><TD> 3 </TD></TR>"));

    ctx.filterTestMessages = true;
    lines = Export();
    EXPECT_TRUE(Has(lines, "<TR><TD><B> Excluded test messages:</B></TD><TD> 1 </TD></TR>"));
    EXPECT_EQ(CountStarting(lines, "<UL><LI>"), 2);
    EXPECT_TRUE(
        Has(lines,
            "<UL><LI><a name=\"message2\"></a><U><B> Message 2: ISUP, IAM (R) </B></U></LI></UL>"));
}

TEST_F(HtmlTest, PointsMissingOrEqual) {
    // A blank point value is no point: message 2's arrow runs one column
    // beyond the last line. Message 3, a selected test message written with
    // the filter off, has neither end among the selection's points.
    Load(PointMessage("A", "B") + PointMessage("A", " ") + PointMessage("C", "D", true));
    ctx.filterTestMessages = false;
    platform::HeadlessUi ui;
    for (int32_t i = 1; i <= 3; ++i) store.SelectedMsgforPrintout(i, ui);
    const auto lines = Export();
    EXPECT_TRUE(Has(lines,
                    "<TR><TD valign=bottom align=center colSpan=2><TABLE BORDER=0 "
                    "CELLPADDING=0 CELLSPACING=0 width=\"100%\">"));
    // Both ends on one index: no arrow, but a complete row of c cells.
    EXPECT_TRUE(Has(lines, "<TR><TD valign=bottom align=center colSpan=1>"));
    EXPECT_TRUE(Has(lines,
                    "<A HREF=\"#message3\"><FONT SIZE=\"-1\" COLOR=\"#5F5F5F\"><B>(3) ISUP : "
                    "IAM (R)</B></FONT></A></TD></TR>"));
    // Equal point values are told apart by the classifier.
    store.ResetSelectMsgforPrintout();
    Load(PointMessage("C", "C") + PointMessage("A", "B"));
    EXPECT_TRUE(Has(Export(),
                    "<TH align=left bgcolor=\"#8080FF\"><FONT COLOR=\"#FFFF80\" "
                    "SIZE=\"+1\">C(opc)</FONT></TH>"));
}

TEST_F(HtmlTest, NoFlowSectionWithoutTwoPoints) {
    Load(PointMessage("A", "B", true));  // every message filtered
    auto lines = Export();
    EXPECT_EQ(CountStarting(lines, "<a name=\"C7flow\">"), 0);
    EXPECT_EQ(lines.back(), "</BODY></HTML>");
}

TEST_F(HtmlTest, FailedExportLeavesNothingBehind) {
    // An empty store fails after the head: no document of the name appears,
    // and one that was there stays as it was.
    Load("no markers\r\n");
    const std::string out = dir.File("out.htm");
    std::string failure;
    EXPECT_FALSE(SaveToHtmlFile(out, store, ctx, &failure));
    EXPECT_EQ(failure, "the trace holds no messages");
    EXPECT_FALSE(std::filesystem::exists(out));
    WriteFile(out, "kept");
    EXPECT_FALSE(SaveToHtmlFile(out, store, ctx));
    EXPECT_EQ(ReadFile(out), "kept");

    // A trace rewritten in place since it was read: the export stops at the
    // first message text and says why.
    Load(PointMessage("A", "B"));
    WriteFile(dir.File("trace.quorvan.txt"), "rewritten\r\n");
    EXPECT_FALSE(SaveToHtmlFile(out, store, ctx, &failure));
    EXPECT_EQ(failure,
              dir.File("trace.quorvan.txt") + ": the file has changed since it was loaded");
    EXPECT_EQ(ReadFile(out), "kept");

    // A folder that does not exist: the system's reason.
    EXPECT_FALSE(SaveToHtmlFile(dir.File("no-such-folder/out.htm"), store, ctx, &failure));
    EXPECT_EQ(failure, "No such file or directory");

    // No temporary file is left: the folder holds the trace and the old document.
    EXPECT_EQ(testing::EntryCount(dir.Path()), 2);
}

TEST_F(HtmlTest, MessageTextIsEscaped) {
    Load(CrLfLines({"(ISUP)       <script>alert(1)</script> & more", "(ISUP)       ==> IAM ,",
                    "END - DATA."}));
    const std::string doc = [&] {
        Export();
        return ReadFile(dir.File("out.htm"));
    }();
    EXPECT_EQ(doc.find("<script>"), std::string::npos);
    EXPECT_NE(doc.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; more"), std::string::npos);
}

TEST(HtmlBody, ColouredRuns) {
    const std::string open = "<FONT COLOR=\"#";
    struct Case {
        const char* what;
        std::string text;
        std::string html;
    };
    const Case cases[] = {
        {"first line without marker stays outside a block", CrLfLines({"plain line", "(ISUP)  a"}),
         "plain line\r</pre></FONT>" + open + "CC0000\"><pre>(ISUP)  a\r\n"},
        {"MTP names share one block, lines without marker stay in it",
         CrLfLines({"(MTPL3) a", "(MTP2)  b", "unmarked", "(ISUP)  c"}),
         open + "0066FF\"><pre>(MTPL3) a\r\n(MTP2)  b\r\nunmarked\r</pre></FONT>" + open +
             "CC0000\"><pre>(ISUP)  c\r\n"},
        {"a TAG line never opens a block",
         CrLfLines({"(ISUP)  a", "(TAG) x", "(tag)", "(ISUP)  b"}),
         open + "CC0000\"><pre>(ISUP)  a\r\n(TAG) x\r\n(tag)\r\n(ISUP)  b\r\n"},
        {"radio protocols use one colour", CrLfLines({"(ISUP)  a", "(GSM L3) b"}),
         open + "CC0000\"><pre>(ISUP)  a\r</pre></FONT>" + open + "009999\"><pre>(GSM L3) b\r\n"},
        {"a marker closing beyond the tenth character is no marker",
         CrLfLines({"(ISUP)  a", "(GSM 04.08) b"}),
         open + "CC0000\"><pre>(ISUP)  a\r\n(GSM 04.08) b\r\n"},
        {"the line after a short line is not examined",
         CrLfLines({"(ISUP)  a", "ab", "(BSSMAP) c", "(BSSMAP) d"}),
         open + "CC0000\"><pre>(ISUP)  a\r\nab\r\n(BSSMAP) c\r</pre></FONT>" + open +
             "3399FF\"><pre>(BSSMAP) d\r\n"},
        {"the marker may close in the next line's first characters",
         CrLfLines({"(ISUP)  a", "(MAP", ")  b"}),
         open + "CC0000\"><pre>(ISUP)  a\r</pre></FONT>" + open + "000000\"><pre>(MAP\r\n)  b\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WriteHtmlMessageBody(c.text), c.html);
    }
}

TEST(HtmlBody, ProtocolColours) {
    EXPECT_EQ(HtmlProtocolColour(""), "FFFFFF");
    EXPECT_EQ(HtmlProtocolColour("BSSAP+"), "3399FF");
    EXPECT_EQ(HtmlProtocolColour("PEMRIC"), "365F91");
    EXPECT_EQ(HtmlProtocolColour("UMTS 24.008"), "009999");
    EXPECT_EQ(HtmlProtocolColour("isup"), "000000");
}

}  // namespace
}  // namespace pellavue
