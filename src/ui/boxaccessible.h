// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a screen reader reads of a text box: Qt's own text interface, except
// that the text's attributes run over the whole text. Qt 6.4 gives a line
// edit an empty run at every offset, from which Orca 43 takes the text to end
// one character early: "14" was read as "1".

class QAccessibleInterface;
class QWidget;

namespace ui {

// The interface of a box (a QLineEdit), or nullptr for any other widget.
QAccessibleInterface* accessibleBox(QWidget* box);

}  // namespace ui
