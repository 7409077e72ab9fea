// Data lines of a signal trace: word formats, the three layouts, Palvex
// packing, the end-of-stage facts, leading skips and the keep limit.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

using quorvan::DataLineFacts;
using quorvan::HandleSignalDataLine;

class SignalDataLinesTest : public SignalTraceFixture {
  protected:
    // A row whose single stage has just seen its head line.
    void StartSingle(RowSpec spec) {
        Config(":SIGNAL_SETUP_RESET");
        AddRow(spec);
        auto& row = Row(0);
        row.partFlags = {true, false, false, false};
        row.firstDataLine = true;
        row.dataLines = true;
        row.dataContinues = true;
    }
    std::string Octets() {
        const auto& row = Row(0);
        std::string text;
        for (const std::uint8_t octet : row.octets) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", octet);
            if (!text.empty()) text += ' ';
            text += hex;
        }
        return text;
    }
};

TEST_F(SignalDataLinesTest, WordFormatsAndLayouts) {
    const struct {
        const char* format;
        const char* palvex;
        const char* line;
        const char* octets;
    } cases[] = {
        {"N", "N", "H'0012,H'3456,H'789A", "12 00 56 34 9A 78"},
        {"Y", "N", "H'0012,H'3456,H'789A", "12 56 9A"},
        {"2", "N", "  H'0012, H'3456,H'789A  ", "12 00 56 34 9A 78"},
        {"3", "N", "H'123456", "34 12 00"},
        {"3", "N", "H'123456,", "34 12 00"},
        {"4", "N", "H'123456,", "56 34 12 00"},
        {"4", "N", "H'1,", ""},  // a word shorter than four characters ends the line
        {"Y", "N", "H'12,H'3,H'45", "12"},
        {"9", "N", "H'0012,", ""},  // an unknown format takes nothing
        // "WITH:" and one word.
        {"N", "N", "WITH: H'0102", "02 01"},
        {"N", "N", "WITH: H'0102,H'0304", "02 01 04 03"},
        // Words separated by blanks only; Palvex rows pack pairs.
        {"N", "N", "H'0012 H'0034 H'0056", "12 00 34 00 56 00"},
        {"N", "Y", "H'0012 H'0034 H'0056 H'0078", "12 34 56 78"},
        {"N", "Y", "H'0012 H'0034 H'0056", "12 34 56 00"},
    };
    for (const auto& c : cases) {
        RowSpec spec;
        spec.format = c.format;
        spec.palvex = c.palvex;
        StartSingle(spec);
        ui.ClearBoxes();
        const DataLineFacts facts = HandleSignalDataLine(qd, 0, c.line);
        EXPECT_TRUE(facts.taken) << c.line;
        EXPECT_EQ(Octets(), c.octets) << c.format << " " << c.line;
        EXPECT_EQ(
            ui.Boxes().size(),
            std::string(c.line) == "H'0012 H'0034 H'0056" && std::string(c.palvex) == "Y" ? 1u : 0u)
            << c.line;
    }
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Warning : PALVEX Signal contains odd number of octets in line = H'0012 H'0034 "
              "H'0056\r\n                 Signal -  SIGA \r\n\r\nAdding an extra octet 0x00 "
              "at the end of the line.");
}

TEST_F(SignalDataLinesTest, NonHexLinesAreDiscarded) {
    for (const char* line : {"H'00a2,H'0001", "H'0012,\tH'0034", "H'0012,H'00G4", "H'12;"}) {
        StartSingle({});
        ui.ClearBoxes();
        const DataLineFacts facts = HandleSignalDataLine(qd, 0, line);
        EXPECT_FALSE(facts.taken) << line;
        EXPECT_TRUE(Row(0).octets.empty()) << line;
        ASSERT_EQ(ui.Boxes().size(), 1u) << line;
        EXPECT_EQ(ui.Boxes()[0].title, "Non Hexadecimal Characters in Signal Data");
        EXPECT_EQ(ui.Boxes()[0].text,
                  "Error : line contains non Hex characters.\r\n\r\nLine "
                  "Number : 0\r\n\r\nLine = '" +
                      std::string(line) + "'\r\n\r\nDiscarding this line.");
    }
    // " WITH" without "WITH:" and with FROM or TO is no data, without a box.
    StartSingle({});
    ui.ClearBoxes();
    EXPECT_FALSE(HandleSignalDataLine(qd, 0, "SIG WITH DATA FROM H'12").taken);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(SignalDataLinesTest, EndOfStageFacts) {
    const struct {
        bool firstLine;
        int stage;  // 0 single, 1 initial, 3 end
        const char* line;
        bool comma, last, final;
    } cases[] = {
        {true, 0, "H'01,H'02,", true, false, false},
        {true, 0, "H'01,H'02", false, true, false},  // one line with commas
        {true, 0, "H'01", false, false, false},      // one word: not the last line yet
        {false, 0, "H'01", false, true, true},
        {true, 1, "H'01,H'02", false, false, false},  // first line of a segment
        {false, 1, "H'01,H'02", false, true, false},
        {false, 3, "H'01,H'02", false, true, true},
        {false, 3, "H'01,H'02,", true, false, false},
    };
    for (const auto& c : cases) {
        StartSingle({});
        auto& row = Row(0);
        row.partFlags = {};
        row.partFlags[static_cast<std::size_t>(c.stage)] = true;
        row.firstDataLine = c.firstLine;
        const DataLineFacts facts = HandleSignalDataLine(qd, 0, c.line);
        EXPECT_EQ(facts.endsWithComma, c.comma) << c.line;
        EXPECT_EQ(facts.last, c.last) << c.firstLine << c.stage << c.line;
        EXPECT_EQ(facts.final, c.final) << c.firstLine << c.stage << c.line;
        EXPECT_FALSE(Row(0).firstDataLine);
    }
}

TEST_F(SignalDataLinesTest, SkipSpreadOverLinesAndTheKeepLimit) {
    RowSpec spec;
    spec.names = "- SIGI SIGS -";
    spec.skips = "0 3 0 0";
    spec.keeps = "5 0 0";
    StartSingle(spec);
    auto& st = State();
    ASSERT_EQ(st.store.SaveBlockSigName(qd, "B", " SIGI ", 0, false, 0), 0);
    Row(0).partFlags = {false, true, false, false};
    HandleSignalDataLine(qd, 0, "H'01,H'02,");
    EXPECT_EQ(Row(0).skipped, 2);
    HandleSignalDataLine(qd, 0, "H'03,H'04,H'05,H'06,H'07,");
    EXPECT_EQ(Row(0).skipped, 3);
    EXPECT_EQ(Row(0).stageOctets, 7);
    // The pointer comes from the stage's first two octets, 0201.
    EXPECT_EQ(st.rpPointer, "513");
    // Keep 5 of the stage's 7 octets: the last two held go, once.
    quorvan::ApplySignalKeepLimit(qd, 0);
    quorvan::ApplySignalKeepLimit(qd, 0);
    st.store.MarkAllSignalsCompleted();
    ASSERT_EQ(st.store.FindCompleteSignal(true), 0);
    std::string octets;
    st.store.GetOctet(octets);
    EXPECT_EQ(octets, "0405");
}

// A single signal keeps 501 octets; the rest is counted as dropped and never
// written past the row's store.
TEST_F(SignalDataLinesTest, SingleSignalStoreLimit) {
    StartSingle({});
    std::string line;
    for (int i = 0; i < 510; ++i) line += "H'AB,";
    HandleSignalDataLine(qd, 0, line);
    EXPECT_EQ(Row(0).octets.size(), 501u);
    EXPECT_EQ(Row(0).octetsDropped, 9);
}

}  // namespace
}  // namespace signaltest
