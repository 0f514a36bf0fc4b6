/*
 * Holds the single switch for keeping drawings and the tests a kept copy must pass before it
 * stands in for drawing, and packs cache keys. wholePixelImage builds on paintsWholePixels and
 * adds that the engine really draws into a QImage at ratio 1. DrawingKey packs values as raw
 * bytes.
 */
#include "ui/keeping.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace ui {
namespace {

bool g_keepingDrawings = true;

}  // namespace

void setKeepingDrawings(bool keep)
{
    g_keepingDrawings = keep;
}

bool keepingDrawings()
{
    return g_keepingDrawings;
}

bool paintsWholePixels(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    // Only a translation by a whole number of pixels passes; a scale, rotation or fractional
    // offset fails. So does a device ratio other than 1, or any blending other than plain
    // source-over at full opacity.
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
           && transform.dy() == std::floor(transform.dy()) && painter.device()
           && painter.device()->devicePixelRatio() == 1.0
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

const QImage* wholePixelImage(const QPainter& painter)
{
    // Asks the paint engine which device it draws into, and casts only once that device is known
    // to be an image.
    const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || target->devicePixelRatio() != 1.0
        || !paintsWholePixels(painter))
        return nullptr;
    return static_cast<const QImage*>(target);
}

DrawingKey& DrawingKey::operator<<(const QString& text)
{
    *this << text.size();
    // The length goes in first, so "ab" then "c" and "a" then "bc" give different bytes. "ab", for
    // example, adds its size and then four bytes of UTF-16.
    m_bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    return *this;
}

DrawingKey& DrawingKey::operator<<(const QPalette& palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = palette.brush(QPalette::ColorRole(role));
        *this << (brush.style() == Qt::SolidPattern ? brush.color().rgba() : QRgb(0));
    }
    return *this;
}

}  // namespace ui
