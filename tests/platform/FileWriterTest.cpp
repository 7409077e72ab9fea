// The checked writers: what they write, and that a failed write is kept and
// reported by Close() with the system's reason instead of being lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/FileWriter.h"
#include "platform/TextFileWriter.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileWriterTest : public quorvan::testsupport::FolderTest {
  protected:
    FileWriterTest() : FolderTest("quorvan-writer-") {}
};

TEST_F(FileWriterTest, LinesEndInCrLfAndAppendKeepsTheContent) {
    const fs::path path = folder_ / "out.txt";
    platform::TextFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteLine("one");
    writer.WriteLine("");
    // More than the buffer holds, so that a flush falls between lines.
    const std::string wide(70000, 'x');
    writer.WriteLine(wide);
    EXPECT_TRUE(writer.Close());
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Error(), "");
    ASSERT_TRUE(writer.Open(path, true));
    writer.WriteLine("two");
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadAll(path), "one\r\n\r\n" + wide + "\r\ntwo\r\n");
}

// /dev/full takes the open and refuses every write with "no space".
TEST_F(FileWriterTest, AFullDeviceFailsTheCloseWithTheSystemsReason) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full absent";
    for (const std::size_t size : {std::size_t{10}, std::size_t{200000}}) {
        platform::TextFileWriter writer;
        ASSERT_TRUE(writer.Open("/dev/full"));
        writer.WriteLine(std::string(size, 'x'));
        writer.WriteLine("after the failure");
        EXPECT_FALSE(writer.Close()) << size;
        EXPECT_TRUE(writer.Failed());
        EXPECT_EQ(writer.Error(), std::error_code(ENOSPC, std::generic_category()).message());
        // Closing again still reports the failure of the file just written.
        EXPECT_FALSE(writer.Close());
    }
    platform::FileWriter raw;
    ASSERT_TRUE(raw.Open("/dev/full"));
    raw.Write("abc");
    EXPECT_FALSE(raw.Flush());
    EXPECT_FALSE(raw.Close());
}

TEST_F(FileWriterTest, AFileThatCannotBeOpenedSaysWhy) {
    platform::FileWriter writer;
    EXPECT_FALSE(writer.Open(folder_ / "no-such-folder" / "out.bin"));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(writer.Error(), std::error_code(ENOENT, std::generic_category()).message());
    // A new file that opens clears the old failure.
    ASSERT_TRUE(writer.Open(folder_ / "out.bin"));
    writer.Write(std::string_view("\x00\x01", 2));
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadAll(folder_ / "out.bin"), std::string("\x00\x01", 2));
}

}  // namespace
