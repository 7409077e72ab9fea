// The file-backed text of a long output: lines by number across the groups
// the index keeps, the text between two places, and a search that finds
// what the text pane's search finds, down and up, with and without letter
// case and a selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/ui/TextFileIndex.h"
#include "framework/ui/WindowLogic.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ui::FindInPane;
using quorvan::ui::FindSettings;
using quorvan::ui::TextFileIndex;
using quorvan::ui::TextPosition;

class TextFileIndexTest : public ::testing::Test {
  protected:
    // The text written with CR LF line ends; the pane's text has LF.
    void Write(const std::string& lfText) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const char c : lfText) {
            if (c == '\n') out << '\r';
            out << c;
        }
        out.close();
        ASSERT_TRUE(index.Open(path.string()));
    }
    // The offset in the LF text of a place.
    static int Offset(const std::string& text, TextPosition at) {
        std::size_t offset = 0;
        for (std::int64_t line = 0; line < at.line; ++line) offset = text.find('\n', offset) + 1;
        return static_cast<int>(offset + static_cast<std::size_t>(at.column));
    }
    static TextPosition PlaceOf(const std::string& text, int offset) {
        const std::string before = text.substr(0, static_cast<std::size_t>(offset));
        const auto line = static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t start = before.rfind('\n');
        return {line, static_cast<std::int64_t>(start == std::string::npos ? offset
                                                                           : offset - start - 1)};
    }

    fs::path path =
        fs::temp_directory_path() /
        ("quorvan-index-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
    TextFileIndex index;

    void TearDown() override {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

TEST_F(TextFileIndexTest, LinesAcrossGroupsAndTextBetweenPlaces) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + (i == 130 ? " longest one" : "") + "\n";
    Write(text);
    EXPECT_EQ(index.LineCount(), 201);  // the empty line after the last line end
    EXPECT_EQ(index.LongestLine(),
              static_cast<std::int64_t>(std::string("line 130 longest one").size()));
    for (const int line : {0, 63, 64, 65, 127, 128, 199}) {
        EXPECT_EQ(index.Line(line),
                  "line " + std::to_string(line) + (line == 130 ? " longest one" : ""));
    }
    EXPECT_EQ(index.Line(200), "");
    EXPECT_EQ(index.Line(500), "");
    EXPECT_EQ(index.Line(3), "line 3");  // back to an earlier group
    EXPECT_EQ(index.Text({1, 2}, {3, 4}), "ne 1\nline 2\nline");
    EXPECT_EQ(index.Text({3, 4}, {1, 2}), "ne 1\nline 2\nline");
    EXPECT_EQ(index.Text({1, 2}, {3, 4}, 6), "ne 1\nl");
    EXPECT_EQ(index.Text({0, 0}, index.End()), text);
    const fs::path copy = path.string() + ".copy";
    ASSERT_TRUE(index.CopyTo(copy));
    EXPECT_EQ(fs::file_size(copy), fs::file_size(path));
    fs::remove(copy);
}

// The index reads a file in blocks of 1 MiB, or of the file's size when it
// is smaller: a line end whose CR closes one block and whose LF opens the
// next is one line end, and files of one octet and of two blocks and more
// read and copy whole.
TEST_F(TextFileIndexTest, LineEndsAcrossReadBlocksAndFilesOfAnySize) {
    const std::size_t block = std::size_t{1} << 20;
    const auto writeRaw = [&](const std::string& octets) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << octets;
        out.close();
        ASSERT_TRUE(index.Open(path.string()));
    };
    std::string big(block - 1, 'x');
    big += "\r\nabc\r\n";
    big += std::string(block + 7, 'y');
    writeRaw(big);
    EXPECT_EQ(index.LineCount(), 3);
    EXPECT_EQ(index.Line(0).size(), block - 1);
    EXPECT_EQ(index.Line(1), "abc");
    EXPECT_EQ(index.Line(2).size(), block + 7);
    const fs::path copy = path.string() + ".copy";
    ASSERT_TRUE(index.CopyTo(copy));
    EXPECT_EQ(fs::file_size(copy), big.size());
    fs::remove(copy);

    writeRaw("z");
    EXPECT_EQ(index.LineCount(), 1);
    EXPECT_EQ(index.Line(0), "z");
    ASSERT_TRUE(index.CopyTo(copy));
    EXPECT_EQ(fs::file_size(copy), 1u);
    fs::remove(copy);
}

TEST_F(TextFileIndexTest, FindAgreesWithThePaneSearch) {
    const std::string text = "abc Abc\nxabcabc\n\nab\nABC end abc";
    Write(text);
    struct Case {
        std::string what;
        bool matchCase;
        std::int16_t direction;
        int selStart;
        int selLength;
    };
    std::vector<Case> cases;
    for (const std::string what : {"abc", "ABC", "bca", "ab", "end abc", "zz"}) {
        for (const bool matchCase : {false, true}) {
            for (const std::int16_t direction : {1, 2}) {
                for (int start = 0; start <= static_cast<int>(text.size()); start += 3) {
                    for (const int length : {0, 3}) {
                        if (text[std::min<std::size_t>(start, text.size() - 1)] == '\n' && length)
                            continue;
                        cases.push_back({what, matchCase, direction, start, length});
                    }
                }
            }
        }
    }
    for (const Case& c : cases) {
        FindSettings find;
        find.text = c.what;
        find.matchCase = c.matchCase;
        find.direction = c.direction;
        const std::optional<int> expected = FindInPane(text, c.selStart, c.selLength, find);
        const std::optional<TextPosition> found = index.Find(
            c.what, c.matchCase, c.direction == 1, PlaceOf(text, c.selStart), c.selLength > 0);
        ASSERT_EQ(found.has_value(), expected.has_value())
            << c.what << " case " << c.matchCase << " dir " << c.direction << " at " << c.selStart
            << "+" << c.selLength;
        if (found) {
            EXPECT_EQ(Offset(text, *found), *expected)
                << c.what << " case " << c.matchCase << " dir " << c.direction << " at "
                << c.selStart << "+" << c.selLength;
        }
    }
}

}  // namespace
