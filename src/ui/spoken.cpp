// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/spoken.h"

#include "ui/wording.h"

#include <QList>

namespace ui {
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
        spoken += kNegativeTold;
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
            spoken += kTimesTenToThePowerTold;
            if (hasSign) {
                put(sign, u" ");
                spoken += text[sign] == QChar(u'-') ? kNegativeTold : kPositiveTold;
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
