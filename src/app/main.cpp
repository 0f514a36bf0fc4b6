// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: show the main menu maximized and run the event loop until the
// exit button or the last closed window ends the program. The program reads
// no arguments, settings or files of its own.

#include "app/failurereport.h"
#include "app/navigator.h"
#include "app/startup.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::prepareApplication();

    app::Navigator navigator(app::numberFormatOf(QLocale::system()));
    navigator.setReporter(&app::showFailureReport);
    navigator.show(ui::WindowId::Menu);
    return QApplication::exec();
}
