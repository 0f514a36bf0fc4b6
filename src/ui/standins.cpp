// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/standins.h"

#include "ui/spoken.h"
#include "ui/wording.h"

#include <QEvent>

namespace ui {
namespace {

// Seen by screen readers only: it paints nothing and lets clicks through. Nor
// does it need paint events: a window has dozens of these, and each would be
// sent an empty paint on every show.
void unseen(QWidget& standIn, Qt::FocusPolicy focus)
{
    standIn.setAttribute(Qt::WA_TransparentForMouseEvents);
    standIn.setFocusPolicy(focus);
    standIn.setUpdatesEnabled(false);
}

}  // namespace

PictureStandIn::PictureStandIn(const QString& words, QWidget* window)
    : QWidget(window)
{
    unseen(*this, Qt::StrongFocus);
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
    unseen(*this, Qt::NoFocus);
    setAccessibleName(spokenNumbers(caption));
}

void LabelStandIn::setCaption(const QString& caption)
{
    setAccessibleName(spokenNumbers(caption));  // Qt announces the name change itself
}

DrawingStandIn::DrawingStandIn(const QString& description, QWidget* parent)
    : QWidget(parent)
{
    unseen(*this, Qt::NoFocus);
    setAccessibleName(drawingName());
    setAccessibleDescription(description);
}

}  // namespace ui
