// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/accessibility.h"

#include "ui/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>

#include <limits>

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
    if (className == QLatin1String("ui::DrawingStandIn"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // A plain widget reports itself as a "filler", a mere grouping; a screen
    // reader announces a window and its title only when it is a frame.
    if (className == QLatin1String("ui::Form") && widget->isWindow())
        return new FormAccessible(widget);
    return nullptr;
}

// Stand-ins cost a window a widget per label that is created, shown, laid
// into every paint's clipping and given an accessible interface: a quarter of
// a figure window's opening. Only a screen reader asks for them, so windows
// get them while accessibility is on, and every open window gets them the
// moment it comes on.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        m_on = active;
        if (!active)
            return;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows)
            if (auto* form = qobject_cast<Form*>(window))
                form->addStandIns();
    }
    bool on() const { return m_on; }

private:
    bool m_on = false;
};

ScreenReaderWatch* g_watch = nullptr;  // never deleted: Qt may report a change while it shuts down

}  // namespace

LabelStandIn::LabelStandIn(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    // Seen by screen readers only: it paints nothing and lets clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nor does it need paint events: a window has dozens of these, and each
    // would be sent an empty paint on every show.
    setUpdatesEnabled(false);
    setAccessibleName(caption);
}

DrawingStandIn::DrawingStandIn(const QString& description, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setUpdatesEnabled(false);
    setAccessibleName(QStringLiteral("الرسم"));
    setAccessibleDescription(description);
}

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(caption);  // Qt announces the name change itself
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        g_watch = new ScreenReaderWatch;
        QAccessible::installActivationObserver(g_watch);
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromScreenReaders(QWidget* widget)
{
    widget->setProperty(kHiddenFromScreenReaders, true);
}

void tellScreenReader(QWidget* focus, const QString& text)
{
    if (!focus || text.isEmpty() || !screenReaderOn())
        return;
    auto* spoken = focus->findChild<QLineEdit*>(QStringLiteral("spoken"), Qt::FindDirectChildrenOnly);
    if (!spoken || spoken->text().size() > 4000) {
        delete spoken;
        spoken = new QLineEdit(focus);
        spoken->setObjectName(QStringLiteral("spoken"));
        spoken->setReadOnly(true);
        spoken->setFocusPolicy(Qt::NoFocus);
        spoken->setMaxLength(std::numeric_limits<int>::max());
        spoken->hide();
    }
    // Added at the end rather than put in place of what was said before: a
    // reader told that selected text went would say so.
    const auto start = int(spoken->text().size());
    spoken->setCursorPosition(start);
    const QString added = start == 0 ? text : QLatin1Char(' ') + text;
    spoken->insert(added);
    // A reader speaks inserted text it holds to be selected.
    spoken->setSelection(start, int(added.size()));
}

bool screenReaderOn()
{
    return QAccessible::isActive() || (g_watch && g_watch->on());
}

}  // namespace ui
