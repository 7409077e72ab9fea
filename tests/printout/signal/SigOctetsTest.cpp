// The store of segmented signals: slots by block, name and trace type or by
// RP number and pointer, growth, completion and the octet count string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "printout/signal/SigOctets.h"

namespace {

using quorvan::CSigOctets;

class SigOctetsTest : public ::testing::Test {
  protected:
    void SetUp() override { qd.SetOutputSink(&sink); }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    void Save(const std::string& octets) {
        for (std::size_t i = 0; i + 1 < octets.size(); i += 3)
            store.SaveOctet(qd, octets.substr(i, 2));
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // The octets of the next complete signal, "" when there is none.
    std::string TakeNext(bool first) {
        if (store.FindCompleteSignal(first) == -1) return {};
        std::string octets;
        store.GetOctet(octets);
        store.ClearSignal();
        return octets;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
    CSigOctets store;
};

TEST_F(SigOctetsTest, OctetCountString) {
    const struct {
        const char* held;
        const char* count;
        std::int16_t answer;
        const char* box;  // nullptr: none
    } cases[] = {
        // Octets from 2 on: 5, less the 2 length octets = 3 = 3 + 0 * 256.
        {"0A 0B 03 00 AA BB CC", "-S2M2O1O2", -1, nullptr},
        {"0A 0B 03 00 AA BB", "-S2M2O1O2", 0, nullptr},
        {"0A 0B 03 00", "-S2M1A1O1O2", 0, nullptr},
        {"0A 0B 03 00 AA", "-S2M1A1O1O2", -1, nullptr},
        // The length octets reversed in significance: 0x0300 octets.
        {"0A 0B 03 00 AA BB CC", "-S2M2O2O1", 0, nullptr},
        // Significance 5: the fifth octet counts 2^32, held in 64 bits.
        {"00 00 00 00 00 01 AA", "-S1O1O2O3O4O5", 0, nullptr},
        // A length octet beyond those held counts 0, with the box.
        {"05", "-S0O1O2", 0, "Error : Hex string length less than octet length reading"},
        {"01", "-S0O1O2", -1, "Error : Hex string length less than octet length reading"},
        // Invalid strings: the box and 0, whatever the octets.
        {"00 AA", "-SXO1", 0, "Error : Signal Octet Count String is invalid. -SXO1"},
        {"00 AA", "-S0", 0, "Error : Signal Octet Count String is invalid. -S0"},
        {"00 AA", "-S0O0", 0, "Error : Signal Octet Count String is invalid. -S0O0"},
        {"00 AA", "-S0O6", 0, "Error : Signal Octet Count String is invalid. -S0O6"},
        {"00 AA", "-S0O1O1O1O1O1O1O1", 0,
         "Error : Signal Octet Count String is invalid. -S0O1O1O1O1O1O1O1"},
        {"00 AA", "-S0M1", 0, "Error : Signal Octet Count String is invalid. -S0M1"},
        {"00 AA", "-S0O1X", 0, "Error : Signal Octet Count String is invalid. -S0O1X"},
        // Six length octets are the most; the empty string and a missing
        // "-S" evaluate nothing.
        {"00 00 00 00 00 00 00", "-S0O1O1O1O1O1O1", -1, nullptr},
        {"00 AA", "", 0, nullptr},
        {"00 AA", "O1", 0, nullptr},
    };
    for (const auto& c : cases) {
        CSigOctets fresh;
        store = fresh;
        ui.ClearBoxes();
        ASSERT_EQ(store.SaveBlockSigName(qd, "B", " S ", 0, false, 1), 0);
        Save(c.held);
        EXPECT_EQ(store.IsOctetCountReached(qd, c.count), c.answer) << c.held << " " << c.count;
        if (c.box == nullptr) {
            EXPECT_TRUE(ui.Boxes().empty()) << c.count;
        } else {
            ASSERT_EQ(ui.Boxes().size(), 1u) << c.count;
            EXPECT_EQ(ui.Boxes()[0].text, c.box);
        }
        EXPECT_EQ(store.FindCompleteSignal(true), c.answer == -1 ? 0 : -1) << c.count;
    }
    // Without a current slot nothing is evaluated.
    store.DropCurrent();
    EXPECT_EQ(store.IsOctetCountReached(qd, "-S0O1"), 0);
}

TEST_F(SigOctetsTest, SevenSignalsGrowTheStoreKeepingTheFirstSix) {
    EXPECT_EQ(store.SlotCount(), 6u);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(store.SaveBlockSigName(qd, "B" + std::to_string(i), " S ", 0, false, 1), 0);
        Save("0" + std::to_string(i));
    }
    EXPECT_EQ(store.SlotCount(), 11u);
    store.MarkAllSignalsCompleted();
    std::vector<std::string> taken;
    for (std::string s = TakeNext(true); !s.empty(); s = TakeNext(false)) taken.push_back(s);
    EXPECT_EQ(taken, (std::vector<std::string>{"00", "01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(store.FindCompleteSignal(true), -1);
}

TEST_F(SigOctetsTest, DuplicateInitialSegment) {
    ASSERT_EQ(store.SaveBlockSigName(qd, "BLKA", " SIGI ", 3, false, 2), 0);
    Save("11");
    // Another trace type or row is another signal.
    ASSERT_EQ(store.SaveBlockSigName(qd, "BLKA", " SIGI ", 3, false, 1), 0);
    ASSERT_EQ(store.SaveBlockSigName(qd, "BLKA", " SIGI ", 4, false, 2), 0);
    EXPECT_EQ(store.FindCompleteSignal(true), -1);

    EXPECT_EQ(store.SaveBlockSigName(qd, "BLKA", " SIGI ", 3, false, 2), -1);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : Initial signal ' SIGI ' already stored for block 'BLKA'.\r\n\r\n"
              "Input line number : 0");
    EXPECT_NE(sink.Text().find("Error : Initial signal ' SIGI ' already stored for block "
                               "'BLKA'.\r\nDecoding previous instance of incomplete signal\r\n"),
              std::string::npos);
    EXPECT_EQ(store.FindCompleteSignal(true), 3);
    std::string octets;
    store.GetOctet(octets);
    EXPECT_EQ(octets, "11");

    // Without error reports: no box, the lines still.
    qd.SetReportError(false);
    ui.ClearBoxes();
    EXPECT_EQ(store.SaveBlockSigName(qd, "BLKA", " SIGI ", 4, false, 2), -1);
    EXPECT_TRUE(ui.Boxes().empty());

    // An RP incoming initial segment always takes a new slot.
    EXPECT_EQ(store.SaveBlockSigName(qd, "BLKR", " RPI ", 5, true, 2), 0);
    EXPECT_EQ(store.SaveBlockSigName(qd, "BLKR", " RPI ", 5, true, 2), 0);
}

TEST_F(SigOctetsTest, FindsMakeCurrentAndSetTheCompleteFlag) {
    ASSERT_EQ(store.SaveBlockSigName(qd, "A", " S ", 1, false, 1), 0);
    Save("01");
    ASSERT_EQ(store.SaveBlockSigName(qd, "B", " S ", 1, false, 1), 0);
    Save("02");

    store.FindBlockSigName("A", " S ", false, 1, true);
    Save("0A");
    EXPECT_EQ(store.FindCompleteSignal(true), 1);
    // Found again with 0: no longer complete.
    store.FindBlockSigName("A", " S ", false, 1, false);
    EXPECT_EQ(store.FindCompleteSignal(true), -1);
    // A trace type that differs finds nothing, and the octet is dropped.
    store.FindBlockSigName("B", " S ", false, 2, true);
    EXPECT_FALSE(store.HasCurrent());
    Save("FF");
    // An RP incoming find by name never finds.
    store.FindBlockSigName("B", " S ", true, 1, true);
    EXPECT_FALSE(store.HasCurrent());

    // RP number and pointer.
    store.SaveRPandPointer(qd, "", "", "7", "258");
    EXPECT_EQ(ui.Boxes().size(), 1u);  // no current slot
    ASSERT_EQ(store.SaveBlockSigName(qd, "R", " I ", 2, true, 5), 0);
    store.SaveRPandPointer(qd, "", "", "7", "258");
    Save("33");
    store.FindBlockInitSigRPandPtr("R", " I ", "7", "259", true);
    EXPECT_FALSE(store.HasCurrent());
    store.FindBlockInitSigRPandPtr("R", " I ", "7", "258", true);
    Save("44");
    // Keep limit: the last octets go, never more than held.
    store.ReduceOctets(5);
    store.ReduceOctets(1);

    store.MarkAllSignalsCompleted();
    EXPECT_EQ(TakeNext(true), "010A");
    EXPECT_EQ(TakeNext(false), "02");
    EXPECT_EQ(store.GetSigTraceType(), 0);  // the cleared slot
    EXPECT_EQ(store.FindCompleteSignal(false), 2);
    EXPECT_EQ(store.GetSigTraceType(), 5);
    EXPECT_EQ(TakeNext(false), "33");
    EXPECT_EQ(TakeNext(false), "");
}

TEST_F(SigOctetsTest, OctetTexts) {
    ASSERT_EQ(store.SaveBlockSigName(qd, "A", " S ", 1, false, 1), 0);
    store.SaveOctet(qd, "7");
    store.SaveOctet(qd, "");
    store.SaveOctet(qd, "123");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Error: Signal Octet is blank",
                                        "Error: Signal Octet more that two characters long. "
                                        "Octet = 123"}));
    store.MarkAllSignalsCompleted();
    EXPECT_EQ(TakeNext(true), "0700");
}

// A slot never holds more than the message buffer; the rest is counted.
TEST_F(SigOctetsTest, SlotHoldsAtMostTheMessageBuffer) {
    ASSERT_EQ(store.SaveBlockSigName(qd, "A", " S ", 1, false, 1), 0);
    for (std::size_t i = 0; i < CSigOctets::kSlotOctets + 3; ++i) store.SaveOctet(qd, "AB");
    store.MarkAllSignalsCompleted();
    ASSERT_EQ(store.FindCompleteSignal(true), 1);
    std::string octets;
    store.GetOctet(octets);
    EXPECT_EQ(octets.size(), 2 * CSigOctets::kSlotOctets);
    EXPECT_EQ(store.GetDroppedOctets(), 3);
}

}  // namespace
