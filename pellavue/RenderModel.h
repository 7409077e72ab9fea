// The rendering of one message as styled text: a bold underlined header, the
// direction and time-stamp lines, the message's lines with each protocol
// layer in its colour and the find hits in bold red. The window's text pane
// and the RTF writer both draw from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pellavue/MessageStore.h"

namespace pellavue {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kFindHitRed{255, 0, 0};

// A stretch of text with one look. Positions count from 0.
struct StyledRun {
    int start = 0;
    int length = 0;
    Rgb colour = kBlack;
    bool bold = false;
    bool underline = false;
};

// One protocol section colour: the text a section begins with at a line
// start, whether it runs to the last line holding that text or to the end of
// the message, and its colour.
struct SectionColour {
    std::string_view marker;
    bool toEndOfText;
    Rgb colour;
};
// The section colours in the order they are applied (later rows win).
extern const std::vector<SectionColour> kSectionColours;

struct RenderOptions {
    bool filterTestMessages = true;  // "Filter test messages"
    bool autoFocus = true;           // Options > Auto Focus
};

struct RenderedMessage {
    // False when nothing was rendered (index below 1, or a filtered test
    // message): the pane is emptied and nothing else changes.
    bool shown = false;
    // The pane's text; lines end with CR LF.
    std::string text;
    // The looks of the text without the find hits: runs covering the whole
    // text, in order.
    std::vector<StyledRun> looks;
    // The find hits, drawn in bold red over the looks: their starts
    // (0-based), in increasing order and apart, each hitLength characters.
    // A long line may hold millions: they are kept as their starts, and
    // the runs with them are made as they are used.
    std::vector<int> hitStarts;
    int hitLength = 0;
    // Caret offset (0-based): the caret stands before character caret + 1.
    int caret = 0;
    // Status panel 1 (time stamp) and panel 4 (find count), Find Next state.
    std::string timePanel;
    std::string findPanel;
    bool findNextEnabled = false;

    // Calls f for each run of one look, covering the whole text in order:
    // the looks with the hits drawn over them.
    void ForEachRun(const std::function<void(const StyledRun&)>& f) const;
    // The same runs in one vector.
    std::vector<StyledRun> Runs() const;
};

// Renders message n of the store (it moves the store's current message).
RenderedMessage RenderMessage(clsC7Messages& store, int32_t n, const RenderOptions& options);
// Renders message n (from 1) under the number k that RenderMessage would
// give it, for callers that count the messages as they go.
RenderedMessage RenderMessageNumbered(clsC7Messages& store, int32_t n, int k,
                                      const RenderOptions& options);

// The number of messages 1..i that are not test messages; 0 when i lies
// outside 1..TotC7Messages. Moves the store's current message.
int32_t NonTestMessagePosition(clsC7Messages& store, int32_t i);

// 0 when the marker does not occur in the text; else the position (from 1)
// of the LF that ends the line of its last occurrence, or 1 when no line
// break follows it.
int LastMarkerLineEnd(std::string_view text, std::string_view marker);

// Status panel 4 for message n while a find filter is active, and whether
// Find Next is usable.
struct FindCount {
    std::string panelText;
    bool findNextEnabled = false;
};
FindCount ShowFindCount(clsC7Messages& store, int32_t n);

}  // namespace pellavue
