// The life of the program: which windows are open after each click or
// title-bar close, the last-window rule, and focus in a new window.

#include "support/session.h"

#include <QPushButton>
#include <QTest>

using ui::FormName;

namespace {

// Which of the six windows are open, as a string such as "1.....", for readable failures.
QString openWindows(const Session& s)
{
    QString out;
    for (int i = 1; i <= 6; ++i)
        out += s.window(static_cast<FormName>(i)) ? QString::number(i) : QStringLiteral(".");
    return out;
}

}  // namespace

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
};

void tst_Navigation::startShowsMaximizedMenuWithFocusOnRectangle()
{
    Session s;
    ui::Form& menu = s.open(FormName::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    QCOMPARE(menu.windowTitle(), QStringLiteral("Zelvani"));
    QCOMPARE(menu.focusWidget(), menu.widget("Command1"));
    QCOMPARE(openWindows(s), QStringLiteral("1....."));
}

void tst_Navigation::menuButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rectangle") << "Command1" << ".2....";
    QTest::newRow("square") << "Command2" << "..3...";
    QTest::newRow("rhombus, array member 0") << "Command3(0)" << "...4..";
    QTest::newRow("parallelogram") << "Command4" << "....5.";
    QTest::newRow("about beside the menu") << "Command5" << "1....6";
}

void tst_Navigation::menuButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);
    Session s;
    ui::Form& menu = s.open(FormName::Form1);
    const QByteArray utf8 = button.toUtf8();
    auto* widget = menu.findChild<QPushButton*>(button);
    QVERIFY2(widget, utf8.constData());
    QTest::mouseClick(widget, Qt::LeftButton);
    // The menu went before the figure came, and the program did not end in between.
    QVERIFY(!s.ended);
    QCOMPARE(openWindows(s), expected);
    for (int i = 2; i <= 5; ++i)
        if (ui::Form* figure = s.window(static_cast<FormName>(i)))
            QVERIFY(figure->windowState() & Qt::WindowMaximized);
    if (ui::Form* about = s.window(FormName::Form6))
        QVERIFY(!(about->windowState() & Qt::WindowMaximized));
}

void tst_Navigation::backButtonShowsNewMenu_data()
{
    QTest::addColumn<int>("figure");
    for (int i = 2; i <= 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(i))) << i;
}

void tst_Navigation::backButtonShowsNewMenu()
{
    QFETCH(int, figure);
    Session s;
    ui::Form& oldMenu = s.open(FormName::Form1);
    QPointer<ui::Form> old(&oldMenu);
    oldMenu.widget("Command5")->setFocus();  // focus elsewhere must not carry over
    s.click(oldMenu, figure == 2 ? ui::ControlName("Command1")
                     : figure == 3 ? ui::ControlName("Command2")
                     : figure == 4 ? ui::ControlName("Command3(0)")
                                   : ui::ControlName("Command4"));
    Session::settle();
    QVERIFY(old.isNull());
    ui::Form* window = s.window(static_cast<FormName>(figure));
    QVERIFY(window);
    s.click(*window, "Command1");
    QVERIFY(!s.ended);
    QCOMPARE(openWindows(s), QStringLiteral("1....."));
    ui::Form* menu = s.window(FormName::Form1);
    QCOMPARE(menu->focusWidget(), menu->widget("Command1"));
}

void tst_Navigation::aboutTwiceGivesOneWindow()
{
    Session s;
    ui::Form& menu = s.open(FormName::Form1);
    s.click(menu, "Command5");
    ui::Form* about = s.window(FormName::Form6);
    QVERIFY(about);
    s.click(menu, "Command5");
    QCOMPARE(s.window(FormName::Form6), about);
    QCOMPARE(openWindows(s), QStringLiteral("1....6"));
    // The about window opens at its stored client size, 298 x 199 pixels at 96 dpi.
    QCOMPARE(about->size(), QSize(298, 199));
}

void tst_Navigation::aboutSurvivesMenuFigureMenu()
{
    Session s;
    s.click(s.open(FormName::Form1), "Command5");
    ui::Form* about = s.window(FormName::Form6);
    s.click(*s.window(FormName::Form1), "Command2");
    s.click(*s.window(FormName::Form3), "Command1");
    QCOMPARE(openWindows(s), QStringLiteral("1....6"));
    QCOMPARE(s.window(FormName::Form6), about);
    QVERIFY(!s.ended);
}

void tst_Navigation::closingMenuWithAboutOpenKeepsProgram()
{
    Session s;
    ui::Form& menu = s.open(FormName::Form1);
    s.click(menu, "Command5");
    s.closeFromTitleBar(menu);
    QCOMPARE(openWindows(s), QStringLiteral(".....6"));
    QVERIFY(!s.ended);
    s.closeFromTitleBar(*s.window(FormName::Form6));
    QCOMPARE(openWindows(s), QStringLiteral("......"));
    QVERIFY(s.ended);
}

void tst_Navigation::closingFigureWindowEndsProgram()
{
    Session s;
    s.click(s.open(FormName::Form1), "Command1");
    s.closeFromTitleBar(*s.window(FormName::Form2));
    QVERIFY(s.ended);
}

void tst_Navigation::exitClosesEverything()
{
    Session s;
    ui::Form& menu = s.open(FormName::Form1);
    s.click(menu, "Command5");
    s.click(*s.window(FormName::Form1), "Command6");
    QVERIFY(s.ended);
    QCOMPARE(openWindows(s), QStringLiteral("......"));
    QVERIFY(s.faults.empty());
}

void tst_Navigation::unloadedWindowIsDestroyed()
{
    Session s;
    QPointer<ui::Form> menu(&s.open(FormName::Form1));
    s.click(*menu, "Command1");
    QVERIFY(menu && !menu->isVisible());  // still alive while its click finishes
    Session::settle();
    QVERIFY(menu.isNull());
}

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
