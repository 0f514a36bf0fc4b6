// SPDX-License-Identifier: GPL-2.0-or-later
// The square window driven as a user drives it: typing into its boxes and
// pressing its buttons through the real navigator, faults recorded instead of shown.

#include "support/controls.h"
#include "support/session.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

const QString kAreaPrefix = u"مساحةالمربع تساوي:"_s;
const QString kSixBlanks = u"      "_s;

// A result line as the area label must show it.
QString areaLine(QStringView number)
{
    return kAreaPrefix + number.toString();
}

// The menu's square button is the user's way in.
ui::Form& openFromMenu(Session& s)
{
    ui::Form& menu = s.open(WindowId::Menu);
    s.click(menu, "Command2");
    Session::settle();
    ui::Form* square = s.window(WindowId::Square);
    if (!square)
        qFatal("the square button did not open the square window");
    return *square;
}

// What a freshly built window must show; shared with the back-and-again test.
void verifyNewWindow(Session& s, ui::Form& form)
{
    QCOMPARE(form.windowTitle(), u"المربع"_s);
    QCOMPARE(textOf(form, "Text4"), QString());
    QCOMPARE(textOf(form, "Text5"), QString());
    QCOMPARE(textOf(form, "Text6"), QString());
    QCOMPARE(captionOf(form, "Label19"), QString());
    QCOMPARE(textOf(form, "Text7"), kSixBlanks);
    QCOMPARE(textOf(form, "Text8"), u"4"_s);
    // The fact box with tab index 7 comes before every other box and button.
    QCOMPARE(form.focusWidget(), widgetOf(form, "Text1"));
    QCOMPARE(faultNames(s.faults), QStringList());
}

}  // namespace

class tst_Square : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void tabOrder();
    void area_data();
    void area();
    void perimeter_data();
    void perimeter();
    void overflowKeepsResult_data();
    void overflowKeepsResult();
    void clearing_data();
    void clearing();
    void backToMenuForgetsEverything();
};

void tst_Square::newWindow()
{
    Session s;
    ui::Form& form = openFromMenu(s);
    QVERIFY(!s.window(WindowId::Menu));
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    verifyNewWindow(s, form);
}

// Tab indexes 7..25 without the labels; the side boxes go Text5 before Text4.
void tst_Square::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Square);
    QCOMPARE(tabRound(form), (QByteArrayList{"Text1", "Text2", "Text3", "Command1", "Text6", "Text5", "Text4", "Command2", "Command3", "Text7", "Text8", "Command4", "Command5", "Text11", "Text1"}));
}

void tst_Square::area_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("caption");

    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("nothing typed") << period << kUntouched << kUntouched << areaLine(u" 0");
    QTest::newRow("5 x 5") << period << u"5"_s << u"5"_s << areaLine(u" 25");
    QTest::newRow("sides differ 3 x 5") << period << u"3"_s << u"5"_s << areaLine(u" 15");
    QTest::newRow("negative, no gap") << period << u"3"_s << u"-4"_s << areaLine(u"-12");
    QTest::newRow("zero keeps the gap") << period << u"0"_s << u"4"_s << areaLine(u" 0");
    QTest::newRow("unit ignored") << period << u"5 cm"_s << u"2"_s << areaLine(u" 10");
    QTest::newRow("blanks inside") << period << u"2 45"_s << u"1"_s << areaLine(u" 245");
    QTest::newRow("comma ends number") << period << u"1,5"_s << u"2"_s << areaLine(u" 2");
    QTest::newRow("word reads 0") << period << u"abc"_s << u"7"_s << areaLine(u" 0");
    QTest::newRow("arabic word reads 0") << period << u"خمسة"_s << u"7"_s << areaLine(u" 0");
    QTest::newRow("15 digits") << period << u"0.1"_s << u"3"_s << areaLine(u" 0.3");
    QTest::newRow("exponent form") << period << u"1e7"_s << u"1e8"_s << areaLine(u" 1E+15");
    QTest::newRow("just below 1E+15") << period << u"999999999999999"_s << u"1"_s << areaLine(u" 999999999999999");
    QTest::newRow("negative, exponent") << period << u"-1e10"_s << u"1e10"_s << areaLine(u"-1E+20");
    QTest::newRow("underflow is no fault") << period << u"1e-200"_s << u"1e-200"_s << areaLine(u" 0");
    QTest::newRow("hexadecimal") << period << u"&H10"_s << u"2"_s << areaLine(u" 32");
    // The result line always writes the period, whatever the regional separator.
    QTest::newRow("comma region 1.5 x 2") << comma << u"1.5"_s << u"2"_s << areaLine(u" 3");
    QTest::newRow("comma region 0.5 x 0.5") << comma << u"0.5"_s << u"0.5"_s << areaLine(u" 0.25");
    QTest::newRow("comma region 1,5 x 2") << comma << u"1,5"_s << u"2"_s << areaLine(u" 2");
}

void tst_Square::area()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, caption);

    Session s(format);
    ui::Form& form = s.open(WindowId::Square);
    typeUnlessUntouched(s, form, "Text4", first);
    typeUnlessUntouched(s, form, "Text5", second);
    s.click(form, "Command2");

    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(captionOf(form, "Label19"), caption);
    // The inputs stay as typed and the other calculator is left alone.
    QCOMPARE(textOf(form, "Text4"), first.isNull() ? QString() : first);
    QCOMPARE(textOf(form, "Text5"), second.isNull() ? QString() : second);
    QCOMPARE(textOf(form, "Text6"), QString());
    QCOMPARE(textOf(form, "Text7"), kSixBlanks);
}

void tst_Square::perimeter_data()
{
    QTest::addColumn<numeric::NumberFormat>("format");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("constant");  // what the constant box shows
    QTest::addColumn<QString>("perimeter");

    const auto period = kPeriodFormat, comma = kCommaFormat;

    QTest::newRow("six blanks read 0") << period << kUntouched << kUntouched << u"0"_s;
    QTest::newRow("side 5") << period << u"5"_s << kUntouched << u"20"_s;
    QTest::newRow("unit ignored") << period << u"5 cm"_s << kUntouched << u"20"_s;
    QTest::newRow("negative") << period << u"-2.5"_s << kUntouched << u"-10"_s;
    QTest::newRow("fraction") << period << u"0.1"_s << kUntouched << u"0.4"_s;
    QTest::newRow("a third") << period << u"0.0833333333333333333"_s << kUntouched << u"0.333333333333333"_s;
    QTest::newRow("exponent form") << period << u"2.5e14"_s << kUntouched << u"1E+15"_s;
    QTest::newRow("below 1E+15") << period << u"2.4e14"_s << kUntouched << u"960000000000000"_s;
    QTest::newRow("near the top") << period << u"4.4e307"_s << kUntouched << u"1.76E+308"_s;
    QTest::newRow("word reads 0") << period << u"side"_s << kUntouched << u"0"_s;
    // The factor is fixed: the constant box is never read, whatever it holds.
    QTest::newRow("constant box 100") << period << u"3"_s << u"100"_s << u"12"_s;
    QTest::newRow("constant box empty") << period << u"3"_s << u""_s << u"12"_s;
    QTest::newRow("constant box word") << period << u"3"_s << u"abc"_s << u"12"_s;
    // The plain number text uses the regional separator; typing still uses the period.
    QTest::newRow("comma region 0.3") << comma << u"0.3"_s << kUntouched << u"1,2"_s;
    QTest::newRow("comma region 1.25") << comma << u"1.25"_s << kUntouched << u"5"_s;
    QTest::newRow("comma region 1,5") << comma << u"1,5"_s << kUntouched << u"4"_s;
    QTest::newRow("comma region 1E+15") << comma << u"3.75e14"_s << kUntouched << u"1,5E+15"_s;
}

void tst_Square::perimeter()
{
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QString, side);
    QFETCH(QString, constant);
    QFETCH(QString, perimeter);

    Session s(format);
    ui::Form& form = s.open(WindowId::Square);
    typeUnlessUntouched(s, form, "Text7", side);
    // The constant box is read-only: the program may write it, the user may not.
    if (!constant.isNull())
        Session::preset(form, "Text8", constant);
    s.click(form, "Command4");

    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(textOf(form, "Text6"), perimeter);
    QCOMPARE(textOf(form, "Text7"), side.isNull() ? kSixBlanks : side);
    QCOMPARE(captionOf(form, "Label19"), QString());
}

void tst_Square::overflowKeepsResult_data()
{
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArray>("result");  // the label or box the OK button writes
    QTest::addColumn<QString>("before");  // what it shows before the faulty click
    QTest::addColumn<QByteArrayList>("boxes");
    QTest::addColumn<QStringList>("texts");

    const QByteArrayList areaBoxes = {"Text4", "Text5"};
    const QByteArrayList perimeterBoxes = {"Text7"};
    QTest::newRow("area 1e200 x 1e200") << "Command2"_ba
                                        << "Label19"_ba << areaLine(u" 6")
                                        << areaBoxes << QStringList{u"1e200"_s, u"1e200"_s};
    QTest::newRow("area -1e200 x 1e200") << "Command2"_ba
                                         << "Label19"_ba << areaLine(u" 6")
                                         << areaBoxes << QStringList{u"-1e200"_s, u"1e200"_s};
    QTest::newRow("area in a new window") << "Command2"_ba
                                          << "Label19"_ba << QString()
                                          << areaBoxes << QStringList{u"1e300"_s, u"1e300"_s};
    QTest::newRow("perimeter 1e308 x 4") << "Command4"_ba
                                         << "Text6"_ba << u"20"_s
                                         << perimeterBoxes << QStringList{u"1e308"_s};
    QTest::newRow("perimeter -1e308 x 4") << "Command4"_ba
                                          << "Text6"_ba << u"20"_s
                                          << perimeterBoxes << QStringList{u"-1e308"_s};
    QTest::newRow("perimeter 4.5e307 x 4") << "Command4"_ba
                                           << "Text6"_ba << u"20"_s
                                           << perimeterBoxes << QStringList{u"4.5e307"_s};
    QTest::newRow("perimeter side 1e999") << "Command4"_ba
                                          << "Text6"_ba << u"20"_s
                                          << perimeterBoxes << QStringList{u"1e999"_s};
}

void tst_Square::overflowKeepsResult()
{
    QFETCH(QByteArray, ok);
    QFETCH(QByteArray, result);
    QFETCH(QString, before);
    QFETCH(QByteArrayList, boxes);
    QFETCH(QStringList, texts);

    Session s;
    ui::Form& form = s.open(WindowId::Square);
    const ui::ControlName resultControl = controlNamed(result);

    // A good click first, so there is a result to keep (area 2 x 3, perimeter 5 x 4).
    if (!before.isNull()) {
        const QStringList good = boxes.size() == 2 ? QStringList{u"2"_s, u"3"_s} : QStringList{u"5"_s};
        for (qsizetype i = 0; i < boxes.size(); ++i)
            s.type(form, controlNamed(boxes[i]), good[i]);
        s.click(form, controlNamed(ok));
    }
    QCOMPARE(shown(form, resultControl), before.isNull() ? QString() : before);

    for (qsizetype i = 0; i < boxes.size(); ++i)
        s.type(form, controlNamed(boxes[i]), texts[i]);
    s.click(form, controlNamed(ok));

    QCOMPARE(faultNames(s.faults), QStringList{u"overflow"_s});
    QCOMPARE(shown(form, resultControl), before.isNull() ? QString() : before);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(textOf(form, controlNamed(boxes[i])), texts[i]);
    QVERIFY(s.window(WindowId::Square) == &form);

    // The window goes on working after the report.
    for (const QByteArray& box : boxes)
        s.type(form, controlNamed(box), u"1"_s);
    s.click(form, controlNamed(ok));
    QCOMPARE(faultNames(s.faults), QStringList{u"overflow"_s});
    QCOMPARE(shown(form, resultControl), result.startsWith("Label") ? areaLine(u" 1") : u"4"_s);
}

void tst_Square::clearing_data()
{
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArrayList>("emptied");  // in the order they must be emptied
    QTest::addColumn<QString>("resultAfter");  // what the OK button shows on the emptied boxes

    QTest::newRow("area") << "Command3"_ba
                          << "Command2"_ba
                          << QByteArrayList{"Label19", "Text4", "Text5"} << areaLine(u" 0");
    QTest::newRow("perimeter") << "Command5"_ba
                               << "Command4"_ba
                               << QByteArrayList{"Text6", "Text7"} << u"0"_s;
}

void tst_Square::clearing()
{
    QFETCH(QByteArray, clear);
    QFETCH(QByteArray, ok);
    QFETCH(QByteArrayList, emptied);
    QFETCH(QString, resultAfter);

    Session s;
    ui::Form& form = s.open(WindowId::Square);

    // Fill both calculators so that clearing one can be seen to spare the other.
    s.type(form, "Text4", u"3"_s);
    s.type(form, "Text5", u"5"_s);
    s.type(form, "Text7", u"2"_s);
    s.click(form, "Command2");
    s.click(form, "Command4");
    QCOMPARE(captionOf(form, "Label19"), areaLine(u" 15"));
    QCOMPARE(textOf(form, "Text6"), u"8"_s);

    // Whenever one box empties, everything before it in the order is empty already
    // and everything after it still holds its text.
    QStringList problems;
    for (qsizetype i = 0; i < emptied.size(); ++i) {
        // Every name is checked below, where each must show empty.
        auto* box = qobject_cast<QLineEdit*>(form.widget(controlNamed(emptied[i])));
        if (!box)
            continue;  // a label sends no signal; its place shows in its neighbours' checks
        connect(box, &QLineEdit::textChanged, box, [&, i] {
            for (qsizetype j = 0; j < emptied.size(); ++j)
                if ((j <= i) != shown(form, controlNamed(emptied[j])).isEmpty())
                    problems << u"%1 while emptying %2"_s.arg(QString::fromLatin1(emptied[j]),
                        QString::fromLatin1(emptied[i]));
        });
    }

    const QString otherBefore = ok == "Command2" ? textOf(form, "Text6") : captionOf(form, "Label19");
    s.click(form, controlNamed(clear));

    QCOMPARE(problems, QStringList());
    for (const QByteArray& name : emptied)
        QCOMPARE(shown(form, controlNamed(name)), QString());
    QCOMPARE(ok == "Command2" ? textOf(form, "Text6") : captionOf(form, "Label19"), otherBefore);
    QCOMPARE(textOf(form, "Text8"), u"4"_s);
    QVERIFY(textOf(form, "Text11").endsWith(u"في منتصفيهما"_s));
    QCOMPARE(faultNames(s.faults), QStringList());

    // Empty boxes read as 0: after the perimeter clear Text7 holds "" rather than six blanks.
    s.click(form, controlNamed(ok));
    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(shown(form, controlNamed(emptied.first())), resultAfter);
}

void tst_Square::backToMenuForgetsEverything()
{
    Session s;
    ui::Form& form = openFromMenu(s);
    s.type(form, "Text4", u"3"_s);
    s.type(form, "Text5", u"5"_s);
    s.type(form, "Text7", u"2"_s);
    Session::preset(form, "Text8", u"9"_s);
    s.click(form, "Command2");
    s.click(form, "Command4");

    s.click(form, "Command1");
    Session::settle();
    QVERIFY(!s.window(WindowId::Square));
    QVERIFY(s.window(WindowId::Menu));
    QVERIFY(!s.ended);

    ui::Form& again = openFromMenu(s);
    verifyNewWindow(s, again);
}

QTEST_MAIN(tst_Square)
#include "tst_square.moc"
