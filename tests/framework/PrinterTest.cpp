#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "capture/CaptureExportSeam.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampSeam.h"
#include "platform/HeadlessUi.h"
#include "platform/ProgramFolder.h"
#include "tests/framework/support/TextLines.h"

namespace {

using quorvan::QuorvanDecoder;

using quorvan::test::Lines;

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

class PrinterTest : public ::testing::Test {
  protected:
    PrinterTest() : qd(ui) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }
    std::vector<std::string> Printed() const { return Lines(sink.Text()); }
    std::string Only() const {
        const auto lines = Printed();
        return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
    }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

// A sink that takes whole lines only, with no block to lay them out in:
// the printer builds each line apart for it.
class WholeLineSink : public quorvan::OutputSink {
  public:
    void WriteLine(std::string_view line) override {
        text.append(line);
        text.append("\r\n");
    }
    std::string text;
};

struct LayoutCase {
    const char* what;
    const char* protocol;  // empty: marker off
    int alignLeft;
    int format;
    const char* parameterType;
    std::string indent, label, value;
    int spacing;
    std::string prefix;
    std::string expected;
};

TEST_F(PrinterTest, FieldLineLayouts) {
    const std::string label70(70, 'L');
    const std::string indent36 = Blanks(36);
    const LayoutCase cases[] = {
        {"field line", "", -1, 0, "", "  ", "Nature", "3", -1, "",
         Blanks(3) + "  Nature" + Blanks(52) + ": 3"},
        {"label-only line", "", -1, 0, "", "  ", "Nature", "3", 0, "", "  Nature"},
        {"marker", "ISUP", -1, 0, "", "  ", "Nature", "3", -1, "",
         "(ISUP)" + Blanks(6) + Blanks(3) + "  Nature" + Blanks(52) + ": 3"},
        {"marker on label-only line", "ISUP", -1, 0, "", "", "Head", "", 0, "",
         "(ISUP)" + Blanks(6) + Blanks(3) + "Head"},
        {"trimmed name", "  SCCP ", -1, 0, "", "", "A", "1", -1, "",
         "(SCCP)" + Blanks(6) + Blanks(3) + "A" + Blanks(59) + ": 1"},
        {"name of ten characters", "ABCDEFGHIJ", -1, 0, "", "", "A", "1", -1, "",
         "(ABCDEFGHIJ)" + Blanks(3) + "A" + Blanks(59) + ": 1"},
        {"long label is cut", "", -1, 0, "", "", label70, "v", -1, "",
         Blanks(3) + std::string(40, 'L') + Blanks(20) + ": v"},
        {"long label with indent", "", -1, 0, "", "    ", label70, "v", -1, "",
         Blanks(3) + "    " + std::string(36, 'L') + Blanks(20) + ": v"},
        {"label of 59 stays", "", -1, 0, "", "", std::string(59, 'L'), "v", -1, "",
         Blanks(3) + std::string(59, 'L') + " : v"},
        {"long indent is dropped", "", -1, 0, "", indent36, "X", "v", -1, "",
         Blanks(3) + "X" + Blanks(59) + ": v"},
        {"indent of 35 stays", "", -1, 0, "", Blanks(35), "X", "v", -1, "",
         Blanks(3) + Blanks(35) + "X" + Blanks(24) + ": v"},
        {"prefix after separator", "", -1, 0, "", "", "X", "v", -1, "    ",
         Blanks(3) + "X" + Blanks(59) + ":     v"},
        {"parameter type", "", -1, 0, "INT", "", "X", "v", -1, "",
         "INT" + std::string("X") + Blanks(59) + ": v"},
        {"parameter type on label-only line", "", -1, 0, "INT", " ", "X", "", 0, "", "INT X"},
        {"short parameter type is blank", "", -1, 0, "AB", "", "X", "v", -1, "",
         Blanks(3) + "X" + Blanks(59) + ": v"},
        {"long parameter type is cut", "", -1, 0, "ABCD", "", "X", "v", -1, "",
         "ABCX" + Blanks(59) + ": v"},
        {"marker and parameter type", "ISUP", -1, 0, "INT", "", "X", "v", -1, "",
         "(ISUP)" + Blanks(6) + "INT" + "X" + Blanks(59) + ": v"},
        {"marker after a parameter type", "SCCP", -1, 0, "", "", "X", "v", -1, "",
         "(SCCP)" + Blanks(6) + Blanks(3) + "X" + Blanks(59) + ": v"},
        {"right-aligned", "", 0, 0, "", "  ", "Nature", "3", -1, "",
         Blanks(3) + " " + Blanks(52) + "Nature : 3"},
        {"right-aligned, no indent", "", 0, 0, "", "", "Nature", "3", -1, "",
         Blanks(3) + Blanks(53) + "Nature : 3"},
        {"right-aligned label-only", "", 0, 0, "", "  ", "Nature", "", 0, "", " Nature "},
        {"right-aligned label-only, no indent", "", 0, 0, "", "", "Nature", "", 0, "", "Nature"},
        {"format 1 bit map", "", -1, 1, "INT", "", "Nature", "..01...., 1", -1, "",
         "..01.... Nature :  1"},
        {"format 1 with indent and marker", "ISUP", -1, 1, "", "  ", "Nature", "..01...., 1", -1,
         "", "(ISUP)" + Blanks(6) + "  ..01.... Nature :  1"},
        {"format 1 short map", "", -1, 1, "", "", "N", "0101, 5", -1, "", "N : 0101, 5"},
        {"format 1 moves blanks", "", -1, 1, "", " ", "  N", "  abc", -1, "", "     N : abc"},
        {"format 1 label-only", "", -1, 1, "", " ", "Head", "dropped", 0, "", " Head"},
        {"format 1 blank label", "", -1, 1, "", "", "", "value", -1, "", "value"},
        {"empty value", "", -1, 0, "", "", "A", "", -1, "", "A" + Blanks(59) + ": "},
        {"blank value", "", -1, 0, "", "", "A", "   ", -1, "",
         Blanks(3) + "A" + Blanks(59) + ":    "},
        {"empty value after a parameter type", "", -1, 0, "INT", "", "A", "", -1, "",
         "INTA" + Blanks(59) + ": "},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        sink.Clear();
        qd.SetProtocolName(c.protocol);
        qd.SetPrintAlignLeft(c.alignLeft);
        qd.SetPrintoutFormat(c.format);
        qd.SetParameterType(*c.parameterType ? std::string_view(c.parameterType) : "   ");
        qd.PrintLine(c.indent, c.label, c.value, c.spacing, c.prefix);
        EXPECT_EQ(Only(), c.expected);
        // The same line built apart for a sink without a block.
        WholeLineSink whole;
        qd.SetOutputSink(&whole);
        qd.PrintLine(c.indent, c.label, c.value, c.spacing, c.prefix);
        qd.SetOutputSink(&sink);
        EXPECT_EQ(whole.text, c.expected + "\r\n");
        if (c.spacing != -1 || !c.prefix.empty()) continue;
        // A field line whose value comes as leading blanks and pieces (an
        // empty one among them) is the same line, in both sinks.
        const std::string_view value = c.value;
        const std::size_t blanks = std::min(value.find_first_not_of(' '), value.size());
        const std::string_view rest = value.substr(blanks);
        const std::string_view parts[] = {
            rest.substr(0, rest.size() / 2), {}, rest.substr(rest.size() / 2)};
        sink.Clear();
        qd.PrintLineParts(c.indent, c.label, blanks, parts);
        EXPECT_EQ(Only(), c.expected);
        WholeLineSink wholeParts;
        qd.SetOutputSink(&wholeParts);
        qd.PrintLineParts(c.indent, c.label, blanks, parts);
        qd.SetOutputSink(&sink);
        EXPECT_EQ(wholeParts.text, c.expected + "\r\n");
    }
}

TEST_F(PrinterTest, SeparatorColumns) {
    qd.PrintLine("", "A", "1");
    EXPECT_EQ(Only().find(": "), 63U);  // column 64
    sink.Clear();
    qd.SetProtocolName("MAP");
    qd.PrintLine("", "A", "1");
    EXPECT_EQ(Only().find(": "), 75U);  // column 76
    EXPECT_EQ(qd.SetProtocolName(""), "MAP");
    sink.Clear();
    qd.PrintLine("", "A", "");
    // Marker off, blank type prefix and no value: the body alone.
    EXPECT_EQ(Only(), "A" + Blanks(59) + ": ");
}

TEST_F(PrinterTest, SwitchesThatSilenceLines) {
    qd.Set_DoNotPrint(-1);
    qd.PrintLine("", "A", "1");
    qd.PrintPlain("plain");
    EXPECT_EQ(Printed(), std::vector<std::string>{"plain"});
    qd.Set_DoNotPrint(0);
    sink.Clear();
    qd.SetSuppressResultFileOutput(true);
    qd.PrintLine("", "A", "1");
    qd.PrintPlain("plain");
    EXPECT_TRUE(sink.Text().empty());
}

TEST_F(PrinterTest, PrintoutFormatSetters) {
    EXPECT_EQ(qd.SetPrintoutFormat(1), 0);
    EXPECT_EQ(qd.SetPrintoutFormat(7), 1);
    EXPECT_EQ(qd.GetPrintoutFormat(), 0);
    EXPECT_EQ(qd.SetPrintAlignLeft(0), -1);
    qd.StartPrinterSession();
    EXPECT_EQ(qd.SetPrintAlignLeft(-1), -1);
}

TEST_F(PrinterTest, HexDumpEightOctetsALine) {
    for (int i = 0; i < 12; ++i) qd.SetOctetDecimal(10 + i, 0xA0 + i);
    qd.HexDump(10, 9, "Data", 1, "  ", -1);
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], Blanks(3) + "   Data" + Blanks(53) + ":    A0 A1 A2 A3 A4 A5 A6 A7");
    EXPECT_EQ(lines[1], Blanks(3) + "  " + Blanks(58) + ":    A8 A9");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(10), 0) << "dumped without marking";
    EXPECT_EQ(qd.Get_doNotMark(), 0);

    sink.Clear();
    qd.HexDump(10, 2, "Data", 0, "", 0);
    EXPECT_EQ(Only(), Blanks(3) + "Data" + Blanks(56) + ":  A0 A1 A2");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(10), -1);

    sink.Clear();
    qd.HexDump(10, 7, "D", 0, "", 0);
    EXPECT_EQ(Only(), Blanks(3) + " D" + Blanks(58) + ":  A0 A1 A2 A3 A4 A5 A6 A7");

    sink.Clear();
    qd.Set_doNotMark(-1);
    qd.HexDump(10, -1, "D", 0, "", -1);
    EXPECT_TRUE(sink.Text().empty());
    EXPECT_EQ(qd.Get_doNotMark(), 0);

    sink.Clear();
    qd.PrintDataOctets(10, 3, "Octets");
    EXPECT_EQ(Only(), Blanks(3) + "Octets" + Blanks(54) + ":  A0 A1 A2");

    // Dumping past the end reports the first bad index once and stops.
    sink.Clear();
    qd.HexDump(4090, 30000, "D", 0, "", -1);
    EXPECT_EQ(ui.Boxes().size(), 1U);
    EXPECT_LT(Printed().size(), 10U);
}

// A sink that writes none of the messages: another worker writes them.
class FollowingSink final : public quorvan::StringOutputSink {
  public:
    bool StartMessage(std::uint64_t) override { return false; }
};

TEST_F(PrinterTest, ADroppedDumpReadsAndMarksAsAPrintedOne) {
    struct Case {
        const char* what;
        int start, count, doNotMark;
    };
    const Case cases[] = {
        {"two lines, marked", 10, 9, 0},      {"not marked", 10, 9, -1},
        {"from before the buffer", -1, 3, 0}, {"wholly before the buffer", -5, 2, 0},
        {"past the end", 4090, 30000, 0},     {"nothing", 10, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marks the dump leaves and the reports it makes.
        const auto dump = [&c](quorvan::OutputSink& out) {
            platform::HeadlessUi own;
            QuorvanDecoder d(own);
            d.SetOutputSink(&out);
            d.StartPrinterSession();
            d.HexDump(c.start, c.count, "D", 0, "", c.doNotMark);
            std::vector<int> marks;
            for (int i = 0; i <= quorvan::kOctetBufferLastIndex; ++i) {
                marks.push_back(d.Get_arrayOctetAccounting(i));
            }
            EXPECT_EQ(d.Get_doNotMark(), 0);
            return std::pair(marks, own.Boxes().size());
        };
        quorvan::StringOutputSink printed;
        FollowingSink dropped;
        EXPECT_EQ(dump(dropped), dump(printed));
        EXPECT_TRUE(dropped.Text().empty());
    }
}

TEST_F(PrinterTest, TheMarkerSetInADroppedMessageLeadsTheNextPrintedLine) {
    FollowingSink dropped;
    qd.SetOutputSink(&dropped);
    qd.SetProtocolName("MAP");
    qd.PrintLine("", "A", "1");
    qd.SetOutputSink(&sink);
    qd.PrintLine("", "A", "1");
    EXPECT_TRUE(dropped.Text().empty());
    EXPECT_EQ(Only(), "(MAP)" + Blanks(7) + Blanks(3) + "A" + Blanks(59) + ": 1");
    // And a name put back while dropped leaves no marker.
    qd.SetOutputSink(&dropped);
    qd.SetProtocolName("");
    qd.SetOutputSink(&sink);
    sink.Clear();
    qd.PrintLine("", "A", "1");
    EXPECT_EQ(Only(), Blanks(3) + "A" + Blanks(59) + ": 1");
}

TEST_F(PrinterTest, HexOctetsAndInvalidLength) {
    qd.SetOctetHexString(5, "0A81");
    qd.Print_Hex_Octets(5, 2, "");
    EXPECT_EQ(Printed(), (std::vector<std::string>{
                             Blanks(3) + " Hex octets" + Blanks(49) + ": Octet-1 to 2",
                             Blanks(3) + "  Octet-1" + Blanks(51) + ": 00001010, 0x0A",
                             Blanks(3) + "  Octet-2" + Blanks(51) + ": 10000001, 0x81"}));
    sink.Clear();
    qd.Print_Hex_Octets(5, 1, "");
    EXPECT_EQ(Printed()[0], Blanks(3) + " Hex octet" + Blanks(50) + ": Octet-1");

    sink.Clear();
    qd.PrintInvalidLengthAndOctets(5, 0, "  ");
    EXPECT_EQ(Only(), Blanks(3) + Blanks(3) + Blanks(57) + ": ERROR : Invalid 'Len Ind' value");

    sink.Clear();
    qd.PrintInvalidLengthAndOctets(5, 2, "");
    EXPECT_EQ(Printed(), (std::vector<std::string>{
                             Blanks(3) + Blanks(60) + ": ERROR : Invalid 'Len Ind' value",
                             Blanks(3) + Blanks(60) + ": Raw Octets printed below",
                             Blanks(3) + Blanks(60) + ": Octet-1 to 2",
                             Blanks(3) + " Hex octets" + Blanks(49) + ": 0A 81 "}));
    sink.Clear();
    qd.PrintInvalidLengthAndOctets(5, 1, "");
    EXPECT_EQ(Printed()[2], Blanks(3) + Blanks(60) + ": Octet-1");
    EXPECT_EQ(Printed()[3], Blanks(3) + " Hex octet" + Blanks(50) + ": 0A ");
}

TEST_F(PrinterTest, BinaryFileDump) {
    std::string data;
    for (int i = 0; i < 20; ++i) data.push_back(static_cast<char>(i));
    std::istringstream file(data);
    qd.BinFileHexDump(file, "Heading", 16, 0);
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], std::string(80, '-'));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Heading");
    EXPECT_EQ(lines[4], Blanks(10) + " 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    EXPECT_EQ(lines[5], Blanks(10) + std::string(48, '-'));
    EXPECT_EQ(lines[6], "00000010 : 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    EXPECT_EQ(lines[7], "00000020 : 10 11 12 13");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");

    sink.Clear();
    std::istringstream again(data);
    qd.BinFileHexDump(again, "H", 4, -1);
    EXPECT_EQ(Printed()[0], "");
    EXPECT_EQ(Printed()[5], "00000004 : 00 01 02 03");
}

// A stand-in for the ASN.1 objects that collect printed lines.
// Print targets that only collect their lines: no tag is found by a query.
struct CollectingBer : quorvan::BerPrintObject {
    std::vector<std::string> lines;
    int SaveInterpretedDecodedValue(std::string_view line, int) override {
        lines.emplace_back(line);
        return static_cast<int>(lines.size());
    }
    std::string GetAsn1TagContents(const std::string&, std::int16_t&, std::int16_t&) override {
        return {};
    }
    std::string Get_TagValueLabel(const std::string&, std::int16_t&) override { return {}; }
    std::string GetAsn1EnclosingTagData(std::int16_t, std::int16_t, std::int16_t&,
                                        std::int16_t&) override {
        return {};
    }
    std::string GetAsn1ListSearch(std::int16_t, const std::string&) override { return {}; }
    std::string GetAsn1SavedParaData(std::int16_t, std::int16_t) override { return {}; }
    bool Asn1BerTagExists(const std::string&, std::int16_t&) override { return false; }
};
struct CollectingPer : quorvan::PerPrintObject {
    std::vector<std::string> lines;
    void SaveNewPrint(const std::string& line) override { lines.push_back(line); }
    std::string GetCurrentTagContructorLabel() const override { return {}; }
    std::string GetTagContentsForTagLabel(std::string_view, std::int16_t,
                                          std::int16_t) const override {
        return {};
    }
};

TEST_F(PrinterTest, PrintTargetsNestAndUnwind) {
    CollectingBer outer;
    CollectingBer inner;
    qd.SetPrintToAsn1(&outer, -1);
    qd.PrintPlain("to outer");
    qd.SetPrintToAsn1(&inner, -1);
    qd.PrintPlain("to inner");
    qd.SetPrintToAsn1(&inner, 0);
    qd.PrintPlain("outer again");
    qd.SetPrintToAsn1(&outer, 5);  // ignored
    qd.SetPrintToAsn1(&outer, 0);
    qd.PrintPlain("to file");
    EXPECT_EQ(outer.lines, (std::vector<std::string>{"to outer", "outer again"}));
    EXPECT_EQ(inner.lines, std::vector<std::string>{"to inner"});
    EXPECT_EQ(Printed(), std::vector<std::string>{"to file"});

    CollectingPer per;
    int state = -1;
    EXPECT_EQ(qd.SetPrintToAsn1Per(state, &per), nullptr);
    EXPECT_EQ(state, 0) << "the previous flag comes back";
    EXPECT_EQ(qd.GetPrintToAsn1Per(), -1);
    qd.PrintLine("", "L", "", 0);
    state = 0;
    EXPECT_EQ(qd.SetPrintToAsn1Per(state, &per), &per);
    EXPECT_EQ(state, -1);
    qd.PrintPlain("to file");
    EXPECT_EQ(per.lines, std::vector<std::string>{"L"});
    EXPECT_TRUE(ui.Boxes().empty());

    state = 0;
    qd.SetPrintToAsn1Per(state, nullptr);  // one pop too many
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : 'intPrintQueueArrayIndex' is less than zero");
    EXPECT_EQ(ui.Boxes()[0].buttons, platform::BoxButtons::Ok);
    sink.Clear();
    qd.PrintPlain("still to file");
    EXPECT_EQ(Printed(), std::vector<std::string>{"still to file"});

    // Deep nesting grows the queue.
    std::vector<CollectingBer> many(20);
    for (auto& b : many) qd.SetPrintToAsn1(&b, -1);
    qd.PrintPlain("deep");
    for (auto& b : many) qd.SetPrintToAsn1(&b, 0);
    EXPECT_EQ(many.back().lines, std::vector<std::string>{"deep"});
    EXPECT_EQ(ui.Boxes().size(), 1U);

    int active = 0;
    qd.SetAsn1PerPrintObjectState(-1, &per);
    EXPECT_EQ(qd.GetAsn1PerPrintObjectState(active), &per);
    EXPECT_EQ(active, -1);
    qd.SetAsn1PerPrintObjectState(0, &per);
    qd.GetAsn1PerPrintObjectState(active);
    EXPECT_EQ(active, 0);
}

TEST_F(PrinterTest, LinePartsFollowTheTargetAndTheSwitches) {
    const std::string_view parts[] = {"81", " (", "01", ")"};
    CollectingBer ber;
    qd.SetPrintToAsn1(&ber, -1);
    qd.PrintLineParts("", " Length", 2, parts);
    qd.SetPrintToAsn1(&ber, 0);
    EXPECT_EQ(ber.lines,
              std::vector<std::string>{Blanks(3) + " Length" + Blanks(53) + ":   81 (01)"});
    EXPECT_TRUE(sink.Text().empty());
    qd.Set_DoNotPrint(-1);
    qd.PrintLineParts("", "A", 0, parts);
    qd.Set_DoNotPrint(0);
    qd.SetSuppressResultFileOutput(true);
    qd.PrintLineParts("", "A", 0, parts);
    EXPECT_TRUE(sink.Text().empty());
}

TEST_F(PrinterTest, PrintArray) {
    EXPECT_EQ(qd.GetPrintArrayString(0), "");
    qd.SetPrintToArray(-1);
    EXPECT_EQ(qd.GetPrintToArray(), 0);
    EXPECT_EQ(qd.GetPrintArrayString(49), "");
    EXPECT_EQ(qd.GetPrintArrayString(50), "");
    EXPECT_EQ(qd.GetPrintArrayString(-1), "");
    qd.SetPrintToArray(0);
}

TEST_F(PrinterTest, MessageHeaders) {
    qd.PrintMessageDirectionAndTimestamp(0);
    EXPECT_TRUE(sink.Text().empty()) << "option off";
    EXPECT_EQ(qd.SetPrintMsgDirAndTimestamp(-1), 0);

    qd.Set_MsgDir(-1, 2);
    qd.PrintMessageDirectionAndTimestamp(0);
    EXPECT_EQ(Printed(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 1",
                                                   "QUORVAN MESSAGE DIRECTION : SENT"}));

    sink.Clear();
    // Date, hour-minute and fraction pieces of an exchange printout.
    quorvan::SaveTimeStampPart(qd, 1, "240203");
    quorvan::SaveTimeStampPart(qd, 2, "1011");
    quorvan::SaveTimeStampPart(qd, 3, "345");
    qd.Set_MsgDir(-1, 1);
    qd.PrintMessageDirectionAndTimestamp(0);
    EXPECT_EQ(Printed(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 2",
                                                   "QUORVAN MESSAGE DIRECTION : RECEIVED",
                                                   "QUORVAN TIMESTAMP : 2024-02-03 10:11 MS 345"}));

    sink.Clear();
    qd.Set_MsgDir(0, 0);
    qd.PrintMessageDirectionAndTimestamp(2);
    EXPECT_EQ(Printed(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 3",
                                                   "QUORVAN MESSAGE DIRECTION : NOT KNOWN(0)"}));

    sink.Clear();
    // A time without a date: the date placeholder prints as nothing.
    quorvan::SaveTimeStampPart(qd, 20, "10:11:12");
    qd.PrintMessageDirectionAndTimestamp(1);
    EXPECT_EQ(Printed(), (std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 4",
                                                   "QUORVAN TIMESTAMP :  10:11:12"}));

    sink.Clear();
    quorvan::SetTimeStampValid(qd, 0);
    quorvan::SetTopLevelMessage(qd, 0);
    qd.PrintMessageDirectionAndTimestamp(0);
    EXPECT_TRUE(sink.Text().empty()) << "inner message of an Ethernet frame";
    quorvan::SetTopLevelMessage(qd, -1);
    qd.PrintMessageDirectionAndTimestamp(1);
    EXPECT_EQ(Printed(), std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 5"});

    // A stamp made valid while it holds pieces only has no line: none is
    // printed, not even an empty one.
    sink.Clear();
    quorvan::InitTimeStamp(qd);
    quorvan::SaveTimeStampPart(qd, 1, "240203");
    quorvan::SetTimeStampValid(qd, -1);
    qd.PrintMessageDirectionAndTimestamp(1);
    EXPECT_EQ(Printed(), std::vector<std::string>{"QUORVAN DECODED MESSAGE NUMBER : 6"});

    qd.StartPrinterSession();
    sink.Clear();
    qd.PrintMessageNumber();
    EXPECT_EQ(Only(), "QUORVAN DECODED MESSAGE NUMBER : 1");
}

TEST_F(PrinterTest, SessionHeader) {
    qd.DateAndTimeStamp();
    const auto lines = Printed();
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    EXPECT_EQ(lines[2], "QUORVAN.EXE");
    EXPECT_EQ(lines[4], "Last Updated on : April 04, 2013.");
    EXPECT_EQ(lines[6].rfind("Date : ", 0), 0U);
    EXPECT_EQ(lines[7].rfind("Time : ", 0), 0U);
    EXPECT_EQ(lines[8], std::string(80, '-'));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(qd.Get_SpaceString(2), "    ");
    EXPECT_EQ(qd.Get_SpaceString(0), "");
}

class PrinterFileTest : public PrinterTest {
  protected:
    PrinterFileTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("quorvan-printer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::SetProgramFolder(folder);
        qd.SetOutputSink(nullptr);
    }
    ~PrinterFileTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(PrinterFileTest, OutputFileIsLoadedIntoThePane) {
    qd.SetOutputToFile(-1);
    EXPECT_EQ(ui.OutputText(), "\r\nProcessing ...\r\n\r\nPlease wait ...");
    const auto path = folder / "TEMP" / "OUTPUT.TXT";
    EXPECT_TRUE(std::filesystem::exists(path));
    qd.PrintPlain("first");
    qd.PrintLine("", "\xE9t\xE9", "", 0);  // 8-bit text passes unchanged
    qd.SetOutputToFile(0);
    EXPECT_EQ(ui.OutputText(), "first\r\n\xE9t\xE9\r\n");
    EXPECT_FALSE(std::filesystem::exists(path));

    qd.SetSaveDecodingResultToFileOnly(true);
    qd.SetOutputToFile(-1);
    qd.PrintPlain("kept");
    qd.SetOutputToFile(0);
    EXPECT_EQ(ui.OutputText(), "\r\nDecoding result saved in temporary file " + path.string());
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "kept\r\n");

    qd.SetSaveDecodingResultToFileOnly(false);
    qd.SetSuppressResultFileOutput(true);
    qd.SetOutputToFile(-1);
    qd.PrintPlain("lost");
    qd.SetOutputToFile(0);
    EXPECT_EQ(ui.OutputText(), "\r\nDecoding result output is suppressed.");
}

TEST_F(PrinterFileTest, InstalledSinkTakesTheOutput) {
    quorvan::FileOutputSink file(folder / "batch.txt");
    qd.SetOutputSink(&file);
    ui.ShowOutputText("untouched");
    qd.SetOutputToFile(-1);
    qd.PrintPlain("line");
    qd.SetOutputToFile(0);
    file.Close();
    EXPECT_EQ(ui.OutputText(), "untouched");
    std::ifstream in(folder / "batch.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "line\r\n");
}

TEST_F(PrinterFileTest, LinesFollowTheSinkInstalledAtTheTime) {
    // A file sink is written through its writer, a string sink through its
    // own functions, and without a sink the output file takes the lines:
    // each must get exactly the lines printed while it was the output.
    const auto printLines = [this](std::string_view tag) {
        qd.PrintLine("", "Label", tag);
        qd.PrintPlain(tag);
    };
    const auto expectedFor = [&](std::string_view tag) {
        quorvan::StringOutputSink reference;
        qd.SetOutputSink(&reference);
        printLines(tag);
        qd.SetOutputSink(nullptr);
        return reference.Text();
    };
    quorvan::FileOutputSink file(folder / "batch.txt");
    quorvan::StringOutputSink collected;
    qd.SetOutputSink(&file);
    printLines("to file");
    qd.SetOutputSink(&collected);
    printLines("to string");
    qd.SetOutputSink(nullptr);
    qd.SetOutputToFile(-1);
    printLines("to output");
    qd.SetOutputToFile(0);
    ASSERT_TRUE(file.Close());

    std::ifstream in(folder / "batch.txt", std::ios::binary);
    const std::string fileText((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    EXPECT_EQ(fileText, expectedFor("to file"));
    EXPECT_EQ(collected.Text(), expectedFor("to string"));
    EXPECT_EQ(ui.OutputText(), expectedFor("to output"));
    EXPECT_NE(fileText.find("Label"), std::string::npos);
}

TEST_F(PrinterFileTest, SorrapCommandFile) {
    EXPECT_EQ(quorvan::OutputPrinter::SwapSORRAPOctetDigits("1234AB"), "2143BA");
    EXPECT_EQ(quorvan::OutputPrinter::SwapSORRAPOctetDigits("123"), "");

    qd.OpenSORRAPFile();
    EXPECT_FALSE(std::filesystem::exists(folder / "TEMP" / "SORRAP.txt")) << "option off";
    qd.SetSORRAP(-1);
    qd.OpenSORRAPFile();
    qd.SaveSORRAPTab(2);
    qd.NewSORRAP();
    qd.PrintSORRAP("  ", "0102030405060708", "Label");
    qd.PrintSORRAP("", "ABC", "Odd");  // 1.5 octets round to 2
    qd.PrintSORRAPLine("plain");
    qd.CloseSORRAPFile();
    std::ifstream in(folder / "TEMP" / "SORRAP.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string first = "!008!  EXTSIF=H'1020304050;";
    const std::string odd = "!010!EXTSIF=H';";
    EXPECT_EQ(text, first + Blanks(30 - static_cast<int>(first.size())) + " ! Label !\r\n" +
                        "       EXTSIF=H'607080;\r\n" + odd +
                        Blanks(30 - static_cast<int>(odd.size())) + " ! Odd !\r\nplain\r\n");
}

}  // namespace
