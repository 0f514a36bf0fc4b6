// SPDX-License-Identifier: GPL-2.0-or-later
// What a pupil sees and touches beyond the layouts' geometry: coloured button
// faces, a focus mark that shows at every zoom, Enter on a button, a caret in
// read-only boxes, Qt's own words in Arabic, and a double click that does no
// harm.

#include "app/failurereport.h"
#include "support/controls.h"
#include "support/qtry.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/box.h"
#include "ui/wording.h"
#include "ui/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

bool hasArabicLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; });
}

// A mouse button event at a widget's centre, with the event time the window system would give it.
void sendMouse(QWidget* widget, QEvent::Type type, quint64 timestamp)
{
    const QPointF local = QRectF(widget->rect()).center();
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

void clickAt(QWidget* widget, quint64 timestamp)
{
    sendMouse(widget, QEvent::MouseButtonPress, timestamp);
    sendMouse(widget, QEvent::MouseButtonRelease, timestamp + 60);
}

}  // namespace

class tst_Interaction : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ui::setZoomPercent(100); }
    void graphicalFaceIsItsColour_data();
    void graphicalFaceIsItsColour();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void enterPressesAFocusedButton_data();
    void enterPressesAFocusedButton();
    void readOnlyBoxShowsACaret();
    void boxReachedByKey_data();
    void boxReachedByKey();
    void boxAttributesRunOverTheWholeText();
    void qtWordsAreArabic();
    void reportSuggestsTheRegionalSeparator_data();
    void reportSuggestsTheRegionalSeparator();
    void secondHalfOfADoubleClickPressesNothing();
};

void tst_Interaction::graphicalFaceIsItsColour_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("normal") << u"normal"_s;
    QTest::newRow("hovered") << u"hovered"_s;
    QTest::newRow("pressed") << u"pressed"_s;
}

// The face between the edge and the caption is the button's back colour,
// exactly; a pressed button's edge is sunken (dark at its top left).
void tst_Interaction::graphicalFaceIsItsColour()
{
    QFETCH(QString, state);
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    FIND_BUTTON(button, menu, "Command2");  // the square, without the focus
    QVERIFY(!button->hasFocus());
    if (state == u"hovered")
        button->setAttribute(Qt::WA_UnderMouse);
    if (state == u"pressed")
        button->setDown(true);
    const QImage face = button->grab().toImage();
    // Rows above the caption, clear of the two-pixel edge and of any focus mark.
    for (int y = 6; y < face.height() / 2 - 14; ++y)
        for (int x = 6; x < face.width() - 6; ++x)
            QCOMPARE(QColor(face.pixel(x, y)), QColor(0xC0, 0xC0, 0xFF));
    const bool topLeftDark = qGray(face.pixel(0, 0)) < qGray(QColor(0xC0, 0xC0, 0xFF).rgb());
    QCOMPARE(topLeftDark, state == u"pressed");
    button->setDown(false);
}

void tst_Interaction::focusMarkStandsOut_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 300}) {
        QTest::addRow("menu, graphical button, %d %%", zoom) << WindowId::Menu << "Command1"_ba << zoom;
        QTest::addRow("rectangle, plain button, %d %%", zoom) << WindowId::Rectangle << "Command2"_ba << zoom;
        QTest::addRow("rectangle, box, %d %%", zoom) << WindowId::Rectangle << "Text4"_ba << zoom;
    }
}

// A focused button or box carries a mark inside its edge from its first
// frame on, with no key pressed: two pixels wide at 100 % and as many times
// that as the zoom, standing out by at least 3:1 from what the same pixels
// show without the focus, the face or the box's base.
void tst_Interaction::focusMarkStandsOut()
{
    QFETCH(WindowId, window);
    QFETCH(QByteArray, control);
    QFETCH(int, zoom);
    ui::setZoomPercent(zoom);
    Session s;
    ui::Form& form = s.open(window);
    FIND_WIDGET(widget, form, controlNamed(control));
    widget->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(widget->hasFocus());
    const QImage focused = widget->grab().toImage();
    form.setFocus(Qt::OtherFocusReason);
    const QImage unfocused = widget->grab().toImage();
    // Along the middle of the left side, inside the edge: the mark, then the
    // bare face; a box's caret stands far from its edge.
    const int y = focused.height() / 2;
    int markPixels = 0;
    QColor mark;
    for (int x = 0; x < focused.width() / 4; ++x) {
        if (focused.pixel(x, y) == unfocused.pixel(x, y))
            continue;
        ++markPixels;
        mark = focused.pixel(x, y);
        QVERIFY2(contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0, qPrintable(u"column %1"_s.arg(x)));
    }
    QVERIFY2(markPixels >= 2 * zoom / 100, qPrintable(u"%1 pixels"_s.arg(markPixels)));
    // And from what it surrounds, the face or the base.
    const QColor inside(unfocused.pixel(focused.width() / 4, y));
    QVERIFY2(contrast(mark, inside) >= 3.0, qPrintable(u"mark %1 on %2"_s.arg(mark.name(), inside.name())));
}

void tst_Interaction::enterPressesAFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void tst_Interaction::enterPressesAFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    FIND_WIDGET(first, menu, "Command1");
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the square button
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(s.window(WindowId::Square));
    QVERIFY(!s.window(WindowId::Menu));
}

// A read-only box with the focus draws a caret where a click or an arrow key
// puts it; typing there changes nothing.
void tst_Interaction::boxReachedByKey_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("before");  // null: as the window opened
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QByteArrayList>("keys");  // typed after the focus came: "Home", or the text
    QTest::addColumn<QString>("selected");  // when the focus came
    QTest::addColumn<QString>("after");
    // Read-only boxes select nothing, so a screen reader says the value once.
    QTest::newRow("result, Tab") << "Text9"_ba << u"14"_s << Qt::TabFocusReason << QByteArrayList{} << u""_s << u"14"_s;
    QTest::newRow("result, Shift+Tab") << "Text9"_ba << u"14"_s << Qt::BacktabFocusReason << QByteArrayList{} << u""_s << u"14"_s;
    QTest::newRow("fact, Tab") << "Text3"_ba << QString() << Qt::TabFocusReason << QByteArrayList{} << u""_s
                               << u"                    أ د       ،    ب ج"_s;
    // Typing replaces a value, as its selection shows.
    QTest::newRow("value, Tab") << "Text7"_ba << u"5"_s << Qt::TabFocusReason << QByteArrayList{"3"} << u"5"_s << u"3"_s;
    // The six blanks give way to what is typed, unselected.
    QTest::newRow("blanks, Tab") << "Text7"_ba << QString() << Qt::TabFocusReason << QByteArrayList{"1", "2"} << u""_s << u"12"_s;
    QTest::newRow("blanks, Shift+Tab") << "Text7"_ba << QString() << Qt::BacktabFocusReason << QByteArrayList{"4"} << u""_s << u"4"_s;
    // A pupil who moves the caret first keeps them, as after a click.
    QTest::newRow("blanks, moved first") << "Text7"_ba << QString() << Qt::TabFocusReason << QByteArrayList{"Home", "4"} << u""_s
                                         << u"4      "_s;
    QTest::newRow("blanks, click") << "Text7"_ba << QString() << Qt::MouseFocusReason << QByteArrayList{"4"} << u""_s
                                   << u"      4"_s;
}

void tst_Interaction::boxReachedByKey()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, before);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QByteArrayList, keys);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FIND_BOX(edit, form, controlNamed(box));
    FIND_WIDGET(back, form, "Command1");
    if (!before.isNull())
        PRESET(form, controlNamed(box), before);
    edit->setCursorPosition(int(edit->text().size()));
    back->setFocus();
    edit->setFocus(reason);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), selected);
    for (const QByteArray& key : keys) {
        if (key == "Home")
            QTest::keyClick(edit, Qt::Key_Home);
        else
            QTest::keyClick(edit, key.front());
    }
    QCOMPARE(edit->text(), after);
}

// Qt's own line edit tells a screen reader of an empty run of attributes at
// every offset; Orca 43 then reads a box's text one character short.
void tst_Interaction::boxAttributesRunOverTheWholeText()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    PRESET(form, "Text9", u"14"_s);
    FIND_BOX(perimeter, form, "Text9");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(perimeter)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 2);
    for (int offset : {0, 1}) {
        int start = -1, end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
    }
    QCOMPARE(text->text(0, 2), u"14"_s);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), u"14"_s);
}

void tst_Interaction::readOnlyBoxShowsACaret()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FIND_BOX(note, form, "Text11");
    FIND_WIDGET(fact, form, "Text1");
    auto* box = qobject_cast<ui::Box*>(note);
    QVERIFY(box && box->isReadOnly());
    QTRY_VERIFY(box->hasFocus());
    const QString text = box->text();

    const auto caretColumns = [&] {
        QList<int> columns;
        if (!QTest::qWaitFor([&] { return box->caretShown(); }))  // it blinks; wait for it to be on
            return columns;
        const QImage with = box->grab().toImage();
        fact->setFocus();
        const QImage without = box->grab().toImage();
        box->setFocus();
        // Inside the frame, which shows the focus in its own way.
        for (int x = 3; x < with.width() - 3; ++x)
            for (int y = 3; y < with.height() - 3; ++y)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    columns << x;
                    break;
                }
        return columns;
    };
    box->setCursorPosition(0);
    const QList<int> atStart = caretColumns();
    QCOMPARE(atStart.size(), 1);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left);
    QVERIFY(box->cursorPosition() != 0);
    const QList<int> moved = caretColumns();
    QCOMPARE(moved.size(), 1);
    QVERIFY(moved != atStart);

    QTest::keyClicks(box, u"5"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), text);
}

// The failure report's button and every action of a text box's menu.
void tst_Interaction::qtWordsAreArabic()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    app::showFailureReport(&form, numeric::FaultKind::TypeMismatch);
    auto* report = form.findChild<QMessageBox*>();
    QVERIFY(report);
    const auto buttons = report->buttons();
    QCOMPARE(buttons.size(), 1);
    QVERIFY2(hasArabicLetter(buttons.front()->text()), qPrintable(buttons.front()->text()));
    report->close();

    FIND_BOX(box, form, "Text4");
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    int actions = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++actions;
        QVERIFY2(hasArabicLetter(action->text()), qPrintable(action->text()));
    }
    QVERIFY(actions >= 7);
}

void tst_Interaction::reportSuggestsTheRegionalSeparator_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("period") << QChar(u'.');
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("Arabic") << QChar(u'\u066B');
}

void tst_Interaction::reportSuggestsTheRegionalSeparator()
{
    QFETCH(QChar, decimal);
    const QString message = ui::failureMessage(numeric::FaultKind::TypeMismatch, {decimal.unicode(), u' '});
    QVERIFY2(message.contains(u"2"_s + decimal + u"5"_s), qPrintable(message));
}

// A double click on a figure window's back button: the first click brings a
// new menu, whose exit button lies under the pointer; the second press must
// not end the program. A click after the double-click interval works as ever.
void tst_Interaction::secondHalfOfADoubleClickPressesNothing()
{
    Session s;
    ui::Form& figure = s.open(WindowId::Rectangle);
    const quint64 start = 1'000'000;
    FIND_WIDGET(back, figure, "Command1");
    clickAt(back, start);
    Session::settle();
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    FIND_WIDGET(exit, *menu, "Command6");
    const int interval = QApplication::doubleClickInterval();
    sendMouse(exit, QEvent::MouseButtonPress, start + 150);
    sendMouse(exit, QEvent::MouseButtonDblClick, start + 150);
    sendMouse(exit, QEvent::MouseButtonRelease, start + 210);
    QVERIFY(!s.ended);
    QVERIFY(s.window(WindowId::Menu));
    clickAt(exit, start + 60 + quint64(interval) + 100);
    QVERIFY(s.ended);
}

QTEST_MAIN(tst_Interaction)
#include "tst_interaction.moc"
