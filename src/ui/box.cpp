// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

namespace ui {

Box::Box(bool rightToLeft, QWidget* parent)
    : QLineEdit(parent)
{
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A line edit otherwise takes its reading direction from its text's first
    // letter or digit, whatever the widget's direction; the direction keys are
    // the one way to fix it for good. Handed to the box itself: through the
    // application it would first be matched against every shortcut, a cost
    // per box that buys nothing here.
    QKeyEvent direction(QEvent::KeyPress, rightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L, Qt::NoModifier);
    static_cast<QObject*>(this)->event(&direction);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (drawsOwnCaret())
            restartCaret();
    });
}

bool Box::drawsOwnCaret() const
{
    return isReadOnly() && hasFocus();
}

void Box::restartCaret()
{
    m_caretShown = true;
    // Half the platform's flash time on, half off; none means a steady caret.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
    update();
}

void Box::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (drawsOwnCaret())
        restartCaret();
}

void Box::focusOutEvent(QFocusEvent* event)
{
    m_blink.stop();
    m_caretShown = false;
    QLineEdit::focusOutEvent(event);
}

void Box::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown && drawsOwnCaret();
    if (!drawsOwnCaret())
        m_blink.stop();
    update();
}

void Box::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!m_caretShown || !drawsOwnCaret())
        return;
    // Where the line edit would draw its own: it reserves a few pixels
    // either side of the caret in the rectangle it gives.
    const QRect around = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(around.left() + 5, around.top(), 1, around.height() - 1), palette().color(QPalette::Text));
}

}  // namespace ui
