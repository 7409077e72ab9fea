// Bringing a found match into clear view in a scrolled text view: away from
// the view's edges (where the frame or a horizontal scroll bar cuts a line)
// and out from under a window that covers the view, such as a Find dialog.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QWidget>
#include <functional>

namespace platform {

// Scrolls `view` until the match stands a line or more inside the larger
// part of the viewport that `cover` leaves free (all of it without a visible
// cover), centred there when it had to move; when that part is too low for
// it, the cover is moved off the match instead. `match` answers the match's
// rectangle in viewport coordinates as the view stands at the time; `unit`
// is the number of pixels a step of the vertical scroll bar moves (1 for a
// view that scrolls by pixels, the line height for one that scrolls by
// lines).
void ScrollIntoClearView(QAbstractScrollArea& view, const std::function<QRect()>& match, int unit,
                         QWidget* cover);

// The free part of the viewport left by `cover` (in viewport coordinates):
// the larger band above or below it, or the whole viewport when the cover
// is hidden or elsewhere.
QRect FreeBand(const QWidget& viewport, const QWidget* cover);

}  // namespace platform
