#pragma once
// Labels are painted, not widgets, so a screen reader would not find them.
// Each label a pupil can see gets an invisible stand-in widget at its
// rectangle that reports itself as static text named by the caption. Windows
// report themselves as windows, so their titles are announced.

#include <QWidget>

namespace ui {

class LabelStandIn : public QWidget {
    Q_OBJECT
public:
    LabelStandIn(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
};

// Teaches Qt's accessibility to present stand-ins as labels and forms as windows. Idempotent.
void installAccessibility();

}  // namespace ui
