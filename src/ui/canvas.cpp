// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/canvas.h"

#include "ui/appearance.h"
#include "ui/storedlayout.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>
#include <map>

namespace ui {
namespace {

// Alignment is always absolute: right-to-left reading changes the direction
// the text runs in, never the edge it stands against.
Qt::Alignment horizontalAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

// The densities a picture is drawn at (tools/drawresources): "menu.jpg",
// "menu@2x.jpg", "menu@3x.jpg".
constexpr int kPictureDensities = 3;

// The density of a picture that draws it sharply at a zoom and on a screen
// of that pixel ratio: the least one that needs no stretching, or the finest.
int pictureDensityFor(int zoomPercent, qreal devicePixelRatio)
{
    const qreal needed = zoomPercent / 100.0 * devicePixelRatio;
    for (int density = 1; density < kPictureDensities; ++density)
        if (density >= needed - 0.01)
            return density;
    return kPictureDensities;
}

struct KeptPicture {
    int density = 0;
    QPixmap pixmap;
};
std::map<std::string_view, KeptPicture>& keptPictures()
{
    static auto* pictures = [] {
        auto* map = new std::map<std::string_view, KeptPicture>;
        qAddPostRoutine([] { keptPictures().clear(); });
        return map;
    }();
    return *pictures;
}

// A picture drawn at a density, with that density as its pixel ratio, so that
// its size stays the one at 100 %. Decoding the 800 x 600 picture costs more
// than the rest of a menu; a new menu after every back button reuses the
// decoded one. One density per picture is kept, the one last asked for: the
// zoom changes seldom, and the menu's at three times takes 16 MiB.
QPixmap pictureFromResource(std::string_view path, int density)
{
    KeptPicture& picture = keptPictures()[path];
    if (picture.density != density || picture.pixmap.isNull()) {
        QString file = QString::fromUtf8(path.data(), qsizetype(path.size()));
        if (density > 1)
            file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
        picture = {density, QPixmap(file)};
        picture.pixmap.setDevicePixelRatio(density);
    }
    return picture.pixmap;
}

// Laid-out stored captions, by what the row says (caption, font, alignment,
// reading direction), text width and scale. The stored layouts are constant, so
// a new window (a new menu after every back button) draws its captions from
// here instead of shaping the Arabic anew. Keyed by what a row says, not where
// it is: a layout built on the fly (as tests do) may put one row where another
// was; the texts are the rows' own literals, which live as long as the program.
// Bounded by the rows of all layouts; emptied before Qt takes its fonts down at exit.
struct StoredCaptionKey {
    std::string_view caption;
    std::string_view family;
    int centiPoints;
    bool bold;
    Alignment alignment;
    bool rightToLeft;
    int width;
    int dpiX, dpiY;
    int zoomPercent;

    auto operator<=>(const StoredCaptionKey&) const = default;
};
std::map<StoredCaptionKey, std::shared_ptr<const QTextLayout>>& storedCaptionLayouts()
{
    static auto* layouts = [] {
        auto* map = new std::map<StoredCaptionKey, std::shared_ptr<const QTextLayout>>;
        qAddPostRoutine([] { storedCaptionLayouts().clear(); });
        return map;
    }();
    return *layouts;
}

// The smallest rectangle a line of that width covers, whatever its caps.
QRect lineBounds(QPoint from, QPoint to, int width)
{
    return QRect(from, to).normalized().adjusted(-width, -width, width, width);
}

}  // namespace

QSize pictureSize(std::string_view path)
{
    static std::map<std::string_view, QSize> sizes;
    const auto known = sizes.find(path);
    if (known != sizes.end())
        return known->second;
    const QSize size = QImageReader(QString::fromUtf8(path.data(), qsizetype(path.size()))).size();
    sizes.emplace(path, size);
    return size;
}

QRect captionRect(const QRect& labelRect, const Appearance& look, Scale scale)
{
    QRect rect = look.singleBorder ? labelRect.adjusted(2, 2, -2, -2) : labelRect;
    // Faces set a line's first letter on its origin or a fraction of a pixel
    // beside it; a label standing at the window's left edge would have that
    // letter touch the edge and read as cut off there (the parallelogram's
    // vertex "د"). Its caption starts a little inside; the label stays.
    const int edgeMargin = scale.length(2);
    if (rect.left() < edgeMargin)
        rect.setLeft(edgeMargin);
    return rect;
}

std::shared_ptr<QTextLayout> layOutCaption(const QString& caption, const Appearance& look, int width,
    const QPaintDevice* device, Scale scale)
{
    // Laid out line by line here rather than by QPainter::drawText, which
    // places right-to-left lines that end in blanks too far from the right edge.
    auto layout = std::make_shared<QTextLayout>(caption, fontOf(look.font, scale), device);
    // Keeps the shaped glyphs: without it every paint shapes the caption again.
    layout->setCacheEnabled(true);
    QTextOption option(horizontalAlignment(look.alignment));
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

Canvas::Canvas(const WindowLayout& layout, const std::vector<QString>& captions, QWidget* window)
    : QWidget(window)
    , m_layout(layout)
    , m_captions(captions)
    , m_captionLayouts(layout.controls.size())
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted here, so Qt need not clear the window behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() = default;

void Canvas::relayout(Scale scale)
{
    m_scale = scale;
    for (auto& layout : m_captionLayouts)
        layout.reset();
    update();
}

void Canvas::captionChanged(int row)
{
    m_captionLayouts[static_cast<std::size_t>(row)].reset();
    update(pixelRect(m_layout.controls[static_cast<std::size_t>(row)], m_scale));
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (!m_layout.picture.empty()) {
        const int density = pictureDensityFor(m_scale.percent, devicePixelRatio());
        if (m_picture.isNull() || m_picture.devicePixelRatio() != density)
            m_picture = pictureFromResource(m_layout.picture, density);
    }
    // A picture without transparency hides what it stands on: fill only around it.
    QRegion background(rect());
    // Zoomed with the rest, as on a finer screen.
    const QSize pictureSize = m_picture.deviceIndependentSize().toSize();
    const QRect picture(0, 0, m_scale.length(pictureSize.width()), m_scale.length(pictureSize.height()));
    if (!m_picture.isNull() && !m_picture.hasAlphaChannel())
        background -= picture;
    for (const QRect& part : background)
        painter.fillRect(part, systemColour(SystemColour::ButtonFace));
    if (!m_picture.isNull()) {
        // Drawn at the density the zoom and the screen need, it is stretched
        // only between two densities, and shrunk rather than enlarged; without
        // this hint Qt would do that by dropping or doubling pixels.
        // Stretched at every paint rather than kept stretched: a paint
        // covers the window at most, and a kept copy would take as much again.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(picture, m_picture);  // never tiled
    }

    // A button press or a new result repaints a small part; rows outside it
    // would only be clipped away, after shaping and rasterising their text.
    const QRegion& dirty = event->region();
    const std::vector<QRect>& bounds = rowBounds();
    const auto& rows = m_layout.controls;
    const bool forced = forcedColours();
    const QRect pictureShown = m_picture.isNull() ? QRect() : picture;
    for (auto i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        const ControlRow& row = rows[static_cast<std::size_t>(i)];
        if (!dirty.intersects(bounds[static_cast<std::size_t>(i)]))
            continue;
        switch (row.kind) {
        case ControlKind::Label:
            paintLabel(painter, i, bounds[static_cast<std::size_t>(i)], pictureShown, forced);
            break;
        case ControlKind::Line:
            paintLine(painter, row);
            break;
        case ControlKind::Shape:
            paintShape(painter, row);
            break;
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
            break;  // real widgets, in front of everything drawn here
        }
    }
}

const std::vector<QRect>& Canvas::rowBounds()
{
    if (m_scale == m_boundsScale)
        return m_bounds;
    m_bounds.clear();
    for (const ControlRow& row : m_layout.controls) {
        if (row.kind == ControlKind::Line)
            m_bounds.push_back(lineBounds({m_scale.px(row.x1()), m_scale.px(row.y1())}, {m_scale.px(row.x2()), m_scale.px(row.y2())}, m_scale.length(row.look.lineWidth)));
        else
            m_bounds.push_back(pixelRect(row, m_scale));
    }
    m_boundsScale = m_scale;
    return m_bounds;
}

void Canvas::paintLabel(QPainter& painter, int index, const QRect& box, const QRect& picture, bool forced)
{
    const ControlRow& row = m_layout.controls[static_cast<std::size_t>(index)];
    const Appearance& look = row.look;
    // Under forced colours, text over a picture stands on a plate of the
    // window colour, as browsers give it; the picture stays around it.
    const bool plate = forced && look.transparentBack && picture.intersects(box);
    const auto [text, back] = plate
        ? textColoursOf(look.text, SystemColour::WindowText, look.back, SystemColour::Window)
        : textColoursOf(look.text, SystemColour::ButtonText, look.back, SystemColour::ButtonFace);
    if (!look.transparentBack)
        painter.fillRect(box, back);
    if (look.singleBorder) {
        if (forced) {
            // The sunken edge's shades are the face's own in a black theme.
            const int edge = m_scale.length(1);
            for (const QRect& side : QRegion(box) - QRegion(box.adjusted(edge, edge, -edge, -edge)))
                painter.fillRect(side, text);
        } else {
            qDrawWinPanel(&painter, box, palette(), /*sunken=*/true);
        }
    }
    const QRect textBox = captionRect(box, look, m_scale);
    if (m_captions[static_cast<std::size_t>(index)].isEmpty())
        return;

    painter.save();
    painter.setClipRect(textBox, Qt::IntersectClip);  // lines below the bottom edge are cut off
    const QTextLayout& layout = captionLayout(index, textBox);
    if (plate) {
        const int margin = m_scale.length(3);
        for (int i = 0; i < layout.lineCount(); ++i)
            painter.fillRect(layout.lineAt(i).naturalTextRect().translated(textBox.topLeft()).toAlignedRect().adjusted(-margin, 0, margin, 0), back);
    }
    painter.setPen(text);
    layout.draw(&painter, textBox.topLeft());
    painter.restore();
}

const QTextLayout& Canvas::captionLayout(int index, const QRect& textBox)
{
    auto& cached = m_captionLayouts[static_cast<std::size_t>(index)];
    if (cached)
        return *cached;
    const ControlRow& row = m_layout.controls[static_cast<std::size_t>(index)];
    if (m_captions[static_cast<std::size_t>(index)] != fromUtf8(row.text)) {
        cached = layOut(index, textBox);
        return *cached;
    }
    const Appearance& look = row.look;
    auto& shared = storedCaptionLayouts()[{.caption = row.text, .family = look.font.family, .centiPoints = look.font.centiPoints, .bold = look.font.bold, .alignment = look.alignment, .rightToLeft = look.rightToLeft, .width = textBox.width(), .dpiX = m_scale.dpi, .dpiY = logicalDpiY(), .zoomPercent = m_scale.percent}];
    if (!shared)
        shared = layOut(index, textBox);
    cached = shared;
    return *cached;
}

std::shared_ptr<QTextLayout> Canvas::layOut(int index, const QRect& textBox) const
{
    const ControlRow& row = m_layout.controls[static_cast<std::size_t>(index)];
    return layOutCaption(m_captions[static_cast<std::size_t>(index)], row.look, textBox.width(), this, m_scale);
}

void Canvas::paintLine(QPainter& painter, const ControlRow& row) const
{
    QPen pen(colourOf(row.look.text, SystemColour::WindowText), m_scale.length(row.look.lineWidth));
    // A wide line must still end on its end points, not half a width beyond
    // them. What is wide is the layout's say: zoomed, a thin line's square
    // ends grow with it, as on a finer screen.
    pen.setCapStyle(row.look.lineWidth > 1 ? Qt::FlatCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(m_scale.px(row.x1()), m_scale.px(row.y1()), m_scale.px(row.x2()), m_scale.px(row.y2()));
}

void Canvas::paintShape(QPainter& painter, const ControlRow& row) const
{
    int left = row.left, top = row.top, width = row.width, height = row.height;
    if (row.look.square) {
        const int side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    const int x = m_scale.px(left), y = m_scale.px(top);
    const int w = m_scale.px(left + width) - x, h = m_scale.px(top + height) - y;
    // A one-pixel outline at 100 %, on the box's outermost pixels.
    const int t = m_scale.length(1);
    for (const QRect& side : QRegion(x, y, w, h) - QRegion(x + t, y + t, w - 2 * t, h - 2 * t))
        painter.fillRect(side, systemColour(SystemColour::WindowText));
}

}  // namespace ui
