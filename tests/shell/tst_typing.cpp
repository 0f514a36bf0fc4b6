// SPDX-License-Identifier: GPL-2.0-or-later
// What a pupil types and presses in the figure windows, key by key: decimals
// as the pupil's own locale writes them, Enter in a calculator's box, and a
// double click on a back button that leaves the new menu safe for Enter.
//
// The decimals follow the locale the process runs in, as the program takes
// it at start: ctest runs this test under de_DE, ar_EG and C.UTF-8, and each
// run checks the rows of its locale's decimal separator.

#include "app/startup.h"
#include "support/calculators.h"
#include "support/controls.h"
#include "support/qtry.h"
#include "support/screen.h"
#include "support/session.h"
#include "support/told.h"
#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

// Types a text into a box as a pupil does: a click into it, then one key per
// character, Arabic ones included.
void typeKeys(ui::Form& form, const QByteArray& box, const QString& text)
{
    FIND_BOX(edit, form, controlNamed(box));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), text);
}

// Box, text, box, text... typed in that order, up to the first that fails.
void typeAll(ui::Form& form, const QByteArrayList& typed)
{
    for (qsizetype i = 0; i + 1 < typed.size() && !QTest::currentTestFailed(); i += 2)
        typeKeys(form, typed[i], QString::fromUtf8(typed[i + 1]));
}

const QString kRectanglePrefix = u"مساحة المستطيل تساوي:"_s;
const QString kParallelogramPrefix = u"مساحة متوازي الأضلاع تساوي:"_s;

}  // namespace

class tst_Typing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init()
    {
        ui::installAccessibility();
        QAccessible::setActive(true);
    }
    void decimalsAsTheLocaleWritesThem_data();
    void decimalsAsTheLocaleWritesThem();
    void enterRunsItsCalculator_data();
    void enterRunsItsCalculator();
    void enterElsewhereDoesNothing_data();
    void enterElsewhereDoesNothing();
    void doubleClickOnBackLeavesTheFocusOnTheFirstButton();
};

// A run meant for a locale that the system does not give would check the
// rows of another one and pass for the wrong reason.
void tst_Typing::initTestCase()
{
    const QByteArray wanted = qgetenv("ZELVANI_TEST_LOCALE");
    if (!wanted.isEmpty())
        QCOMPARE(QLocale::system().name(), QString::fromLatin1(wanted));
    // A separator the user chose in the regional settings, over the locale's own.
    const QString decimal = qEnvironmentVariable("ZELVANI_TEST_DECIMAL");
    if (!decimal.isEmpty())
        QCOMPARE(QLocale::system().decimalPoint(), decimal);
}

void tst_Typing::decimalsAsTheLocaleWritesThem_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArrayList>("typed");  // box, text, box, text, ...
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArrayList>("shown");  // control, text, ...

    // Rows by the regional decimal separator they are meant for; "any" rows run everywhere.
    const QString decimal = QLocale::system().decimalPoint();
    const auto row = [&decimal](const char* separator) {
        const QString wanted = QString::fromUtf8(separator);
        return wanted == u"any"_s || wanted == decimal;
    };
    const QByteArray ok = "Command2", perimeterOk = "Command4";

    // clang-format off
    if (row(",")) {
        QTest::newRow(", rectangle area 2,5 x 4") << WindowId::Rectangle << QByteArrayList{"Text4", "2,5", "Text5", "4"}
            << ok << QByteArrayList{"Label19", (kRectanglePrefix + u" 10"_s).toUtf8()};
        QTest::newRow(", square perimeter 2,5") << WindowId::Square << QByteArrayList{"Text7", "2,5"}
            << perimeterOk << QByteArrayList{"Text6", "10"};
        QTest::newRow(", rectangle perimeter 1,5 and 1") << WindowId::Rectangle << QByteArrayList{"Text7", "1,5", "Text8", "1"}
            << perimeterOk << QByteArrayList{"Text6", "2,5", "Text9", "5"};
        QTest::newRow(", period typed") << WindowId::Rectangle << QByteArrayList{"Text4", "1.5", "Text5", "2"}
            << ok << QByteArrayList{"Label19", (kRectanglePrefix + u" 3"_s).toUtf8()};
    }
    if (row("٫")) {
        QTest::newRow("٫ rectangle area ٢٫٥ x ٣") << WindowId::Rectangle << QByteArrayList{"Text4", "٢٫٥", "Text5", "٣"}
            << ok << QByteArrayList{"Label19", (kRectanglePrefix + u" 7.5"_s).toUtf8()};
        QTest::newRow("٫ rectangle perimeter 1 and 1.5") << WindowId::Rectangle << QByteArrayList{"Text7", "1", "Text8", "1.5"}
            << perimeterOk << QByteArrayList{"Text6", "2٫5", "Text9", "5"};
        QTest::newRow("٫ rhombus perimeter 2٫5") << WindowId::Rhombus << QByteArrayList{"Text7", "2٫5"}
            << perimeterOk << QByteArrayList{"Text9", "10"};
        // "٫" looks like a comma on screen, and a pupil types what they see.
        QTest::newRow("٫ rectangle area 2,5 x 4") << WindowId::Rectangle << QByteArrayList{"Text4", "2,5", "Text5", "4"}
            << ok << QByteArrayList{"Label19", (kRectanglePrefix + u" 10"_s).toUtf8()};
        QTest::newRow("٫ square perimeter ٢,٥") << WindowId::Square << QByteArrayList{"Text7", "٢,٥"}
            << perimeterOk << QByteArrayList{"Text6", "10"};
        QTest::newRow("٫ parallelogram perimeter ٢٫٥ and ١٫٥") << WindowId::Parallelogram
            << QByteArrayList{"Text7", "٢٫٥", "Text8", "١٫٥"} << perimeterOk << QByteArrayList{"Text6", "4", "Text9", "8"};
    }
    if (row(".")) {
        QTest::newRow(". 3,5 still reads 3") << WindowId::Rectangle << QByteArrayList{"Text4", "3,5", "Text5", "1"}
            << ok << QByteArrayList{"Label19", (kRectanglePrefix + u" 3"_s).toUtf8()};
        QTest::newRow(". rectangle perimeter 1.5 and 1") << WindowId::Rectangle << QByteArrayList{"Text7", "1.5", "Text8", "1"}
            << perimeterOk << QByteArrayList{"Text6", "2.5", "Text9", "5"};
    }
    QTest::newRow("any rhombus perimeter ٢٫٥") << WindowId::Rhombus << QByteArrayList{"Text7", "٢٫٥"}
        << perimeterOk << QByteArrayList{"Text9", "10"};
    QTest::newRow("any square area ٢٫٥ x ٢") << WindowId::Square << QByteArrayList{"Text4", "٢٫٥", "Text5", "٢"}
        << ok << QByteArrayList{"Label19", (u"مساحةالمربع تساوي:"_s + u" 5"_s).toUtf8()};
    QTest::newRow("any parallelogram width 2٫5 read strictly") << WindowId::Parallelogram
        << QByteArrayList{"Text7", "1", "Text8", "2٫5"} << perimeterOk
        << QByteArrayList{"Text6", (u"3"_s + QLocale::system().decimalPoint() + u"5"_s).toUtf8(), "Text9", "7"};
    // clang-format on
}

// Typed key by key into the real window under the process's own locale, as
// the program takes it at start; the result is what the pupil meant.
void tst_Typing::decimalsAsTheLocaleWritesThem()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArrayList, typed);
    QFETCH(QByteArray, button);
    QFETCH(QByteArrayList, shown);

    Session s(app::numberFormatOf(QLocale::system()));
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    typeAll(form, typed);
    if (QTest::currentTestFailed())
        return;
    CLICK(s, form, controlNamed(button));
    QCOMPARE(faultNames(s.faults), QStringList());
    for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
        FIND_SHOWN(text, form, controlNamed(shown[i]));
        QCOMPARE(text, QString::fromUtf8(shown[i + 1]));
    }
}

void tst_Typing::enterRunsItsCalculator_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArrayList>("typed");  // box, text, ...
    QTest::addColumn<QByteArray>("box");  // where Enter is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("button");  // the OK whose work Enter does
    QTest::addColumn<QByteArrayList>("shown");  // control, text, ...

    struct Calculator {
        WindowId name;
        QByteArrayList typed;
        QByteArray button;
        QByteArrayList shown;
    };
    const QByteArray rectangleArea = (kRectanglePrefix + u" 15"_s).toUtf8();
    const QByteArray squareArea = (u"مساحةالمربع تساوي:"_s + u" 9"_s).toUtf8();
    const QByteArray parallelogramArea = (kParallelogramPrefix + u" 12"_s).toUtf8();
    const Calculator calculators[] = {
        {WindowId::Rectangle, {"Text4", "5", "Text5", "3"}, "Command2", {"Label19", rectangleArea}},
        {WindowId::Rectangle, {"Text7", "5", "Text8", "3"}, "Command4", {"Text6", "8", "Text9", "16"}},
        {WindowId::Square, {"Text4", "3", "Text5", "3"}, "Command2", {"Label19", squareArea}},
        {WindowId::Square, {"Text7", "2.5"}, "Command4", {"Text6", "10"}},
        {WindowId::Rhombus, {"Text4", "6", "Text5", "8"}, "Command2", {"Text14", "48", "Text15", "24"}},
        {WindowId::Rhombus, {"Text7", "3"}, "Command4", {"Text9", "12"}},
        {WindowId::Parallelogram, {"Text4", "4", "Text5", "3"}, "Command2", {"Label19", parallelogramArea}},
        {WindowId::Parallelogram, {"Text7", "4", "Text8", "2"}, "Command4", {"Text6", "6", "Text9", "12"}},
    };
    for (const Calculator& c : calculators) {
        for (qsizetype i = 0; i + 1 < c.typed.size(); i += 2) {
            for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Enter, "keypad Enter"}}) {
                QTest::addRow("%s %s in %s", qPrintable(windowName(c.name)), keyName, c.typed[i].constData())
                    << c.name << c.typed << c.typed[i] << int(key) << c.button << c.shown;
            }
        }
    }
}

// Enter in a calculator's box writes what its OK writes and has a screen
// reader told the same, beside the box, which keeps the focus.
void tst_Typing::enterRunsItsCalculator()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArrayList, typed);
    QFETCH(QByteArray, box);
    QFETCH(int, key);
    QFETCH(QByteArray, button);
    QFETCH(QByteArrayList, shown);

    // What OK tells, for comparison.
    QString toldByOk;
    {
        Session s;
        ui::Form& form = s.open(name);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        typeAll(form, typed);
        if (QTest::currentTestFailed())
            return;
        FIND_WIDGET(ok, form, controlNamed(button));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        toldByOk = toldBeside(ok);
    }
    QVERIFY(!toldByOk.isEmpty());

    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    typeAll(form, typed);
    if (QTest::currentTestFailed())
        return;
    FIND_WIDGET(edit, form, controlNamed(box));
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
        FIND_SHOWN(text, form, controlNamed(shown[i]));
        QCOMPARE(text, QString::fromUtf8(shown[i + 1]));
    }
    QCOMPARE(faultNames(s.faults), QStringList());
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(toldBeside(edit), toldByOk);

    // Each press computes and tells again; held down, Enter repeats, and the
    // repeats add nothing.
    const Telling first = lastTelling(edit);
    QTest::keyEvent(QTest::Press, edit, Qt::Key_Return, Qt::NoModifier);
    const Telling again = lastTelling(edit);
    QVERIFY(again.which && again.which != first.which);
    QCOMPARE(again.words, toldByOk);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), /*autorep=*/true);
    QApplication::sendEvent(edit, &repeat);
    QCOMPARE(lastTelling(edit).which, again.which);
}

void tst_Typing::enterElsewhereDoesNothing_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("rectangle sum") << WindowId::Rectangle << "Text6"_ba;
    QTest::newRow("rectangle perimeter result") << WindowId::Rectangle << "Text9"_ba;
    QTest::newRow("rectangle factor") << WindowId::Rectangle << "Text10(0)"_ba;
    QTest::newRow("rectangle note") << WindowId::Rectangle << "Text11"_ba;
    QTest::newRow("rectangle fact") << WindowId::Rectangle << "Text1"_ba;
    QTest::newRow("rhombus product") << WindowId::Rhombus << "Text14"_ba;
    QTest::newRow("square result") << WindowId::Square << "Text6"_ba;
    QTest::newRow("parallelogram factor") << WindowId::Parallelogram << "Text10(1)"_ba;
}

// Enter in a box no calculator reads its lengths from computes nothing.
void tst_Typing::enterElsewhereDoesNothing()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArray, box);

    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Every box a calculator of the window reads, so that Enter would have
    // something to compute.
    const FigureWindow& figure = figureWindow(name);
    for (const QByteArray& input : figure.area.inputs + figure.perimeter.inputs) {
        typeKeys(form, input, u"2"_s);
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList before = everyText(form);

    FIND_WIDGET(edit, form, controlNamed(box));
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);

    const QStringList after = everyText(form);
    QCOMPARE(after, before);
    QCOMPARE(toldBeside(edit), QString());
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(faultNames(s.faults), QStringList());
}

// A double click on a figure window's back button, as the window system
// delivers it: the first click brings a new menu, whose exit button lies
// under the pointer. The second press is ignored and moves no focus, so the
// menu's focus stays on its first button, and Enter then opens a figure
// window instead of ending the program.
void tst_Typing::doubleClickOnBackLeavesTheFocusOnTheFirstButton()
{
    Session s;
    ui::Form* figure = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(figure);
    FIND_WIDGET(back, *figure, "Command1");
    const QPoint global = back->mapToGlobal(back->rect().center());
    const auto send = [&global](QWindow* window, QEvent::Type type, int timestamp) {
        const QPointF local = window->mapFromGlobal(global);
        qt_handleMouseEvent(window, local, global, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
            Qt::LeftButton, type, Qt::NoModifier, timestamp);
    };
    const int start = 5'000'000;
    send(figure->windowHandle(), QEvent::MouseButtonPress, start);
    send(figure->windowHandle(), QEvent::MouseButtonRelease, start + 60);
    Session::settle();
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    QVERIFY(!s.window(WindowId::Rectangle));
    QVERIFY(QTest::qWaitForWindowActive(menu));
    FIND_WIDGET(first, *menu, "Command1");
    FIND_WIDGET(exit, *menu, "Command6");
    QCOMPARE(QApplication::focusWidget(), first);
    // The exit button is where the pointer is.
    QCOMPARE(menu->childAt(menu->mapFromGlobal(global)), exit);

    send(menu->windowHandle(), QEvent::MouseButtonPress, start + 150);
    send(menu->windowHandle(), QEvent::MouseButtonRelease, start + 210);
    QCoreApplication::processEvents();
    QVERIFY(!s.ended);
    QCOMPARE(QApplication::focusWidget(), first);

    QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(s.window(WindowId::Rectangle));
    QVERIFY(!s.ended);
}

QTEST_MAIN(tst_Typing)
#include "tst_typing.moc"
