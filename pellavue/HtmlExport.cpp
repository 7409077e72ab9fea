#include "pellavue/HtmlExport.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "pellavue/OutputFile.h"
#include "pellavue/SystemClock.h"
#include "pellavue/TextOps.h"

namespace pellavue {

using text::InStr;
using text::Len;
using text::Mid;
using text::Trim;

namespace {

struct ProtocolColour {
    std::string_view protocol;
    std::string_view colour;
};

constexpr ProtocolColour kProtocolColours[] = {
    {"", "FFFFFF"},       {"MTP", "0066FF"},   {"M3UA", "0033FF"},   {"ABIS", "990033"},
    {"ALCAP", "CC3300"},  {"SCCP", "9900FF"},  {"ISUP", "CC0000"},   {"IUP", "990033"},
    {"BICC", "990066"},   {"CAP", "C86600"},   {"INAP", "FF6600"},   {"MOVRIN", "FF5050"},
    {"BSSMAP", "3399FF"}, {"BSSAP", "3399FF"}, {"BSSAP+", "3399FF"}, {"RANAP", "00CC99"},
    {"DTAP", "6699CC"},   {"MAP", "339900"},   {"GCP", "999900"},    {"PEMRIC", "365F91"},
};

constexpr std::string_view kTestMessageColour = "5F5F5F";

// Writes lines into the document.
class HtmlFile {
  public:
    explicit HtmlFile(OutputFile& out) : out_(out) {}
    HtmlFile& operator<<(std::string_view line) {
        out_.WriteLine(line);
        return *this;
    }
    OutputFile& Output() { return out_; }

  private:
    OutputFile& out_;
};

// A message that the flow table and the messages section write, with its
// export number.
struct WrittenMessage {
    int32_t index;
    int number;
};

std::vector<WrittenMessage> WrittenMessages(clsC7Messages& store, bool filterTestMessages) {
    std::vector<WrittenMessage> list;
    const bool selective = store.SelectivePrint();
    int number = 0;
    for (int i = 1; i <= store.TotC7Messages(); ++i) {
        store.MessageNbr(i);
        if (filterTestMessages && store.bC7TestMsg()) continue;
        ++number;
        if (selective && !store.MsgSelectForPrint()) continue;
        list.push_back({static_cast<int32_t>(i), number});
    }
    return list;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// ---- file information ------------------------------------------------------

void WriteFileInformation(HtmlFile& f, clsC7Messages& store, const HtmlExportContext& ctx) {
    const std::string source = Trim(Mid(ctx.filePanel, 6));
    const std::string& counts = ctx.countPanel;
    std::string shown;
    if (const int m = InStr(counts, "messages"); m >= 3) shown = Trim(text::Left(counts, m - 1));
    const bool selective = store.SelectivePrint();
    if (selective) shown = std::to_string(store.CountSelectedMsg());
    std::string tests;
    const int comma = InStr(counts, ",");
    const int test = InStr(counts, "test");
    if (comma >= 6 && test > comma) {
        tests = Trim(Mid(counts, comma + 1, test - comma - 1));
        if (text::Upper(tests) == "NO") tests = "0";
    }
    const std::string date = ctx.date.empty() ? CurrentDateText() : ctx.date;
    const std::string time = ctx.time.empty() ? CurrentTimeText() : ctx.time;

    f << "<TR><TD><B> Source file:  </B></TD>  <TD> " + EscapeHtml(source) + "</TD> </TR>";
    f << "<TR><TD><B> Date: </B></TD>  <TD> " + date + " - " + time + " </TD></TR>";
    if (!shown.empty()) {
        f << "<TR><TD><B> Displayed messages:  </B></TD><TD> " + EscapeHtml(shown) + " </TD></TR>";
    }
    if (!selective && !ctx.filterTestMessages) {
        f << "<TR><TD><B> Test messages:  </B></TD><TD> All included </TD></TR>";
    }
    if (!tests.empty()) {
        if (!selective) {
            f << "<TR><TD><B> Excluded test messages:</B></TD><TD> " + EscapeHtml(tests) +
                     " </TD></TR>";
        } else {
            f << "<TR><TD><B> Test messages:</B></TD><TD> " + EscapeHtml(tests) + " </TD></TR>";
        }
        f << "<TR><TD><B> Decoded messages:  </B></TD><TD> " +
                 std::to_string(store.TotC7Messages()) + " </TD></TR>";
    }
    if (selective) {
        f << "<TR><TD><B> Selected messages: </B></TD><TD> " + EscapeHtml(shown) + " </TD></TR>";
        const long long rest = store.TotC7Messages() - static_cast<long long>(text::Val(tests)) -
                               static_cast<long long>(text::Val(shown));
        f << "<TR><TD><B> Not included messages: </B></TD><TD> " + std::to_string(rest) +
                 " </TD></TR>";
    }
}

// ---- flow table --------------------------------------------------------------

// 100 / columns to the nearest integer, a half going to the even neighbour.
int ColumnWidth(int columns) {
    const int q = 100 / columns;
    const int r = 100 % columns;
    if (2 * r > columns || (2 * r == columns && q % 2 == 1)) return q + 1;
    return q;
}

const std::string kHeadBg = "bgcolor=" + Quoted("#8080FF");
const std::string kHeadFont = "<FONT COLOR=" + Quoted("#FFFF80") + " SIZE=" + Quoted("+1") + ">";

void WriteHeadingRows(HtmlFile& f, const std::vector<std::string>& p) {
    const int n = static_cast<int>(p.size()) - 1;  // p[0] unused
    auto name = [&](int i) { return EscapeHtml(p[static_cast<size_t>(i)]); };
    if (n == 2) {
        f << "<TH align=left " + kHeadBg + ">" + kHeadFont + name(1) +
                 "</FONT><FONT COLOR=" + Quoted("#8080FF") +
                 ">_________________________________</FONT></TH></TR>";
        f << "<TR><TH align=right " + kHeadBg + ">" + kHeadFont + name(2) + "</FONT></TH></TR>";
        return;
    }
    if (n <= 10) {
        auto cell = [&](int i) {
            if (i == 1)
                return "<TH align=left " + kHeadBg + ">" + kHeadFont + name(i) + "</FONT></TH>";
            if (i < n) {
                return "<TH align=center colspan=2 " + kHeadBg + ">" + kHeadFont + name(i) +
                       "</FONT></TH>";
            }
            return "<TH align=right " + kHeadBg + ">" + kHeadFont + name(i) + "</FONT></TH>";
        };
        f << cell(1);
        for (int i = 3; i <= n; i += 2) f << cell(i);
        f << "</TR><TR>";
        for (int i = 2; i <= n; i += 2) f << cell(i);
        f << "</TR>";
        return;
    }
    const std::string nowrap = "nowrap=" + Quoted("nowrap");
    const std::string dot =
        "<TH " + kHeadBg + "><FONT COLOR=" + Quoted("#8080FF") + "> . </FONT></TH>";
    f << "<TH align=left " + nowrap + " " + kHeadBg + "><FONT COLOR=" + Quoted("#FFFF80") +
             "FONT SIZE=" + Quoted("-1") + "> &lt;= <FONT SIZE=" + Quoted("+1") + ">" + name(1) +
             "</FONT></TH>";
    for (int i = 3; i <= n; i += 2) {
        f << "<TH align=right " + nowrap + " " + kHeadBg + "><FONT COLOR=" + Quoted("#FFFF80") +
                 " FONT SIZE=" + Quoted("+1") + "> " + name(i) + "<FONT SIZE=" + Quoted("-1") +
                 "> =&gt; </FONT></TH>";
        if (i < n) f << dot;
    }
    f << "</TR><TR>";
    for (int i = 2; i <= n; i += 2) {
        f << "<TH align=right " + nowrap + kHeadBg + "><FONT COLOR=" + Quoted("#FFFF80") +
                 "FONT SIZE=" + Quoted("+1") + ">" + name(i) + "<FONT SIZE=" + Quoted("-1") +
                 "> =&gt; </FONT></TH>";
        if (i < n) f << dot;
    }
    f << "</TR>";
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

void WriteMessageRows(HtmlFile& f, clsC7Messages& store, const WrittenMessage& w,
                      const std::vector<std::string>& p) {
    const int n = static_cast<int>(p.size()) - 1;
    const int c = n - 1;
    store.MessageNbr(w.index);
    const std::string col = store.bC7TestMsg() ? std::string(kTestMessageColour)
                                               : HtmlProtocolColour(store.C7MessageType());
    auto indexOf = [&](const std::string& point) {
        for (int i = 1; i <= n; ++i) {
            if (p[static_cast<size_t>(i)] == point) return i;
        }
        return n + 1;
    };
    const int o = indexOf(store.MsgMTPOPC());
    const int d = indexOf(store.MsgMTPDPC());
    std::string label = "(" + std::to_string(w.number) + ") " + store.C7MessageType();
    if (const std::string name = store.C7ComponentType(); !name.empty()) label += " : " + name;

    const std::string empty = "<TD></TD>";
    const std::string spanStart = "<TD valign=bottom align=center colSpan=";
    const std::string innerTable =
        "><TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 width=" + Quoted("100%") + ">";
    const std::string rule = "<HR size=2 NOSHADE COLOR=" + Quoted("#" + col) + ">";
    const std::string headFont = "<FONT SIZE=" + Quoted("+2") + " COLOR=" + Quoted("#" + col) + ">";
    int trailing = n - std::max(o, d);
    if (o < d) {
        f << "<TR>" + Repeat(empty, o - 1) + spanStart + std::to_string(d - o) + innerTable;
        f << "<TR><TD valign=middle width=" + Quoted("100%") + ">" + rule +
                 "</TD><TD valign=middle>" + headFont + " <B> &gt; </B> </FONT></TD></TR></TABLE>";
    } else if (d < o) {
        f << "<TR>" + Repeat(empty, d - 1) + spanStart + std::to_string(o - d) + innerTable;
        f << "<TR><TD valign=middle>" + headFont +
                 " <B> &lt; </B> </FONT></TD><TD valign=middle width=" + Quoted("100%") + ">" +
                 rule + "</TD></TR></TABLE>";
    } else {
        // Both ends on one line (or both unknown): no arrow, the link stands
        // in the column beside that line.
        const int column = std::min(o, c);
        f << "<TR>" + Repeat(empty, column - 1) + spanStart + "1>";
        trailing = c - column;
    }
    f << "<A HREF=" + Quoted("#message" + std::to_string(w.number)) +
             "><FONT SIZE=" + Quoted("-1") + " COLOR=" + Quoted("#" + col) + "><B>" +
             EscapeHtml(label) + "</B></FONT></A></TD>" + Repeat(empty, trailing) + "</TR>";
    f << "<TR>" + Repeat("<TD><FONT COLOR=" + Quoted("#FFFFFF") + ">.</FONT></TD>", c) + "</TR>";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The stretches between the characters to escape are copied whole.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch != '&' && ch != '<' && ch != '>') continue;
        out.append(text, copied, i - copied);
        out += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : "&gt;";
        copied = i + 1;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string HtmlProtocolColour(const std::string& protocol) {
    std::string colour = "000000";
    for (const auto& entry : kProtocolColours) {
        if (entry.protocol == protocol) {
            colour = entry.colour;
            break;
        }
    }
    if (!protocol.empty() &&
        (protocol.find("UMTS") != std::string::npos || protocol.find("GSM") != std::string::npos ||
         protocol.find("CDMA") != std::string::npos)) {
        colour = "009999";
    }
    return colour;
}

namespace {

// The document head and the file-information table.
void WriteHtmlHeader(HtmlFile& f, clsC7Messages& store, const HtmlExportContext& ctx) {
    const std::string blue = "<FONT COLOR=" + Quoted("#336699") + ">";
    f << "<!DOCTYPE HTML PUBLIC " + Quoted("-//W3C//DTD HTML 4.01 Transitional//EN") + ">";
    f << "<HTML>";
    f << "<HEAD>";
    f << "<TITLE>QUORVAN decoder trace</TITLE>";
    f << "<META http-equiv=Content-Type content=" + Quoted("text/html; charset=windows-1252 ") +
             "><META content=" + Quoted("MSHTML 5,5  0,4919  0,22") + " name=GENERATOR></HEAD>";
    f << "<BODY link=" + Quoted("#000099") + " bgColor=" + Quoted("#ffffff") + ">";
    f << "<H1> " + blue + " QUORVAN Decoder trace </FONT> </H1>";
    f << "<a name=" + Quoted("menu") + "></a><H3> " + blue + " Content </FONT></H3><UL>";
    f << "<LI><A HREF=" + Quoted("#fileinfo") + ">File information</a></LI>";
    f << "<LI><A HREF=" + Quoted("#C7flow") + ">Signalling message flow</a></LI>";
    f << "<LI><A HREF=" + Quoted("#messages") + ">Signalling messages</a></LI>";
    f << "</UL>";
    f << "<a name=" + Quoted("fileinfo") + "></a><H3> " + blue + " File Information </FONT></H3>";
    f << "<TABLE BORDER=0 CELLPADDING=1 CELLSPACING=1>";
    WriteFileInformation(f, store, ctx);
    f << "</TABLE>";
    f << "<BR><A HREF=" + Quoted("#menu") + ">Go to top</a><BR><BR>";
}

// The flow table; false for an empty store.
bool WriteHtmlFlowTable(HtmlFile& f, clsC7Messages& store, const HtmlExportContext& ctx) {
    if (store.TotC7Messages() == 0) return false;
    const int n = store.SelectivePrint() ? store.FindUniqueSP_Selmsg()
                                         : store.FindUniqueSP(!ctx.filterTestMessages);
    // A table needs two lines at least; with fewer the document has no flow
    // section.
    if (n < 2) return true;
    std::vector<std::string> p(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) p[static_cast<size_t>(i)] = store.UniqueSP(i);
    const int c = n - 1;
    const int w = ColumnWidth(c);

    f << "<a name=" + Quoted("C7flow") + "></a><H3> <FONT COLOR=" + Quoted("#336699") +
             ">Signalling message flow </FONT></H3>";
    f << "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0><TR><TD>";
    f << "<TABLE BORDER=1 CELLPADDING=0 CELLSPACING=0 rules=cols frame=vsides>";
    f << "<COLGROUP span=" + Quoted(std::to_string(c)) +
             " width=" + Quoted(std::to_string(w) + "%") + "> </COLGROUP>";
    f << "<TR>";
    WriteHeadingRows(f, p);
    const std::string spacer =
        "<TR>" + Repeat("<TD><FONT COLOR=" + Quoted("#FFFFFF") + ">-</FONT></TD>", c) + "</TR>";
    f << spacer;
    for (const auto& message : WrittenMessages(store, ctx.filterTestMessages)) {
        WriteMessageRows(f, store, message, p);
        if (!f.Output().Ok()) break;
    }
    f << spacer;
    f << "<TR>" +
             Repeat("<TD bgcolor=" + Quoted("#8080FF") + "><FONT COLOR=" + Quoted("#8080FF") +
                        ">-</FONT></TD>",
                    c) +
             "</TR>";
    f << "</TABLE></TD></TR></TABLE>";
    f << "<BR><BR>";
    f << "<BR><A HREF=" + Quoted("#menu") + ">Go to top</a><BR><BR><BR>";
    return true;
}

// The messages section and the closing tags, message by message: each
// message's text is read from the trace file as it is written. False when
// a text cannot be read.
bool WriteHtmlMessages(HtmlFile& f, clsC7Messages& store, const HtmlExportContext& ctx) {
    if (store.TotC7Messages() == 0) return false;
    std::string data;
    std::string failure;
    f << "<a name=" + Quoted("messages") + "></a><H3> <FONT COLOR=" + Quoted("#336699") +
             ">Signalling messages</FONT></H3>";
    const std::string small = "<FONT SIZE=" + Quoted("-1") + ">";
    for (const auto& message : WrittenMessages(store, ctx.filterTestMessages)) {
        store.MessageNbr(message.index);
        std::string title = store.C7MessageType();
        if (const std::string name = store.C7ComponentType(); !name.empty()) title += ", " + name;
        const std::string k = std::to_string(message.number);
        f << "<UL><LI><a name=" + Quoted("message" + k) + "></a><U><B> Message " + k + ": " +
                 EscapeHtml(title) + " </B></U></LI></UL>";
        const std::string direction = store.sQUORVANDirection();
        if (direction == "SENT") f << small + " From BSC to BTS </FONT><BR>";
        if (direction == "RECEIVED") f << small + " From BTS to BSC </FONT><BR>";
        if (const std::string stamp = store.TimeStamp(); !stamp.empty()) {
            f << small + " TIME: " + EscapeHtml(stamp) + " </FONT><BR>";
        }
        if (!store.ReadMessageText(message.index, data, failure)) {
            f.Output().Fail(store.FileName() + ": " + failure);
            return false;
        }
        f << WriteHtmlMessageBody(data);
        if (!f.Output().Ok()) return false;
        f << "</pre></FONT>";
        f << "<A HREF=" + Quoted("#C7flow") + "><BR>Go to signalling message flow</a><BR><BR>";
    }
    f << "<A HREF=" + Quoted("#menu") + ">Go to top</a><BR><BR>";
    f << "</BODY></HTML>";
    return true;
}

}  // namespace

bool SaveToHtmlFile(const std::string& path, clsC7Messages& store, const HtmlExportContext& ctx,
                    std::string* failure) {
    OutputFile out(path);
    HtmlFile f(out);
    if (out.Ok()) WriteHtmlHeader(f, store, ctx);
    if (out.Ok() && !WriteHtmlFlowTable(f, store, ctx)) out.Fail("the trace holds no messages");
    if (out.Ok()) WriteHtmlMessages(f, store, ctx);
    if (out.Commit()) return true;
    if (failure != nullptr) *failure = out.Failure();
    return false;
}

std::string WriteHtmlMessageBody(const std::string& t) {
    // The blocks are found on the text as it stands; the pieces between them
    // are written escaped. A block that opens after the first line replaces
    // the line feed before its line.
    std::string out;
    int copied = 1;
    bool haveRun = false;
    std::string runProtocol;
    int p = 1;
    for (;;) {
        int a = InStr(Mid(t, p, 10), ")");
        if (InStr(text::Upper(Mid(t, p, 5)), "TAG") > 0) a = 0;
        int searchFrom = p + 5;
        if (a >= 3) {
            std::string protocol = Mid(t, p + 1, a - 2);
            if (text::Left(protocol, 3) == "MTP") protocol = "MTP";
            if (!haveRun || protocol != runProtocol) {
                haveRun = true;
                runProtocol = protocol;
                const std::string open =
                    "<FONT COLOR=" + Quoted("#" + HtmlProtocolColour(protocol)) + "><pre>";
                if (p == 1) {
                    out += open;
                    searchFrom = 1;
                } else {
                    out += EscapeHtml(Mid(t, copied, p - 1 - copied));
                    copied = p;
                    out += "</pre></FONT>" + open;
                    searchFrom = p + 1;
                }
            }
        }
        const int lineBreak = InStr(searchFrom, t, "\r\n");
        if (lineBreak == 0) break;
        p = lineBreak + 2;
    }
    out += EscapeHtml(Mid(t, copied));
    return out;
}

}  // namespace pellavue
