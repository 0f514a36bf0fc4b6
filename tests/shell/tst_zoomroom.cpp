// SPDX-License-Identifier: GPL-2.0-or-later
// The zoom on the screens schools have: a window zoomed beyond its room
// scrolls, holding on to the right edge where the title and headings are, and
// keeps the focus in view; screen readers find what they found before, where
// it shows; the step a user chose is where the next start begins, whatever
// else the settings hold; Ctrl + 9, pressed as on a keyboard, picks the
// largest step at which the window fits its screen; a window that should be
// maximized fills the screen even where nothing maximizes it, and a restored
// one stays on it; the about window stands over the menu and on the screen;
// scroll bars grow with the zoom and their handles show.
//
// Run on a 1366 × 768 screen (support/screen-1366x768.json), the most common
// school laptop's, offscreen and under a window manager on a real X server,
// where keys go through the server; one case also without a window manager,
// and the about window on a 1024 × 768 screen too.

#include "support/controls.h"
#include "support/qtry.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/scrolling.h"
#include "ui/zoom.h"
#include "windows/formdefinitions.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

using ui::WindowId;

namespace {

// The argument that makes this program a start of the application instead of
// a test run (see main()).
constexpr char kStartArgument[] = "--start-as-the-program";

// Raw contents of the settings file, for the test to write: null for no file,
// kFolderInstead for a folder where the file should be.
const QByteArray kFolderInstead = QByteArrayLiteral("<folder>");

QString settingsFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(ui::kSettingsName),
        QString::fromLatin1(ui::kSettingsName))
        .fileName();
}

// The size of the menu's exit button at a zoom, which tells the zoom the menu was built at.
QSize exitButtonAt(int zoom)
{
    const ui::WindowLayout& menu = windows::definitionOf(WindowId::Menu).layout;
    for (const ui::ControlRow& row : menu.controls)
        if (row.control == ui::ControlName::parse("Command6"))
            return ui::pixelRect(row, ui::Scale{96, zoom}).size();
    return {};
}

struct Start {
    bool ran = false;
    QString failure;  // why the start did not report, with what it printed
    int zoom = 0;
    QSize exitButton;
};

// Starts the program afresh in a process of its own, with this test's
// settings, and reads what its menu opened at.
Start startAgain()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartArgument)});
    Start start;
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        program.kill();
        start.failure = QStringLiteral("the start ended with %1, status %2: %3")
                            .arg(program.exitCode())
                            .arg(int(program.exitStatus()))
                            .arg(QString::fromLocal8Bit(program.readAllStandardError()));
        return start;
    }
    const QByteArray said = program.readAllStandardOutput().trimmed();
    int width = 0, height = 0;
    start.ran = std::sscanf(said.constData(), "zoom %d, exit button %dx%d", &start.zoom, &width, &height) == 3;
    start.exitButton = {width, height};
    if (!start.ran)
        start.failure = QStringLiteral("the start said \"%1\"").arg(QString::fromLocal8Bit(said));
    return start;
}

// The start main() makes, in the child process: the menu, and what it opened at.
int reportMenuAtStart()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    // Not a test function: a button the menu lacks ends the child's start.
    const QWidget* exit = menu.widget("Command6");
    if (!exit)
        return 1;
    const QSize button = exit->size();
    std::printf("zoom %d, exit button %dx%d\n", ui::zoomPercent(), button.width(), button.height());
    return 0;
}

// The rectangle in the window of the control in that row of its table,
// where it stands now.
QRect placeOf(const ui::Form& form, int at)
{
    const ui::ControlRow& row = form.layout().controls[std::size_t(at)];
    if (row.kind == ui::ControlKind::TextBox || row.kind == ui::ControlKind::CommandButton)
        return form.widget(row.control)->geometry();
    // A label, which the canvas paints where its row says, from the content's corner.
    return ui::pixelRect(row, form.scale()).translated(form.scroller().contentOrigin());
}

// The rectangle of a control named as a test writes it, as a statement that
// ends the test function where the name is wrong, as the lookups of
// support/controls.h do.
#define FIND_PLACE(variable, form, control)               \
    FIND_ROW(variable##Row, form, controlNamed(control)); \
    const QRect variable = placeOf(form, variable##Row)

// Whether a rectangle of the window is wholly in its view and on its screen.
bool wholly(const ui::Form& form, const QRect& rect)
{
    const QRect onScreen(form.mapToGlobal(rect.topLeft()), rect.size());
    return form.scroller().view().contains(rect) && form.screen()->geometry().contains(onScreen);
}

QString describe(const ui::Form& form, const QRect& rect)
{
    const QRect view = form.scroller().view();
    return QStringLiteral("%1,%2 %3x%4 in a view of %5,%6 %7x%8")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(view.x())
        .arg(view.y())
        .arg(view.width())
        .arg(view.height());
}

// The windows with controls to focus, at the zooms a projector needs.
void addZoomedWindowRows()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("zoom");
    for (const int zoom : {150, 200, 300})
        for (const WindowId name : ui::kAllWindows)
            if (name != WindowId::About)
                QTest::addRow("%s at %d %%", qPrintable(windowName(name)), zoom) << name << zoom;
}

// Presses Ctrl and a key as a keyboard does: on a real X server through the
// server itself (xdotool, with the X name of the key), elsewhere through the
// window the focus is in. Either way the key meets Qt's window object first.
void pressWithCtrl(ui::Form& form, Qt::Key key, const char* xKey)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const int status = QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+%1").arg(QLatin1String(xKey))});
        QVERIFY2(status == 0, "xdotool could not press the key");
    } else {
        QTest::keyClick(form.windowHandle(), key, Qt::ControlModifier);
    }
}

// What the settings file holds for the zoom, as written: null where nothing is.
QVariant storedValue()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(ui::kSettingsName),
        QString::fromLatin1(ui::kSettingsName))
        .value(QString::fromLatin1(ui::kZoomKey));
}

void forgetStoredZoom()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(ui::kSettingsName),
        QString::fromLatin1(ui::kSettingsName))
        .remove(QString::fromLatin1(ui::kZoomKey));
}

// A scroll bar's parts as its style lays them out (after QScrollBar::initStyleOption).
QStyleOptionSlider optionOf(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

}  // namespace

class tst_ZoomRoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The session makes this test's own settings folder, which the starts share.
        Session s;
#ifndef Q_OS_WIN  // where the settings are the registry's
        QVERIFY(settingsFile().startsWith(QString::fromLocal8Bit(qgetenv(kOwnSettingsVariable))));
#endif
    }
    void cleanup()
    {
        ui::setZoomPercent(100);
        Session::settle();
    }
    void zoomedRectangleScrollsAndKeepsItsTitle();
    void zoomingAnOpenWindowKeepsItsTitle();
    void tabBringsTheHeadingsBack();
    void nothingScrollsAt100();
    void viewHoldsOnToTheRightEdge_data();
    void viewHoldsOnToTheRightEdge();
    void focusStaysInView_data();
    void focusStaysInView();
    void menuShowsItsButtonsWithTheLeastScroll();
    void clickScrollsIntoView();
    void wheelScrolls();
    void restoredWindowFitsTheScreen();
    void screenReadersFindWhatShows();
    void storedZoomStartsTheProgram_data();
    void storedZoomStartsTheProgram();
    void chosenZoomIsWhereTheNextStartBegins();
    void fitKeyPicksTheLargestStepThatFits_data();
    void fitKeyPicksTheLargestStepThatFits();
    void aboutStaysOnItsScreen_data();
    void aboutStaysOnItsScreen();
    void scrollBarsShowPlainly();
    void maximizedWindowFillsTheScreen_data();
    void maximizedWindowFillsTheScreen();
};

void tst_ZoomRoom::zoomedRectangleScrollsAndKeepsItsTitle()
{
    // 200 % on the most common school laptop, chosen with the keys.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    Session s;
    ui::Form* menu = openOnScreen(s, WindowId::Menu);
    QVERIFY(menu);
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(menu, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::zoomPercent(), 200);
    CLICK(s, *menu, ui::ControlName::parse("Command1"));
    Session::settle();
    ui::Form* rectangle = s.window(WindowId::Rectangle);
    QVERIFY(rectangle);
    QVERIFY(QTest::qWaitForWindowActive(rectangle));
    QTRY_COMPARE(rectangle->frameGeometry().size(), rectangle->screen()->availableGeometry().size());

    // The title is on the screen, and the window offers to scroll both ways.
    FIND_PLACE(title, *rectangle, "Label11");
    QVERIFY2(wholly(*rectangle, title), qPrintable(describe(*rectangle, title)));
    QVERIFY(rectangle->scroller().horizontalBar()->isVisible());
    QVERIFY(rectangle->scroller().verticalBar()->isVisible());

    // Tab reaches the back button, which is then wholly on the screen.
    FIND_WIDGET(back, *rectangle, "Command1");
    QVERIFY(!wholly(*rectangle, back->geometry()));
    for (int press = 0; press < 30 && QApplication::focusWidget() != back; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    QVERIFY2(wholly(*rectangle, back->geometry()), qPrintable(describe(*rectangle, back->geometry())));
}

// Zoomed open, a window keeps what was at the top of its view, as a browser
// does, instead of running after its first focus, the fact box at the
// bottom: four Ctrl + Plus, pressed as a keyboard does, through the window,
// show its title, and the same view as the window opened at 200 %.
void tst_ZoomRoom::zoomingAnOpenWindowKeepsItsTitle()
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    QPoint zoomed;
    {
        Session s;
        ui::Form* rectangle = openOnScreen(s, WindowId::Rectangle);
        QVERIFY(rectangle);
        QVERIFY(QTest::qWaitForWindowActive(rectangle));
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(rectangle->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ui::zoomPercent(), 200);
        FIND_PLACE(title, *rectangle, "Label11");
        QVERIFY2(wholly(*rectangle, title), qPrintable(describe(*rectangle, title)));
        zoomed = rectangle->scroller().contentOrigin();
    }
    Session::settle();
    Session s;
    ui::Form* opened = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QCOMPARE(opened->scroller().contentOrigin(), zoomed);
}

// Scrolling to the focus favours where reading starts: once Tab has visited
// the back button at the far left, the area's first input box brings the
// heading "المساحة" back into view with it.
void tst_ZoomRoom::tabBringsTheHeadingsBack()
{
    ui::setZoomPercent(200);
    Session s;
    ui::Form* rectangle = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(rectangle);
    QVERIFY(QTest::qWaitForWindowActive(rectangle));
    for (const char* to : {"Command1", "Text4"}) {
        FIND_WIDGET(control, *rectangle, controlNamed(to));
        for (int press = 0; press < 30 && QApplication::focusWidget() != control; ++press)
            QTest::keyClick(rectangle->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
    }
    FIND_PLACE(heading, *rectangle, "Label4(0)");
    QVERIFY2(wholly(*rectangle, heading), qPrintable(describe(*rectangle, heading)));
}

void tst_ZoomRoom::nothingScrollsAt100()
{
    for (const WindowId name : ui::kAllWindows) {
        Session s;
        ui::Form* form = openOnScreen(s, name);
        QVERIFY(form);
        QVERIFY2(form->scroller().contentOrigin().isNull(), qPrintable(windowName(name)));
        QVERIFY(form->scroller().horizontalBar()->isHidden());
        QVERIFY(form->scroller().verticalBar()->isHidden());
        QCOMPARE(form->scroller().view(), form->rect());
    }
}

void tst_ZoomRoom::viewHoldsOnToTheRightEdge_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArrayList>("headings");
    // The window's headings: "المساحة", "المحيط" and "هل تعلم؟؟".
    QTest::newRow("rectangle") << WindowId::Rectangle << QByteArrayList{"Label4(0)", "Label4(1)", "Label4(2)"};
    QTest::newRow("parallelogram") << WindowId::Parallelogram << QByteArrayList{"Label4(0)", "Label4(1)", "Label4(2)"};
}

void tst_ZoomRoom::viewHoldsOnToTheRightEdge()
{
    // At 300 % the view shows the right part of what is three times too wide
    // for it: the title and the headings, where a right-to-left reader starts.
    QFETCH(WindowId, name);
    QFETCH(QByteArrayList, headings);
    ui::setZoomPercent(300);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    const ui::WindowScroller& scroller = form->scroller();
    QVERIFY(scroller.horizontalBar()->isVisible());
    // The horizontal bar starts at the right, as the view does.
    QCOMPARE(scroller.horizontalBar()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(scroller.horizontalBar()->value(), 0);
    QCOMPARE(scroller.contentOrigin().x() + form->contentSize(300).width(), scroller.view().right() + 1);
    // The title shows whole; the headings further down stand within the view's width.
    FIND_PLACE(title, *form, "Label11");
    QVERIFY(wholly(*form, title));
    for (const QByteArray& heading : headings) {
        FIND_PLACE(place, *form, heading);
        QVERIFY2(scroller.view().left() <= place.left() && place.right() <= scroller.view().right(), heading.constData());
    }
}

void tst_ZoomRoom::focusStaysInView_data()
{
    addZoomedWindowRows();
}

void tst_ZoomRoom::focusStaysInView()
{
    // The first focus, then every control Tab and Shift + Tab reach, with room around it.
    QFETCH(WindowId, name);
    QFETCH(int, zoom);
    ui::setZoomPercent(zoom);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    const int margin = zoom * 12 / 100;
    const auto inView = [&](QWidget* focus) {
        const QRect around = focus->geometry().adjusted(-margin, -margin, margin, margin);
        const QRect content(form->scroller().contentOrigin(), form->contentSize(zoom));
        return wholly(*form, focus->geometry()) && form->scroller().view().contains(around.intersected(content));
    };
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first && first->window() == form);
    QVERIFY2(inView(first), qPrintable(first->objectName() + u' ' + describe(*form, first->geometry())));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == form);
            QVERIFY2(inView(focus), qPrintable(focus->objectName() + u' ' + describe(*form, focus->geometry())));
            QVERIFY(!qobject_cast<QScrollBar*>(focus));
            if (focus == first)
                break;
        }
    }
}

void tst_ZoomRoom::menuShowsItsButtonsWithTheLeastScroll()
{
    // Every figure button stands in the menu's left column, while its picture
    // reaches right: at 200 % on this screen no button shows from the right
    // edge. The first button comes into view, since a pupil must see what
    // the keys reach, and the view goes no further left than that takes; the
    // picture's right edge is what gives way, and the words under its title
    // still show whole.
    ui::setZoomPercent(200);
    Session s;
    ui::Form* menu = openOnScreen(s, WindowId::Menu);
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    const ui::WindowScroller& scroller = menu->scroller();
    QVERIFY(scroller.horizontalBar()->isVisible());
    FIND_WIDGET(first, *menu, "Command1");
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY2(wholly(*menu, first->geometry()), qPrintable(describe(*menu, first->geometry())));
    const int margin = 200 * 12 / 100;
    QCOMPARE(scroller.view().left(), first->geometry().left() - margin);
    FIND_PLACE(description, *menu, "Label2");
    QVERIFY(wholly(*menu, description));
}

void tst_ZoomRoom::clickScrollsIntoView()
{
    // A box half out of view, clicked where it shows, comes wholly into view.
    ui::setZoomPercent(300);
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
    const ui::WindowScroller& scroller = form->scroller();
    FIND_WIDGET(box, *form, "Text5");
    QScrollBar* across = scroller.horizontalBar();
    // Scrolled so that the box's right half shows at the view's left edge, its row in view.
    const QPoint inContent = box->pos() - scroller.contentOrigin();
    scroller.verticalBar()->setValue(inContent.y() - box->height());
    across->setValue(across->maximum() - (inContent.x() + box->width() / 2));
    const QRect shows = box->geometry().intersected(scroller.view());
    QVERIFY(!shows.isEmpty() && shows != box->geometry());
    // The press gives the focus; the view follows once the click is over,
    // so that the release ends the click on the control it began on.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFrom(form, shows.center()));
    QCOMPARE(QApplication::focusWidget(), box);
    QTRY_VERIFY2(wholly(*form, box->geometry()), qPrintable(describe(*form, box->geometry())));
}

void tst_ZoomRoom::wheelScrolls()
{
    ui::setZoomPercent(300);
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Square);
    QVERIFY(form);
    const ui::WindowScroller& scroller = form->scroller();
    QScrollBar* down = scroller.verticalBar();
    QScrollBar* across = scroller.horizontalBar();
    down->setValue(0);
    across->setValue(0);
    // Over a label, which is painted by the window, and over a box.
    const auto turn = [&](QWidget* over, QPoint delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = QRectF(over->rect()).center();
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, delta, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    FIND_WIDGET(box, *form, "Text4");
    turn(box, {0, -120}, Qt::NoModifier);
    QVERIFY(down->value() > 0);
    QCOMPARE(across->value(), 0);
    const int downBy = down->value();
    turn(form->childAt(scroller.view().center()), {0, -120}, Qt::NoModifier);
    QCOMPARE(down->value(), 2 * downBy);
    // Shift + wheel down goes on to the left, as the reading does.
    const QPoint originBefore = scroller.contentOrigin();
    turn(box, {0, -120}, Qt::ShiftModifier);
    QCOMPARE(down->value(), 2 * downBy);
    QVERIFY(across->value() > 0);
    QVERIFY(scroller.contentOrigin().x() > originBefore.x());
    // Up again, all the way.
    for (int notch = 0; notch < 40; ++notch)
        turn(box, {0, 120}, Qt::NoModifier);
    QCOMPARE(down->value(), 0);
    // A wheel the zoom takes is not a scroll.
    turn(box, {0, -120}, Qt::ControlModifier);
    QCOMPARE(ui::zoomPercent(), 250);
}

void tst_ZoomRoom::restoredWindowFitsTheScreen()
{
    // Restored at 150 %, a figure window stays on its screen and scrolls to
    // what its client area does not show; it is never cut at the screen's edge.
    ui::setZoomPercent(150);
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    form->showNormal();
    QTRY_VERIFY(!form->isMaximized());
    const QRect room = form->screen()->availableGeometry();
    QTRY_VERIFY2(room.contains(form->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(form->frameGeometry().x()).arg(form->frameGeometry().y()).arg(form->frameGeometry().width()).arg(form->frameGeometry().height())));
    QVERIFY(form->scroller().horizontalBar()->isVisible());
    QVERIFY(form->scroller().verticalBar()->isVisible());
    QVERIFY(wholly(*form, QApplication::focusWidget()->geometry()));
    // Its title can be scrolled to, and its back button, at the other end, reached.
    form->scroller().horizontalBar()->setValue(0);
    form->scroller().verticalBar()->setValue(0);
    FIND_PLACE(title, *form, "Label11");
    QVERIFY(wholly(*form, title));
    FIND_WIDGET(back, *form, "Command1");
    back->setFocus();
    QVERIFY2(wholly(*form, back->geometry()), qPrintable(describe(*form, back->geometry())));
}

void tst_ZoomRoom::screenReadersFindWhatShows()
{
    // While scrolled, what a screen reader reads stands where it shows; the
    // bars are not among what it reads, and no pane was put around the controls.
    ui::setZoomPercent(200);
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    form->screenReaderStarted();  // as when a screen reader starts listening
    QVERIFY(!form->scroller().contentOrigin().isNull());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    int labels = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QVERIFY(child->role() != QAccessible::ScrollBar);
        QCOMPARE(child->object()->parent(), form);
        if (child->role() != QAccessible::StaticText)
            continue;
        ++labels;
        const QString name = child->object()->objectName();
        FIND_PLACE(placed, *form, name.toLatin1());
        QCOMPARE(child->rect(), QRect(form->mapToGlobal(placed.topLeft()), placed.size()));
    }
    QVERIFY(labels > 20);
}

void tst_ZoomRoom::storedZoomStartsTheProgram_data()
{
#ifdef Q_OS_WIN
    QSKIP("The rows are the bytes of the settings file; Windows keeps the zoom in the registry instead, "
          "where tst_windowsdesktop stores garbage and chosenZoomIsWhereTheNextStartBegins starts again.");
#endif
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("zoom");
    const auto zoomOf = [](const char* value) { return QByteArray("[General]\nzoomPercent=") + value + '\n'; };
    QTest::newRow("nothing stored") << QByteArray() << 100;
    QTest::newRow("125") << zoomOf("125") << 125;
    QTest::newRow("200") << zoomOf("200") << 200;
    QTest::newRow("300") << zoomOf("300") << 300;
    QTest::newRow("100") << zoomOf("100") << 100;
    QTest::newRow("no number") << zoomOf("huge") << 100;
    QTest::newRow("empty") << zoomOf("") << 100;
    QTest::newRow("beyond the steps") << zoomOf("400") << 100;
    QTest::newRow("below the steps") << zoomOf("50") << 100;
    QTest::newRow("zero") << zoomOf("0") << 100;
    QTest::newRow("negative") << zoomOf("-200") << 100;
    QTest::newRow("between two steps") << zoomOf("110") << 100;
    QTest::newRow("beyond any int") << zoomOf("200000000000000000000") << 100;
    QTest::newRow("with a percent sign") << zoomOf("200 %") << 100;
    QTest::newRow("a fraction") << zoomOf("200.5") << 100;
    QTest::newRow("a list") << zoomOf("200, 300") << 100;
    QTest::newRow("a variant") << zoomOf("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)") << 100;
    QTest::newRow("another key only") << QByteArray("[General]\nzoom=200\n") << 100;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01zoomPercent\n=\xff\x80", 15) << 100;
    QTest::newRow("a folder instead of the file") << kFolderInstead << 100;
}

void tst_ZoomRoom::storedZoomStartsTheProgram()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, zoom);
    const QString file = settingsFile();
    QFile::remove(file);
    QDir(file).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (stored == kFolderInstead) {
        QVERIFY(QDir().mkpath(file));
    } else if (!stored.isNull()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(stored), stored.size());
    }
    const Start start = startAgain();
    QVERIFY2(start.ran, qPrintable(start.failure));
    QCOMPARE(start.zoom, zoom);
    QCOMPARE(start.exitButton, exitButtonAt(zoom));
    QDir(file).removeRecursively();
    QFile::remove(file);
}

void tst_ZoomRoom::chosenZoomIsWhereTheNextStartBegins()
{
    QFile::remove(settingsFile());
    {
        Session s;
        ui::Form& menu = s.open(WindowId::Menu);
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(&menu, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ui::zoomPercent(), 200);
    }
    Start start = startAgain();
    QVERIFY2(start.ran, qPrintable(start.failure));
    QCOMPARE(start.zoom, 200);
    QCOMPARE(start.exitButton, exitButtonAt(200));

    // Back to 100 % is a choice too.
    {
        Session s;
        ui::Form& rectangle = s.open(WindowId::Rectangle);
        FIND_WIDGET(length, rectangle, "Text4");
        QTest::keyClick(length, Qt::Key_0, Qt::ControlModifier);
    }
    start = startAgain();
    QVERIFY2(start.ran, qPrintable(start.failure));
    QCOMPARE(start.zoom, 100);
}

void tst_ZoomRoom::fitKeyPicksTheLargestStepThatFits_data()
{
    // On a 1366 × 768 screen: the menu's picture is 800 × 600, the rectangle
    // window 393 × 545 with its controls, the about window 298 × 199 with its
    // 300 × 200 picture. Where a window manager draws a title bar, the menu
    // has 20 pixels less room than offscreen, and 125 % no longer fits it.
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("from");
    QTest::newRow("menu, from 100 %") << WindowId::Menu << 100;
    QTest::newRow("menu, from 300 %") << WindowId::Menu << 300;
    QTest::newRow("rectangle") << WindowId::Rectangle << 200;
    QTest::newRow("parallelogram") << WindowId::Parallelogram << 100;
    QTest::newRow("about") << WindowId::About << 100;
}

void tst_ZoomRoom::fitKeyPicksTheLargestStepThatFits()
{
    // Judged by what shows: nothing to scroll at the step chosen, and
    // something one step further, whatever frame the desktop draws.
    QFETCH(WindowId, name);
    QFETCH(int, from);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    ui::setZoomPercent(from);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    // Sent as a keyboard sends it, and stored even where the step stays.
    forgetStoredZoom();
    QVERIFY(QTest::qWaitForWindowActive(form));
    pressWithCtrl(*form, Qt::Key_9, "9");
    QTRY_VERIFY(storedValue().isValid());
    const int fitting = ui::zoomPercent();
    QCOMPARE(ui::storedZoomPercent(), fitting);
    const auto scrolls = [&] {
        return form->scroller().horizontalBar()->isVisible() || form->scroller().verticalBar()->isVisible();
    };
    QTRY_VERIFY2(!scrolls(), qPrintable(QStringLiteral("at %1 %").arg(fitting)));
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
    if (fitting == ui::kZoomSteps[std::size(ui::kZoomSteps) - 1])
        return;
    pressWithCtrl(*form, Qt::Key_Plus, "plus");
    QTRY_VERIFY(ui::zoomPercent() > fitting);
    QTRY_COMPARE(ui::storedZoomPercent(), ui::zoomPercent());
    QTRY_VERIFY2(scrolls(), qPrintable(QStringLiteral("at %1 %").arg(ui::zoomPercent())));
}

void tst_ZoomRoom::aboutStaysOnItsScreen_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("openedZoomed");
    for (const int zoom : {100, 200, 300})
        for (const bool openedZoomed : {true, false})
            QTest::addRow("%d %%, %s", zoom, openedZoomed ? "opened at it" : "zoomed open") << zoom << openedZoomed;
}

void tst_ZoomRoom::aboutStaysOnItsScreen()
{
    // On whatever screen this runs on: centred over the menu, frame and all,
    // where it fits; else as large as the screen's free area, scrolling.
    QFETCH(int, zoom);
    QFETCH(bool, openedZoomed);
    Session s;
    ui::Form* menu = openOnScreen(s, WindowId::Menu);
    QVERIFY(menu);
    if (openedZoomed)
        ui::setZoomPercent(zoom);
    CLICK(s, *menu, ui::ControlName::parse("Command5"));
    ui::Form* about = s.window(WindowId::About);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    if (!openedZoomed)
        ui::setZoomPercent(zoom);
    const QRect room = about->screen()->availableGeometry();
    const auto where = [&] {
        const QRect frame = about->frameGeometry();
        return QStringLiteral("%1,%2 %3x%4 on %5x%6")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(room.width())
            .arg(room.height());
    };
    QTRY_VERIFY2(room.contains(about->frameGeometry()), qPrintable(where()));
    const QSize frame = about->frameGeometry().size() - about->geometry().size();
    const QSize whole = about->contentSize(zoom) + frame;
    const bool scrolls = about->scroller().horizontalBar()->isVisible() || about->scroller().verticalBar()->isVisible();
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        const QPoint off = about->frameGeometry().center() - menu->frameGeometry().center();
        QTRY_VERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1, qPrintable(where()));
        QVERIFY(!scrolls);
    } else {
        QVERIFY2(scrolls, qPrintable(where()));
    }
}

void tst_ZoomRoom::scrollBarsShowPlainly()
{
    // At 100 % the platform's width; at 300 % three times it, with a handle
    // that stands out from its groove by WCAG's 3:1 for what is no text.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const int platform = fusion->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const int zoom : {100, 300}) {
        ui::setZoomPercent(zoom);
        Session s;
        ui::Form* menu = openOnScreen(s, WindowId::Menu);
        QVERIFY(menu);
        const ui::WindowScroller& scroller = menu->scroller();
        QCOMPARE(menu->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller.verticalBar()),
            (platform * zoom + 99) / 100);
        if (zoom == 100)
            continue;
        for (QScrollBar* bar : {scroller.verticalBar(), scroller.horizontalBar()}) {
            QVERIFY(bar->isVisible());
            const int across = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
            QVERIFY2(across >= platform * zoom / 100, qPrintable(QStringLiteral("%1 pixels").arg(across)));
            const QStyleOptionSlider option = optionOf(*bar);
            const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            // The groove where the handle is not: beyond its far end.
            const QPoint free = bar->orientation() == Qt::Vertical
                ? QPoint(groove.center().x(), (handle.bottom() + groove.bottom()) / 2)
                : QPoint((groove.left() + handle.left()) / 2, groove.center().y());
            QVERIFY(groove.contains(free) && !handle.contains(free));
            const QImage image = bar->grab().toImage();
            const QColor handleColour = image.pixelColor(handle.center()), grooveColour = image.pixelColor(free);
            QVERIFY2(contrast(handleColour, grooveColour) >= 3.0,
                qPrintable(QStringLiteral("%1 on %2").arg(handleColour.name(), grooveColour.name())));
        }
    }
}

void tst_ZoomRoom::maximizedWindowFillsTheScreen_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::newRow("menu") << WindowId::Menu;
    QTest::newRow("rectangle") << WindowId::Rectangle;
}

void tst_ZoomRoom::maximizedWindowFillsTheScreen()
{
    // Where no window manager runs (a kiosk session) nothing honours the
    // request to maximize: the window must not stay at its 100 % client size.
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect room = form.screen()->availableGeometry();
    QTRY_COMPARE(form.frameGeometry().size(), room.size());
    QVERIFY(room.contains(form.frameGeometry()));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && std::strcmp(argv[1], kStartArgument) == 0)
        return reportMenuAtStart();
    tst_ZoomRoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoomroom.moc"
