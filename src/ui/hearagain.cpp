// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/hearagain.h"

#include "ui/form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace ui {
namespace {

// Ahead of the focused control, as the zoom's keys: the first receiver takes
// the press, so one press is told once. A failure report over a window
// belongs to it.
class HearAgainKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier || (key->key() != kHearWindowAgain && key->key() != kHearLastAgain))
            return false;
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            if (auto* form = qobject_cast<Form*>(widget)) {
                if (!key->isAutoRepeat())
                    form->hearAgain(key->key() == kHearWindowAgain ? Form::HeardAgain::Window : Form::HeardAgain::Last,
                        static_cast<QWidget*>(watched));
                return true;
            }
        }
        return false;
    }
};

}  // namespace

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
