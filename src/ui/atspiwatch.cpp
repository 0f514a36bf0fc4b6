// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/atspiwatch.h"

#ifdef ZELVANI_WATCHES_ACCESSIBILITY_BUS

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>

namespace ui {
namespace {

class ReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit ReaderWatch(std::function<void()> started)
        : m_started(std::move(started))
    {
        // Orca registers its listeners within a second, then sets out where
        // the focus is; what is told before that is not heard.
        m_atRest.setSingleShot(true);
        m_atRest.setInterval(1500);
        connect(&m_atRest, &QTimer::timeout, this, [this] { m_started(); });
        // The session bus says where the accessibility bus is; asked without
        // waiting, so that a missing bus costs the start-up nothing.
        const QDBusMessage where = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(where), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            const QDBusPendingReply<QString> address = *call;
            if (address.isError() || address.value().isEmpty())
                return;
            QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("zelvani-reader-watch"));
            bus.connect(QString(), QStringLiteral("/org/a11y/atspi/registry"), QStringLiteral("org.a11y.atspi.Registry"),
                QStringLiteral("EventListenerRegistered"), this, SLOT(listenerRegistered()));
        });
    }

private slots:
    void listenerRegistered() { m_atRest.start(); }

private:
    std::function<void()> m_started;
    QTimer m_atRest;
};

}  // namespace

void watchForScreenReaderStart(std::function<void()> started)
{
    // Only where Qt itself reaches the accessibility bus: offscreen, as in
    // the unit tests, it never does, and the session bus there may be the
    // user's own.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    static ReaderWatch* watch = new ReaderWatch(std::move(started));  // lives as long as the program
    Q_UNUSED(watch);
}

}  // namespace ui

#include "atspiwatch.moc"

#elif defined(Q_OS_WIN)

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>

namespace ui {
namespace {

// Qt's Windows platform switches accessibility on at the first UI Automation
// request for a window, which a reader makes when it starts, or when it first
// meets the program; Qt drops every event raised before that request has
// returned. What the reader first reads, the window and its focus, goes
// ahead, as Orca's does on Linux.
class ReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ReaderWatch(std::function<void()> started)
        : m_started(std::move(started))
    {
    }
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(1500, qApp, m_started);
    }

private:
    std::function<void()> m_started;
};

}  // namespace

void watchForScreenReaderStart(std::function<void()> started)
{
    // Only where Qt itself serves UI Automation: not on the offscreen
    // platform, where tests switch accessibility on themselves.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    static ReaderWatch* watch = nullptr;  // never deleted: Qt may report a change while it shuts down
    if (watch)
        return;
    watch = new ReaderWatch(std::move(started));
    QAccessible::installActivationObserver(watch);
}

}  // namespace ui

#else

namespace ui {

void watchForScreenReaderStart(std::function<void()>)
{
}

}  // namespace ui

#endif
