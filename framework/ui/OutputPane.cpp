#include "framework/ui/OutputPane.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include "platform/qt/ClearView.h"
#include "platform/qt/QtUserInterface.h"

namespace quorvan::ui {
namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
    }
    return files;
}

}  // namespace

OutputPane::OutputPane(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("myRichTextBox");
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void OutputPane::ShowText(const QString& text) {
    QString normalised = text;
    normalised.replace("\r\n", "\n");
    normalised.replace('\r', '\n');
    setPlainText(normalised);
}

std::string OutputPane::PaneText() const {
    return platform::QtUserInterface::ToText(toPlainText());
}

std::string OutputPane::SelectedText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, '\n');
    return platform::QtUserInterface::ToText(text);
}

int OutputPane::SelectionStart() const {
    return textCursor().selectionStart();
}

int OutputPane::SelectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void OutputPane::SelectRange(int start, int length) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QRect OutputPane::SelectionRect() const {
    QTextCursor from = textCursor();
    QTextCursor to = from;
    from.setPosition(from.selectionStart());
    to.setPosition(to.selectionEnd());
    return cursorRect(from).united(cursorRect(to));
}

void OutputPane::ShowSelectionInClearView(QWidget* cover) {
    // The pane scrolls by lines.
    platform::ScrollIntoClearView(
        *this, [this] { return SelectionRect(); }, fontMetrics().lineSpacing(), cover);
}

bool OutputPane::event(QEvent* event) {
    // Ctrl+V decodes the clipboard (the Decode menu's shortcut) also once the
    // pane has become editable; the pane never pastes by itself.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void OutputPane::focusOutEvent(QFocusEvent* event) {
    // Once the user has left the pane, its text may be edited.
    setReadOnly(false);
    QPlainTextEdit::focusOutEvent(event);
}

void OutputPane::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void OutputPane::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void OutputPane::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        emit filesDropped(files);
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

void OutputPane::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    emit touched();
}

void OutputPane::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    emit touched();
}

void OutputPane::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    emit touched();
}

void OutputPane::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse ||
        event->reason() == QContextMenuEvent::Keyboard) {
        emit popupRequested(event->globalPos());
    }
}

}  // namespace quorvan::ui
