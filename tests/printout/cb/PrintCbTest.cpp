// PRINT CB and PRINT VAR LAD printouts: the print setup lines, the readers'
// collection of the words, and the output of what was collected.
#include <string>
#include <vector>

#include "printout/cb/CbSignalHooks.h"
#include "printout/cb/PrintCb.h"
#include "printout/PrintoutConfigSeam.h"
#include "printout/PrintoutSessionSeam.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptHost.h"
#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

using quorvan::CbCollection;
using quorvan::PrintCbState;

class PrintCbTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        Config(":MTP3_USER ITU 5 ISUP");
        std::int16_t flag = -1;
        quorvan::InitPrintCbModule(qd);
        quorvan::ClearTraceHit(qd, flag);
        Config(":PRINT_LAD_VAR_SETUP_RESET");
        S().cb = CbCollection{};
    }
    PrintCbState& S() { return quorvan::GetPrintCbState(qd); }
    CbCollection& Cb() { return S().cb; }
    std::vector<std::string> Cells() { return Cb().cells; }

    // A signal trace hit: trace head, the signal's name and its data.
    void Hit(const std::string& signal = "SIGA", const std::string& data = "H'0006,H'0010") {
        quorvan::SetCbTraceHead(qd, "ON OUTSIG");
        quorvan::SetCbSignalName(qd, signal);
        quorvan::AddCbSignalData(qd, data);
    }
    // Applies the only PRINT CB setup line.
    std::int16_t ApplyLine(const std::string& items) {
        Config(":PRINT_CB_SETUP_RESET");
        Config(":PRINT_CB_SETUP " + items);
        return quorvan::ApplyPrintCbSetup(qd, 0);
    }
    // Starts a PRINT CB collection with the setup line for SIGA.
    void StartPrintCb(const std::string& items) {
        Config(":PRINT_CB_SETUP_RESET");
        Config(":PRINT_CB_SETUP SIGNAL=SIGA," + items);
        Hit();
        Feed({"BLKA  CB POINTER H'0100 IN DR10"});
        ASSERT_TRUE(Cb().printCbActive);
    }
};

// ---- Setup lines ----

TEST_F(PrintCbTest, SetupTables) {
    for (int i = 1; i <= 6; ++i) Config(":PRINT_CB_SETUP SIGNAL=S" + std::to_string(i));
    Config(":PRINT_LAD_VAR_SETUP signal=lower");
    ASSERT_EQ(S().setup.printCb.size(), 6u);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(S().setup.printCb[i - 1], "SIGNAL=S" + std::to_string(i));
    ASSERT_EQ(S().setup.varLad, std::vector<std::string>{"SIGNAL=LOWER"});
    Config(":PRINT_LAD_VAR_SETUP_RESET");
    EXPECT_TRUE(S().setup.varLad.empty());
    EXPECT_EQ(S().setup.printCb.size(), 6u);
    Config(":PRINT_CB_SETUP_RESET");
    EXPECT_TRUE(S().setup.printCb.empty());
}

TEST_F(PrintCbTest, AppliedItems) {
    struct Case {
        const char* items;
        std::int16_t answer;
        std::int32_t start;
        std::int32_t count;
        bool asn1;
    };
    S().registers.Set("DR8", "001F");
    const Case cases[] = {
        {"SIGNAL=S1,STARTOCTETPROTOCOL=2,CBDATASTARTINDEX=DR8+1,INDEXCOUNT=Dorvant,"
         "OCTETSPERWORD=2,OCTETPOSITION=H0LS",
         -1, 32, 32, true},
        {"BYTECOUNT=5,OCTETSPERWORD=2,STARTOCTETPROTOCOL=1", -1, 0, 4, false},
        {"BYTECOUNT=7,OCTETSPERWORD=2,STARTOCTETPROTOCOL=1", -1, 0, 4, false},
        {"BYTECOUNT=7,OCTETSPERWORD=1,STARTOCTETPROTOCOL=1", -1, 0, 7, false},
        {"CBDATASTARTINDEX=10,CBDATAENDINDEX=0X13,STARTOCTETPROTOCOL=1", -1, 10, 10, false},
        {"STARTOCTETPROTOCOL=253,INDEXCOUNT=20", -1, 0, 20, false},
        {"CBDATASTARTINDEX = 3 , LASTINDEX = DR8, STARTOCTETPROTOCOL = 0", -1, 3, 32, false},
        {"DATASTARTAFTERINDEX=DR8,INDEXCOUNT=DR8*2+2", 0, 32, 64, false},
        // No valid protocol: no collection.
        {"CBDATASTARTINDEX=5,STARTOCTETPROTOCOL=X1", 0, 5, 0, false},
        // An invalid value ends the walk.
        {"INDEXCOUNT=7,CBDATASTARTINDEX=Q9,STARTOCTETPROTOCOL=1", 0, 0, 7, false},
    };
    for (const Case& c : cases) {
        Cb() = CbCollection{};
        EXPECT_EQ(ApplyLine(c.items), c.answer) << c.items;
        EXPECT_EQ(Cb().start, c.start) << c.items;
        EXPECT_EQ(Cb().count, c.count) << c.items;
        EXPECT_EQ(Cb().asn1Length, c.asn1) << c.items;
    }
    Cb() = CbCollection{};
    ApplyLine("STARTOCTETPROTOCOL=253");
    EXPECT_TRUE(Cb().wholeWord);
    EXPECT_EQ(Cb().octetsPerWord, 2);
    EXPECT_EQ(Cb().count, 4096);
}

// A value is an expression only when it holds numbers, register names, the
// four operators, brackets and AND: nothing else is evaluated.
TEST_F(PrintCbTest, SetupExpressions) {
    S().registers.Set("DR1", "10");
    S().registers.Set("WR2", "3");
    struct Case {
        const char* text;
        std::int16_t evaluated;
        std::int64_t value;
    };
    for (const Case c :
         {Case{"DR1+1", -1, 17}, Case{"(DR1-WR2)*2", -1, 26}, Case{"DR1 AND 7+1", -1, 0},
          Case{"DR1/4", -1, 4}, Case{"-3", -1, -3}, Case{"DR5+1", -1, 1}, Case{"12", 0, 0},
          Case{"DR1", 0, 0}, Case{"FILEOPEN+1", 0, 0}, Case{"DR1/0", 0, 0}, Case{"DR1+", 0, 0},
          Case{"\"DR1\"+2", -1, 18}}) {
        std::int64_t value = 0;
        EXPECT_EQ(quorvan::EvaluateSetupExpression(qd, c.text, value), c.evaluated) << c.text;
        if (c.evaluated == -1) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(PrintCbTest, LinePickedForTheHit) {
    Config(":PRINT_CB_SETUP SIGNAL=SIGA,STARTOCTETPROTOCOL=1,INDEXCOUNT=1");
    Config(":PRINT_CB_SETUP SIGNAL=SIGAB,STARTOCTETPROTOCOL=1,INDEXCOUNT=5");
    Config(":PRINT_CB_SETUP SIGNAL=SIGA,STARTOCTETPROTOCOL=1,INDEXCOUNT=2");
    Config(":PRINT_CB_SETUP SIGNAL = SIGA , BLOCK = BLKA, STARTOCTETPROTOCOL=1,INDEXCOUNT=3");
    Config(
        ":PRINT_CB_SETUP SIGNAL=SIGA,BLOCK=BLKA,CBPOINTERIN=DR7,STARTOCTETPROTOCOL=1,"
        "INDEXCOUNT=4");
    Hit();
    EXPECT_EQ(quorvan::SelectPrintCbSetup(qd), -1);  // no block: the first line
    EXPECT_EQ(Cb().count, 1);
    S().hit.block = "BLKA";
    EXPECT_EQ(quorvan::SelectPrintCbSetup(qd), -1);  // the first line of the block
    EXPECT_EQ(Cb().count, 3);
    S().hit.cbPointerRegister = "DR7";
    EXPECT_EQ(quorvan::SelectPrintCbSetup(qd), -1);
    EXPECT_EQ(Cb().count, 4);
    // SIGNAL=SIGA is not a line written for SIGAB.
    Hit("SIGAB");
    EXPECT_EQ(quorvan::SelectPrintCbSetup(qd), -1);
    EXPECT_EQ(Cb().count, 5);
    Hit("SIGX");
    EXPECT_EQ(quorvan::SelectPrintCbSetup(qd), 0);
    // The signal data become PR0 and DR0 on.
    Hit("SIGA", "H'0006,H'0010, H'0020");
    quorvan::SelectPrintCbSetup(qd);
    const auto& r = S().registers;
    EXPECT_EQ(r.Value(static_cast<std::size_t>(r.Find("PR0"))), "0006");
    EXPECT_EQ(r.Value(static_cast<std::size_t>(r.Find("DR1"))), "0020");
}

TEST_F(PrintCbTest, VarSaveKeepsTheValue) {
    S().registers.Set("DR2", "1F");
    ApplyLine("VARSAVE=MSGID-DR2,STARTOCTETPROTOCOL=1");
    EXPECT_EQ(quorvan::ProgramHost(qd).VarRead("CBSIP", "MSGID"), "31");
    ApplyLine("VARSAVE=MSGID-200");
    EXPECT_EQ(quorvan::ProgramHost(qd).VarRead("CBSIP", "MSGID"), "200");
    // Without "-", the walk ends: the protocol after it is not taken.
    EXPECT_EQ(ApplyLine("VARSAVE=MSGID,STARTOCTETPROTOCOL=1"), 0);
}

// ---- Collecting ----

TEST_F(PrintCbTest, WordsOfAPrintCbPrintout) {
    struct Case {
        const char* items;
        std::vector<std::string> cells;
        bool endsOnTheLine;
    };
    const Case cases[] = {
        {"STARTOCTETPROTOCOL=1,CBDATASTARTINDEX=16,INDEXCOUNT=2,OCTETSPERWORD=1,"
         "OCTETPOSITION=H0LS",
         {"34", "78"},
         true},
        {"STARTOCTETPROTOCOL=1,CBDATASTARTINDEX=16,INDEXCOUNT=4,OCTETSPERWORD=2,"
         "OCTETPOSITION=H0MS",
         {"12", "34", "56", "78"},
         true},
        {"STARTOCTETPROTOCOL=1,CBDATASTARTINDEX=17,INDEXCOUNT=3,OCTETSPERWORD=2,"
         "OCTETPOSITION=H0LS",
         {"78", "56"},
         false},
    };
    for (const Case& c : cases) {
        StartPrintCb(c.items);
        qd.SetPrintCbDebug(true);  // the cells are listed; nothing decodes them twice
        Feed({"  H'0010: H'1234 H'5678"});
        EXPECT_EQ(Cb().printCbActive, !c.endsOnTheLine) << c.items;
        if (!c.endsOnTheLine) Feed({""});
        EXPECT_FALSE(Cb().printCbActive);
        EXPECT_EQ(Cells(), c.cells) << c.items;
        qd.SetPrintCbDebug(false);
    }
    // A first data line without an address starts at word 0.
    StartPrintCb(
        "STARTOCTETPROTOCOL=1,CBDATASTARTINDEX=1,INDEXCOUNT=2,OCTETSPERWORD=1,"
        "OCTETPOSITION=H0MS");
    Feed({"H'0A00, H'0B00, H'0C00"});
    EXPECT_EQ(Cells(), (std::vector<std::string>{"0B", "0C"}));
}

TEST_F(PrintCbTest, StopAtZeroOctet) {
    StartPrintCb("STARTOCTETPROTOCOL=1,DATAENDSATZEROBYTE,OCTETSPERWORD=2,OCTETPOSITION=H0MS");
    Feed({"H'0000: H'1234 H'4100"});
    EXPECT_TRUE(Cb().printCbActive);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"12", "34", "41"}));
    Feed({"H'0002: H'9999"});  // the next word ends the collection
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"12", "34", "41"}));
    // Ended by the printout's end: reported, and what was collected is output.
    StartPrintCb("STARTOCTETPROTOCOL=1,DATAENDSATZEROBYTE,OCTETSPERWORD=2,OCTETPOSITION=H0MS");
    sink.Clear();
    Feed({"H'0000: H'4100", ""});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_TRUE(HasLine("Error: End of PRINT CB printout reached before complete data was read."));
    EXPECT_EQ(Cells(), std::vector<std::string>{"41"});
}

// An empty line always ends a printout; it reports only when units are missing.
TEST_F(PrintCbTest, EmptyLineEndsThePrintout) {
    for (const int missing : {0, 1, 2}) {
        StartPrintCb("STARTOCTETPROTOCOL=1,INDEXCOUNT=" + std::to_string(3 + missing) +
                     ",OCTETSPERWORD=1,OCTETPOSITION=H0MS");
        S().reportsSilenced = false;
        const std::size_t boxes = ui.Boxes().size();
        Feed({"H'0000: H'0100 H'0200 H'0300", ""});
        EXPECT_FALSE(Cb().printCbActive) << missing;
        EXPECT_EQ(ui.Boxes().size(), boxes + (missing > 0 ? 1u : 0u)) << missing;
        // Later lines are no longer swallowed.
        State().currentTraceType = 0;
        Feed({"ON INSIG"});
        EXPECT_EQ(State().currentTraceType, 2) << missing;
    }
}

TEST_F(PrintCbTest, TraceHeadEndsTheCollectionWithoutOutput) {
    StartPrintCb("STARTOCTETPROTOCOL=1,INDEXCOUNT=8,OCTETSPERWORD=1,OCTETPOSITION=H0MS");
    sink.Clear();
    Feed({"H'0000: H'0100 H'0200", "ON INSIG", "H'0002: H'0300", ""});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(sink.Text().find("(MTPL3)"), std::string::npos);
}

TEST_F(PrintCbTest, Asn1LengthMode) {
    // A BER element of 20 octets: 32 octets are read, n is cut to 20.
    std::string element = "H'3012";
    for (int i = 0; i < 9; ++i) element += " H'0400";
    element += " H'0000";
    std::string more;
    for (int i = 0; i < 8; ++i) more += " H'0000";
    StartPrintCb("STARTOCTETPROTOCOL=2,INDEXCOUNT=Dorvant,OCTETSPERWORD=2,OCTETPOSITION=H0MS");
    qd.SetPrintCbDebug(true);
    Feed({"H'0000: " + element + more});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(Cells().size(), 20u);
    EXPECT_EQ(Cb().count, 20);

    // An element longer than the first 32 octets: 512, then 1024.
    StartPrintCb("STARTOCTETPROTOCOL=2,INDEXCOUNT=Dorvant,OCTETSPERWORD=2,OCTETPOSITION=H0MS");
    std::string words = "H'0000: H'3082 H'0300";  // 772 contents octets
    for (int i = 0; i < 14; ++i) words += " H'0000";
    Feed({words});
    EXPECT_TRUE(Cb().printCbActive);
    EXPECT_EQ(Cb().count, 512);
    std::string block;
    for (int i = 0; i < 240; ++i) block += " H'0000";
    Feed({"H'0010:" + block});
    EXPECT_EQ(Cb().count, 1024);
    Feed({"H'0100:" + block, "H'01F0:" + block});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(Cells().size(), 772u);
}

TEST_F(PrintCbTest, VarLadPrintoutWithLeadingNullOctets) {
    Config(
        ":PRINT_LAD_VAR_SETUP SIGNAL=SIGA,STARTOCTETPROTOCOL=2,INDEXCOUNT=Dorvant,"
        "OCTETSPERWORD=1,OCTETPOSITION=H0MS,DELNULLLEADOCTETS,DATASTARTINDEX=1");
    Hit();
    // The heading is the printout's first line (its word lies before the start).
    Feed({"BLKA  LAD H'0010 VAR DATA"});
    ASSERT_TRUE(Cb().varLadActive);
    std::vector<std::string> octets = {"00", "00", "00", "62", "03", "48", "01", "01"};
    while (octets.size() < 40) octets.push_back("00");
    for (std::size_t i = 0; i < octets.size() && Cb().varLadActive; ++i) {
        char index[8];
        std::snprintf(index, sizeof index, "%X", static_cast<unsigned>(i + 1));
        Feed({"BLKA DATA(H'" + std::string(index) + ")= H'" + octets[i] + "00"});
    }
    EXPECT_FALSE(Cb().varLadActive);
    EXPECT_EQ(Cb().leadingNulls, 3);
    EXPECT_EQ(Cells().size(), 8u);
    // The element alone is decoded.
    EXPECT_NE(sink.Text().find("Length indicator for parameter DATA                        : 5"),
              std::string::npos)
        << sink.Text();
}

TEST_F(PrintCbTest, OnIaHits) {
    Config(
        ":PRINT_CB_SETUP IA=1234,BLOCK=BLKB,STARTOCTETPROTOCOL=1,INDEXCOUNT=2,"
        "OCTETSPERWORD=1,CBDATASTARTINDEX=DR3");
    // A CB POINTER line without its IA line matches no setup line.
    Feed({"ON IA", "BLKB  CB POINTER H'0100 IN DR10"});
    EXPECT_FALSE(Cb().printCbActive);
    Feed({"ON IA", "77 BLKB IA H'1234", "BLKB  DR3=H'0 002", "BLKC  DR4=H'0005"});
    EXPECT_EQ(S().hit.block, "BLKB");
    EXPECT_EQ(S().hit.instructionAddress, "1234");
    ASSERT_EQ(BoxTexts().size(), 2u);  // both readers see the register line of another block
    EXPECT_TRUE(BoxTexts()[0].starts_with("Error : While storing CPU register values"));
    Feed({"BLKB  CB POINTER H'0100 IN DR10"});
    EXPECT_TRUE(Cb().printCbActive);
    EXPECT_EQ(Cb().start, 2);
    qd.SetPrintCbDebug(true);
    Feed({"H'0000: H'1100 H'2200 H'3300 H'4400"});
    EXPECT_EQ(Cells(), (std::vector<std::string>{"33", "44"}));
}

// A First Free Position beyond the cell store: 4096 words and one error line.
TEST_F(PrintCbTest, PemricBufferBeyondTheStore) {
    StartPrintCb("STARTOCTETPROTOCOL=253");
    qd.SetPrintCbDebug(false);
    std::vector<std::string> lines;
    std::string line = "H'0000: H'0001 H'0002 H'0003 H'0004 H'0005 H'0006 H'2000";
    Feed({line});
    EXPECT_EQ(Cb().count, 0x2000);
    std::string block;
    for (int i = 0; i < 64; ++i) block += " H'0000";
    for (int w = 7; w < 4200 && Cb().printCbActive; w += 64) Feed({block});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(Cells().size(), 4096u);
    std::size_t errors = 0;
    for (const auto& l : SplitLines(sink.Text())) {
        if (l.starts_with("Error : Communication buffer longer than the cell store")) ++errors;
    }
    EXPECT_EQ(errors, 1u);
}

// ---- Output ----

TEST_F(PrintCbTest, RawDecodeOutput) {
    // Protocol 0 and 100 both go to MTP from the SIO.
    for (const char* protocol : {"0", "100"}) {
        StartPrintCb(std::string("STARTOCTETPROTOCOL=") + protocol +
                     ",INDEXCOUNT=5,OCTETSPERWORD=1,OCTETPOSITION=H0MS");
        sink.Clear();
        Feed({"H'0000: H'8500 H'0100 H'4000 H'0000 H'0000"});
        EXPECT_EQ(Signals(), std::vector<std::string>{"04 00 85 01 40 00 00"}) << protocol;
    }
    // Protocol 2 with direction R: ":DIR_IN", TCAP.
    StartPrintCb("STARTOCTETPROTOCOL=2,MESSAGEDIRECTION=R,INDEXCOUNT=5,OCTETSPERWORD=1");
    sink.Clear();
    Feed({"H'0000: H'6200 H'0300 H'4800 H'0100 H'0100"});
    EXPECT_NE(sink.Text().find("DATA - ITU TCAP :"), std::string::npos) << sink.Text();
    EXPECT_NE(sink.Text().find("otid - Tag"), std::string::npos) << sink.Text();
    EXPECT_EQ(qd.GetRawDecodeMode(), 0);
}

TEST_F(PrintCbTest, SipPointerList) {
    struct Case {
        std::size_t octets;
        std::string word9;
        std::string word37;
    };
    for (const Case& c :
         {Case{76, "H'1312, 4882", "H'4B4A, 19274"}, Case{30, "H'1312, 4882", "H', 0"}}) {
        Cb() = CbCollection{};
        for (std::size_t i = 0; i < c.octets; ++i) {
            char cell[4];
            std::snprintf(cell, sizeof cell, "%02X", static_cast<unsigned>(i));
            Cb().cells.push_back(cell);
        }
        sink.Clear();
        quorvan::DecodeCbSipMessage(qd, Cb().cells.size());
        std::vector<std::string> sip;
        for (const auto& l : SplitLines(sink.Text())) {
            if (l.starts_with("(SIP)")) sip.push_back(l);
        }
        ASSERT_EQ(sip.size(), 29u);
        EXPECT_NE(sip[0].find("Body pointer"), std::string::npos);
        EXPECT_TRUE(sip[0].ends_with(c.word9)) << sip[0];
        EXPECT_NE(sip[1].find("Request or Respone line pointer"), std::string::npos);
        EXPECT_TRUE(sip[28].ends_with(c.word37)) << sip[28];
    }
}

TEST_F(PrintCbTest, DebugScriptOnlyFillsTheBuffer) {
    StartPrintCb(
        "STARTOCTETPROTOCOL=1,DEBUGSCRIPT,INDEXCOUNT=5,OCTETSPERWORD=1,"
        "OCTETPOSITION=H0MS");
    qd.ClearMessageBuffer();
    sink.Clear();
    Feed({"H'0000: H'0A00 H'0B00 H'0C00 H'0D00 H'0E00"});
    EXPECT_FALSE(Cb().printCbActive);
    EXPECT_EQ(qd.MessageOctets()[0], 0x0A);
    EXPECT_EQ(qd.MessageOctets()[4], 0x0E);
    EXPECT_EQ(SplitLines(sink.Text()).size(), 1u);  // the echoed line only
}

TEST_F(PrintCbTest, DebugListing) {
    StartPrintCb("STARTOCTETPROTOCOL=1,DEBUGSCRIPT,INDEXCOUNT=2,OCTETSPERWORD=1");
    qd.SetPrintCbDebug(true);
    sink.Clear();
    Feed({"H'0000: H'0A00 H'0B00"});
    for (const char* line :
         {"PRINT CB Setup", " Last Signal = SIGA", " Index Count = 2", " Octets Per CB Index = 1",
          " Number of Octet Read from CB = 2", "CPU Registers in Last Signal", " PR0 = H'0006",
          " DR0 = H'0010", "CB Data", " CB Data Octets : ", "                  0A 0B "}) {
        EXPECT_TRUE(HasLine(line)) << line << "\n" << sink.Text();
    }
}

}  // namespace
}  // namespace signaltest

namespace signaltest {
namespace {

// A trace head, a signal whose first data word is the start index, a CB
// POINTER line and the PRINT CB printout of the buffer, decoded end to end.
TEST_F(PrintCbTest, GoldenPrintout) {
    const auto input = hubtest::ReadGolden("../../printout/golden/print_cb.txt");
    ASSERT_TRUE(input.has_value());
    qd.SetSendSignalValid(true);
    for (const std::string& line : SplitLines(*input)) qd.WriteLineToDecoder(line);
    qd.WriteLineToDecoder(std::string(), true);
    EXPECT_TRUE(hubtest::MatchesGolden(sink.Text(), "../../printout/golden/print_cb.out.txt"));
}

}  // namespace
}  // namespace signaltest
