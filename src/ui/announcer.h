// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Saying something to a listening screen reader that it would not read by
// itself: what a click wrote, what a window is about when it opens.

class QString;
class QWidget;

namespace ui {

// Has a listening screen reader say `text` now, beside the focused widget
// `focus`, without moving the focus. Qt 6.4 has no announcements, and sends a
// changed name or description in a form Orca 43 cannot read; what readers do
// speak is text that appears, selected, in a text object under the focused
// one. So the text appears in an unseen read-only text object there.
void tellScreenReader(QWidget* focus, const QString& text);
// A late reader (app/startup.h) has started listening: it holds the focused
// control for the focus, not what it was told in before it came.
void screenReaderStartedListening();

}  // namespace ui
