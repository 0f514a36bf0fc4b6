#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("ui::LabelStandIn"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    // A plain widget reports itself as a "filler", a mere grouping; a screen
    // reader announces a window and its title only when it is a frame.
    if (className == QLatin1String("ui::Form") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

LabelStandIn::LabelStandIn(const QString& caption, QWidget* parent) : QWidget(parent)
{
    // Seen by screen readers only: it paints nothing and lets clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nor does it need paint events: a window has dozens of these, and each
    // would be sent an empty paint on every show.
    setUpdatesEnabled(false);
    setAccessibleName(caption);
}

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(caption);  // Qt announces the name change itself
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
