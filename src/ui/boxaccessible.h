// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a screen reader reads of a text box: Qt's own text interface, except
// that the text's attributes run over the whole text. Qt 6.4 gives a line
// edit an empty run at every offset, from which Orca 43 takes the text to end
// one character early: "14" was read as "1".
//
// What it reads is the box's text with its numbers heard (ui/spoken.h),
// or for a box of the drawing's sides, the letters' names (ui/wording.h); the
// box shows its text as it stands.

#include <QList>

class QAccessibleInterface;
class QLineEdit;
class QString;
class QWidget;

namespace ui {

// The interface of a box (a QLineEdit), or nullptr for any other widget.
QAccessibleInterface* accessibleBox(QWidget* box);

// Has a screen reader told a box's vertex letters by the letters' names, as
// the drawing is.
void tellByLetterNames(QWidget* box);
// What a screen reader reads of a box; where `offsets` is given, where each
// offset of the box's text went in it (ui/spoken.h), or nothing where the
// two do not line up by characters.
QString spokenTextOf(const QLineEdit& box, QList<qsizetype>* offsets = nullptr);

}  // namespace ui
