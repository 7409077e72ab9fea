// The output pane's view of a long decoded output: the text stays in its
// file (TextFileIndex) and only the lines in sight are read, so memory does
// not grow with the output. Read-only; selection with the mouse and the
// keys, copy, select all, search, files dropped and the pop-up menu as in
// the text pane.
#pragma once

#include <QAbstractScrollArea>
#include <QStringList>
#include <memory>
#include <string>

#include "framework/ui/TextFileIndex.h"

namespace quorvan::ui {

class PagedTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit PagedTextView(QWidget* parent = nullptr);

    void SetFile(std::shared_ptr<TextFileIndex> file);
    void Clear();
    bool HasFile() const { return file_ != nullptr; }
    TextFileIndex* File() { return file_.get(); }

    bool HasSelection() const { return anchor_ != caret_; }
    TextPosition SelectionStart() const { return std::min(anchor_, caret_); }
    // The selected text with LF line ends; at most `limit` characters.
    std::string SelectedText(std::size_t limit = std::string::npos) const;
    void SelectAll();
    void Select(TextPosition from, TextPosition to);
    // The first line in sight.
    std::int64_t TopLine() const;
    // Scrolls the selection away from the view's edges and out from under
    // `cover` (platform/qt/ClearView.h).
    void ShowSelectionInClearView(QWidget* cover);
    // The rectangle of a stretch of one line in viewport coordinates.
    QRect RectOf(TextPosition from, TextPosition to) const;

  signals:
    void filesDropped(const QStringList& files);
    void popupRequested(const QPoint& globalPos);
    void touched();
    void selectionChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    int LineHeight() const;
    int CharWidth() const;
    int RowsInSight() const;
    void UpdateScrollBars();
    TextPosition PositionAt(const QPoint& at) const;
    void EnsureVisible(TextPosition at);
    void MoveCaret(TextPosition to, bool extend);

    std::shared_ptr<TextFileIndex> file_;
    TextPosition anchor_;
    TextPosition caret_;
    bool dragging_ = false;
};

}  // namespace quorvan::ui
