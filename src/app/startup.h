// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numeric/numbers.h"

class QLocale;

namespace app {

// What must be settled before QApplication exists: the program joins the
// accessibility bus whether or not a screen reader runs yet. Qt reads once,
// at start-up, whether one listens and follows no later change, so a reader
// started after the program (a teacher's Super + Alt + S, a pupil who starts
// it late) would otherwise never find it; GTK programs are on the bus the same
// way. A choice the user made in the environment stays.
void prepareEnvironment();

// The application-wide set-up that main() does before the first window: names,
// style, the last-window rule left to the navigator, icon, fonts and the zoom
// chosen in an earlier run. Tests and benchmarks call it too, so they run the
// program as it ships (with settings of their own, never the user's).
void prepareApplication();

// The separators of a locale, for the number rules; main() passes the
// system's, taken once at start, to every window.
numeric::NumberFormat numberFormatOf(const QLocale& locale);

}  // namespace app
