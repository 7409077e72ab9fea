// A rendered message as the text pane shows it, and the offsets between them.
#include <gtest/gtest.h>

#include "pellavue/DisplayedText.h"

namespace pellavue {
namespace {

TEST(DisplayedTextTest, LineBreaksAndCutLinesMapBothWays) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"ab\r\ncd", "ab\ncd"},
        {"abcd\r\n\r\n", "abcd\n\n"},  // at the bound: shown whole
        {"a\rb\r\n", "a\rb\n"},        // a CR alone stays
        {"abcdefg\r\nxy", "abcd ... (3 more octets not shown)\nxy"},
        {"abcdefg", "abcd ... (3 more octets not shown)"},
        {"abcdef\nx\r\n", "abcd ... (2 more octets not shown)\nx\n"},
        {"\r\nabcde\r\nabcdefgh\r\n",
         "\nabcd ... (1 more octets not shown)\nabcd ... (4 more octets not shown)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        const DisplayedText d(text, 4);
        EXPECT_EQ(d.Shown(), c.shown);
        const int size = static_cast<int>(text.size());
        const int shownSize = static_cast<int>(d.Shown().size());
        // Text offsets keep their order in the pane and end at its end.
        for (int o = 1; o <= size; ++o) EXPECT_LE(d.ToShown(o - 1), d.ToShown(o)) << o;
        EXPECT_EQ(d.ToShown(0), 0);
        EXPECT_EQ(d.ToShown(size), shownSize);
        EXPECT_EQ(d.ToShown(size + 5), shownSize);
        // A pane offset gives the first text offset shown there or after.
        for (int p = 0; p <= shownSize + 1; ++p) {
            int first = 0;
            while (first < size && d.ToShown(first) < p) ++first;
            EXPECT_EQ(d.FromShown(p), first) << p;
        }
        // Every octet shown as one stands where it is shown.
        for (int o = 0; o < size; ++o) {
            const int p = d.ToShown(o);
            if (d.ToShown(o + 1) == p + 1) {
                EXPECT_EQ(d.Shown()[static_cast<size_t>(p)], text[static_cast<size_t>(o)]) << o;
            }
        }
    }
}

TEST(DisplayedTextTest, OctetsNotShownStandAtTheNoteAndTheLineEndAfterIt) {
    const std::string text = "ab\r\n" + std::string(10, 'x') + "\r\nc";
    const DisplayedText d(text, 4);
    const std::string note = " ... (6 more octets not shown)";
    ASSERT_EQ(d.Shown(), "ab\nxxxx" + note + "\nc");
    const int noteAt = 7;
    for (int o = 8; o < 14; ++o) EXPECT_EQ(d.ToShown(o), noteAt) << o;  // the hidden x
    const int cr = 14;
    const int lineEnd = noteAt + static_cast<int>(note.size());
    EXPECT_EQ(d.ToShown(cr), lineEnd);
    EXPECT_EQ(d.ToShown(cr + 1), lineEnd);
    // A selection from inside the note takes the octets it stands for.
    EXPECT_EQ(d.FromShown(noteAt), 8);
    EXPECT_EQ(d.FromShown(noteAt + 1), cr);
    EXPECT_EQ(d.FromShown(lineEnd), cr);
    EXPECT_EQ(d.FromShown(lineEnd + 1), cr + 2);  // the "c"

    // An empty pane maps everything to its start.
    const DisplayedText empty;
    EXPECT_EQ(empty.Shown(), "");
    EXPECT_EQ(empty.ToShown(5), 0);
    EXPECT_EQ(empty.FromShown(3), 0);
}

TEST(DisplayedTextTest, TheBoundIs64KOctets) {
    const std::string line(kShownLineOctets + 1, 'y');
    EXPECT_EQ(DisplayedText(line).Shown(), line.substr(1) + " ... (1 more octets not shown)");
    EXPECT_EQ(DisplayedText(line.substr(1)).Shown(), line.substr(1));
    EXPECT_EQ(kShownLineOctets, 65536u);
}

}  // namespace
}  // namespace pellavue
