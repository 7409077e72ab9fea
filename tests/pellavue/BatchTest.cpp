// Batch conversion of a decoded-trace file.
#include <gtest/gtest.h>

#include <filesystem>

#include "pellavue/Batch.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::FixturePath;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

namespace fs = std::filesystem;

class BatchTest : public ::testing::Test {
  protected:
    BatchTest() {
        input = dir.File("trace.quorvan.txt");
        fs::copy_file(FixturePath("mixed_trace.txt"), input);
    }
    TempDir dir;
    std::string input;
    ViewerSettings settings;
};

TEST_F(BatchTest, WritesHtmlBesideTheInput) {
    ASSERT_TRUE(ConvertSilently("-s -i " + input, settings));
    const std::string html = ReadFile(dir.File("trace.quorvan.htm"));
    EXPECT_NE(html.find("<TD> trace.quorvan.txt</TD>"), std::string::npos);
    EXPECT_NE(html.find("<TR><TD><B> Displayed messages:  </B></TD><TD> 4 </TD></TR>"),
              std::string::npos);
    EXPECT_NE(html.find("<TR><TD><B> Excluded test messages:</B></TD><TD> 1 </TD></TR>"),
              std::string::npos);
}

TEST_F(BatchTest, FilterOffIncludesTestMessages) {
    settings.SetFilterTestMessages(false);
    ASSERT_TRUE(ConvertSilently("-s -i " + input, settings));
    const std::string html = ReadFile(dir.File("trace.quorvan.htm"));
    EXPECT_NE(html.find("<TR><TD><B> Displayed messages:  </B></TD><TD> 5 </TD></TR>"),
              std::string::npos);
    EXPECT_NE(html.find("All included"), std::string::npos);
}

TEST_F(BatchTest, RtfAndExplicitOutput) {
    ASSERT_TRUE(ConvertSilently("-s -t RTF -i " + input, settings));
    EXPECT_EQ(ReadFile(dir.File("trace.quorvan.rtf")).rfind("{\\rtf1", 0), 0u);

    const std::string out = dir.File("x.html");
    ASSERT_TRUE(ConvertSilently("-s -i " + input + " -o " + out, settings));
    EXPECT_EQ(ReadFile(out).rfind("<!DOCTYPE HTML", 0), 0u);
}

TEST_F(BatchTest, FailuresAreSilent) {
    // Missing "-i", missing input, no decoded data: nothing is written.
    EXPECT_FALSE(ConvertSilently("-s -o " + dir.File("a.htm"), settings));
    EXPECT_FALSE(ConvertSilently("-s -i " + dir.File("missing.txt"), settings));
    const std::string empty = dir.File("empty.quorvan.txt");
    WriteFile(empty, "no markers here\r\n");
    // An older output is removed before the read.
    const std::string old = dir.File("empty.quorvan.htm");
    WriteFile(old, "old");
    EXPECT_FALSE(ConvertSilently("-s -i " + empty, settings));
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(BatchTest, InputIsNeverDeleted) {
    EXPECT_FALSE(ConvertSilently("-s -i " + input + " -o " + input, settings));
    EXPECT_EQ(ReadFile(input), ReadFile(FixturePath("mixed_trace.txt")));
    const std::string htmInput = dir.File("trace.htm");
    fs::copy_file(input, htmInput);
    EXPECT_FALSE(ConvertSilently("-s -i " + htmInput, settings));
    EXPECT_TRUE(fs::exists(htmInput));
}

}  // namespace
}  // namespace pellavue
