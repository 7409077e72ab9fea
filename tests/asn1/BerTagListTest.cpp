#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/asn1/Golden.h"

namespace {

using quorvan::BerTagEntry;
using quorvan::CASN1;

class BerTagListTest : public ::testing::Test {
  protected:
    BerTagListTest() { host.ClearText(); }
    // A list of the hex text, walked and verified.
    CASN1& List(const std::string& hex) {
        list.StoreHexOctetString(hex);
        walk = list.DecodeBER();
        verify = list.VerifyBER();
        return list;
    }
    const BerTagEntry& E(int k) const { return list.Entry(k); }

    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui};
    CASN1 list{host};
    int16_t walk = 0;
    int16_t verify = 0;
};

TEST_F(BerTagListTest, SequenceWithInteger) {
    List(
        "30030201"
        "05");
    ASSERT_EQ(walk, -1);
    ASSERT_EQ(list.TagCount(), 2);
    EXPECT_EQ(E(0).strTagHex, "30");
    EXPECT_EQ(E(0).strTagType, "CONSTRUCTOR : [UNIVERSAL 16] SEQUENCE, SEQUENCE OF");
    EXPECT_EQ(E(0).lngLenValue, 3);
    EXPECT_EQ(E(0).strContentHex, "020105");
    EXPECT_EQ(E(0).intLevel, 0);
    EXPECT_EQ(E(0).intClosingTagIndex, 1);
    EXPECT_EQ(E(0).intSubTagCount, 1);
    EXPECT_EQ(E(1).strTagType, "PRIMITIVE : [UNIVERSAL 2] INTEGER");
    EXPECT_EQ(E(1).strContentHex, "05");
    EXPECT_EQ(E(1).intLevel, 1);
    EXPECT_EQ(E(1).intBlocksClosedHere, 1);
    EXPECT_EQ(verify, 0);
    EXPECT_EQ(host.Text(), "");
}

TEST_F(BerTagListTest, Identifiers) {
    List(
        "9F812301"
        "00");
    ASSERT_EQ(list.TagCount(), 1);
    EXPECT_EQ(E(0).strTagHex, "9F 81 23");
    EXPECT_EQ(E(0).lngTagCode, 163);
    EXPECT_EQ(E(0).intTagClass, 2);
    EXPECT_EQ(E(0).blnConstructed, 0);
    EXPECT_EQ(E(0).intTagOctetCount, 3);

    // Bit 8 set in the third octet: the identifier error and an empty list.
    List(
        "020101"
        "1F818101");
    EXPECT_EQ(walk, 0);
    EXPECT_EQ(list.TagCount(), 0);
    const std::string expected =
        "\r\nError : Tag contains more than three octets.\r\n\r\n\r\n"
        "Tag(  #0): 0x02\r\n  Length : 1(01)\r\n  value  : 0x01\r\n\r\n"
        "Tag(  #1): Hex octets are 0x1F 81 81 1\r\n\r\n"
        "Last tag contains more than three octets.\r\n\r\n";
    EXPECT_EQ(host.Text(), expected);
}

TEST_F(BerTagListTest, IndefiniteAndEndOfContents) {
    List(
        "3080020105"
        "0000");
    ASSERT_EQ(list.TagCount(), 3);
    EXPECT_EQ(E(0).blnIndefiniteLength, -1);
    EXPECT_EQ(E(0).blnBlockClosed, -1);
    EXPECT_EQ(E(0).intClosingTagIndex, 2);
    EXPECT_EQ(E(2).blnEOC, -1);
    EXPECT_EQ(E(2).intLevel, 1);
    EXPECT_EQ(E(2).intBlocksClosedHere, 1);

    List("3000");
    ASSERT_EQ(list.TagCount(), 1);
    EXPECT_EQ(E(0).intClosingTagIndex, 0);
    EXPECT_EQ(E(0).blnBlockClosed, -1);
    EXPECT_EQ(E(0).intBlocksClosedHere, 1);
}

TEST_F(BerTagListTest, InvalidLengthDump) {
    List(
        "0201010484"
        "01020304");
    EXPECT_EQ(walk, 0);
    EXPECT_EQ(list.TagCount(), 0);
    EXPECT_EQ(host.Text(),
              "\r\nTag(  #0): 0x02 PRIMITIVE : [UNIVERSAL 2] INTEGER\r\n"
              "  Length : 1 (0x01)\r\n  value  : 0x01\r\n\r\n"
              "Tag(  #1): 0x04 PRIMITIVE : [UNIVERSAL 4] OCTET STRING\r\n"
              "  Length : Invalid length indicator for Tag-Contents Length\r\n"
              "  Octets : 0x84\r\n\r\n");
}

// Contents running past the data end the walk without the entry; no octet
// is invented (04 04 41 42 43 as much as 04 05 41 42 43).
TEST_F(BerTagListTest, ShortDataAndStoreBounds) {
    struct Case {
        const char* hex;
        int count;
    } const cases[] = {{"0405414243", 0}, {"0404414243", 0}, {"0403414243", 1},
                       {"05", 1},         {"3005020101", 2}, {"", 0}};
    for (const Case& c : cases) {
        List(c.hex);
        EXPECT_EQ(list.TagCount(), c.count) << c.hex;
    }
    List("3005020101");
    EXPECT_EQ(E(0).strContentHex, "020101");
    EXPECT_EQ(E(0).blnBlockClosed, 0);
    List("05");
    EXPECT_EQ(E(0).lngLenValue, 0);
    EXPECT_EQ(host.Text(), "");

    const std::vector<uint8_t> octets{0x30, 0x03, 0x02, 0x01, 0x05};
    list.StoreOctets(2, 2, octets);
    EXPECT_EQ(list.LastIndex(), 0);
    EXPECT_EQ(list.DecodeBER(), 0);
    // Stop on the last data octet: the whole last octet belongs to the contents.
    list.StoreOctets(0, 4, octets);
    ASSERT_EQ(list.DecodeBER(), -1);
    list.VerifyBER();
    ASSERT_EQ(list.TagCount(), 2);
    EXPECT_EQ(E(0).strContentHex, "020105");
    // A header ending on the last stored octet: content length 0, never negative.
    list.StoreOctets(0, 1, std::vector<uint8_t>{0x30, 0x05});
    list.DecodeBER();
    ASSERT_EQ(list.TagCount(), 1);
    EXPECT_EQ(E(0).lngContentLength, 0);
}

TEST_F(BerTagListTest, HexTextDecisions) {
    list.StoreHexOctetString("02010G");
    EXPECT_EQ(host.Text(),
              "WARNING : Non-hex characters in hex octet string. Such octets stored as 00.\r\n");
    list.DecodeBER();
    ASSERT_EQ(list.TagCount(), 1);
    EXPECT_EQ(E(0).strContentHex, "00");
    host.ClearText();
    list.StoreStringOctets("02 01 7F");
    list.DecodeBER();
    EXPECT_EQ(E(0).strContentHex, "7F");
    EXPECT_EQ(host.Text(), "");
}

TEST_F(BerTagListTest, FetchWarningOnceAndConstructorCheck) {
    // A three-octet length whose octets lie beyond the data: one warning.
    List("0283");
    EXPECT_EQ(host.Text(),
              "\r\nWARNING : Attempt to fetch octet beyond data stream.\r\n"
              "          Octet number = 3\r\n"
              "          This may indicate missing octet(s) at the end of data stream.\r\n\r\n");
    host.ClearText();
    List(
        "3003020201"
        "02");
    EXPECT_EQ(
        host.Text(),
        "\r\nError : Contructor tag #0 contains more octets than its length indicator\r\n\r\n");
}

TEST_F(BerTagListTest, LongListsKeepPositiveIndexes) {
    std::string hex;
    for (int i = 0; i < 40000; ++i) hex += "0500";
    List(hex);
    ASSERT_EQ(list.TagCount(), 40000);
    CASN1& l = list;
    l.SetInterpretationCursor(39999);
    EXPECT_EQ(l.Get_ClosingTagIndex(), 0);
    l.Get_FirstTag(-1);
    std::string tag;
    int seen = 1;
    while (!(tag = l.Get_NextTag(-1)).empty()) ++seen;
    EXPECT_EQ(seen, 40000);
    EXPECT_EQ(l.WalkCursor(), 40000);
}

TEST_F(BerTagListTest, IntegersPrintExactly) {
    EXPECT_EQ(quorvan::BerIntegerText("C8"), "200 (-56)");
    EXPECT_EQ(quorvan::BerIntegerText("FF"), "255 (-1)");
    EXPECT_EQ(quorvan::BerIntegerText("7F"), "127");
    EXPECT_EQ(quorvan::BerIntegerText("0020000000000001"), "9007199254740993");
    EXPECT_EQ(quorvan::BerIntegerText("FFFFFFFFFFFFFFFF"), "18446744073709551615 (-1)");
    EXPECT_EQ(quorvan::BerIntegerText("8000000000000000000000"),
              "154742504910672534362390528 (-154742504910672534362390528)");
}

TEST_F(BerTagListTest, BitValueFromDecimal) {
    EXPECT_EQ(CASN1::GetBitValueFromDecimal(0xB4, 2, 4, 8), 5);
    EXPECT_EQ(CASN1::GetBitValueFromDecimal(0xB4, 4, 2, 8), 0);
    EXPECT_EQ(CASN1::GetBitValueFromDecimal(0xB4, 9, 9, 8), 0);
    EXPECT_EQ(CASN1::GetBitValueFromDecimal(0xB4, 0, 8, 8), 0);
}

TEST_F(BerTagListTest, UnknownBlockLengthInFile) {
    struct Case {
        std::string bytes;
        int32_t position;
        int32_t expected;
    } const cases[] = {
        {std::string("\x30\x03\x02\x01\x05\x04\x00", 7), 1, 5},
        {std::string("\x30\x80\x02\x01\x05\x00\x00\x05\x00", 9), 1, 7},
        {std::string("\x30\x80\x30\x80\x00\x00\x00\x00", 8), 1, 8},
        {std::string("\x00\x05", 2), 1, 1},
        {std::string("\x30\x03\x02\x01\x05\x04\x00", 7), 6, 2},
        {std::string("\x30\x82\x01", 3), 1, 0},
        {std::string("", 0), 1, 0},
        // Contents inside an open constructor that run past the end.
        {std::string("\x30\x80\x04\x05\x01", 5), 1, 0},
        {std::string("\xFF\x00", 2), 1, 1},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(list.FindUnknownBlockLength(c.position, in), c.expected) << c.position;
        // The same walk over the file's octets in memory.
        const std::span<const uint8_t> octets(reinterpret_cast<const uint8_t*>(c.bytes.data()),
                                              c.bytes.size());
        EXPECT_EQ(list.FindUnknownBlockLength(c.position, octets), c.expected) << c.position;
    }
    EXPECT_NE(host.Text().find("WARNING : File ends inside a tag header."), std::string::npos);
}

// ---- Printing ----

class BerPrintTest : public BerTagListTest {
  protected:
    BerPrintTest() : qd(qui), qdHost(qd) {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
    }
    platform::HeadlessUi qui;
    quorvan::QuorvanDecoder qd;
    quorvan::DecoderAsn1Host qdHost;
    quorvan::StringOutputSink sink;
    CASN1 printed{qdHost};

    // The raw and the interpreted printout of a list, alone in the sink.
    std::string printout(CASN1& target) {
        sink.Clear();
        target.PrintBER();
        target.PrintInterpretedBER();
        return sink.Text();
    }

    // "3003020105" interpreted with its INTEGER labelled "count" of type
    // "Num", the saved-parameter table read for it.
    void PrintLabelledCount() {
        printed.StoreHexOctetString("3003020105");
        printed.DecodeBER();
        printed.VerifyBER();
        std::string type = "Num";
        int16_t keep = 0;
        printed.SetInterpretationCursor(1);
        printed.Set_InterpretedTagLabel("count", type, keep);
        printed.Set_InterpretedAsn1Type("INTEGER");
        printed.PrintInterpretedBER();
    }
};

TEST_F(BerPrintTest, RawTreeGolden) {
    printed.StoreHexOctetString(
        "3080"
        "300602010504010A"
        "0000"
        "0000");
    printed.DecodeBER();
    printed.VerifyBER();
    printed.Get_FirstTag(-1);
    printed.Get_NextTag(-1);
    printed.Set_TagLabel("inner");
    printed.Get_NextTag(-1);
    printed.Get_NextTag(-1);
    printed.Set_TagContentStringLabel("ten");
    printed.SaveDecodedValue("first line", 0);
    printed.SaveDecodedValue("second line", 0);
    printed.PrintBER();
    printed.Set_PrintTab(4);
    printed.PrintBER();
    asn1test::ExpectGolden("ber_raw_tree.txt", sink.Text());
}

TEST_F(BerPrintTest, InterpretedTreeGolden) {
    // SEQUENCE { INTEGER FF, OCTET STRING 0A0B, BIT STRING 0680, IA5String "ab",
    // BOOLEAN 01, NULL, untyped 05 } then three unused EOC pairs.
    printed.StoreHexOctetString(
        "3017"
        "0201FF"
        "04020A0B"
        "03020680"
        "16026162"
        "010101"
        "0500"
        "8001"
        "05"
        "000000000000");
    printed.DecodeBER();
    printed.VerifyBER();
    ASSERT_EQ(printed.TagCount(), 11);
    std::string type;
    int16_t keep = 0;
    const char* labels[] = {"req", "count", "data", "bits", "name", "flag", "nothing"};
    const char* types[] = {"SEQUENCE",  "INTEGER", "OCTET STRING", "BIT STRING",
                           "IA5String", "BOOLEAN", "NULL"};
    for (int k = 0; k < 7; ++k) {
        printed.SetInterpretationCursor(k);
        printed.Set_InterpretedTagLabel(labels[k], type, keep);
        printed.Set_InterpretedAsn1Type(types[k]);
    }
    printed.SetInterpretationCursor(2);
    printed.Set_InterpretedValueLabel("x");
    quorvan::CTagData bitDefinition;
    bitDefinition.SaveBitStringLabelAndValue("alpha", 0);
    printed.SetInterpretationCursor(3);
    printed.Save_BitStringDefinitionLabels(bitDefinition);
    printed.PrintInterpretedBER();
    const std::string text = sink.Text();
    EXPECT_NE(text.find("count 255 (-1)"), std::string::npos);
    EXPECT_NE(text.find("data 0A0B'H  = x"), std::string::npos);
    EXPECT_NE(text.find("   = # of unused bits = 6"), std::string::npos);
    EXPECT_NE(text.find("   = alpha   - supported/active."), std::string::npos);
    EXPECT_NE(text.find("   = ??????? - not-supported/passive."), std::string::npos);
    EXPECT_NE(text.find("..000000   = filler (unused bits)"), std::string::npos);
    EXPECT_NE(text.find("Unused EOC Tags : 3 Tags discarded."), std::string::npos);
    EXPECT_NE(text.find("'Error : Tag is not labeled'  05'H "), std::string::npos);
    asn1test::ExpectGolden("ber_interpreted_tree.txt", text);
}

// The list keeps its entries from record to record: a record after a longer
// one, labelled and with value lines, prints as it does in a fresh list.
TEST_F(BerPrintTest, ReusedListPrintsAsAFreshOne) {
    const auto decodeAndLabel = [](CASN1& target, const std::string& hex) {
        target.StoreHexOctetString(hex);
        target.DecodeBER();
        target.VerifyBER();
        std::string type;
        int16_t keep = 0;
        for (int k = 0; k < target.TagCount(); k += 2) {
            target.SetInterpretationCursor(k);
            target.Set_InterpretedTagLabel("label" + std::to_string(k), type, keep);
            target.Set_InterpretedAsn1Type(k == 0 ? "SEQUENCE" : "BIT STRING");
            target.Set_InterpretedValueLabel("v");
        }
        target.Get_FirstTag(-1);
        target.SaveDecodedValue("line", 0);
    };
    const std::string longer = "3080300602010504010A0303068000800000000000";
    const std::string shorter[] = {"30060201FF0401AA", "0500", "3003020105", "9F1F0101"};
    for (const std::string& hex : shorter) {
        decodeAndLabel(printed, longer);
        printout(printed);
        decodeAndLabel(printed, hex);
        const std::string reused = printout(printed);
        CASN1 fresh{qdHost};
        decodeAndLabel(fresh, hex);
        EXPECT_EQ(reused, printout(fresh)) << hex;
    }
}

// A list reused after a longer message answers for every entry as a fresh
// one: the entries of the new walk hold only what it found, and an entry the
// new walk did not reach reads as empty, whatever the longer message left.
TEST_F(BerPrintTest, ReusedListEntriesReadAsFreshOnes) {
    const auto walkOver = [](CASN1& target, const std::string& hex) {
        target.StoreHexOctetString(hex);
        target.DecodeBER();
        target.VerifyBER();
        std::string type;
        int16_t keep = 0;
        for (int k = 0; k < target.TagCount(); ++k) {
            target.SetInterpretationCursor(k);
            target.Set_InterpretedTagLabel("label" + std::to_string(k), type, keep);
            target.Set_InterpretedValueLabel("value" + std::to_string(k));
        }
    };
    const auto fields = [](const BerTagEntry& e) {
        return e.strTagHex + "|" + e.strTagType + "|" + e.strLenHex + "|" + e.strContentHex + "|" +
               e.strInterpretedLabel + "|" + e.strValueLabel + "|" + std::to_string(e.lngTagCode) +
               "|" + std::to_string(e.intLevel) + "|" + std::to_string(e.strValueLines.size());
    };
    const std::string longer = "3080300602010504010A0303068000800000000000";
    const std::string shorter[] = {"0500", "3003020105", "9F1F0101", "30060201FF0401AA"};
    for (const std::string& hex : shorter) {
        walkOver(printed, longer);
        printed.SaveDecodedValue("line", 0);
        const int32_t longCount = printed.TagCount();
        walkOver(printed, hex);
        CASN1 fresh{qdHost};
        walkOver(fresh, hex);
        ASSERT_EQ(printed.TagCount(), fresh.TagCount()) << hex;
        for (int32_t k = 0; k < longCount + 2; ++k) {
            EXPECT_EQ(fields(printed.Entry(k)), fields(fresh.Entry(k))) << hex << " entry " << k;
        }
    }
}

// The value lines of a reused list are exactly those of its new message, in
// order, whether the lines of the message before were more, fewer, longer
// or shorter (their buffers are taken again for the new lines).
TEST_F(BerPrintTest, ReusedListValueLinesAreTheNewMessagesOnly) {
    const auto decode = [](CASN1& target, const std::vector<std::string>& lines) {
        target.StoreHexOctetString("300602010504010A");
        target.DecodeBER();
        target.VerifyBER();
        for (int k = 0; k < target.TagCount(); ++k) {
            target.SetInterpretationCursor(k);
            for (const std::string& line : lines) {
                target.SaveInterpretedDecodedValue(line + " of " + std::to_string(k), 0);
            }
        }
    };
    const std::string longLine(200, 'x');
    const std::vector<std::string> cases[][2] = {
        {{"a", "b", "c"}, {"d"}},
        {{"a"}, {"d", "e", "f", "g"}},
        {{longLine, longLine}, {"short"}},
        {{"short", "s"}, {longLine, "t", longLine}},
        {{"a", "b"}, {}},
        {{}, {"a", longLine}},
    };
    for (const auto& [before, after] : cases) {
        decode(printed, before);
        decode(printed, after);
        CASN1 fresh{qdHost};
        decode(fresh, after);
        ASSERT_EQ(printed.TagCount(), fresh.TagCount());
        for (int32_t k = 0; k < printed.TagCount(); ++k) {
            EXPECT_EQ(printed.Entry(k).strValueLines, fresh.Entry(k).strValueLines)
                << before.size() << " then " << after.size() << " lines, entry " << k;
            EXPECT_EQ(printed.Entry(k).intValueLineCount, fresh.Entry(k).intValueLineCount);
        }
        EXPECT_EQ(printout(printed), printout(fresh)) << before.size() << " then " << after.size();
    }
}

// A list made from the entries another list gave up starts as a fresh one
// (the entries are made again as it reaches them), and the giving list is
// left empty.
TEST_F(BerPrintTest, ListFromTakenEntriesIsAFreshOne) {
    const auto decode = [](CASN1& target, const std::string& hex) {
        target.StoreHexOctetString(hex);
        target.DecodeBER();
        target.VerifyBER();
        std::string type;
        int16_t keep = 0;
        target.SetInterpretationCursor(0);
        target.Set_InterpretedTagLabel("top", type, keep);
        target.Set_InterpretedValueLabel("v");
        target.Get_FirstTag(-1);
        target.SaveDecodedValue("line", 0);
    };
    const std::string longer = "3080300602010504010A0303068000800000000000";
    for (const std::string hex : {"0500", "3003020105", "30060201FF0401AA"}) {
        decode(printed, longer);
        const int32_t longCount = printed.TagCount();
        CASN1 taking{qdHost, printed.TakeEntries()};
        EXPECT_EQ(printed.TagCount(), 0);
        EXPECT_TRUE(printed.Entry(0).strTagHex.empty());
        CASN1 fresh{qdHost};
        for (int32_t k = 0; k < longCount; ++k) {
            EXPECT_TRUE(taking.Entry(k).strTagHex.empty()) << "entry " << k;
        }
        decode(taking, hex);
        decode(fresh, hex);
        EXPECT_EQ(printout(taking), printout(fresh)) << hex;
        for (int32_t k = 0; k < longCount; ++k) {
            EXPECT_EQ(taking.Entry(k).strContentHex, fresh.Entry(k).strContentHex) << k;
            EXPECT_EQ(taking.Entry(k).strValueLines, fresh.Entry(k).strValueLines) << k;
        }
    }
}

// The named-bit table clamps an unused-bit count above the bits present and
// takes its width over the labels held.
TEST_F(BerPrintTest, NamedBitsClamp) {
    printed.StoreHexOctetString(
        "0302"
        "FF80");
    printed.DecodeBER();
    printed.VerifyBER();
    std::string type;
    int16_t keep = 0;
    printed.Set_InterpretedTagLabel("b", type, keep);
    printed.Set_InterpretedAsn1Type("BIT STRING");
    quorvan::CTagData definition;
    definition.SaveBitStringLabelAndValue("averyveryverylonglabel", 3);
    printed.Save_BitStringDefinitionLabels(definition);
    printed.PrintInterpretedBER();
    EXPECT_NE(sink.Text().find("   = # of unused bits = 8"), std::string::npos);
    EXPECT_NE(sink.Text().find("10000000   = filler (unused bits)"), std::string::npos);
}

TEST_F(BerPrintTest, ValueLinesFromThePrinterAndHexDump) {
    printed.StoreHexOctetString("04020A0B");
    printed.DecodeBER();
    printed.VerifyBER();
    qd.SetPrintToAsn1(&printed, -1);
    qd.PrintLine("", "Decoded", "value", -1);
    qd.SetPrintToAsn1(&printed, 0);
    EXPECT_EQ(printed.Entry(0).intValueLineCount, 1);
    sink.Clear();
    printed.HexDump(0, 100, "Hex Dump", 32, false);
    const std::string text = sink.Text();
    EXPECT_NE(text.find("0000 : 04 02 0A 0B 00"), std::string::npos) << text;
    EXPECT_EQ(text.find("0000 : 04 02 0A 0B 00 "), std::string::npos);
}

TEST_F(BerPrintTest, SetPrintTab) {
    for (const int16_t tab : {0, 50, -3}) {
        printed.Set_PrintTab(tab);
        printed.StoreHexOctetString("0500");
        printed.DecodeBER();
        sink.Clear();
        printed.PrintBER();
        EXPECT_EQ(sink.Text().rfind("   Tag (#0)", 0), 0u) << tab;
    }
}

// ---- Queries ----

class BerQueryTest : public BerTagListTest {
  protected:
    // SEQUENCE req { INTEGER count, SEQUENCE inner { OID, OID } , OCTET STRING data }
    void SetUp() override {
        List(
            "3012"
            "020105"
            "300A"
            "06032B0601"
            "06032A8648"
            "040101");
        std::string type = "T";
        int16_t keep = 0;
        const char* labels[] = {"req", "count", "inner", "oid1", "oid2", "data"};
        for (int k = 0; k < 6; ++k) {
            list.SetInterpretationCursor(k);
            list.Set_InterpretedTagLabel(labels[k], type, keep);
        }
    }
};

TEST_F(BerQueryTest, WalkCursor) {
    EXPECT_EQ(list.Get_FirstTag(-1), "30");
    EXPECT_EQ(list.Get_NextTag(0), "02");  // peek only
    EXPECT_EQ(list.WalkCursor(), 0);
    // Skips never jump back: a primitive is its own block.
    list.Get_NextTag(-1);
    EXPECT_EQ(list.Get_NextTagSkipBlock(-1), "30");
    EXPECT_EQ(list.WalkCursor(), 2);
    EXPECT_EQ(list.Get_NextTagSkipBlock(-1), "04");
    EXPECT_EQ(list.WalkCursor(), 5);
    EXPECT_EQ(list.Get_TagContentString(0), "01");
    EXPECT_EQ(list.Get_TagLength(), 1);
    EXPECT_EQ(list.Get_NextTag(-1), "");
    EXPECT_EQ(list.Get_TagLength(), 0);
    EXPECT_EQ(list.Get_TagContentString(0), "");
    list.Set_TagLabel("ignored");  // outside the list: nothing
    EXPECT_EQ(list.Get_NextTagSkipThisBlock(0), "04");
    EXPECT_EQ(list.WalkCursor(), 6);
}

TEST_F(BerQueryTest, SkipsOfTheInterpretation) {
    list.SetInterpretationCursor(1);
    list.Get_SkipBlock("x");
    EXPECT_EQ(list.InterpretationCursor(), 1);  // a primitive: no move
    list.SetInterpretationCursor(2);
    list.Get_SkipBlock("skipped");
    EXPECT_EQ(list.InterpretationCursor(), 4);
    EXPECT_EQ(list.Entry(3).strInterpretedLabel, "skipped");
    list.SetInterpretationCursor(1);
    list.Get_SkipBlock_NextTag("");
    EXPECT_EQ(list.InterpretationCursor(), 3);
    list.SetInterpretationCursor(3);
    EXPECT_EQ(list.Get_SkipBlockofCurrentTag_NextTag(), -1);
    EXPECT_EQ(list.InterpretationCursor(), 4);
    // A block left open by short data skips to the end of the list.
    List(
        "3010"
        "020101");
    list.Get_FirstTag(-1);
    EXPECT_EQ(list.Get_NextTagSkipBlock(-1), "");
    EXPECT_EQ(list.WalkCursor(), 2);
}

TEST_F(BerQueryTest, Searches) {
    list.SetInterpretationCursor(4);
    int16_t dir = 5;
    int16_t labelType = 0;
    EXPECT_EQ(list.GetAsn1TagContents("count", dir, labelType), "05");
    EXPECT_EQ(dir, -1);
    dir = 1;
    EXPECT_EQ(list.GetAsn1TagContents("count", dir, labelType), "");
    EXPECT_EQ(list.GetAsn1TagContents("data", dir, labelType), "01");
    labelType = 1;
    EXPECT_EQ(list.GetAsn1TagContents("T", dir, labelType), "2A8648");
    labelType = 7;
    EXPECT_EQ(list.GetAsn1TagContents("T", dir, labelType), "");
    EXPECT_TRUE(list.Asn1BerTagExists("oid2", dir));
    dir = -1;
    EXPECT_FALSE(list.Asn1BerTagExists("data", dir));
    int16_t step = 0;
    EXPECT_EQ(list.GetAsn1EnclosingTagData(0, 1, step, dir), "inner");
    EXPECT_EQ(list.GetAsn1EnclosingTagData(0, 2, step, dir), "req");
    step = 9;
    EXPECT_EQ(list.GetAsn1EnclosingTagData(0, 1, step, dir), "");
    EXPECT_EQ(list.GetAsn1ListSearch(0, "invoke, count , oid1"), "oid1");
    EXPECT_EQ(list.GetAsn1ListSearch(0, "count"), "count");
    EXPECT_EQ(list.GetAsn1ListSearch(2, "count"), "");
    EXPECT_EQ(list.Get_DefinedByValue("count"), "05");
    std::string out;
    EXPECT_EQ(list.FindParameter(1, "oid1", out, 0, -1), -1);
    EXPECT_EQ(out, "2B0601");
    EXPECT_EQ(list.FindParameter(0, "01", out, 0, -1), -1);
    EXPECT_EQ(list.FindParameter(2, "01", out, 0, -1), 0);
    std::string oid;
    std::vector<std::string> oids;
    while (list.FindOID(oid) == -1) oids.push_back(oid);
    EXPECT_EQ(oids, (std::vector<std::string>{"2B0601", "2A8648"}));
    list.SetInterpretationCursor(2);
    EXPECT_EQ(list.NextTagsAre(" 06 06 04 "), -1);
    EXPECT_EQ(list.NextTagsAre("06 06 04 30"), 0);
    EXPECT_EQ(list.NextTagsAre("06 04"), 0);
    EXPECT_EQ(list.GetTagContents(1), "2B0601");
    EXPECT_EQ(list.GetTagContents(9), "");
    EXPECT_EQ(list.GetTagContents(-30), "");
    EXPECT_EQ(list.Get_TagClassAndCode(), "[UNIVERSAL 16]");
    EXPECT_EQ(list.Get_OID(-1, 30), "");
    list.SetInterpretationCursor(0);
    EXPECT_EQ(list.NextTagsAre("99"), -1);
    EXPECT_EQ(list.GetTagContents(1), "");
    list.SetInterpretationCursor(-5);
    EXPECT_EQ(list.GetNoOfSubTagsInSeqForCurrentTag(), 0);
    EXPECT_EQ(list.Get_ClosingTagIndex(), 0);
    list.SetInterpretationCursor(0);
    EXPECT_EQ(list.GetNoOfSubTagsInSeqForCurrentTag(), 3);
}

TEST_F(BerQueryTest, LabelsAndTagCopy) {
    list.SetInterpretationCursor(1);
    std::string type = "Y";
    int16_t flag = 0;
    list.Set_InterpretedTagLabel("b", type, flag);
    EXPECT_EQ(list.Entry(1).strInterpretedLabel, "count");
    flag = -1;
    list.Set_InterpretedTagLabel("b", type, flag);
    EXPECT_EQ(list.Entry(1).strInterpretedLabel, "count b");
    list.Set_ChoiceTagLabel("c");
    EXPECT_EQ(list.Entry(1).strInterpretedLabel, "count b c");
    list.Reset_InterpretedTagLabel();
    EXPECT_EQ(list.Entry(1).blnInterpretedLabelSet, 0);
    list.Set_InterpretedValueLabel("v");
    list.Add_InterpretedValueLabel("w");
    EXPECT_EQ(list.Entry(1).strValueLabel, "v w");
    int16_t dir = 1;
    list.SetInterpretationCursor(0);
    EXPECT_EQ(list.Get_TagValueLabel("data", dir), "");

    quorvan::CTagData tag;
    EXPECT_EQ(list.Get_Tag(tag, -1), -1);
    EXPECT_EQ(tag.TagForm, 1);
    EXPECT_EQ(tag.intNoOfTagsInSeq, 3);
    EXPECT_EQ(tag.intSeqOfEndTagIndex, 5);
    for (int k = 0; k < 5; ++k) list.Get_Tag(tag, 0);
    EXPECT_EQ(list.IsNextTagEOC(), 0);
    EXPECT_EQ(list.Get_Tag(tag, 0), 0);
    EXPECT_EQ(list.NoMoreTags(), -1);
    EXPECT_EQ(list.Get_InterpretedGotoLastTagInThisBlock(-1), "");

    EXPECT_EQ(list.Get_User(), "");
    list.Set_User("TT");
    list.Set_UserApp("UNKNOWN");
    EXPECT_EQ(list.Get_User(), "TT");
}

// The central object's queries answer through the list that is the print
// target, and answer empty while none is.
TEST_F(BerPrintTest, DecoderQueriesFollowTheActiveList) {
    printed.StoreHexOctetString("3003020105");
    printed.DecodeBER();
    printed.VerifyBER();
    std::string type;
    int16_t keep = 0;
    printed.SetInterpretationCursor(1);
    printed.Set_InterpretedTagLabel("count", type, keep);
    int16_t dir = -1;
    int16_t labelType = 0;
    EXPECT_EQ(qd.GetAsn1TagContents("count", dir, labelType), "");
    EXPECT_FALSE(qd.Asn1BerTagExists("count", dir));
    EXPECT_EQ(qd.GetAsn1SavedParaData(1, 0), "");
    qd.SetPrintToAsn1(&printed, -1);
    EXPECT_EQ(qd.GetAsn1TagContents("count", dir, labelType), "05");
    EXPECT_TRUE(qd.Asn1BerTagExists("count", dir));
    EXPECT_EQ(qd.GetAsn1ListSearch(0, "count"), "count");
    qd.SetPrintToAsn1(&printed, 0);
    EXPECT_EQ(qd.GetAsn1ListSearch(0, "count"), "");
}

TEST_F(BerPrintTest, SavedParameterTable) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorvan-savepara-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "para.txt";
    std::ofstream(path) << "# table\nignored line\n:SAVE_PARA\n1 0 count other\n2 4 v\n3 0\n"
                           "# comment\n\n7 3 05\n:END\n9 0 count\n";
    printed.SetParaFilePath(path.string());
    PrintLabelledCount();
    EXPECT_EQ(printed.GetAsn1SavedParaData(1, 1), "Num");
    EXPECT_EQ(printed.GetAsn1SavedParaData(1, 3), "05");
    EXPECT_EQ(printed.GetAsn1SavedParaData(2, 0), "");
    EXPECT_EQ(printed.GetAsn1SavedParaData(3, 0), "");  // "05" alone labels no entry
    EXPECT_EQ(printed.GetAsn1SavedParaData(4, 0), "");
    std::filesystem::remove_all(folder);
}

// The rows are kept from message to message while the file stays as it was;
// a rewrite (of the same size too), a replacement or a removal is seen by
// the next message.
TEST_F(BerPrintTest, SavedParameterTableFollowsItsFile) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quorvan-savepara-kept-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "para.txt";
    printed.SetParaFilePath(path.string());
    const auto firstRowType = [&] {
        PrintLabelledCount();
        return printed.GetAsn1SavedParaData(1, 1);
    };
    int step = 0;
    const auto rewrite = [&](const char* text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // Later than any earlier write, as an edit a moment later would be.
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++step));
    };
    const auto replace = [&](const char* text) {
        const auto fresh = folder / "fresh.txt";
        std::ofstream(fresh, std::ios::binary) << text;
        std::filesystem::rename(fresh, path);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string type;
    };
    const Step steps[] = {
        {"first read", [&] { rewrite(":SAVE_PARA\n1 0 count\n"); }, "Num"},
        {"unchanged file, rows kept", [] {}, "Num"},
        {"same size, other name", [&] { rewrite(":SAVE_PARA\n1 0 other\n"); }, ""},
        {"replaced by another file", [&] { replace(":SAVE_PARA\n1 0 count\n"); }, "Num"},
        {"removed", [&] { std::filesystem::remove(path); }, ""},
        {"written again", [&] { rewrite(":SAVE_PARA\n1 0 x count\n"); }, "Num"},
    };
    for (const Step& st : steps) {
        st.change();
        EXPECT_EQ(firstRowType(), st.type) << st.what;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// A value nested `depth` deep: SEQUENCEs around one INTEGER, with definite
// lengths (long forms as needed) or indefinite ones.
std::string DeepValue(int depth, bool indefinite) {
    std::string inner = "020105";
    for (int k = 0; k < depth; ++k) {
        if (indefinite) {
            inner = "3080" + inner + "0000";
            continue;
        }
        const std::size_t n = inner.size() / 2;
        char length[20];  // "82" and up to 16 hex digits
        if (n < 0x80)
            std::snprintf(length, sizeof length, "%02zX", n);
        else if (n < 0x100)
            std::snprintf(length, sizeof length, "81%02zX", n);
        else
            std::snprintf(length, sizeof length, "82%04zX", n);
        inner = "30" + std::string(length) + inner;
    }
    return inner;
}

}  // namespace

// Nesting beyond the limit is reported once and the rest of that value is
// one entry: the list, and so every printout of it, stays in proportion to
// the octets however deep the value goes. What follows the deep value is
// decoded as usual.
TEST_F(BerTagListTest, NestingBeyondTheLimitIsPassedOver) {
    const int limit = quorvan::kBerNestingLimit;
    for (const bool indefinite : {false, true}) {
        for (const int depth : {limit, limit + 1, 4000}) {
            SCOPED_TRACE(std::to_string(depth) + (indefinite ? " indefinite" : " definite"));
            host.ClearText();
            List(DeepValue(depth, indefinite) + "0101FF");
            ASSERT_EQ(walk, -1);
            EXPECT_NE(verify, 2);
            const int deep = depth > limit;
            // The constructors up to the limit, the one passed over (or the
            // INTEGER), their end-of-contents, and the BOOLEAN after them.
            const int expected = limit + 1 + (indefinite ? limit : 0) + 1;
            EXPECT_EQ(list.TagCount(), expected);
            const std::string error = "Error : BER value nested deeper than " +
                                      std::to_string(limit) +
                                      " levels. The rest of the value is not decoded.";
            EXPECT_EQ(host.Text().find(error) != std::string::npos, deep != 0) << host.Text();
            EXPECT_EQ(host.Text().find(error), host.Text().rfind(error));
            const BerTagEntry& last = E(list.TagCount() - 1);
            EXPECT_EQ(last.strTagHex, "01");
            EXPECT_EQ(last.intLevel, 0);
            EXPECT_EQ(E(limit).intLevel, limit);
        }
    }
}

// With the result output suppressed the printouts print nothing, yet the
// interpreted walk still visits every entry (its cursor ends on the last, as
// after a printed walk); with the output back the same list prints in full.
TEST_F(BerPrintTest, SuppressedOutputPrintsNothingButWalksTheList) {
    qd.SetSuppressResultFileOutput(true);
    printed.StoreHexOctetString("3080300602010504010A00000000");
    printed.DecodeBER();
    printed.VerifyBER();
    sink.Clear();
    printed.PrintBER();
    printed.PrintInterpretedBER();
    EXPECT_EQ(sink.Text(), "");
    EXPECT_EQ(printed.InterpretationCursor(), printed.TagCount() - 1);
    qd.SetSuppressResultFileOutput(false);
    const std::string text = printout(printed);
    EXPECT_NE(text.find("Tag (#0)"), std::string::npos);
    EXPECT_NE(text.find("Unused EOC Tags"), std::string::npos);
}

// The walk of a list stored from the message buffer marks the octets it
// reads there (identifiers, lengths and contents, at the list's offset),
// and no octet past the data.
TEST_F(BerPrintTest, WalkMarksTheOctetsItReads) {
    struct Case {
        const char* hex;  // the message
        int start;        // the list's octets: start to stop
        int stop;
        const char* marked;  // per octet of the message and two past it
    };
    const Case cases[] = {
        // The list within the message (its last octet starts no entry).
        {"A1300302010500B2", 1, 6, "01111100--"},
        {"30800201050000", 0, 6, "1111111--"},  // an indefinite value and its end
        {"3003020305", 0, 4, "11111--"},        // contents cut at the end
        {"0283", 0, 1, "11--"},                 // length octets past the data
        {"1F810100", 0, 3, "1111--"},           // a three-octet identifier
        {"1F818102", 0, 3, "1110--"},           // an identifier too wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        std::vector<std::uint8_t> octets;
        for (std::size_t i = 0; i + 1 < std::string_view(c.hex).size(); i += 2) {
            octets.push_back(
                static_cast<std::uint8_t>(std::stoi(std::string(c.hex + i, 2), nullptr, 16)));
        }
        const int size = static_cast<int>(octets.size());
        qd.Reset_arrayOctetAccounting(0, size + 2);
        qd.SaveArrayByte(octets, size);
        printed.StoreOctets(c.start, c.stop, octets);
        printed.DecodeBER();
        std::string marked;
        for (int k = 0; k < size + 2; ++k) {
            marked += qd.Get_arrayOctetAccounting(k) != 0 ? '1' : '0';
        }
        std::string expected = c.marked;
        std::replace(expected.begin(), expected.end(), '-', '0');
        EXPECT_EQ(marked, expected);
    }
}
