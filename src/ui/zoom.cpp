// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/zoom.h"

#include "ui/geometry.h"
#include "ui/openwindows.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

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

// Listens to every event the application delivers, ahead of the widget that
// has the focus: a text box never gets to treat these keys as its own. The
// first receiver consumes the event (often the window, before its focused
// widget), so one press is one step.
class ZoomKeys : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return keyPressed(*static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::Wheel)
            return wheelTurned(*static_cast<QWheelEvent*>(event));
        return false;
    }

private:
    static bool keyPressed(const QKeyEvent& key)
    {
        // Shift is allowed: Plus is Shift + = on many keyboards.
        if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomIn();
            return true;
        case Qt::Key_Minus:
            zoomOut();
            return true;
        case Qt::Key_0:
        case 0x0660:  // ARABIC-INDIC DIGIT ZERO, where the layout types it
        case 0x06F0:  // EXTENDED ARABIC-INDIC DIGIT ZERO
            setZoomPercent(kZoomSteps[0]);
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
        for (; m_notch >= QWheelEvent::DefaultDeltasPerStep; m_notch -= QWheelEvent::DefaultDeltasPerStep)
            zoomIn();
        for (; m_notch <= -QWheelEvent::DefaultDeltasPerStep; m_notch += QWheelEvent::DefaultDeltasPerStep)
            zoomOut();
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
    Q_ASSERT(std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps));
    if (percent == g_percent)
        return;
    g_percent = percent;
    zoomApplicationFont(percent);
    for (OpenWindow* window : OpenWindow::all())
        window->relayout();
}

void zoomIn()
{
    const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), g_percent);
    if (next != std::end(kZoomSteps))
        setZoomPercent(*next);
}

void zoomOut()
{
    const auto at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), g_percent);
    if (at != std::begin(kZoomSteps))
        setZoomPercent(*(at - 1));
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
