// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

namespace ui {
namespace {

bool onlyBlanks(const QString& text)
{
    return !text.isEmpty() && text.trimmed().isEmpty();
}

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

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
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!m_inFocusIn)
            m_selectedByFocus = false;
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
    const Qt::FocusReason reason = event->reason();
    const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    m_blanksGiveWay = byKey && !isReadOnly() && onlyBlanks(text());
    if (byKey && (isReadOnly() || m_blanksGiveWay)) {
        // The line edit selects everything when the focus comes by a key;
        // told of another reason, it leaves the text and the caret alone.
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
    } else {
        m_inFocusIn = true;
        QLineEdit::focusInEvent(event);
        m_inFocusIn = false;
        m_selectedByFocus = byKey && hasSelectedText();
    }
    if (drawsOwnCaret())
        restartCaret();
}

void Box::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (m_blanksGiveWay && !typed.isEmpty() && typed.front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        m_blanksGiveWay = false;
        if (onlyBlanks(text()) && !hasSelectedText())
            clear();
    } else if (!isModifier(event->key())) {
        m_blanksGiveWay = false;  // the pupil moved or edited first: the blanks are theirs now
    }
    QLineEdit::keyPressEvent(event);
}

void Box::focusOutEvent(QFocusEvent* event)
{
    m_blanksGiveWay = false;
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
