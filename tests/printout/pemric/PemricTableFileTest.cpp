// The Pemric table file: path, options, configuration choice, sections and
// the lines each accepts.
#include "platform/LineReader.h"
#include "tests/printout/pemric/PemricFixture.h"

namespace pemrictest {
namespace {

using quorvan::GetPemricMessageName;
using quorvan::GetPemricTagInfo;
using quorvan::LoadPemricConfiguration;

constexpr const char* kConfigurations =
    ":PRINT_POINTERS_OFF\r\n"  // before :BEGIN: no effect
    ":BEGIN\r\n"
    ":DECODE_CI_OFF\r\n"
    ":PRINT_PARA_DATA_BLOCK_OFF\r\n"
    ":ACTIVE_CONFIG R2\r\n"
    ":PRINT_CI_AND_POINTERS_OFF\r\n"  // after :ACTIVE_CONFIG: no effect
    "# a comment\r\n"
    "\r\n"
    ":CONFIG_START V51\r\n"
    ":TAGS\r\n"
    "1 FROM_V51\r\n"
    ":MESSAGES\r\n"
    "1 FROM_V51\r\n"
    ":CONFIG_END\r\n"
    ":CONFIG_START R2\r\n"
    ":TAGS\r\n"
    "1 FROM_R2\r\n"
    ":MESSAGES\r\n"
    "1 FROM_R2\r\n"
    ":CONFIG_END\r\n"
    ":CONFIG_START R3\r\n"
    ":MESSAGES\r\n"
    "1 FROM_R3\r\n"
    ":TAGS\r\n"
    "  12 2 h0ms \"Two words\"  \r\n"
    "700 LATE_TAG\r\n"
    "40000 BEYOND\r\n"
    "-3 NEGATIVE\r\n"
    ":DECODE_TAG_MAP\r\n"
    "12 7114 note\r\n"
    "13 7009 note\r\n"  // no tag line: ignored
    "700 7009\r\n"      // two tokens: ignored
    ":DECODE_TAG_DATA\r\n"
    "12 Scripts\\Value.sb\r\n"
    ":CONFIG_END\r\n"
    ":CONFIG_START V5\r\n"
    ":TAGS\r\n"
    "1 FROM_V5\r\n"
    ":MESSAGES\r\n"
    "1 FROM_V5\r\n"
    ":CONFIG_END\r\n";

class PemricTableFileTest : public PemricFixture {};

TEST_F(PemricTableFileTest, PathOfTheTableFile) {
    EXPECT_EQ(quorvan::GetPemricConfigFilePath(qd), "\\ICF\\PEMRIC\\PEMRIC.ICF");
    quorvan::SavePemricConfigFileName(qd, "/data/tables\\MY.ICF");
    EXPECT_EQ(quorvan::GetPemricConfigFilePath(qd), "/data/tables\\MY.ICF");
    quorvan::SavePemricConfigFileName(qd, "MY.ICF");
    EXPECT_EQ(quorvan::GetPemricConfigFilePath(qd), "\\ICF\\PEMRIC\\PEMRIC.ICF");
}

TEST_F(PemricTableFileTest, ConfigurationsAndOptions) {
    const std::string path = Write("PEMRIC.ICF", kConfigurations);
    struct Case {
        const char* requested;
        int result;
        const char* active;
        const char* tag1;
    };
    const Case cases[] = {
        {"", -1, "R2", "FROM_R2"},
        {"r2", -1, "R2", "FROM_R2"},
        {"V5", -1, "V5", "FROM_V5"},  // the whole name: V51 is another configuration
        {"R3", -1, "R3", "UNKNOWN PARAMETER"},
        {"R9", 0, "R9", "UNKNOWN PARAMETER"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadPemricConfiguration(qd, path, c.requested), c.result) << c.requested;
        EXPECT_EQ(quorvan::PemricActiveConfiguration(qd), c.active) << c.requested;
        EXPECT_EQ(GetPemricTagInfo(qd, 1).name, c.tag1) << c.requested;
    }
    const auto& options = qd.Module<quorvan::PemricState>();
    EXPECT_TRUE(options.wordDetails);
    EXPECT_FALSE(options.decodeCi);
    EXPECT_FALSE(options.dataBlockLine);
    EXPECT_TRUE(options.pointerLines);
}

TEST_F(PemricTableFileTest, TagLinesOfTheRequestedConfiguration) {
    ASSERT_EQ(LoadPemricConfiguration(qd, Write("PEMRIC.ICF", kConfigurations), "R3"), -1);
    const auto two = GetPemricTagInfo(qd, 12);
    EXPECT_EQ(two.name, "TWO WORDS");
    EXPECT_EQ(two.octetsPerWord, 2);
    EXPECT_FALSE(two.lowOctetFirst);
    EXPECT_EQ(two.decodeNumber, 7114);
    EXPECT_TRUE(two.hasScript);
    EXPECT_EQ(two.script, "Scripts\\Value.sb");  // case kept

    const auto late = GetPemricTagInfo(qd, 700);
    EXPECT_TRUE(late.known);
    EXPECT_EQ(late.octetsPerWord, 1);
    EXPECT_TRUE(late.lowOctetFirst);
    EXPECT_EQ(late.decodeNumber, 0);
    EXPECT_EQ(qd.Module<quorvan::PemricState>().tags.size(), 701u);
    // Tag numbers outside 0 to 32767 are ignored, the table stays small.
    EXPECT_FALSE(GetPemricTagInfo(qd, 40000).known);
    EXPECT_EQ(GetPemricTagInfo(qd, 13).decodeNumber, 0);
    EXPECT_EQ(GetPemricMessageName(qd, 1), "FROM_R3");
    EXPECT_EQ(GetPemricMessageName(qd, 2), "UNKNOWN MESSAGE");
}

// Each case: the result, and the fault said of the table (its first; the
// configuration starts at line 4).
TEST_F(PemricTableFileTest, SectionValidity) {
    struct Case {
        const char* what;
        const char* body;
        int result;
        std::string problem;
    };
    const Case cases[] = {
        {"both sections", ":TAGS\n1 A\n:MESSAGES\n1 M\n", -1, ""},
        {"no :MESSAGES", ":TAGS\n1 A\n", 0, "configuration C without valid :MESSAGES rows"},
        {"no :TAGS", ":MESSAGES\n1 M\n", 0, "configuration C without valid :TAGS rows"},
        {"malformed last tag line", ":TAGS\n1 A\n2 B C\n:MESSAGES\n1 M\n", 0,
         "tag row of 3 fields, not 2 or 4, at line 6"},
        {"malformed tag line, then a valid one", ":TAGS\n2 B C\n1 A\n:MESSAGES\n1 M\n", -1,
         "tag row of 3 fields, not 2 or 4, at line 5"},
        {"malformed last message line", ":TAGS\n1 A\n:MESSAGES\n1 M\n2\n", 0,
         "message row of 1 fields, not 2, at line 8"},
        {":DECODE_TAG_DATA as the first section is not a section",
         ":DECODE_TAG_DATA\n:TAGS\n1 A\n:MESSAGES\n1 M\n", -1, ""},
        {"messages beyond 65535 are ignored", ":TAGS\n1 A\n:MESSAGES\n70000 M\n", -1,
         "message number 70000 not in 0 to 65535 at line 7"},
        {"a tag number that is no number", ":TAGS\nX A\n:MESSAGES\n1 M\n", -1,
         "tag number X not in 0 to 32767 at line 5"},
        {"a tag map row of two fields", ":TAGS\n1 A\n:MESSAGES\n1 M\n:DECODE_TAG_MAP\n1 7\n", -1,
         "tag map row of 2 fields, not 3, at line 9"},
        {"a tag map row of a tag not listed",
         ":TAGS\n1 A\n:MESSAGES\n1 M\n:DECODE_TAG_MAP\n2 7 x\n", -1,
         "tag 2 not in the :TAGS rows at line 9"},
        {"a huge decode number", ":TAGS\n1 A\n:MESSAGES\n1 M\n:DECODE_TAG_MAP\n1 99999999999 x\n",
         -1, "decode number 99999999999 not in 0 to 2147483647 at line 9"},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string(":BEGIN\n:ACTIVE_CONFIG C\n:CONFIG_START C\n") + c.body + ":CONFIG_END\n";
        std::string problem;
        EXPECT_EQ(LoadPemricConfiguration(qd, Write("T.ICF", text), "", &problem), c.result)
            << c.what;
        EXPECT_EQ(problem, c.problem.empty() ? "" : "faulty table: " + c.problem) << c.what;
    }
    EXPECT_LE(qd.Module<quorvan::PemricState>().messages.size(), 256u);
}

// A table whose configuration is not found, not ended, or that holds a
// line past the bound or binary data says so.
TEST_F(PemricTableFileTest, FaultsOfTheWholeFile) {
    const std::string longLine(platform::kMaxLineOctets + 1, 'x');
    const struct {
        const char* what;
        std::string text;
        std::string problem;
    } cases[] = {
        {"no :BEGIN", ":ACTIVE_CONFIG C\n", "no :BEGIN line"},
        {"no :ACTIVE_CONFIG", ":BEGIN\n", "no :ACTIVE_CONFIG line"},
        {"configuration not found", ":BEGIN\n:ACTIVE_CONFIG C\n:CONFIG_START D\n",
         "configuration C not found"},
        {"cut short", ":BEGIN\n:ACTIVE_CONFIG C\n:CONFIG_START C\n:TAGS\n1 A\n",
         "configuration C without its :CONFIG_END line (the file is cut short)"},
        {"a line past the bound",
         ":BEGIN\n" + longLine +
             "\n:ACTIVE_CONFIG C\n:CONFIG_START C\n:TAGS\n1 A\n:MESSAGES\n1 "
             "M\n:CONFIG_END\n",
         "line 2 longer than 1048576 octets"},
        {"binary data", std::string(":BEGIN\n\0\n", 9),
         "binary data, not text: a NUL octet at offset 7"},
    };
    for (const auto& c : cases) {
        std::string problem;
        LoadPemricConfiguration(qd, Write("T.ICF", c.text), "", &problem);
        EXPECT_EQ(problem, "faulty table: " + c.problem) << c.what;
    }
}

TEST_F(PemricTableFileTest, ConfigEndAfterTheMapEndsTheReading) {
    const std::string text =
        ":BEGIN\n:ACTIVE_CONFIG C\n:CONFIG_START C\n:TAGS\n1 A\n:MESSAGES\n1 M\n"
        ":DECODE_TAG_MAP\n1 7009 x\n:CONFIG_END\n"
        ":CONFIG_START C\n:TAGS\n1 SECOND\n:MESSAGES\n1 M\n:CONFIG_END\n";
    EXPECT_EQ(LoadPemricConfiguration(qd, Write("T.ICF", text), ""), -1);
    EXPECT_EQ(GetPemricTagInfo(qd, 1).name, "A");
    EXPECT_EQ(GetPemricTagInfo(qd, 1).decodeNumber, 7009);
}

TEST_F(PemricTableFileTest, MissingFile) {
    std::string problem;
    EXPECT_EQ(LoadPemricConfiguration(qd, (dir_ / "NONE.ICF").string(), "", &problem), 0);
    EXPECT_EQ(problem, "cannot read table file (No such file or directory)");
    EXPECT_EQ(LoadPemricConfiguration(qd, dir_.string(), "", &problem), 0);
    EXPECT_EQ(problem, "cannot read table file (Is a directory)");
}

TEST_F(PemricTableFileTest, ShippedTableGivesEveryDecodeNumberATag) {
    const std::string shipped = std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/PEMRIC/PEMRIC.ICF";
    std::string problem;
    ASSERT_EQ(LoadPemricConfiguration(qd, shipped, "", &problem), -1);
    EXPECT_EQ(problem, "");
    std::vector<int> mapped;
    for (const auto& tag : qd.Module<quorvan::PemricState>().tags) {
        if (tag.known) mapped.push_back(tag.decodeNumber);
    }
    std::sort(mapped.begin(), mapped.end());
    std::vector<int> numbers;
    for (const auto& row : quorvan::PemricDecodeNumbers()) numbers.push_back(row.number);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(mapped, numbers);
    const auto seizure = GetPemricTagInfo(qd, 204);
    EXPECT_EQ(seizure.decodeNumber, 7204);
    EXPECT_EQ(seizure.name, "TYPE_OF_SEIZURE");

    // The second configuration, as a setup line requests it.
    ASSERT_EQ(LoadPemricConfiguration(qd, shipped, "BRIEF"), -1);
    EXPECT_TRUE(GetPemricTagInfo(qd, 3).hasScript);
    EXPECT_TRUE(GetPemricTagInfo(qd, 3).script.empty());
}

}  // namespace
}  // namespace pemrictest
