// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Labels are painted, not widgets, so a screen reader would not find them.
// Each label a pupil can see gets an invisible stand-in widget at its
// rectangle that reports itself as static text named by the caption, as long
// as a screen reader listens: windows opened while it does get them at once,
// open windows get them when it starts. Windows report themselves as windows,
// so their titles are announced.

#include <QWidget>

namespace ui {

class LabelStandIn : public QWidget {
    Q_OBJECT
public:
    LabelStandIn(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
};

// A window's drawing, for a screen reader: one graphic that describes it.
class DrawingStandIn : public QWidget {
    Q_OBJECT
public:
    DrawingStandIn(const QString& description, QWidget* parent);
};

// Teaches Qt's accessibility to present stand-ins as labels and forms as
// windows, and starts watching for screen readers. Idempotent; at start-up,
// before any screen reader can announce itself.
void installAccessibility();

// Leaves a child of a window out of what screen readers are told of it: for
// a control that shows nothing to a sighted pupil either.
void hideFromScreenReaders(QWidget* widget);

// Has a listening screen reader say `text` now, beside the focused widget
// `focus`, without moving the focus. Qt of this version has no announcements,
// and sends a changed name or description in a form Orca cannot read; what
// readers do speak is text that appears, selected, in a text object under the
// focused one. So the text appears in an unseen read-only text object there.
void tellScreenReader(QWidget* focus, const QString& text);

// Whether a screen reader listens (Qt's platform says so, or accessibility was
// switched on and not off since).
bool screenReaderOn();

}  // namespace ui
