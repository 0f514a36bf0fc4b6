// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Invisible widgets that stand where a pupil sees something Qt does not know
// as a widget, so that a screen reader finds it there: a painted label, a
// window's drawing, a picture's words. They paint nothing and let clicks
// through; the accessibility bridge (ui/accessibility.h) gives them their roles.

#include <QString>
#include <QWidget>

namespace ui {

// A label, as static text named by its caption.
class LabelStandIn : public QWidget {
    Q_OBJECT
public:
    LabelStandIn(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
};

// A window's drawing, for a screen reader: one graphic that describes it.
class DrawingStandIn : public QWidget {
    Q_OBJECT
public:
    DrawingStandIn(const QString& description, QWidget* parent);
};

// A picture's words, for a screen reader: one graphic named by them, which
// takes the focus in a window that has nothing else to focus.
// It covers its window whatever the zoom makes of it.
class PictureStandIn : public QWidget {
    Q_OBJECT
public:
    PictureStandIn(const QString& words, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
