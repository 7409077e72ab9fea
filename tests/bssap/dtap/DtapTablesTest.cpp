// The DTAP tables and the DTAP dialect of the table-file reader: sections,
// keys, lengths, faulty lines, the one loading until a reset, the table
// paths and what a reading keeps from the one before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "platform/ProgramFolder.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

struct Read {
    DtapTableSet tables;
    bool loaded = false;
};

Read ReadText(const std::string& text) {
    Read r;
    ClearDtapTables(r.tables);
    std::istringstream in(text);
    r.loaded = ReadDtapTableText(r.tables, in);
    return r;
}

const MessageIeList* ListOf(const DtapTableSet& t, int type, int pd, DtapListKind kind) {
    return t.List(type, pd, kind);
}

TEST(DtapTableText, SetupLinesOpenListsAndAddEntries) {
    const Read r = ReadText(
        ":DTAP\n:IE \n5 8 <LOCATION UPDATING REQUEST>\n:IEI \nC 23 V <Mobile identity>\n"
        ":IESETUP \nIE 5 8 LU_REQUEST\nIEI 23 O TLV <Mobile identity>\n"
        "IE 5 8 LU_REQUEST 2msc\nIEI 23 m lv\n:END\n");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.tables.MessageName(8, 5), "LOCATION UPDATING REQUEST");
    EXPECT_EQ(r.tables.MessageName(8, 3), "Unknown DTAP IE");
    const MessageIeList* common = ListOf(r.tables, 8, 5, DtapListKind::kCommon);
    ASSERT_NE(common, nullptr);
    ASSERT_EQ(common->count, 1);
    const DtapIeEntry& e = r.tables.entries[static_cast<std::size_t>(common->first)];
    EXPECT_EQ(e.iei, 23);
    EXPECT_EQ(e.presence, "O");
    EXPECT_EQ(e.format, kIeT | kIeL | kIeV);
    EXPECT_EQ(r.tables.EntryName(e), "Mobile identity");
    // Lower-case words are accepted; a four-token line prints its IEI's name.
    const MessageIeList* toMsc = ListOf(r.tables, 8, 5, DtapListKind::kToMsc);
    ASSERT_NE(toMsc, nullptr);
    ASSERT_EQ(toMsc->count, 1);
    const DtapIeEntry& f = r.tables.entries[static_cast<std::size_t>(toMsc->first)];
    EXPECT_EQ(f.presence, "M");
    EXPECT_EQ(f.format, kIeL | kIeV);
    EXPECT_EQ(r.tables.EntryName(f), "Mobile identity");
    EXPECT_EQ(ListOf(r.tables, 8, 5, DtapListKind::kToMs), nullptr);
}

TEST(DtapTableText, KeysLengthsAndPdDefinitions) {
    const Read r = ReadText(
        ":DTAP\n:IEI \nC 259 0.5 <Identity type>\nc 300 v <Setup container>\n"
        "C 19 5 <LAI>\n3 52 1 <Signal>\nC 52 V <Emergency number list>\n"
        ":IEIMAP \nc-23 2023 MI\n5-23 2041 MI\n15-4 2004 BC\n:IEIDECODE \n6-17 <cm2.txt>\n:END\n");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.tables.FixedLength(259, 5), 0.5);
    EXPECT_EQ(r.tables.FixedLength(300, 5), 0);
    EXPECT_FALSE(r.tables.iei[300].fixed);
    EXPECT_EQ(r.tables.FixedLength(19, 5), 5);
    // The PD-specific definition first, the common one for other PDs.
    EXPECT_EQ(r.tables.FixedLength(52, 3), 1);
    EXPECT_EQ(r.tables.FixedLength(52, 5), 0);
    // c-23 fills every PD; the later 5-23 overwrites PD 5.
    for (int pd = 0; pd < kDtapPds; ++pd)
        EXPECT_EQ(r.tables.DecodeNumber(23, pd), pd == 5 ? 2041 : 2023) << pd;
    EXPECT_EQ(r.tables.DecodeNumber(4, 15), 2004);
    EXPECT_EQ(r.tables.DecodeNumber(4, 14), 0);
    EXPECT_EQ(r.tables.Script(17, 6), "cm2.txt");
    EXPECT_EQ(r.tables.Script(17, 5), "-");
}

// Texts that read without a fault, or stop at their faulty line.
struct FaultCase {
    const char* what;
    const char* text;
    bool loaded;
};

const FaultCase kFaultCases[] = {
    {"minimal", ":DTAP\n:IE \n5 1 <A>\n:END\n", true},
    {":IE twice in a row", ":DTAP\n:IE \n:IE \n", false},
    {":IEIMAP twice in a row", ":DTAP\n:IEIMAP \n:IEIMAP \n5-1 2001 X\n", true},
    {":IEIDECODE twice", ":DTAP\n:IEIDECODE \n:IEIDECODE \n", true},
    {":IESETUP after itself", ":DTAP\n:IESETUP \n:IESETUP \n", false},
    {"second :DTAP without list section", ":DTAP\n:IEIMAP \n:DTAP\n", false},
    {"second :DTAP after :IE", ":DTAP\n:IE \n:DTAP\n", true},
    {"message line of two tokens", ":DTAP\n:IE \n5 1\n", false},
    {"PD 16", ":DTAP\n:IE \n16 1 <A>\n", false},
    {"type 101", ":DTAP\n:IE \n5 101 <A>\n", false},
    {"type 100", ":DTAP\n:IE \n5 100 <A>\n", true},
    {":IEI of three tokens", ":DTAP\n:IEI \nC 4 V\n", false},
    {"IEI 401", ":DTAP\n:IEI \nC 401 V <A>\n", false},
    {"negative length", ":DTAP\n:IEI \nC 4 -1 <A>\n", false},
    {"IE line of three tokens", ":DTAP\n:IESETUP \nIE 5 1\n", false},
    {"list word other", ":DTAP\n:IESETUP \nIE 5 1 A BOTH\n", false},
    {"entry IEI 0", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 0 O TV <A>\n", false},
    {"entry IEI 400", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 400 O TV <A>\n", false},
    {"entry IEI 399", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 399 O TV <A>\n", true},
    {"presence R", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 R TLV <A>\n", false},
    {"format TDV", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 O TDV <A>\n", false},
    {"OR at the end", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 M TLV <A> OR\n", true},
    {"other first word", ":DTAP\n:IESETUP \nIe 5 1 A\n", false},
    {"key 05-23", ":DTAP\n:IEIMAP \n05-23 2023 X\n", false},
    {"key 16-23", ":DTAP\n:IEIMAP \n16-23 2023 X\n", false},
    {"key without dash", ":DTAP\n:IEIMAP \n523 2023 X\n", false},
    {"key dash first", ":DTAP\n:IEIMAP \n-23 2023 X\n", false},
    {"key IEI 401", ":DTAP\n:IEIMAP \nC-401 2023 X\n", false},
    {"map of four tokens", ":DTAP\n:IEIMAP \nC-4 2004 X Y\n", false},
    {"number beyond 16 bits", ":DTAP\n:IEIMAP \nC-4 40000 X\n", false},
    {"script of three tokens", ":DTAP\n:IEIDECODE \nC-4 a.txt b\n", false},
    {"22 tokens", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 O TLV a b c d e f g h i j k l m n o p q r\n",
     false},
    {"21 tokens", ":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 O TLV a b c d e f g h i j k l m n o p q\n",
     true},
    {"lines after :END", ":DTAP\n:END\n:IE \n:IE \nrubbish\n", true},
    {"comment and blank lines", "# :IE \n\n   \n:DTAP\n", true},
};

class DtapFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DtapFaultTest, LoadsOrStops) {
    EXPECT_EQ(ReadText(GetParam().text).loaded, GetParam().loaded) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, DtapFaultTest, ::testing::ValuesIn(kFaultCases));

TEST(DtapTableText, FaultyLineKeepsWhatCameBeforeAndItsOwnParts) {
    const Read r = ReadText(":DTAP\n:IE \n5 1 <A>\n5 2 <B>\n5 3 <C> extra\n5 4 <D>\n");
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.tables.MessageName(1, 5), "A");
    EXPECT_EQ(r.tables.MessageName(2, 5), "B");
    EXPECT_EQ(r.tables.MessageName(4, 5), "Unknown DTAP IE");
    // An IESETUP entry line whose list was opened stays in that list.
    const Read s = ReadText(":DTAP\n:IESETUP \nIE 5 1 A\nIEI 4 O TLV <A>\nIEI 4 X TLV <B>\n");
    EXPECT_FALSE(s.loaded);
    EXPECT_EQ(ListOf(s.tables, 1, 5, DtapListKind::kCommon)->count, 1);
}

TEST(DtapTableText, UnderlineAnywhereAlsoAfterEnd) {
    EXPECT_TRUE(ReadText(":UNDERLINE_MSG_PARA_NAME\n:DTAP\n").tables.underline);
    EXPECT_TRUE(ReadText(":DTAP\n:END\n:UNDERLINE_MSG_PARA_NAME\n").tables.underline);
    EXPECT_FALSE(ReadText("# :UNDERLINE_MSG_PARA_NAME\n:DTAP\n").tables.underline);
    // In a section that reads data it is a faulty data line, but still counts.
    const Read r = ReadText(":DTAP\n:IE \n:UNDERLINE_MSG_PARA_NAME\n");
    EXPECT_FALSE(r.loaded);
    EXPECT_TRUE(r.tables.underline);
}

TEST(DtapTableText, IeidecodeHeaderClearsEveryScript) {
    const Read r = ReadText(":DTAP\n:IEIDECODE \nC-4 a.txt\n:IEIMAP \n:IEIDECODE \n5-8 b.txt\n");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.tables.Script(4, 5), "-");
    EXPECT_EQ(r.tables.Script(8, 5), "b.txt");
}

class DtapTableLoading : public BssapTest {
  protected:
    void UseDtap(std::string_view text, const std::string& name = "DTAP.ICF") {
        SetDtapConfigPath(qd, 1, WriteFile(name, text));
        ResetDtapTables(qd);
    }
    void UseDtapWithoutReset(std::string_view text) {
        SetDtapConfigPath(qd, 1, WriteFile("DTAP.ICF", text));
    }
    // A CM service accept (PD 5, type 33) through the engine.
    std::string MessageTypeValue() {
        ClearOutput();
        Lay(0, "02 05 21");
        DecodeDtap(qd, IeCellsFrom(qd, 0), 2, "", 0, "BSSAP");
        for (const Line& l : Lines()) {
            if (l.label == "Message Type") return l.value;
        }
        return {};
    }
};

TEST_F(DtapTableLoading, WithoutAPathNothingLoads) {
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = Unknown DTAP Message");
    EXPECT_FALSE(GetDtapTables(qd).loaded);
    EXPECT_TRUE(GetDtapTables(qd).initialised);
}

TEST_F(DtapTableLoading, OneLoadingUntilTheNextReset) {
    UseDtap(":DTAP\n:IE \n5 33 <CM SERVICE ACCEPT>\n5 34 <A> <B>\n5 35 <C>\n");
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = CM SERVICE ACCEPT");
    EXPECT_FALSE(GetDtapTables(qd).loaded);
    // Mended file: not read again while the tables stay initialised.
    UseDtapWithoutReset(":DTAP\n:IE \n5 33 <ACCEPTED>\n");
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = CM SERVICE ACCEPT");
    ResetDtapTables(qd);
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = ACCEPTED");
    EXPECT_TRUE(GetDtapTables(qd).loaded);
}

TEST_F(DtapTableLoading, ConfigurationPaths) {
    const std::string program = platform::ProgramFolder().string();
    SetDtapConfigPath(qd, 2, "CDMADTAP");
    EXPECT_EQ(GetDtapTables(qd).cdmaPath, "\\ICF\\BSS\\CDMA\\CDMADTAP.ICF");
    EXPECT_EQ(GetDtapTables(qd).cdmaFolder, "\\ICF\\BSS\\CDMA");
    SetDtapConfigPath(qd, 1, "anything.icf");
    EXPECT_EQ(GetDtapTables(qd).gsmPath, "\\ICF\\BSS\\GSM\\DTAP.ICF");
    SetDtapConfigPath(qd, 1, program + "\\TABLES\\MY.ICF");
    EXPECT_EQ(GetDtapTables(qd).gsmPath, program + "\\TABLES\\MY.ICF");
    EXPECT_EQ(GetDtapTables(qd).gsmFolder, program + "\\TABLES");
    SetDtapConfigPath(qd, 3, "X\\Y.ICF");
    EXPECT_EQ(GetDtapTables(qd).gsmPath, program + "\\TABLES\\MY.ICF");
}

TEST_F(DtapTableLoading, CdmaReadsItsFileIntoClearedTablesKeepingMapsAndPdLengths) {
    SetDtapConfigPath(qd, 1,
                      WriteFile("GSM.ICF",
                                ":DTAP\n:IE \n5 33 <GSM NAME>\n:IEI \n5 300 2 <X>\n"
                                ":IEIMAP \n5-300 2300 X\n"));
    SetDtapConfigPath(qd, 2, WriteFile("CDMA.ICF", ":DTAP\n:IE \n5 34 <CDMA NAME>\n"));
    ResetDtapTables(qd);
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = GSM NAME");
    qd.SetCdmaBssEnabled(true);
    qd.SetCdmaBss(true);
    ClearOutput();
    Lay(0, "03 05 00 21");
    DecodeDtap(qd, IeCellsFrom(qd, 0), 3, "", 0, "BSSAP");
    const DtapTableSet& t = GetDtapTables(qd);
    EXPECT_TRUE(t.loaded);
    EXPECT_EQ(t.MessageName(33, 5), "Unknown DTAP IE");
    EXPECT_EQ(t.MessageName(34, 5), "CDMA NAME");
    EXPECT_EQ(t.DecodeNumber(300, 5), 2300);
    EXPECT_EQ(t.FixedLength(300, 5), 2);
}

TEST_F(DtapTableLoading, LatestPdDefinitionWinsAndRereadingAddsNoCopies) {
    SetDtapConfigPath(qd, 1, WriteFile("GSM.ICF", ":DTAP\n:IEI \n5 300 2 <X>\n6 300 3 <Y>\n"));
    SetDtapConfigPath(qd, 2, WriteFile("CDMA.ICF", ":DTAP\n:IEI \n5 300 4 <X>\n"));
    ResetDtapTables(qd);
    MessageTypeValue();
    qd.SetCdmaBssEnabled(true);
    qd.SetCdmaBss(true);
    MessageTypeValue();
    const DtapTableSet& t = GetDtapTables(qd);
    EXPECT_EQ(t.FixedLength(300, 5), 4);  // the later reading
    EXPECT_EQ(t.FixedLength(300, 6), 3);  // only the earlier file had it
    qd.SetCdmaBss(false);
    MessageTypeValue();
    qd.SetCdmaBss(false);
    MessageTypeValue();
    EXPECT_EQ(t.FixedLength(300, 5), 2);
    EXPECT_EQ(t.pdIeis.size(), 2U);
}

// The preparation from the text held in memory gives what the file's
// preparation gives, faulty and empty text included.
TEST_F(DtapTableLoading, TextInMemoryPreparesAsTheFile) {
    const std::string_view texts[] = {
        ":DTAP\n:IE \n5 33 <CM SERVICE ACCEPT>\n:IEI \n5 300 2 <X>\n",
        ":DTAP\n:IE \n5 33 <CM SERVICE ACCEPT>\n5 34 <A> <B>\n",
        ":DTAP\n:IEI \n5 300 2 <X>\n",
        "",
    };
    for (const std::string_view text : texts) {
        UseDtap(text);
        const std::string fromFile = MessageTypeValue();
        const bool loadedFromFile = GetDtapTables(qd).loaded;
        const double lengthFromFile = GetDtapTables(qd).FixedLength(300, 5);
        SetDtapConfigPath(qd, 1, (platform::ProgramFolder() / "NONE" / "DTAP.ICF").string());
        ResetDtapTables(qd);
        std::istringstream in{std::string(text)};
        PrepareDtapTablesFromText(qd, in);
        EXPECT_EQ(MessageTypeValue(), fromFile) << text;
        EXPECT_EQ(GetDtapTables(qd).loaded, loadedFromFile) << text;
        EXPECT_EQ(GetDtapTables(qd).FixedLength(300, 5), lengthFromFile) << text;
    }
}

TEST_F(DtapTableLoading, ShippedFileLoads) {
    SetDtapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/DTAP.ICF");
    ResetDtapTables(qd);
    EXPECT_EQ(MessageTypeValue(), "..100001, 33 = CM SERVICE ACCEPT");
    EXPECT_TRUE(GetDtapTables(qd).loaded);
}

}  // namespace
}  // namespace quorvan::bssaptest
