// Value-to-text tables: lookups with their fallback, ranges, the reverse
// lookup and the printed line of a bit field.
#include <gtest/gtest.h>

#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"

namespace {

using quorvan::BitValueStyle;
using quorvan::LookupText;
using quorvan::RangeText;
using quorvan::ValueText;

constexpr ValueText kNames[] = {
    {0, "Zero"}, {3, "Three"}, {255, "Last"}, {3, "Second three"}, {-1, "Minus one"}};
constexpr RangeText kRanges[] = {{0, 9, "Digit"}, {10, 10, "Ten"}, {8, 20, "Overlapping"}};

TEST(ValueTextTest, LookupGivesTheFirstMatchOrTheFallback) {
    struct Case {
        std::int64_t value;
        std::string_view text;
    };
    for (const Case c : {Case{0, "Zero"}, Case{3, "Three"}, Case{255, "Last"},
                         Case{-1, "Minus one"}, Case{1, "Spare"}, Case{256, "Spare"}}) {
        EXPECT_EQ(LookupText(kNames, c.value, "Spare"), c.text) << c.value;
    }
    EXPECT_EQ(LookupText(kNames, 7), "") << "the fallback is empty unless given";
    EXPECT_EQ(quorvan::FindValueText(kNames, 7), nullptr);
    EXPECT_EQ(LookupText(std::span<const ValueText>{}, 0, "Empty"), "Empty");
}

TEST(ValueTextTest, RangesIncludeBothEndsAndTheFirstRowWins) {
    struct Case {
        std::int64_t value;
        std::string_view text;
    };
    for (const Case c :
         {Case{0, "Digit"}, Case{9, "Digit"}, Case{10, "Ten"}, Case{11, "Overlapping"},
          Case{20, "Overlapping"}, Case{21, "Reserved"}, Case{-1, "Reserved"}}) {
        EXPECT_EQ(LookupText(kRanges, c.value, "Reserved"), c.text) << c.value;
    }
}

TEST(ValueTextTest, ReverseLookupFindsTheValueOfAnExactText) {
    EXPECT_EQ(quorvan::LookupValue(kNames, "Three"), 3);
    EXPECT_EQ(quorvan::LookupValue(kNames, "Last"), 255);
    EXPECT_FALSE(quorvan::LookupValue(kNames, "three").has_value()) << "case counts";
    EXPECT_FALSE(quorvan::LookupValue(kNames, "").has_value());
}

TEST(ValueTextTest, BitFieldLineShowsMapValueAndTextAndMarksTheOctet) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    qd.SetOctetDecimal(5, 0x3C);  // 0011 1100: bits 2..5 hold 15, bits 0..1 hold 0
    EXPECT_EQ(quorvan::BitFieldText(qd, 5, 2, 5, kNames, "Spare"), "..1111.., 15, Spare");
    EXPECT_EQ(quorvan::BitFieldText(qd, 5, 0, 1, kNames, "Spare"), "......00, 0, Zero");
    EXPECT_EQ(quorvan::BitFieldText(qd, 5, 0, 7, kNames, "Spare", BitValueStyle::kHex),
              "00111100, 0x3C, Spare");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(5), -1);

    qd.SetOctetDecimal(6, 0x03);
    quorvan::PrintBitField(qd, " ", "Field", 6, 0, 7, kNames, "Spare");
    qd.PrintLine(" ", "Field", "00000011, 3, Three");
    const std::string text = sink.Text();
    const auto half = text.size() / 2;
    EXPECT_EQ(text.substr(0, half), text.substr(half)) << "the same line as the printer's own";
}

}  // namespace
