#include "ui/box.h"

#include <QKeyEvent>

namespace ui {

Box::Box(bool rightToLeft, QWidget* parent) : QLineEdit(parent)
{
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A line edit otherwise takes its reading direction from its text's first
    // letter or digit, whatever the widget's direction; the direction keys are
    // the one way to fix it for good. Handed to the box itself: through the
    // application it would first be matched against every shortcut, a cost
    // per box that buys nothing here.
    QKeyEvent direction(QEvent::KeyPress, rightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L, Qt::NoModifier);
    static_cast<QObject*>(this)->event(&direction);
}

}  // namespace ui
