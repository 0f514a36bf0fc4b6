// SPDX-License-Identifier: GPL-2.0-or-later
// The life of the program: which windows are open after each click or
// title-bar close, the last-window rule, and focus in a new window.

#include "app/startup.h"
#include "support/calculators.h"
#include "support/controls.h"
#include "support/session.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

// Which of the six windows are open, as a string such as "1.....", for readable failures.
QString openWindows(const Session& s)
{
    // One character per window in kAllWindows order: the window's number if it is open, otherwise
    // a dot. With the menu and the about window open this gives "1....6".
    QString out;
    for (const WindowId name : ui::kAllWindows)
        out += s.window(name) ? QString::number(int(name)) : QStringLiteral(".");
    return out;
}

}  // namespace

// Every test but the locale one builds its own Session, so no window or ended flag carries over
// from an earlier test.
class tst_Navigation : public QObject {
    Q_OBJECT
private slots:
    void startShowsMaximizedMenuWithFocusOnRectangle();
    void menuButtons_data();
    void menuButtons();
    void backButtonShowsNewMenu_data();
    void backButtonShowsNewMenu();
    void aboutTwiceGivesOneWindow();
    void aboutSurvivesMenuFigureMenu();
    void closingMenuWithAboutOpenKeepsProgram();
    void closingFigureWindowEndsProgram();
    void exitClosesEverything();
    void unloadedWindowIsDestroyed();
    void numberFormatFollowsTheLocale_data();
    void numberFormatFollowsTheLocale();
};

void tst_Navigation::startShowsMaximizedMenuWithFocusOnRectangle()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    // State and focus are read only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    QCOMPARE(menu.windowTitle(), QStringLiteral("Zelvani"));
    FIND_WIDGET(first, menu, "Command1");
    QCOMPARE(menu.focusWidget(), first);
    QCOMPARE(openWindows(s), QStringLiteral("1....."));
}

void tst_Navigation::menuButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("expected");

    // Each figure's menu button comes from figureWindow, so these rows follow whatever button the
    // support table names. Only the figure stays open, because the menu is gone.
    QTest::newRow("rectangle") << figureWindow(WindowId::Rectangle).menuButton << ".2....";
    QTest::newRow("square") << figureWindow(WindowId::Square).menuButton << "..3...";
    QTest::newRow("rhombus, array member 0") << figureWindow(WindowId::Rhombus).menuButton << "...4..";
    QTest::newRow("parallelogram") << figureWindow(WindowId::Parallelogram).menuButton << "....5.";
    // Unlike the figure buttons, About opens beside the menu and the menu stays open.
    QTest::newRow("about beside the menu") << "Command5"_ba
                                           << "1....6";
}

void tst_Navigation::menuButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, expected);
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    auto* widget = menu.findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(widget, button.constData());
    QTest::mouseClick(widget, Qt::LeftButton);
    // The menu went before the figure came, and the program did not end in between.
    QVERIFY(!s.ended);
    QCOMPARE(openWindows(s), expected);
    // Every figure window left open must be maximized, while the menu and the about window are
    // skipped here.
    for (const WindowId name : ui::kAllWindows)
        if (ui::Form* figure = s.window(name); figure && name != WindowId::Menu && name != WindowId::About)
            QVERIFY(figure->windowState() & Qt::WindowMaximized);
    // The about window opens at its own size, never maximized.
    if (ui::Form* about = s.window(WindowId::About))
        QVERIFY(!(about->windowState() & Qt::WindowMaximized));
}

void tst_Navigation::backButtonShowsNewMenu_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArray>("button");  // the menu's way to it
    // One row per figure window, named by windowName, with the menu button that leads to it.
    for (const FigureWindow& figure : figureWindows())
        QTest::newRow(qPrintable(windowName(figure.window))) << figure.window << figure.menuButton;
}

void tst_Navigation::backButtonShowsNewMenu()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArray, button);
    Session s;
    ui::Form& oldMenu = s.open(WindowId::Menu);
    QPointer<ui::Form> old(&oldMenu);
    FIND_WIDGET(about, oldMenu, "Command5");
    about->setFocus();  // focus elsewhere must not carry over
    // Settling lets the pending deletion run, so the old menu object must be gone and any menu
    // after this is a new one.
    CLICK(s, oldMenu, controlNamed(button));
    Session::settle();
    QVERIFY(old.isNull());
    ui::Form* window = s.window(name);
    QVERIFY(window);
    // Command1 of the figure window leads back: only a fresh menu is open afterwards.
    CLICK(s, *window, "Command1");
    QVERIFY(!s.ended);
    QCOMPARE(openWindows(s), QStringLiteral("1....."));
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    FIND_WIDGET(first, *menu, "Command1");
    // Focus starts on Command1 even though the old menu last had it on Command5.
    QCOMPARE(menu->focusWidget(), first);
}

void tst_Navigation::aboutTwiceGivesOneWindow()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    CLICK(s, menu, "Command5");
    ui::Form* about = s.window(WindowId::About);
    QVERIFY(about);
    CLICK(s, menu, "Command5");
    // The second click reuses the same about object instead of opening another.
    QCOMPARE(s.window(WindowId::About), about);
    QCOMPARE(openWindows(s), QStringLiteral("1....6"));
    // The about window opens at its stored client size, 298 x 199 pixels at 96 dpi.
    QCOMPARE(about->size(), QSize(298, 199));
}

// The about window must outlive its menu's trip to the square and back, keeping the same object
// and the program running.
void tst_Navigation::aboutSurvivesMenuFigureMenu()
{
    Session s;
    CLICK(s, s.open(WindowId::Menu), "Command5");
    ui::Form* about = s.window(WindowId::About);
    // The menu is looked up again here because the square window's click creates a new one.
    CLICK(s, *s.window(WindowId::Menu), "Command2");
    CLICK(s, *s.window(WindowId::Square), "Command1");
    QCOMPARE(openWindows(s), QStringLiteral("1....6"));
    QCOMPARE(s.window(WindowId::About), about);
    QVERIFY(!s.ended);
}

void tst_Navigation::closingMenuWithAboutOpenKeepsProgram()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    CLICK(s, menu, "Command5");
    // The menu is not the last window while the about window is open, so closing it does not end
    // the program.
    s.closeFromTitleBar(menu);
    QCOMPARE(openWindows(s), QStringLiteral(".....6"));
    QVERIFY(!s.ended);
    s.closeFromTitleBar(*s.window(WindowId::About));
    QCOMPARE(openWindows(s), QStringLiteral("......"));
    // Closing the about window, now the only one left, ends the program.
    QVERIFY(s.ended);
}

void tst_Navigation::closingFigureWindowEndsProgram()
{
    Session s;
    CLICK(s, s.open(WindowId::Menu), "Command1");
    // The menu closed when the figure opened, so this figure is the last window and its title-bar
    // close ends the program.
    s.closeFromTitleBar(*s.window(WindowId::Rectangle));
    QVERIFY(s.ended);
}

void tst_Navigation::exitClosesEverything()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    CLICK(s, menu, "Command5");
    // Exit works even with the about window open: it closes every window, ends the program and
    // records no faults.
    CLICK(s, *s.window(WindowId::Menu), "Command6");
    QVERIFY(s.ended);
    QCOMPARE(openWindows(s), QStringLiteral("......"));
    QVERIFY(s.faults.empty());
}

void tst_Navigation::unloadedWindowIsDestroyed()
{
    Session s;
    QPointer<ui::Form> menu(&s.open(WindowId::Menu));
    CLICK(s, *menu, "Command1");
    // The click hides the menu but leaves the object alive; it is deleted only once the event loop
    // settles.
    QVERIFY(menu && !menu->isVisible());  // still alive while its click finishes
    Session::settle();
    QVERIFY(menu.isNull());
}

void tst_Navigation::numberFormatFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.') << QChar(u',');
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',') << QChar(u'.');
    // These are the Unicode Arabic decimal and thousands separators.
    QTest::newRow("Egyptian Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << QChar(u'\u066B') << QChar(u'\u066C');
    // French groups digits with a narrow no-break space.
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QChar(u',') << QChar(u'\u202F');
}

void tst_Navigation::numberFormatFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    const numeric::NumberFormat format = app::numberFormatOf(locale);
    QCOMPARE(QChar(format.decimalSeparator), decimal);
    QCOMPARE(QChar(format.groupSeparator), group);
    // What the user types in that locale is what the number rules read.
    const QString typed = locale.toString(1234.5, 'f', 1);
    // The view points into typed's buffer without copying, which holds because typed lives until
    // the end of the test.
    const std::u16string_view text(reinterpret_cast<const char16_t*>(typed.utf16()), std::size_t(typed.size()));
    // The number read back must equal the value written, so separators the locale writes must be
    // accepted under the format built from that same locale.
    QCOMPARE(numeric::strictNumber(text, format), 1234.5);
}

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
