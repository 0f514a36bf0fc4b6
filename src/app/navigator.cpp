// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/navigator.h"

#include "windows/formdefinitions.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace app {
namespace {

class DoubleClickGuard : public QObject {
public:
    explicit DoubleClickGuard(QCoreApplication* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    void guard(ui::Form& shownByAClick)
    {
        m_guarded = &shownByAClick;
        // Event times, not the clock: they are what tell a double click from two clicks.
        m_guardedUntil = m_lastRelease + quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            m_lastRelease = static_cast<QMouseEvent*>(event)->timestamp();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A press from the window system reaches the window before any of
            // its widgets, and Qt gives the focus to the widget under it
            // before any filter of the widget's events runs: taken here, at
            // the window, the ignored press moves no focus. Presses sent to a
            // widget directly are taken there.
            return m_guarded && static_cast<QMouseEvent*>(event)->timestamp() < m_guardedUntil
                && ui::OpenWindow::of(watched, ui::OpenWindow::Reach::OwnWindow) == m_guarded.data();
        default:
            break;
        }
        return false;
    }

private:
    quint64 m_lastRelease = 0;  // event time of the last mouse button released, ms
    QPointer<ui::Form> m_guarded;
    quint64 m_guardedUntil = 0;
};

QPointer<DoubleClickGuard> g_doubleClickGuard;

}  // namespace

void installDoubleClickGuard()
{
    if (!g_doubleClickGuard)
        g_doubleClickGuard = new DoubleClickGuard(QCoreApplication::instance());
}

Navigator::Navigator(numeric::NumberFormat format)
    : m_format(format)
    , m_onEnd([] { QCoreApplication::exit(0); })
{
}

Navigator::~Navigator()
{
    for (const ui::WindowId id : ui::kAllWindows)
        delete window(id);
}

ui::Form* Navigator::window(ui::WindowId id) const
{
    // Every open window is a Form: it is the one kind the registry holds.
    return static_cast<ui::Form*>(ui::OpenWindow::find(id, *this));
}

bool Navigator::anyOpen() const
{
    return std::any_of(std::begin(ui::kAllWindows), std::end(ui::kAllWindows), [this](ui::WindowId id) { return window(id) != nullptr; });
}

void Navigator::show(ui::WindowId id)
{
    ui::Form* form = window(id);
    if (!form) {
        form = new ui::Form(windows::definitionOf(id), *this, m_format);
        form->focusFirst();
        if (form->layout().maximized) {
            // Without a window manager (a kiosk session) nothing honours the
            // request to maximize: the window then fills the screen by its own size.
            if (const QScreen* screen = form->screen())
                form->setGeometry(screen->availableGeometry());
            form->showMaximized();
        } else {
            // Over the menu it was opened from, as a dialog stands over its window.
            if (const ui::Form* menu = window(ui::WindowId::Menu); menu && menu != form)
                form->centreOver(*menu);
            form->show();
        }
    } else if (form->isMinimized()) {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    form->raise();
    form->activateWindow();
    if (m_inClick && g_doubleClickGuard)
        g_doubleClickGuard->guard(*form);
}

void Navigator::unload(ui::WindowId id)
{
    if (ui::Form* form = window(id))
        form->dispose();
}

void Navigator::endProgram()
{
    if (m_inClick)
        m_endRequested = true;
    else
        end();
}

void Navigator::end()
{
    if (m_ended)
        return;
    for (const ui::WindowId id : ui::kAllWindows)
        unload(id);
    m_ended = true;
    m_onEnd();
}

void Navigator::runClick(ui::Form& form, const std::function<void()>& handler)
{
    if (m_ended)
        return;
    m_inClick = true;
    try {
        handler();
    } catch (const numeric::Fault& fault) {
        // What the handler wrote before the fault stays; only the report is added.
        ui::Form* where = form.disposed() ? nullptr : &form;
        if (m_reporter && !m_endRequested)
            m_reporter(where, fault.kind());
    }
    m_inClick = false;
    if (m_endRequested)
        end();
    else
        applyLastWindowRule();
}

void Navigator::closedByUser(ui::Form& form)
{
    if (window(form.id()) == &form)
        unload(form.id());
    applyLastWindowRule();
}

void Navigator::applyLastWindowRule()
{
    if (!m_ended && !anyOpen())
        end();
}

}  // namespace app
