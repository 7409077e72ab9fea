// A text file read by line number without holding it in memory: one pass
// notes where every 64th line starts, and the lines asked for are read from
// the file (a group of them kept). The output pane shows a long decoded
// output through it, pages in what is scrolled to, and searches it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan::ui {

// A place in the text: line (from 0) and column (from 0).
struct TextPosition {
    std::int64_t line = 0;
    std::int64_t column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

class TextFileIndex {
  public:
    TextFileIndex() = default;
    ~TextFileIndex();
    TextFileIndex(const TextFileIndex&) = delete;
    TextFileIndex& operator=(const TextFileIndex&) = delete;

    // Opens the file and indexes it; false when it cannot be read. The file
    // stays open, so that it may be removed by its name meanwhile.
    bool Open(const std::string& path);

    std::uint64_t Size() const { return size_; }
    // Lines as an editor shows them: one more than there are line ends.
    std::int64_t LineCount() const { return lineCount_; }
    // The length of the longest line, in characters.
    std::int64_t LongestLine() const { return longest_; }
    // The line's text without its line end (CR LF, LF); empty beyond the end.
    const std::string& Line(std::int64_t line);

    // The text between two places, lines joined by LF; at most `limit`
    // characters of it.
    std::string Text(TextPosition from, TextPosition to, std::size_t limit = std::string::npos);
    // The place of the end of the text.
    TextPosition End();

    // Where the text occurs, searched as the output pane searches: down from
    // the selection start (one character on when there is a selection), or
    // up to the last occurrence that ends before it (one character back when
    // there is a selection); letter case counts only with matchCase.
    std::optional<TextPosition> Find(std::string_view what, bool matchCase, bool down,
                                     TextPosition selectionStart, bool selected);

    // Writes the file's octets as they stand to another file.
    bool CopyTo(const std::filesystem::path& path) const;

  private:
    static constexpr std::int64_t kStep = 64;  // lines a group
    bool ReadAt(std::uint64_t offset, char* to, std::size_t count) const;
    void LoadGroup(std::int64_t group);

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::int64_t lineCount_ = 0;
    std::int64_t longest_ = 0;
    std::vector<std::uint64_t> groupStart_;  // offset of line k * kStep
    std::int64_t cachedGroup_ = -1;
    std::vector<std::string> cached_;
    std::string empty_;
};

}  // namespace quorvan::ui
