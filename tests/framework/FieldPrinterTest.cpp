// The one bit-field printer: the line each form gives for fields at either
// end of an octet, wide fields, spare bits, values no row names and octets
// the view does not hold; the audit marks of what it reads.
#include <gtest/gtest.h>

#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvan::BitField;
using quorvan::BitValueStyle;
using quorvan::FieldForm;
using quorvan::FieldJoin;
using quorvan::RangeText;
using quorvan::ValueText;

constexpr ValueText kFlag[] = {{0, "off"}, {1, "on"}};
constexpr RangeText kRanges[] = {{0, 3, "low"}, {4, 6, ", led by a comma"}, {7, 7, " = seven"}};

constexpr FieldForm kComma{};
constexpr FieldForm kLed{.join = FieldJoin::kCommaOrLed, .bareWithoutTexts = true};
constexpr FieldForm kLeadBlank{.lead = " "};
constexpr FieldForm kHexBare{.value = BitValueStyle::kHex, .join = FieldJoin::kNone};
constexpr FieldForm kDirect{.join = FieldJoin::kDirect};

class FieldPrinterTest : public ::testing::Test {
  protected:
    FieldPrinterTest() : qd_(ui_) { qd_.SetOutputSink(&sink_); }

    // The line the printer prints for the value text.
    std::string LineOf(std::string_view label, std::string_view value) {
        quorvan::StringOutputSink own;
        qd_.SetOutputSink(&own);
        qd_.PrintLine("  ", label, value);
        qd_.SetOutputSink(&sink_);
        return own.Text();
    }
    std::string Printed() {
        std::string text = sink_.Text();
        sink_.Clear();
        return text;
    }

    // Writes none of the messages: another worker writes them.
    class FollowingSink final : public quorvan::StringOutputSink {
      public:
        bool StartMessage(std::uint64_t) override { return false; }
    };

    platform::HeadlessUi ui_;
    quorvan::QuorvanDecoder qd_;
    quorvan::StringOutputSink sink_;
    FollowingSink following_;
};

TEST_F(FieldPrinterTest, EachFormGivesItsLineAndTheFieldValue) {
    // Octets 10..11 hold 1000 0001 and 0110 1100; the view covers both.
    qd_.SetOctetDecimal(10, 0x81);
    qd_.SetOctetDecimal(11, 0x6C);
    struct Case {
        BitField row;
        FieldForm form;
        std::string_view value;
        int field;
    };
    const Case cases[] = {
        // Fields at bit 0 and at bit 7, one bit each.
        {{0, 0, 0, "Bit 0", kFlag}, kComma, ".......1, 1, on", 1},
        {{0, 7, 7, "Bit 7", kFlag}, kComma, "1......., 1, on", 1},
        {{1, 7, 7, "Bit 7 clear", kFlag}, kComma, "0......., 0, off", 0},
        // Multi-bit fields, the whole octet and the second octet of the view.
        {{1, 2, 4, "Three bits", kRanges}, kComma, "...011.., 3, low", 3},
        {{1, 4, 6, "Led texts", kRanges}, kLed, ".110...., 6, led by a comma", 6},
        {{1, 0, 7, "Whole octet", kRanges, "none"}, kComma, "01101100, 108, none", 108},
        {{0, 0, 7, "Hex", kRanges}, kHexBare, "10000001, 0x81", 0x81},
        {{0, 0, 3, "Hex low", kRanges}, kHexBare, "....0001, 0x01", 1},
        // Spare bits: no texts and no fallback.
        {{0, 1, 6, "Spare"}, kLed, ".000000., 0", 0},
        {{0, 1, 6, "Spare"}, kComma, ".000000., 0, ", 0},
        {{0, 1, 6, "Spare", {}, "spare"}, kLed, ".000000., 0, spare", 0},
        // A value no row names: the fallback, else nothing after the separator.
        {{1, 0, 1, "Unnamed", kFlag, "reserved"}, kLeadBlank, " ......00, 0, off", 0},
        {{1, 2, 3, "Unnamed", kFlag, "reserved"}, kLeadBlank, " ....11.., 3, reserved", 3},
        {{1, 2, 3, "Unnamed", kFlag}, kLed, "....11.., 3, ", 3},
        {{1, 4, 6, "Direct", kRanges}, kDirect, ".110...., 6, led by a comma", 6},
        {{1, 2, 3, "Direct", kFlag, ", other"}, kDirect, "....11.., 3, other", 3},
        // A field that does not lie in an octet: no map, value 0.
        {{0, 5, 8, "Too wide", kFlag, "?"}, kComma, ", 0, off", 0},
    };
    const quorvan::OctetView view(qd_, 10, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.label);
        EXPECT_EQ(quorvan::PrintField(qd_, view, "  ", c.row, c.form), c.field);
        EXPECT_EQ(Printed(), LineOf(c.row.label, c.value));
        EXPECT_EQ(view.Position(), 10) << "the cursor does not move";
        // In a message another worker writes: no line, the same value, the
        // octet read all the same.
        qd_.Reset_arrayOctetAccounting(10, 11);
        qd_.SetOutputSink(&following_);
        EXPECT_EQ(quorvan::PrintField(qd_, view, "  ", c.row, c.form), c.field);
        qd_.SetOutputSink(&sink_);
        EXPECT_TRUE(following_.Text().empty());
        EXPECT_EQ(qd_.Get_arrayOctetAccounting(10 + c.row.octet), -1);
    }
}

TEST_F(FieldPrinterTest, AnOctetTheViewDoesNotHoldIsZeroAndNotRead) {
    qd_.SetOctetDecimal(20, 0xFF);
    qd_.SetOctetDecimal(21, 0xFF);
    const quorvan::OctetView view(qd_, 20, 21);  // octet 21 lies past its end
    const BitField beyond{1, 0, 3, "Beyond", kFlag, "?"};
    EXPECT_EQ(quorvan::PrintField(qd_, view, "  ", beyond, kComma), 0);
    EXPECT_EQ(Printed(), LineOf("Beyond", "....0000, 0, off"));
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(21), 0) << "not read";
    const BitField inside{0, 4, 7, "Inside"};
    EXPECT_EQ(quorvan::PrintField(qd_, view, "  ", inside, kLed), 15);
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(20), -1) << "read and marked";

    // An empty view, and a view of cells outside the buffer.
    const quorvan::OctetView empty(qd_, 0, 0);
    EXPECT_EQ(quorvan::PrintField(qd_, empty, "  ", inside, kLed), 0);
    EXPECT_EQ(Printed().substr(LineOf("Inside", "1111...., 15").size()),
              LineOf("Inside", "0000...., 0"));
    EXPECT_TRUE(quorvan::OctetView(qd_, quorvan::kOctetBufferLastIndex + 1,
                                   quorvan::kOctetBufferLastIndex + 2)
                    .AtEnd());
}

TEST_F(FieldPrinterTest, FieldTextIsTheLinesValueAndMarksOnlyWhatTheViewHolds) {
    qd_.SetOctetDecimal(40, 0xA7);
    qd_.SetOctetDecimal(41, 0x5C);
    const quorvan::OctetView view(qd_, 40, 41);
    struct Case {
        BitField row;
        FieldForm form;
        std::string_view text;
    };
    const Case cases[] = {
        {{.octet = 0, .label = {}}, kHexBare, "10100111, 0xA7"},
        {{.octet = 0, .lowBit = 4, .label = {}}, kHexBare, "1010...., 0x0A"},
        {{.octet = 0, .highBit = 0, .label = {}, .texts = kFlag}, kLeadBlank, " .......1, 1, on"},
        {{.octet = 1, .label = {}}, kHexBare, "00000000, 0x00"},  // past the view: 0, not read
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quorvan::FieldText(view, c.row, c.form), c.text);
    }
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(40), -1);
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(41), 0);
    EXPECT_TRUE(Printed().empty()) << "nothing printed";
}

TEST_F(FieldPrinterTest, PlainFormPrintsIndentLabelAndValueAsOneLine) {
    const std::uint8_t octets[] = {0x00, 0x5A};
    const FieldForm plain{.join = FieldJoin::kDirect, .plain = true};
    const quorvan::ByteView view(octets);
    EXPECT_EQ(quorvan::PrintField(qd_, view, " ", BitField{1, 4, 6, "Plan = ", kRanges}, plain), 5);
    EXPECT_EQ(quorvan::PrintField(qd_, view, " ", BitField{2, 0, 0, "Gone = ", kFlag}, plain), 0);
    EXPECT_EQ(Printed(), " Plan = .101...., 5, led by a comma\r\n Gone = .......0, 0off\r\n");
}

TEST_F(FieldPrinterTest, LongTextsLeaveTheLineWhole) {
    const std::string text(600, 'x');
    const ValueText rows[] = {{0, text}};
    qd_.SetOctetDecimal(30, 0);
    const BitField row{0, 0, 0, "Long", rows};
    quorvan::PrintField(qd_, quorvan::OctetView(qd_, 30, 31), "  ", row, kComma);
    EXPECT_EQ(Printed(), LineOf("Long", ".......0, 0, " + text));
}

}  // namespace

namespace {

// The bit stream prints the "Octet " lines and gives the maps and values the
// buffer's bit-string reader gives, across octet boundaries and over long
// strings, and stops at the end of its view.
TEST_F(FieldPrinterTest, BitStreamReadsAsTheBufferReaderAcrossOctets) {
    qd_.SetOctetHexString(10, "B5FF80000000FF");
    struct Step {
        int bits;
        const char* maps;
        std::int64_t value;
    };
    const Step steps[] = {
        {3, " 101.....", 5},
        {12, " ...10101 1111111.", 0xAFF},
        {1, " .......1", 1},
        {40, " 10000000 00000000 00000000 00000000 11111111", 0x80000000FFLL},
    };
    quorvan::BitStream stream(quorvan::OctetView(qd_, 10, 17));
    int octet = 10;
    int bitsLeft = 8;
    for (const Step& step : steps) {
        std::int64_t value = -1;
        EXPECT_EQ(stream.Read(qd_, "  ", step.bits, value), step.maps) << step.bits;
        EXPECT_EQ(value, step.value);
        const std::string viewLines = Printed();
        std::int64_t old = -1;
        EXPECT_EQ(qd_.ReadBitStringValue("  ", octet, bitsLeft, step.bits, old), step.maps);
        EXPECT_EQ(old, step.value);
        EXPECT_EQ(viewLines, Printed()) << "the same Octet lines";
        EXPECT_EQ(10 + stream.Octet(), octet);
        EXPECT_EQ(stream.BitsLeft(), bitsLeft);
    }
    EXPECT_EQ(qd_.SetPrintAlignLeft(-1), -1) << "left alignment is on afterwards";
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(16), -1);
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(17), 0);

    qd_.Reset_arrayOctetAccounting(0, 100);
    quorvan::BitStream cut(quorvan::OctetView(qd_, 10, 12));
    EXPECT_TRUE(cut.Has(16));
    EXPECT_FALSE(cut.Has(17));
    std::int64_t value = 0;
    EXPECT_EQ(cut.Read(qd_, "", 20, value), " 10110101 11111111") << "stops at the view's end";
    EXPECT_EQ(value, 0xB5FF);
    EXPECT_FALSE(cut.Has(1));
    EXPECT_EQ(cut.Read(qd_, "", 4, value), "");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(qd_.Get_arrayOctetAccounting(12), 0) << "nothing read past the view";
}

// A row read from the bit stream is as wide as its field, wherever its bits
// say it lies; its line is the one the form gives, with the maps of every
// octet it spans in place of the one octet's map, after the "Octet " line of
// each octet it enters.
TEST_F(FieldPrinterTest, BitStreamRowsGiveTheFormsLineWithTheirMaps) {
    qd_.SetOctetHexString(10, "B5FF");
    struct Case {
        BitField row;
        FieldForm form;
        std::string_view value;
        std::int64_t field;
        int octetLines;
    };
    const Case cases[] = {
        {{0, 0, 2, "Three bits", kRanges}, kLed, " 101....., 5, led by a comma", 5, 1},
        // Bits 5 to 11 of a row: seven bits, here across the two octets.
        {{3, 5, 11, "Across", kFlag, "?"}, kDirect, " ...10101 11......, 87?", 87, 1},
        {{0, 0, 0, "Flag", kFlag}, kLeadBlank, "  ..1....., 1, on", 1, 0},
        {{0, 0, 1, "Spare"}, kLed, " ...11..., 3", 3, 0},
        // Four bits asked for, three left: the stream stops at the view's end.
        {{0, 0, 3, "Past the end", {}, "x"}, kHexBare, " .....111, 0x07", 7, 0},
    };
    quorvan::BitStream stream(quorvan::OctetView(qd_, 10, 12));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.label);
        EXPECT_EQ(stream.PrintField(qd_, "  ", c.row, c.form), c.field);
        const std::string printed = Printed();
        const std::string line = LineOf(c.row.label, c.value);
        ASSERT_GE(printed.size(), line.size());
        EXPECT_EQ(printed.substr(printed.size() - line.size()), line);
        std::size_t octetLines = 0;
        for (std::size_t at = printed.find("Octet "); at != std::string::npos;
             at = printed.find("Octet ", at + 1)) {
            ++octetLines;
        }
        EXPECT_EQ(octetLines, static_cast<std::size_t>(c.octetLines));
    }

    // ReadField gives the same text for a decoder that prints the line itself.
    quorvan::BitStream again(quorvan::OctetView(qd_, 10, 12));
    quorvan::FieldLineText text;
    EXPECT_EQ(again.ReadField(qd_, "  ", {0, 0, 9, "Ten bits"}, kComma, text), 0x2D7);
    EXPECT_EQ(text.View(), " 10110101 11......, 727, ");
}

}  // namespace
