// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A pupil who listens hears a window's opening words once, and a result once,
// and any key cuts them short: two keys tell them again, from whichever
// control has the focus. Plain function keys, which Orca's default keymaps
// leave alone (it takes them only with its own modifier), as do the zoom's
// Ctrl keys, text boxes and every keyboard layout, Arabic included.

#include <Qt>

namespace ui {

// The window's title and what it said when it opened.
inline constexpr Qt::Key kHearWindowAgain = Qt::Key_F2;
// The last thing the window's clicks told: a result, a clear or a fault.
inline constexpr Qt::Key kHearLastAgain = Qt::Key_F3;

// The two keys, as the menu tells them after its description. UTF-8.
inline constexpr char kHearAgainKeysTold[] = ". في كل نافذة يعيد المفتاح F2 ما قالته النافذة عند فتحها، ويعيد المفتاح F3 آخر نتيجة أو مسح أو خطأ.";

// Watches for the two keys. Idempotent; at start-up.
void installHearAgainKeys();

}  // namespace ui
