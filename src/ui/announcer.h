// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Saying something to a listening screen reader that it would not read by
// itself: what a click wrote, what a window is about when it opens.

class QString;
class QWidget;

namespace ui {

// Has a listening screen reader say `text` now, beside the focused widget
// `focus`, without moving the focus: as an announcement where Qt has them,
// otherwise as text that appears in an unseen object under the focus.
void tellScreenReader(QWidget* focus, const QString& text);
// A screen reader has started listening while the program runs: it holds the
// focused control for the focus, not what it was told in before it came.
void screenReaderStartedListening();

}  // namespace ui
