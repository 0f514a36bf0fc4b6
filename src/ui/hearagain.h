// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A pupil who listens hears a window's opening words once, and a result once,
// and any key cuts them short: two keys tell them again, from whichever
// control has the focus. Plain function keys, which Orca's default keymaps
// leave alone (it takes them only with its own modifier), as do the zoom's
// Ctrl keys, text boxes and every keyboard layout, Arabic included.

#include <QString>
#include <Qt>

namespace ui {

class OpenWindow;

// The window's title and what it said when it opened.
inline constexpr Qt::Key kHearWindowAgain = Qt::Key_F2;
// The last thing the window's clicks told: a result, a clear or a fault.
inline constexpr Qt::Key kHearLastAgain = Qt::Key_F3;

enum class HeardAgain {
    Window,
    Last,
};
// What a key tells again of a window.
QString heardAgain(const OpenWindow& window, HeardAgain what);

// Watches for the two keys. Idempotent; at start-up (app/startup.cpp, with
// the application's other filters).
void installHearAgainKeys();

}  // namespace ui
