// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a screen reader is given in words where a sighted pupil reads a
// number's signs; the words are the wording's (ui/wording.h), as are the
// letters' names.

#include <QList>
#include <QString>
#include <QStringView>

namespace ui {

// A text with its numbers in the form espeak-ng's Arabic voice says as
// numbers; the rest is kept as it is.
// - A decimal sign between two digits becomes the period, which the voice
//   reads as "fāṣila": it says nothing for the Arabic "٫" or a comma there,
//   and "6٫5" and "6,5" are heard as "six five".
// - A minus sign before a number becomes the word for negative: the voice
//   drops the sign, and "-5" is heard as "five". "5-3" keeps its dash.
// - An exponent is told in words, with its sign and without its leading
//   zeros: "1.5E+20" → "1.5 ضرب 10 أُسّ موجب 20", "1E-05" → "1 ضرب 10 أُسّ
//   سالب 5"; the voice reads "E" as an English letter and "05" as "zero five".
// Where `offsets` is given, it receives for each character of `text`, and
// for its end, where that character's words start in the spoken text.
QString spokenNumbers(QStringView text, QList<qsizetype>* offsets = nullptr);

}  // namespace ui
