// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Every sentence and word of the program's own that a pupil hears or a report
// shows, beyond the windows' tables: the drawing in words, what a window says
// when it first has the focus, a box's value with its spoken name, what a
// click told, what the two keys tell again, the failure report, and the words
// letters and numbers are told by. Plain text in, Arabic text out; the
// window's presentation (ui/presentation.h) and the handlers gather the
// captions and texts and hand the sentences on.

#include "numeric/numbers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ui {

// The Arabic voices read a lone letter as a word whenever they can: espeak-ng
// reads "ود" as "wadd", "د." as "doctor" and "أب" as "father". A figure's
// vertices and sides are therefore told by the letters' names, which every
// voice reads as letters.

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

// A number's signs in words, which espeak-ng's Arabic voice drops or reads as
// English letters: "-5" is heard as "five", "1E-05" as "one, E, zero five".
// ui/spoken.h puts them where the signs stand.
inline constexpr QStringView kNegativeTold = u"سالب";  // s'a:lib
inline constexpr QStringView kPositiveTold = u"موجب";  // m'u:dZib
// "10" is read ʕaʃara; the last word without its vowels is not.
inline constexpr QStringView kTimesTenToThePowerTold = u"ضرب 10 أُسّ";

// A figure's drawing as its labels and fact boxes show it now, captions and
// texts as they stand, blanks included.
struct DrawingWords {
    // A lettered point that is not a vertex: "يتقاطع القطران في" and its letter.
    struct Point {
        QString where;
        QString letter;
    };
    // What the sides are ("= عرضه"), and which they are ("أب ، ج د").
    struct Fact {
        QString word;
        QString sides;
    };
    QString shows;  // "الشكل أعلاه يمثل مستطيل"
    QStringList vertices;  // "أ", "ب", ...
    QList<Point> points;
    QList<Fact> facts;
};

// The drawing told in sentences, its letters by their names: "الشكل أعلاه
// يمثل مستطيل، رؤوسه: أَلِف، باء. ... عرضه: أَلِف باء."
QString describeDrawing(const DrawingWords& drawing);

// What a figure window says when it first has the focus: its definition, the
// drawing, and its "هل تعلم؟؟" fact, unless the focus has said that already
// (std::nullopt).
QString figureOpening(const QString& definition, const QString& drawing, const std::optional<QString>& fact);

// What a window without a drawing says when it first has the focus: the
// label that tells what it is about, on one line.
QString windowOpening(const QString& description);

// A box's spoken name with the number it shows: "the result equals 14".
QString spokenValue(const QString& name, const QString& value);

// The drawing's name, which its description follows.
QString drawingName();

// Several results a click wrote, told one after the other.
QString resultsTold(const QStringList& results);
// What a clear button tells.
QString clearedTold();

// The two keys that tell again (ui/hearagain.h), as the menu tells them
// after its description. UTF-8.
inline constexpr char kHearAgainKeysTold[] = ". في كل نافذة يعيد المفتاح F2 ما قالته النافذة عند فتحها، ويعيد المفتاح F3 آخر نتيجة أو مسح أو خطأ.";

// What F2 tells: the window's title, then what it said when it opened.
QString windowHeardAgain(const QString& title, const QString& opening);
// What F3 tells: the last thing the window's clicks told, or that there is
// none yet, since a key that says nothing seems lost.
QString lastHeardAgain(const QString& lastTold);

// The failure report's title and words for a fault; a number it suggests is
// written with the user's decimal separator.
QString failureTitle();
QString failureMessage(numeric::FaultKind kind, numeric::NumberFormat format);

}  // namespace ui
