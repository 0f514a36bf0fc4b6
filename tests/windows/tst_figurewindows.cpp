// SPDX-License-Identifier: GPL-2.0-or-later
// The four figure windows' wiring, each driven as a user drives it through
// the real navigator, faults recorded instead of shown. The window is a
// column of every table, so that every window gets every check: what a new
// window shows and its title, its way in from the menu and its tab order,
// which boxes each button reads and writes and what a screen reader is told
// of it, what each clear empties, read-only boxes that ignore typing, and the
// way back to the menu. Which button fills which boxes comes from the table
// the window tests share (support/calculators.h); the rules the buttons run
// are tried in tst_figurerules.

#include "support/calculators.h"
#include "support/controls.h"
#include "support/session.h"
#include "support/told.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

// What a window shows after one of its OK buttons.
struct ButtonWiring {
    const char* what;  // the row's name: "area: length x width"
    QStringList shows;  // what each box it fills then shows, in the order it fills them
    QString told;  // what a listening screen reader is told beside the button
};

struct WindowWiring {
    WindowId window;
    // A number of its own into each box the OK buttons read, so that a
    // result shows which boxes it was made of.
    QList<std::pair<QByteArray, QString>> typed;
    ButtonWiring area, perimeter;
};

const QString kSixBlanks = u"      "_s;
const QString kFactor = u"    2"_s;

const QList<WindowWiring>& wirings()
{
    static const QList<WindowWiring> all = [] {
        const QString rectangleArea = u"مساحة المستطيل تساوي:"_s;
        const QString squareArea = u"مساحةالمربع تساوي:"_s;
        const QString parallelogramArea = u"مساحة متوازي الأضلاع تساوي:"_s;
        return QList<WindowWiring>{
            // Length 2 and width 3 for the area, 5 and 7 for the perimeter.
            {WindowId::Rectangle, {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}, {"Text8", u"7"_s}},
                {"area: length x width", {rectangleArea + u" 6"_s}, rectangleArea + u" 6"_s},
                {"perimeter: (length + width) x 2", {u"12"_s, u"24"_s},
                    u"المحيط: الطول زائد العرض يساوي 12، المحيط: الناتج يساوي 24"_s}},
            // Sides 2 and 3 for the area, 5 for the perimeter. The area is
            // shown as stored, without the space; told with it, so that a
            // voice says two words.
            {WindowId::Square, {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}},
                {"area: side x side", {squareArea + u" 6"_s}, u"مساحة المربع تساوي: 6"_s},
                {"perimeter: side x 4", {u"20"_s}, u"المحيط: الناتج يساوي 20"_s}},
            // Diagonals 2 and 3 for the area, side 5 for the perimeter; the
            // area writes the product, then its half.
            {WindowId::Rhombus, {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}},
                {"area: diagonal x diagonal / 2", {u"6"_s, u"3"_s},
                    u"المساحة: حاصل ضرب القطرين يساوي 6، المساحة: الناتج يساوي 3"_s},
                {"perimeter: side x 4", {u"20"_s}, u"المحيط: الناتج يساوي 20"_s}},
            // Base 2 and height 3 for the area, sides 5 and 7 for the perimeter.
            {WindowId::Parallelogram, {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}, {"Text8", u"7"_s}},
                {"area: base x height", {parallelogramArea + u" 6"_s}, parallelogramArea + u" 6"_s},
                {"perimeter: (longer + shorter) x 2", {u"12"_s, u"24"_s},
                    u"المحيط: الضلع الأكبر زائد الضلع الأصغر يساوي 12، المحيط: الناتج يساوي 24"_s}},
        };
    }();
    return all;
}

const WindowWiring& wiringOf(WindowId window)
{
    for (const WindowWiring& wiring : wirings())
        if (wiring.window == window)
            return wiring;
    qFatal("window %d is no figure window", int(window));
}

// A screen reader listens for as long as this lives.
class ScreenReaderListens {
public:
    ScreenReaderListens() { QAccessible::setActive(true); }
    ~ScreenReaderListens() { QAccessible::setActive(false); }
    ScreenReaderListens(const ScreenReaderListens&) = delete;
    ScreenReaderListens& operator=(const ScreenReaderListens&) = delete;
};

// The widgets the focus came into while this lives, each with whether its
// window was then the active one. Qt tells a screen reader of a focus move
// (on Windows, a UI Automation focus change) in the step that sends the
// widget its focus-in, and only in the active window: a reader speaks the
// focus of the window in front. The offscreen platform has no bridge to a
// reader to watch, so the focus-in stands for what it is told.
class FocusMovesSeen : public QObject {
public:
    struct Move {
        QPointer<QObject> to;
        bool inActiveWindow;
    };

    FocusMovesSeen() { qApp->installEventFilter(this); }
    std::vector<Move> moves;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            moves.push_back({watched, widget && widget->isActiveWindow()});
        }
        return false;
    }
};

// The area's calculator is index 0, the perimeter's 1.
const Calculator& calculatorAt(WindowId window, int index)
{
    const FigureWindow& figure = figureWindow(window);
    return index == 0 ? figure.area : figure.perimeter;
}

// Both stop at a name the window lacks, with the test failed; their callers
// go on only while it is not.
void clickEveryOk(Session& s, ui::Form& form)
{
    const FigureWindow& figure = figureWindow(form.id());
    for (const Calculator* calculator : {&figure.area, &figure.perimeter})
        CLICK(s, form, controlNamed(calculator->ok));
}

void typeEveryNumber(Session& s, ui::Form& form)
{
    for (const auto& [box, text] : wiringOf(form.id()).typed)
        TYPE_INTO(s, form, controlNamed(box), text);
}

// A row per figure window and per calculator, for the tests of OK and clear.
void addCalculatorRows()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<int>("index");
    for (const WindowWiring& wiring : wirings()) {
        const QString window = windowName(wiring.window);
        QTest::addRow("%s, %s", qPrintable(window), wiring.area.what) << wiring.window << 0;
        QTest::addRow("%s, %s", qPrintable(window), wiring.perimeter.what) << wiring.window << 1;
    }
}

}  // namespace

class tst_FigureWindows : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow();
    void title_data();
    void title();
    void tabOrder_data();
    void tabOrder();
    void openedFromTheMenu_data() { tabOrder_data(); }
    void openedFromTheMenu();
    void buttons_data() { addCalculatorRows(); }
    void buttons();
    void clearing_data() { addCalculatorRows(); }
    void clearing();
    void readOnlyBoxesIgnoreTyping_data();
    void readOnlyBoxesIgnoreTyping();
    void backToMenuForgetsEverything_data() { addFigureRows(); }
    void backToMenuForgetsEverything();

private:
    static void addFigureRows();
};

void tst_FigureWindows::addFigureRows()
{
    QTest::addColumn<WindowId>("window");
    for (const WindowWiring& wiring : wirings())
        QTest::newRow(qPrintable(windowName(wiring.window))) << wiring.window;
}

void tst_FigureWindows::newWindow_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    const WindowId rectangle = WindowId::Rectangle, square = WindowId::Square, rhombus = WindowId::Rhombus,
                   parallelogram = WindowId::Parallelogram;
    QTest::newRow("rectangle length (area)") << rectangle << "Text4"_ba << QString();
    QTest::newRow("rectangle width (area)") << rectangle << "Text5"_ba << QString();
    QTest::newRow("rectangle area result") << rectangle << "Label19"_ba << QString();
    QTest::newRow("rectangle length six blanks") << rectangle << "Text7"_ba << kSixBlanks;
    QTest::newRow("rectangle width (perimeter)") << rectangle << "Text8"_ba << QString();
    QTest::newRow("rectangle sum") << rectangle << "Text6"_ba << QString();
    QTest::newRow("rectangle perimeter") << rectangle << "Text9"_ba << QString();
    QTest::newRow("rectangle constant 0") << rectangle << "Text10(0)"_ba << kFactor;
    QTest::newRow("rectangle constant 1") << rectangle << "Text10(1)"_ba << kFactor;
    QTest::newRow("rectangle factor label") << rectangle << "Label15"_ba << u"2"_s;
    QTest::newRow("rectangle note") << rectangle << "Text11"_ba
                                    << u"        أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما     "_s;
    QTest::newRow("rectangle fact: diagonals") << rectangle << "Text3"_ba << u"                    أ د       ،    ب ج"_s;

    QTest::newRow("square side (area)") << square << "Text4"_ba << QString();
    QTest::newRow("square side again (area)") << square << "Text5"_ba << QString();
    QTest::newRow("square perimeter") << square << "Text6"_ba << QString();
    QTest::newRow("square area result") << square << "Label19"_ba << QString();
    QTest::newRow("square side six blanks") << square << "Text7"_ba << kSixBlanks;
    QTest::newRow("square constant 4") << square << "Text8"_ba << u"4"_s;

    QTest::newRow("rhombus Text4 empty") << rhombus << "Text4"_ba << QString();
    QTest::newRow("rhombus Text5 empty") << rhombus << "Text5"_ba << QString();
    QTest::newRow("rhombus Text14 empty") << rhombus << "Text14"_ba << QString();
    QTest::newRow("rhombus Text15 empty") << rhombus << "Text15"_ba << QString();
    QTest::newRow("rhombus Text9 empty") << rhombus << "Text9"_ba << QString();
    QTest::newRow("rhombus Text7 six blanks") << rhombus << "Text7"_ba << kSixBlanks;
    QTest::newRow("rhombus Text10(0) constant") << rhombus << "Text10(0)"_ba << u"4"_s;
    QTest::newRow("rhombus Text13 hidden two") << rhombus << "Text13"_ba << u"2"_s;
    QTest::newRow("rhombus Text1 first diagonal") << rhombus << "Text1"_ba << u"                            أ  د           "_s;
    QTest::newRow("rhombus Label18 empty") << rhombus << "Label18"_ba << QString();
    QTest::newRow("rhombus Text2 second diagonal") << rhombus << "Text2"_ba << u"                           ب   ج        "_s;

    QTest::newRow("parallelogram base (area)") << parallelogram << "Text4"_ba << QString();
    QTest::newRow("parallelogram height (area)") << parallelogram << "Text5"_ba << QString();
    QTest::newRow("parallelogram area result") << parallelogram << "Label19"_ba << QString();
    QTest::newRow("parallelogram longer side six blanks") << parallelogram << "Text7"_ba << kSixBlanks;
    QTest::newRow("parallelogram shorter side (perimeter)") << parallelogram << "Text8"_ba << QString();
    QTest::newRow("parallelogram sum") << parallelogram << "Text6"_ba << QString();
    QTest::newRow("parallelogram perimeter") << parallelogram << "Text9"_ba << QString();
    QTest::newRow("parallelogram constant 0") << parallelogram << "Text10(0)"_ba << kFactor;
    QTest::newRow("parallelogram constant 1") << parallelogram << "Text10(1)"_ba << kFactor;
    QTest::newRow("parallelogram did you know")
        << parallelogram << "Label17"_ba
        << u"أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة والزوايا المتواجهه في متوازي"
           u"                                               الأضلاع متطابقة     "_s;
}

// A new window: the control shows the text of its row.
void tst_FigureWindows::newWindow()
{
    QFETCH(WindowId, window);
    QFETCH(QByteArray, control);
    QFETCH(QString, text);

    Session s;
    ui::Form& form = s.open(window);
    FIND_SHOWN(shows, form, controlNamed(control));
    QCOMPARE(shows, text);
}

void tst_FigureWindows::title_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("title");
    // Blanks included, as the title bar shows them.
    QTest::newRow("rectangle") << WindowId::Rectangle << u" المستطيل     "_s;
    QTest::newRow("square") << WindowId::Square << u"المربع"_s;
    QTest::newRow("rhombus") << WindowId::Rhombus << u"المعين"_s;
    QTest::newRow("parallelogram") << WindowId::Parallelogram << u"متوازي الأضلاع"_s;
}

void tst_FigureWindows::title()
{
    QFETCH(WindowId, window);
    QFETCH(QString, title);

    Session s;
    QCOMPARE(s.open(window).windowTitle(), title);
}

void tst_FigureWindows::tabOrder_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QByteArrayList>("order");
    // The note box holds tab index 0, so it takes the focus even though it
    // is read-only; Tab then walks the boxes and buttons by rising tab index.
    QTest::newRow("rectangle") << WindowId::Rectangle
                               << QByteArrayList{"Text11", "Text10(0)", "Command5", "Command4", "Text8", "Text7",
                                      "Command3", "Command2", "Command1", "Text3", "Text2", "Text1", "Text4", "Text5",
                                      "Text6", "Text9", "Text10(1)", "Text11"};
    // Tab indexes 7..25 without the labels; the fact box with tab index 7
    // comes first, and the side boxes go Text5 before Text4.
    QTest::newRow("square") << WindowId::Square
                            << QByteArrayList{"Text1", "Text2", "Text3", "Command1", "Text6", "Text5", "Text4",
                                   "Command2", "Command3", "Text7", "Text8", "Command4", "Command5", "Text11", "Text1"};
    // The read-only perimeter result has tab index 0; Tab reaches the area's
    // OK button before the diagonal boxes. The invisible "2" is passed over:
    // what a pupil typed there would stay unseen.
    QTest::newRow("rhombus") << WindowId::Rhombus
                             << QByteArrayList{"Text9", "Text1", "Text2", "Command1", "Command2", "Command3", "Text7",
                                    "Command4", "Command5", "Text10(0)", "Text4", "Text5", "Text14", "Text15", "Text9"};
    // The read-only factor box holds the lowest tab index, so it starts with
    // the focus.
    QTest::newRow("parallelogram") << WindowId::Parallelogram
                                   << QByteArrayList{"Text10(1)", "Text9", "Text6", "Text5", "Text4", "Text1",
                                          "Text2(0)", "Text3", "Command1", "Command2", "Command3", "Text7", "Text8",
                                          "Command4", "Command5", "Text10(0)", "Text2(1)", "Text10(1)"};
}

void tst_FigureWindows::tabOrder()
{
    QFETCH(WindowId, window);
    QFETCH(QByteArrayList, order);

    Session s;
    QCOMPARE(tabRound(s.open(window)), order);
}

// The menu's button is the user's way in: it unloads the menu and shows the
// window maximized, with no fault, its first focus where its tab order
// starts, and a listening screen reader is told that focus once the window
// is in front, so that a reader says where a pupil is in the new window.
void tst_FigureWindows::openedFromTheMenu()
{
    QFETCH(WindowId, window);
    QFETCH(QByteArrayList, order);

    FocusMovesSeen seen;
    Session s;
    CLICK(s, s.open(WindowId::Menu), controlNamed(figureWindow(window).menuButton));
    Session::settle();
    ui::Form* form = s.window(window);
    QVERIFY(form);
    QVERIFY(!s.window(WindowId::Menu));
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    FIND_WIDGET(first, *form, controlNamed(order.first()));
    QCOMPARE(form->focusWidget(), first);
    QCOMPARE(faultNames(s.faults), QStringList());

    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY2(std::any_of(seen.moves.begin(), seen.moves.end(),
                 [first](const FocusMovesSeen::Move& move) { return move.to == first && move.inActiveWindow; }),
        "no focus move to the first control once the window is in front");
}

// Into a new window, what is typed; the OK button pressed: what it fills
// shows the result, nothing else changed, and a listening screen reader is
// told the result beside the button.
void tst_FigureWindows::buttons()
{
    QFETCH(WindowId, window);
    QFETCH(int, index);
    const WindowWiring& wiring = wiringOf(window);
    const ButtonWiring& row = index == 0 ? wiring.area : wiring.perimeter;
    const Calculator& calculator = calculatorAt(window, index);

    ScreenReaderListens listens;
    Session s;
    ui::Form& form = s.open(window);
    typeEveryNumber(s, form);
    if (QTest::currentTestFailed())
        return;
    FIND_BUTTON(button, form, controlNamed(calculator.ok));
    const QStringList before = everyText(form);
    CLICK(s, form, controlNamed(calculator.ok));

    QCOMPARE(faultNames(s.faults), QStringList());
    QStringList showing;
    for (const QByteArray& result : calculator.results) {
        FIND_SHOWN(text, form, controlNamed(result));
        showing << text;
    }
    QCOMPARE(showing, row.shows);
    QStringList expected = before;
    for (qsizetype i = 0; i < row.shows.size(); ++i) {
        FIND_ROW(at, form, controlNamed(calculator.results[i]));
        expected[at] = row.shows[i];
    }
    QCOMPARE(everyText(form), expected);
    QCOMPARE(toldBeside(button), row.told);
}

// Into a new window, what is typed, every OK button pressed so that the
// calculators show something; the clear button pressed: its controls
// emptied in its order, everything else left, and a listening screen reader
// told that it cleared.
void tst_FigureWindows::clearing()
{
    QFETCH(WindowId, window);
    QFETCH(int, index);
    const Calculator& calculator = calculatorAt(window, index);
    const QByteArrayList& emptied = calculator.emptied;

    ScreenReaderListens listens;
    QStringList problems;  // outlives the boxes that report into it
    Session s;
    ui::Form& form = s.open(window);
    typeEveryNumber(s, form);
    clickEveryOk(s, form);
    if (QTest::currentTestFailed())
        return;
    FIND_BUTTON(clear, form, controlNamed(calculator.clear));
    std::vector<int> rows;
    for (const QByteArray& control : emptied) {
        FIND_SHOWN(text, form, controlNamed(control));
        QVERIFY2(!text.isEmpty(), control.constData());
        FIND_ROW(at, form, controlNamed(control));
        rows.push_back(at);
    }
    const QStringList before = everyText(form);

    // Whenever a box empties, everything before it in the order is empty
    // already and everything after it still shows what it showed. A label
    // sends no signal; its place shows in its neighbours' checks.
    for (qsizetype i = 0; i < emptied.size(); ++i) {
        if (form.layout().controls[std::size_t(rows[std::size_t(i)])].kind != ui::ControlKind::TextBox)
            continue;
        FIND_BOX(box, form, controlNamed(emptied[i]));
        QObject::connect(box, &QLineEdit::textChanged, box, [&, i] {
            const QStringList texts = everyText(form);
            for (qsizetype j = 0; j < emptied.size(); ++j)
                if ((j <= i) != texts[rows[std::size_t(j)]].isEmpty())
                    problems << u"%1 while emptying %2"_s.arg(QString::fromLatin1(emptied[j]),
                        QString::fromLatin1(emptied[i]));
        });
    }
    CLICK(s, form, controlNamed(calculator.clear));

    QCOMPARE(problems, QStringList());
    QCOMPARE(faultNames(s.faults), QStringList());
    QStringList expected = before;
    for (const int at : rows)
        expected[at].clear();
    QCOMPARE(everyText(form), expected);
    QCOMPARE(toldBeside(clear), u"تم المسح"_s);
}

void tst_FigureWindows::readOnlyBoxesIgnoreTyping_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QByteArray>("box");
    // A fact box, the results, the factors and the note: read-only, yet
    // reached by a click and by Tab, so that a reader can read them.
    const std::pair<WindowId, QByteArrayList> boxes[] = {
        {WindowId::Rectangle, {"Text1", "Text6", "Text9", "Text10(0)", "Text11"}},
        {WindowId::Square, {"Text1", "Text6", "Text8", "Text11"}},
        {WindowId::Rhombus, {"Text1", "Text9", "Text10(0)", "Text14", "Text15"}},
        {WindowId::Parallelogram, {"Text1", "Text2(1)", "Text6", "Text9", "Text10(0)"}},
    };
    for (const auto& [window, names] : boxes)
        for (const QByteArray& box : names)
            QTest::addRow("%s %s", qPrintable(windowName(window)), box.constData()) << window << box;
}

void tst_FigureWindows::readOnlyBoxesIgnoreTyping()
{
    QFETCH(WindowId, window);
    QFETCH(QByteArray, box);

    Session s;
    ui::Form& form = s.open(window);
    FIND_BOX(edit, form, controlNamed(box));
    const QString stored = edit->text();
    QVERIFY(edit->focusPolicy() & Qt::ClickFocus);
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    edit->setFocus();
    QTest::keyClicks(edit, u"12"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), stored);
}

// Into the window through the main menu, what is typed and every OK button
// pressed; back to a new menu, whose first button has the focus, and into
// the window again: it shows what a new window shows, the earlier one
// forgotten.
void tst_FigureWindows::backToMenuForgetsEverything()
{
    QFETCH(WindowId, window);
    const ui::ControlName menuButton = controlNamed(figureWindow(window).menuButton);

    Session s;
    CLICK(s, s.open(WindowId::Menu), menuButton);
    Session::settle();
    QVERIFY(!s.window(WindowId::Menu));
    ui::Form* form = s.window(window);
    QVERIFY(form);
    const QStringList fresh = everyText(*form);
    typeEveryNumber(s, *form);
    clickEveryOk(s, *form);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(everyText(*form) != fresh);

    CLICK(s, *form, "Command1");
    Session::settle();
    QVERIFY(!s.window(window));
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    FIND_WIDGET(first, *menu, "Command1");
    QCOMPARE(menu->focusWidget(), first);
    QVERIFY(!s.ended);

    CLICK(s, *menu, menuButton);
    Session::settle();
    QVERIFY(!s.window(WindowId::Menu));
    form = s.window(window);
    QVERIFY(form);
    QCOMPARE(everyText(*form), fresh);
    QCOMPARE(faultNames(s.faults), QStringList());
}

QTEST_MAIN(tst_FigureWindows)
#include "tst_figurewindows.moc"
