// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/spoken.h"

#include <QStringList>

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

constexpr char16_t kTatweel = u'ـ';  // stretches a letter's joining stroke: "هـ", "أجـ"

}  // namespace

QString letterName(QChar letter)
{
    for (const Letter& entry : kLetterNames)
        if (entry.letter == letter.unicode())
            return QString::fromUtf16(entry.name);
    return {};
}

QString letterNames(QStringView letters)
{
    QStringList names;
    for (const QChar c : letters) {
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
    for (const QStringView side : sides.split(QChar(u'،'), Qt::SkipEmptyParts))
        if (!side.trimmed().isEmpty())
            named << letterNames(side);
    return named.join(QStringLiteral("، "));
}

QString spokenNumbers(QStringView text)
{
    QString spoken = text.toString();
    for (qsizetype i = 1; i + 1 < spoken.size(); ++i) {
        const QChar sign = spoken[i];
        if ((sign == QChar(u'٫') || sign == QChar(u',')) && spoken[i - 1].isDigit() && spoken[i + 1].isDigit())
            spoken[i] = QChar(u'.');
    }
    return spoken;
}

}  // namespace ui
