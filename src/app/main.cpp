// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: show the main menu maximized and run the event loop until the
// exit button or the last closed window ends the program. The program reads
// no arguments or files of its own; its one setting, the zoom, is read in
// prepareApplication().

#include "app/failurereport.h"
#include "app/navigator.h"
#include "app/startup.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    app::prepareEnvironment();
    QApplication app(argc, argv);
    app::prepareApplication();

    app::Navigator navigator(app::numberFormatOf(QLocale::system()));
    navigator.setReporter(&app::showFailureReport);
    navigator.show(ui::WindowId::Menu);
    return QApplication::exec();
}
