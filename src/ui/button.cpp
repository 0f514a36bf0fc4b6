// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/button.h"

#include <QKeyEvent>

namespace ui {

Button::Button(bool graphical, QWidget* parent)
    : QPushButton(parent)
    , m_graphical(graphical)
{
    // A button outside a dialog is never pressed by Enter otherwise.
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held down, Enter repeats; one press is one click.
        if (!event->isAutoRepeat())
            animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace ui
