// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Twips to pixels. A window's whole geometry follows from its table and one
// value, its Scale: the logical dpi of its screen times the program's zoom.
// A zoomed window is the same window on a finer screen, so every edge lies as
// near its twips as that finer screen allows, and line widths and pictures
// grow with it.

#include "ui/storedlayout.h"

#include <QRect>

namespace ui {

struct Scale {
    int dpi = 96;  // logical, of the window's screen
    int percent = 100;  // the program's zoom, one of kZoomSteps

    // Pixels for twips. The layouts keep to a 15-twip grid, so at 96 dpi each
    // step of the zoom is an exact multiple of 100 %. At 100 % this is
    // (twips × dpi + 720) / 1440.
    constexpr int px(int twips) const { return int((qint64(twips) * dpi * percent + 72'000) / 144'000); }
    // A pixel length at 100 % (a picture's side, a line's width) at the zoom.
    constexpr int length(int pixels) const { return (pixels * percent + 50) / 100; }
    // The same screen without the zoom: where a window stands is a point of
    // the screen, which no zoom makes larger.
    constexpr Scale unzoomed() const { return {dpi, 100}; }

    friend constexpr bool operator==(const Scale&, const Scale&) = default;
};

// Where a row stands. Edges are converted, not sizes, so that neighbours meet
// at any dpi and zoom.
constexpr QRect pixelRect(const ControlRow& row, Scale scale)
{
    const int x = scale.px(row.left), y = scale.px(row.top);
    return {x, y, scale.px(row.left + row.width) - x, scale.px(row.top + row.height) - y};
}

}  // namespace ui
