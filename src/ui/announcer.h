// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Saying something to a listening screen reader that it would not read by
// itself: what a click wrote, what a window is about when it opens.

class QString;
class QWidget;

namespace ui {

// Has a listening screen reader say `text` now, its numbers as they are heard
// (ui/spoken.h), beside the focused widget `focus`, without moving the focus:
// as an announcement where Qt has them; on Windows with Qt 6.4, as a UI
// Automation notification, which Qt raises for a value change carrying the
// words; otherwise as text that appears in an unseen object under the focus.
void tellScreenReader(QWidget* focus, const QString& text);
// Each telling as it is handed to the platform, for the tests: on Windows
// Qt passes an accessibility event on only while a UI Automation client is
// connected, which no test under Wine has, so they watch it here. Null: none.
using TellingWitness = void (*)(QWidget* focus, const QString& said);
void witnessTellings(TellingWitness witness);
// A late reader (app/startup.h) has started listening: it holds the focused
// control for the focus, not what it was told in before it came.
void screenReaderStartedListening();

}  // namespace ui
