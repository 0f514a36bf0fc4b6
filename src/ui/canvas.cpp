#include "ui/canvas.h"

#include "ui/appearance.h"
#include "ui/form.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>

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

QPixmap pictureFromResource(std::string_view path)
{
    // Decoding the 800 x 600 picture costs more than the rest of a menu; a new
    // menu after every back button reuses the decoded one.
    const QString key = QString::fromUtf8(path.data(), qsizetype(path.size()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace

Canvas::Canvas(Form& form) : QWidget(&form), m_form(form)
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::NoFocus);
    if (!form.layout().picture.empty())
        m_picture = pictureFromResource(form.layout().picture);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), systemColour(SystemColour::ButtonFace));
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);  // at its own size, never scaled or tiled

    const auto& rows = m_form.layout().controls;
    for (auto i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        const ControlRow& row = rows[static_cast<std::size_t>(i)];
        switch (row.kind) {
        case ControlKind::Label:
            paintLabel(painter, row, m_form.currentCaption(i));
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

void Canvas::paintLabel(QPainter& painter, const ControlRow& row, const QString& caption) const
{
    const QRect box = m_form.pixelRect(row);
    const Appearance& look = row.look;
    if (!look.transparentBack)
        painter.fillRect(box, colourOf(look.back, SystemColour::ButtonFace));
    QRect textBox = box;
    if (look.singleBorder) {
        qDrawWinPanel(&painter, box, palette(), /*sunken=*/true);
        textBox = box.adjusted(2, 2, -2, -2);
    }
    if (caption.isEmpty())
        return;

    QTextOption option(horizontalAlignment(look.alignment) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    painter.save();
    painter.setClipRect(textBox, Qt::IntersectClip);  // lines below the bottom edge are cut off
    painter.setFont(fontOf(look.font));
    painter.setPen(colourOf(look.text, SystemColour::ButtonText));
    painter.drawText(QRectF(textBox), caption, option);
    painter.restore();
}

void Canvas::paintLine(QPainter& painter, const ControlRow& row) const
{
    QPen pen(colourOf(row.look.text, SystemColour::WindowText), row.look.lineWidth);
    // A wide line must still end on its end points, not half a width beyond them.
    pen.setCapStyle(row.look.lineWidth > 1 ? Qt::FlatCap : Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(m_form.px(row.x1()), m_form.px(row.y1()), m_form.px(row.x2()), m_form.px(row.y2()));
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
    const int x = m_form.px(left), y = m_form.px(top);
    const int w = m_form.px(left + width) - x, h = m_form.px(top + height) - y;
    painter.setPen(QPen(systemColour(SystemColour::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline on the box's outermost pixels: Qt's drawRect covers w + 1 columns.
    painter.drawRect(x, y, w - 1, h - 1);
}

}  // namespace ui
