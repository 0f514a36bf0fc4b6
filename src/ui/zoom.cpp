// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/zoom.h"

#include "ui/geometry.h"
#include "ui/openwindows.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <optional>

namespace ui {
namespace {

int g_percent = 100;

// Qt's own windows (the failure report, a text box's context menu) are set in
// the application's font, so it follows the zoom too. The font Qt chose is
// kept from the first step on and handed back unchanged at 100 %.
void zoomApplicationFont(int percent)
{
    static std::optional<QFont> unzoomed;
    if (!unzoomed) {
        if (percent == 100)
            return;  // never zoomed: nothing to hand back
        unzoomed = QApplication::font();
        // Gone before Qt takes its fonts down at exit.
        qAddPostRoutine([] { unzoomed.reset(); });
    }
    QFont font = *unzoomed;
    if (percent != 100) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * percent / 100.0);
        else
            font.setPixelSize(Scale{.percent = percent}.length(font.pixelSize()));
    }
    QApplication::setFont(font);
}

int stepAfter(int percent)
{
    const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return next != std::end(kZoomSteps) ? *next : percent;
}

int stepBefore(int percent)
{
    const auto at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
    return at != std::begin(kZoomSteps) ? *(at - 1) : percent;
}

bool isStep(int percent)
{
    return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps);
}

QSettings zoomSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kSettingsName),
        QString::fromLatin1(kSettingsName));
}

// Listens to every event the application delivers, ahead of the widget that
// has the focus: a text box never gets to treat these keys as its own. The
// first receiver consumes the event (often the window, before its focused
// widget), so one press is one step.
class ZoomKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(watched, *static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::Wheel)
            return wheelTurned(*static_cast<QWheelEvent*>(event));
        return false;
    }

private:
    static bool keyPressed(QObject* receiver, const QKeyEvent& key)
    {
        // Shift is allowed: Plus is Shift + = on many keyboards.
        if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            chooseZoomPercent(stepAfter(g_percent));
            return true;
        case Qt::Key_Minus:
            chooseZoomPercent(stepBefore(g_percent));
            return true;
        case Qt::Key_0:
        case 0x0660:  // ARABIC-INDIC DIGIT ZERO, where the layout types it
        case 0x06F0:  // EXTENDED ARABIC-INDIC DIGIT ZERO
            chooseZoomPercent(kZoomSteps[0]);
            return true;
        case Qt::Key_9:
        case 0x0669:  // ARABIC-INDIC DIGIT NINE
        case 0x06F9:  // EXTENDED ARABIC-INDIC DIGIT NINE
            if (const OpenWindow* window = OpenWindow::of(receiver))
                chooseZoomPercent(fittingZoomPercent(*window));
            return true;
        default:
            return false;
        }
    }

    bool wheelTurned(const QWheelEvent& wheel)
    {
        if (!(wheel.modifiers() & Qt::ControlModifier))
            return false;
        // A touchpad turns in small parts of a notch: a step per whole notch.
        const int delta = wheel.angleDelta().y();
        if ((delta > 0) != (m_notch > 0))
            m_notch = 0;
        m_notch += delta;
        int percent = g_percent;
        for (; m_notch >= QWheelEvent::DefaultDeltasPerStep; m_notch -= QWheelEvent::DefaultDeltasPerStep)
            percent = stepAfter(percent);
        for (; m_notch <= -QWheelEvent::DefaultDeltasPerStep; m_notch += QWheelEvent::DefaultDeltasPerStep)
            percent = stepBefore(percent);
        chooseZoomPercent(percent);
        return true;
    }

    int m_notch = 0;
};

}  // namespace

int zoomPercent()
{
    return g_percent;
}

void setZoomPercent(int percent)
{
    Q_ASSERT(isStep(percent));
    if (percent == g_percent)
        return;
    g_percent = percent;
    zoomApplicationFont(percent);
    for (OpenWindow* window : OpenWindow::all())
        window->relayout();
}

void zoomIn()
{
    setZoomPercent(stepAfter(g_percent));
}

void zoomOut()
{
    setZoomPercent(stepBefore(g_percent));
}

void chooseZoomPercent(int percent)
{
    setZoomPercent(percent);
    // Written at once: the program may be ended by the session at any moment.
    // A settings folder that cannot be written loses the choice, not the run.
    QSettings settings = zoomSettings();
    settings.setValue(QString::fromLatin1(kZoomKey), percent);
}

int storedZoomPercent()
{
    const QSettings settings = zoomSettings();
    if (settings.status() != QSettings::NoError)
        return kZoomSteps[0];
    // Only a step, written as a plain number, is taken; "200 %", "2e2" or 110 are not.
    bool ok = false;
    const int percent = settings.value(QString::fromLatin1(kZoomKey)).toString().toInt(&ok);
    return ok && isStep(percent) ? percent : kZoomSteps[0];
}

void restoreZoom()
{
    setZoomPercent(storedZoomPercent());
}

int fittingZoomPercent(const OpenWindow& open)
{
    const QWidget& window = open.windowWidget();
    const QScreen* screen = window.screen();
    if (!screen)
        return kZoomSteps[0];
    // A maximized window has what it takes as its room already; another has
    // the screen's free area less the frame the desktop draws around it.
    QSize room = window.size();
    if (!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        room = screen->availableGeometry().size() - (window.frameGeometry().size() - window.geometry().size());
    int fitting = kZoomSteps[0];
    for (const int percent : kZoomSteps) {
        const QSize content = open.contentSize(percent);
        if (content.width() <= room.width() && content.height() <= room.height())
            fitting = percent;
    }
    return fitting;
}

void installZoomKeys()
{
    // One per application object; it goes with the application.
    static QPointer<ZoomKeys> keys;
    if (keys)
        return;
    keys = new ZoomKeys;
    keys->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keys);
}

}  // namespace ui
