// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/hearagain.h"

#include "ui/announcer.h"
#include "ui/openwindows.h"
#include "ui/wording.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

// Ahead of the focused control, as the zoom's keys: the first widget to
// receive the press takes it, so one press is told once, beside that widget.
// A failure report over a window belongs to it.
class HearAgainKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier || (key->key() != kHearWindowAgain && key->key() != kHearLastAgain))
            return false;
        const OpenWindow* window = OpenWindow::of(watched);
        if (!window)
            return false;
        if (!key->isAutoRepeat())
            tellScreenReader(static_cast<QWidget*>(watched),
                heardAgain(*window, key->key() == kHearWindowAgain ? HeardAgain::Window : HeardAgain::Last));
        return true;
    }
};

}  // namespace

QString heardAgain(const OpenWindow& window, HeardAgain what)
{
    if (what == HeardAgain::Window)
        return windowHeardAgain(window.windowWidget().windowTitle(), window.openingWords());
    return lastHeardAgain(window.lastTold());
}

void installHearAgainKeys()
{
    static QPointer<HearAgainKeys> keys;
    if (keys)
        return;
    keys = new HearAgainKeys;
    keys->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(keys);
}

}  // namespace ui
