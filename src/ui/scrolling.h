// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A window zoomed beyond the room it has scrolls, as a page does: scroll
// bars, the wheel (Shift + wheel across), and the focus kept in view.
//
// The window stays the one widget its controls stand in, so what screen
// readers find is what they found before, with no pane around it, and their
// rectangles move with what is shown. Scrolling moves every child of the
// window by the same step (QWidget::scroll); the controls are placed where
// their rows say with nothing scrolled, and the scroll is applied to them
// again after each placing.
//
// The view holds on to the right edge, where a right-to-left reader starts:
// what is wider than the room shows its right part first, and the
// horizontal bar starts at the right. It holds on to the top too.

#include "ui/geometry.h"
#include "ui/scrollgeometry.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class QScrollBar;
class QWheelEvent;

namespace ui {

// Hands the wheel and a button's release to the window they are in: none of
// a window's widgets takes the wheel. Idempotent; at start-up
// (app/startup.cpp, with the application's other filters).
void installScrollRouting();

class WindowScroller : public QObject {
    Q_OBJECT
public:
    // `drawn` is the window's drawn layer, kept as large as what the window
    // shows and the room around it; `scale` is the window's, which sizes the
    // scroll steps and the margin around the focus; `content` gives the size
    // of what it shows now.
    WindowScroller(QWidget& window, QWidget& drawn, Scale scale, std::function<QSize()> content);

    // Runs `place`, which puts children where their rows say as if nothing
    // were scrolled, then scrolls them back to where the view is.
    void placeChildren(const std::function<void()>& place);
    // The window's size changed: the view starts again, as at a zoom step.
    void resized();
    // The content was laid out at another scale: the top-right of what was
    // in view stays there, scaled (ui/scrollgeometry.h).
    void rescaled(Scale scale);

    // Brings a rectangle of the window, in its own coordinates, into view
    // with a margin around it, the view as near the right edge and the top,
    // where reading starts, as showing it allows.
    void ensureVisible(const QRect& rect);

    // Where the content's top-left corner stands in the window: (0, 0) where
    // nothing is scrolled.
    QPoint contentOrigin() const { return m_origin; }
    // The part of the window the content shows in, between the bars.
    QRect view() const { return m_view; }
    QScrollBar* horizontalBar() const { return m_horizontal; }
    QScrollBar* verticalBar() const { return m_vertical; }

    // The wheel turned over the window: scrolls it, and takes the turn where
    // the window scrolls at all. Ctrl + wheel is the zoom's, not taken.
    bool wheelTurned(const QWheelEvent& wheel);
    // A mouse button was released in the window: a press that gave a control
    // the focus has ended its click, and the view follows it now.
    void buttonReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startAgain();
    void updateBars();
    void applyScroll();
    void shiftChildren(QPoint by);
    // The content's point at the view's top-left corner.
    QPoint position() const;
    void moveTo(QPoint position);
    // Where the view was put, kept for the next zoom step.
    void rememberAnchor();
    void keepFocusInView();
    void giveFirstFocusInView();
    bool showsWhole(const QWidget& child) const;

    QWidget& m_window;
    QWidget& m_drawn;
    std::function<QSize()> m_content;
    Scale m_scale;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    QSize m_contentSize;
    QSize m_room;  // the window's size the view was last started at
    QRect m_view;
    int m_extent = 0;  // of a bar, across it
    QPoint m_origin;
    bool m_placing = false;
    bool m_opened = false;  // shown once
    QPointer<QWidget> m_scrollOnRelease;  // given the focus by a press
    // Where the view was last put, other than by a zoom step, and at which zoom.
    struct {
        ScrollRoom room;
        QPoint position;
        int percent = 100;
    } m_anchor;
};

}  // namespace ui
