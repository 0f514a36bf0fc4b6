// SPDX-License-Identifier: GPL-2.0-or-later
// The rhombus window's wiring, driven as a user drives it through the real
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

const QString kSixBlanks = u"      "_s;

// Diagonals 2 and 3 for the area, side 5 for the perimeter; the area writes
// the product, then its half.
const WindowWiring kWiring{
    .window = WindowId::Rhombus,
    .typed = {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}},
    .area = {"area: diagonal x diagonal / 2", {u"6"_s, u"3"_s},
        u"المساحة: حاصل ضرب القطرين يساوي 6، المساحة: الناتج يساوي 3"_s},
    .perimeter = {"perimeter: side x 4", {u"20"_s}, u"المحيط: الناتج يساوي 20"_s},
};

}  // namespace

class tst_Rhombus : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow() { checkNewWindow(kWiring); }
    void tabOrder();
    void buttons_data() { addButtonRows(kWiring); }
    void buttons() { checkButton(kWiring); }
    void clearing_data() { addClearRows(); }
    void clearing() { checkClearing(kWiring); }
    void backToMenuForgetsEverything() { checkBackToMenu(kWiring); }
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
    QTest::newRow("Label18 empty") << "Label18"_ba << QString();
    QTest::newRow("Text2 second diagonal") << "Text2"_ba << u"                           ب   ج        "_s;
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

QTEST_MAIN(tst_Rhombus)
#include "tst_rhombus.moc"
