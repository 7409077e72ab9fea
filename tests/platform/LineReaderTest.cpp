// The bounded line reader on the edges of its bound: line ends, a last line
// without one, lines just within and just past the bound, and NUL octets
// in a kept line and in the part of a long line that is read over.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/LineReader.h"

namespace {

using Result = platform::LineReader::Result;

// Each result as a word: "line:TEXT", "long:N" (the line's number),
// "binary:OFFSET".
std::vector<std::string> ReadAll(const std::string& text, std::size_t limit) {
    std::istringstream in(text);
    platform::LineReader reader(in, limit);
    std::vector<std::string> got;
    std::string line;
    for (;;) {
        const Result r = reader.Next(line);
        if (r == Result::End) break;
        if (r == Result::Line) got.push_back("line:" + line);
        if (r == Result::TooLong) got.push_back("long:" + std::to_string(reader.LineNumber()));
        if (r == Result::Binary) got.push_back("binary:" + std::to_string(reader.BinaryOffset()));
    }
    return got;
}

TEST(LineReader, LinesAreBoundedAndBinaryOctetsEndTheInput) {
    const struct {
        std::string name;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {"LF and CR LF ends, last line without one",
         "a\nbb\r\n\nc",
         {"line:a", "line:bb", "line:", "line:c"}},
        {"a line of the bound, with and without CR",
         "12345\n12345\r\nx",
         {"line:12345", "line:12345", "line:x"}},
        {"one octet past the bound", "123456\nnext\n", {"long:1", "line:next"}},
        {"one past the bound at the end", "ok\n123456", {"line:ok", "long:2"}},
        {"far past the bound, read over in pieces",
         "ok\n" + std::string(23, 'x') + "\r\nnext",
         {"line:ok", "long:2", "line:next"}},
        {"a NUL in a kept line", std::string("ok\nab\0c\nnever\n", 14), {"line:ok", "binary:5"}},
        {"a NUL in the part read over",
         "ok\n" + std::string(12, 'x') + std::string(1, '\0') + "\nnever\n",
         {"line:ok", "binary:15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text, 5), c.expected);
    }
}

TEST(LineReader, CountsLinesAndOctetsAndNamesTheBound) {
    std::istringstream in("a\r\n" + std::string(8, 'x') + "\nb");
    platform::LineReader reader(in, 5);
    std::string line;
    EXPECT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(reader.Next(line), Result::TooLong);
    EXPECT_EQ(reader.LineNumber(), 2u);
    EXPECT_EQ(reader.Next(line), Result::Line);
    EXPECT_EQ(line, "b");
    EXPECT_EQ(reader.OctetsRead(), 3u + 9u + 1u);
    EXPECT_EQ(reader.LinesTooLong(), 1u);
    EXPECT_EQ(reader.Next(line), Result::End);
    EXPECT_EQ(platform::LineTooLongText(7), "line 7 longer than 1048576 octets");
}

}  // namespace
