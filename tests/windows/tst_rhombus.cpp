// SPDX-License-Identifier: GPL-2.0-or-later
// The rhombus window driven as a user drives it: typing into its boxes and
// pressing its buttons through the real navigator, faults recorded instead of
// shown. Its area calculator halves the product as its box shows it.

#include "support/controls.h"
#include "support/session.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

const QString kSixBlanks = u"      "_s;

// Every text box of the window, in stored order.
const QByteArrayList kBoxes = {"Text15", "Text14", "Text13", "Text5", "Text4",
    "Text10(0)", "Text7", "Text2", "Text1", "Text9"};

}  // namespace

class tst_Rhombus : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow();
    void tabOrder();
    void area_data();
    void area();
    void areaOverflow_data();
    void areaOverflow();
    void perimeter_data();
    void perimeter();
    void perimeterOverflow_data();
    void perimeterOverflow();
    void clearing_data();
    void clearing();
    void backToMenuForgetsEverything();
};

void tst_Rhombus::newWindow_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("Text4 empty") << "Text4"_ba << QString();
    QTest::newRow("Text5 empty") << "Text5"_ba << QString();
    QTest::newRow("Text14 empty") << "Text14"_ba << QString();
    QTest::newRow("Text15 empty") << "Text15"_ba << QString();
    QTest::newRow("Text9 empty") << "Text9"_ba << QString();
    QTest::newRow("Text7 six blanks") << "Text7"_ba << kSixBlanks;
    QTest::newRow("Text10(0) constant") << "Text10(0)"_ba << u"4"_s;
    QTest::newRow("Text13 hidden two") << "Text13"_ba << u"2"_s;
    QTest::newRow("Text1 first diagonal") << "Text1"_ba << u"                            أ  د           "_s;
    QTest::newRow("Text2 second diagonal") << "Text2"_ba << u"                           ب   ج        "_s;
}

void tst_Rhombus::newWindow()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    Session s;
    ui::Form& form = s.open(WindowId::Rhombus);
    QCOMPARE(shown(form, controlNamed(control)), text);
    QCOMPARE(captionOf(form, "Label18"), QString());
}

// The read-only perimeter result has tab index 0; the Tab key reaches the area
// OK button before the diagonal boxes.
void tst_Rhombus::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rhombus);
    // The invisible "2" is passed over: what a pupil typed there would stay unseen.
    QCOMPARE(tabRound(form), (QByteArrayList{"Text9", "Text1", "Text2", "Command1", "Command2", "Command3", "Text7", "Command4", "Command5", "Text10(0)", "Text4", "Text5", "Text14", "Text15", "Text9"}));
}

// Text4 is the first diagonal, Text5 the second; Text14 gets the product and
// Text15 the half of what Text14 shows.
void tst_Rhombus::area_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("half");

    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("empty boxes") << period << u""_s << u""_s << u"0"_s << u"0"_s;
    QTest::newRow("6 and 8") << period << u"6"_s << u"8"_s << u"48"_s << u"24"_s;
    QTest::newRow("3 and 5") << period << u"3"_s << u"5"_s << u"15"_s << u"7.5"_s;
    QTest::newRow("negative diagonal") << period << u"-6"_s << u"8"_s << u"-48"_s << u"-24"_s;
    QTest::newRow("unit and inner blank") << period << u"12 cm"_s << u"2 5"_s << u"300"_s << u"150"_s;
    QTest::newRow("letters read as 0") << period << u"abc"_s << u"5"_s << u"0"_s << u"0"_s;
    QTest::newRow("15 digits") << period << u"0.1"_s << u"3"_s << u"0.3"_s << u"0.15"_s;
    QTest::newRow("underflow is no fault") << period << u"1e-200"_s << u"1e-200"_s << u"0"_s << u"0"_s;
    QTest::newRow("half of the rounded product")
        << period << u"12345678"_s << u"123456789"_s << u"1.52415776390794E+15"_s << u"762078881953970"_s;
    QTest::newRow("comma: fraction read back whole")
        << comma << u"3"_s << u"2.5"_s << u"7,5"_s << u"3,75"_s;
    QTest::newRow("comma: exponent read back")
        << comma << u"12345678"_s << u"123456789"_s << u"1,52415776390794E+15"_s << u"762078881953970"_s;
    QTest::newRow("comma: typed comma ends the number")
        << comma << u"2,5"_s << u"3"_s << u"6"_s << u"3"_s;
}

void tst_Rhombus::area()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, product);
    QFETCH(QString, half);

    Session s(format);
    ui::Form& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", first);
    s.type(form, "Text5", second);
    s.click(form, "Command2");

    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(textOf(form, "Text14"), product);
    QCOMPARE(textOf(form, "Text15"), half);
    QCOMPARE(textOf(form, "Text9"), QString());
}

// A fault after 6 × 8 was shown: what the boxes hold afterwards.
void tst_Rhombus::areaOverflow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("half");

    QTest::newRow("product beyond range") << u"1e200"_s << u"1e200"_s << u"48"_s << u"24"_s;
    QTest::newRow("negative product beyond range") << u"-1e200"_s << u"1e200"_s << u"48"_s << u"24"_s;
    QTest::newRow("typed number beyond range") << u"2"_s << u"1e999"_s << u"48"_s << u"24"_s;
    // The largest double is written rounded up to 15 digits, and that text no
    // longer fits a double: the product stands, the old half stays.
    QTest::newRow("written product reads back beyond range")
        << u"1.7976931348623157e308"_s << u"1"_s << u"1.79769313486232E+308"_s << u"24"_s;
}

void tst_Rhombus::areaOverflow()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, product);
    QFETCH(QString, half);

    Session s;
    ui::Form& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", u"6"_s);
    s.type(form, "Text5", u"8"_s);
    s.click(form, "Command2");
    QCOMPARE(faultNames(s.faults), QStringList());

    s.type(form, "Text4", first);
    s.type(form, "Text5", second);
    s.click(form, "Command2");

    QCOMPARE(faultNames(s.faults), QStringList{u"overflow"_s});
    QCOMPARE(textOf(form, "Text14"), product);
    QCOMPARE(textOf(form, "Text15"), half);
    QCOMPARE(s.window(WindowId::Rhombus), &form);
}

void tst_Rhombus::perimeter_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("perimeter");

    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("stored six blanks") << period << kUntouched << u"0"_s;
    QTest::newRow("5") << period << u"5"_s << u"20"_s;
    QTest::newRow("2.5") << period << u"2.5"_s << u"10"_s;
    QTest::newRow("negative side") << period << u"-3"_s << u"-12"_s;
    QTest::newRow("trailing unit") << period << u"7 m"_s << u"28"_s;
    QTest::newRow("15 digits") << period << u"0.1"_s << u"0.4"_s;
    QTest::newRow("exponent form from 1E+15") << period << u"300000000000000"_s << u"1.2E+15"_s;
    QTest::newRow("comma: written with comma") << comma << u"0.3"_s << u"1,2"_s;
    QTest::newRow("comma: typed comma ends the number") << comma << u"2,5"_s << u"8"_s;
}

void tst_Rhombus::perimeter()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, side);
    QFETCH(QString, perimeter);

    Session s(format);
    ui::Form& form = s.open(WindowId::Rhombus);
    typeUnlessUntouched(s, form, "Text7", side);
    // Neither the constant box nor the hidden "2" takes part.
    Session::preset(form, "Text10(0)", u"7"_s);
    Session::preset(form, "Text13", u"9"_s);
    s.click(form, "Command4");

    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(textOf(form, "Text9"), perimeter);
    QCOMPARE(textOf(form, "Text14"), QString());
    QCOMPARE(textOf(form, "Text15"), QString());
}

// A fault after side 5 was shown: the perimeter stays 20.
void tst_Rhombus::perimeterOverflow_data()
{
    QTest::addColumn<QString>("side");

    QTest::newRow("1e308") << u"1e308"_s;
    QTest::newRow("-1e308") << u"-1e308"_s;
    QTest::newRow("typed number beyond range") << u"1e999"_s;
}

void tst_Rhombus::perimeterOverflow()
{
    QFETCH(QString, side);

    Session s;
    ui::Form& form = s.open(WindowId::Rhombus);
    s.type(form, "Text7", u"5"_s);
    s.click(form, "Command4");
    QCOMPARE(faultNames(s.faults), QStringList());

    s.type(form, "Text7", side);
    s.click(form, "Command4");

    QCOMPARE(faultNames(s.faults), QStringList{u"overflow"_s});
    QCOMPARE(textOf(form, "Text9"), u"20"_s);
}

// Each clear button empties its boxes in its order and nothing else; its OK
// button then reads the emptied inputs as 0.
void tst_Rhombus::clearing_data()
{
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArrayList>("emptied");  // in the order they are emptied
    QTest::addColumn<QByteArrayList>("zeroed");

    QTest::newRow("area") << "Command3"_ba
                          << "Command2"_ba
                          << QByteArrayList{"Text14", "Text4", "Text15", "Text5"}
                          << QByteArrayList{"Text14", "Text15"};
    QTest::newRow("perimeter") << "Command5"_ba
                               << "Command4"_ba
                               << QByteArrayList{"Text9", "Text7"} << QByteArrayList{"Text9"};
}

void tst_Rhombus::clearing()
{
    QFETCH(QByteArray, clear);
    QFETCH(QByteArray, ok);
    QFETCH(QByteArrayList, emptied);
    QFETCH(QByteArrayList, zeroed);

    Session s;
    ui::Form& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", u"6"_s);
    s.type(form, "Text5", u"8"_s);
    s.click(form, "Command2");
    s.type(form, "Text7", u"5"_s);
    s.click(form, "Command4");

    QStringList before;
    QByteArrayList order;
    for (const QByteArray& box : kBoxes) {
        before << textOf(form, controlNamed(box));
        auto* edit = qobject_cast<QLineEdit*>(widgetOf(form, controlNamed(box)));
        QVERIFY(edit);
        connect(edit, &QLineEdit::textChanged, this, [&order, box] { order << box; });
    }
    const QString note = captionOf(form, "Label1");

    s.click(form, controlNamed(clear));

    QCOMPARE(order, emptied);
    for (qsizetype i = 0; i < kBoxes.size(); ++i)
        QCOMPARE(textOf(form, controlNamed(kBoxes[i])), emptied.contains(kBoxes[i]) ? QString() : before[i]);
    QCOMPARE(captionOf(form, "Label1"), note);
    QCOMPARE(captionOf(form, "Label18"), QString());

    s.click(form, controlNamed(ok));
    for (const QByteArray& box : zeroed)
        QCOMPARE(textOf(form, controlNamed(box)), u"0"_s);
    QCOMPARE(faultNames(s.faults), QStringList());
}

void tst_Rhombus::backToMenuForgetsEverything()
{
    Session s;
    auto* form = &s.open(WindowId::Rhombus);
    s.type(*form, "Text4", u"6"_s);
    s.type(*form, "Text5", u"8"_s);
    s.click(*form, "Command2");
    s.type(*form, "Text7", u"5"_s);
    s.click(*form, "Command4");

    s.click(*form, "Command1");
    Session::settle();
    QCOMPARE(s.window(WindowId::Rhombus), nullptr);
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    QVERIFY(!s.ended);

    s.click(*menu, "Command3(0)");
    Session::settle();
    QCOMPARE(s.window(WindowId::Menu), nullptr);
    form = s.window(WindowId::Rhombus);
    QVERIFY(form);
    QCOMPARE(textOf(*form, "Text4"), QString());
    QCOMPARE(textOf(*form, "Text5"), QString());
    QCOMPARE(textOf(*form, "Text14"), QString());
    QCOMPARE(textOf(*form, "Text15"), QString());
    QCOMPARE(textOf(*form, "Text9"), QString());
    QCOMPARE(textOf(*form, "Text7"), kSixBlanks);
    QCOMPARE(faultNames(s.faults), QStringList());
}

QTEST_MAIN(tst_Rhombus)
#include "tst_rhombus.moc"
