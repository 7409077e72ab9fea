// Input files read as streams with every failure kept, exclusive output
// files, and the one form of failure lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>

#include "platform/ErrorLine.h"
#include "platform/ExclusiveFile.h"
#include "platform/FileWriter.h"
#include "platform/InputFile.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class InputFileTest : public quorvan::testsupport::FolderTest {
  protected:
    InputFileTest() : FolderTest("input-file-") {}
};

TEST_F(InputFileTest, NamesWhyAFileCannotBeRead) {
    std::ofstream(folder_ / "text.txt") << "one\ntwo\n";
    fs::create_directory(folder_ / "folder");
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    const struct {
        fs::path path;
        std::string problem;
    } cases[] = {
        {folder_ / "text.txt", ""},
        {folder_ / "missing.txt", platform::SystemReason(ENOENT)},
        {folder_ / "folder", platform::SystemReason(EISDIR)},
        // A FIFO would block the open and then the read; it is refused.
        {folder_ / "fifo", "a FIFO, not a regular file"},
        {"/dev/null", "a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(platform::InputFileProblem(c.path), c.problem);
    }
}

TEST_F(InputFileTest, ReadsLinesAndPeeksWithoutConsuming) {
    std::string text;
    for (int i = 0; i < 30000; ++i) text += "line " + std::to_string(i) + "\n";
    std::ofstream(folder_ / "long.txt", std::ios::binary) << text;
    platform::InputFile file;
    ASSERT_TRUE(file.Open(folder_ / "long.txt"));
    const auto head = file.Peek(4096);
    EXPECT_EQ(std::string(head.data(), head.size()), text.substr(0, 4096));
    std::istream in(&file);
    std::string line;
    int lines = 0;
    std::string last;
    while (std::getline(in, line)) {
        ++lines;
        last = line;
    }
    EXPECT_EQ(lines, 30000);
    EXPECT_EQ(last, "line 29999");
    EXPECT_FALSE(file.Failed());
}

// A file that opens but whose octets cannot be read: the failure is kept
// with the system's reason, not taken for the end of the file.
TEST_F(InputFileTest, AReadErrorIsNotTheEndOfTheFile) {
    platform::InputFile file;
    ASSERT_TRUE(file.Open("/proc/self/mem"));
    std::istream in(&file);
    std::string line;
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_TRUE(file.Failed());
    EXPECT_EQ(file.Problem(), platform::SystemReason(EIO));
}

TEST_F(InputFileTest, AnExclusiveFileIsCreatedOnce) {
    std::error_code error;
    const int first = platform::CreateExclusive(folder_ / "out.txt", error);
    ASSERT_GE(first, 0) << error.message();
    ::close(first);
    EXPECT_LT(platform::CreateExclusive(folder_ / "out.txt", error), 0);
    EXPECT_EQ(error, std::errc::file_exists);
    // A dangling link is a taken name too: nothing is created at its target.
    fs::create_symlink(folder_ / "target.txt", folder_ / "link.txt");
    platform::FileWriter writer;
    EXPECT_FALSE(writer.OpenNew(folder_ / "link.txt"));
    EXPECT_EQ(writer.Error(), platform::SystemReason(EEXIST));
    EXPECT_FALSE(fs::exists(folder_ / "target.txt"));
}

TEST(ErrorLine, IsProgramWhatAndName) {
    platform::SetProgramName("dorvant");
    EXPECT_EQ(platform::ErrorLine("cannot read input file (Is a directory)", "/tmp"),
              "dorvant: cannot read input file (Is a directory): /tmp");
    EXPECT_EQ(platform::ErrorLine("no input file given"), "dorvant: no input file given");
    platform::SetProgramName("quorvan");
}

}  // namespace
