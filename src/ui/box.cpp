#include "ui/box.h"

#include "ui/accessibility.h"
#include "ui/keeping.h"

#include <QHash>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionFrame>


namespace ui {
namespace {

// What a read-only box showed inside its outline, by everything that decides
// it. Bounded by the read-only boxes of all windows (their stored texts, in
// the few states they can be in); emptied should it ever grow past that.
QHash<QByteArray, QImage>& keptInsides()
{
    static QHash<QByteArray, QImage> insides;
    return insides;
}

}  // namespace

Box::Box(bool rightToLeft, const QString& storedText, QWidget* parent)
    : QLineEdit(parent), m_rightToLeft(rightToLeft), m_storedText(storedText)
{
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A line edit otherwise takes its reading direction from its text's first
    // letter or digit, whatever the widget's direction; the direction keys are
    // the one way to fix it for good. Handed to the box itself: through the
    // application it would first be matched against every shortcut, a cost
    // per box that buys nothing here.
    QKeyEvent direction(QEvent::KeyPress, rightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L, Qt::NoModifier);
    static_cast<QObject*>(this)->event(&direction);
    // Where the text stands depends on the text and where the cursor is.
    connect(this, &QLineEdit::textChanged, this, [this] { m_placed = false; });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { m_placed = false; });
}

void Box::paintEvent(QPaintEvent* event)
{
    if (m_ownPaint) {
        QLineEdit::paintEvent(event);
        m_placed = true;
        return;
    }
    QPainter painter(this);
    const QByteArray key = keyFor(painter);
    if (!key.isEmpty()) {
        const auto& insides = keptInsides();
        const auto found = insides.constFind(key);
        if (found != insides.constEnd()) {
            // The outline as the line edit draws it, then the copy of everything within.
            QStyleOptionFrame panel;
            initStyleOption(&panel);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
            painter.drawImage(1, 1, *found);
            return;
        }
    }
    painter.end();
    QLineEdit::paintEvent(event);
    m_placed = true;
    // What was just painted within the outline is what every box like this
    // one shows: every pixel there is painted opaque, whatever lay beneath.
    if (!key.isEmpty() && event->region().contains(rect()))
        keepInside(key);
}

QByteArray Box::keyFor(const QPainter& painter) const
{
    if (!keepingDrawings() || !isReadOnly() || text() != m_storedText || hasSelectedText() || echoMode() != Normal
        || !placeholderText().isEmpty() || width() < 3 || height() < 3 || screenReaderOn())
        return {};
    // Kept in the format of the image the window is painted into, at one pixel per pixel.
    const QImage* target = wholePixelImage(painter);
    if (!target)
        return {};
    QPalette colours = palette();
    colours.setCurrentColorGroup(!isEnabled() ? QPalette::Disabled : isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    DrawingKey key;
    key << size() << target->format() << logicalDpiX() << logicalDpiY() << style()
        << m_rightToLeft << layoutDirection() << alignment() << cursorPosition() << hasFocus() << colours.currentColorGroup()
        << text() << font().key();
    key << colours;
    return key.bytes();
}

void Box::keepInside(const QByteArray& key)
{
    // Read back from the image the window is painted into.
    QPainter painter(this);
    const auto* target = static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    const QPoint origin(int(painter.deviceTransform().dx()), int(painter.deviceTransform().dy()));
    const QRect inside(origin + QPoint(1, 1), size() - QSize(2, 2));
    if (!target->rect().contains(inside))
        return;
    auto& insides = keptInsides();
    if (insides.size() >= 512)
        insides.clear();
    insides.insert(key, target->copy(inside));
}

void Box::placeText()
{
    if (m_placed || width() <= 0 || height() <= 0)
        return;
    QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
    m_ownPaint = true;
    render(&scratch, QPoint(), QRegion(), RenderFlags());
    m_ownPaint = false;
}

void Box::mousePressEvent(QMouseEvent* event)
{
    placeText();
    QLineEdit::mousePressEvent(event);
}

void Box::mouseDoubleClickEvent(QMouseEvent* event)
{
    placeText();
    QLineEdit::mouseDoubleClickEvent(event);
}

void Box::dragEnterEvent(QDragEnterEvent* event)
{
    placeText();
    QLineEdit::dragEnterEvent(event);
}

void Box::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange
        || event->type() == QEvent::StyleChange)
        m_placed = false;
    QLineEdit::changeEvent(event);
}

void Box::resizeEvent(QResizeEvent* event)
{
    m_placed = false;
    QLineEdit::resizeEvent(event);
}

}  // namespace ui
