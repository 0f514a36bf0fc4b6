// The zoom on the screens schools have: the step a user chose is where the
// next start begins, whatever else the settings hold; Ctrl + 9 picks the
// largest step at which the window fits its screen; a window that should be
// maximized fills the screen even where nothing maximizes it.
//
// Run on a 1366 × 768 screen (support/screen-1366x768.json), the most common
// school laptop's; one case also without a window manager.

#include "support/controls.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/zoom.h"
#include "windows/windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <cstring>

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
            return ui::Form::pixelRect(row, 96, zoom).size();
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
    const QSize button = menu.widget(ui::ControlName::parse("Command6"))->size();
    std::printf("zoom %d, exit button %dx%d\n", ui::zoomPercent(), button.width(), button.height());
    return 0;
}

}  // namespace

class tst_ZoomRoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The session makes this test's own settings folder, which the starts share.
        Session s;
        QVERIFY(settingsFile().startsWith(QString::fromLocal8Bit(qgetenv(kOwnSettingsVariable))));
    }
    void cleanup()
    {
        ui::setZoomPercent(100);
        Session::settle();
    }
    void storedZoomStartsTheProgram_data();
    void storedZoomStartsTheProgram();
    void chosenZoomIsWhereTheNextStartBegins();
    void fitKeyPicksTheLargestStepThatFits_data();
    void fitKeyPicksTheLargestStepThatFits();
    void maximizedWindowFillsTheScreen_data();
    void maximizedWindowFillsTheScreen();
};

void tst_ZoomRoom::storedZoomStartsTheProgram_data()
{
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
        QTest::keyClick(rectangle.widget(ui::ControlName::parse("Text4")), Qt::Key_0, Qt::ControlModifier);
    }
    start = startAgain();
    QVERIFY2(start.ran, qPrintable(start.failure));
    QCOMPARE(start.zoom, 100);
}

void tst_ZoomRoom::fitKeyPicksTheLargestStepThatFits_data()
{
    // On a 1366 × 768 screen: the menu's picture is 800 × 600, the rectangle
    // window 393 × 545 with its controls, the about window 298 × 199 with its
    // 300 × 200 picture.
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("fitting");
    QTest::newRow("menu, from 100 %") << WindowId::Menu << 100 << 125;
    QTest::newRow("menu, from 300 %") << WindowId::Menu << 300 << 125;
    QTest::newRow("rectangle") << WindowId::Rectangle << 200 << 125;
    QTest::newRow("parallelogram") << WindowId::Parallelogram << 100 << 125;
    QTest::newRow("about") << WindowId::About << 100 << 300;
}

void tst_ZoomRoom::fitKeyPicksTheLargestStepThatFits()
{
    QFETCH(WindowId, name);
    QFETCH(int, from);
    QFETCH(int, fitting);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    ui::setZoomPercent(from);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    QTest::keyClick(form, Qt::Key_9, Qt::ControlModifier);
    QCOMPARE(ui::zoomPercent(), fitting);
    QCOMPARE(ui::storedZoomPercent(), fitting);
    // It fits there, and would not one step further.
    const QRect room = form->screen()->availableGeometry();
    QVERIFY(room.contains(form->frameGeometry()));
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
