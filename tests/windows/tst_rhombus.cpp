// The rhombus window: the area calculator that halves the product as its box
// shows it, the perimeter calculator, clearing, a new window's texts, the
// first focus and the way back to the menu.

#include "support/session.h"

#include "numeric/numbers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

using ui::ControlName;
using ui::WindowId;

Q_DECLARE_METATYPE(ui::ControlName)

namespace {

// Every text box of the window, in stored order.
const ControlName kBoxes[] = {"Text15", "Text14", "Text13", "Text5", "Text4",
                              "Text10(0)", "Text7", "Text2", "Text1", "Text9"};

QString written(ControlName c)
{
    auto s = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
    return c.index < 0 ? s : s + u'(' + QString::number(c.index) + u')';
}

numeric::NumberFormat withSeparator(QChar decimal)
{
    return {decimal.unicode(), decimal == u'.' ? u',' : u'.'};
}

}  // namespace

class TestRhombus : public QObject {
    Q_OBJECT
private slots:
    void newWindowTexts_data();
    void newWindowTexts();
    void area_data();
    void area();
    void areaFault_data();
    void areaFault();
    void perimeter_data();
    void perimeter();
    void perimeterFault_data();
    void perimeterFault();
    void clearing_data();
    void clearing();
    void focusStartsInPerimeterResult();
    void backToMenuForgetsEverything();
};

void TestRhombus::newWindowTexts_data()
{
    QTest::addColumn<ControlName>("box");
    QTest::addColumn<QString>("text");

    QTest::newRow("Text4 empty") << ControlName("Text4") << QString();
    QTest::newRow("Text5 empty") << ControlName("Text5") << QString();
    QTest::newRow("Text14 empty") << ControlName("Text14") << QString();
    QTest::newRow("Text15 empty") << ControlName("Text15") << QString();
    QTest::newRow("Text9 empty") << ControlName("Text9") << QString();
    QTest::newRow("Text7 six blanks") << ControlName("Text7") << QStringLiteral("      ");
    QTest::newRow("Text10(0) constant") << ControlName("Text10(0)") << QStringLiteral("4");
    QTest::newRow("Text13 hidden two") << ControlName("Text13") << QStringLiteral("2");
    QTest::newRow("Text1 first diagonal")
        << ControlName("Text1") << QStringLiteral("                            أ  د           ");
    QTest::newRow("Text2 second diagonal")
        << ControlName("Text2") << QStringLiteral("                           ب   ج        ");
}

void TestRhombus::newWindowTexts()
{
    QFETCH(ControlName, box);
    QFETCH(QString, text);

    Session s;
    auto& form = s.open(WindowId::Rhombus);
    QCOMPARE(form.text(box), text);
    QCOMPARE(form.caption("Label18"), QString());
}

// Text4 is the first diagonal, Text5 the second; Text14 gets the product and
// Text15 the half of what Text14 shows.
void TestRhombus::area_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("half");

    QTest::newRow("empty boxes") << QChar(u'.') << "" << "" << "0" << "0";
    QTest::newRow("6 and 8") << QChar(u'.') << "6" << "8" << "48" << "24";
    QTest::newRow("3 and 5") << QChar(u'.') << "3" << "5" << "15" << "7.5";
    QTest::newRow("negative diagonal") << QChar(u'.') << "-6" << "8" << "-48" << "-24";
    QTest::newRow("unit and inner blank") << QChar(u'.') << "12 cm" << "2 5" << "300" << "150";
    QTest::newRow("letters read as 0") << QChar(u'.') << "abc" << "5" << "0" << "0";
    QTest::newRow("15 digits") << QChar(u'.') << "0.1" << "3" << "0.3" << "0.15";
    QTest::newRow("underflow is no fault") << QChar(u'.') << "1e-200" << "1e-200" << "0" << "0";
    QTest::newRow("half of the rounded product")
        << QChar(u'.') << "12345678" << "123456789" << "1.52415776390794E+15" << "762078881953970";
    QTest::newRow("comma: fraction read back whole")
        << QChar(u',') << "3" << "2.5" << "7,5" << "3,75";
    QTest::newRow("comma: exponent read back")
        << QChar(u',') << "12345678" << "123456789" << "1,52415776390794E+15" << "762078881953970";
    QTest::newRow("comma: typed comma ends the number")
        << QChar(u',') << "2,5" << "3" << "6" << "3";
}

void TestRhombus::area()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, product);
    QFETCH(QString, half);

    Session s(withSeparator(decimal));
    auto& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", first);
    s.type(form, "Text5", second);
    s.click(form, "Command2");

    QVERIFY(s.faults.empty());
    QCOMPARE(form.text("Text14"), product);
    QCOMPARE(form.text("Text15"), half);
    QCOMPARE(form.text("Text9"), QString());
}

// A fault after 6 × 8 was shown: what the boxes hold afterwards.
void TestRhombus::areaFault_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("half");

    QTest::newRow("product beyond range") << "1e200" << "1e200" << "48" << "24";
    QTest::newRow("negative product beyond range") << "-1e200" << "1e200" << "48" << "24";
    QTest::newRow("typed number beyond range") << "2" << "1e999" << "48" << "24";
    // The largest double is written rounded up to 15 digits, and that text no
    // longer fits a double: the product stands, the old half stays.
    QTest::newRow("written product reads back beyond range")
        << "1.7976931348623157e308" << "1" << "1.79769313486232E+308" << "24";
}

void TestRhombus::areaFault()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, product);
    QFETCH(QString, half);

    Session s;
    auto& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", QStringLiteral("6"));
    s.type(form, "Text5", QStringLiteral("8"));
    s.click(form, "Command2");
    QVERIFY(s.faults.empty());

    s.type(form, "Text4", first);
    s.type(form, "Text5", second);
    s.click(form, "Command2");

    QCOMPARE(s.faults, std::vector{numeric::FaultKind::Overflow});
    QCOMPARE(form.text("Text14"), product);
    QCOMPARE(form.text("Text15"), half);
    QCOMPARE(s.window(WindowId::Rhombus), &form);
}

void TestRhombus::perimeter_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<bool>("typeSide");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("result");

    QTest::newRow("stored six blanks") << QChar(u'.') << false << "" << "0";
    QTest::newRow("5") << QChar(u'.') << true << "5" << "20";
    QTest::newRow("2.5") << QChar(u'.') << true << "2.5" << "10";
    QTest::newRow("negative side") << QChar(u'.') << true << "-3" << "-12";
    QTest::newRow("trailing unit") << QChar(u'.') << true << "7 m" << "28";
    QTest::newRow("15 digits") << QChar(u'.') << true << "0.1" << "0.4";
    QTest::newRow("exponent form from 1E+15") << QChar(u'.') << true << "300000000000000" << "1.2E+15";
    QTest::newRow("comma: written with comma") << QChar(u',') << true << "0.3" << "1,2";
    QTest::newRow("comma: typed comma ends the number") << QChar(u',') << true << "2,5" << "8";
}

void TestRhombus::perimeter()
{
    QFETCH(QChar, decimal);
    QFETCH(bool, typeSide);
    QFETCH(QString, side);
    QFETCH(QString, result);

    Session s(withSeparator(decimal));
    auto& form = s.open(WindowId::Rhombus);
    if (typeSide)
        s.type(form, "Text7", side);
    // Neither the constant box nor the hidden "2" takes part.
    Session::preset(form, "Text10(0)", QStringLiteral("7"));
    Session::preset(form, "Text13", QStringLiteral("9"));
    s.click(form, "Command4");

    QVERIFY(s.faults.empty());
    QCOMPARE(form.text("Text9"), result);
    QCOMPARE(form.text("Text14"), QString());
    QCOMPARE(form.text("Text15"), QString());
}

void TestRhombus::perimeterFault_data()
{
    QTest::addColumn<QString>("side");

    QTest::newRow("1e308") << "1e308";
    QTest::newRow("-1e308") << "-1e308";
    QTest::newRow("typed number beyond range") << "1e999";
}

void TestRhombus::perimeterFault()
{
    QFETCH(QString, side);

    Session s;
    auto& form = s.open(WindowId::Rhombus);
    s.type(form, "Text7", QStringLiteral("5"));
    s.click(form, "Command4");
    QVERIFY(s.faults.empty());

    s.type(form, "Text7", side);
    s.click(form, "Command4");

    QCOMPARE(s.faults, std::vector{numeric::FaultKind::Overflow});
    QCOMPARE(form.text("Text9"), QStringLiteral("20"));
}

// Each clear button empties its boxes in its order and nothing else; its OK
// button then reads the emptied inputs as 0.
void TestRhombus::clearing_data()
{
    QTest::addColumn<ControlName>("clear");
    QTest::addColumn<ControlName>("ok");
    QTest::addColumn<QList<ControlName>>("emptied");
    QTest::addColumn<QList<ControlName>>("zeroed");

    QTest::newRow("area") << ControlName("Command3") << ControlName("Command2")
                          << QList<ControlName>{"Text14", "Text4", "Text15", "Text5"}
                          << QList<ControlName>{"Text14", "Text15"};
    QTest::newRow("perimeter") << ControlName("Command5") << ControlName("Command4")
                               << QList<ControlName>{"Text9", "Text7"} << QList<ControlName>{"Text9"};
}

void TestRhombus::clearing()
{
    QFETCH(ControlName, clear);
    QFETCH(ControlName, ok);
    QFETCH(QList<ControlName>, emptied);
    QFETCH(QList<ControlName>, zeroed);

    Session s;
    auto& form = s.open(WindowId::Rhombus);
    s.type(form, "Text4", QStringLiteral("6"));
    s.type(form, "Text5", QStringLiteral("8"));
    s.click(form, "Command2");
    s.type(form, "Text7", QStringLiteral("5"));
    s.click(form, "Command4");

    QStringList before;
    QStringList order;
    for (ControlName box : kBoxes) {
        before << form.text(box);
        auto* edit = qobject_cast<QLineEdit*>(form.widget(box));
        QVERIFY(edit);
        connect(edit, &QLineEdit::textChanged, this, [&order, box] { order << written(box); });
    }
    const QString note = form.caption("Label1");

    s.click(form, clear);

    QStringList expectedOrder;
    for (ControlName box : emptied)
        expectedOrder << written(box);
    QCOMPARE(order, expectedOrder);
    for (int i = 0; i < std::ssize(kBoxes); ++i)
        QCOMPARE(form.text(kBoxes[i]), emptied.contains(kBoxes[i]) ? QString() : before[i]);
    QCOMPARE(form.caption("Label1"), note);
    QCOMPARE(form.caption("Label18"), QString());

    s.click(form, ok);
    for (ControlName box : zeroed)
        QCOMPARE(form.text(box), QStringLiteral("0"));
    QVERIFY(s.faults.empty());
}

// The read-only perimeter result has tab index 0; the Tab key reaches the area
// OK button before the diagonal boxes.
void TestRhombus::focusStartsInPerimeterResult()
{
    Session s;
    auto& form = s.open(WindowId::Rhombus);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.widget("Text9"));

    const ControlName expected[] = {"Text1",    "Text2",    "Command1", "Command2",  "Command3",
                                    "Text7",    "Command4", "Command5", "Text10(0)", "Text4",
                                    "Text5",    "Text14",   "Text15",   "Text9"};
    for (ControlName next : expected) {
        // The invisible "2" is passed over: what a pupil typed there would stay unseen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.widget(next));
    }
}

void TestRhombus::backToMenuForgetsEverything()
{
    Session s;
    auto* form = &s.open(WindowId::Rhombus);
    s.type(*form, "Text4", QStringLiteral("6"));
    s.type(*form, "Text5", QStringLiteral("8"));
    s.click(*form, "Command2");
    s.type(*form, "Text7", QStringLiteral("5"));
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
    for (ControlName box : {ControlName("Text4"), ControlName("Text5"), ControlName("Text14"),
                            ControlName("Text15"), ControlName("Text9")})
        QCOMPARE(form->text(box), QString());
    QCOMPARE(form->text("Text7"), QStringLiteral("      "));
    QVERIFY(s.faults.empty());
}

QTEST_MAIN(TestRhombus)
#include "tst_rhombus.moc"
