// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/spoken.h"

#include <QList>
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

// A number's signs in words, which espeak-ng's Arabic voice drops or reads
// as English letters: "-5" is heard as "five", "1E-05" as "one, E, zero five".
constexpr QStringView kNegative = u"سالب";  // s'a:lib
constexpr QStringView kPositive = u"موجب";  // m'u:dZib
constexpr QStringView kTimesTenToThePower = u"ضرب 10 أُسّ";  // "10" is read ʕaʃara; the word without its vowels is not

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

namespace {

bool isDecimalSign(QChar c)
{
    return c == QChar(u'٫') || c == QChar(u',') || c == QChar(u'.');
}

// Whether a sign at `at` stands before a number rather than between two
// terms: "-5", ":-5", but not "5-3" or "x-1".
bool signsANumber(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return false;
    const bool opensNumber = text[at + 1].isDigit()
        || (at + 2 < text.size() && isDecimalSign(text[at + 1]) && text[at + 2].isDigit());
    return opensNumber && (at == 0 || !(text[at - 1].isLetterOrNumber() || isDecimalSign(text[at - 1])));
}

// Where the digits that start at `at` end.
qsizetype digitsEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && text[at].isDigit())
        ++at;
    return at;
}

// The spoken form of one number that starts at `from`, a sign perhaps
// first; appends it to `spoken`, records where each of its characters went
// in `offsets` (if any), and returns where the number ends.
qsizetype speakNumber(QStringView text, qsizetype from, QString& spoken, QList<qsizetype>* offsets)
{
    const auto put = [&](qsizetype source, QStringView said) {
        if (offsets)
            (*offsets)[source] = spoken.size();
        spoken += said;
    };
    qsizetype i = from;
    if (text[i] == QChar(u'-')) {
        // Apart from what it follows: "تساوي:-5".
        put(i++, !spoken.isEmpty() && !spoken.back().isSpace() ? u" " : u"");
        spoken += kNegative;
        spoken += QChar(u' ');
    }
    // The whole part, and a decimal sign between two digits as the period.
    while (i < text.size()) {
        if (text[i].isDigit())
            put(i, text.sliced(i, 1));
        else if (isDecimalSign(text[i]) && i > from && text[i - 1].isDigit() && i + 1 < text.size() && text[i + 1].isDigit())
            put(i, u".");
        else
            break;
        ++i;
    }
    // An exponent: E, a sign perhaps, digits; told as "times ten to the power", with its sign.
    if (i + 1 < text.size() && i > from && text[i - 1].isDigit() && (text[i] == QChar(u'E') || text[i] == QChar(u'e'))) {
        qsizetype sign = i + 1;
        const bool hasSign = text[sign] == QChar(u'+') || text[sign] == QChar(u'-');
        const qsizetype digits = hasSign ? sign + 1 : sign;
        const qsizetype end = digitsEnd(text, digits);
        if (end > digits && (end == text.size() || !text[end].isLetter())) {
            put(i, u" ");
            spoken += kTimesTenToThePower;
            if (hasSign) {
                put(sign, u" ");
                spoken += text[sign] == QChar(u'-') ? kNegative : kPositive;
            }
            // "05" is heard as "zero five": the leading zeros go, but the last digit.
            qsizetype first = digits;
            while (first + 1 < end && text[first].digitValue() == 0)
                put(first++, u"");
            put(first, u" ");
            for (qsizetype d = first; d < end; ++d) {
                if (d > first && offsets)
                    (*offsets)[d] = spoken.size();
                spoken += text[d];
            }
            i = end;
        }
    }
    return i;
}

}  // namespace

QString spokenNumbers(QStringView text, QList<qsizetype>* offsets)
{
    QString spoken;
    spoken.reserve(text.size());
    if (offsets)
        offsets->resize(text.size() + 1);
    for (qsizetype i = 0; i < text.size();) {
        const bool number = text[i].isDigit() && (i == 0 || !text[i - 1].isLetterOrNumber());
        if (number || (text[i] == QChar(u'-') && signsANumber(text, i))) {
            i = speakNumber(text, i, spoken, offsets);
            continue;
        }
        if (offsets)
            (*offsets)[i] = spoken.size();
        spoken += text[i++];
    }
    if (offsets)
        offsets->back() = spoken.size();
    return spoken;
}

}  // namespace ui
