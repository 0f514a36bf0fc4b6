// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/accessibility.h"

#include "ui/boxaccessible.h"
#include "ui/screenreaderwatch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui {
namespace {

constexpr char kHiddenFromScreenReaders[] = "hiddenFromScreenReaders";

// A window, with its children as Qt gives them minus those hidden from screen readers.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() && child->object()->isWidgetType()
            ? int(children().indexOf(static_cast<QWidget*>(child->object())))
            : -1;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(kHiddenFromScreenReaders).toBool())
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("ui::LabelStandIn"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("ui::DrawingStandIn") || className == QLatin1String("ui::PictureStandIn"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("ui::Box"))
        return accessibleBox(widget);
    // A plain widget reports itself as a "filler", a mere grouping; a screen
    // reader announces a window and its title only when it is a frame.
    if (className == QLatin1String("ui::Form") && widget->isWindow())
        return new FormAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        watchForScreenReader();
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromScreenReaders(QWidget* widget)
{
    widget->setProperty(kHiddenFromScreenReaders, true);
}

}  // namespace ui
