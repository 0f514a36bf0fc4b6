// SPDX-License-Identifier: GPL-2.0-or-later
// Prints what the program's windows cost a pupil in time and memory, each
// beside a bare Qt Widgets window holding one label, measured in the same run
// on the same platform. The ratios are the figures to watch; the absolute
// times move with the machine and with whatever else it is doing.
//
//   start-up     process start to the first complete frame of the maximized
//                menu, one fresh process per repetition;
//   navigation   a figure button's click to the figure window's first complete
//                frame, and its back button's click to the new menu's; also
//                the first such step of a fresh process, before the figure
//                windows' fonts have been loaded;
//   calculation  an OK button's click to the end of the frame that paints its
//                result;
//   zoom         a zoom key (Ctrl + Plus or Ctrl + Minus, stepping 100 % to
//                300 % and back) to the first complete frame of every open
//                window: the menu with the about window over it, and the
//                rectangle, the window with the most controls;
//   memory       peak resident memory of a whole session that visits every
//                window, again one fresh process per repetition.
//
// "Complete frame" means: the window is exposed, and every visible widget in it
// (the canvas with the picture and every label, line and shape, each box, each
// button) has received a paint event since the measurement began and since its
// last resize; the frame ends when the update cycle that painted the last of
// them has returned to the event loop, that is after Qt has flushed the
// backing store to the platform. Widgets Qt never paints do not count: one
// outside its window (a window the desktop did not maximize), one hidden
// behind a child that paints all its pixels, and the label stand-ins for
// screen readers, which take no paint events. A calculation's frame is the
// first update cycle after the click; the benchmark checks that every box and
// label the click changed was painted in it.
//
// Start-up is timed from just before the parent spawns the child (the clock is
// CLOCK_MONOTONIC, the same in both), so it includes exec, dynamic linking,
// QApplication, fonts, the picture, building the menu and its first frame.
// The child sets itself up as main() does.
//
// Usage: bench_gui [--repetitions N]   (the platform is Qt's: QT_QPA_PLATFORM)

#include "app/failurereport.h"
#include "app/navigator.h"
#include "app/startup.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/zoom.h"
#include "windows/formdefinitions.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using ui::WindowId;

namespace {

// CLOCK_MONOTONIC is one clock for the whole machine, so a child's reading can
// be subtracted from the moment its parent spawned it.
std::int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Peak resident set of this process so far, in KiB.
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile90(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(std::ceil(0.9 * double(values.size()))) - 1)];
}

// The offscreen platform warns on every raise(), which the navigator calls on
// every show; the warning says nothing about speed and buries the figures.
QtMessageHandler g_qtMessages = nullptr;
void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        g_qtMessages(type, context, message);
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_gui: %s\n", what);
    std::fflush(stderr);
    std::_Exit(2);
}

// ---------------------------------------------------------------------------
// Knowing when a frame is on the screen

class FrameWatch : public QObject {
public:
    FrameWatch() { QCoreApplication::instance()->installEventFilter(this); }

    // What counts from now on is what is painted after this call.
    void arm() { m_painted.clear(); }
    bool painted(const QWidget* widget) const { return m_painted.contains(widget); }

    // Runs the event loop until `done` holds at the end of an update cycle and
    // returns that moment. `done` is asked once per cycle that painted anything.
    std::int64_t waitUntil(const std::function<bool()>& done)
    {
        QEventLoop loop;
        bool timedOut = false;
        m_done = &done;
        m_loop = &loop;
        m_doneAt = 0;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timeout.start(10'000);
        loop.exec();
        m_done = nullptr;
        m_loop = nullptr;
        if (timedOut)
            fail("a window was not painted within 10 s");
        return m_doneAt;
    }

    // Every visible widget of the window has been painted since arm() and since
    // its last resize, except where a child that paints all its pixels hides it
    // and where it takes no paint events at all.
    bool completeFrame(const QWidget* window) const
    {
        if (!window || !window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
        auto done = [this](const QWidget* widget) {
            if (!widget->isVisible() || widget->visibleRegion().isEmpty() || !widget->updatesEnabled() || painted(widget))
                return true;
            const auto children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            return std::any_of(children.begin(), children.end(), [&](const QWidget* child) {
                return child->isVisible() && child->testAttribute(Qt::WA_OpaquePaintEvent) && painted(child)
                    && child->geometry().contains(widget->rect());
            });
        };
        if (!done(window))
            return false;
        const auto children = window->findChildren<QWidget*>();
        return std::all_of(children.begin(), children.end(), done);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            m_painted.insert(static_cast<QWidget*>(watched));
            if (!m_checkPosted) {
                // Queued, so it runs once the whole update cycle (paint and flush) is over.
                m_checkPosted = true;
                QMetaObject::invokeMethod(this, &FrameWatch::check, Qt::QueuedConnection);
            }
            break;
        case QEvent::Resize:
            m_painted.remove(static_cast<QWidget*>(watched));  // what it showed is stale
            break;
        default:
            break;
        }
        return false;
    }

private:
    void check()
    {
        m_checkPosted = false;
        if (m_loop && m_doneAt == 0 && (*m_done)()) {
            m_doneAt = nowNs();
            m_loop->quit();
        }
    }

    QSet<const QWidget*> m_painted;
    const std::function<bool()>* m_done = nullptr;
    QEventLoop* m_loop = nullptr;
    std::int64_t m_doneAt = 0;
    bool m_checkPosted = false;
};

// A left click in the middle of a widget, delivered as the window system would.
void click(QWidget* widget)
{
    if (!widget)
        fail("no such button");
    // Event times a second apart, as a pupil's clicks are: the navigator
    // takes two clicks within a double-click interval for a double click and
    // keeps its second half from a window the first one opened.
    static quint64 eventTime = 0;
    eventTime += 1000;
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(eventTime);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(eventTime + 100);
    QApplication::sendEvent(widget, &release);
}

// ---------------------------------------------------------------------------
// The program and the baseline

// The application set-up of the program's main().
void setUpProgram()
{
    app::prepareApplication();
}

// The program's first window, shown as main() shows it.
void showMenu(app::Navigator& navigator)
{
    navigator.show(WindowId::Menu);
}

std::unique_ptr<app::Navigator> newNavigator()
{
    auto navigator = std::make_unique<app::Navigator>(app::numberFormatOf(QLocale::system()));
    navigator->setReporter(&app::showFailureReport);
    return navigator;
}

// The bare window every figure is compared with: the menu's size (maximized), one label.
std::unique_ptr<QWidget> newBaselineWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* label = new QLabel(QStringLiteral("Hello"), window.get());
    label->move(20, 20);
    window->showMaximized();
    return window;
}

struct Figure {
    const char* name;
    WindowId form;
    ui::ControlName menuButton;
};

const std::array<Figure, 4> kFigures{{
    {"rectangle", WindowId::Rectangle, {"Command1", -1}},
    {"square", WindowId::Square, {"Command2", -1}},
    {"rhombus", WindowId::Rhombus, {"Command3", 0}},
    {"parallelogram", WindowId::Parallelogram, {"Command4", -1}},
}};

// Every figure window has the same five buttons.
constexpr ui::ControlName kBack{"Command1", -1};
constexpr ui::ControlName kAreaOk{"Command2", -1};
constexpr ui::ControlName kPerimeterOk{"Command4", -1};

// Types a number into every box the pupil can type into, without moving the focus.
void fillInputs(ui::Form& form, const QString& number)
{
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (!edit->isReadOnly()) {
            edit->selectAll();
            edit->insert(number);
        }
}

// Lets every pending update and deferred deletion run, untimed.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The first menu, painted, then a pause as long as a pupil's before the first
// click: whatever the platform does once a window is up (window manager, bus
// replies) is over by then.
void showMenuAndPause(FrameWatch& watch, app::Navigator& navigator)
{
    watch.arm();
    showMenu(navigator);
    watch.waitUntil([&] { return watch.completeFrame(navigator.window(WindowId::Menu)); });
    QEventLoop idle;
    QTimer::singleShot(500, &idle, &QEventLoop::quit);
    idle.exec();
    settle();
}

// ---------------------------------------------------------------------------
// Child processes: each prints one line "<monotonic ns at first frame> <peak KiB>"

int startupChild(int argc, char** argv, bool program)
{
    if (program)
        app::prepareEnvironment();
    QApplication app(argc, argv);
    std::unique_ptr<app::Navigator> navigator;
    std::unique_ptr<QWidget> baseline;
    if (program) {
        setUpProgram();
        navigator = newNavigator();
    }
    FrameWatch watch;
    QWidget* window = nullptr;
    if (program) {
        showMenu(*navigator);
        window = navigator->window(WindowId::Menu);
    } else {
        baseline = newBaselineWindow();
        window = baseline.get();
    }
    const std::int64_t end = watch.waitUntil([&] { return watch.completeFrame(window); });
    std::printf("%lld %ld\n", static_cast<long long>(end), peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);  // how the process ends is not measured; skip tearing it down
}

// A whole session: start, every figure with both calculators, back to the
// menu after each, the about window opened and closed.
int memoryChild(int argc, char** argv)
{
    app::prepareEnvironment();
    QApplication app(argc, argv);
    setUpProgram();
    auto navigator = newNavigator();
    FrameWatch watch;
    auto showAndWait = [&](WindowId name, const std::function<void()>& action) {
        watch.arm();
        action();
        watch.waitUntil([&] { return watch.completeFrame(navigator->window(name)); });
    };
    showAndWait(WindowId::Menu, [&] { showMenu(*navigator); });
    for (const Figure& figure : kFigures) {
        showAndWait(figure.form, [&] { click(navigator->window(WindowId::Menu)->widget(figure.menuButton)); });
        ui::Form& form = *navigator->window(figure.form);
        fillInputs(form, QStringLiteral("12"));
        for (ui::ControlName ok : {kAreaOk, kPerimeterOk}) {
            click(form.widget(ok));
            settle();
        }
        showAndWait(WindowId::Menu, [&] { click(form.widget(kBack)); });
        settle();
    }
    showAndWait(WindowId::About, [&] { click(navigator->window(WindowId::Menu)->widget({"Command5", -1})); });
    navigator->window(WindowId::About)->close();
    settle();
    std::printf("%lld %ld\n", static_cast<long long>(nowNs()), peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

struct ChildResult {
    double milliseconds;  // from spawn to the moment the child reported
    double reportedMilliseconds;  // the child's first number, read as a duration
    double peakMiB;
};

// Spawns this very program in a child mode and reads its one line.
ChildResult runChild(const char* mode, const char* kind)
{
    int out[2];
    if (pipe(out) != 0)
        fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>("bench_gui"), const_cast<char*>(mode), const_cast<char*>(kind), nullptr};
    // The path, not /proc/self/exe itself: under valgrind that link names valgrind.
    static const std::string self = [] {
        char path[4096];
        const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        return n > 0 ? std::string(path, std::size_t(n)) : std::string("/proc/self/exe");
    }();
    pid_t pid = 0;
    const std::int64_t start = nowNs();
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ) != 0)
        fail("cannot start a child process");
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long end = 0;
    long peak = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(text.c_str(), "%lld %ld", &end, &peak) != 2)
        fail("a child process failed");
    return {double(end - start) / 1e6, double(end) / 1e6, double(peak) / 1024.0};
}

// ---------------------------------------------------------------------------
// The report

struct Row {
    std::string what;
    std::vector<double> samples;  // ms, or MiB for memory
};

void printRow(const Row& row, const char* unit)
{
    std::printf("  %-34s %9.3f %9.3f %9.3f %s  (n=%zu)\n", row.what.c_str(), median(row.samples), row.samples.front(),
        percentile90(row.samples), unit, row.samples.size());
}

struct Verdicts {
    int missed = 0;
    void check(const std::string& what, double value, const char* op, double target, const char* unit, bool ok)
    {
        std::printf("  %-52s %9.3f %-3s %s %9.3f %-3s %s\n", what.c_str(), value, unit, op, target, unit, ok ? "PASS" : "MISS");
        if (!ok)
            ++missed;
    }
};

double loadAverage()
{
    double load[1] = {NAN};
    getloadavg(load, 1);
    return load[0];
}

// The timed steps are functions of their own so that a profiler can be told
// to count only them (valgrind --tool=callgrind --toggle-collect='*timed*').

// Milliseconds from a click on `button` of window `from` to the first complete frame of window `to`.
[[gnu::noinline]] double timedClick(FrameWatch& watch, app::Navigator& navigator, WindowId from, ui::ControlName button,
    WindowId to)
{
    watch.arm();
    const std::int64_t start = nowNs();
    click(navigator.window(from)->widget(button));
    const std::int64_t end = watch.waitUntil([&] { return watch.completeFrame(navigator.window(to)); });
    return double(end - start) / 1e6;
}

// Milliseconds from an OK click to the end of the update cycle that paints its result.
[[gnu::noinline]] double timedCalculation(FrameWatch& watch, ui::Form& form, ui::ControlName ok)
{
    // What every control shows, to find afterwards what the click changed.
    const auto& rows = form.layout().controls;
    auto shown = [&] {
        std::vector<QString> texts;
        for (std::size_t i = 0; i < rows.size(); ++i)
            texts.push_back(rows[i].kind == ui::ControlKind::TextBox ? form.text(ui::BoxControl{{rows[i].control, int(i)}})
                                                                     : form.currentCaption(int(i)));
        return texts;
    };
    const std::vector<QString> before = shown();

    watch.arm();
    const std::int64_t start = nowNs();
    click(form.widget(ok));
    // The click's updates are all pending now; the first cycle paints them all.
    const std::int64_t end = watch.waitUntil([] { return true; });

    const std::vector<QString> after = shown();
    const QWidget* canvas = form.findChild<QWidget*>(QStringLiteral("canvas"));
    bool changed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (before[i] == after[i])
            continue;
        changed = true;
        const QWidget* painter = rows[i].kind == ui::ControlKind::TextBox ? form.widget(rows[i].control) : canvas;
        if (!painter->visibleRegion().isEmpty() && !watch.painted(painter))
            fail("a calculator's result was not painted in the first frame after its click");
    }
    if (!changed)
        fail("a calculator's click changed nothing; the measurement would be empty");
    return double(end - start) / 1e6;
}

// Milliseconds from a zoom key to the first complete frame of every open window.
[[gnu::noinline]] double timedZoomStep(FrameWatch& watch, app::Navigator& navigator, Qt::Key key)
{
    std::vector<QWidget*> open;
    for (const WindowId id : ui::kAllWindows)
        if (ui::Form* form = navigator.window(id))
            open.push_back(form);
    // Where a pupil's key goes; a window the desktop has not activated takes it itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : open.back();
    watch.arm();
    const std::int64_t start = nowNs();
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(target, &press);
    const std::int64_t end = watch.waitUntil(
        [&] { return std::all_of(open.begin(), open.end(), [&](QWidget* w) { return watch.completeFrame(w); }); });
    return double(end - start) / 1e6;
}

// Steps the zoom up to its top and back down to 100 %, `cycles` times.
Row zoomSteps(const char* what, FrameWatch& watch, app::Navigator& navigator, int cycles)
{
    Row row{what, {}};
    constexpr int kSteps = int(std::size(ui::kZoomSteps)) - 1;
    for (int i = 0; i < cycles; ++i)
        for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus})
            for (int step = 0; step < kSteps; ++step) {
                row.samples.push_back(timedZoomStep(watch, navigator, key));
                settle();
            }
    if (ui::zoomPercent() != ui::kZoomSteps[0])
        fail("the zoom keys did not bring the zoom back to 100 %");
    return row;
}

// The bare window's counterpart of a click that replaces a window: the previous
// one goes, a new one comes and is painted.
[[gnu::noinline]] double timedBareWindow(FrameWatch& watch, std::unique_ptr<QWidget>& bare)
{
    watch.arm();
    const std::int64_t start = nowNs();
    if (QWidget* old = bare.release()) {
        old->hide();
        old->deleteLater();
    }
    bare = newBaselineWindow();
    QWidget* window = bare.get();
    const std::int64_t end = watch.waitUntil([&] { return watch.completeFrame(window); });
    return double(end - start) / 1e6;
}

// A fresh process: the menu, a pause as long as a pupil's, then one figure
// button; prints how long that first step took, in ns, and the peak memory.
int firstStepChild(int argc, char** argv, int figureIndex)
{
    app::prepareEnvironment();
    QApplication app(argc, argv);
    setUpProgram();
    auto navigator = newNavigator();
    FrameWatch watch;
    showMenuAndPause(watch, *navigator);
    const Figure& figure = kFigures[std::size_t(figureIndex) % kFigures.size()];
    const double ms = timedClick(watch, *navigator, WindowId::Menu, figure.menuButton, figure.form);
    std::printf("%lld %ld\n", static_cast<long long>(ms * 1e6), peakResidentKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

int parent(int argc, char** argv, int repetitions)
{
    QApplication app(argc, argv);
    const QString platform = QGuiApplication::platformName();
    std::printf("Zelvani windows benchmark: platform %s, screen %dx%d, %u cores, load %.2f at start\n",
        qPrintable(platform), QGuiApplication::primaryScreen()->size().width(),
        QGuiApplication::primaryScreen()->size().height(), QThread::idealThreadCount(), loadAverage());
    std::printf("Each figure: median, first repetition, 90th percentile.\n\n");
    std::fflush(stdout);

    // Start-up and memory, one process per repetition, program and baseline alternating.
    Row startProgram{"start-up, program", {}}, startBaseline{"start-up, bare window", {}};
    Row memoryBaseline{"peak memory, bare window", {}}, memoryProgram{"peak memory, program visiting all", {}};
    Row memoryAtStart{"peak memory, program at start", {}};
    for (int i = 0; i < repetitions; ++i) {
        const ChildResult base = runChild("--startup-child", "baseline");
        const ChildResult prog = runChild("--startup-child", "program");
        startBaseline.samples.push_back(base.milliseconds);
        startProgram.samples.push_back(prog.milliseconds);
        memoryBaseline.samples.push_back(base.peakMiB);
        memoryAtStart.samples.push_back(prog.peakMiB);
    }
    for (int i = 0; i < std::max(5, repetitions / 4); ++i)
        memoryProgram.samples.push_back(runChild("--memory-child", "program").peakMiB);
    std::vector<Row> firstSteps;
    for (std::size_t f = 0; f < kFigures.size(); ++f) {
        firstSteps.push_back({std::string("first menu -> ") + kFigures[f].name + ", fresh", {}});
        const std::string index = std::to_string(f);
        for (int i = 0; i < std::max(5, repetitions / 4); ++i)
            firstSteps.back().samples.push_back(runChild("--first-step-child", index.c_str()).reportedMilliseconds);
    }

    // In this process: the program's own set-up, then its windows and a bare one taking turns.
    // Every new maximized window gets a backing store of a few MiB. Whether
    // that lands on pages the allocator kept or on fresh ones the kernel must
    // fault in and zero depends on the allocator's history, not on the window,
    // and swung a bare window's figure between 0.3 and 10 ms here. Freed memory
    // stays mapped from now on, for the program and the bare window alike.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    setUpProgram();
    auto navigator = newNavigator();
    FrameWatch watch;
    showMenuAndPause(watch, *navigator);

    Row showBaseline{"show-and-paint, bare window", {}};
    std::vector<Row> toFigure, toMenu;
    for (const Figure& figure : kFigures) {
        toFigure.push_back({std::string("menu -> ") + figure.name, {}});
        toMenu.push_back({std::string(figure.name) + " -> new menu", {}});
    }
    std::unique_ptr<QWidget> bare;
    for (int i = 0; i < repetitions; ++i) {
        // The bare window's turn: the previous one goes, a new one comes, as a figure replaces the menu.
        showBaseline.samples.push_back(timedBareWindow(watch, bare));
        bare->hide();  // out of the program's way; it goes at the next turn
        settle();
        for (std::size_t f = 0; f < kFigures.size(); ++f) {
            const Figure& figure = kFigures[f];
            toFigure[f].samples.push_back(timedClick(watch, *navigator, WindowId::Menu, figure.menuButton, figure.form));
            settle();
            toMenu[f].samples.push_back(timedClick(watch, *navigator, figure.form, kBack, WindowId::Menu));
            settle();
        }
    }
    bare.reset();
    settle();

    // Calculations: new numbers before every click, so every click changes what is shown.
    std::vector<Row> calculations;
    const int clicks = repetitions * 4;
    bool unmaximized = false;
    for (const Figure& figure : kFigures) {
        click(navigator->window(WindowId::Menu)->widget(figure.menuButton));
        watch.arm();
        watch.waitUntil([&] { return watch.completeFrame(navigator->window(figure.form)); });
        settle();
        ui::Form& form = *navigator->window(figure.form);
        for (auto [ok, what] : {std::pair{kAreaOk, "area"}, std::pair{kPerimeterOk, "perimeter"}}) {
            Row row{std::string(figure.name) + ", " + what + " OK", {}};
            // A desktop that does not maximize windows may leave a calculator
            // outside the window, where nothing of it is ever painted.
            const QWidget* button = form.widget(ok);
            if (button->visibleRegion() != QRegion(button->rect()))
                unmaximized = true;
            for (int i = 0; i < clicks && !unmaximized; ++i) {
                fillInputs(form, i % 2 ? QStringLiteral("7") : QStringLiteral("12"));
                settle();
                row.samples.push_back(timedCalculation(watch, form, ok));
                settle();
            }
            calculations.push_back(std::move(row));
        }
        click(form.widget(kBack));
        watch.arm();
        watch.waitUntil([&] { return watch.completeFrame(navigator->window(WindowId::Menu)); });
        settle();
    }

    // Zoom steps: the menu with the about window over it, then the rectangle.
    const int zoomCycles = std::max(3, repetitions / 4);
    watch.arm();
    click(navigator->window(WindowId::Menu)->widget({"Command5", -1}));
    watch.waitUntil([&] { return watch.completeFrame(navigator->window(WindowId::About)); });
    settle();
    const Row zoomMenu = zoomSteps("zoom step, menu + about", watch, *navigator, zoomCycles);
    navigator->window(WindowId::About)->close();
    settle();
    click(navigator->window(WindowId::Menu)->widget(kFigures[0].menuButton));
    watch.arm();
    watch.waitUntil([&] { return watch.completeFrame(navigator->window(WindowId::Rectangle)); });
    settle();
    const Row zoomRectangle = zoomSteps("zoom step, rectangle", watch, *navigator, zoomCycles);

    std::printf("Start-up: process start to the menu's first complete frame (ms)\n");
    printRow(startBaseline, "ms");
    printRow(startProgram, "ms");
    std::printf("Navigation: click to the new window's first complete frame (ms)\n");
    printRow(showBaseline, "ms");
    for (std::size_t f = 0; f < kFigures.size(); ++f) {
        printRow(toFigure[f], "ms");
        printRow(toMenu[f], "ms");
    }
    for (const Row& row : firstSteps)
        printRow(row, "ms");
    std::printf("Calculation: OK click to the end of the frame showing the result (ms)\n");
    if (unmaximized)
        std::printf("  not measured: the desktop did not maximize the windows (no window manager?)\n");
    for (const Row& row : calculations)
        if (!row.samples.empty())
            printRow(row, "ms");
    std::printf("Zoom: Ctrl + Plus or Minus to every open window's complete frame, 100 %% to 300 %% and back (ms)\n");
    printRow(zoomMenu, "ms");
    printRow(zoomRectangle, "ms");
    std::printf("Peak resident memory, VmHWM (MiB)\n");
    printRow(memoryBaseline, "MiB");
    printRow(memoryAtStart, "MiB");
    printRow(memoryProgram, "MiB");

    std::printf("\nTargets (medians; ratios to the bare window measured above)\n");
    Verdicts verdicts;
    const double startRatio = median(startProgram.samples) / median(startBaseline.samples);
    verdicts.check("start-up / bare window start-up", startRatio, "<=", 1.5, "x", startRatio <= 1.5);
    // Offscreen nothing reaches a display, so navigation is judged only where
    // a pupil would see it; offscreen the figures are for comparing builds.
    const bool onDisplay = platform != QLatin1String("offscreen");
    const double bareShow = median(showBaseline.samples);
    for (const auto* rows : {&toFigure, &toMenu})
        for (const Row& row : *rows) {
            const double ms = median(row.samples);
            if (onDisplay) {
                verdicts.check(row.what, ms, "<=", 16.7, "ms", ms <= 16.7);
                verdicts.check(row.what + " / bare show", ms / bareShow, "<=", 1.25, "x", ms / bareShow <= 1.25);
            } else {
                std::printf("  %-52s %9.3f ms, %.2fx the bare show (no target offscreen)\n", row.what.c_str(), ms,
                    ms / bareShow);
            }
        }
    for (const Row& row : firstSteps) {
        const double ms = median(row.samples);
        verdicts.check(row.what, ms, "<=", 100.0, "ms", ms <= 100.0);
    }
    for (const Row& row : calculations) {
        if (row.samples.empty())
            continue;
        const double ms = median(row.samples);
        verdicts.check(row.what, ms, "<=", 1.0, "ms", ms <= 1.0);
    }
    // Judged on the slow steps (to and from 300 %), not the typical one: a pupil waits on those too.
    for (const Row* row : {&zoomMenu, &zoomRectangle}) {
        const double ms = percentile90(row->samples);
        verdicts.check(row->what + ", 90th percentile", ms, "<=", 100.0, "ms", ms <= 100.0);
    }
    const double extra = median(memoryProgram.samples) - median(memoryBaseline.samples);
    verdicts.check("peak memory above bare window", extra, "<=", 12.0, "MiB", extra <= 12.0);
    std::printf("%d target(s) missed; load %.2f at the end\n", verdicts.missed, loadAverage());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    g_qtMessages = qInstallMessageHandler(&dropRaiseWarning);
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0)
        return startupChild(argc, argv, std::strcmp(argv[2], "program") == 0);
    if (argc == 3 && std::strcmp(argv[1], "--memory-child") == 0)
        return memoryChild(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--first-step-child") == 0)
        return firstStepChild(argc, argv, std::atoi(argv[2]));
    // The zoom keys store the zoom, as a user's choice; the benchmark and the
    // processes it starts keep theirs in a folder of their own, never among
    // the user's settings, and start at 100 % whatever the user chose.
    const QTemporaryDir settings;
    if (!settings.isValid())
        fail("no folder for the benchmark's own settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    int repetitions = 31;
    if (argc == 3 && std::strcmp(argv[1], "--repetitions") == 0)
        repetitions = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_gui [--repetitions N]\n");
        return 2;
    }
    return parent(argc, argv, repetitions);
}
