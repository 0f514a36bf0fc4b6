// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/told.h"

#include "ui/announcer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <vector>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) || defined(Q_OS_WIN)

namespace {

struct Announced {
    QPointer<QObject> beside;
    QString words;
};

std::vector<Announced>& announced()
{
    static std::vector<Announced> all;
    return all;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Every announcement of the test process, kept in order; the offscreen
// platform has no screen reader bridge to hand them on to.
void keepAnnouncements(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
        announced().push_back({event->object(), static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
}

const bool g_keeping = (QAccessible::installUpdateHandler(&keepAnnouncements), true);
#else
// On Windows with Qt 6.4 a telling is a value change carrying the words,
// which Qt's UI Automation bridge raises as a notification; Qt hands it on
// only while a UI Automation client is connected, so the tests take each
// telling where the program hands it over.
void keepTelling(QWidget* focus, const QString& said)
{
    announced().push_back({focus, said});
}

const bool g_keeping = (ui::witnessTellings(&keepTelling), true);
#endif

}  // namespace

Telling lastTelling(const QWidget* widget)
{
    Q_UNUSED(g_keeping);
    const std::vector<Announced>& all = announced();
    for (std::size_t i = all.size(); widget && i-- > 0;) {
        const QObject* beside = all[i].beside;
        while (beside && beside != widget)
            beside = beside->parent();
        if (beside)
            return {all[i].words, i + 1};
    }
    return {};
}

#else

Telling lastTelling(const QWidget* widget)
{
    // Each telling has a text object of its own; only the last is "spoken".
    const auto* spoken = widget ? widget->findChild<QLineEdit*>(QStringLiteral("spoken")) : nullptr;
    if (!spoken)
        return {};
    return {spoken->selectedText(), reinterpret_cast<quintptr>(spoken)};
}

#endif

QString toldBeside(const QWidget* widget)
{
    return lastTelling(widget).words;
}
