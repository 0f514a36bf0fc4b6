#pragma once
// Drawings that do not change are kept and copied instead of drawn again:
// box panels, whole buttons, labels showing their stored caption, the inside
// of read-only boxes. What they have in common: whether keeping is on, when a
// copy may stand in for drawing, and the keys they are kept by.

#include <QByteArray>
#include <QString>

#include <type_traits>

class QImage;
class QPainter;
class QPalette;

namespace ui {

// Whether drawings that do not change are kept and copied, as they are unless
// told otherwise, or drawn afresh every time. The two must look the same;
// tests and benchmarks compare them.
void setKeepingDrawings(bool keep);
bool keepingDrawings();

// Whether the painter puts one pixel on one pixel at a whole-pixel offset,
// blending normally: then a copy made at the origin lands as the drawing would.
bool paintsWholePixels(const QPainter& painter);

// The image the painter paints into, where it paints whole pixels; nullptr
// otherwise (a printer, a picture, a scaled screen).
const QImage* wholePixelImage(const QPainter& painter);

// Everything a kept drawing's pixels depend on, packed into bytes: building
// one must cost far less than the drawing it stands for.
class DrawingKey {
public:
    template <typename T>
    DrawingKey& operator<<(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    DrawingKey& operator<<(const QString& text);
    // Every colour of the palette's current colour group.
    DrawingKey& operator<<(const QPalette& palette);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

}  // namespace ui
