// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/standins.h"

#include <QEvent>

namespace ui {

PictureStandIn::PictureStandIn(const QString& words, QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setUpdatesEnabled(false);
    setAccessibleName(words);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

bool PictureStandIn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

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

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(caption);  // Qt announces the name change itself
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

}  // namespace ui
