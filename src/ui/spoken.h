// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a screen reader is given in words where a sighted pupil reads signs.
// The Arabic voices read a lone letter as a word whenever they can: espeak-ng
// reads "ود" as "wadd", "د." as "doctor" and "أب" as "father". A figure's
// vertices and sides are therefore told by the letters' names, which every
// voice reads as letters.

#include <QString>
#include <QStringView>

namespace ui {

// The name of one Arabic letter ("ب" → "باء"), or an empty string for a
// character that is not one. The names of alif and dal carry their short
// vowels, without which espeak-ng reads them as the words "allafa" and "dall".
QString letterName(QChar letter);

// The names of the letters of a vertex or side, in order, between blanks:
// "أجـ" → "أَلِف جيم"; the stretching mark and blanks are left out, and any
// other character is kept as it is.
QString letterNames(QStringView letters);

// A fact box's list of sides, "أجـ     ،    ب د", as the sides' letter names
// between commas: "أَلِف جيم، باء دَال".
QString sidesByLetterNames(QStringView sides);

// A text with every decimal sign between two digits made the period, the one
// sign espeak-ng's Arabic voice reads as "fāṣila": it says nothing for the
// Arabic "٫" or a comma there, and "6٫5" and "6,5" are heard as "six five".
// One character for one, so that offsets into the text still hold.
QString spokenNumbers(QStringView text);

}  // namespace ui
