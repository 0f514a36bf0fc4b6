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

// Sides 2 and 3 for the area, 5 for the perimeter.
const WindowWiring kWiring{
    .window = WindowId::Square,
    .typed = {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}},
    // Shown as stored, without the space; told with it, so that a voice says two words.
    .area = {"area: side x side", {kAreaPrefix + u" 6"_s}, u"مساحة المربع تساوي: 6"_s},
    .perimeter = {"perimeter: side x 4", {u"20"_s}, u"المحيط: الناتج يساوي 20"_s},
    .title = u"المربع"_s,
};

}  // namespace

class tst_Square : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow() { checkNewWindow(kWiring); }
    void openedFromTheMenu();
    void tabOrder();
    void buttons_data() { addButtonRows(kWiring); }
    void buttons() { checkButton(kWiring); }
    void clearing_data() { addClearRows(); }
    void clearing() { checkClearing(kWiring); }
    void backToMenuForgetsEverything() { checkBackToMenu(kWiring); }
};

void tst_Square::newWindow_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("side (area)") << "Text4"_ba << QString();
    QTest::newRow("side again (area)") << "Text5"_ba << QString();
    QTest::newRow("perimeter") << "Text6"_ba << QString();
    QTest::newRow("area result") << "Label19"_ba << QString();
    QTest::newRow("side six blanks") << "Text7"_ba << kSixBlanks;
    QTest::newRow("constant 4") << "Text8"_ba << u"4"_s;
}

// The menu's square button is the user's way in: it unloads the menu and
// shows the window maximized, with no fault. The fact box with tab index 7
// comes before every other box and button.
void tst_Square::openedFromTheMenu()
{
    Session s;
    s.click(s.open(WindowId::Menu), "Command2");
    Session::settle();
    ui::Form* form = s.window(WindowId::Square);
    QVERIFY(form);
    QVERIFY(!s.window(WindowId::Menu));
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(form->focusWidget(), widgetOf(*form, "Text1"));
    QCOMPARE(faultNames(s.faults), QStringList());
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
