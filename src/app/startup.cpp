// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/startup.h"

#include "app/failurereport.h"
#include "app/navigator.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/appearance.h"
#include "ui/atspiwatch.h"
#include "ui/hearagain.h"
#include "ui/openwindows.h"
#include "ui/scrolling.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {
namespace {

// The filters that see every event the application delivers before the
// object it is for, in one place, since the order matters. Qt asks the one
// installed last first, so they are installed here in the reverse of the
// order they are asked in:
//  1. the double-click guard: a press it holds back reaches nothing else, as
//     no press at all;
//  2. the zoom's keys and Ctrl + wheel, which are the zoom's wherever they
//     go, a text box included;
//  3. F2 and F3, told again from whichever control has the focus;
//  4. the scroll: a plain wheel turned and a button released over a window,
//     which only this one takes, last, as what nobody else wanted.
// Each takes what is its own and hands the rest on.
void installApplicationFilters()
{
    ui::installScrollRouting();
    ui::installHearAgainKeys();
    ui::installZoomKeys();
    installDoubleClickGuard();
}

}  // namespace

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Zelvani"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // The platform's own style varies between desktops; one fixed style keeps
    // every button face and text-box frame as the layouts expect.
    QApplication::setStyle(ui::createStyle());
    // The last-window rule is tested after whole click handlers, not by Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Qt's own words (a message box's button, a text box's context menu) in
    // Arabic, as everything else the pupil reads: Debian's, or on Windows the
    // ones compiled in. Without them they stay English; the program goes on.
    static QTranslator qtArabic;
    if (qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qtArabic.load(QStringLiteral("qtbase_ar"), QStringLiteral(":/translations")))
        QApplication::installTranslator(&qtArabic);
    ui::installFontSubstitutes();
    ui::installAccessibility();
    installApplicationFilters();
    ui::watchForScreenReaderStart(&tellLateReader);
    // The zoom chosen in an earlier run, before the first window is built at it.
    ui::restoreZoom();
}

void tellLateReader()
{
    ui::screenReaderStartedListening();
    QWidget* active = QApplication::activeWindow();
    const ui::OpenWindow* window = ui::OpenWindow::of(active);
    if (!window)
        return;
    QWidget* focus = active->focusWidget() ? active->focusWidget() : active;
    if (active == &window->windowWidget())
        ui::tellScreenReader(focus, ui::heardAgain(*window, ui::HeardAgain::Window));
    else
        ui::tellScreenReader(focus, reportWords(*active));  // nothing where it is no report
}

numeric::NumberFormat numberFormatOf(const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator of more than one UTF-16 unit cannot be typed as one key; keep the period then.
    numeric::NumberFormat format;
    if (decimal.size() == 1)
        format.decimalSeparator = decimal.front().unicode();
    if (group.size() == 1)
        format.groupSeparator = group.front().unicode();
    return format;
}

}  // namespace app
