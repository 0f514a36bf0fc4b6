// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Windows standing on the screen, and the pixels they paint.

#include "support/session.h"

#include <QImage>
#include <QRect>

class QWidget;

// At 96 dpi a pixel is exactly 15 twips, and every stored value is a multiple of 15.
inline constexpr int kTwips = 15;

// A row's rectangle in pixels at 96 dpi.
QRect pixelsOf(const ui::ControlRow& row);

// What a widget paints, its children included, in one pixel format for comparing.
QImage render(QWidget& widget);

// WCAG's contrast ratio of two colours, from 1 to 21, computed here rather
// than with the program's own.
double contrast(QColor a, QColor b);

// Shows a window through the navigator and waits until it stands on the
// screen at its final size: a maximized window grows only once it is shown.
// Null if it never does.
ui::Form* openOnScreen(Session& s, ui::WindowId name);
