// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The drawn layer of a window: back colour, background picture, then every
// label, line and shape from the highest stored number to the lowest, so that
// lower numbers end up in front. Text boxes and buttons are real widgets
// stacked above this one.

#include "ui/geometry.h"

#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class QPaintDevice;
class QTextLayout;
class QString;

namespace ui {

struct Appearance;
struct ControlRow;
struct WindowLayout;

// Where a label's caption may paint: inside its border if it has one, and
// clear of the window's left edge.
QRect captionRect(const QRect& labelRect, const Appearance& look, Scale scale);
// A caption laid out as the canvas paints it, its first line at the top of a
// caption rectangle that wide, for a device of the window's dpi, at the
// window's scale.
std::shared_ptr<QTextLayout> layOutCaption(const QString& caption, const Appearance& look, int width,
    const QPaintDevice* device, Scale scale);

// A picture's size at 100 %, from its header alone; pictures are compiled in
// and never change.
QSize pictureSize(std::string_view path);

class Canvas : public QWidget {
    Q_OBJECT
public:
    // Paints `layout` on `window` with the captions as they stand, one per row.
    Canvas(const WindowLayout& layout, const std::vector<QString>& captions, QWidget* window);
    ~Canvas() override;

    // A label's caption changed: its laid-out lines are stale.
    void captionChanged(int row);
    // The window is laid out at `scale`: every row's place and laid-out
    // lines are stale if it changed.
    void relayout(Scale scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // `picture` is where the window's picture shows; `forced`, whether the
    // desktop's colours are forced (ui::forcedColours).
    void paintLabel(QPainter& painter, int row, const QRect& box, const QRect& picture, bool forced);
    const QTextLayout& captionLayout(int row, const QRect& textBox);
    std::shared_ptr<QTextLayout> layOut(int row, const QRect& textBox) const;
    const std::vector<QRect>& rowBounds();
    void paintLine(QPainter& painter, const ControlRow& row) const;
    void paintShape(QPainter& painter, const ControlRow& row) const;

    const WindowLayout& m_layout;
    const std::vector<QString>& m_captions;
    Scale m_scale;
    QPixmap m_picture;
    // Captions laid out once and kept until they change: labels repaint often
    // (every window move or overlap), their texts rarely change. A stored
    // caption's layout is shared with every other window built from the same row.
    std::vector<std::shared_ptr<const QTextLayout>> m_captionLayouts;
    // Where each row paints, in pixels at m_boundsScale: rows move only with
    // the scale, and a paint needs them all to skip the rows it does not touch.
    std::vector<QRect> m_bounds;
    Scale m_boundsScale{0, 0};
};

}  // namespace ui
