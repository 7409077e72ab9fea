// The output pane: read-only until it first loses the focus, files dropped
// on it are handed on, and the right mouse button asks for the pop-up menu.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace quorvan::ui {

class OutputPane : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit OutputPane(QWidget* parent = nullptr);

    // Replaces the text; CR LF and lone CR line ends become line breaks.
    void ShowText(const QString& text);
    // The text as 8-bit text with LF line ends, and the selection.
    std::string PaneText() const;
    std::string SelectedText() const;
    int SelectionStart() const;
    int SelectionLength() const;
    void SelectRange(int start, int length);
    // Scrolls the selection away from the pane's edges and out from under
    // `cover` (platform/qt/ClearView.h).
    void ShowSelectionInClearView(QWidget* cover);
    // The selection's rectangle in viewport coordinates.
    QRect SelectionRect() const;

  signals:
    void filesDropped(const QStringList& files);
    void popupRequested(const QPoint& globalPos);
    void touched();  // a click, key release or mouse release

  protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace quorvan::ui
