// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The sentences a screen reader is told beyond what it reads by itself, from
// what the window shows: the drawing in words, what a window says when it
// first has the focus, and a box's value with its spoken name. Plain text in,
// Arabic text out; the window's presentation (ui/presentation.h) gathers the
// captions and texts and hands the sentences to the reader.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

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

}  // namespace ui
