// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/screenreaderwatch.h"

#include "ui/openwindows.h"

#include <QAccessible>

namespace ui {
namespace {

// Stand-ins cost a window a widget per label that is created, shown, laid
// into every paint's clipping and given an accessible interface: a quarter of
// a figure window's opening. Only an accessibility client asks for them, so
// windows get them while accessibility is on, and every open window gets them
// the moment it comes on: once a run, shortly after start-up.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        m_on = active;
        if (!active)
            return;
        for (OpenWindow* window : OpenWindow::all())
            window->screenReaderStarted();
    }
    bool on() const { return m_on; }

private:
    bool m_on = false;
};

ScreenReaderWatch* g_watch = nullptr;  // never deleted: Qt may report a change while it shuts down

}  // namespace

void watchForScreenReader()
{
    if (g_watch)
        return;
    g_watch = new ScreenReaderWatch;
    QAccessible::installActivationObserver(g_watch);
}

bool screenReaderOn()
{
    return QAccessible::isActive() || (g_watch && g_watch->on());
}

}  // namespace ui
