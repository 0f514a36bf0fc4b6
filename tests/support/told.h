// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the program tells a listening screen reader, as each platform's
// readers receive it (ui/announcer.h): on Linux, text that appears selected
// in an unseen text object under the focused control; on Windows, a value
// change carrying the words, which Qt's UI Automation bridge raises as a
// notification, caught here by Qt's accessibility update handler in place of
// the bridge.

class QString;
class QWidget;

// The words last told beside `widget` or a control inside it; empty where
// nothing was.
QString toldBeside(const QWidget* widget);

// How many times words were told beside `widget` or a control inside it.
int tellingsBeside(const QWidget* widget);
