// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/scrollgeometry.h"

#include <algorithm>

namespace ui {

QSize contentExtent(const WindowLayout& layout, Scale scale, QSize picture, QSize backdrop)
{
    QRect content(0, 0, scale.px(layout.clientWidth), scale.px(layout.clientHeight));
    for (const ControlRow& row : layout.controls) {
        if (row.kind != ControlKind::Line) {
            content |= pixelRect(row, scale);
            continue;
        }
        // A line's row holds its two ends; its pen is centred on them.
        const int halfPen = scale.length(row.look.lineWidth) / 2;
        content |= QRect(QPoint(scale.px(row.x1()), scale.px(row.y1())), QPoint(scale.px(row.x2()), scale.px(row.y2())))
                       .normalized()
                       .adjusted(-halfPen, -halfPen, halfPen, halfPen);
    }
    if (!layout.picture.empty())
        content |= QRect(0, 0, scale.length(picture.width()), scale.length(picture.height()))
                       .intersected(QRect(QPoint(), backdrop));
    // From the window's corner: what a line's pen reaches beyond it on the
    // left or the top is not there to scroll to.
    return {content.right() + 1, content.bottom() + 1};
}

QPoint ScrollRoom::furthest() const
{
    return {std::max(0, content.width() - view.width()), std::max(0, content.height() - view.height())};
}

QPoint ScrollRoom::clamped(QPoint position) const
{
    const QPoint most = furthest();
    return {std::clamp(position.x(), 0, most.x()), std::clamp(position.y(), 0, most.y())};
}

namespace {

// The rect and its margin, as far as the content reaches.
QRect wantedIn(const ScrollRoom& room, const QRect& rect, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin).intersected(QRect(QPoint(), room.content));
}

}  // namespace

QPoint positionShowing(const ScrollRoom& room, QPoint now, const QRect& rect, int margin)
{
    const QRect wanted = wantedIn(room, rect, margin);
    if (wanted.isEmpty())
        return now;
    // Down: the top last, so that it wins where the rect is taller than the view.
    int top = now.y();
    if (wanted.bottom() >= top + room.view.height())
        top = wanted.bottom() + 1 - room.view.height();
    if (wanted.top() < top)
        top = wanted.top();
    // Across: the right edge last, so that it wins where the rect is wider.
    int left = now.x();
    if (wanted.left() < left)
        left = wanted.left();
    if (wanted.right() >= left + room.view.width())
        left = wanted.right() + 1 - room.view.width();
    return room.clamped({left, top});
}

QPoint nearestToRight(const ScrollRoom& room, QPoint now, const QRect& rect, int margin)
{
    const QRect wanted = wantedIn(room, rect, margin);
    if (wanted.isEmpty())
        return now;
    // The largest left that still shows the rect's left edge, and the
    // smallest top that still shows its bottom; its right edge and its top
    // win where it does not fit.
    int left = std::min(wanted.left(), room.furthest().x());
    left = std::max(left, wanted.right() + 1 - room.view.width());
    int top = std::max(0, wanted.bottom() + 1 - room.view.height());
    top = std::min(top, wanted.top());
    return room.clamped({left, top});
}

QPoint anchoredPosition(const ScrollRoom& before, QPoint now, const ScrollRoom& after, int fromPercent, int toPercent)
{
    const auto scaled = [&](int length) { return (length * toPercent + fromPercent / 2) / fromPercent; };
    // The top-right point of what was in view, within the content.
    const int right = std::min(now.x() + before.view.width(), before.content.width());
    const int anchorRight = right >= before.content.width() ? after.content.width() : scaled(right);
    return after.clamped({anchorRight - after.view.width(), scaled(now.y())});
}

}  // namespace ui
