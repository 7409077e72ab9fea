#include "framework/ui/PaneSearch.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>

#include "framework/ui/OutputPane.h"
#include "framework/ui/PagedTextView.h"
#include "platform/UserInterface.h"

namespace quorvan::ui {

void PaneFindSettings(const OutputPane& pane, const FindSettings& find, std::string& text,
                      std::int16_t& direction, bool& matchCase) {
    const std::string selected = pane.SelectedText();
    text = selected.empty() ? find.text : selected;
    direction = find.direction;
    matchCase = find.matchCase;
}

void StoreFindSettings(FindSettings& find, const std::string& text, std::int16_t direction,
                       bool matchCase) {
    find.text = text;
    find.direction = direction;
    find.matchCase = matchCase;
}

void SearchPane(OutputPane& pane, FindSettings& find, platform::UserInterface& ui, QWidget* cover) {
    find.searchMade = true;
    const std::optional<int> at =
        FindInPane(pane.PaneText(), pane.SelectionStart(), pane.SelectionLength(), find);
    if (at) {
        pane.SelectRange(*at, static_cast<int>(find.text.size()));
        pane.ShowSelectionInClearView(cover);
    } else {
        platform::MessageBox box;
        box.text = FindFailureText(find);
        box.icon = platform::BoxIcon::Warning;
        ui.ShowMessage(box);
    }
    pane.viewport()->update();
}

void SearchPagedView(PagedTextView& view, FindSettings& find, platform::UserInterface& ui,
                     QWidget* cover) {
    find.searchMade = true;
    TextFileIndex* file = view.File();
    const std::optional<TextPosition> at =
        file == nullptr ? std::nullopt
                        : file->Find(find.text, find.matchCase, find.direction != 2,
                                     view.SelectionStart(), view.HasSelection());
    if (at) {
        view.Select(*at, {at->line, at->column + static_cast<std::int64_t>(find.text.size())});
        view.ShowSelectionInClearView(cover);
    } else {
        platform::MessageBox box;
        box.text = FindFailureText(find);
        box.icon = platform::BoxIcon::Warning;
        ui.ShowMessage(box);
    }
    view.viewport()->update();
}

void UpdatePaneMenuStates(const OutputPane& pane, const FindSettings& find,
                          const std::function<QAction*(const char*)>& item) {
    UpdatePaneMenuStates(pane.SelectionLength() > 0 ? pane.SelectedText() : std::string(), find,
                         item);
}

void UpdatePaneMenuStates(std::string_view selectedText, const FindSettings& find,
                          const std::function<QAction*(const char*)>& item) {
    const bool hasSelection = !selectedText.empty();
    for (const char* control : {"mnuEditCopy", "mnuPopupCopy"})
        item(control)->setEnabled(hasSelection);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const bool canPaste = clip != nullptr && (clip->hasText() || clip->hasUrls());
    for (const char* control : {"mnuEditPaste", "mnuPopupPaste"})
        item(control)->setEnabled(canPaste);
    const bool findNext = FindNextEnabled(find, selectedText);
    for (const char* control : {"mnuEditFindNext", "mnuPopupFindNext"})
        item(control)->setEnabled(findNext);
}

namespace {

void TakeScreenshotWhenIdle(QWidget& window, const QString& path, std::function<bool()> busy,
                            int delay) {
    QTimer::singleShot(delay, &window, [&window, path, busy = std::move(busy)] {
        if (busy && busy()) {
            // Settled once the decode has ended and the pane shows its result.
            TakeScreenshotWhenIdle(window, path, busy, 200);
            return;
        }
        QTimer::singleShot(busy ? 500 : 0, &window, [&window, path] {
            const bool saved = window.grab().save(path, "PNG");
            QApplication::exit(saved ? 0 : 1);
        });
    });
}

}  // namespace

void ScheduleScreenshotFromEnvironment(QWidget& window, std::function<bool()> busy) {
    const char* shot = std::getenv("QUORVAN_SCREENSHOT");
    if (shot == nullptr || *shot == '\0') return;
    TakeScreenshotWhenIdle(window, QString::fromLocal8Bit(shot), std::move(busy), 1500);
}

}  // namespace quorvan::ui
