// Start-up: show the main menu maximized and run the event loop until the
// exit button or the last closed window ends the program. The program reads
// no arguments, settings or files of its own.

#include "app/failurereport.h"
#include "app/navigator.h"
#include "ui/appearance.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvani"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // The platform's own style varies between desktops; one fixed style keeps
    // every button face and text-box frame as the layouts expect.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The last-window rule is tested after whole click handlers, not by Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    ui::installFontSubstitutes();

    app::Navigator navigator(app::systemNumberFormat());
    navigator.setReporter(&app::showFailureReport);
    navigator.show(ui::FormName::Form1);
    return QApplication::exec();
}
