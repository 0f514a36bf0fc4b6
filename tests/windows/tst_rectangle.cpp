// SPDX-License-Identifier: GPL-2.0-or-later
// The rectangle window driven as a user drives it: typing into its boxes and
// pressing its buttons through the real navigator, faults recorded instead of shown.

#include "support/controls.h"
#include "support/session.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

const QString kAreaPrefix = u"مساحة المستطيل تساوي:"_s;
const QString kSixBlanks = u"      "_s;
const QString kFactor = u"    2"_s;
const QString kNote = u"        أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما     "_s;

}  // namespace

class tst_Rectangle : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow();
    void tabOrder();
    void area_data();
    void area();
    void perimeter_data();
    void perimeter();
    void clearing_data();
    void clearing();
    void readOnlyBoxesIgnoreTyping_data();
    void readOnlyBoxesIgnoreTyping();
    void backToMenuForgetsEverything();
};

void tst_Rectangle::newWindow_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("length (area)") << "Text4"_ba << QString();
    QTest::newRow("width (area)") << "Text5"_ba << QString();
    QTest::newRow("area result") << "Label19"_ba << QString();
    QTest::newRow("length six blanks") << "Text7"_ba << kSixBlanks;
    QTest::newRow("width (perimeter)") << "Text8"_ba << QString();
    QTest::newRow("sum") << "Text6"_ba << QString();
    QTest::newRow("perimeter") << "Text9"_ba << QString();
    QTest::newRow("constant 0") << "Text10(0)"_ba << kFactor;
    QTest::newRow("constant 1") << "Text10(1)"_ba << kFactor;
    QTest::newRow("factor label") << "Label15"_ba << u"2"_s;
    QTest::newRow("note") << "Text11"_ba << kNote;
    QTest::newRow("fact: diagonals") << "Text3"_ba << u"                    أ د       ،    ب ج"_s;
}

void tst_Rectangle::newWindow()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QCOMPARE(shown(form, controlNamed(control)), text);
    QCOMPARE(form.windowTitle(), u" المستطيل     "_s);
}

// The note box holds tab index 0, so it takes the focus even though it is
// read-only; Tab then walks the boxes and buttons by rising tab index.
void tst_Rectangle::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QCOMPARE(tabRound(form), (QByteArrayList{"Text11", "Text10(0)", "Command5", "Command4", "Text8", "Text7", "Command3", "Command2", "Command1", "Text3", "Text2", "Text1", "Text4", "Text5", "Text6", "Text9", "Text10(1)", "Text11"}));
}

// Each row starts from a result label that already shows something, so a
// fault visibly leaves it alone.
void tst_Rectangle::area_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("faults");

    const QString before = u"earlier"_s;
    const QStringList none;
    const QStringList overflow{u"overflow"_s};
    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("5 x 3") << period << u"5"_s << u"3"_s << kAreaPrefix + u" 15"_s << none;
    QTest::newRow("both empty") << period << u""_s << u""_s << kAreaPrefix + u" 0"_s << none;
    QTest::newRow("negative: no blank") << period << u"-3"_s << u"4"_s << kAreaPrefix + u"-12"_s << none;
    QTest::newRow("unit after number") << period << u"2.5 cm"_s << u"2"_s << kAreaPrefix + u" 5"_s << none;
    QTest::newRow("blanks among digits") << period << u"2 45 7"_s << u"1"_s << kAreaPrefix + u" 2457"_s << none;
    QTest::newRow("comma ends number") << period << u"1,5"_s << u"2"_s << kAreaPrefix + u" 2"_s << none;
    QTest::newRow("letters read as 0") << period << u"abc"_s << u"7"_s << kAreaPrefix + u" 0"_s << none;
    QTest::newRow("15 digits") << period << u"0.1"_s << u"3"_s << kAreaPrefix + u" 0.3"_s << none;
    QTest::newRow("exponent form") << period << u"1e10"_s << u"1e10"_s << kAreaPrefix + u" 1E+20"_s << none;
    QTest::newRow("underflow is no fault") << period << u"1e-200"_s << u"1e-200"_s << kAreaPrefix + u" 0"_s << none;
    QTest::newRow("comma region, period typed") << comma << u"1.5"_s << u"2"_s << kAreaPrefix + u" 3"_s << none;
    QTest::newRow("comma region, fraction shown with period") << comma << u"0.5"_s << u"3"_s << kAreaPrefix + u" 1.5"_s << none;
    QTest::newRow("product overflows") << period << u"1e200"_s << u"1e200"_s << before << overflow;
    QTest::newRow("length beyond range") << period << u"1e999"_s << u"1"_s << before << overflow;
}

void tst_Rectangle::area()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, caption);
    QFETCH(QStringList, faults);

    Session s(format);
    ui::Form& form = s.open(WindowId::Rectangle);
    Session::preset(form, "Label19", u"earlier"_s);
    s.type(form, "Text4", length);
    s.type(form, "Text5", width);
    s.click(form, "Command2");

    QCOMPARE(captionOf(form, "Label19"), caption);
    QCOMPARE(faultNames(s.faults), faults);
    QCOMPARE(textOf(form, "Text4"), length);
    QCOMPARE(textOf(form, "Text5"), width);
}

// Each row starts with earlier results in the sum and perimeter boxes. An
// untouched length leaves the length box as the window stored it (six blanks).
void tst_Rectangle::perimeter_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QStringList>("faults");

    const QString oldSum = u"old sum"_s;
    const QString oldPerimeter = u"old perimeter"_s;
    const QStringList none;
    const QStringList overflow{u"overflow"_s};
    const QStringList mismatch{u"type mismatch"_s};
    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("width only, stored length") << period << kUntouched << u"4"_s << u"4"_s << u"8"_s << none;
    QTest::newRow("0.1 + 0.2") << period << u"0.1"_s << u"0.2"_s << u"0.3"_s << u"0.6"_s << none;
    QTest::newRow("length with unit") << period << u"2.5 cm"_s << u"1"_s << u"3.5"_s << u"7"_s << none;
    QTest::newRow("length of letters is 0") << period << u"abc"_s << u"3"_s << u"3"_s << u"6"_s << none;
    QTest::newRow("width with outer blanks") << period << u"1"_s << u"  2  "_s << u"3"_s << u"6"_s << none;
    QTest::newRow("negative") << period << u"-5"_s << u"2"_s << u"-3"_s << u"-6"_s << none;
    QTest::newRow("sum in exponent form") << period << u"1e15"_s << u"0"_s << u"1E+15"_s << u"2E+15"_s << none;
    // The doubling works on the 15 digits shown, not on the sum in memory,
    // which would give 2.66666666666667.
    QTest::newRow("doubles the shown sum") << period << u"1"_s << u"0.333333333333333333"_s
                                           << u"1.33333333333333"_s << u"2.66666666666666"_s << none;
    QTest::newRow("Arabic-Indic width") << period << u"1"_s << u"٤"_s << u"5"_s << u"10"_s << none;

    QTest::newRow("comma: sum read back whole") << comma << u"1.5"_s << u"1"_s << u"2,5"_s << u"5"_s << none;
    QTest::newRow("comma: regional width") << comma << u"1"_s << u"2,5"_s << u"3,5"_s << u"7"_s << none;
    QTest::newRow("comma: exponent sum") << comma << u"1.5e20"_s << u"0"_s << u"1,5E+20"_s << u"3E+20"_s << none;

    QTest::newRow("width empty at once") << period << kUntouched << u""_s << oldSum << oldPerimeter << mismatch;
    QTest::newRow("width blanks only") << period << u"1"_s << u"   "_s << oldSum << oldPerimeter << mismatch;
    QTest::newRow("width with unit") << period << u"1"_s << u"2.5 cm"_s << oldSum << oldPerimeter << mismatch;
    QTest::newRow("width two separators") << period << u"1"_s << u"2.5.1"_s << oldSum << oldPerimeter << mismatch;
    // The width is read before the length, so the length's own fault never comes.
    QTest::newRow("width read first") << period << u"1e999"_s << u"x"_s << oldSum << oldPerimeter << mismatch;
    QTest::newRow("sum overflows") << period << u"1e308"_s << u"1e308"_s << oldSum << oldPerimeter << overflow;
    QTest::newRow("doubling overflows") << period << u"1e308"_s << u"0"_s << u"1E+308"_s << oldPerimeter << overflow;
    QTest::newRow("largest double doubled") << period << u"1.7976931348623157e308"_s << u"0"_s
                                            << u"1.79769313486232E+308"_s << oldPerimeter << overflow;
}

void tst_Rectangle::perimeter()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, sum);
    QFETCH(QString, perimeter);
    QFETCH(QStringList, faults);

    Session s(format);
    ui::Form& form = s.open(WindowId::Rectangle);
    Session::preset(form, "Text6", u"old sum"_s);
    Session::preset(form, "Text9", u"old perimeter"_s);
    typeUnlessUntouched(s, form, "Text7", length);
    s.type(form, "Text8", width);
    s.click(form, "Command4");

    QCOMPARE(textOf(form, "Text6"), sum);
    QCOMPARE(textOf(form, "Text9"), perimeter);
    QCOMPARE(faultNames(s.faults), faults);
    QCOMPARE(textOf(form, "Text7"), length.isNull() ? kSixBlanks : length);
    QCOMPARE(textOf(form, "Text10(0)"), kFactor);
    QCOMPARE(textOf(form, "Text10(1)"), kFactor);
}

// After both calculators have results, a clear button empties its own
// calculator's boxes one after the other, in its order, and nothing else.
void tst_Rectangle::clearing_data()
{
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArrayList>("emptied");  // in the order they are emptied

    QTest::newRow("area") << "Command3"_ba << QByteArrayList{"Text4", "Text5", "Label19"};
    QTest::newRow("perimeter") << "Command5"_ba << QByteArrayList{"Text7", "Text8", "Text6", "Text9"};
}

void tst_Rectangle::clearing()
{
    QFETCH(QByteArray, clear);
    QFETCH(QByteArrayList, emptied);

    QByteArrayList emptiedOrder;  // outlives the boxes that report into it
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    s.type(form, "Text4", u"5"_s);
    s.type(form, "Text5", u"3"_s);
    s.click(form, "Command2");
    s.type(form, "Text7", u"1"_s);
    s.type(form, "Text8", u"2"_s);
    s.click(form, "Command4");

    const QByteArrayList everyBox{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
        "Text7", "Text8", "Text9", "Text10(0)", "Text10(1)", "Text11"};
    QMap<QByteArray, QString> before;
    for (const QByteArray& box : everyBox)
        before[box] = textOf(form, controlNamed(box));
    const QString areaLine = captionOf(form, "Label19");
    QCOMPARE(areaLine, kAreaPrefix + u" 15"_s);
    QCOMPARE(textOf(form, "Text9"), u"6"_s);

    for (const QByteArray& box : everyBox) {
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(form, controlNamed(box)));
        QVERIFY(edit);
        connect(edit, &QLineEdit::textChanged, this, [&emptiedOrder, box](const QString& text) {
            if (text.isEmpty())
                emptiedOrder << box;
        });
    }

    s.click(form, controlNamed(clear));

    // A label sends no signal; its place in the order shows only in its neighbours'.
    QByteArrayList emptiedBoxes = emptied;
    emptiedBoxes.removeAll("Label19");
    QCOMPARE(emptiedOrder, emptiedBoxes);
    for (const QByteArray& box : everyBox)
        QCOMPARE(textOf(form, controlNamed(box)), emptied.contains(box) ? QString() : before[box]);
    QCOMPARE(captionOf(form, "Label19"), emptied.contains("Label19") ? QString() : areaLine);
    QCOMPARE(captionOf(form, "Label15"), u"2"_s);
    QCOMPARE(faultNames(s.faults), QStringList());
}

void tst_Rectangle::readOnlyBoxesIgnoreTyping_data()
{
    QTest::addColumn<QByteArray>("box");
    for (const char* box : {"Text1", "Text6", "Text9", "Text10(0)", "Text11"})
        QTest::newRow(box) << QByteArray(box);
}

void tst_Rectangle::readOnlyBoxesIgnoreTyping()
{
    QFETCH(QByteArray, box);

    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QWidget* edit = widgetOf(form, controlNamed(box));
    const QString stored = textOf(form, controlNamed(box));
    QVERIFY(edit->focusPolicy() & Qt::ClickFocus);
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    edit->setFocus();
    QTest::keyClicks(edit, u"12"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(textOf(form, controlNamed(box)), stored);
}

void tst_Rectangle::backToMenuForgetsEverything()
{
    Session s;
    s.click(s.open(WindowId::Menu), "Command1");
    ui::Form* form = s.window(WindowId::Rectangle);
    QVERIFY(form);
    QVERIFY(!s.window(WindowId::Menu));

    s.type(*form, "Text4", u"5"_s);
    s.type(*form, "Text5", u"3"_s);
    s.click(*form, "Command2");
    s.type(*form, "Text7", u"9"_s);
    s.type(*form, "Text8", u"4"_s);
    s.click(*form, "Command4");
    QCOMPARE(textOf(*form, "Text9"), u"26"_s);

    s.click(*form, "Command1");
    Session::settle();
    QVERIFY(!s.window(WindowId::Rectangle));
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    QCOMPARE(menu->focusWidget(), widgetOf(*menu, "Command1"));
    QVERIFY(!s.ended);

    s.click(*menu, "Command1");
    form = s.window(WindowId::Rectangle);
    QVERIFY(form);
    QCOMPARE(textOf(*form, "Text4"), QString());
    QCOMPARE(textOf(*form, "Text5"), QString());
    QCOMPARE(captionOf(*form, "Label19"), QString());
    QCOMPARE(textOf(*form, "Text7"), kSixBlanks);
    QCOMPARE(textOf(*form, "Text8"), QString());
    QCOMPARE(textOf(*form, "Text6"), QString());
    QCOMPARE(textOf(*form, "Text9"), QString());
    QCOMPARE(faultNames(s.faults), QStringList());
}

QTEST_MAIN(tst_Rectangle)
#include "tst_rectangle.moc"
