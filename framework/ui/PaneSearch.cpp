#include "framework/ui/PaneSearch.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>

#include "framework/ui/OutputPane.h"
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

void SearchPane(OutputPane& pane, FindSettings& find, platform::UserInterface& ui) {
    find.searchMade = true;
    const std::optional<int> at =
        FindInPane(pane.PaneText(), pane.SelectionStart(), pane.SelectionLength(), find);
    if (at) {
        pane.SelectRange(*at, static_cast<int>(find.text.size()));
    } else {
        platform::MessageBox box;
        box.text = FindFailureText(find);
        box.icon = platform::BoxIcon::Warning;
        ui.ShowMessage(box);
    }
    pane.viewport()->update();
}

void UpdatePaneMenuStates(const OutputPane& pane, const FindSettings& find,
                          const std::function<QAction*(const char*)>& item) {
    const bool hasSelection = pane.SelectionLength() > 0;
    for (const char* control : {"mnuEditCopy", "mnuPopupCopy"})
        item(control)->setEnabled(hasSelection);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const bool canPaste = clip != nullptr && (clip->hasText() || clip->hasUrls());
    for (const char* control : {"mnuEditPaste", "mnuPopupPaste"})
        item(control)->setEnabled(canPaste);
    const bool findNext = FindNextEnabled(find, pane.SelectedText());
    for (const char* control : {"mnuEditFindNext", "mnuPopupFindNext"})
        item(control)->setEnabled(findNext);
}

void ScheduleScreenshotFromEnvironment(QWidget& window) {
    const char* shot = std::getenv("QUORVAN_SCREENSHOT");
    if (shot == nullptr || *shot == '\0') return;
    const QString path = QString::fromLocal8Bit(shot);
    QTimer::singleShot(1500, &window, [&window, path] {
        const bool saved = window.grab().save(path, "PNG");
        QApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace quorvan::ui
