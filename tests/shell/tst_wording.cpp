// SPDX-License-Identifier: GPL-2.0-or-later
// The sentences a screen reader is told, from what the windows show: each
// row gives the captions and texts as a window shows them, blanks and signs
// included, and the sentence a listening pupil hears, written out whole.

#include "ui/spoken.h"
#include "ui/wording.h"

#include <QTest>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

// Registers the drawing record and the optional text with Qt's meta-type system, so
// QTest::addColumn and QFETCH can carry them as row data; without these two lines the columns that
// use them do not compile.
Q_DECLARE_METATYPE(ui::DrawingWords)
Q_DECLARE_METATYPE(std::optional<QString>)

class tst_Wording : public QObject {
    Q_OBJECT
private slots:
    void drawingIsToldLetterByLetter_data();
    void drawingIsToldLetterByLetter();
    void figureOpensWithDefinitionDrawingAndFact_data();
    void figureOpensWithDefinitionDrawingAndFact();
    void windowOpensWithItsDescription_data();
    void windowOpensWithItsDescription();
    void valueIsToldWithItsName_data();
    void valueIsToldWithItsName();
    void resultsAreToldInTurn_data();
    void resultsAreToldInTurn();
    void keysTellAgain_data();
    void keysTellAgain();
    void numbersAreToldAsTheyAreSaid_data();
    void numbersAreToldAsTheyAreSaid();
};

void tst_Wording::drawingIsToldLetterByLetter_data()
{
    // Each row pairs the captions and texts, as the window holds them, with the one whole sentence
    // expected back, so any change in spacing or punctuation fails the row.
    QTest::addColumn<ui::DrawingWords>("drawing");
    QTest::addColumn<QString>("told");
    // Captions as the rectangle window draws them: padded, with a stretched
    // "جـ", a leading "=" on a word and blanks around the "،" between sides.
    QTest::newRow("rectangle") << ui::DrawingWords{
        .shows = u"  الشكل أعلاه يمثل مستطيل "_s,
        .vertices = {u"أ"_s, u" ب"_s, u"جـ"_s, u"د "_s},
        .points = {{u"يتقاطع القطران في"_s, u"م"_s}},
        .facts = {{u"= عرضه"_s, u"أجـ     ،    ب د"_s}, {u"طوله"_s, u"أب ، جـ د"_s}, {u"قطراه "_s, u"أد ، ب جـ"_s}},
    } << u"الشكل أعلاه يمثل مستطيل، رؤوسه: أَلِف، باء، جيم، دَال. يتقاطع القطران في النقطة ميم. "
         "عرضه: أَلِف جيم، باء دَال. طوله: أَلِف باء، جيم دَال. قطراه: أَلِف دَال، باء جيم."_s;
    // A point that is no vertex is introduced before the sides that name it;
    // a word of two words keeps one blank between them.
    QTest::newRow("parallelogram's foot") << ui::DrawingWords{
        .shows = u"الشكل أعلاه يمثل متوازي أضلاع"_s,
        .vertices = {u"أ"_s, u"ب"_s, u"ج"_s, u"د"_s},
        .points = {{u"ينزل الإرتفاع من الرأس باء إلى القاعدة في"_s, u"و"_s}},
        .facts = {{u"الضلع   الأصغر"_s, u"أج،بد"_s}, {u"الإرتفاع"_s, u"ب و"_s}},
    } << u"الشكل أعلاه يمثل متوازي أضلاع، رؤوسه: أَلِف، باء، جيم، دَال. "
         "ينزل الإرتفاع من الرأس باء إلى القاعدة في النقطة واو. الضلع الأصغر: أَلِف جيم، باء دَال. الإرتفاع: باء واو."_s;
    // A side of blanks alone, before or after a comma, is no side.
    QTest::newRow("blank sides") << ui::DrawingWords{
        .shows = u"الشكل أعلاه يمثل معين"_s,
        .vertices = {u"أ"_s},
        .points = {},
        .facts = {{u"أضلاعه"_s, u"أب ،   "_s}, {u"قطراه"_s, u" ، أجـ ، ، ب د"_s}},
    } << u"الشكل أعلاه يمثل معين، رؤوسه: أَلِف. أضلاعه: أَلِف باء. قطراه: أَلِف جيم، باء دَال."_s;
    // A sign that is no letter is said as it is; an empty fact box lists no side.
    QTest::newRow("no points, an empty box") << ui::DrawingWords{
        .shows = u"الشكل"_s,
        .vertices = {u"أ"_s, u"X"_s},
        .points = {},
        .facts = {{u"طوله"_s, u""_s}},
    } << u"الشكل، رؤوسه: أَلِف، X. طوله: ."_s;
}

void tst_Wording::drawingIsToldLetterByLetter()
{
    QFETCH(ui::DrawingWords, drawing);
    QFETCH(QString, told);
    // Compares the entire told sentence rather than its parts, so that a failure prints both
    // strings in full and shows where the wording drifted.
    QCOMPARE(ui::describeDrawing(drawing), told);
}

void tst_Wording::figureOpensWithDefinitionDrawingAndFact_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("drawing");
    // The optional column keeps an absent fact apart from an empty one: the empty optional in the
    // second row drops the question and its fact altogether, while an empty QString in the third
    // row still expects the question, followed by a trailing blank.
    QTest::addColumn<std::optional<QString>>("fact");
    QTest::addColumn<QString>("told");
    // Expects the blanks around the definition and the fact to be trimmed, the newline and its
    // blanks inside the fact to fold into one space, and a full stop after the definition.
    QTest::newRow("with the fact, on one line")
        << u" المستطيل هو شكل رباعي "_s << u"الرسم."_s << std::optional(u"  قطرا المستطيل\n متساويان "_s)
        << u"المستطيل هو شكل رباعي. الرسم. هل تعلم؟؟ قطرا المستطيل متساويان"_s;
    QTest::newRow("the focus said the fact") << u"المربع"_s << u"الرسم."_s << std::optional<QString>()
                                             << u"المربع. الرسم."_s;
    QTest::newRow("an empty fact") << u"المعين"_s << u"الرسم."_s << std::optional(QString())
                                   << u"المعين. الرسم. هل تعلم؟؟ "_s;
}

void tst_Wording::figureOpensWithDefinitionDrawingAndFact()
{
    QFETCH(QString, definition);
    QFETCH(QString, drawing);
    QFETCH(std::optional<QString>, fact);
    QFETCH(QString, told);
    QCOMPARE(ui::figureOpening(definition, drawing, fact), told);
}

void tst_Wording::windowOpensWithItsDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("told");
    QTest::newRow("broken over lines") << u"  برنامج Zelvani\n  وحساب   أطوال أضلاعها "_s
                                       << u"برنامج Zelvani وحساب أطوال أضلاعها"_s;
    // A null description is expected to give back an empty string, not a stray blank or full stop.
    QTest::newRow("empty") << QString() << QString();
}

void tst_Wording::windowOpensWithItsDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, told);
    QCOMPARE(ui::windowOpening(description), told);
}

void tst_Wording::valueIsToldWithItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("told");
    QTest::newRow("a result") << u"الناتج"_s << u"14"_s << u"الناتج يساوي 14"_s;
    // The value is trimmed of blanks before it joins the name, while a sign such as the one in the
    // next row is kept exactly as shown.
    QTest::newRow("blanks around the value") << u"المساحة"_s << u"  7.25 "_s << u"المساحة يساوي 7.25"_s;
    QTest::newRow("a signed result") << u"الناتج"_s << u"-3"_s << u"الناتج يساوي -3"_s;
    // Nothing shown still keeps the blank after the joining word, so the expected text ends in a
    // space.
    QTest::newRow("nothing shown") << u"الناتج"_s << u""_s << u"الناتج يساوي "_s;
}

void tst_Wording::valueIsToldWithItsName()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, told);
    QCOMPARE(ui::spokenValue(name, value), told);
}

void tst_Wording::resultsAreToldInTurn_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("told");
    // Results are joined in the order given, by an Arabic comma and one space; the next row shows
    // that a single result comes back unchanged, with no separator added.
    QTest::newRow("two boxes") << QStringList{u"المجموع يساوي 7"_s, u"المحيط يساوي 14"_s}
                               << u"المجموع يساوي 7، المحيط يساوي 14"_s;
    QTest::newRow("one") << QStringList{u"المحيط يساوي 12"_s} << u"المحيط يساوي 12"_s;
}

void tst_Wording::resultsAreToldInTurn()
{
    QFETCH(QStringList, results);
    QFETCH(QString, told);
    QCOMPARE(ui::resultsTold(results), told);
}

// F2 tells the window's title, then its opening words; F3 the last thing
// told, or that nothing was yet.
void tst_Wording::keysTellAgain_data()
{
    // Chooses the function under test: true calls windowHeardAgain with the title and words, false
    // calls lastHeardAgain with the words alone, so the F3 rows leave title unused.
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("told");
    // The padded title is expected trimmed and closed with a full stop before the opening words.
    QTest::newRow("F2, a padded title") << true << u"  المستطيل "_s << u"المستطيل هو شكل رباعي."_s
                                        << u"المستطيل. المستطيل هو شكل رباعي."_s;
    QTest::newRow("F3, a result") << false << QString() << u"مساحة المستطيل تساوي: 15"_s
                                  << u"مساحة المستطيل تساوي: 15"_s;
    // Empty words on F3 are expected to give a fixed reply instead of silence.
    QTest::newRow("F3, nothing yet") << false << QString() << QString() << u"لا نتيجة بعد"_s;
}

void tst_Wording::keysTellAgain()
{
    QFETCH(bool, window);
    QFETCH(QString, title);
    QFETCH(QString, words);
    QFETCH(QString, told);
    QCOMPARE(window ? ui::windowHeardAgain(title, words) : ui::lastHeardAgain(words), told);
}

void tst_Wording::numbersAreToldAsTheyAreSaid_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("told");
    QTest::newRow("a plain number") << u"14"_s << u"14"_s;
    QTest::newRow("the Arabic decimal sign") << u"6٫5"_s << u"6.5"_s;
    QTest::newRow("a comma between digits") << u"6,5"_s << u"6.5"_s;
    QTest::newRow("a comma between words") << u"الطول، العرض"_s << u"الطول، العرض"_s;
    // A minus is spoken as a word only where it starts a number: at the text's start, after a
    // blank or after a colon, as the rows below show; between digits, between words or standing
    // alone it stays as a dash.
    QTest::newRow("negative") << u"-5"_s << u"سالب 5"_s;
    QTest::newRow("negative fraction") << u"-0٫25"_s << u"سالب 0.25"_s;
    QTest::newRow("negative without its zero") << u"-.5"_s << u"سالب .5"_s;
    QTest::newRow("after a prefix") << u"المساحة تساوي:-5"_s << u"المساحة تساوي: سالب 5"_s;
    QTest::newRow("after a blank") << u"يساوي -3"_s << u"يساوي سالب 3"_s;
    QTest::newRow("Arabic-Indic digits") << u"-٥"_s << u"سالب ٥"_s;
    QTest::newRow("a dash between numbers") << u"5-3"_s << u"5-3"_s;
    QTest::newRow("a dash between words") << u"أ - ب"_s << u"أ - ب"_s;
    QTest::newRow("a lone minus") << u"-"_s << u"-"_s;
    // Exponent notation is read out as mantissa, times ten, then the power; an explicit plus or
    // minus on the exponent becomes a spoken sign, while an unsigned typed exponent such as 3e5
    // gets no sign word.
    QTest::newRow("large") << u"1.5E+20"_s << u"1.5 ضرب 10 أُسّ موجب 20"_s;
    QTest::newRow("small") << u"1E-05"_s << u"1 ضرب 10 أُسّ سالب 5"_s;
    QTest::newRow("negative and small") << u"-2.5E-10"_s << u"سالب 2.5 ضرب 10 أُسّ سالب 10"_s;
    // A comma inside the mantissa is treated as the decimal point, just as it is in a plain
    // number.
    QTest::newRow("a comma region's") << u"1,5E+20"_s << u"1.5 ضرب 10 أُسّ موجب 20"_s;
    QTest::newRow("typed, unsigned") << u"3e5"_s << u"3 ضرب 10 أُسّ 5"_s;
    QTest::newRow("exponent zero") << u"1E+00"_s << u"1 ضرب 10 أُسّ موجب 0"_s;
    // An E with no digits after it, or followed by a letter as in the next row and in the key's
    // name, is no exponent and is left as it is.
    QTest::newRow("E without digits") << u"5E+"_s << u"5E+"_s;
    QTest::newRow("E in a word") << u"5Ex"_s << u"5Ex"_s;
    QTest::newRow("a key's name") << u"المفتاح F2"_s << u"المفتاح F2"_s;
    QTest::newRow("in a sentence") << u"الطول يساوي -1E-05، الناتج يساوي -2E-05"_s
                                   << u"الطول يساوي سالب 1 ضرب 10 أُسّ سالب 5، الناتج يساوي سالب 2 ضرب 10 أُسّ سالب 5"_s;
}

// Only the numbers change, and a box's offsets still lead into what is told.
void tst_Wording::numbersAreToldAsTheyAreSaid()
{
    QFETCH(QString, shown);
    QFETCH(QString, told);
    // Filled by spokenNumbers with a map from each position in the shown text to a position in the
    // told text.
    QList<qsizetype> offsets;
    QCOMPARE(ui::spokenNumbers(shown, &offsets), told);
    // One offset for every shown character plus one for the end: for example, "-5" has 2
    // characters, so 3 offsets are expected.
    QCOMPARE(offsets.size(), shown.size() + 1);
    // The end of the shown text maps to the end of the told text; for "-5" the last offset equals
    // the length of the told text.
    QCOMPARE(offsets.back(), told.size());
    // Offsets must never go backwards, so a caret or a selection in a box maps forward into the
    // told text.
    QVERIFY(std::is_sorted(offsets.begin(), offsets.end()));
}

// No QApplication is created, because every function under test here only turns strings into other
// strings and needs no widgets.
QTEST_APPLESS_MAIN(tst_Wording)
#include "tst_wording.moc"
