#include "ui/appearance.h"

#include "ui/keeping.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QHash>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>

#include <vector>

namespace ui {
namespace {

// Layout family -> installed faces, nearest in spirit first. DejaVu Sans comes
// last everywhere because it covers Arabic as well as "=", "×" and "+", so no
// character of any caption can fall back to a box.
struct FontMapping {
    const char* family;
    const char* faces[3];
};
constexpr FontMapping kFontMappings[] = {
    {"AL-Hor", {"AlHor", "Noto Naskh Arabic", "DejaVu Sans"}},
    {"Al-Hadith2", {"Tholoth", "Amiri", "DejaVu Sans"}},
    {"Shurooq 03", {"Rasheeq", "KacstTitle", "DejaVu Sans"}},
    {"AL-Mohanad Bold", {"KacstBook", "Noto Naskh Arabic", "DejaVu Sans"}},
    {"Simplified Arabic", {"Amiri", "KacstOffice", "DejaVu Sans"}},
    {"MS Sans Serif", {"Noto Sans", "Amiri", "DejaVu Sans"}},
};

// Fusion, with what it paints over and over kept for the next time.
//
// Fusion keeps the button faces it has painted, keyed by the palette's
// identity. Every button with a colour of its own has a palette of its own,
// so a new menu would paint its six faces afresh though they look exactly like
// the last menu's. Handing Fusion one shared palette per set of colours lets
// it reuse them; the colours, and so every pixel, stay the same.
//
// A whole button (face and caption) is kept too: shaping and drawing the big
// Arabic captions was a tenth of the time a window takes to open. The second
// time a button is drawn, it is drawn into a transparent pixmap and copied
// from there ever after, which gives exactly what direct drawing gives: the
// face is itself a copy from Fusion's cache, and the caption is blended onto
// the face's opaque middle. A caption that reaches past the opaque middle is
// never kept, and neither is a focused button, whose focus frame is blended
// onto the face's rounded corners.
//
// A text box's panel (its fill, antialiased rounded outline and inner shadow)
// is drawn from scratch on every paint, and a figure window has a dozen and a
// half of them: another tenth. It depends only on its size, state and three
// colours, so it is kept the same way. Inside the outline the fill is opaque
// before anything is blended onto it, and the straight edges cover their
// pixels fully, so those pixels are exactly what direct drawing gives. Only the
// few partly covered pixels of the rounded corners, which show the window
// through, are blended in one step instead of Qt's two, and may differ from
// direct drawing by a rounding step (at most 2 of 255 per colour, seen nowhere).
//
// Where any of that is not certain (a fill that is not opaque, a scaled or
// rotated painter, another composition mode, a box too small for its corners)
// Fusion draws directly.
class KeepingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelLineEdit && drawKeptPanel(option, painter, widget))
            return;
        const auto* button = element == PE_PanelButtonCommand ? qstyleoption_cast<const QStyleOptionButton*>(option) : nullptr;
        if (!button) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton shared = *button;
        shared.palette = sharedPalette(button->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton && drawKeptButton(option, painter, widget))
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const QPalette& sharedPalette(const QPalette& palette) const
    {
        for (const QPalette& known : m_palettes)
            if (known.cacheKey() == palette.cacheKey() || known == palette)
                return known;
        if (m_palettes.size() >= 16)  // a desktop that keeps changing its colours
            m_palettes.clear();
        m_palettes.push_back(palette);
        return m_palettes.back();
    }

    // Whether a drawing kept at one-to-one pixels may stand in for drawing on this painter.
    static bool copiesExactly(const QPainter* painter, QSize size)
    {
        return size.width() >= 4 && size.height() >= 4 && size.width() <= 4096 && size.height() <= 4096
               && paintsWholePixels(*painter);
    }

    static QImage transparentImage(QSize size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }

    using Key = DrawingKey;

    const QPixmap* kept(const Key& key) const
    {
        const auto found = m_kept.constFind(key.bytes());
        return found == m_kept.constEnd() ? nullptr : &*found;
    }

    const QPixmap& keep(const Key& key, QImage image) const
    {
        if (m_kept.size() >= 512)  // a desktop that keeps changing its colours or fonts
            m_kept.clear();
        return *m_kept.insert(key.bytes(), QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
    }

    bool drawKeptPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame || !keepingDrawings() || !copiesExactly(painter, frame->rect.size()))
            return false;
        const QPalette& palette = frame->palette;
        const QBrush& base = palette.brush(QPalette::Base);
        if (base.style() != Qt::SolidPattern || base.color().alpha() != 255
            || palette.brush(QPalette::Window).style() != Qt::SolidPattern
            || palette.brush(QPalette::Highlight).style() != Qt::SolidPattern)
            return false;

        // Everything the panel's pixels depend on.
        Key key;
        key << PE_PanelLineEdit << frame->rect.size() << uint(frame->state) << frame->lineWidth
            << base.color().rgba() << palette.color(QPalette::Window).rgba() << palette.color(QPalette::Highlight).rgba();
        const QPixmap* panel = kept(key);
        if (!panel) {
            QImage image = transparentImage(frame->rect.size());
            QPainter imagePainter(&image);
            QStyleOptionFrame atOrigin = *frame;
            atOrigin.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &imagePainter, widget);
            imagePainter.end();
            panel = &keep(key, std::move(image));
        }
        painter->drawPixmap(frame->rect.topLeft(), *panel);
        return true;
    }

    bool drawKeptButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || !keepingDrawings() || button->text.isEmpty() || !button->icon.isNull() || (button->state & State_HasFocus)
            || (button->features & QStyleOptionButton::HasMenu) || !copiesExactly(painter, button->rect.size()))
            return false;

        // Everything the button's pixels depend on, the painter's font and reading direction included.
        Key key;
        key << CE_PushButton << button->rect.size() << uint(button->state) << uint(button->features)
            << button->direction << painter->layoutDirection() << button->palette << button->text << painter->font().key();
        if (const QPixmap* whole = kept(key)) {
            painter->drawPixmap(button->rect.topLeft(), *whole);
            return true;
        }
        if (m_unkeptButtons.contains(key.bytes()))
            return false;
        // Kept from its second drawing on: the program's first window is on
        // the screen sooner without drawing its buttons twice over.
        if (!m_seenButtons.contains(key.bytes())) {
            if (m_seenButtons.size() >= 512)
                m_seenButtons.clear();
            m_seenButtons.insert(key.bytes());
            return false;
        }

        QStyleOptionButton atOrigin = *button;
        atOrigin.rect.moveTo(0, 0);
        const auto drawn = [&](ControlElement element) {
            QImage image = transparentImage(button->rect.size());
            QPainter imagePainter(&image);
            imagePainter.setFont(painter->font());
            imagePainter.setLayoutDirection(painter->layoutDirection());
            imagePainter.setPen(painter->pen());
            imagePainter.setBrush(painter->brush());
            imagePainter.setRenderHints(painter->renderHints());
            QProxyStyle::drawControl(element, &atOrigin, &imagePainter, widget);
            return image;
        };
        const QImage face = drawn(CE_PushButtonBevel);
        const QImage whole = drawn(CE_PushButton);
        // The caption may only have touched pixels the face covers fully.
        for (int y = 0; y < face.height(); ++y) {
            const auto* faceLine = reinterpret_cast<const QRgb*>(face.constScanLine(y));
            const auto* wholeLine = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            for (int x = 0; x < face.width(); ++x)
                if (qAlpha(faceLine[x]) != 255 && faceLine[x] != wholeLine[x]) {
                    if (m_unkeptButtons.size() >= 256)
                        m_unkeptButtons.clear();
                    m_unkeptButtons.insert(key.bytes());
                    return false;
                }
        }
        painter->drawPixmap(button->rect.topLeft(), keep(key, whole));
        return true;
    }

    mutable std::vector<QPalette> m_palettes;
    mutable QHash<QByteArray, QPixmap> m_kept;
    mutable QSet<QByteArray> m_unkeptButtons;  // captions that reach past the face
    mutable QSet<QByteArray> m_seenButtons;    // drawn once, not kept yet
};

constexpr char kDefaultFamily[] = "MS Sans Serif";
constexpr int kDefaultCentiPoints = 825;

}  // namespace

QColor systemColour(SystemColour role)
{
    // Where the desktop palette has the role, follow it; the border and scroll
    // bar colours have no counterpart in Qt's palette, so they are fixed values
    // of the classic desktop scheme that keep every layout legible.
    const QPalette palette = QApplication::palette();
    switch (role) {
    case SystemColour::ScrollBar:
        return QColor(0xC8, 0xC8, 0xC8);
    case SystemColour::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case SystemColour::CaptionText:
        return QColor(0xFF, 0xFF, 0xFF);
    case SystemColour::ActiveBorder:
        return QColor(0xD4, 0xD0, 0xC8);
    case SystemColour::InactiveBorder:
        return QColor(0xF4, 0xF7, 0xFC);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return {};
}

QColor colourOf(const Colour& colour, SystemColour defaultRole)
{
    switch (colour.source) {
    case Colour::Source::Fixed:
        return QColor::fromRgb(colour.rgb);
    case Colour::Source::System:
        return systemColour(colour.system);
    case Colour::Source::Unset:
        break;
    }
    return systemColour(defaultRole);
}

QFont fontOf(const FontSpec& spec)
{
    QFont font(spec.isSet() ? QString::fromUtf8(spec.family.data(), qsizetype(spec.family.size()))
                            : QString::fromLatin1(kDefaultFamily));
    font.setPointSizeF((spec.isSet() ? spec.centiPoints : kDefaultCentiPoints) / 100.0);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    // Kerning and hinting stay the platform's; letter spacing is never touched,
    // since it breaks the joining of Arabic letters.
    return font;
}

void installFontSubstitutes()
{
    for (const auto& mapping : kFontMappings)
        QFont::insertSubstitutions(QString::fromLatin1(mapping.family), substitutesOf(QString::fromLatin1(mapping.family)));
}

QStyle* createStyle()
{
    return new KeepingStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

QStringList substitutesOf(const QString& family)
{
    for (const auto& mapping : kFontMappings) {
        if (family == QLatin1String(mapping.family)) {
            QStringList faces;
            for (const char* face : mapping.faces)
                if (face)
                    faces << QString::fromLatin1(face);
            return faces;
        }
    }
    return {};
}

}  // namespace ui
