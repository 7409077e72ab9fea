#include "platform/qt/ClearView.h"

#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace platform {
namespace {

// The cover's frame in viewport coordinates.
QRect CoverRect(const QWidget& viewport, const QWidget& cover) {
    const QRect frame = cover.frameGeometry();
    const QPoint origin =
        cover.isWindow() ? frame.topLeft() : cover.parentWidget()->mapToGlobal(frame.topLeft());
    return {viewport.mapFromGlobal(origin), frame.size()};
}

bool Covers(const QWidget& viewport, const QWidget* cover) {
    return cover != nullptr && cover->isVisible() &&
           CoverRect(viewport, *cover).intersects(viewport.rect());
}

}  // namespace

QRect FreeBand(const QWidget& viewport, const QWidget* cover) {
    const QRect whole = viewport.rect();
    if (!Covers(viewport, cover)) return whole;
    const QRect covered = CoverRect(viewport, *cover);
    const QRect above(whole.left(), whole.top(), whole.width(),
                      std::max(0, covered.top() - whole.top()));
    const QRect below(whole.left(), covered.bottom() + 1, whole.width(),
                      std::max(0, whole.bottom() - covered.bottom()));
    return above.height() >= below.height() ? above : below;
}

void ScrollIntoClearView(QAbstractScrollArea& view, const std::function<QRect()>& match, int unit,
                         QWidget* cover) {
    QWidget& viewport = *view.viewport();
    unit = std::max(1, unit);
    QRect found = match();
    const int line = std::max(1, found.height());
    QRect band = FreeBand(viewport, cover);
    const bool roomy = band.height() >= 3 * line;
    if (!roomy) band = viewport.rect();

    // Horizontally: the match's start in sight, with room for the match.
    if (found.left() < 0 || found.right() > viewport.width()) {
        QScrollBar* bar = view.horizontalScrollBar();
        const int keep = std::max(0, (viewport.width() - found.width()) / 2);
        bar->setValue(bar->value() + found.left() - keep);
        found = match();
    }
    // Vertically: clear of the band's edges by a line, else centred in it.
    for (int pass = 0; pass < 2; ++pass) {
        if (found.top() >= band.top() + line && found.bottom() <= band.bottom() - line) break;
        QScrollBar* bar = view.verticalScrollBar();
        const int before = bar->value();
        const int steps = (found.center().y() - band.center().y()) / unit;
        bar->setValue(before + steps);
        found = match();
        if (bar->value() == before) break;  // at an end of the text
    }
    if (roomy || !Covers(viewport, cover) ||
        !CoverRect(viewport, *cover).intersects(found.adjusted(0, -line, 0, line))) {
        return;
    }
    // No room beside the cover: the cover makes room, below the match when
    // it fits on the screen there, else above it.
    const QRect global(viewport.mapToGlobal(found.topLeft()), found.size());
    const QRect frame = cover->frameGeometry();
    QPoint to(frame.left(), global.bottom() + line);
    if (const QScreen* screen = cover->screen();
        screen != nullptr && to.y() + frame.height() > screen->availableGeometry().bottom()) {
        to.setY(global.top() - line - frame.height());
    }
    cover->move(to);
}

}  // namespace platform
