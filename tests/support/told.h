// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a listening screen reader was told, read the way the program tells it
// with the Qt it is built with (ui/announcer.cpp): Qt's announcements, or
// text that appears in an unseen object under the focus.

#include <QString>

class QWidget;

// One telling: its words, and which it was, so that a test can tell a new
// telling of the same words from the one before (0: none).
struct Telling {
    QString words;
    quintptr which = 0;
};

// The last telling beside a widget or beside one of its children.
Telling lastTelling(const QWidget* widget);
// Its words; empty where nothing was told there.
QString toldBeside(const QWidget* widget);
