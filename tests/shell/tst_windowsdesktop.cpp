// SPDX-License-Identifier: GPL-2.0-or-later
// What the Windows program takes from the Windows desktop: the system colours
// of the user's theme, by the index the layouts were made with, and the zoom
// kept in the registry. Built for Windows only.

#include "support/controls.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/appearance.h"
#include "ui/zoom.h"

#include <QImage>
#include <QSettings>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;
using ui::SystemColour;

Q_DECLARE_METATYPE(ui::SystemColour)

namespace {

// A theme of the user's that differs from every default, as a high-contrast
// theme does: each index gets a colour of its own for the time of a test.
class DesktopTheme {
public:
    DesktopTheme(int index, COLORREF colour)
        : m_index(index)
        , m_before(GetSysColor(index))
    {
        SetSysColors(1, &m_index, &colour);
    }
    ~DesktopTheme() { SetSysColors(1, &m_index, &m_before); }
    DesktopTheme(const DesktopTheme&) = delete;
    DesktopTheme& operator=(const DesktopTheme&) = delete;

private:
    int m_index;
    COLORREF m_before;
};

QSettings registrySettings()
{
    return QSettings(u"HKEY_CURRENT_USER\\Software\\zelvani\\zelvani"_s, QSettings::NativeFormat);
}

}  // namespace

class tst_WindowsDesktop : public QObject {
    Q_OBJECT
private slots:
    void systemColoursAreTheDesktops_data();
    void systemColoursAreTheDesktops();
    void rowsShowWhatTheyHoldOnTodaysTheme_data();
    void rowsShowWhatTheyHoldOnTodaysTheme();
    void zoomIsKeptInTheRegistry();
    void garbageInTheRegistryMeansFullSize_data();
    void garbageInTheRegistryMeansFullSize();
};

void tst_WindowsDesktop::systemColoursAreTheDesktops_data()
{
    QTest::addColumn<SystemColour>("role");
    QTest::addColumn<int>("index");
    QTest::newRow("0 scroll bar") << SystemColour::ScrollBar << COLOR_SCROLLBAR;
    QTest::newRow("5 window") << SystemColour::Window << COLOR_WINDOW;
    QTest::newRow("8 window text") << SystemColour::WindowText << COLOR_WINDOWTEXT;
    QTest::newRow("9 caption text") << SystemColour::CaptionText << COLOR_CAPTIONTEXT;
    QTest::newRow("10 active border") << SystemColour::ActiveBorder << COLOR_ACTIVEBORDER;
    QTest::newRow("11 inactive border") << SystemColour::InactiveBorder << COLOR_INACTIVEBORDER;
    QTest::newRow("15 button face") << SystemColour::ButtonFace << COLOR_BTNFACE;
    QTest::newRow("18 button text") << SystemColour::ButtonText << COLOR_BTNTEXT;
}

void tst_WindowsDesktop::systemColoursAreTheDesktops()
{
    QFETCH(SystemColour, role);
    QFETCH(int, index);
    // Every index a colour of its own, so that a mapping that slipped gives
    // a neighbour's colour and fails.
    const DesktopTheme theme(index, RGB(0x12, 0x34, 0x56 + index));
    QCOMPARE(ui::systemColour(role), QColor(0x12, 0x34, 0x56 + index));
}

// Windows 10's own theme writes caption text in black, as window text and
// button text. The rows whose back is caption text still show what they
// hold: the rectangle's sum box, which also still takes the focus, and the
// "did you know" labels of the rhombus and the parallelogram.
void tst_WindowsDesktop::rowsShowWhatTheyHoldOnTodaysTheme_data()
{
    QTest::addColumn<ui::WindowId>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("rectangle's sum box") << ui::WindowId::Rectangle << "Text6"_ba;
    QTest::newRow("rhombus's label") << ui::WindowId::Rhombus << "Label1"_ba;
    QTest::newRow("parallelogram's label") << ui::WindowId::Parallelogram << "Label17"_ba;
}

void tst_WindowsDesktop::rowsShowWhatTheyHoldOnTodaysTheme()
{
    QFETCH(ui::WindowId, window);
    QFETCH(QByteArray, control);
    const DesktopTheme caption(COLOR_CAPTIONTEXT, RGB(0, 0, 0));
    const DesktopTheme windowText(COLOR_WINDOWTEXT, RGB(0, 0, 0));
    const DesktopTheme buttonText(COLOR_BTNTEXT, RGB(0, 0, 0));
    Session s;
    ui::Form* form = openOnScreen(s, window);
    QVERIFY(form);
    const ui::ControlName name = controlNamed(control);
    FIND_ROW(at, *form, name);
    const ui::ControlRow& row = form->layout().controls[std::size_t(at)];
    if (row.kind == ui::ControlKind::TextBox) {
        PRESET(*form, name, u"8"_s);
        FIND_WIDGET(box, *form, name);
        QVERIFY(box->focusPolicy() != Qt::NoFocus);
    }
    const QImage image = render(*form);
    // Inside the frame, where only the back and the letters are.
    const QRect inside = pixelsOf(row).adjusted(3, 3, -3, -3);
    QCOMPARE(image.pixelColor(inside.topLeft()), QColor(Qt::black));
    bool lettersShow = false;
    for (int y = inside.top(); y <= inside.bottom() && !lettersShow; ++y)
        for (int x = inside.left(); x <= inside.right() && !lettersShow; ++x)
            lettersShow = contrast(image.pixelColor(x, y), Qt::black) >= 3.0;
    QVERIFY(lettersShow);
}

void tst_WindowsDesktop::zoomIsKeptInTheRegistry()
{
    ui::chooseZoomPercent(150);
    QCOMPARE(registrySettings().value(QString::fromLatin1(ui::kZoomKey)).toInt(), 150);
    QCOMPARE(ui::storedZoomPercent(), 150);
    ui::chooseZoomPercent(100);
    QCOMPARE(ui::storedZoomPercent(), 100);
}

void tst_WindowsDesktop::garbageInTheRegistryMeansFullSize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("no step") << QVariant(137);
    QTest::newRow("text") << QVariant(u"zweihundert"_s);
    QTest::newRow("negative") << QVariant(-200);
    QTest::newRow("huge") << QVariant(u"99999999999999999999"_s);
}

void tst_WindowsDesktop::garbageInTheRegistryMeansFullSize()
{
    QFETCH(QVariant, stored);
    {
        QSettings settings = registrySettings();
        settings.setValue(QString::fromLatin1(ui::kZoomKey), stored);
    }
    QCOMPARE(ui::storedZoomPercent(), 100);
    registrySettings().remove(QString::fromLatin1(ui::kZoomKey));
}

QTEST_MAIN(tst_WindowsDesktop)
#include "tst_windowsdesktop.moc"
