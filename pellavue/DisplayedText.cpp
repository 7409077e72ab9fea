#include "pellavue/DisplayedText.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace pellavue {

DisplayedText::DisplayedText(std::string_view text, std::size_t lineOctets) {
    shown_.reserve(std::min(text.size(), std::size_t{1} << 20));
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        // The CR of a CR LF is not shown.
        const std::size_t end =
            lf > start && lf < text.size() && text[lf - 1] == '\r' ? lf - 1 : lf;
        const std::size_t length = end - start;
        const std::size_t kept = std::min(length, lineOctets);
        Add(start, kept);
        shown_.append(text, start, kept);
        if (kept < length) {
            shown_ += " ... (" + std::to_string(length - kept) + " more octets not shown)";
            // The line's end stands after the note.
            Add(end, 0);
        }
        if (lf == text.size()) break;
        Add(lf, 1);
        shown_ += '\n';
        start = lf + 1;
    }
}

void DisplayedText::Add(std::size_t text, std::size_t length) {
    Piece& last = pieces_.back();
    if (last.text + last.length == text && last.shown + last.length == shown_.size()) {
        last.length += length;
    } else if (length > 0 || last.text < text) {
        pieces_.push_back({text, shown_.size(), length});
    }
}

int DisplayedText::ToShown(int offset) const {
    const std::size_t o = static_cast<std::size_t>(std::max(offset, 0));
    // The last piece beginning at or before the offset (the first begins at 0).
    const auto piece =
        std::prev(std::upper_bound(pieces_.begin(), pieces_.end(), o,
                                   [](std::size_t a, const Piece& p) { return a < p.text; }));
    const std::size_t past = std::min(o - piece->text, piece->length);
    return static_cast<int>(piece->shown + past);
}

int DisplayedText::FromShown(int offset) const {
    const std::size_t p = static_cast<std::size_t>(std::max(offset, 0));
    // The first piece whose offsets (and the octets after it) reach p.
    const auto piece = std::partition_point(pieces_.begin(), pieces_.end(),
                                            [&](const Piece& x) { return x.shown + x.length < p; });
    if (piece == pieces_.end())
        return static_cast<int>(pieces_.back().text + pieces_.back().length);
    const std::size_t into = p > piece->shown ? p - piece->shown : 0;
    return static_cast<int>(piece->text + into);
}

}  // namespace pellavue
