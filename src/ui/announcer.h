// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Saying something to a listening screen reader that it would not read by
// itself: what a click wrote, what a window is about when it opens.

class QString;
class QWidget;

namespace ui {

// Has a listening screen reader say `text` now, its numbers as they are heard
// (ui/spoken.h), beside the focused widget `focus`, without moving the focus.
// Qt 6.4 has no announcements, and sends a changed name or description in a
// form Orca 43 cannot read. What readers do speak differs by platform, and
// this is the one place that knows it: on Linux, text that appears, selected,
// in an unseen read-only text object under the focused one; on Windows, a UI
// Automation notification from the focused element, which Qt raises for a
// value change carrying the words.
void tellScreenReader(QWidget* focus, const QString& text);
// A screen reader has started listening while the program runs: it holds the
// focused control for the focus, not what it was told in before it came.
void screenReaderStartedListening();

}  // namespace ui
