#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/Token.h"
#include "tests/support/TestFolder.h"
#include "transport/sccp/MessageTableIcf.h"

namespace quorvan {
namespace {

class MessageTableIcfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = quorvan::testsupport::TestFolderPath("mtab_");
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / "SCCP.ICF";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir_;
};

constexpr const char* kTwoBlocks =
    ":ANSI BEGIN\r\n"
    ":MSG\r\n"
    "ANSIMSG <Ansi only> x 00000001\r\n"
    ":ANSI END\r\n"
    ":ITU BEGIN\r\n"
    ":MSG_TYPE_PARA MSG_TYPE\r\n"
    ":MSG\r\n"
    "UDT <Unitdata> UDT 00001001\r\n"
    "XUDT <Extended unitdata> XUDT\r\n"  // three tokens: not a row
    "# pointer to optional part\r\n"     // five tokens: not a row
    "# UDT 1 2\r\n"                      // four tokens: a row with code 0
    ":PARA\r\n"
    "Protocol_class <Protocol class> 00000101\r\n"
    "Called <Called party address> 00000011\r\n"
    "Twin <Second code 3> 00000011\r\n"
    ":MSG_SETUP\r\n"
    "MSG UDT\r\n"
    "PARA MSG_TYPE F 1\r\n"
    "PARA Protocol_class F 1\r\n"
    "PARA Nowhere V -\r\n"
    "PARA Called V -\r\n"
    ":MSG_MAP\r\n"
    "9 1009 UDT\r\n"
    "77 1077 nothing\r\n"
    ":PARA_MAP\r\n"
    "3 2003 called\r\n"
    ":PARA_DECODE\r\n"
    "5 class.sb\r\n"
    ":RELEASE_CAUSE\r\n"
    "00000001 <End user failure>\r\n"
    "0000001 <Seven digits>\r\n"
    ":ITU END\r\n"
    "UDT2 <After the end> UDT 00000111\r\n";

TEST_F(MessageTableIcfTest, ReadsOnlyTheVariantBlock) {
    SccpTables t;
    ASSERT_TRUE(ReadMessageTableBlock(t, "ITU", Write(kTwoBlocks)));

    ASSERT_EQ(t.messages.size(), 2u);
    EXPECT_EQ(t.messages[0].name, "UDT");
    EXPECT_EQ(t.messages[0].longName, "Unitdata");
    EXPECT_EQ(t.messages[0].code, 9);
    EXPECT_EQ(t.messages[0].decodeNumber, 1009);
    EXPECT_EQ(t.messages[1].name, "#");
    EXPECT_EQ(t.messages[1].code, 0);
    EXPECT_EQ(t.FindMessageByCode(1), nullptr);

    // Layout: message type field (code 0), the class, the called party; the
    // unknown parameter name is left out.
    ASSERT_EQ(t.messages[0].layoutCount, 3);
    const auto first = t.messages[0].firstLayout;
    EXPECT_EQ(t.layout[first].code, 0);
    EXPECT_EQ(t.layout[first].part, "F");
    EXPECT_EQ(t.layout[first].length, "1");
    EXPECT_EQ(t.layout[first + 1].code, 5);
    EXPECT_EQ(t.layout[first + 2].code, 3);
    EXPECT_EQ(t.layout[first + 2].part, "V");

    // Only the first row of a code gets the decode number.
    EXPECT_EQ(t.parameters[2].decodeNumber, 2003);
    EXPECT_EQ(t.parameters[3].decodeNumber, 0);
    EXPECT_EQ(t.parameters[1].script, "class.sb");

    ASSERT_EQ(t.causes[kReleaseCause].size(), 1u);
    EXPECT_EQ(t.causes[kReleaseCause][0].value, 1);
    EXPECT_EQ(t.causes[kReleaseCause][0].text, "End user failure");
    EXPECT_EQ(t.messageTypeName, "MSG_TYPE");
}

TEST_F(MessageTableIcfTest, BeginLineMustMatchExactly) {
    for (const char* begin : {":ITU  BEGIN", ":itu BEGIN", "ITU BEGIN"}) {
        SccpTables t;
        ASSERT_TRUE(ReadMessageTableBlock(
            t, "ITU", Write(std::string(begin) + "\n:MSG\nUDT <U> UDT 00001001\n:ITU END\n")));
        EXPECT_TRUE(t.messages.empty()) << begin;
    }
}

TEST_F(MessageTableIcfTest, MissingFileLeavesTablesEmptyAndKeepsTypeName) {
    SccpTables t;
    ASSERT_TRUE(ReadMessageTableBlock(t, "ITU", Write(kTwoBlocks)));
    EXPECT_FALSE(ReadMessageTableBlock(t, "ITU", dir_ / "none.ICF"));
    EXPECT_TRUE(t.messages.empty());
    EXPECT_TRUE(t.layout.empty());
    EXPECT_EQ(t.parameters.size(), 1u);
    EXPECT_TRUE(t.causes[kReleaseCause].empty());
    EXPECT_EQ(t.messageTypeName, "MSG_TYPE");
}

TEST_F(MessageTableIcfTest, LayoutBeforeFirstMsgLineAndRepeatedMsg) {
    SccpTables t;
    ASSERT_TRUE(ReadMessageTableBlock(t, "TTC",
                                      Write(":TTC BEGIN\n"
                                            ":MSG\nA <a> a 00000001\nB <b> b 00000010\n"
                                            ":PARA\nP <p> 00000011\nQ <q> 00000100\n"
                                            ":MSG_SETUP\nPARA P F 1\n"
                                            "MSG B\nPARA P F 1\nMSG B\nPARA Q O -\n"
                                            "MSG Nobody\nPARA P F 1\n"
                                            ":TTC END\n")));
    ASSERT_EQ(t.messages[0].layoutCount, 1);
    EXPECT_EQ(t.layout[t.messages[0].firstLayout].code, 3);
    ASSERT_EQ(t.messages[1].layoutCount, 1);
    EXPECT_EQ(t.layout[t.messages[1].firstLayout].code, 4);
    EXPECT_EQ(t.layout.size(), 3u);
}

TEST(MessageTableRowTest, Splitting) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"a <b c> d", {"a", "b c", "d"}},
        {"word", {}},
        {"a\t\t  b", {"a", "b"}},
        {"<Two words>", {}},
        {"00000001 <End user failure>", {"00000001", "End user failure"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitTableLine(c.line), c.tokens) << c.line;
}

// The row split is the shared table tokenizer's line split, on rows that
// reach its edges: blanks at either end, unbalanced brackets, more words
// than it has slots.
TEST_F(MessageTableIcfTest, RowSplitMatchesTheTableTokenizer) {
    std::string many;
    for (int i = 0; i < 50; ++i) many += "w" + std::to_string(i) + " ";
    const std::string rows[] = {
        "",
        " ",
        "   ",
        "a",
        " a",
        "a ",
        "  a  b  ",
        "a<b",
        "a>b c",
        "<",
        ">",
        "<a b",
        "a b> c",
        "<a> <b>",
        "a <> b",
        "\t",
        "a\t<b\tc>\t",
        many,
        many + "<last one>",
        "x " + many,
    };
    for (const std::string& row : rows) {
        CTOKEN tokenizer;
        const int count = tokenizer.ParseLine(row, -1);
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) expected.push_back(tokenizer.GetToken(i));
        EXPECT_EQ(SplitTableLine(row), expected) << "[" << row << "]";
    }
}

TEST(MessageTableRowTest, BinaryValues) {
    EXPECT_EQ(BinaryTextValue("00001001"), 9);
    EXPECT_EQ(BinaryTextValue("0000 1001"), 9);
    EXPECT_EQ(BinaryTextValue("00002001"), 0);
    EXPECT_EQ(BinaryTextValue(""), 0);
}

TEST(MessageTableDataTest, ShippedFileHasEveryVariant) {
    const std::filesystem::path file =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "ICF" / "SCCP" / "SCCP.ICF";
    for (const char* variant : {"ANSI", "ITU", "MPT", "TTC"}) {
        SccpTables t;
        ASSERT_TRUE(ReadMessageTableBlock(t, variant, file));
        EXPECT_EQ(t.messages.size(), 20u) << variant;
        for (const auto& m : t.messages) {
            EXPECT_EQ(m.decodeNumber, 1000 + m.code) << variant << " " << m.name;
            EXPECT_GT(m.layoutCount, 0) << variant << " " << m.name;
        }
        for (size_t i = 1; i < t.parameters.size(); ++i) {
            EXPECT_EQ(t.parameters[i].decodeNumber, 2000 + t.parameters[i].code) << variant;
        }
        for (const auto& table : t.causes) EXPECT_FALSE(table.empty()) << variant;
        // Every optional part lists the end of optional parameters.
        for (const auto& m : t.messages) {
            bool hasOptional = false, hasEnd = false;
            for (int i = 0; i < m.layoutCount; ++i) {
                const auto& row = t.layout[m.firstLayout + i];
                if (row.part == "O") {
                    hasOptional = true;
                    hasEnd = hasEnd || row.code == 0;
                }
            }
            EXPECT_EQ(hasOptional, hasEnd) << variant << " " << m.name;
        }
    }
}

}  // namespace
}  // namespace quorvan
