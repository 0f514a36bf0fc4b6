// SPDX-License-Identifier: GPL-2.0-or-later
// Every stored layout, checked as data and as built: numbering, names, tab
// order, click bindings, and each box and button where its row puts it.

#include "support/screen.h"
#include "support/session.h"
#include "ui/texts.h"
#include "windows/formdefinitions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using ui::ControlKind;
using ui::fromUtf8;
using ui::WindowId;

// Each test with a _data twin runs once per row of that twin. Both per-window tests reuse
// windows_data, so each runs once for every window listed there.
class tst_Layouts : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void storedLayoutIsConsistent_data() { windows_data(); }
    void storedLayoutIsConsistent();
    void builtWindowMatchesRows_data() { windows_data(); }
    void builtWindowMatchesRows();
    void menuButtonRectangles_data();
    void menuButtonRectangles();
    void tabPassesOverLabelsAndWraps();
};

// The rows column is the exact number of stored control rows. The about window has 0, so its loops
// check nothing beyond the id and the count.
void tst_Layouts::windows_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("rows");
    // Boxes whose text is the colour of their back: they show nothing, and
    // are passed over.
    QTest::addColumn<QByteArrayList>("hidden");
    QTest::newRow("menu") << WindowId::Menu << 13 << QByteArrayList();
    QTest::newRow("rectangle") << WindowId::Rectangle << 62 << QByteArrayList();
    QTest::newRow("square") << WindowId::Square << 53 << QByteArrayList();
    // Hidden names are matched against objectNameOf(row.control) in Latin-1, so an entry must be
    // spelled as that function spells it.
    QTest::newRow("rhombus") << WindowId::Rhombus << 64 << QByteArrayList{"Text13"};
    QTest::newRow("parallelogram") << WindowId::Parallelogram << 67 << QByteArrayList();
    QTest::newRow("about") << WindowId::About << 0 << QByteArrayList();
}

void tst_Layouts::storedLayoutIsConsistent()
{
    QFETCH(WindowId, name);
    QFETCH(int, rows);
    // The layout must carry the same id it was looked up by.
    const ui::FormDefinition& definition = windows::definitionOf(name);
    const auto& controls = definition.layout.controls;
    QCOMPARE(definition.layout.id, name);
    QCOMPARE(int(controls.size()), rows);

    QSet<QString> names;
    QList<int> tabs;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlRow& row = controls[i];
        // The key is the name followed by the index, so a repeated name and index pair fails with
        // that key in the message.
        const QString id = fromUtf8(row.control.name)
            + QString::number(row.control.index);
        // Numbers count from 1 in storage order: the row at position 0 must carry 1, the row at
        // position 12 must carry 13.
        QCOMPARE(row.number, int(i) + 1);
        QVERIFY2(!names.contains(id), qPrintable(id));
        names.insert(id);
        // Rows marked kNoTab stay out of the tab sequence checked below.
        if (row.tab != ui::kNoTab)
            tabs << row.tab;
        // The binding is matched on the name alone, with no index, so one binding serves every
        // index of a control array.
        if (row.kind == ControlKind::CommandButton) {
            const bool bound = std::any_of(definition.clicks.begin(), definition.clicks.end(),
                [&](const ui::ClickBinding& b) { return b.button == row.control.name; });
            QVERIFY2(bound, qPrintable(id));
        }
    }
    // Tab indexes run 0, 1, 2, ... without gaps or repeats, labels included.
    std::sort(tabs.begin(), tabs.end());
    // After sorting, tabs[i] == i allows only 0 to n-1, each once. For example {2, 0, 1} sorts to
    // {0, 1, 2} and passes, {0, 2} fails at position 1, and {0, 0} fails at position 1.
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(tabs[i], i);
    // Boxes and buttons come first in stored order, drawn controls after them.
    bool drawnSeen = false;
    for (const auto& row : controls) {
        const bool drawn = row.kind == ControlKind::Label || row.kind == ControlKind::Line || row.kind == ControlKind::Shape;
        // Once a drawn row has been seen the flag stays set, so any box or button after it fails.
        QVERIFY(!(drawnSeen && !drawn));
        drawnSeen = drawnSeen || drawn;
    }
}

void tst_Layouts::builtWindowMatchesRows()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArrayList, hidden);
    Session s;
    ui::Form& form = s.open(name);
    // The density is checked first, so a geometry mismatch below cannot come from a different dpi.
    QCOMPARE(form.logicalDpiX(), 96);
    QWidget* first = nullptr;
    // INT_MAX lets the first real row's tab index replace it. first ends as the box or button with
    // the lowest tab index.
    int firstTab = INT_MAX;
    for (const ui::ControlRow& row : form.layout().controls) {
        // Only text boxes and command buttons become widgets. Labels, lines and shapes are drawn
        // by the form.
        const bool real = row.kind == ControlKind::TextBox || row.kind == ControlKind::CommandButton;
        QWidget* widget = nullptr;
        const QString stored = fromUtf8(row.text);
        if (real) {
            FIND_WIDGET(found, form, row.control);
            widget = found;
            QCOMPARE(widget->geometry(), pixelsOf(row));
            if (row.tab < firstTab) {
                firstTab = row.tab;
                first = widget;
            }
        } else {
            // Drawn, not a widget: no box or button stands for it.
            const QString drawn = ui::objectNameOf(row.control);
            QVERIFY(!form.findChild<QLineEdit*>(drawn) && !form.findChild<QPushButton*>(drawn));
        }
        // widget is null for drawn rows, and qobject_cast of null gives null, so drawn rows reach
        // the label branch.
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(box->text(), stored);
            QCOMPARE(box->isReadOnly(), row.look.readOnly);
            // A box either shows or is hidden on all three counts. A hidden box has text the
            // colour of its base, takes no tab focus and has no frame, and a shown box has the
            // opposite on each.
            const bool shows = !hidden.contains(ui::objectNameOf(row.control).toLatin1());
            QCOMPARE(box->palette().color(QPalette::Text) != box->palette().color(QPalette::Base), shows);
            QCOMPARE(bool(box->focusPolicy() & Qt::TabFocus), shows);
            QCOMPARE(box->hasFrame(), shows);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), stored);
        } else if (row.kind == ControlKind::Label) {
            // A label has no widget, so its caption is read from the form and compared to the
            // stored text.
            FIND_CAPTION(caption, form, row.control);
            QCOMPARE(caption, stored);
        }
    }
    // With no boxes or buttons, as for the about window, first stays null and the form must have
    // no focus widget.
    QCOMPARE(form.focusWidget(), first);
}

void tst_Layouts::menuButtonRectangles_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QRect>("pixels");
    // The array member's object name carries its index "(0)", while the single buttons have none.
    // The four figure buttons share x 24 and size 137 by 73, each 96 pixels below the last (40,
    // 136, 232, 328).
    QTest::newRow("rhombus") << QByteArray("Command3(0)") << QRect(24, 40, 137, 73);
    QTest::newRow("rectangle") << QByteArray("Command1") << QRect(24, 136, 137, 73);
    QTest::newRow("square") << QByteArray("Command2") << QRect(24, 232, 137, 73);
    QTest::newRow("parallelogram") << QByteArray("Command4") << QRect(24, 328, 137, 73);
    // Exit sits 128 pixels below the parallelogram button rather than 96.
    QTest::newRow("exit") << QByteArray("Command6") << QRect(24, 456, 137, 73);
    QTest::newRow("about") << QByteArray("Command5") << QRect(352, 456, 121, 73);
}

void tst_Layouts::menuButtonRectangles()
{
    QFETCH(QByteArray, button);
    QFETCH(QRect, pixels);
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    // The button is found by its object name, and a missing one fails on the null check before the
    // geometry is read.
    auto* widget = menu.findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void tst_Layouts::tabPassesOverLabelsAndWraps()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    // The round visits the buttons in order and wraps back to Command1, so focus ends there.
    QCOMPARE(tabRound(menu),
        (QByteArrayList{"Command1", "Command2", "Command3(0)", "Command4", "Command5", "Command6", "Command1"}));
    // One Backtab from Command1 must wrap backwards to the last button in the order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command6"));
}

QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
