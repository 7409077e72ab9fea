// The bounded cursors: byte orders, the end of the view, sub-views, the
// marks they leave for the audit, and the tag-length-value walker.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvan::ByteOrder;
using quorvan::ByteView;
using quorvan::OctetView;
using quorvan::QuorvanDecoder;
using quorvan::TlvLayout;
using quorvan::TlvStatus;
using quorvan::TlvWalker;

class OctetViewTest : public ::testing::Test {
  protected:
    OctetViewTest() : qd(ui) { qd.SetOutputSink(&sink); }
    void Put(int at, std::initializer_list<int> octets) {
        for (int o : octets) qd.SetOctetDecimal(at++, o);
    }
    bool Marked(int index) { return qd.Get_arrayOctetAccounting(index) == -1; }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

TEST_F(OctetViewTest, NumbersInBothByteOrders) {
    Put(10, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A});
    OctetView big(qd, 10, 20);
    EXPECT_EQ(big.U8(), 0x01);
    EXPECT_EQ(big.U16(), 0x0203);
    EXPECT_EQ(big.U24(), 0x040506u);
    EXPECT_EQ(big.U32(), 0x0708090Au);
    EXPECT_TRUE(big.AtEnd());
    EXPECT_FALSE(big.Failed());

    OctetView little(qd, 10, 20);
    EXPECT_EQ(little.U8(), 0x01);
    EXPECT_EQ(little.U16(ByteOrder::kLittleEndian), 0x0302);
    EXPECT_EQ(little.U24(ByteOrder::kLittleEndian), 0x060504u);
    EXPECT_EQ(little.U32(ByteOrder::kLittleEndian), 0x0A090807u);
    EXPECT_FALSE(little.Failed());

    const std::array<std::uint8_t, 4> octets{0xD4, 0xC3, 0xB2, 0xA1};
    ByteView span(octets);
    EXPECT_EQ(span.U32(ByteOrder::kLittleEndian), 0xA1B2C3D4u);
    ByteView again(octets);
    EXPECT_EQ(again.U16(), 0xD4C3);
    EXPECT_EQ(again.U16(ByteOrder::kLittleEndian), 0xA1B2);
}

// A read that does not fit in the view (the message ends before the buffer
// does) reads nothing, leaves the cursor at the end and stays failed.
TEST_F(OctetViewTest, ReadPastTheEndOfTheMessageFailsCleanly) {
    Put(0, {0x11, 0x22, 0x33, 0x44, 0x55});
    struct Case {
        int first, end, width;
    };
    for (const Case c : {Case{0, 3, 4}, Case{0, 1, 2}, Case{2, 2, 1}, Case{0, 0, 1}}) {
        OctetView view(qd, c.first, c.end);
        EXPECT_EQ(view.Number(c.width, ByteOrder::kBigEndian), 0u) << c.first << ".." << c.end;
        EXPECT_TRUE(view.Failed());
        EXPECT_TRUE(view.AtEnd());
        EXPECT_EQ(view.U8(), 0u) << "nothing more after a failed read";
    }
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Marked(i)) << "a failed read marks nothing";

    OctetView view(qd, 0, 3);
    EXPECT_TRUE(view.Has(3));
    EXPECT_FALSE(view.Has(4));
    EXPECT_FALSE(view.Has(-1));
    EXPECT_EQ(view.Peek(2), 0x33);
    EXPECT_FALSE(view.Peek(3).has_value()) << "octet 3 lies past the message";
    EXPECT_FALSE(view.PeekNumber(1, 4).has_value());
    EXPECT_EQ(view.Number(5, ByteOrder::kBigEndian), 0u) << "widths are 1..4";
    EXPECT_TRUE(sink.Text().empty()) << "no bad-index report";
}

TEST_F(OctetViewTest, MessageViewEndsWithTheLastSifOctet) {
    Put(20, {0x01, 0x02, 0x03, 0x04, 0x05});
    qd.Set_MTPData_SIFLastOctet(22);
    OctetView view = quorvan::MessageView(qd, 20);
    EXPECT_EQ(view.Remaining(), 3);
    EXPECT_EQ(view.U16(), 0x0102);
    EXPECT_EQ(view.U16(), 0u) << "octet 23 lies past the message though inside the buffer";
    EXPECT_TRUE(view.Failed());
    EXPECT_FALSE(Marked(22)) << "nothing of a failed read is marked";
    EXPECT_FALSE(Marked(23));
}

// A range of cells is the cells asked for, cut to the end of the buffer (a
// grown buffer's too), and nothing at all when it starts outside the buffer:
// never a view of cell 0 for a start before it.
TEST_F(OctetViewTest, CellRangeHoldsTheCellsAskedForInsideTheBuffer) {
    using quorvan::kOctetBufferLastIndex;
    using quorvan::kToBufferEnd;
    qd.SetOctetDecimal(0, 0x5A);
    struct Case {
        int first, count, position, remaining;
    };
    const Case cases[] = {
        {10, 3, 10, 3},
        {10, 0, 0, 0},
        {10, -2, 0, 0},
        {-1, 5, 0, 0},
        {kOctetBufferLastIndex - 1, 5, kOctetBufferLastIndex - 1, 2},
        {kOctetBufferLastIndex + 1, 1, 0, 0},
        {100, kToBufferEnd, 100, kOctetBufferLastIndex + 1 - 100},
    };
    for (const Case& c : cases) {
        const OctetView view = quorvan::CellRange(qd, c.first, c.count);
        EXPECT_EQ(view.Remaining(), c.remaining) << c.first << " +" << c.count;
        if (c.remaining > 0) {
            EXPECT_EQ(view.Position(), c.position) << c.first;
        } else {
            EXPECT_FALSE(view.Peek().has_value()) << c.first;
        }
    }

    qd.SetGrowsForLongRecords(true);
    const std::vector<std::uint8_t> record(5000, 0);
    qd.SaveArrayByte(record, 5000);  // cells 0 to 5000 readable
    EXPECT_EQ(quorvan::CellRange(qd, kOctetBufferLastIndex + 1, kToBufferEnd).Remaining(), 904);
    EXPECT_EQ(quorvan::CellRange(qd, 4990, 20).Remaining(), 11);
}

// Views are cut to the buffer, so no read reaches outside it whatever the
// caller asked for.
TEST_F(OctetViewTest, ViewIsCutToTheBuffer) {
    qd.SetOctetDecimal(quorvan::kOctetBufferLastIndex, 0xAB);
    OctetView view(qd, quorvan::kOctetBufferLastIndex, quorvan::kOctetBufferLastIndex + 100);
    EXPECT_EQ(view.Remaining(), 1);
    EXPECT_EQ(view.U16(), 0u);
    EXPECT_TRUE(view.Failed());
    OctetView before(qd, -5, 2);
    EXPECT_EQ(before.Position(), 0);
    OctetView backwards(qd, 8, 3);
    EXPECT_EQ(backwards.Remaining(), 0);
    EXPECT_TRUE(sink.Text().empty());

    const std::array<std::uint8_t, 3> octets{1, 2, 3};
    ByteView span(octets);
    EXPECT_TRUE(span.Octets(4).empty());
    EXPECT_TRUE(span.Failed());
    EXPECT_TRUE(span.AtEnd());
}

// Reads mark exactly the octets read; peeks mark nothing; the audit then
// lists the rest.
TEST_F(OctetViewTest, ReadsMarkForTheAuditAndPeeksDoNot) {
    Put(0, {1, 2, 3, 4, 5, 6});
    qd.SetOctetAuditRange(0, 5);
    OctetView view(qd, 0, 6);
    EXPECT_EQ(view.PeekNumber(0, 2), 0x0102u);
    EXPECT_FALSE(Marked(0));
    view.U16();
    view.Skip(1);
    view.U8();
    EXPECT_TRUE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2)) << "skipped";
    EXPECT_TRUE(Marked(3));
    EXPECT_FALSE(Marked(4));
    qd.RunOctetAudit();
    EXPECT_NE(sink.Text().find("  01  02 >03  04 >05 >06"), std::string::npos) << sink.Text();
}

TEST_F(OctetViewTest, BitsAndHexMarkInPlaceAndReadNothingOutsideTheView) {
    Put(40, {0xA5, 0x3C, 0x0F});
    qd.SetOctetAuditRange(40, 43);
    OctetView view(qd, 40, 42);
    view.Skip(1);
    struct Case {
        int offset, lowBit, width, expected;
    };
    const Case cases[] = {
        {0, 0, 8, 0x3C}, {0, 2, 4, 0xF}, {0, 7, 1, 0}, {0, 4, 8, 0x3},  // width cut at bit 7
        {1, 0, 8, 0},                                                   // past the view's end
        {-1, 0, 8, 0},                                                  // before the cursor
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.Bits(c.offset, c.lowBit, c.width), c.expected)
            << c.offset << " " << c.lowBit << " " << c.width;
    }
    EXPECT_EQ(view.Position(), 41) << "the cursor stays";
    EXPECT_FALSE(Marked(40));
    EXPECT_TRUE(Marked(41));
    EXPECT_FALSE(Marked(42)) << "outside the view";

    OctetView all(qd, 40, 42);
    EXPECT_EQ(all.Hex(0, 3), "A53C00") << "an octet outside the view reads as 00";
    EXPECT_EQ(all.Hex(1), "3C");
    EXPECT_EQ(all.Hex(0, 0), "");
    EXPECT_TRUE(Marked(40));
    EXPECT_FALSE(Marked(42));
    EXPECT_TRUE(sink.Text().empty()) << "no bad-index report";
}

// The view's field and number texts are those of the buffer's index
// readers, octet for octet, with the same marks; outside the view they read
// nothing and report nothing.
TEST_F(OctetViewTest, FieldAndNumberTextsAreThoseOfTheBufferReaders) {
    Put(60, {0xA5, 0x3C, 0xFF, 0x00, 0x80, 0x01, 0xFE, 0x7F, 0x12});
    struct Field {
        int offset, lowBit, highBit, length;
    };
    const Field fields[] = {
        {0, 0, 7, 8},  {0, 0, 0, 8}, {0, 7, 7, 8}, {1, 2, 5, 8},
        {2, 4, 6, 8},  {3, 0, 3, 8}, {4, 3, 3, 8}, {0, 0, 11, 16},  // a map wider than the octet
        {0, 5, 3, 8},                                               // stop before start: empty map
        {0, 0, 8, 8},                                               // past the map
        {0, -1, 3, 8},
    };
    for (const Field& f : fields) {
        const int at = 60 + f.offset;
        qd.Reset_arrayOctetAccounting(0, 100);
        const OctetView view(qd, 60, 69);
        EXPECT_EQ(view.BitMap(f.offset, f.lowBit, f.highBit, f.length),
                  qd.ReadBitMap(at, f.lowBit, f.highBit, f.length))
            << f.offset << " " << f.lowBit << "-" << f.highBit;
        EXPECT_EQ(view.BitMapAndValue(f.offset, f.lowBit, f.highBit, f.length).value,
                  qd.GetBitFieldValue());
        EXPECT_EQ(view.BitmapAndDecimal(f.offset, f.lowBit, f.highBit, f.length),
                  qd.ReadBitmapAndDecimalValue(at, f.lowBit, f.highBit, f.length));
        EXPECT_EQ(view.BitmapAndHex(f.offset, f.lowBit, f.highBit, f.length),
                  qd.ReadBitmapAndHexValue(at, f.lowBit, f.highBit, f.length));
        EXPECT_TRUE(Marked(at));
        EXPECT_FALSE(Marked(at + 1));
    }
    for (const int count : {0, 1, 2, 3, 5, 9}) {
        for (const bool reversed : {false, true}) {
            const int order = reversed ? -1 : 0;
            qd.Reset_arrayOctetAccounting(0, 100);
            const OctetView view(qd, 60, 69);
            EXPECT_EQ(view.HexString(0, count, reversed), qd.ReadHexString(60, count, order))
                << count << " " << reversed;
            EXPECT_EQ(view.DecimalString(0, count, reversed),
                      qd.ReadHex2DecimalString(60, count, order))
                << count << " " << reversed;
            EXPECT_EQ(Marked(60 + count), false);
            if (count > 0) {
                EXPECT_TRUE(Marked(60 + count - 1));
            }
        }
    }

    qd.Reset_arrayOctetAccounting(0, 100);
    const OctetView cut(qd, 60, 62);
    EXPECT_EQ(cut.BitMap(2, 0, 7), "");
    EXPECT_EQ(cut.BitmapAndDecimal(2, 0, 7), ", 0");
    EXPECT_EQ(cut.BitmapAndHex(-1, 0, 7), ", 0x00");
    EXPECT_EQ(cut.HexString(1, 2), "3C00");
    EXPECT_EQ(cut.HexString(1, 2, true), "003C");
    EXPECT_EQ(cut.DecimalString(1, 2), "15360") << "0x3C00";
    EXPECT_EQ(cut.DecimalString(1, 2, true), "60");
    EXPECT_FALSE(Marked(62)) << "outside the view";
    EXPECT_TRUE(sink.Text().empty()) << "no bad-index report";
}

TEST_F(OctetViewTest, BitsReadOneFieldOfAnOctetAndMarkIt) {
    Put(30, {0xA5, 0x3C, 0xFF});
    qd.SetOctetAuditRange(30, 32);
    const OctetView view(qd, 30, 32);  // octet 32 lies outside the view
    struct Case {
        int offset, lowBit, width;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 8, 0xA5}, {0, 4, 4, 0x0A}, {0, 0, 4, 0x05}, {0, 7, 1, 1},
        {1, 2, 4, 0x0F}, {1, 6, 2, 0x00}, {2, 0, 8, 0},  // outside the view: 0, nothing read
        {-1, 0, 8, 0},                                   // before the cursor
        {1, 5, 4, 0x01},                                 // cut at bit 7
        {1, -1, 2, 0},   {1, 0, 0, 0},                   // empty fields
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.Bits(c.offset, c.lowBit, c.width), c.expected)
            << c.offset << " " << c.lowBit << " " << c.width;
    }
    EXPECT_EQ(view.Position(), 30) << "the cursor does not move";
    EXPECT_FALSE(view.Failed());
    EXPECT_TRUE(Marked(30));
    EXPECT_TRUE(Marked(31));
    EXPECT_FALSE(Marked(32));
    EXPECT_TRUE(sink.Text().empty()) << "no bad-index report";
}

TEST_F(OctetViewTest, SubViewsStopAtTheirOwnEnd) {
    Put(0, {1, 2, 3, 4, 5, 6});
    OctetView view(qd, 0, 6);
    OctetView head = view.Sub(2);
    EXPECT_EQ(view.Position(), 2);
    EXPECT_EQ(head.U16(), 0x0102);
    EXPECT_EQ(head.U8(), 0u);
    EXPECT_TRUE(head.Failed());
    EXPECT_FALSE(view.Failed()) << "the parent is not disturbed by its sub-view";
    EXPECT_EQ(view.Rest().U32(), 0x03040506u);
    EXPECT_EQ(view.Position(), 2) << "Rest does not move the cursor";

    OctetView tooLong = view.Sub(10);
    EXPECT_TRUE(view.Failed());
    EXPECT_TRUE(view.AtEnd());
    EXPECT_EQ(tooLong.Position(), 2);
    EXPECT_EQ(tooLong.Remaining(), 4) << "the sub-view keeps what is there";
}

// Items of a 2-octet tag, 2-octet length with the header counted, padded to
// four octets (the SIGTRAN layout), and of a 1-octet tag and length.
TEST_F(OctetViewTest, TlvWalkerFramesItemsAndStopsOnBadLengths) {
    const TlvLayout sigtran{2, 2, 2, true, 4, ByteOrder::kBigEndian};
    // Item 1: tag 0x0006, length 6 (2 value octets, 2 padding); item 2: tag
    // 0x0210, length 8; then 3 octets too few for a header.
    Put(100, {0x00, 0x06, 0x00, 0x06, 0xAA, 0xBB, 0x00, 0x00, 0x02, 0x10, 0x00, 0x08, 1, 2, 3, 4, 9,
              9, 9});
    {
        OctetView area(qd, 100, 119);
        TlvWalker walker(area, sigtran);
        auto first = walker.Next();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->tag, 6u);
        EXPECT_EQ(first->length, 6u);
        EXPECT_EQ(first->status, TlvStatus::kOk);
        EXPECT_EQ(walker.Value(*first).U16(), 0xAABB);
        EXPECT_EQ(first->next, 108);
        auto second = walker.Next();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->tag, 0x0210u);
        EXPECT_EQ(walker.Value(*second).U32(), 0x01020304u);
        EXPECT_FALSE(walker.Next());
        EXPECT_EQ(walker.Leftover(), 3);
        EXPECT_FALSE(Marked(100)) << "framing reads the header without marking";
    }
    struct Case {
        const char* what;
        std::vector<int> octets;
        TlvStatus status;
        int valueEnd;
    };
    const Case cases[] = {
        {"length below the header",
         {0x00, 0x06, 0x00, 0x03, 0xAA},
         TlvStatus::kLengthBelowHeader,
         204},
        {"length past the message",
         {0x00, 0x06, 0x00, 0x09, 0xAA, 0xBB},
         TlvStatus::kOverlong,
         206},
        {"length of 65535", {0x00, 0x06, 0xFF, 0xFF, 0xAA}, TlvStatus::kOverlong, 205},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 0; k < c.octets.size(); ++k) {
            qd.SetOctetDecimal(200 + static_cast<int>(k), c.octets[k]);
        }
        OctetView area(qd, 200, 200 + static_cast<int>(c.octets.size()));
        TlvWalker walker(area, sigtran);
        auto item = walker.Next();
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(item->status, c.status) << c.what;
        EXPECT_EQ(item->valueEnd, c.valueEnd) << c.what;
        EXPECT_LE(walker.Value(*item).End(), area.End()) << c.what;
        EXPECT_FALSE(walker.Next()) << c.what << ": the walk ends";
        EXPECT_EQ(walker.Leftover(), 0) << c.what;
    }

    // One-octet tag and length, the length counting the value only.
    Put(300, {0x81, 0x02, 0x10, 0x20, 0x82, 0x05, 0x30});
    OctetView area(qd, 300, 307);
    TlvWalker walker(area, TlvLayout{});
    auto a = walker.Next();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tag, 0x81u);
    EXPECT_EQ(walker.Value(*a).U16(), 0x1020);
    auto b = walker.Next();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->status, TlvStatus::kOverlong);
    EXPECT_EQ(walker.Value(*b).Remaining(), 1);
    OctetView header = walker.Header(*b);
    EXPECT_EQ(header.U8(), 0x82);
    EXPECT_TRUE(Marked(304)) << "the decoder marks the header it reads";
}

// A bit field read through the view marks its octet as a read does; an
// octet outside the view gives 0 and marks nothing; a field running past
// bit 7 is cut there.
TEST_F(OctetViewTest, BitsOfAnOctetInTheView) {
    Put(40, {0xB6, 0x5A});  // 1011 0110, 0101 1010
    const OctetView view(qd, 40, 42);
    struct Case {
        int offset, lowBit, width, value;
    };
    for (const Case c : {Case{0, 0, 4, 0x6}, Case{0, 4, 3, 0x3}, Case{0, 7, 1, 1},
                         Case{0, 0, 8, 0xB6}, Case{1, 1, 2, 1}, Case{2, 0, 8, 0}, Case{-1, 0, 8, 0},
                         Case{0, 5, 4, 0x5}, Case{0, 0, 0, 0}, Case{0, -1, 2, 0}}) {
        EXPECT_EQ(view.Bits(c.offset, c.lowBit, c.width), c.value)
            << c.offset << " " << c.lowBit << " " << c.width;
    }
    EXPECT_EQ(view.Position(), 40) << "the cursor does not move";
    EXPECT_TRUE(Marked(40));
    EXPECT_TRUE(Marked(41));
    EXPECT_FALSE(Marked(42)) << "outside the view";
    EXPECT_TRUE(sink.Text().empty());
}

// PeekOctets gives the rest of the view as one span, unmarked, cut to the
// message array; cells of a grown buffer past it are peeked through the
// buffer.
TEST_F(OctetViewTest, WholeSpansAndPeeksPastTheMessageArray) {
    Put(7, {0x11, 0x22, 0x33});
    OctetView view(qd, 6, 10);
    view.Skip(1);
    const auto span = view.PeekOctets();
    ASSERT_EQ(span.size(), 3u);
    EXPECT_EQ(span[0], 0x11);
    EXPECT_EQ(span[2], 0x33);
    EXPECT_FALSE(Marked(7));
    EXPECT_TRUE(OctetView(qd, 9, 9).PeekOctets().empty());

    qd.SetGrowsForLongRecords(true);
    std::vector<std::uint8_t> record(5000, 0);
    for (int i = 4090; i < 5000; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    qd.SaveArrayByte(record, 5000);
    const OctetView grown(qd, 4095, 5001);
    EXPECT_EQ(grown.PeekNumber(0, 4), 0xFF000102u) << "cells 4095 to 4098";
    EXPECT_EQ(grown.Peek(904), 0x87) << "cell 4999, the last octet of the record";
    EXPECT_FALSE(grown.Peek(906).has_value());
    EXPECT_EQ(grown.PeekOctets().size(), 2u) << "cells 4095 and 4096 of the array";
}

}  // namespace
