#include "framework/ui/TextFileIndex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace quorvan::ui {

namespace {

// The block a whole-file pass reads through: 1 MiB, or the file when it is
// smaller (a block is zero-filled when made, and small files are many).
std::size_t ReadBlockSize(std::uint64_t fileSize) {
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(fileSize, 1, 1 << 20));
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Where `what` starts in `line` at `from` or after; npos when it does not.
std::size_t FindIn(std::string_view line, std::string_view what, std::size_t from, bool matchCase) {
    if (what.size() > line.size()) return std::string_view::npos;
    if (matchCase) return line.find(what, from);
    for (std::size_t at = from; at + what.size() <= line.size(); ++at) {
        if (std::equal(what.begin(), what.end(), line.begin() + static_cast<std::ptrdiff_t>(at),
                       [](char a, char b) { return Upper(a) == Upper(b); }))
            return at;
    }
    return std::string_view::npos;
}

// The last start of `what` in `line` whose end is at `end` or before.
std::optional<std::size_t> FindLastIn(std::string_view line, std::string_view what, std::size_t end,
                                      bool matchCase) {
    end = std::min(end, line.size());
    if (what.size() > end) return std::nullopt;
    for (std::size_t at = end - what.size() + 1; at-- > 0;) {
        if (FindIn(line.substr(at, what.size()), what, 0, matchCase) == 0) return at;
    }
    return std::nullopt;
}

}  // namespace

TextFileIndex::~TextFileIndex() {
    if (fd_ >= 0) ::close(fd_);
}

bool TextFileIndex::ReadAt(std::uint64_t offset, char* to, std::size_t count) const {
    while (count > 0) {
        const ssize_t got = ::pread(fd_, to, count, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        offset += static_cast<std::uint64_t>(got);
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

bool TextFileIndex::Open(const std::string& path) {
    // Another file opened by the same index: nothing of the last one stays.
    if (fd_ >= 0) ::close(fd_);
    cachedGroup_ = -1;
    cached_.clear();
    size_ = 0;
    lineCount_ = 0;
    longest_ = 0;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return false;
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    size_ = static_cast<std::uint64_t>(info.st_size);
    groupStart_.assign(1, 0);
    std::vector<char> block(ReadBlockSize(size_));
    std::int64_t line = 0;
    std::uint64_t lineStart = 0;
    char last = '\0';  // the octet before the block
    for (std::uint64_t at = 0; at < size_;) {
        const auto count =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size_ - at));
        if (!ReadAt(at, block.data(), count)) {
            size_ = at;  // what could be read
            break;
        }
        const char* p = block.data();
        const char* const end = p + count;
        while (p < end) {
            const auto* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lf == nullptr) break;
            const std::uint64_t next = at + static_cast<std::uint64_t>(lf - block.data()) + 1;
            const bool cr = (lf > block.data() ? lf[-1] : last) == '\r';
            longest_ =
                std::max(longest_, static_cast<std::int64_t>(next - 1 - lineStart) - (cr ? 1 : 0));
            lineStart = next;
            ++line;
            if (line % kStep == 0) groupStart_.push_back(next);
            p = lf + 1;
        }
        last = block[count - 1];
        at += count;
    }
    longest_ = std::max(longest_, static_cast<std::int64_t>(size_ - lineStart));
    lineCount_ = line + 1;
    return true;
}

void TextFileIndex::LoadGroup(std::int64_t group) {
    if (group == cachedGroup_) return;
    cached_.clear();
    cachedGroup_ = group;
    const std::uint64_t from = groupStart_[static_cast<std::size_t>(group)];
    const std::uint64_t to = static_cast<std::size_t>(group + 1) < groupStart_.size()
                                 ? groupStart_[static_cast<std::size_t>(group + 1)]
                                 : size_;
    std::string bytes(static_cast<std::size_t>(to - from), '\0');
    if (!ReadAt(from, bytes.data(), bytes.size())) bytes.clear();
    std::string_view rest(bytes);
    while (true) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        cached_.emplace_back(line);
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
        if (rest.empty() && static_cast<std::int64_t>(cached_.size()) == kStep) break;
    }
}

const std::string& TextFileIndex::Line(std::int64_t line) {
    if (fd_ < 0 || line < 0 || line >= lineCount_) return empty_;
    LoadGroup(line / kStep);
    const auto within = static_cast<std::size_t>(line % kStep);
    return within < cached_.size() ? cached_[within] : empty_;
}

TextPosition TextFileIndex::End() {
    const std::int64_t last = std::max<std::int64_t>(0, lineCount_ - 1);
    return {last, static_cast<std::int64_t>(Line(last).size())};
}

std::string TextFileIndex::Text(TextPosition from, TextPosition to, std::size_t limit) {
    if (to < from) std::swap(from, to);
    std::string text;
    for (std::int64_t line = from.line; line <= to.line && line < lineCount_; ++line) {
        const std::string& whole = Line(line);
        const auto first = static_cast<std::size_t>(line == from.line ? from.column : 0);
        const std::size_t last = line == to.line
                                     ? std::min(whole.size(), static_cast<std::size_t>(to.column))
                                     : whole.size();
        if (first < last) text.append(whole, first, last - first);
        if (line != to.line) text += '\n';
        if (text.size() >= limit) {
            text.resize(limit);
            break;
        }
    }
    return text;
}

std::optional<TextPosition> TextFileIndex::Find(std::string_view what, bool matchCase, bool down,
                                                TextPosition start, bool selected) {
    if (what.empty() || fd_ < 0) return std::nullopt;
    if (down) {
        std::int64_t column = start.column + (selected ? 1 : 0);
        for (std::int64_t line = start.line; line < lineCount_; ++line) {
            const std::string& text = Line(line);
            if (static_cast<std::size_t>(column) <= text.size()) {
                const std::size_t at =
                    FindIn(text, what, static_cast<std::size_t>(column), matchCase);
                if (at != std::string_view::npos)
                    return TextPosition{line, static_cast<std::int64_t>(at)};
            }
            column = 0;
        }
        return std::nullopt;
    }
    // Up: the occurrence lies within the characters before p + 1, p being
    // the selection start (one back with a selection); nothing at the start.
    const std::int64_t p = start.column - (selected ? 1 : 0);
    if (start.line == 0 && p <= 0) return std::nullopt;
    std::int64_t line = start.line;
    std::size_t end = p < 0 ? 0 : static_cast<std::size_t>(p + 1);
    if (p < 0) {
        // One back from the start of a line is the end of the line before.
        --line;
        end = std::string::npos;
    }
    for (; line >= 0; --line) {
        const std::string& text = Line(line);
        if (const auto at = FindLastIn(text, what, end, matchCase))
            return TextPosition{line, static_cast<std::int64_t>(*at)};
        end = std::string::npos;
    }
    return std::nullopt;
}

bool TextFileIndex::CopyTo(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || fd_ < 0) return false;
    std::vector<char> block(ReadBlockSize(size_));
    for (std::uint64_t at = 0; at < size_;) {
        const auto count =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size_ - at));
        if (!ReadAt(at, block.data(), count)) return false;
        out.write(block.data(), static_cast<std::streamsize>(count));
        at += count;
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace quorvan::ui
