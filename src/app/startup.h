// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numeric/numbers.h"

class QLocale;

namespace app {

// A screen reader started after the program (a teacher's Super + Alt + S, a
// pupil who starts it late) is a late reader, and Qt 6.4 does nothing for
// one: it reads once, at start-up, whether a reader listens, follows no later
// change and says nothing when one starts. The program meets one in four
// steps, each where it belongs:
//  1. before QApplication exists it joins the accessibility bus whether or
//     not a reader runs yet (prepareEnvironment; a choice the user made in
//     the environment stays), so that a late reader finds it there, as it
//     finds GTK programs;
//  2. Qt's accessibility coming on gives every open window its labels'
//     stand-ins (ui/screenreaderwatch.h);
//  3. the reader's start is seen on the accessibility bus, where it registers
//     for the events it listens to (ui/atspiwatch.h);
//  4. then it is told what it missed: the words the active window said when
//     it opened, or a failure report's (tellLateReader), in a text object of
//     its own (ui/announcer.h).
void prepareEnvironment();

// The application-wide set-up that main() does before the first window: names,
// style, the last-window rule left to the navigator, icon, fonts and the zoom
// chosen in an earlier run. Tests and benchmarks call it too, so they run the
// program as it ships (with settings of their own, never the user's).
void prepareApplication();

// A screen reader has started listening while the program runs: it is told
// what the active window said when it opened, with its title, beside the
// control that has the focus there; over a window, a failure report's title
// and words. Step 4 above, which start-up has run each time.
void tellLateReader();

// The separators of a locale, for the number rules; main() passes the
// system's, taken once at start, to every window.
numeric::NumberFormat numberFormatOf(const QLocale& locale);

}  // namespace app
