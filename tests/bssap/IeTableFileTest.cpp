// The reader of the BSS-dialect table files: sections, header errors, data
// lines, numbers and the first error that ends a read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "bssap/IeTableFile.h"
#include "tests/support/TestFolder.h"

namespace quorvan {
namespace {

struct ReadResult {
    IeTables tables;
    bool loaded = false;
    bool underline = false;
};

ReadResult Read(const std::string& text, const IeDialect& dialect = IeDialect{}) {
    ReadResult r;
    std::istringstream in(text);
    r.loaded = ReadIeTableText(r.tables, dialect, in, r.underline);
    return r;
}

const MessageIeList& List(const IeTables& t, int type, IeListKind kind) {
    return t.lists[static_cast<std::size_t>(type)][static_cast<std::size_t>(kind)];
}

TEST(IeTableFile, ExampleFileLoads) {
    const ReadResult r = Read(
        ":BSSAP\n:IE \n1 <ASSIGNMENT REQUEST>\n:IESETUP \nIE 1 ASSIGNMENT_REQUEST\n"
        "IEI 4 M TLV - Cause\n:IEIMAP \n4 1004 CAUSE\n:END\n");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.tables.messageName[1], "ASSIGNMENT REQUEST");
    EXPECT_TRUE(r.tables.messageDefined[1]);
    const MessageIeList& both = List(r.tables, 1, IeListKind::kBoth);
    ASSERT_TRUE(both.present);
    ASSERT_EQ(both.count, 1);
    const IeSetupEntry& e = r.tables.entries[static_cast<std::size_t>(both.first)];
    EXPECT_EQ(e.iei, 4);
    EXPECT_EQ(e.presence, "M");
    EXPECT_EQ(e.format, kIeT | kIeL | kIeV);
    EXPECT_EQ(r.tables.EntryName(e), "Cause");
    EXPECT_FALSE(e.alternative);
    EXPECT_EQ(r.tables.map[4].decodeNumber, 1004);
    EXPECT_EQ(r.tables.map[4].script, "-");
    EXPECT_EQ(r.tables.messageName[2], "Unknown BSS IE");
    EXPECT_FALSE(r.underline);
}

// Texts that read without error or stop at their first error.
struct FrameCase {
    const char* what;
    const char* text;
    bool loaded;
};

const FrameCase kFrameCases[] = {
    {"second :IESETUP right after the first", ":IESETUP \n:IESETUP \n", false},
    {":IESETUP, :IEIMAP, :IESETUP", ":IESETUP \n:IEIMAP \n:IESETUP \n", true},
    {"second :BSSAP without a list section between", ":BSSAP\n:IEIMAP \n:BSSAP\n", false},
    {"second :BSSAP after an :IE section", ":BSSAP\n:IE \n:BSSAP\n", true},
    {"header found anywhere in the line", "x :IE \n1 <A>\n", true},
    {":IE at the end of a line in the :IE section is skipped", ":IE \n:IE\n", true},
    {":IE at the end of a line in the :IEI section is a data line", ":IEI \n:IE\n", false},
    {"message type 256", ":IE \n256 <X>\n", false},
    {"message line of three tokens", ":IE \n1 A B\n", false},
    {":IEIMAP line with one token too many", ":IEIMAP \n4 1004 CAUSE X\n", false},
    {"decoder number with a fraction", ":IEIMAP \n4 1004.5 CAUSE\n", false},
    {"decoder number beyond 16 bits", ":IEIMAP \n4 70000 CAUSE\n", false},
    {"decoder number that is no number", ":IEIMAP \n4 abc CAUSE\n", false},
    {"decoder number in hex", ":IEIMAP \n4 &H3EC CAUSE\n", true},
    {"presence X", ":IESETUP \nIE 1 A\nIEI 4 X TLV - Cause\n", false},
    {"format TVL", ":IESETUP \nIE 1 A\nIEI 4 M TVL - Cause\n", false},
    {"IEI 0 in a list", ":IESETUP \nIE 1 A\nIEI 0 M TLV - Cause\n", false},
    {"IEI line of four tokens", ":IESETUP \nIE 1 A\nIEI 4 M TLV\n", false},
    {"IE line of another list word", ":IESETUP \nIE 1 A BOTHWAYS\n", false},
    {"IE line with a message type outside 0-255", ":IESETUP \nIE 300 A\n", false},
    {"lower-case first word", ":IESETUP \nie 1 A\n", false},
    {"negative fixed length", ":IEI \n4 -1 <Cause>\n", false},
    {"fixed length V in lower case", ":IEI \n4 v <Cause>\n", true},
    {"line of 22 tokens", ":IESETUP \nIE 1 A\nIEI 4 M TLV - a b c d e f g h i j k l m n o p q\n",
     false},
    {"line of 21 tokens", ":IESETUP \nIE 1 A\nIEI 4 M TLV - a b c d e f g h i j k l m n o p\n",
     true},
    {"lines after :END are ignored, headers included",
     ":IE \n1 <A>\n:END\n:IE \n999 junk\n:IESETUP \n:IESETUP \n", true},
    {"a # after blanks is no comment", ":IE \n  # 1 A B\n", false},
    {"a # in the first column is a comment", ":IE \n# 1 A B\n", true},
    {"data lines before the first header are ignored", "1 2 3 4 5\n:IE \n", true},
    {"IEIDECODE line of three tokens", ":IEIDECODE \n4 a.txt b\n", false},
};

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, LoadsOrStops) {
    EXPECT_EQ(Read(GetParam().text).loaded, GetParam().loaded) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTest, ::testing::ValuesIn(kFrameCases));

TEST(IeTableFile, FirstErrorKeepsWhatWasRead) {
    const ReadResult r = Read(":IE \n1 <A>\n2 B C\n3 <D>\n");
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.tables.messageName[1], "A");
    EXPECT_EQ(r.tables.messageName[3], "Unknown BSS IE");
    // The failure names the faulty line.
    EXPECT_EQ(r.tables.problem, "faulty table: faulty row at line 3");
}

TEST(IeTableFile, UnderlineKeyword) {
    EXPECT_TRUE(Read(":IE \n1 <A>\n:END\n:UNDERLINE_MSG_PARA_NAME\n").underline);
    EXPECT_TRUE(Read("x :UNDERLINE_MSG_PARA_NAME y\n:IE \n").underline);
    EXPECT_FALSE(Read("# :UNDERLINE_MSG_PARA_NAME\n").underline);
    IeDialect plus;
    plus.knowsUnderline = false;
    EXPECT_FALSE(Read(":UNDERLINE_MSG_PARA_NAME\n", plus).underline);
    // Inside a section it is a data line as well, and a faulty one there.
    const ReadResult inSection = Read(":IE \n:UNDERLINE_MSG_PARA_NAME\n");
    EXPECT_TRUE(inSection.underline);
    EXPECT_FALSE(inSection.loaded);
}

TEST(IeTableFile, AlternativesAndNames) {
    const ReadResult r = Read(
        ":IEI \n29 1 <Classmark 1>\n:IESETUP \nIE 16 HO\n"
        "IEI 29 M TV - <Classmark 1> OR\n"
        "IEI 18 M TLV - OR\n"
        "IEI 29 O TV -\n"
        "IEI 30 O TV -\n"
        "IEI 5 o tlv - <Cell Identifier> or\n");
    ASSERT_TRUE(r.loaded);
    const MessageIeList& l = List(r.tables, 16, IeListKind::kBoth);
    ASSERT_EQ(l.count, 5);
    const auto entry = [&](int k) -> const IeSetupEntry& {
        return r.tables.entries[static_cast<std::size_t>(l.first + k)];
    };
    EXPECT_TRUE(entry(0).alternative);
    // The name "OR" as the last token marks an alternative too.
    EXPECT_TRUE(entry(1).alternative);
    EXPECT_EQ(r.tables.EntryName(entry(1)), "OR");
    // Five tokens: the :IEI name of the IEI, or the default.
    EXPECT_EQ(r.tables.EntryName(entry(2)), "Classmark 1");
    EXPECT_FALSE(entry(2).alternative);
    EXPECT_EQ(r.tables.EntryName(entry(3)), "Unknown BSS IEI");
    EXPECT_EQ(entry(4).presence, "O");
    EXPECT_EQ(entry(4).format, kIeT | kIeL | kIeV);
    EXPECT_TRUE(entry(4).alternative);
}

TEST(IeTableFile, ListsByDirectionAndRestart) {
    const ReadResult r = Read(
        ":IESETUP \nIEI 1 O TV - Orphan\n"
        "IE 2 X MSC-BSS\nIEI 4 M TLV - A\n"
        "IE 2 X BSS-MSC\nIEI 5 M TLV - B\nIEI 6 M TLV - C\n"
        "IE 2 X MSC-BSS\nIEI 7 M TLV - D\n");
    ASSERT_TRUE(r.loaded);
    // Before the first IE line, entries go to the MSC-BSS list of type 0.
    EXPECT_EQ(List(r.tables, 0, IeListKind::kMscBss).count, 1);
    EXPECT_EQ(List(r.tables, 2, IeListKind::kBssMsc).count, 2);
    // A second IE line of the same list starts it anew.
    const MessageIeList& msc = List(r.tables, 2, IeListKind::kMscBss);
    ASSERT_EQ(msc.count, 1);
    EXPECT_EQ(r.tables.entries[static_cast<std::size_t>(msc.first)].iei, 7);
    EXPECT_FALSE(List(r.tables, 2, IeListKind::kBoth).present);
}

TEST(IeTableFile, NumbersAndLengths) {
    const ReadResult r = Read(
        ":IE \n&H0B <Eleven>\n4abc <Four>\n1.6 <Two>\n"
        ":IEI \n1 2 <CIC>\n4 V <Cause>\n21 1.4 <RR>\n");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.tables.messageName[11], "Eleven");
    EXPECT_EQ(r.tables.messageName[4], "Four");
    EXPECT_EQ(r.tables.messageName[2], "Two");
    EXPECT_EQ(r.tables.iei[1].fixedLength, 2);
    EXPECT_TRUE(r.tables.iei[1].lengthFixed);
    EXPECT_EQ(r.tables.iei[4].fixedLength, -1);
    EXPECT_FALSE(r.tables.iei[4].lengthFixed);
    EXPECT_EQ(r.tables.iei[21].fixedLength, 1);
    EXPECT_EQ(r.tables.iei[4].name, "Cause");
}

TEST(IeTableFile, ScriptsAndDecoderNumbersAcrossReads) {
    IeTables t;
    bool underline = false;
    std::istringstream first(":IEIMAP \n4 1004 CAUSE\n:IEIDECODE \n4 cause.txt\n");
    ASSERT_TRUE(ReadIeTableText(t, IeDialect{}, first, underline));
    EXPECT_EQ(t.map[4].script, "cause.txt");
    // A new read clears the scripts, not the decoder numbers.
    std::istringstream second(":IE \n1 <A>\n");
    ASSERT_TRUE(ReadIeTableText(t, IeDialect{}, second, underline));
    EXPECT_EQ(t.map[4].script, "-");
    EXPECT_EQ(t.map[4].decodeNumber, 1004);
    EXPECT_EQ(t.map[4].decoderName, "CAUSE");
}

TEST(IeTableFile, BtapHeaderAndSmallMaps) {
    IeDialect btap;
    btap.header = ":BTAP";
    EXPECT_FALSE(Read(":BTAP\n:IEIMAP \n:BTAP\n", btap).loaded);
    // ":BSSAP" is no header there: a line of the :IE section.
    EXPECT_FALSE(Read(":IE \n:BSSAP\n", btap).loaded);
    IeDialect plus;
    plus.mappedIeis = 101;
    EXPECT_TRUE(Read(":IEIMAP \n100 3100 X\n", plus).loaded);
    EXPECT_FALSE(Read(":IEIMAP \n101 3101 X\n", plus).loaded);
    EXPECT_FALSE(Read(":IEIDECODE \n200 x.txt\n", plus).loaded);
}

TEST(IeTableFile, LeadingNumbers) {
    struct Case {
        const char* token;
        double value;
    };
    const Case cases[] = {{"12", 12},    {"-3", -3},     {"+4.5", 4.5}, {"&H1F", 31},
                          {"&hff", 255}, {"7x", 7},      {"x7", 0},     {"", 0},
                          {" 9", 9},     {"1.25", 1.25}, {"&Hz", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.token), c.value) << c.token;
}

// An engine's load: nothing from an empty path or a missing file. A file
// whose read failed is kept and not read again while it stays as it was
// (the tables then stay as they are); rewritten, even at the same size with
// its time set back, it is read at the next load.
TEST(IeTableFile, LoadKeepsAFailedReadUntilTheFileChanges) {
    const std::filesystem::path folder = testsupport::TestFolderPath("quorvan_ietable_");
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "T.ICF").string();
    const auto write = [&](std::string_view text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    IeTables tables;
    std::optional<FailedTableRead> failed;
    bool underline = false;
    const auto load = [&](const std::string& name) {
        return LoadIeTableFile(tables, IeDialect{}, name, failed, underline);
    };
    EXPECT_FALSE(load(""));
    EXPECT_FALSE(load(path));
    EXPECT_FALSE(failed.has_value());
    EXPECT_EQ(tables.problem, "cannot read table file (No such file or directory)");
    EXPECT_FALSE(load(folder.string()));
    EXPECT_EQ(tables.problem, "cannot read table file (Is a directory)");

    const std::string faulty = ":IE \n1 <One>\n300 <XYZ>\n";
    const std::string mended = ":IE \n1 <One>\n3 <Three>\n";
    ASSERT_EQ(faulty.size(), mended.size());
    write(faulty);
    EXPECT_FALSE(load(path));
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(tables.messageName[1], "One");
    EXPECT_EQ(tables.problem, "faulty table: faulty row at line 3");
    ClearIeTables(tables, IeDialect{});
    EXPECT_FALSE(load(path));
    EXPECT_EQ(tables.messageName[1], "Unknown BSS IE");

    const auto time = std::filesystem::last_write_time(path);
    write(mended);
    std::filesystem::last_write_time(path, time);
    EXPECT_TRUE(load(path));
    EXPECT_FALSE(failed.has_value());
    EXPECT_EQ(tables.messageName[3], "Three");
    EXPECT_EQ(tables.problem, "");

    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorvan
