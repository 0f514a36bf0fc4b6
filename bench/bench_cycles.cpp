// SPDX-License-Identifier: GPL-2.0-or-later
// Prints whether going round menu → figure window → menu leaves memory behind.
// A cycle presses a figure button of the menu, types two lengths into the
// figure window, presses its area button, then its back button, and lets the
// event loop paint and delete what was unloaded. Each of the four figure
// windows gets its own run of cycles; the figure is the growth of the resident
// set from the end of a run's first cycle to the end of its last, and it
// should stay within 2 MiB over 1,000 cycles. (The first visit of a window
// pays once for its fonts, picture and glyphs; that is not growth.)
//
// glibc raises its threshold for serving large blocks from mmap the first time
// such a block is freed, so from the second cycle on the window pictures and
// backing stores stay in the heap: the resident set steps up once, by about
// 5 MiB, and stays flat after that. That step is the allocator's policy, not
// memory the program keeps, so the threshold is pinned at its initial 128 KiB
// here; --glibc-default leaves it free and shows the step.
//
// Usage: bench_cycles [--cycles N] [--glibc-default]
// (the offscreen platform unless QT_QPA_PLATFORM says otherwise)

#include "app/navigator.h"
#include "app/startup.h"
#include "ui/form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using ui::WindowId;

namespace {

constexpr long kAllowedGrowthKiB = 2048;

// Resident set of this process now, in KiB.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_cycles: %s\n", what);
    std::exit(2);
}

// Lets the event loop run as after a user's click: paint what was shown and
// delete what was unloaded.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void press(const app::Navigator& nav, WindowId window, ui::ControlName button)
{
    ui::Form* form = nav.window(window);
    if (!form)
        fail("a window that should be open is not");
    auto* widget = qobject_cast<QPushButton*>(form->widget(button));
    if (!widget)
        fail("no such button");
    widget->click();
}

void type(const app::Navigator& nav, WindowId window, ui::ControlName box, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(nav.window(window)->widget(box));
    if (!edit)
        fail("no such box");
    edit->setText(text);
}

// The menu's button for each figure window, and the figure window.
struct Figure {
    const char* title;
    ui::ControlName button;
    WindowId window;
};
constexpr std::array<Figure, 4> kFigures = {{
    {"rectangle", "Command1", WindowId::Rectangle},
    {"square", "Command2", WindowId::Square},
    {"rhombus", "Command3(0)", WindowId::Rhombus},
    {"parallelogram", "Command4", WindowId::Parallelogram},
}};

// The offscreen platform warns on every raise(), which every show calls.
QtMessageHandler g_qtMessages = nullptr;
void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        g_qtMessages(type, context, message);
}

void cycle(app::Navigator& nav, const Figure& figure, int n)
{
    press(nav, WindowId::Menu, figure.button);
    settle();
    type(nav, figure.window, "Text4", QString::number(n));
    type(nav, figure.window, "Text5", QStringLiteral("2.5"));
    press(nav, figure.window, "Command2");
    settle();
    press(nav, figure.window, "Command1");
    settle();
}

}  // namespace

int main(int argc, char* argv[])
{
    int cycles = 1000;
    bool pinThreshold = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc)
            cycles = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--glibc-default") == 0)
            pinThreshold = false;
        else
            fail("usage: bench_cycles [--cycles N] [--glibc-default]");
    }
#ifdef __GLIBC__
    if (pinThreshold)
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (cycles < 4)
        fail("--cycles wants a number of at least 4");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    g_qtMessages = qInstallMessageHandler(dropRaiseWarning);
    app::prepareApplication();

    app::Navigator nav(numeric::NumberFormat{u'.', u','});
    nav.setReporter([](ui::Form*, numeric::FaultKind) { fail("a click failed"); });
    nav.setOnEnd([] { fail("the program ended"); });
    nav.show(WindowId::Menu);
    settle();

    std::printf("resident after start-up: %ld KiB; %d cycles per window, growth allowed %ld KiB; mmap threshold %s\n",
        residentKiB(), cycles, kAllowedGrowthKiB, pinThreshold ? "pinned at 128 KiB" : "glibc's default");
    std::printf("%-14s %12s %12s %12s %12s %10s\n", "window", "cycle 1", "25 %", "50 %", "100 %", "growth");
    long growth = 0;
    for (const Figure& figure : kFigures) {
        cycle(nav, figure, 0);
        const long afterFirst = residentKiB();
        std::printf("%-14s %8ld KiB", figure.title, afterFirst);
        for (int n = 1; n < cycles; ++n) {
            cycle(nav, figure, n);
            if (n + 1 == cycles / 4 || n + 1 == cycles / 2)
                std::printf(" %8ld KiB", residentKiB());
        }
        const long last = residentKiB();
        std::printf(" %8ld KiB %+6ld KiB\n", last, last - afterFirst);
        growth = std::max(growth, last - afterFirst);
    }
    std::printf("largest growth: %+ld KiB: %s\n", growth, growth <= kAllowedGrowthKiB ? "within 2 MiB" : "EXCEEDED");
    return growth <= kAllowedGrowthKiB ? 0 : 1;
}
