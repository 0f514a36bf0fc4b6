// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/announcer.h"

#include "ui/screenreaderwatch.h"
#include "ui/spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <limits>

namespace ui {
namespace {

// How a telling reaches the screen reader: one way for each platform and Qt,
// chosen here when the program is built. `said` is never empty.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's own announcement, which Orca 48 speaks word for word from whatever
// object sends it; it drops text inserted into an object that is not its
// focus, which the older way below relies on.
void deliver(QWidget* focus, const QString& said)
{
    QAccessibleAnnouncementEvent announcement(focus, said);
    QAccessible::updateAccessibility(&announcement);
}

void forgetWhereTold() { }

#elif defined(Q_OS_WIN)

// Windows' readers (NVDA, Narrator) speak a UI Automation notification, and
// not text that appears in a control without the focus. Qt 6.4's bridge
// raises one (UiaRaiseNotificationEvent, "important, the most recent first")
// for a value change that carries a string, from the element of the widget
// it names, and nothing where no UIA client listens.
void deliver(QWidget* focus, const QString& said)
{
    QAccessibleValueChangeEvent told(focus, said);
    QAccessible::updateAccessibility(&told);
}

void forgetWhereTold() { }

#else

// What a screen reader was last told in, which it holds for the focus until the focus moves.
QPointer<QLineEdit> g_lastTold;

// Qt 6.4 has no announcements, and sends a changed name or description in a
// form Orca 43 cannot read; what readers do speak is text that appears,
// selected, in a text object under the focused one. So the text appears in
// an unseen read-only text object there.
void deliver(QWidget* focus, const QString& said)
{
    // A new text object for every telling: Orca 43, told that the selected
    // text of one changed, says what went and "unselected", the new text and
    // "selected", and the new text once more at the next key. It speaks text
    // inserted where it holds the focus to be, which is the object it last
    // spoke from until the focus moves, or a child of that: so the next
    // telling before the focus moves goes into a child of the last. They stay
    // until their control goes, a few hundred bytes each.
    static const auto focusMoves = QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { g_lastTold = nullptr; });
    Q_UNUSED(focusMoves);
    QWidget* parent = g_lastTold && focus->isAncestorOf(g_lastTold) ? g_lastTold.data() : focus;
    for (QLineEdit* earlier : focus->findChildren<QLineEdit*>(QStringLiteral("spoken")))
        earlier->setObjectName(QStringLiteral("spokenEarlier"));
    auto* spoken = new QLineEdit(parent);
    spoken->setObjectName(QStringLiteral("spoken"));
    spoken->setReadOnly(true);
    spoken->setFocusPolicy(Qt::NoFocus);
    spoken->setMaxLength(std::numeric_limits<int>::max());
    spoken->hide();
    spoken->insert(said);
    // A reader speaks inserted text it holds to be selected.
    spoken->setSelection(0, int(said.size()));
    g_lastTold = spoken;
}

void forgetWhereTold()
{
    g_lastTold = nullptr;
}

#endif

TellingWitness g_witness = nullptr;

}  // namespace

void tellScreenReader(QWidget* focus, const QString& text)
{
    if (!focus || text.isEmpty() || !screenReaderOn())
        return;
    const QString said = spokenNumbers(text);
    if (g_witness)
        g_witness(focus, said);
    deliver(focus, said);
}

void witnessTellings(TellingWitness witness)
{
    g_witness = witness;
}

void screenReaderStartedListening()
{
    forgetWhereTold();
}

}  // namespace ui
