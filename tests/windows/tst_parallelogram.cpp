// SPDX-License-Identifier: GPL-2.0-or-later
// The parallelogram window's wiring, driven as a user drives it through the real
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

const QString kAreaPrefix = u"مساحة متوازي الأضلاع تساوي:"_s;
const QString kSixBlanks = u"      "_s;
const QString kFactor = u"    2"_s;

// Base 2 and height 3 for the area, sides 5 and 7 for the perimeter.
const WindowWiring kWiring{
    .window = WindowId::Parallelogram,
    .typed = {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}, {"Text8", u"7"_s}},
    .area = {"area: base x height", {kAreaPrefix + u" 6"_s}, kAreaPrefix + u" 6"_s},
    .perimeter = {"perimeter: (longer + shorter) x 2", {u"12"_s, u"24"_s},
        u"المحيط: الضلع الأكبر زائد الضلع الأصغر يساوي 12، المحيط: الناتج يساوي 24"_s},
};

}  // namespace

class tst_Parallelogram : public QObject {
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

void tst_Parallelogram::newWindow_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("base (area)") << "Text4"_ba << QString();
    QTest::newRow("height (area)") << "Text5"_ba << QString();
    QTest::newRow("area result") << "Label19"_ba << QString();
    QTest::newRow("longer side six blanks") << "Text7"_ba << kSixBlanks;
    QTest::newRow("shorter side (perimeter)") << "Text8"_ba << QString();
    QTest::newRow("sum") << "Text6"_ba << QString();
    QTest::newRow("perimeter") << "Text9"_ba << QString();
    QTest::newRow("constant 0") << "Text10(0)"_ba << kFactor;
    QTest::newRow("constant 1") << "Text10(1)"_ba << kFactor;
    QTest::newRow("did you know")
        << "Label17"_ba
        << u"أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة والزوايا المتواجهه في متوازي"
           u"                                               الأضلاع متطابقة     "_s;
}

// The read-only factor box holds the lowest tab index, so it starts with the focus;
// Tab then walks the boxes and buttons by tab index and comes round again.
void tst_Parallelogram::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Parallelogram);
    QCOMPARE(tabRound(form), (QByteArrayList{"Text10(1)", "Text9", "Text6", "Text5", "Text4", "Text1", "Text2(0)", "Text3", "Command1", "Command2", "Command3", "Text7", "Text8", "Command4", "Command5", "Text10(0)", "Text2(1)", "Text10(1)"}));
}

QTEST_MAIN(tst_Parallelogram)
#include "tst_parallelogram.moc"
