// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The arithmetic of a window that scrolls, on plain values: how far its
// content reaches, and where the view stands for each reason it moves. A
// position is the content's point at the view's top-left corner; (0, 0) is
// the content's top-left. A right-to-left reader starts at the right edge
// and the top, so where two positions would do, these rules take the one
// nearer there.

#include "ui/geometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// What a window shows at a scale, from its top-left corner: its client area
// and every control, wherever one reaches beyond the client area, and its
// picture (`picture`, its size at 100 %) as far as `backdrop` (a picture is the
// window's back, which the window may cut).
QSize contentExtent(const WindowLayout& layout, Scale scale, QSize picture, QSize backdrop);

// A content seen through a view of a size.
struct ScrollRoom {
    QSize content;
    QSize view;

    // The position furthest right and down; (0, 0) where the view holds it all.
    QPoint furthest() const;
    // The nearest position that stays within the content.
    QPoint clamped(QPoint position) const;
    // Where a window opens: at its right edge and its top.
    QPoint start() const { return {furthest().x(), 0}; }
};

// Scrolls as little as it takes from `now` to show `rect` (in the content's
// coordinates) with `margin` around it, as far as the content reaches. Where
// it is taller or wider than the view, its top and its right edge show.
QPoint positionShowing(const ScrollRoom& room, QPoint now, const QRect& rect, int margin);

// Of the positions that show `rect` with `margin` around it, the one nearest
// the right edge, then nearest the top; where none shows it whole, its top
// and right edge. `now` where the rect lies outside the content.
QPoint nearestToRight(const ScrollRoom& room, QPoint now, const QRect& rect, int margin);

// Where the view goes when the content is scaled from `fromPercent` to
// `toPercent`: the top-right point of what was in view, scaled, is again the
// top-right of the view, as far as the content allows. A view at the content's
// right edge stays there, so an unscrolled window shows what it shows when it
// opens at that scale.
QPoint anchoredPosition(const ScrollRoom& before, QPoint now, const ScrollRoom& after, int fromPercent, int toPercent);

}  // namespace ui
