// SPDX-License-Identifier: GPL-2.0-or-later
// The parallelogram window driven as a user drives it: typing into its boxes and
// pressing its buttons through the real navigator, faults recorded instead of shown.

#include "support/controls.h"
#include "support/session.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

const QString kAreaPrefix = u"مساحة متوازي الأضلاع تساوي:"_s;
const QString kSixBlanks = u"      "_s;
const QString kFactor = u"    2"_s;

// Every control's content, in stored order, to see what a click left alone.
QStringList everything(const ui::Form& form)
{
    QStringList all;
    const auto& rows = form.layout().controls;
    for (std::size_t i = 0; i < rows.size(); ++i)
        all << form.currentCaption(int(i)) + u'|'
                + (rows[i].kind == ui::ControlKind::TextBox ? textOf(form, rows[i].control) : QString());
    return all;
}

struct InitialText {
    ui::ControlName control;
    QString text;
};

// What a new window shows in the controls its handlers read or write.
const InitialText kInitialTexts[] = {
    {"Text4", {}},
    {"Text5", {}},
    {"Label19", {}},
    {"Text7", kSixBlanks},
    {"Text8", {}},
    {"Text6", {}},
    {"Text9", {}},
    {"Text10(0)", kFactor},
    {"Text10(1)", kFactor},
};

void verifyNewWindow(const ui::Form& form)
{
    for (const auto& [control, text] : kInitialTexts)
        QCOMPARE(shown(form, control), text);
}

}  // namespace

class tst_Parallelogram : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void tabOrder();
    void area_data();
    void area();
    void perimeter_data();
    void perimeter();
    void clearing_data();
    void clearing();
    void backToMenuForgetsEverything();
};

void tst_Parallelogram::newWindow()
{
    Session s;
    ui::Form& form = s.open(WindowId::Parallelogram);
    verifyNewWindow(form);
    QCOMPARE(shown(form, "Label17"),
        u"أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة والزوايا المتواجهه في متوازي"
        u"                                               الأضلاع متطابقة     "_s);
}

// The read-only factor box holds the lowest tab index, so it starts with the focus;
// Tab then walks the boxes and buttons by tab index and comes round again.
void tst_Parallelogram::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Parallelogram);
    QCOMPARE(tabRound(form), (QByteArrayList{"Text10(1)", "Text9", "Text6", "Text5", "Text4", "Text1", "Text2(0)", "Text3", "Command1", "Command2", "Command3", "Text7", "Text8", "Command4", "Command5", "Text10(0)", "Text2(1)", "Text10(1)"}));
}

void tst_Parallelogram::area_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("faults");

    // Every row follows an earlier click with base 2 and height 3, whose result a fault must leave.
    const QString earlier = kAreaPrefix + u" 6"_s;
    const QStringList overflow{u"overflow"_s};
    auto row = [&](const char* name, const QString& base, const QString& height, const QString& number,
                   numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << format << base << height << kAreaPrefix + number << QStringList();
    };
    row("6 x 4", u"6"_s, u"4"_s, u" 24"_s);
    row("both empty", u""_s, u""_s, u" 0"_s);
    row("negative: no blank after colon", u"-3"_s, u"4"_s, u"-12"_s);
    row("zero", u"0"_s, u"7"_s, u" 0"_s);
    row("unit after the number", u"12 cm"_s, u"2"_s, u" 24"_s);
    row("blanks between digits", u"2 45 7"_s, u"1"_s, u" 2457"_s);
    row("comma ends the number", u"1,5"_s, u"2"_s, u" 2"_s);
    row("second period ends it", u"2.5.1"_s, u"2"_s, u" 5"_s);
    row("letters count as 0", u"abc"_s, u"5"_s, u" 0"_s);
    row("exponent", u"1e3"_s, u"2"_s, u" 2000"_s);
    row("hexadecimal", u"&H10"_s, u"2"_s, u" 32"_s);
    row("Arabic-Indic digits", u"٦"_s, u"۴"_s, u" 24"_s);
    row("15 significant digits", u"0.1"_s, u"3"_s, u" 0.3"_s);
    row("exponent form from 1E+15", u"1e8"_s, u"1e7"_s, u" 1E+15"_s);
    row("underflow is no fault", u"1e-200"_s, u"1e-200"_s, u" 0"_s);
    row("comma locale: period still reads", u"1.5"_s, u"2"_s, u" 3"_s, kCommaFormat);
    row("comma locale: line keeps the period", u"1.5"_s, u"3"_s, u" 4.5"_s, kCommaFormat);
    row("comma locale: comma ends the number", u"1,5"_s, u"3"_s, u" 3"_s, kCommaFormat);

    QTest::newRow("overflow keeps the earlier line")
        << kPeriodFormat << u"1e200"_s << u"1e200"_s << earlier << overflow;
    QTest::newRow("base beyond the double range")
        << kPeriodFormat << u"1e999"_s << u"1"_s << earlier << overflow;
}

void tst_Parallelogram::area()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, base);
    QFETCH(QString, height);
    QFETCH(QString, caption);
    QFETCH(QStringList, faults);

    Session s(format);
    ui::Form& form = s.open(WindowId::Parallelogram);
    s.type(form, "Text4", u"2"_s);
    s.type(form, "Text5", u"3"_s);
    s.click(form, "Command2");
    QCOMPARE(captionOf(form, "Label19"), kAreaPrefix + u" 6"_s);

    s.type(form, "Text4", base);
    s.type(form, "Text5", height);
    const QStringList before = everything(form);
    s.click(form, "Command2");

    QCOMPARE(captionOf(form, "Label19"), caption);
    QCOMPARE(faultNames(s.faults), faults);

    // The area writes its result line and nothing else, and keeps it while the inputs change.
    QStringList after = everything(form);
    const int label = rowIn(form, "Label19");
    after[label] = before[label];
    QCOMPARE(after, before);
    s.type(form, "Text4", u"9"_s);
    QCOMPARE(captionOf(form, "Label19"), caption);
}

void tst_Parallelogram::perimeter_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("longer");
    QTest::addColumn<QString>("shorter");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QStringList>("faults");

    // Every row follows an earlier click with shorter side 1, which wrote 1 and 2.
    const QString earlierSum = u"1"_s, earlierPerimeter = u"2"_s;
    const QStringList mismatch{u"type mismatch"_s};
    const QStringList overflow{u"overflow"_s};
    auto row = [&](const char* name, const QString& longer, const QString& shorter, const QString& sum,
                   const QString& perimeter, const QStringList& faults = {},
                   numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << format << longer << shorter << sum << perimeter << faults;
    };
    row("5 and 3", u"5"_s, u"3"_s, u"8"_s, u"16"_s);
    row("longer side untouched", kUntouched, u"3"_s, u"3"_s, u"6"_s);
    row("longer side emptied", u""_s, u"3"_s, u"3"_s, u"6"_s);
    row("longer side with a unit", u"5 cm"_s, u"3"_s, u"8"_s, u"16"_s);
    row("longer side of letters", u"abc"_s, u"3"_s, u"3"_s, u"6"_s);
    row("shorter side with blanks around", u"5"_s, u"  3  "_s, u"8"_s, u"16"_s);
    row("shorter side grouped, longer stops at comma", u"1,000"_s, u"1,000"_s, u"1001"_s, u"2002"_s);
    row("negative shorter side", u"5"_s, u"-3"_s, u"2"_s, u"4"_s);
    row("Arabic-Indic digits", u"٥"_s, u"٣"_s, u"8"_s, u"16"_s);
    row("0.1 and 0.2", u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.6"_s);
    // Doubling the computed sum would give ...691: the written sum is what is doubled.
    row("doubles the sum as written", u"0.1234567890123456"_s, u"0"_s, u"0.123456789012346"_s,
        u"0.246913578024692"_s);
    row("exponent form read back whole", u"1e15"_s, u"0"_s, u"1E+15"_s, u"2E+15"_s);

    row("shorter side with a unit", u"5"_s, u"3 cm"_s, earlierSum, earlierPerimeter, mismatch);
    row("shorter side empty", u"5"_s, u""_s, earlierSum, earlierPerimeter, mismatch);
    row("shorter side of blanks", u"5"_s, u"   "_s, earlierSum, earlierPerimeter, mismatch);
    row("shorter side of letters", u"5"_s, u"abc"_s, earlierSum, earlierPerimeter, mismatch);
    row("shorter side is read first", u"1e999"_s, u"x"_s, earlierSum, earlierPerimeter, mismatch);
    row("overflow at the sum", u"1e308"_s, u"1e308"_s, earlierSum, earlierPerimeter, overflow);
    row("overflow at the doubling", u"1e308"_s, u"0"_s, u"1E+308"_s, earlierPerimeter, overflow);

    row("comma locale: fraction read back", u"1.5"_s, u"1"_s, u"2,5"_s, u"5"_s, {}, kCommaFormat);
    row("comma locale: shorter side with comma", u"0"_s, u"0,25"_s, u"0,25"_s, u"0,5"_s, {}, kCommaFormat);
    row("comma locale: exponent read back", u"1.5e20"_s, u"0"_s, u"1,5E+20"_s, u"3E+20"_s, {}, kCommaFormat);
}

void tst_Parallelogram::perimeter()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, longer);
    QFETCH(QString, shorter);
    QFETCH(QString, sum);
    QFETCH(QString, perimeter);
    QFETCH(QStringList, faults);

    Session s(format);
    ui::Form& form = s.open(WindowId::Parallelogram);
    s.type(form, "Text8", u"1"_s);
    s.click(form, "Command4");
    QCOMPARE(textOf(form, "Text6"), u"1"_s);
    QCOMPARE(textOf(form, "Text9"), u"2"_s);

    // The factor boxes are for show: what they hold never enters the computation.
    Session::preset(form, "Text10(0)", u"7"_s);
    Session::preset(form, "Text10(1)", u"7"_s);
    typeUnlessUntouched(s, form, "Text7", longer);
    s.type(form, "Text8", shorter);
    const QStringList before = everything(form);
    s.click(form, "Command4");

    QCOMPARE(textOf(form, "Text6"), sum);
    QCOMPARE(textOf(form, "Text9"), perimeter);
    QCOMPARE(faultNames(s.faults), faults);

    QStringList after = everything(form);
    for (const ui::ControlName written : {ui::ControlName("Text6"), ui::ControlName("Text9")})
        after[rowIn(form, written)] = before[rowIn(form, written)];
    QCOMPARE(after, before);
}

void tst_Parallelogram::clearing_data()
{
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArrayList>("emptied");  // in the order they are emptied

    QTest::newRow("area") << "Command3"_ba << QByteArrayList{"Text4", "Text5", "Label19"};
    QTest::newRow("perimeter") << "Command5"_ba << QByteArrayList{"Text7", "Text8", "Text6", "Text9"};
}

void tst_Parallelogram::clearing()
{
    QFETCH(QByteArray, clear);
    QFETCH(QByteArrayList, emptied);

    Session s;
    ui::Form& form = s.open(WindowId::Parallelogram);
    s.type(form, "Text4", u"6"_s);
    s.type(form, "Text5", u"4"_s);
    s.click(form, "Command2");
    s.type(form, "Text7", u"5"_s);
    s.type(form, "Text8", u"3"_s);
    s.click(form, "Command4");
    QCOMPARE(textOf(form, "Text9"), u"16"_s);
    const QStringList before = everything(form);

    // The boxes are emptied one after the other in the calculator's own order.
    QByteArrayList order;
    for (const QByteArray& control : emptied)
        if (auto* box = qobject_cast<QLineEdit*>(form.widget(controlNamed(control))))
            connect(box, &QLineEdit::textChanged, this, [&order, control] { order << control; });
    s.click(form, controlNamed(clear));
    QCOMPARE(faultNames(s.faults), QStringList());
    QByteArrayList boxes = emptied;
    boxes.removeAll("Label19");
    QCOMPARE(order, boxes);

    // They end empty; everything else, the other calculator and the factor boxes included, stays.
    QStringList expected = before;
    for (const QByteArray& control : emptied) {
        QVERIFY(shown(form, controlNamed(control)).isEmpty());
        const int row = rowIn(form, controlNamed(control));
        expected[row] = everything(form)[row];
    }
    QCOMPARE(everything(form), expected);

    // Cleared, the shorter side is empty again and the perimeter fails once more.
    if (emptied.contains("Text8")) {
        s.click(form, "Command4");
        QCOMPARE(faultNames(s.faults), QStringList{u"type mismatch"_s});
        QVERIFY(textOf(form, "Text6").isEmpty());
        QVERIFY(textOf(form, "Text9").isEmpty());
    }
}

void tst_Parallelogram::backToMenuForgetsEverything()
{
    Session s;
    auto* form = &s.open(WindowId::Parallelogram);
    s.type(*form, "Text4", u"6"_s);
    s.type(*form, "Text5", u"4"_s);
    s.click(*form, "Command2");
    s.type(*form, "Text7", u"5"_s);
    s.type(*form, "Text8", u"3"_s);
    s.click(*form, "Command4");

    s.click(*form, "Command1");
    Session::settle();
    QVERIFY(!s.window(WindowId::Parallelogram));
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    QVERIFY(!s.ended);

    s.click(*menu, "Command4");
    Session::settle();
    QVERIFY(!s.window(WindowId::Menu));
    form = s.window(WindowId::Parallelogram);
    QVERIFY(form);
    verifyNewWindow(*form);
    QCOMPARE(faultNames(s.faults), QStringList());
}

QTEST_MAIN(tst_Parallelogram)
#include "tst_parallelogram.moc"
