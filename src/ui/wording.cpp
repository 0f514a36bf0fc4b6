// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/wording.h"

namespace ui {
namespace {

struct Letter {
    char16_t letter;
    const char16_t* name;
};

// Each letter of the alphabet with its name, in the alphabet's order; the
// hamza forms of alif under alif.
constexpr Letter kLetterNames[] = {
    {u'ا', u"أَلِف"},
    {u'أ', u"أَلِف"},
    {u'إ', u"أَلِف"},
    {u'آ', u"أَلِف"},
    {u'ب', u"باء"},
    {u'ت', u"تاء"},
    {u'ث', u"ثاء"},
    {u'ج', u"جيم"},
    {u'ح', u"حاء"},
    {u'خ', u"خاء"},
    {u'د', u"دَال"},
    {u'ذ', u"ذال"},
    {u'ر', u"راء"},
    {u'ز', u"زاي"},
    {u'س', u"سين"},
    {u'ش', u"شين"},
    {u'ص', u"صاد"},
    {u'ض', u"ضاد"},
    {u'ط', u"طاء"},
    {u'ظ', u"ظاء"},
    {u'ع', u"عين"},
    {u'غ', u"غين"},
    {u'ف', u"فاء"},
    {u'ق', u"قاف"},
    {u'ك', u"كاف"},
    {u'ل', u"لام"},
    {u'م', u"ميم"},
    {u'ن', u"نون"},
    {u'ه', u"هاء"},
    {u'و', u"واو"},
    {u'ي', u"ياء"},
};

// The stretching mark only draws a joining stroke, so letterNames drops it: "هـ" is told as the
// name of ه alone.
constexpr char16_t kTatweel = u'ـ';  // stretches a letter's joining stroke: "هـ", "أجـ"

}  // namespace

QString letterName(QChar letter)
{
    // Linear search in table order; the first match gives the name, so every hamza form of alif
    // gets alif's name, and a character missing from the table gets an empty string.
    for (const Letter& entry : kLetterNames)
        if (entry.letter == letter.unicode())
            return QString::fromUtf16(entry.name);
    return {};
}

QString letterNames(QStringView letters)
{
    QStringList names;
    for (const QChar c : letters) {
        // Blanks and the stretching mark add no word; any other character without a name, such as
        // a digit or a Latin letter, is kept as written.
        if (c.isSpace() || c == QChar(kTatweel))
            continue;
        const QString name = letterName(c);
        names << (name.isEmpty() ? QString(c) : name);
    }
    return names.join(QLatin1Char(' '));
}

QString sidesByLetterNames(QStringView sides)
{
    QStringList named;
    // Only the Arabic comma separates sides. SkipEmptyParts drops empty pieces and the trimmed
    // check drops all-blank ones, so "أب ، ، ج د" gives two sides, the second told as "جيم دَال".
    for (const QStringView side : sides.split(QChar(u'،'), Qt::SkipEmptyParts))
        if (!side.trimmed().isEmpty())
            named << letterNames(side);
    return named.join(QStringLiteral("، "));
}

QString describeDrawing(const DrawingWords& drawing)
{
    const QString listed = QStringLiteral("، ");
    QStringList vertices;
    for (const QString& vertex : drawing.vertices)
        vertices << letterNames(vertex.trimmed());
    // The vertex sentence is always the first one, even with no vertices, in which case nothing
    // follows its colon.
    QStringList sentences{drawing.shows.trimmed() + QStringLiteral("، رؤوسه: ") + vertices.join(listed)};
    for (const DrawingWords::Point& point : drawing.points)
        sentences << point.where + QStringLiteral(" النقطة ") + letterNames(point.letter.trimmed());
    for (const DrawingWords::Fact& fact : drawing.facts) {
        // The word's label may lead with "=".
        QString word = fact.word.trimmed();
        // Removes every "=", not just a leading one; simplified() then collapses the blanks it
        // leaves.
        word.remove(QChar(u'='));
        sentences << word.simplified() + QStringLiteral(": ") + sidesByLetterNames(fact.sides);
    }
    // Sentences are joined with ". " and one full stop ends the whole.
    return sentences.join(QStringLiteral(". ")) + QChar(u'.');
}

QString figureOpening(const QString& definition, const QString& drawing, const std::optional<QString>& fact)
{
    const QString words = definition.trimmed() + QStringLiteral(". ") + drawing;
    // Only a missing fact (nullopt) leaves the question out; an empty fact still adds the question
    // heading with nothing after it.
    return fact ? words + QStringLiteral(" هل تعلم؟؟ ") + fact->simplified() : words;
}

QString windowOpening(const QString& description)
{
    return description.simplified();
}

QString spokenValue(const QString& name, const QString& value)
{
    // The value is trimmed but the name is used as given.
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
        // The sample number takes the user's decimal separator, so with a comma separator it reads
        // 2,5.
        return QStringLiteral("عدم تطابق النوع: إحدى الخانات لا تحتوي على عدد.\nاكتب في كل خانة عددًا مثل 4 أو %1 ثم اضغط موافق مرة أخرى.")
            .arg(QStringLiteral("2") + QChar(format.decimalSeparator) + QStringLiteral("5"));
    case numeric::FaultKind::Overflow:
        return QStringLiteral("فيض: الناتج أكبر من أكبر عدد يستطيع البرنامج حسابه.\nجرّب أطوالًا أصغر.");
    }
    // Any fault kind the switch does not list gets an empty message.
    return {};
}

}  // namespace ui
