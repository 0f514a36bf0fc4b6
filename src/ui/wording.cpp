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
        // The word's label may lead with "=".
        QString word = fact.word.trimmed();
        word.remove(QChar(u'='));
        sentences << word.simplified() + QStringLiteral(": ") + sidesByLetterNames(fact.sides);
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

QString windowHeardAgain(const QString& title, const QString& opening)
{
    return title.trimmed() + QStringLiteral(". ") + opening;
}

QString lastHeardAgain(const QString& lastTold)
{
    return lastTold.isEmpty() ? QStringLiteral("لا نتيجة بعد") : lastTold;
}

QString drawingName()
{
    return QStringLiteral("الرسم");
}

QString resultsTold(const QStringList& results)
{
    return results.join(QStringLiteral("، "));
}

QString clearedTold()
{
    return QStringLiteral("تم المسح");
}

QString failureTitle()
{
    return QStringLiteral("تعذّر الحساب");
}

QString failureMessage(numeric::FaultKind kind, numeric::NumberFormat format)
{
    switch (kind) {
    case numeric::FaultKind::TypeMismatch:
        return QStringLiteral("عدم تطابق النوع: إحدى الخانات لا تحتوي على عدد.\nاكتب في كل خانة عددًا مثل 4 أو %1 ثم اضغط موافق مرة أخرى.")
            .arg(QStringLiteral("2") + QChar(format.decimalSeparator) + QStringLiteral("5"));
    case numeric::FaultKind::Overflow:
        return QStringLiteral("فيض: الناتج أكبر من أكبر عدد يستطيع البرنامج حسابه.\nجرّب أطوالًا أصغر.");
    }
    return {};
}

}  // namespace ui
