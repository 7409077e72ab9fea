#include "framework/ui/PagedTextView.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>

#include "platform/qt/ClearView.h"

namespace quorvan::ui {
namespace {

constexpr int kMargin = 4;

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
    }
    return files;
}

}  // namespace

PagedTextView::PagedTextView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("myPagedTextBox");
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void PagedTextView::SetFile(std::shared_ptr<TextFileIndex> file) {
    file_ = std::move(file);
    anchor_ = caret_ = {};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
    emit selectionChanged();
}

void PagedTextView::Clear() {
    SetFile(nullptr);
}

int PagedTextView::LineHeight() const {
    return std::max(1, fontMetrics().lineSpacing());
}

int PagedTextView::CharWidth() const {
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
}

int PagedTextView::RowsInSight() const {
    return std::max(1, viewport()->height() / LineHeight());
}

std::int64_t PagedTextView::TopLine() const {
    return verticalScrollBar()->value();
}

void PagedTextView::UpdateScrollBars() {
    const std::int64_t lines = file_ ? file_->LineCount() : 0;
    const int rows = RowsInSight();
    verticalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<std::int64_t>(lines - rows, 0, INT32_MAX)));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    const std::int64_t width =
        (file_ ? file_->LongestLine() : 0) * CharWidth() + 2 * kMargin - viewport()->width();
    horizontalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<std::int64_t>(width, 0, INT32_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(CharWidth());
}

void PagedTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void PagedTextView::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(viewport());
    if (!file_) return;
    const int height = LineHeight();
    const int width = CharWidth();
    const int ascent = fontMetrics().ascent();
    const int left = kMargin - horizontalScrollBar()->value();
    const std::int64_t top = TopLine();
    const TextPosition from = std::min(anchor_, caret_);
    const TextPosition to = std::max(anchor_, caret_);
    const QPalette& colours = palette();
    for (int row = 0; row <= RowsInSight(); ++row) {
        const std::int64_t line = top + row;
        if (line >= file_->LineCount()) break;
        const std::string& text = file_->Line(line);
        const int y = row * height;
        if (HasSelection() && line >= from.line && line <= to.line) {
            const std::int64_t first = line == from.line ? from.column : 0;
            const std::int64_t last =
                line == to.line ? to.column : static_cast<std::int64_t>(text.size()) + 1;
            painter.fillRect(
                QRect(left + static_cast<int>(first) * width, y,
                      static_cast<int>(std::max<std::int64_t>(0, last - first)) * width, height),
                colours.highlight());
        }
        painter.setPen(colours.text().color());
        painter.drawText(left, y + ascent,
                         QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
}

TextPosition PagedTextView::PositionAt(const QPoint& at) const {
    if (!file_) return {};
    const std::int64_t line = std::clamp<std::int64_t>(
        TopLine() + std::max(0, at.y()) / LineHeight(), 0, file_->LineCount() - 1);
    const int x = at.x() - kMargin + horizontalScrollBar()->value() + CharWidth() / 2;
    const auto length = static_cast<std::int64_t>(file_->Line(line).size());
    return {line, std::clamp<std::int64_t>(x / CharWidth(), 0, length)};
}

void PagedTextView::EnsureVisible(TextPosition at) {
    const std::int64_t top = TopLine();
    const int rows = RowsInSight();
    if (at.line < top || at.line >= top + rows) {
        verticalScrollBar()->setValue(
            static_cast<int>(std::max<std::int64_t>(0, at.line - rows / 2)));
    }
    const int x = static_cast<int>(at.column) * CharWidth();
    QScrollBar* h = horizontalScrollBar();
    if (x < h->value() || x > h->value() + viewport()->width() - 2 * kMargin - CharWidth()) {
        h->setValue(std::max(0, x - viewport()->width() / 2));
    }
}

QRect PagedTextView::RectOf(TextPosition from, TextPosition to) const {
    const int width = CharWidth();
    const std::int64_t last = to.line == from.line ? to.column : from.column + 1;
    return {kMargin - horizontalScrollBar()->value() + static_cast<int>(from.column) * width,
            static_cast<int>(from.line - TopLine()) * LineHeight(),
            static_cast<int>(std::max<std::int64_t>(1, last - from.column)) * width, LineHeight()};
}

void PagedTextView::ShowSelectionInClearView(QWidget* cover) {
    // The view scrolls by lines.
    platform::ScrollIntoClearView(
        *this, [this] { return RectOf(std::min(anchor_, caret_), std::max(anchor_, caret_)); },
        LineHeight(), cover);
    viewport()->update();
}

void PagedTextView::MoveCaret(TextPosition to, bool extend) {
    caret_ = to;
    if (!extend) anchor_ = to;
    EnsureVisible(to);
    viewport()->update();
    emit selectionChanged();
}

void PagedTextView::Select(TextPosition from, TextPosition to) {
    anchor_ = from;
    caret_ = to;
    EnsureVisible(from);
    viewport()->update();
    emit selectionChanged();
}

void PagedTextView::SelectAll() {
    if (!file_) return;
    anchor_ = {};
    caret_ = file_->End();
    viewport()->update();
    emit selectionChanged();
}

std::string PagedTextView::SelectedText(std::size_t limit) const {
    if (!file_ || !HasSelection()) return {};
    return file_->Text(anchor_, caret_, limit);
}

void PagedTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && file_) {
        MoveCaret(PositionAt(event->position().toPoint()),
                  (event->modifiers() & Qt::ShiftModifier) != 0);
        dragging_ = true;
    }
    emit touched();
}

void PagedTextView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && file_) MoveCaret(PositionAt(event->position().toPoint()), true);
}

void PagedTextView::mouseReleaseEvent(QMouseEvent* event) {
    (void)event;
    dragging_ = false;
    emit touched();
}

void PagedTextView::keyPressEvent(QKeyEvent* event) {
    if (!file_) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    TextPosition at = caret_;
    const std::int64_t last = file_->LineCount() - 1;
    const auto lineLength = [this](std::int64_t line) {
        return static_cast<std::int64_t>(file_->Line(line).size());
    };
    switch (event->key()) {
        case Qt::Key_Up:
            at.line = std::max<std::int64_t>(0, at.line - 1);
            break;
        case Qt::Key_Down:
            at.line = std::min(last, at.line + 1);
            break;
        case Qt::Key_PageUp:
            at.line = std::max<std::int64_t>(0, at.line - RowsInSight());
            break;
        case Qt::Key_PageDown:
            at.line = std::min(last, at.line + RowsInSight());
            break;
        case Qt::Key_Left:
            if (at.column > 0) {
                --at.column;
            } else if (at.line > 0) {
                --at.line;
                at.column = lineLength(at.line);
            }
            break;
        case Qt::Key_Right:
            if (at.column < lineLength(at.line)) {
                ++at.column;
            } else if (at.line < last) {
                ++at.line;
                at.column = 0;
            }
            break;
        case Qt::Key_Home:
            at = control ? TextPosition{} : TextPosition{at.line, 0};
            break;
        case Qt::Key_End:
            at = control ? file_->End() : TextPosition{at.line, lineLength(at.line)};
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    at.column = std::min(at.column, lineLength(at.line));
    MoveCaret(at, extend);
}

void PagedTextView::keyReleaseEvent(QKeyEvent* event) {
    QAbstractScrollArea::keyReleaseEvent(event);
    emit touched();
}

void PagedTextView::contextMenuEvent(QContextMenuEvent* event) {
    emit popupRequested(event->globalPos());
}

void PagedTextView::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PagedTextView::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PagedTextView::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    emit filesDropped(files);
}

}  // namespace quorvan::ui
