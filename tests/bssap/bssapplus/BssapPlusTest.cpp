// The BSSAP+ message engine: header lines, the walk to the last octet of the
// message, the routes of decoder numbers, the cell global identity, table
// paths and loading, and the entries from SCCP and the raw-decode input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/bssapplus/BssapPlus.h"
#include "framework/Handoff.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class BssapPlusEngine : public BssapTest {
  protected:
    void UsePlusTable(std::string_view text) {
        SetBssapPlusConfigPath(qd, 1, WriteFile("BSSAPP.ICF", text));
        GetBssapPlusState(qd).tables.loaded = false;
    }
    void UseShippedPlusTable() {
        SetBssapPlusConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/BSSAPP.ICF");
        GetBssapPlusState(qd).tables.loaded = false;
    }
    // The BSSAP+ message (length octet first) from octet 1 on.
    void DecodePlus(std::string_view hex) {
        Lay(1, hex);
        DecodeBssapPlus(qd, IeCellsFrom(qd, 1), " ");
    }
};

TEST_F(BssapPlusEngine, ShippedTableWalksToTheEndOfTheMessage) {
    UseShippedPlusTable();
    // The length octet says 7; the IMSI runs on past it, to the last octet.
    DecodePlus("07 12 01 08 29 47 80 00 00 00 00 01");
    const auto pairs = Pairs();
    ASSERT_GE(pairs.size(), 4U);
    EXPECT_THAT(
        std::vector<std::string>(pairs.begin(), pairs.begin() + 4),
        ElementsAre("Length Indicator = 0x07, 7", "Message Type = 18, BSSAP+-GPRS-DETACH-ACK",
                    "IMSI = Tag = 0x01", "Length Indicator = 8"));
    EXPECT_NE(sink.Text().find(
                  "ID Digits                                                : 274080000000010"),
              std::string::npos)
        << sink.Text();
    EXPECT_EQ(Lines().front().marker, "(BSSAP+)");
    // The protocol name stays set after the message.
    EXPECT_EQ(qd.GetProtocolName(), "BSSAP+");
    EXPECT_EQ(Indent(Lines()[0]), 2);
    EXPECT_EQ(Indent(Lines()[1]), 1);
    EXPECT_EQ(Indent(Lines()[2]), 2);
    EXPECT_EQ(Indent(Lines()[3]), 3);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(BssapPlusEngine, EveryShippedMessageAndElementIsNamed) {
    UseShippedPlusTable();
    DecodePlus("00 01");
    const IeTables& t = GetBssapPlusState(qd).tables;
    ASSERT_TRUE(t.loaded);
    int messages = 0;
    for (int type = 0; type < kIeCodes; ++type) {
        if (!t.messageDefined[static_cast<std::size_t>(type)]) continue;
        ++messages;
        EXPECT_TRUE(
            t.lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(IeListKind::kBoth)]
                .present)
            << type;
    }
    EXPECT_EQ(messages, 23);
    // Elements coded as in 48.008 or 24.008 go to those decoders (the VLR
    // and SGSN numbers to the BCD number's), every other element to its own.
    struct Case {
        int iei;
        int number;
    };
    const Case cases[] = {{1, 1008},  {3, 1009},  {4, 2260}, {13, 2272}, {14, 2023},
                          {15, 2258}, {24, 3024}, {2, 2094}, {8, 3008},  {31, 3031},
                          {5, 1036},  {6, 1056},  {9, 2094}};
    for (const Case& c : cases)
        EXPECT_EQ(t.map[static_cast<std::size_t>(c.iei)].decodeNumber, c.number) << c.iei;
}

int g_plusCalls = 0;
int RecordPlus(DecodeContext&, const ParameterCall&) {
    ++g_plusCalls;
    return 0;
}

TEST_F(BssapPlusEngine, NumbersGoToTheirTables) {
    RegisterDecodeNumber(kBssapPlusDispatcher, 777, RecordPlus);
    struct Case {
        int number;
        std::vector<std::string> lines;  // the value lines of the element
    };
    const std::vector<Case> cases = {
        // The BSSMAP cell identifier decoder.
        {1005,
         {"Octet 1 = 00000101, 0x05",
          "Cell Identification discrimination                     : ....0101, 5, Error = "
          "Unknown Cell Type",
          "Spare = 0000...., 0", "Octet 2 - Octet 5 = 0x00 0x01 0x00 0x02",
          "Octet 2 - Octet 5                                       : 0x00 0x01 0x00 0x02, Error "
          "= Unknown Cell Type"}},
        {500,
         {"Hex octets = Octet-1 to 5", "Octet-1 = 00000101, 0x05", "Octet-2 = 00000000, 0x00",
          "Octet-3 = 00000001, 0x01", "Octet-4 = 00000000, 0x00", "Octet-5 = 00000010, 0x02"}},
        {3500,
         {"Hex octets = Octet-1 to 5", "Octet-1 = 00000101, 0x05", "Octet-2 = 00000000, 0x00",
          "Octet-3 = 00000001, 0x01", "Octet-4 = 00000000, 0x00", "Octet-5 = 00000010, 0x02"}},
        {777, {}},
    };
    for (const Case& c : cases) {
        UsePlusTable(
            ":BSSAP\n:IE \n9 <Plus>\n:IESETUP \nIE 9 PLUS\nIEI 4 M TLV - <Cell>\n:IEIMAP \n4 " +
            std::to_string(c.number) + " X\n:END\n");
        ClearOutput();
        g_plusCalls = 0;
        DecodePlus("07 09 04 05 05 00 01 00 02");
        auto pairs = Pairs();
        ASSERT_GE(pairs.size(), 4U) << sink.Text();
        EXPECT_THAT(std::vector<std::string>(pairs.begin() + 4, pairs.end()),
                    ::testing::ElementsAreArray(c.lines))
            << c.number << "\n"
            << sink.Text();
        EXPECT_EQ(g_plusCalls, c.number == 777 ? 1 : 0);
    }
}

TEST_F(BssapPlusEngine, CellGlobalIdentity) {
    struct Case {
        int standard;  // 1 ANSI
        const char* value;
        const char* cgi;  // "" no line
    };
    const Case cases[] = {
        {2, "42 00 70 04 D2 00 16 2E", "240-07-1234-5678"},
        {1, "42 00 70 04 D2 00 16 2E", "240-007-1234-5678"},
        {1, "42 F0 70 04 D2 00 16 2E", "240-F07-1234-5678"},
        {2, "42 F0 70 04 D2 00 16 2E", "240-07-1234-5678"},
        // The seven octets of 29.018: a third MNC digit (the high half of
        // octet 2) follows the other two, whatever the standard.
        {2, "42 F0 70 04 D2 16 2E", "240-07-1234-5678"},
        {2, "42 00 70 04 D2 16 2E", "240-070-1234-5678"},
        {1, "42 10 10 04 D2 16 2E", "240-011-1234-5678"},
        {2, "42 00 70 04 D2 16", ""},
        {2, "42 00 70 04 D2 00 16 2E 00", ""},
    };
    for (const Case& c : cases) {
        qd.GetMTPData().mtp3Standard = c.standard;
        UsePlusTable(
            ":IESETUP \nIE 9 X\nIEI 24 M TLV - <Cell global identity>\nIEI 1 O TLV - "
            "<Next>\n:IEIMAP \n24 3024 C\n");
        ClearOutput();
        const int n = static_cast<int>(Octets(c.value).size());
        DecodePlus("00 09 18 " + (n < 16 ? std::string("0") : std::string()) +
                   std::string(1, "0123456789ABCDEF"[n]) + " " + c.value + " 01 01 07");
        const auto lines = Lines();
        std::vector<std::string> cgis;
        for (const Line& l : lines) {
            if (l.label == "CGI") cgis.push_back(l.value);
        }
        if (*c.cgi == '\0') {
            EXPECT_TRUE(cgis.empty()) << c.value;
        } else {
            EXPECT_THAT(cgis, ElementsAre(c.cgi)) << c.value;
        }
        // The walk goes on after the value.
        EXPECT_THAT(Pairs(), Contains("NEXT = Tag = 0x01")) << c.value;
    }
    // The decoder itself answers the length.
    Lay(20, "42 00 70 04 D2 00 16 2E");
    EXPECT_EQ(DecodeBssapPlusCgi(qd, CellRange(qd, 20, kToBufferEnd), 8, " "), 8);
    EXPECT_EQ(DecodeBssapPlusCgi(qd, CellRange(qd, 20, kToBufferEnd), 7, " "), 7);
}

// An erroneous message holding an erroneous message: the inner one is named,
// not walked again.
TEST_F(BssapPlusEngine, ErroneousMessageInsideOneIsNamedOnly) {
    UseShippedPlusTable();
    DecodePlus(
        "1C 1D 01 08 29 47 80 00 00 00 00 01 08 01 0C 1B 0C 1D 01 01 01 08 01 0C 1B 03 1D "
        "01 01");
    int named = 0;
    int causes = 0;
    for (const Line& l : Lines()) {
        named += l.label == "Erroneous Message Type" ? 1 : 0;
        causes += l.label == "Gs cause" ? 1 : 0;
    }
    EXPECT_EQ(named, 2) << sink.Text();
    EXPECT_EQ(causes, 2) << sink.Text();
}

TEST_F(BssapPlusEngine, ConfigurationPathsAndCdma) {
    struct Case {
        int kind;
        const char* value;
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {1, "BSSAPP.ICF", "\\ICF\\BSS\\GSM\\BSSAPP.ICF", "\\ICF\\BSS\\GSM"},
        {2, "ANY.ICF", "\\ICF\\BSS\\CDMA\\CDMABSSP.ICF", "\\ICF\\BSS\\CDMA"},
        {1, "/data/x/P.ICF", "/data/x/P.ICF", "/data/x"},
        {2, "C:\\x\\P.ICF", "C:\\x\\P.ICF", "C:\\x"},
    };
    for (const Case& c : cases) {
        SetBssapPlusConfigPath(qd, c.kind, c.value);
        const BssapPlusState& s = GetBssapPlusState(qd);
        EXPECT_EQ(c.kind == 1 ? s.gsmPath : s.cdmaPath, c.path) << c.value;
        EXPECT_EQ(c.kind == 1 ? s.gsmFolder : s.cdmaFolder, c.folder) << c.value;
    }
    SetBssapPlusConfigPath(qd, 3, "/other/C.ICF");
    EXPECT_EQ(GetBssapPlusState(qd).gsmPath, "/data/x/P.ICF");

    // The BSS type chooses the file at the first load; the BSS-type reset
    // does not reach loaded BSSAP+ tables.
    SetBssapPlusConfigPath(qd, 1, WriteFile("G.ICF", ":IE \n1 <Gsm Paging>\n"));
    SetBssapPlusConfigPath(qd, 2, WriteFile("C.ICF", ":IE \n1 <Cdma Paging>\n"));
    qd.SetCdmaBssEnabled(true);
    qd.SetCdmaBss(true);
    DecodePlus("01 01");
    EXPECT_THAT(Pairs(), Contains("Message Type = 1, CDMA PAGING"));
    qd.SetCdmaBss(false);
    ClearOutput();
    DecodePlus("01 01");
    EXPECT_THAT(Pairs(), Contains("Message Type = 1, CDMA PAGING"));
}

TEST_F(BssapPlusEngine, NotLoaded) {
    SetBssapPlusConfigPath(qd, 1, Folder() + "/missing.ICF");
    for (const bool report : {true, false}) {
        qd.SetReportError(report);
        ui.ClearBoxes();
        ClearOutput();
        DecodePlus("01 01");
        EXPECT_TRUE(sink.Text().empty());
        ASSERT_EQ(ui.Boxes().size(), report ? 1U : 0U);
        if (report) {
            EXPECT_EQ(ui.Boxes()[0].text, "Error : BSSAP+ COnfiguration not loaded.");
        }
    }
    // A faulty file is not loaded either; once mended it is read at the next message.
    UsePlusTable(":IE \n256 <X>\n");
    qd.SetReportError(true);
    ui.ClearBoxes();
    DecodePlus("01 01");
    EXPECT_FALSE(GetBssapPlusState(qd).tables.loaded);
    EXPECT_EQ(ui.Boxes().size(), 1U);
    WriteFile("BSSAPP.ICF", ":IE \n1 <Paging>\n");
    ClearOutput();
    DecodePlus("01 01");
    EXPECT_THAT(Pairs(), Contains("Message Type = 1, PAGING"));
}

// A faulty file fails at every message, with its box; mended at the same
// size with its time set back, the next message reads it.
TEST_F(BssapPlusEngine, AMendedFileIsReadAtTheNextMessage) {
    const std::string faulty = ":IE \n1 <Paging>\n256 <X>\n";
    const std::string mended = ":IE \n1 <Paging>\n2 <Yes>\n";
    ASSERT_EQ(faulty.size(), mended.size());
    UsePlusTable(faulty);
    const std::string path = GetBssapPlusState(qd).gsmPath;
    qd.SetReportError(true);
    for (int round = 0; round < 2; ++round) {
        ui.ClearBoxes();
        DecodePlus("01 01");
        EXPECT_FALSE(GetBssapPlusState(qd).tables.loaded) << round;
        EXPECT_EQ(ui.Boxes().size(), 1U) << round;
    }
    const auto time = std::filesystem::last_write_time(path);
    WriteFile("BSSAPP.ICF", mended);
    std::filesystem::last_write_time(path, time);
    ClearOutput();
    DecodePlus("01 02");
    EXPECT_THAT(Pairs(), Contains("Message Type = 2, YES"));
}

TEST_F(BssapPlusEngine, WideTablesAndNoUnderline) {
    // IEIs above 100 take decoder numbers and scripts like any other; the
    // underline keyword means nothing here.
    RegisterDecodeNumber(kBssapPlusDispatcher, 778, RecordPlus);
    UsePlusTable(
        ":UNDERLINE_MSG_PARA_NAME\n:BSSAP\n:IESETUP \nIE 9 X\nIEI 200 M TLV - <Wide>\n"
        ":IEIMAP \n200 778 W\n:IEIDECODE \n250 none.sb\n:END\n");
    g_plusCalls = 0;
    DecodePlus("00 09 C8 01 00");
    EXPECT_EQ(g_plusCalls, 1);
    EXPECT_TRUE(GetBssapPlusState(qd).tables.loaded);
    EXPECT_EQ(GetBssapPlusState(qd).tables.map[250].script, "none.sb");
    EXPECT_THAT(Pairs(), Not(Contains(::testing::StartsWith("----"))));
    EXPECT_THAT(Pairs(), Not(Contains(::testing::StartsWith("===="))));
}

TEST_F(BssapPlusEngine, ElementScriptsLieInTheTableFolder) {
    WriteFile("Show.sb",
              "Public Sub Show(ByVal intIndex As Integer, ByVal intLenInd As Integer, "
              "ByVal strTab As String)\r\n"
              "    Call QUORVANDECODER.PRINTLINE(strTab, \"Index\", intIndex)\r\n"
              "End Sub\r\n");
    UsePlusTable(
        ":IESETUP \nIE 9 X\nIEI 4 M TLV - <Cell>\n:IEIMAP \n4 3024 C\n:IEIDECODE \n"
        "4 Show.sb\n");
    DecodePlus("00 09 04 01 0A");
    EXPECT_THAT(Pairs(),
                ElementsAre("Length Indicator = 0x00, 0", "Message Type = 9, UNKNOWN BSS IE",
                            "CELL = Tag = 0x04", "Length Indicator = 1", "Index = 5"));
    EXPECT_EQ(GetBssapPlusScriptPath(qd, "Show.sb"), Folder() + "/Show.sb");
}

TEST_F(BssapPlusEngine, FromSccpAndFromTheRawDecodeInput) {
    UseShippedPlusTable();
    qd.SetPrintMsgDirAndTimestamp(-1);
    for (const char* line : {":RAW_DECODE_ON", ":START_BSSAP_PLUS",
                             "0E 01 08 29 47 80 00 00 00 00 01", "", ":RAW_DECODE_OFF"})
        qd.RawDecode(line);
    EXPECT_THAT(Pairs(), Contains("Message Type = 14, BSSAP+-ALERT-ACK")) << sink.Text();
    EXPECT_THAT(Pairs(), Contains("IMSI = Tag = 0x01"));
    EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
}  // namespace quorvan::bssaptest
