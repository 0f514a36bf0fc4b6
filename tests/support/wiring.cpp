// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/wiring.h"

#include "support/controls.h"
#include "support/told.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A screen reader listens for as long as this lives.
class ScreenReaderListens {
public:
    // Turns Qt's accessibility on for as long as this object lives, as if a screen reader were
    // connected, and off again when it is destroyed, so that one check's listening does not carry
    // over into the next.
    ScreenReaderListens() { QAccessible::setActive(true); }
    ~ScreenReaderListens() { QAccessible::setActive(false); }
    ScreenReaderListens(const ScreenReaderListens&) = delete;
    ScreenReaderListens& operator=(const ScreenReaderListens&) = delete;
};

// What a listening screen reader was told beside a button it pressed.
QString toldBeside(const ui::Form& form, ui::ControlName button)
{
    // Reads the last telling at the button's widget or at any child of it; empty where nothing was
    // told there.
    return toldBeside(widgetOf(form, button));
}

// The area's calculator is row 0, the perimeter's row 1.
const Calculator& calculatorAt(const WindowWiring& wiring, qsizetype row)
{
    // Only row 0 picks the area; any other row gives the perimeter.
    const FigureWindow& figure = figureWindow(wiring.window);
    return row == 0 ? figure.area : figure.perimeter;
}

// Presses the area's OK, then the perimeter's. A false return for a wrong name is dropped, because
// the lookup has already failed the running test.
void clickEveryOk(Session& s, ui::Form& form, const WindowWiring& wiring)
{
    const FigureWindow& figure = figureWindow(wiring.window);
    for (const Calculator* calculator : {&figure.area, &figure.perimeter})
        s.click(form, controlNamed(calculator->ok));
}

// Types the pairs in their listed order, each as a user would; a later pair for the same box
// replaces the earlier text.
ui::Form& openAndType(Session& s, const WindowWiring& wiring)
{
    ui::Form& form = s.open(wiring.window);
    for (const auto& [box, text] : wiring.typed)
        s.type(form, controlNamed(box), text);
    return form;
}

}  // namespace

void addButtonRows(const WindowWiring& wiring)
{
    // Row 0 is named after the area's wiring and row 1 after the perimeter's, the same numbers
    // calculatorAt and checkButton map.
    QTest::addColumn<qsizetype>("index");
    QTest::newRow(wiring.area.what) << qsizetype(0);
    QTest::newRow(wiring.perimeter.what) << qsizetype(1);
}

void checkButton(const WindowWiring& wiring)
{
    QFETCH(qsizetype, index);
    // The wiring and the calculator must come from the same index, so that row.shows lines up with
    // calculator.results.
    const ButtonWiring& row = index == 0 ? wiring.area : wiring.perimeter;
    const Calculator& calculator = calculatorAt(wiring, index);
    const ui::ControlName button = controlNamed(calculator.ok);

    ScreenReaderListens listens;
    Session s;
    ui::Form& form = openAndType(s, wiring);
    // The expected list is this snapshot with only the filled rows replaced, so a change anywhere
    // else fails the comparison. For example, if the results sit at rows 7 and 9, only those two
    // entries may differ.
    const QStringList before = everyText(form);
    s.click(form, button);

    QCOMPARE(faultNames(s.faults), QStringList());
    QStringList showing;
    for (const QByteArray& result : calculator.results)
        showing << shown(form, controlNamed(result));
    QCOMPARE(showing, row.shows);
    QStringList expected = before;
    // row.shows must not be longer than calculator.results.
    for (qsizetype i = 0; i < row.shows.size(); ++i)
        expected[rowIn(form, controlNamed(calculator.results[i]))] = row.shows[i];
    QCOMPARE(everyText(form), expected);
    QCOMPARE(toldBeside(form, button), row.told);
}

void addClearRows()
{
    QTest::addColumn<qsizetype>("index");
    QTest::newRow("area") << qsizetype(0);
    QTest::newRow("perimeter") << qsizetype(1);
}

void checkClearing(const WindowWiring& wiring)
{
    QFETCH(qsizetype, index);
    const Calculator& calculator = calculatorAt(wiring, index);
    const QByteArrayList& emptied = calculator.emptied;
    const ui::ControlName clear = controlNamed(calculator.clear);

    ScreenReaderListens listens;
    QStringList problems;  // outlives the boxes that report into it
    Session s;
    ui::Form& form = openAndType(s, wiring);
    // Both OK buttons are pressed first so that every control the clear button empties has
    // something to lose, which the loop below confirms.
    clickEveryOk(s, form, wiring);
    for (const QByteArray& control : emptied)
        QVERIFY2(!shown(form, controlNamed(control)).isEmpty(), control.constData());
    const QStringList before = everyText(form);

    // Whenever a box empties, everything before it in the order is empty
    // already and everything after it still shows what it showed. A label
    // sends no signal; its place shows in its neighbours' checks.
    for (qsizetype i = 0; i < emptied.size(); ++i) {
        // A control that is not found, or is not a text box, gets no watcher.
        const int at = rowIn(form, controlNamed(emptied[i]));
        if (at < 0 || form.layout().controls[std::size_t(at)].kind != ui::ControlKind::TextBox)
            continue;
        auto* box = qobject_cast<QLineEdit*>(widgetOf(form, controlNamed(emptied[i])));
        // Each watcher keeps its own i. On every change of its box, the controls up to i must be
        // empty and those after it must not be. With emptied {Text4, Label19, Text5}, when Text5
        // empties, Text4 and Label19 must already be empty.
        QObject::connect(box, &QLineEdit::textChanged, box, [&, i] {
            for (qsizetype j = 0; j < emptied.size(); ++j)
                if ((j <= i) != shown(form, controlNamed(emptied[j])).isEmpty())
                    problems << u"%1 while emptying %2"_s.arg(QString::fromLatin1(emptied[j]),
                        QString::fromLatin1(emptied[i]));
        });
    }
    s.click(form, clear);

    QCOMPARE(problems, QStringList());
    QCOMPARE(faultNames(s.faults), QStringList());
    QStringList expected = before;
    for (const QByteArray& control : emptied)
        if (const int at = rowIn(form, controlNamed(control)); at >= 0)
            expected[at].clear();
    QCOMPARE(everyText(form), expected);
    // The same fixed words are expected for every clear button.
    QCOMPARE(toldBeside(form, clear), u"تم المسح"_s);
}

void checkNewWindow(const WindowWiring& wiring)
{
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    Session s;
    ui::Form& form = s.open(wiring.window);
    QCOMPARE(shown(form, controlNamed(control)), text);
    // A null title skips the title check.
    if (!wiring.title.isNull())
        QCOMPARE(form.windowTitle(), wiring.title);
}

void checkBackToMenu(const WindowWiring& wiring)
{
    Session s;
    // settle delivers the deferred deletion, so the menu's absence is checked only once it is
    // really gone.
    s.click(s.open(ui::WindowId::Menu), controlNamed(figureWindow(wiring.window).menuButton));
    Session::settle();
    QVERIFY(!s.window(ui::WindowId::Menu));
    ui::Form* form = s.window(wiring.window);
    QVERIFY(form);
    const QStringList fresh = everyText(*form);
    for (const auto& [box, text] : wiring.typed)
        s.type(*form, controlNamed(box), text);
    clickEveryOk(s, *form, wiring);
    // Typing and OK must have changed something, or the later comparison with fresh would prove
    // nothing.
    QVERIFY(everyText(*form) != fresh);

    s.click(*form, "Command1");
    Session::settle();
    QVERIFY(!s.window(wiring.window));
    ui::Form* menu = s.window(ui::WindowId::Menu);
    QVERIFY(menu);
    QCOMPARE(menu->focusWidget(), widgetOf(*menu, "Command1"));
    // Going back to the menu must not end the program.
    QVERIFY(!s.ended);

    s.click(*menu, controlNamed(figureWindow(wiring.window).menuButton));
    Session::settle();
    QVERIFY(!s.window(ui::WindowId::Menu));
    form = s.window(wiring.window);
    QVERIFY(form);
    // The window opened again shows what a new one showed, so nothing of the earlier one carried
    // over.
    QCOMPARE(everyText(*form), fresh);
    QCOMPARE(faultNames(s.faults), QStringList());
}
