#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/framework/support/TextLines.h"

namespace {

using quorvan::QuorvanDecoder;

using quorvan::test::Lines;

class OctetBufferTest : public ::testing::Test {
  protected:
    OctetBufferTest() : qd(ui) { qd.SetOutputSink(&sink); }
    std::vector<std::string> Printed() const { return Lines(sink.Text()); }

    platform::HeadlessUi ui;
    QuorvanDecoder qd;
    quorvan::StringOutputSink sink;
};

TEST_F(OctetBufferTest, OctetReadersGiveHexAndDecimalAndMarkTheOctet) {
    qd.SetOctetDecimal(7, 10);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(7), 0);
    EXPECT_EQ(qd.ReadOctetHex(7), "0A");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(7), -1);
    qd.SetOctetDecimal(8, 255);
    EXPECT_EQ(qd.ReadOctetDecimal(8), 255);
    EXPECT_EQ(qd.GetArrayByte(7), 10);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(9), 0);
    EXPECT_EQ(qd.GetArrayByte(9), 0);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(9), 0) << "GetArrayByte does not mark";

    qd.Set_doNotMark(-1);
    qd.ReadOctetHex(9);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(9), 0);
    qd.Set_doNotMark(0);
}

struct BitCase {
    int octet, start, stop, length;
    const char* map;
    int value;
    const char* withDecimal;
    const char* withHex;
};

TEST_F(OctetBufferTest, BitFieldReaders) {
    const BitCase cases[] = {
        {0x0A, 0, 3, 8, "....1010", 10, "....1010, 10", "....1010, 0x0A"},
        {0x10, 4, 5, 8, "..01....", 1, "..01...., 1", "..01...., 0x01"},
        {0x10, 0, 7, 8, "00010000", 16, "00010000, 16", "00010000, 0x10"},
        {0xC0, 6, 7, 8, "11......", 3, "11......, 3", "11......, 0x03"},
        {0xFF, 4, 3, 8, "", 0, ", 0", ", 0x00"},  // stop below start
        {0xFF, 0, 8, 8, "", 0, ", 0", ", 0x00"},  // stop beyond the map
        {0xFF, 9, 9, 8, "", 0, ", 0", ", 0x00"},  // start beyond the length
        {0xFF, 0, 7, 16, "........11111111", 255, "........11111111, 255",
         "........11111111, 0xFF"},
        {0x81, 7, 7, 8, "1.......", 1, "1......., 1", "1......., 0x01"},
    };
    for (const BitCase& c : cases) {
        SCOPED_TRACE(std::string("map ") + c.map);
        qd.SetOctetDecimal(20, c.octet);
        qd.Reset_arrayOctetAccounting(20, 20);
        EXPECT_EQ(qd.ReadBitValue(20, c.start, c.stop, c.length), c.value);
        EXPECT_EQ(qd.Get_arrayOctetAccounting(20), -1) << "marked even for a bad field";
        EXPECT_EQ(qd.ReadBitMap(20, c.start, c.stop, c.length), c.map);
        EXPECT_EQ(qd.GetBitFieldMap(), c.map);
        EXPECT_EQ(qd.GetBitFieldValue(), c.value);
        EXPECT_EQ(qd.ReadBitmapAndDecimalValue(20, c.start, c.stop, c.length), c.withDecimal);
        EXPECT_EQ(qd.ReadBitmapAndHexValue(20, c.start, c.stop, c.length), c.withHex);
    }
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(sink.Text().empty());
}

TEST_F(OctetBufferTest, LastCellIsValidAndOutsideIndicesAreReported) {
    qd.SetOctetDecimal(4096, 0x5A);
    EXPECT_EQ(qd.ReadOctetHex(4096), "5A");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(4096), -1);
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(sink.Text().empty());

    qd.SetInputLineNumber(12);
    EXPECT_EQ(qd.GetArrayByte(4097), 0);
    ASSERT_EQ(ui.Boxes().size(), 1U);
    const platform::MessageBox& box = ui.Boxes()[0];
    EXPECT_EQ(box.text,
              "Error : Index outside octet array while reading message array.\nIndex = 4097\n"
              "Input line number : 12\n\nReport each error ?");
    EXPECT_EQ(box.buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(box.icon, platform::BoxIcon::Error);
    EXPECT_EQ(box.defaultAnswer, platform::BoxAnswer::No);
    EXPECT_EQ(Printed(),
              (std::vector<std::string>{
                  "", "Error : Index outside octet array while reading message array.", ""}));

    // The headless answer is No: later bad indices print their lines only,
    // until a new session allows the box again.
    sink.Clear();
    EXPECT_EQ(qd.ReadOctetHex(-1), "00");
    EXPECT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(Printed(),
              (std::vector<std::string>{
                  "", "Error : Index outside octet array while reading message array.", "", "",
                  "Error : Index outside octet array while setting octet accounting flag.", ""}));
    sink.Clear();
    EXPECT_EQ(qd.Get_arrayOctetAccounting(5000), 0);
    EXPECT_EQ(Printed()[1], "Error : Index outside octet array reading octet accounting flag.");
    EXPECT_EQ(ui.Boxes().size(), 1U);

    qd.SetIndexErrorBoxSwitch(-1);
    EXPECT_EQ(qd.ReadBitValue(4097, 0, 7, 8), 0);
    EXPECT_EQ(qd.GetBitFieldMap(), "");
    EXPECT_EQ(ui.Boxes().size(), 2U) << "one box: its No silences the mark error's box";

    qd.SetIndexErrorBoxSwitch(-1);
    qd.SetReportError(false);
    sink.Clear();
    qd.ReadOctetDecimal(4097);
    EXPECT_EQ(ui.Boxes().size(), 2U);
    EXPECT_EQ(Printed().size(), 6U);
}

TEST_F(OctetBufferTest, WritersRefuseBadInput) {
    EXPECT_TRUE(qd.SetOctetHex(3, "7"));
    EXPECT_EQ(qd.GetArrayByte(3), 0x07);
    EXPECT_TRUE(qd.SetOctetHex(3, "fe"));
    EXPECT_EQ(qd.GetArrayByte(3), 0xFE);
    EXPECT_FALSE(qd.SetOctetHex(3, "123"));
    EXPECT_FALSE(qd.SetOctetHex(3, ""));
    EXPECT_FALSE(qd.SetOctetHex(3, "G1"));
    EXPECT_FALSE(qd.SetOctetHex(4097, "11"));
    EXPECT_FALSE(qd.SetOctetHex(-1, "11"));
    EXPECT_EQ(qd.GetArrayByte(3), 0xFE);
    EXPECT_TRUE(qd.SetOctetHex(4096, "11"));

    qd.SetOctetDecimal(4, 9);
    qd.SetOctetDecimal(4, -1);
    qd.SetOctetDecimal(4, 256);
    qd.SetOctetDecimal(4097, 1);
    EXPECT_EQ(qd.GetArrayByte(4), 9);

    EXPECT_EQ(qd.SetOctetHexString(10, "1 2 ABC"), 4);
    EXPECT_EQ(qd.ReadHexString(10, 4, 0), "00102ABC");
    EXPECT_EQ(qd.SetOctetHexString(4093, "01020304"), 4);
    EXPECT_EQ(qd.SetOctetHexString(4094, "AAAAAAAA"), 0);
    EXPECT_EQ(qd.GetArrayByte(4094), 0x02) << "nothing stored when the end is out of range";
    EXPECT_EQ(qd.SetOctetHexString(4097, "AA"), 0);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(OctetBufferTest, WholeBufferOperationsCoverCellsBelow4096) {
    std::vector<std::uint8_t> octets(4097, 0x33);
    qd.SaveArrayByte(octets, 4097);
    EXPECT_EQ(qd.GetArrayByte(4096), 0x33);
    qd.ClearMessageBuffer();
    EXPECT_EQ(qd.GetArrayByte(4095), 0);
    EXPECT_EQ(qd.GetArrayByte(4096), 0x33);

    qd.SetOctetDecimal(0, 1);
    qd.SetOctetDecimal(4095, 2);
    std::vector<std::uint8_t> copy(4097, 0xEE);
    qd.CopyArrayByte(copy);
    EXPECT_EQ(copy[0], 1);
    EXPECT_EQ(copy[4095], 2);
    EXPECT_EQ(copy[4096], 0xEE);
    EXPECT_EQ(qd.Get_ArrayByteRef()[4095], 2);

    qd.SaveArrayByte(octets, 5000);  // more than the caller holds: clipped
    qd.ClearOctetArray();
    EXPECT_EQ(qd.GetArrayByte(0), 0);
    EXPECT_EQ(qd.GetRawLastIndex(), 1);
}

TEST_F(OctetBufferTest, HexAndDecimalStringsOfOctets) {
    qd.SetOctetHexString(100, "01020304");
    EXPECT_EQ(qd.ReadHexString(100, 4, 0), "01020304");
    EXPECT_EQ(qd.ReadHexString(100, 4, -1), "04030201");
    EXPECT_EQ(qd.ReadHexString(100, 4, 1), "");
    EXPECT_EQ(qd.ReadHexString(100, 0, 0), "");
    EXPECT_EQ(qd.ReadHex2DecimalString(100, 2, 0), "258");
    EXPECT_EQ(qd.ReadHex2DecimalString(100, 2, -1), "513");
    EXPECT_EQ(qd.ReadHex2DecimalString(100, 2, 5), "");
    qd.SetOctetHexString(200, "FFFFFFFFFF");
    EXPECT_EQ(qd.ReadHex2DecimalString(200, 5, 0), "1099511627775");

    const std::uint8_t array[] = {0x01, 0xAB, 0x0C};
    EXPECT_EQ(quorvan::OctetBuffer::GetHexStringFromArray(array, 0, 3, -1), "01AB0C");
    EXPECT_EQ(quorvan::OctetBuffer::GetHexStringFromArray(array, 0, 3, 0), "0CAB01");
    EXPECT_EQ(quorvan::OctetBuffer::GetHexStringFromArray(array, 1, 9, -1), "AB0C");
}

TEST_F(OctetBufferTest, AuditListsUnreadOctets) {
    for (int i = 2; i <= 21; ++i) qd.SetOctetDecimal(i, i);
    qd.SetOctetAuditRange(2, 20);  // 2..21 by its end index
    for (int i = 2; i <= 21; ++i) {
        if (i != 5) qd.ReadOctetDecimal(i);
    }
    EXPECT_EQ(qd.Get_lastOctet(), 21);
    qd.Set_lastOctet(22);
    qd.RunOctetAudit();
    const std::vector<std::string> expected = {
        "",
        "WARNING : Some octets not read by decoder. See printout below for details.",
        "          Unread octets are marked with '>'",
        "",
        "  02  03  04 >05  06  07  08  09  0A  0B  0C  0D  0E  0F  10  11",
        "  12  13  14  15",
        "",
        ""};
    EXPECT_EQ(Printed(), expected);
    EXPECT_EQ(qd.Get_firstOctet(), 0);
    EXPECT_EQ(qd.Get_lastOctet(), 0);

    // The listing read the octets: a second audit of the range prints nothing.
    sink.Clear();
    qd.Set_firstOctet(2);
    qd.Set_lastOctet(22);
    qd.Run_arrayOctetAccounting();
    EXPECT_TRUE(sink.Text().empty());

    // A range set anew clears its marks; an empty range prints nothing.
    qd.SetOctetAuditRange(4090, 4096);
    qd.Set_firstOctet(4096);
    qd.Set_lastOctet(4096);
    qd.RunOctetAudit();
    EXPECT_TRUE(sink.Text().empty());
    qd.Set_firstOctet(4095);
    qd.Set_lastOctet(5000);  // clipped at the last cell
    qd.RunOctetAudit();
    EXPECT_EQ(Printed()[4], " >00 >00");
    EXPECT_TRUE(ui.Boxes().empty());
}

// A grown buffer's audit lists the range as one run across cell 4096 and
// the cells past it; the listing marks what it lists, unless marking is off.
TEST_F(OctetBufferTest, AuditListsUnreadOctetsAcrossTheGrownPart) {
    qd.SetGrowsForLongRecords(true);
    std::vector<std::uint8_t> record(5000, 0);
    for (int i = 4088; i < 5000; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    qd.SaveArrayByte(record, 5000);
    ASSERT_EQ(qd.ReadableLastIndex(), 5000);
    qd.SetOctetAuditRange(4088, 4105);
    for (const int i : {4089, 4096, 4097, 4104}) qd.ReadOctetDecimal(i);
    const std::vector<std::string> expected = {
        "",
        "WARNING : Some octets not read by decoder. See printout below for details.",
        "          Unread octets are marked with '>'",
        "",
        " >F8  F9 >FA >FB >FC >FD >FE >FF  00  01 >02 >03 >04 >05 >06 >07",
        "  08 >09",
        "",
        ""};
    struct Case {
        int doNotMark;
        bool listedAgain;
    };
    for (const Case c : {Case{-1, true}, Case{0, false}}) {
        sink.Clear();
        qd.Set_doNotMark(c.doNotMark);
        qd.Set_firstOctet(4088);
        qd.Set_lastOctet(4106);
        qd.Run_arrayOctetAccounting();
        EXPECT_EQ(Printed(), expected) << c.doNotMark;
        qd.Set_doNotMark(0);
        sink.Clear();
        qd.Run_arrayOctetAccounting();
        EXPECT_EQ(sink.Text().empty(), !c.listedAgain) << c.doNotMark;
        if (c.listedAgain) {
            EXPECT_EQ(Printed(), expected);
        }
        // The unmarked listing left the marks; the second listing set them,
        // so the marked case starts from the reads above again.
        qd.SetOctetAuditRange(4088, 4105);
        for (const int i : {4089, 4096, 4097, 4104}) qd.ReadOctetDecimal(i);
    }
}

// Octets a message read past index 499 count as unread again once the
// buffer is cleared for the next message (the hub itself clears only the
// marks of 0 to 499).
TEST_F(OctetBufferTest, ClearingTheBufferClearsTheReadMarks) {
    for (int i = 600; i <= 603; ++i) qd.ReadOctetDecimal(i);
    qd.ClearMessageBuffer();
    qd.Reset_arrayOctetAccounting(0, 499);
    qd.Set_firstOctet(600);
    qd.Set_lastOctet(604);
    qd.RunOctetAudit();
    ASSERT_GE(Printed().size(), 5u);
    EXPECT_EQ(Printed()[4], " >00 >00 >00 >00");
}

// A range clear of the read marks clears exactly its cells, in the buffer,
// past cell 4096 of a grown buffer and across both; indices outside the
// readable cells are left out. Kept marks go back as they were kept.
TEST_F(OctetBufferTest, ReadMarksClearedByRangeAndPutBack) {
    qd.SetGrowsForLongRecords(true);
    const std::vector<std::uint8_t> record(5000, 0x11);
    qd.SaveArrayByte(record, 5000);
    ASSERT_EQ(qd.ReadableLastIndex(), 5000);
    struct Case {
        int start;
        int stop;
    };
    const Case cases[] = {{10, 12},     {4090, 4096}, {4097, 4100}, {4094, 4099},
                          {4998, 6000}, {-5, 1},      {0, 0},       {7, 3}};
    for (const Case& c : cases) {
        for (int i = 0; i <= 5000; ++i) qd.Set_arrayOctetAccounting(i);
        qd.Reset_arrayOctetAccounting(c.start, c.stop);
        for (int i = 0; i <= 5000; ++i) {
            const bool cleared = i >= c.start && i <= c.stop;
            ASSERT_EQ(qd.Get_arrayOctetAccounting(i), cleared ? 0 : -1)
                << c.start << ".." << c.stop << " at " << i;
        }
    }

    qd.Reset_arrayOctetAccounting(0, 5000);
    for (const int i : {0, 17, 4096}) qd.Set_arrayOctetAccounting(i);
    const auto kept = qd.ReadMarks();
    qd.Reset_arrayOctetAccounting(0, 4096);
    qd.Set_arrayOctetAccounting(20);
    qd.RestoreReadMarks(kept);
    for (int i = 0; i <= 4096; ++i) {
        ASSERT_EQ(qd.Get_arrayOctetAccounting(i), i == 0 || i == 17 || i == 4096 ? -1 : 0) << i;
    }
}

// A range of read marks set at once marks exactly its cells, in the buffer,
// past cell 4096 of a grown buffer and across both; nothing while marking is
// off; cells past the readable ones are reported one by one, as single marks
// report them, and the readable cells of the range are still marked.
TEST_F(OctetBufferTest, ReadMarksSetByRange) {
    qd.SetGrowsForLongRecords(true);
    const std::vector<std::uint8_t> record(5000, 0x11);
    qd.SaveArrayByte(record, 5000);
    struct Case {
        int first;
        int count;
    };
    const Case cases[] = {{10, 3}, {4090, 7}, {4097, 4}, {4094, 6}, {0, 1}, {5000, 1}, {7, 0}};
    for (const Case& c : cases) {
        qd.Reset_arrayOctetAccounting(0, 5000);
        qd.MarkOctetsRead(c.first, c.count);
        for (int i = 0; i <= 5000; ++i) {
            const bool marked = i >= c.first && i < c.first + c.count;
            ASSERT_EQ(qd.Get_arrayOctetAccounting(i), marked ? -1 : 0)
                << c.first << "+" << c.count << " at " << i;
        }
    }
    EXPECT_TRUE(sink.Text().empty());

    qd.Reset_arrayOctetAccounting(0, 5000);
    qd.Set_doNotMark(-1);
    qd.MarkOctetsRead(5, 3);
    qd.Set_doNotMark(0);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(6), 0);

    qd.MarkOctetsRead(4999, 4);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(4998), 0);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(4999), -1);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(5000), -1);
    const std::string error =
        "Error : Index outside octet array while setting octet accounting flag.";
    EXPECT_EQ(Printed(), (std::vector<std::string>{"", error, "", "", error, ""}));
    EXPECT_EQ(ui.Boxes().size(), 1U) << "the box's No silences the second report's box";
    for (const int first : {-2, 5001}) {
        sink.Clear();
        qd.MarkOctetsRead(first, 1);
        EXPECT_EQ(Printed().size(), 3U) << first;
    }
    EXPECT_EQ(qd.Get_arrayOctetAccounting(0), 0);
}

TEST_F(OctetBufferTest, BitStringAcrossOctets) {
    qd.SetOctetHexString(10, "FFFF");
    int octet = 10;
    int bit = 8;
    std::int64_t value = -5;
    EXPECT_EQ(qd.ReadBitStringValue("  ", octet, bit, 12, value), " 11111111 1111....");
    EXPECT_EQ(value, 4095);
    EXPECT_EQ(octet, 11);
    EXPECT_EQ(bit, 4);
    const std::string octetLine =
        "    " + std::string(52, ' ') + "Octet  : 11111111, 0xFF";  // right-aligned label
    EXPECT_EQ(Printed(), (std::vector<std::string>{octetLine, octetLine}));
    EXPECT_EQ(qd.SetPrintAlignLeft(-1), -1) << "left alignment is on afterwards";

    // The rest of the second octet, ending on the octet boundary.
    sink.Clear();
    EXPECT_EQ(qd.ReadBitStringValue("  ", octet, bit, 4, value), " ....1111");
    EXPECT_EQ(value, 15);
    EXPECT_EQ(octet, 12);
    EXPECT_EQ(bit, 8);
    EXPECT_TRUE(sink.Text().empty());

    // Long strings keep exact values.
    qd.SetOctetHexString(20, "80000000FF");
    octet = 20;
    bit = 8;
    qd.ReadBitStringValue("", octet, bit, 40, value);
    EXPECT_EQ(value, 0x80000000FFLL);
    octet = 20;
    bit = 8;
    qd.ReadBitStringValue("", octet, bit, 32, value);
    EXPECT_EQ(value, 0x80000000LL);

    // A bit count of 0 only moves a used-up cursor on.
    octet = 30;
    bit = 0;
    EXPECT_EQ(qd.ReadBitStringValue("", octet, bit, 0, value), "");
    EXPECT_EQ(octet, 31);
    EXPECT_EQ(bit, 8);
}

TEST_F(OctetBufferTest, BitStringStopsAtTheEndOfTheBuffer) {
    int octet = 4096;
    int bit = 8;
    std::int64_t value = 0;
    qd.ReadBitStringValue("", octet, bit, 1000000, value);
    EXPECT_EQ(octet, 4097);
    EXPECT_EQ(ui.Boxes().size(), 1U);
    int badBit = -3;
    octet = 0;
    EXPECT_EQ(qd.ReadBitStringValue("", octet, badBit, 8, value), "");
    EXPECT_EQ(value, 0);
}

// ---- Current-message context ----

TEST_F(OctetBufferTest, MessageDirectionByNodeType) {
    struct Case {
        int node, valid, code, expected;
    };
    const Case cases[] = {
        {1, -1, 1, 1}, {1, -1, 2, 2}, {1, -1, 5, 1}, {1, -1, 6, 2}, {1, -1, 3, 0}, {2, -1, 1, 1},
        {2, -1, 2, 2}, {2, -1, 5, 2}, {2, -1, 6, 1}, {2, -1, 7, 0}, {0, -1, 1, 0}, {0, -1, 5, 0},
        {1, 0, 1, 0},  {2, 0, 6, 0},  {1, -1, 0, 0}, {7, -1, 1, 0},  // an unknown node type is none
    };
    for (const Case& c : cases) {
        qd.Set_NodeType(c.node);
        qd.Set_MsgDir(-1, 2);  // something else first
        qd.Set_MsgDir(c.valid, c.code);
        EXPECT_EQ(qd.Get_MsgDir(), c.expected)
            << "node " << c.node << " valid " << c.valid << " code " << c.code;
    }
}

TEST_F(OctetBufferTest, MtpRecordQueries) {
    quorvan::MTPData& mtp = qd.GetMTPData();
    mtp.si = 5;
    mtp.sls = 9;
    mtp.ni = 2;
    mtp.mp = 1;
    mtp.ansiNi = 3;
    mtp.ansiMp = 2;
    mtp.ituOpc = 100;
    mtp.ituDpc = 200;
    mtp.opc24 = 0x010203;
    mtp.dpc24 = 0x040506;
    mtp.japanOpc = 7000;
    mtp.japanDpc = 8000;
    struct Case {
        int standard, ni, mp, opc, dpc;
    };
    const Case cases[] = {{1, 3, 2, 0x010203, 0x040506},
                          {2, 2, 1, 100, 200},
                          {3, 2, 1, 0x010203, 0x040506},
                          {4, 2, 1, 7000, 8000}};
    for (const Case& c : cases) {
        mtp.mtp3Standard = static_cast<std::int16_t>(c.standard);
        int si = 0, ni = 0, mp = 0, sls = 0, opc = 0, dpc = 0;
        qd.GetMTPL3Paramaters(si, ni, mp, sls, opc, dpc);
        EXPECT_EQ(si, 5);
        EXPECT_EQ(sls, 9);
        EXPECT_EQ(ni, c.ni) << c.standard;
        EXPECT_EQ(mp, c.mp) << c.standard;
        EXPECT_EQ(opc, c.opc) << c.standard;
        EXPECT_EQ(dpc, c.dpc) << c.standard;
        EXPECT_EQ(qd.Get_MTPSCCPType(), c.standard);
        EXPECT_EQ(qd.MTP_Valid(), c.standard <= 2);
    }
    for (const int unknown : {9, 5, 0, -1}) {
        mtp.mtp3Standard = static_cast<std::int16_t>(unknown);
        int si = -1, ni = -1, mp = -1, sls = -1, opc = -1, dpc = -1;
        qd.GetMTPL3Paramaters(si, ni, mp, sls, opc, dpc);
        EXPECT_EQ(si + ni + mp + sls + opc + dpc, -6)
            << "unknown standard " << unknown << " leaves the arguments";
    }

    EXPECT_EQ(qd.Set_MTPData_TotalSIFOctets(20), 0);
    EXPECT_EQ(qd.Set_MTPData_TotalSIFOctets(30), 20);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 30);
    EXPECT_EQ(qd.Set_MTPData_SIFLastOctet(22), 0);
    qd.Set_MTP_SIFLastOctet(23);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 23);
    EXPECT_EQ(qd.Set_TotalSIFOctets(40), 0);
    EXPECT_EQ(qd.Set_SIFLastOctet(41), 40);
    EXPECT_EQ(qd.Set_TotalSIFOctets(3), 41);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 30) << "the MTP record is not touched";

    qd.SetMtp3SiUser(2, 5, "ISUP");
    EXPECT_EQ(qd.GetMtp3SiUser(2, 5), "ISUP");
    EXPECT_EQ(qd.GetMtp3SiUser(1, 5), "");
    EXPECT_EQ(qd.GetMtp3SiUser(0, 5), "");
    EXPECT_EQ(qd.GetMtp3SiUser(5, 5), "");
    EXPECT_EQ(qd.GetMtp3SiUser(2, 16), "");
    EXPECT_EQ(qd.GetMtp3SiUser(2, -1), "");
}

TEST_F(OctetBufferTest, FilterAndSubsystemNumbers) {
    qd.SetOctetDecimal(2, 0x82);  // SI 2
    qd.SetOctetDecimal(3, 0x83);  // SI 3
    EXPECT_FALSE(qd.GetFilter(2));
    EXPECT_EQ(qd.Get_arrayOctetAccounting(2), 0) << "no read while the filter is off";
    qd.SetFilterState(true);
    EXPECT_TRUE(qd.GetFilter(2));
    EXPECT_EQ(qd.Get_arrayOctetAccounting(2), -1);
    EXPECT_FALSE(qd.GetFilter(3));

    quorvan::SccpMessageInfo& sccp = qd.GetSccpMessageInfo();
    sccp.called = {};
    sccp.calling = {};
    EXPECT_EQ(qd.Get_CDPASSN(), 0);
    EXPECT_EQ(qd.GetSccpCgpaSsn(), -1);
    sccp.calling.ssnPresent = -1;
    sccp.calling.ssn = 146;
    EXPECT_EQ(qd.GetSccpCgpaSsn(), 146);
    EXPECT_EQ(qd.Get_CDPASSN(), 0) << "calling SSN only with the option";
    qd.SetUseSccpCgpaSsn(true);
    EXPECT_EQ(qd.Get_CDPASSN(), 146);
    sccp.called.ssnPresent = -1;
    sccp.called.ssn = 8;
    EXPECT_EQ(qd.Get_CDPASSN(), 8);
}

}  // namespace
