// SPDX-License-Identifier: GPL-2.0-or-later
// The rectangle window's wiring, driven as a user drives it through the real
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

const QString kAreaPrefix = u"مساحة المستطيل تساوي:"_s;
const QString kSixBlanks = u"      "_s;
const QString kFactor = u"    2"_s;
const QString kNote = u"        أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما     "_s;

// Length 2 and width 3 for the area, 5 and 7 for the perimeter.
const WindowWiring kWiring{
    .window = WindowId::Rectangle,
    .typed = {{"Text4", u"2"_s}, {"Text5", u"3"_s}, {"Text7", u"5"_s}, {"Text8", u"7"_s}},
    .area = {"area: length x width", {kAreaPrefix + u" 6"_s}, kAreaPrefix + u" 6"_s},
    .perimeter = {"perimeter: (length + width) x 2", {u"12"_s, u"24"_s},
        u"المحيط: الطول زائد العرض يساوي 12، المحيط: الناتج يساوي 24"_s},
    .title = u" المستطيل     "_s,
};

}  // namespace

class tst_Rectangle : public QObject {
    Q_OBJECT
private slots:
    void newWindow_data();
    void newWindow() { checkNewWindow(kWiring); }
    void tabOrder();
    void buttons_data() { addButtonRows(kWiring); }
    void buttons() { checkButton(kWiring); }
    void clearing_data() { addClearRows(); }
    void clearing() { checkClearing(kWiring); }
    void readOnlyBoxesIgnoreTyping_data();
    void readOnlyBoxesIgnoreTyping();
    void backToMenuForgetsEverything() { checkBackToMenu(kWiring); }
};

void tst_Rectangle::newWindow_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("length (area)") << "Text4"_ba << QString();
    QTest::newRow("width (area)") << "Text5"_ba << QString();
    QTest::newRow("area result") << "Label19"_ba << QString();
    QTest::newRow("length six blanks") << "Text7"_ba << kSixBlanks;
    QTest::newRow("width (perimeter)") << "Text8"_ba << QString();
    QTest::newRow("sum") << "Text6"_ba << QString();
    QTest::newRow("perimeter") << "Text9"_ba << QString();
    QTest::newRow("constant 0") << "Text10(0)"_ba << kFactor;
    QTest::newRow("constant 1") << "Text10(1)"_ba << kFactor;
    QTest::newRow("factor label") << "Label15"_ba << u"2"_s;
    QTest::newRow("note") << "Text11"_ba << kNote;
    QTest::newRow("fact: diagonals") << "Text3"_ba << u"                    أ د       ،    ب ج"_s;
}

// The note box holds tab index 0, so it takes the focus even though it is
// read-only; Tab then walks the boxes and buttons by rising tab index.
void tst_Rectangle::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QCOMPARE(tabRound(form), (QByteArrayList{"Text11", "Text10(0)", "Command5", "Command4", "Text8", "Text7", "Command3", "Command2", "Command1", "Text3", "Text2", "Text1", "Text4", "Text5", "Text6", "Text9", "Text10(1)", "Text11"}));
}

void tst_Rectangle::readOnlyBoxesIgnoreTyping_data()
{
    QTest::addColumn<QByteArray>("box");
    for (const char* box : {"Text1", "Text6", "Text9", "Text10(0)", "Text11"})
        QTest::newRow(box) << QByteArray(box);
}

void tst_Rectangle::readOnlyBoxesIgnoreTyping()
{
    QFETCH(QByteArray, box);

    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QWidget* edit = widgetOf(form, controlNamed(box));
    const QString stored = textOf(form, controlNamed(box));
    QVERIFY(edit->focusPolicy() & Qt::ClickFocus);
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    edit->setFocus();
    QTest::keyClicks(edit, u"12"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(textOf(form, controlNamed(box)), stored);
}

QTEST_MAIN(tst_Rectangle)
#include "tst_rectangle.moc"
