// SPDX-License-Identifier: GPL-2.0-or-later
// The square window's wiring, driven as a user drives it through the real
// navigator, faults recorded instead of shown: what a new window shows, its
// tab order, which boxes each button reads and writes and what a screen
// reader is told of it, what each clear empties, and the way back to the
// menu. The rules the buttons run are tried in tst_figurerules.

#include "support/controls.h"
#include "support/session.h"
#include "support/wiring.h"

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

// What a freshly built window must show.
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

// Sides 2 and 3 for the area, 5 for the perimeter.
const WindowWiring kWiring{
    .window = WindowId::Square,
    .menuButton = "Command2",
    .typed = {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}},
    .buttons = {
        // Shown as stored, without the space; told with it, so that a voice says two words.
        {"area: side x side", "Command2", {"Label19"}, {areaLine(u" 6")}, u"مساحة المربع تساوي: 6"_s},
        {"perimeter: side x 4", "Command4", {"Text6"}, {u"20"_s}, u"المحيط: الناتج يساوي 20"_s},
    },
    .clears = {
        {"area", "Command3", {"Label19", "Text4", "Text5"}},
        {"perimeter", "Command5", {"Text6", "Text7"}},
    },
};

}  // namespace

class tst_Square : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void tabOrder();
    void buttons_data() { addButtonRows(kWiring); }
    void buttons() { checkButton(kWiring); }
    void clearing_data() { addClearRows(kWiring); }
    void clearing() { checkClearing(kWiring); }
    void backToMenuForgetsEverything() { checkBackToMenu(kWiring); }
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

QTEST_MAIN(tst_Square)
#include "tst_square.moc"
