// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/told.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace {

// Every string value change raised, oldest first, with what it was raised on.
QList<std::pair<QPointer<QObject>, QString>>& told()
{
    static QList<std::pair<QPointer<QObject>, QString>> list;
    return list;
}

void record(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ValueChanged)
        return;
    const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (value.typeId() == QMetaType::QString)
        told().append({event->object(), value.toString()});
}

// Before any test makes a window.
void listen()
{
    QAccessible::installUpdateHandler(&record);
}
Q_COREAPP_STARTUP_FUNCTION(listen)

}  // namespace

QString toldBeside(const QWidget* widget)
{
    if (!widget)
        return {};
    for (qsizetype i = told().size() - 1; i >= 0; --i) {
        QObject* object = told()[i].first;
        if (object && object->isWidgetType()
            && (object == widget || widget->isAncestorOf(static_cast<QWidget*>(object))))
            return told()[i].second;
    }
    return {};
}

int tellingsBeside(const QWidget* widget)
{
    int count = 0;
    for (const auto& [object, words] : told())
        if (object && object->isWidgetType()
            && (object == widget || widget->isAncestorOf(static_cast<QWidget*>(object.data()))))
            ++count;
    return count;
}

#else

QString toldBeside(const QWidget* widget)
{
    // Each telling has a text object of its own; only the last is "spoken".
    const auto* spoken = widget ? widget->findChild<QLineEdit*>(u"spoken"_s) : nullptr;
    return spoken ? spoken->selectedText() : QString();
}

int tellingsBeside(const QWidget* widget)
{
    const auto all = widget->findChildren<QLineEdit*>(QRegularExpression(u"^spoken(Earlier)?$"_s));
    return int(all.size());
}

#endif
