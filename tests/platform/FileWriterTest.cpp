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

// Lines laid out in place: room is taken for a line's longest text, and
// only what was written there is kept, with its CR LF; a line longer than
// the block gets a larger block.
TEST_F(FileWriterTest, LinesLaidOutInPlaceKeepWhatWasWritten) {
    platform::TextFileWriter closed;
    EXPECT_EQ(closed.LineRoom(10), nullptr);

    const fs::path path = folder_ / "in-place.txt";
    platform::TextFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    std::string expected;
    const auto lay = [&](const std::string& text, std::size_t room) {
        char* const at = writer.LineRoom(room);
        ASSERT_NE(at, nullptr);
        text.copy(at, text.size());
        writer.EndLine(text.size());
        expected += text + "\r\n";
    };
    lay("short", 40);
    lay("", 10);
    // About half a megabyte: blocks are handed over between lines.
    for (int i = 0; i < 5000; ++i) lay(std::string(100, static_cast<char>('a' + i % 26)), 120);
    lay(std::string(300000, 'w'), 300000);
    writer.WriteLine("after");
    expected += "after\r\n";
    lay("last", 4);
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadAll(path), expected);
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
