#include <gtest/gtest.h>

#include "asn1/TagData.h"

namespace {

using quorvan::CTagData;

TEST(TagData, EnumeratedListsNumberAndFindLabels) {
    CTagData t;
    for (const char* l : {"a", "b", "c"}) t.SaveEnumeratedLabelAndValue(l, 0, 0);
    t.EnumeratedLabelValueAuto();
    EXPECT_EQ(t.Get_EnumeratedLabel(2), "c");
    EXPECT_EQ(t.Get_EnumValueForValueLabel("c"), "2");
    EXPECT_EQ(t.GetEnumerationIndexLabel(3), "");
    EXPECT_EQ(t.intEnumeratedCurrArrSize, 5);

    CTagData given;
    given.SaveEnumeratedLabelAndValue("x", 7, -1);
    EXPECT_EQ(given.Get_EnumValueForValueLabel("x"), "");
    EXPECT_EQ(given.Get_EnumeratedLabel(7), "x");
}

TEST(TagData, ValueListsGrowInFivesAndKeepTheirOrder) {
    CTagData t;
    for (int i = 0; i < 12; ++i) t.SaveIntegerLabelAndValue("n" + std::to_string(i), i * 10);
    EXPECT_EQ(t.intIntegerArrIndex, 12);
    EXPECT_EQ(t.intIntegerCurrArrSize, 15);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(t.Get_IntegerLabel(i * 10), "n" + std::to_string(i));
    EXPECT_EQ(t.Get_IntegerLabel(5), "");
}

TEST(TagData, ResetAndInvalidate) {
    CTagData t;
    t.TagCode = 5;
    t.Asn1Type = "INTEGER";
    t.SaveEnumeratedLabelAndValue("a", 0, 0);
    t.SaveBitStringLabelAndValue("b", 0);
    t.Invalidate();
    EXPECT_EQ(t.TagCode, -1);
    EXPECT_EQ(t.TagClass, -1);
    EXPECT_EQ(t.TagForm, -1);
    EXPECT_EQ(t.GetEnumerationIndexLabel(0), "");
    EXPECT_EQ(t.Get_BitStringDefinitionLabelCount(), 1);  // only the ENUMERATED list is cleared
    t.Reset();
    EXPECT_EQ(t.TagCode, 0);
    EXPECT_EQ(t.Asn1Type, "");
}

TEST(TagData, CopyTakesTypeAndConstraintsOnly) {
    CTagData from;
    from.Asn1Type = "OCTET STRING";
    from.ValidAsn1Type = -1;
    from.SizeMax = "8";
    from.TagCode = 4;
    from.SaveIntegerLabelAndValue("x", 1);
    CTagData to;
    to.TagCode = 9;
    to.Copy(from);
    EXPECT_EQ(to.Asn1Type, "OCTET STRING");
    EXPECT_EQ(to.SizeMax, "8");
    EXPECT_EQ(to.TagCode, 9);
    EXPECT_EQ(to.Get_IntegerLabel(1), "");
}

TEST(TagData, NamedBitsCountFromTheFirstDataOctet) {
    CTagData t;
    t.SaveBitStringLabelAndValue("zero", 0);
    t.SaveBitStringLabelAndValue("seven", 7);
    t.SaveBitStringLabelAndValue("eight", 8);
    t.SaveBitStringLabelAndValue("forty", 40);
    t.SaveBitStringLabelAndValue(" ", 1);
    struct Case {
        const char* hex;
        const char* labels;
    };
    const Case cases[] = {
        {"0780", "zero"},          // one data octet, 7 unused bits
        {"00 81", "zero, seven"},  // the unused-bits octet is not data
        {"0080", "zero"},
        {"00 00 80", "eight"},
        {"00 00 00 00 00 00 80", "forty"},  // above bit 31
        {"00", ""},
        {"04 FF FF FF FF FF FF", "zero, seven, eight, forty"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.Get_BitStringLabel(c.hex), c.labels) << c.hex;
    }
    EXPECT_EQ(t.Get_BitStringLabelMaxlength(), 5);
    EXPECT_EQ(t.GetBitStringLabelOfBitNumber(9), "eight");
    EXPECT_EQ(t.Get_BitStringBitPosition(4), 40);
    EXPECT_EQ(t.Get_BitStringBitPosition(6), -1);
    EXPECT_EQ(t.Get_BitStringDefinitionLabelString(2), "seven");
    CTagData none;
    EXPECT_EQ(none.Get_BitStringLabel("0080"), "");
    EXPECT_EQ(none.Get_BitStringBitPosition(1), -1);
}

}  // namespace
