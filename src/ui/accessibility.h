// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The bridge to Qt's accessibility: which interface Qt hands a screen reader
// for the program's own widgets. Windows report themselves as windows, so
// their titles are announced; stand-ins (ui/standins.h) as the labels,
// drawings and pictures they stand for; boxes as text (ui/boxaccessible.h).

class QWidget;

namespace ui {

// Teaches Qt's accessibility to present the program's widgets as above, and
// starts watching for a screen reader (ui/screenreaderwatch.h). Idempotent;
// at start-up, before the first window.
void installAccessibility();

// Leaves a child of a window out of what screen readers are told of it: for
// a control that shows nothing to a sighted pupil either.
void hideFromScreenReaders(QWidget* widget);

}  // namespace ui
