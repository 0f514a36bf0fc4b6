// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/wording.h"

#include "ui/spoken.h"

namespace ui {

QString describeDrawing(const DrawingWords& drawing)
{
    const QString listed = QStringLiteral("، ");
    QStringList vertices;
    for (const QString& vertex : drawing.vertices)
        vertices << letterNames(vertex.trimmed());
    QStringList sentences{drawing.shows.trimmed() + QStringLiteral("، رؤوسه: ") + vertices.join(listed)};
    for (const DrawingWords::Point& point : drawing.points)
        sentences << point.where + QStringLiteral(" النقطة ") + letterNames(point.letter.trimmed());
    for (const DrawingWords::Fact& fact : drawing.facts) {
        // "أجـ     ،    ب د" lists two sides; the word's label may lead with "=".
        QStringList sides = fact.sides.split(QChar(u'،'), Qt::SkipEmptyParts);
        for (QString& side : sides)
            side = letterNames(side);
        QString word = fact.word.trimmed();
        word.remove(QChar(u'='));
        sentences << word.simplified() + QStringLiteral(": ") + sides.join(listed);
    }
    return sentences.join(QStringLiteral(". ")) + QChar(u'.');
}

QString figureOpening(const QString& definition, const QString& drawing, const std::optional<QString>& fact)
{
    const QString words = definition.trimmed() + QStringLiteral(". ") + drawing;
    return fact ? words + QStringLiteral(" هل تعلم؟؟ ") + fact->simplified() : words;
}

QString windowOpening(const QString& description)
{
    return description.simplified();
}

QString spokenValue(const QString& name, const QString& value)
{
    return QStringLiteral("%1 يساوي %2").arg(name, value.trimmed());
}

}  // namespace ui
