#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

QAccessibleInterface* standInFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ui::LabelStandIn") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

}  // namespace

LabelStandIn::LabelStandIn(const QString& caption, QWidget* parent) : QWidget(parent)
{
    // Seen by screen readers only: it paints nothing and lets clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption);
}

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(caption);  // Qt announces the name change itself
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&standInFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ui
