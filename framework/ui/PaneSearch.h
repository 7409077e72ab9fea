// The output pane's search and menu states as both decoder windows carry
// them: the settings the Find dialog opens with, the search itself, and
// the enabling of the Copy, Paste and Find Next items of the Edit and
// pop-up menus.
#pragma once

#include <QAction>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/ui/WindowLogic.h"

namespace platform {
class UserInterface;
}

namespace quorvan::ui {

class OutputPane;
class PagedTextView;

// The stored search text (or the pane's selection when there is one),
// direction and letter-case rule.
void PaneFindSettings(const OutputPane& pane, const FindSettings& find, std::string& text,
                      std::int16_t& direction, bool& matchCase);
void StoreFindSettings(FindSettings& find, const std::string& text, std::int16_t direction,
                       bool matchCase);
// Searches from the selection: the match is selected and scrolled into
// clear view, out from under `cover` (the Find dialog), or a box tells that
// there is none.
void SearchPane(OutputPane& pane, FindSettings& find, platform::UserInterface& ui,
                QWidget* cover = nullptr);
// The same search through the whole of a long output shown paged.
void SearchPagedView(PagedTextView& view, FindSettings& find, platform::UserInterface& ui,
                     QWidget* cover = nullptr);

// The menu-state update: Copy with a selection, Paste while the clipboard
// holds text or files, Find Next as FindNextEnabled says; `item` gives the
// menu item of a control name.
void UpdatePaneMenuStates(const OutputPane& pane, const FindSettings& find,
                          const std::function<QAction*(const char*)>& item);
// The same from the selected text (enough of it to compare with the search
// text) of whichever view shows the output.
void UpdatePaneMenuStates(std::string_view selectedText, const FindSettings& find,
                          const std::function<QAction*(const char*)>& item);

// When QUORVAN_SCREENSHOT names a PNG file: once the window has settled, it
// writes a picture of itself there and the program ends (the display tests
// and the documentation's pictures).
// `busy` (when given) holds the picture back while it answers true (a
// decode still running).
void ScheduleScreenshotFromEnvironment(QWidget& window, std::function<bool()> busy = {});

}  // namespace quorvan::ui
