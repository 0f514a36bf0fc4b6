// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/startup.h"

#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/appearance.h"
#include "ui/atspiwatch.h"
#include "ui/form.h"
#include "ui/hearagain.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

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
    ui::installZoomKeys();
    ui::installHearAgainKeys();
    // A reader started while the program runs hears the active window's words,
    // as one that ran before it did when the window opened.
    ui::watchForScreenReaderStart([] {
        ui::screenReaderStartedListening();
        if (auto* form = qobject_cast<ui::Form*>(QApplication::activeWindow()))
            form->hearAgain(ui::Form::HeardAgain::Window, form->focusWidget() ? form->focusWidget() : form);
    });
    // The zoom chosen in an earlier run, before the first window is built at it.
    ui::restoreZoom();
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
