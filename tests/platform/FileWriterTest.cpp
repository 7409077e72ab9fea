// The checked writers: what they write, and that a failed write is kept and
// reported by Close() with the system's reason instead of being lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ErrorLine.h"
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

// Files that appear only complete: what each kind of target comes to when
// the file is begun, written and then closed or discarded. The old content
// stays until the close, a target that is no regular file is never touched,
// and no temporary is ever left in the folder.
TEST_F(FileWriterTest, ACompleteFileTakesItsNameOnlyWhenClosed) {
    using platform::OutputTarget;
    const std::string exists = platform::SystemReason(EEXIST);
    const std::string isFolder = platform::SystemReason(EISDIR);
    const std::string fifo = "a FIFO, not a regular file";
    const std::string device = "a device, not a regular file";
    const struct {
        std::string name;
        std::string target;  // "file", "folder", "fifo", "link" (to the file), "" absent
        OutputTarget kind;
        bool close;  // Close(), else Discard()
        std::string openError;
        std::string result;  // the content at the end ("" when not a file)
    } cases[] = {
        {"new name", "", OutputTarget::New, true, "", "new"},
        {"new name discarded", "", OutputTarget::New, false, "", ""},
        {"new over a file", "file", OutputTarget::New, true, exists, "old"},
        {"new over a folder", "folder", OutputTarget::New, true, exists, ""},
        {"new over a link", "link", OutputTarget::New, true, exists, "old"},
        {"replacing nothing", "", OutputTarget::Replace, true, "", "new"},
        {"replacing a file", "file", OutputTarget::Replace, true, "", "new"},
        {"replacing a file discarded", "file", OutputTarget::Replace, false, "", "old"},
        {"replacing through a link", "link", OutputTarget::Replace, true, "", "new"},
        {"replacing a folder", "folder", OutputTarget::Replace, true, isFolder, ""},
        {"replacing a FIFO", "fifo", OutputTarget::Replace, true, fifo, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const fs::path path = folder_ / "out.txt";
        if (c.target == "file" || c.target == "link") {
            std::ofstream(folder_ / "old.txt") << "old";
            if (c.target == "file") fs::rename(folder_ / "old.txt", path);
            if (c.target == "link") fs::create_symlink(folder_ / "old.txt", path);
        }
        if (c.target == "folder") fs::create_directory(path);
        if (c.target == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        const std::vector<fs::path> before(fs::directory_iterator(folder_), {});

        platform::FileWriter writer;
        const bool opened =
            c.kind == OutputTarget::New ? writer.OpenNew(path) : writer.OpenReplacing(path);
        EXPECT_EQ(opened, c.openError.empty());
        EXPECT_EQ(writer.Error(), c.openError);
        if (opened) {
            writer.Write("new");
            ASSERT_TRUE(writer.Flush());
            // Written but not closed: the name shows what it held before.
            const bool hadFile = c.target == "file" || c.target == "link";
            EXPECT_EQ(fs::exists(path), hadFile);
            if (hadFile) {
                EXPECT_EQ(ReadAll(path), "old");
            }
            if (c.close) {
                EXPECT_TRUE(writer.Close()) << writer.Error();
            } else {
                writer.Discard();
            }
        }
        const bool regular = fs::is_regular_file(path) || c.target == "link";
        EXPECT_EQ(regular ? ReadAll(path) : "", c.result);
        EXPECT_EQ(fs::is_directory(path), c.target == "folder");
        EXPECT_EQ(fs::is_fifo(path), c.target == "fifo");
        std::vector<fs::path> after(fs::directory_iterator(folder_), {});
        if (c.result == "new" && c.target.empty())
            after.erase(std::find(after.begin(), after.end(), path));
        EXPECT_EQ(after.size(), before.size());
    }
    // A device is never replaced; nothing is made beside it.
    platform::FileWriter writer;
    EXPECT_FALSE(writer.OpenReplacing("/dev/null"));
    EXPECT_EQ(writer.Error(), device);
}

// A new file whose name is taken while it is written: the other file stays
// and the close says so; a writer dropped without closing leaves nothing.
TEST_F(FileWriterTest, ANewFileNeverReplacesOneMadeMeanwhile) {
    const fs::path path = folder_ / "out.txt";
    platform::FileWriter writer;
    ASSERT_TRUE(writer.OpenNew(path));
    writer.Write("mine");
    std::ofstream(path) << "theirs";
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(writer.Error(), platform::SystemReason(EEXIST));
    EXPECT_EQ(ReadAll(path), "theirs");
    {
        platform::FileWriter dropped;
        ASSERT_TRUE(dropped.OpenNew(folder_ / "dropped.txt"));
        dropped.Write("half");
    }
    EXPECT_FALSE(fs::exists(folder_ / "dropped.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
