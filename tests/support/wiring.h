// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the figure window tests check of every window alike, each on the
// window's own buttons and boxes (support/calculators.h): what its OK buttons
// fill and what a screen reader is told of it, what a clear button empties,
// and that the back button forgets everything.
// The rules themselves are tried in tst_figurerules.

#include "support/calculators.h"
#include "support/session.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What a window shows after one of its OK buttons.
struct ButtonWiring {
    const char* what;  // the row's name: "area: length x width"
    QStringList shows;  // what each box it fills then shows, in the order it fills them
    QString told;  // what a listening screen reader is told beside the button
};

struct WindowWiring {
    ui::WindowId window;
    // A number of its own into each box the OK buttons read, so that a
    // result shows which boxes it was made of.
    QList<std::pair<QByteArray, QString>> typed;
    ButtonWiring area, perimeter;
    QString title = {};  // its title bar's words, blanks included; null: not checked
};

// A row per control of a new window (columns "control", a QByteArray, and
// "text"): the window opened, that control shows the text, and the window
// its title.
void checkNewWindow(const WindowWiring& wiring);

// A row per OK button: into a new window, what is typed; the button pressed;
// what changed, and that nothing else did.
void addButtonRows(const WindowWiring& wiring);
void checkButton(const WindowWiring& wiring);

// A row per clear button: into a new window, what is typed, every OK button
// pressed so that the calculators show something; the clear button pressed;
// its controls emptied in its order, everything else left, and a listening
// screen reader told that it cleared.
void addClearRows();
void checkClearing(const WindowWiring& wiring);

// Into the window through the main menu, what is typed and every OK button
// pressed; back to a new menu, whose first button has the focus, and into the
// window again: it shows what a new window shows, the earlier one forgotten.
void checkBackToMenu(const WindowWiring& wiring);
