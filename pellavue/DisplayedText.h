// A rendered message as the text pane shows it: a CR LF shows as one line
// break, and a line longer than the pane can lay out at once shows its first
// octets followed by " ... (N more octets not shown)". Offsets in the text
// and in the pane are mapped both ways, so that runs, the caret and a
// selection keep their places.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pellavue {

// The octets of one line the pane shows; the rest of a longer line is
// replaced by the note.
inline constexpr std::size_t kShownLineOctets = 64 * 1024;

class DisplayedText {
  public:
    DisplayedText() = default;
    explicit DisplayedText(std::string_view text, std::size_t lineOctets = kShownLineOctets);

    // The pane's text (Windows-1252, lines end with LF).
    const std::string& Shown() const { return shown_; }
    // The pane offset of a text offset (both 0-based): the octets not shown
    // of a cut line stand at the start of its note, its line end after it.
    int ToShown(int offset) const;
    // The first text offset whose pane offset is at or after the given one;
    // the text's length past the end.
    int FromShown(int offset) const;

  private:
    // Octets shown as they are: text[text, text + length) is
    // shown[shown, shown + length). What lies between two pieces in the
    // text stands at the end of the first one in the pane.
    struct Piece {
        std::size_t text = 0;
        std::size_t shown = 0;
        std::size_t length = 0;
    };
    void Add(std::size_t text, std::size_t length);

    std::string shown_;
    std::vector<Piece> pieces_ = {Piece{}};
};

}  // namespace pellavue
