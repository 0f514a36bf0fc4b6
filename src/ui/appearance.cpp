// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/appearance.h"

#include "ui/box.h"
#include "ui/button.h"
#include "ui/texts.h"
#include "ui/zoom.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ui {
namespace {

// Layout family -> installed faces, nearest in spirit first among those whose
// letters fit where the layouts put them: a face as wide as the family it
// stands for can still be taller and lose its feet to the label's bottom
// edge, or wider and slide under the control in front. DejaVu Sans comes last
// everywhere because it covers Arabic as well as "=", "×" and "+", so no
// character of any caption can fall back to a box. The packages that bring
// these faces are listed in packaging/font-packages.txt; KacstBook and
// KacstOffice, which no package of Debian 13 brings, are compiled in.
struct FontMapping {
    const char* family;
    const char* faces[4];
};
constexpr FontMapping kFontMappings[] = {
    // AlHor, nearest in spirit, sets the parallelogram's title wider than the
    // definition in front of it leaves visible; Lateef sets it narrower.
    {"AL-Hor", {"Lateef", "DejaVu Sans"}},
    {"Al-Hadith2", {"Tholoth", "Amiri", "DejaVu Sans"}},
    // Rasheeq's "هل تعلم؟؟" reaches below its box; KacstOne is as heavy and
    // shallower.
    {"Shurooq 03", {"KacstOne", "DejaVu Sans"}},
    {"AL-Mohanad Bold", {"KacstBook", "Noto Naskh Arabic", "DejaVu Sans"}},
    {"Simplified Arabic", {"Amiri", "KacstOffice", "DejaVu Sans"}},
    // The 18 pt digits and signs stand in labels hardly taller than their
    // line: Liberation Sans is about as wide as Noto Sans and has a lower
    // ascent. Arabic in this family is small text set against the edges of
    // its labels, where Amiri's swashes reach a pixel or two beyond them.
    // Of the faces that keep within their advances, most lose their hamzas
    // at 8.25 pt (the figures' vertex "أ" among them), run past the ends of
    // the back button, or stand their letters away from the edge they are
    // aligned to; Rasheeq, plain at that size, does none of these. Its
    // Arabic-Indic digits are hardly more than half as tall as the Latin
    // ones, so a pupil's typed ٣ was barely legible beside a 3: they come
    // from Zelvani Digits, Noto Sans Arabic's digits and decimal signs alone
    // (compiled in, see tools/digitfont), as tall as Liberation Sans's.
    {"MS Sans Serif", {"Liberation Sans", "Zelvani Digits", "Rasheeq", "DejaVu Sans"}},
};

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// WCAG's least contrast for what is no text but must be seen: a focus mark,
// a scroll bar's handle against its groove.
constexpr double kNonTextContrast = 3.0;

// The first colour on the way from one to another that stands out from the
// first by 3:1: a handle as light as it can be while it still shows.
QColor firstStandingOut(const QColor& from, const QColor& towards)
{
    for (int step = 1; step <= 10; ++step) {
        const auto mix = [&](int a, int b) { return a + (b - a) * step / 10; };
        const QColor colour(mix(from.red(), towards.red()), mix(from.green(), towards.green()), mix(from.blue(), towards.blue()));
        if (contrast(colour, from) >= kNonTextContrast)
            return colour;
    }
    return standingOut(towards, from);
}

// A length in pixels at 100 %, at the program's zoom; never less.
int zoomed(int pixels)
{
    return (pixels * zoomPercent() + 99) / 100;
}

// Fusion, with the layouts' buttons: a graphical button's face is flat in its
// own colour inside the classic raised edge, sunken while pressed; every
// focused button and box shows a mark inside its edge that stands out from
// its face, two pixels wide at 100 % and wider with the zoom, where Fusion's
// own is one faint pixel at any zoom. Scroll bars, which only a zoomed window
// has, grow with the zoom too, and their handle stands out from the groove:
// on a projector Fusion's near-white handle on a light groove disappears.
//
// Fusion keeps the button faces it has painted, keyed by the palette's
// identity. Every button with a colour of its own has a palette of its own,
// so a new menu would paint its six faces afresh though they look exactly like
// the last menu's. Handing Fusion one shared palette per set of colours lets
// it reuse them; the colours, and so every pixel, stay the same.
class ProgramStyle : public QProxyStyle {
public:
    static constexpr int kFocusInset = 3;  // clear of the face's two-pixel edge
    static constexpr int kFocusWidth = 2;

    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int platform = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
            return zoomed(platform);
        return platform;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ScrollBar)
            drawScrollBarHandle(option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const bool forced = forcedColours();
        if (element == PE_PanelLineEdit && frame && qobject_cast<const Box*>(widget)
            && ((forced && frame->lineWidth > 0) || (option->state & State_HasFocus))) {
            const QColor base = option->palette.color(QPalette::Base);
            int outline = 1;
            if (forced) {
                // Fusion's outline is a shade of the window colour, which a
                // black theme makes black: the box's edge is its text colour.
                outline = zoomed(1);
                drawEdged(option->rect, base, option->palette.color(QPalette::Text), outline, painter);
            } else {
                QStyleOptionFrame unmarked = *frame;
                unmarked.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(element, &unmarked, painter, widget);
            }
            // Inside the outline.
            if (option->state & State_HasFocus)
                drawFocusMark(option->rect.adjusted(outline, outline, -outline, -outline),
                    forced ? highlightColours().back : option->palette.color(QPalette::Highlight), base, painter);
            return;
        }
        if (element == PE_PanelButtonCommand && forced) {
            // Flat in the theme's face, edged in its text, thicker while pressed.
            const int edge = zoomed(option->state & (State_Sunken | State_On) ? 2 : 1);
            drawEdged(option->rect, option->palette.color(QPalette::Button), option->palette.color(QPalette::ButtonText), edge, painter);
            return;
        }
        const auto* button = qobject_cast<const Button*>(widget);
        if (element == PE_PanelButtonCommand && button && button->graphical()) {
            const QBrush face = option->palette.brush(QPalette::Button);
            qDrawWinButton(painter, option->rect, option->palette, option->state & (State_Sunken | State_On), &face);
            return;
        }
        const auto* panel = element == PE_PanelButtonCommand ? qstyleoption_cast<const QStyleOptionButton*>(option) : nullptr;
        if (!panel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton shared = *panel;
        shared.palette = sharedPalette(panel->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        const bool forced = forcedColours();
        // Under forced colours the failure report's button too.
        if (qobject_cast<const Button*>(widget) || (forced && qobject_cast<const QPushButton*>(widget))) {
            const int inset = zoomed(kFocusInset);
            drawFocusMark(option->rect.adjusted(inset, inset, -inset, -inset),
                forced ? highlightColours().back : option->palette.color(QPalette::ButtonText),
                option->palette.color(QPalette::Button), painter);
        }
    }

private:
    // A face filled in one colour inside an edge `width` wide in another.
    static void drawEdged(const QRect& rect, const QColor& face, const QColor& edge, int width, QPainter* painter)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(rect, edge);
        painter->fillRect(rect.adjusted(width, width, -width, -width), face);
        painter->restore();
    }

    // Just inside `edge`, in the preferred colour where it stands out from
    // the face by 3:1, else in black or white: at least 3:1 on any face.
    // Fusion's own mark on a button is faint, and shown only once a key has
    // been pressed.
    static void drawFocusMark(const QRect& edge, const QColor& preferred, const QColor& face, QPainter* painter)
    {
        const int width = zoomed(kFocusWidth);
        const QColor mark = standingOut(preferred, face);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(QRect(edge.left(), edge.top(), edge.width(), width), mark);
        painter->fillRect(QRect(edge.left(), edge.bottom() - width + 1, edge.width(), width), mark);
        painter->fillRect(QRect(edge.left(), edge.top(), width, edge.height()), mark);
        painter->fillRect(QRect(edge.right() - width + 1, edge.top(), width, edge.height()), mark);
        painter->restore();
    }

    // A flat handle on a flat groove, 3:1 apart, over what Fusion drew.
    void drawScrollBarHandle(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
    {
        const QColor groove = option->palette.color(QPalette::Window);
        const QColor handle = firstStandingOut(groove, option->palette.color(QPalette::WindowText));
        const QRect grooveRect = subControlRect(CC_ScrollBar, option, SC_ScrollBarGroove, widget);
        const QRect handleRect = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
        painter->save();
        painter->fillRect(grooveRect, groove);
        if (handleRect.isValid()) {
            // A little clear of the groove's long edges, so that it reads as a handle.
            const int margin = zoomed(2);
            const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            const bool vertical = slider && slider->orientation == Qt::Vertical;
            painter->fillRect(vertical ? handleRect.adjusted(margin, 0, -margin, 0) : handleRect.adjusted(0, margin, 0, -margin), handle);
        }
        painter->restore();
    }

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

    mutable std::vector<QPalette> m_palettes;
};

constexpr char kDefaultFamily[] = "MS Sans Serif";
constexpr int kDefaultCentiPoints = 825;

}  // namespace

#ifdef Q_OS_WIN
namespace {

QColor sysColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

}  // namespace

// On Windows the layouts' system colours are the desktop's own, by the index
// the layouts were made with: the user's theme, a high-contrast one included.
QColor systemColour(SystemColour role)
{
    // In the order of SystemColour.
    constexpr int kIndices[] = {COLOR_SCROLLBAR, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_CAPTIONTEXT,
        COLOR_ACTIVEBORDER, COLOR_INACTIVEBORDER, COLOR_BTNFACE, COLOR_BTNTEXT};
    return sysColour(kIndices[static_cast<std::size_t>(role)]);
}

HighlightColours highlightColours()
{
    return {sysColour(COLOR_HIGHLIGHT), sysColour(COLOR_HIGHLIGHTTEXT)};
}
#else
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

HighlightColours highlightColours()
{
    const QPalette palette = QApplication::palette();
    return {palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::Active, QPalette::HighlightedText)};
}
#endif

bool forcedColours()
{
#ifdef Q_OS_WIN
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    // Wine reports the flag off whatever its colours; a dark theme still shows.
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0)
        && (highContrast.dwFlags & HCF_HIGHCONTRASTON))
        return true;
#endif
    // A Linux desktop says nothing more through Qt 6.4: a dark theme, high
    // contrast or not, puts light text on the layouts' pastels all the same.
    return luminance(systemColour(SystemColour::Window)) < luminance(systemColour(SystemColour::WindowText));
}

// The preferred colour where it stands out from the background by 3:1, else
// whichever of black and white stands out more.
QColor standingOut(const QColor& preferred, const QColor& background)
{
    if (contrast(preferred, background) >= kNonTextContrast)
        return preferred;
    return contrast(Qt::black, background) >= contrast(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor colourOf(const Colour& colour, SystemColour defaultRole)
{
    if (!forcedColours()) {
        switch (colour.source) {
        case Colour::Source::Fixed:
            return QColor::fromRgb(colour.rgb);
        case Colour::Source::System:
            return systemColour(colour.system);
        case Colour::Source::Unset:
            break;
        }
    }
    return systemColour(defaultRole);
}

TextColours textColoursOf(const Colour& text, SystemColour textRole, const Colour& back, SystemColour backRole)
{
    TextColours colours{colourOf(text, textRole), colourOf(back, backRole)};
    const auto named = [](const Colour& colour, SystemColour role) {
        return colour.isSet() ? colour : Colour{.source = Colour::Source::System, .system = role};
    };
    const Colour namedText = named(text, textRole);
    const Colour namedBack = named(back, backRole);
    const bool twoNamed = namedBack.source != namedText.source || namedBack.rgb != namedText.rgb
        || namedBack.system != namedText.system;
    if (!twoNamed)
        colours.text = colours.back;  // forced colours give the two roles apart
    else if (colours.text == colours.back)
        colours.text = standingOut(colours.text, colours.back);
    return colours;
}

namespace {

// Tells the receivers once after each change of the desktop's colours: Qt's
// theme change (on Windows also a change of the system colours) and the
// application palette's.
class DesktopColours : public QObject {
public:
    static DesktopColours& instance()
    {
        // One per application object; it goes with the application.
        static QPointer<DesktopColours> watch;
        if (!watch) {
            watch = new DesktopColours;
            watch->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watch);
#ifdef Q_OS_WIN
            QCoreApplication::instance()->installNativeEventFilter(&watch->m_settings);
#endif
        }
        return *watch;
    }

    void follow(QObject* receiver, std::function<void()> recolour)
    {
        prune();
        m_receivers.emplace_back(receiver, std::move(recolour));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange
            || (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance()))
            changed();
        return false;
    }

private:
    // Once for a burst: a theme change comes to every window.
    void changed()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(
            this, [this] {
                m_pending = false;
                prune();
                // A copy: a receiver may open or close windows.
                const auto receivers = m_receivers;
                for (const auto& [receiver, recolour] : receivers)
                    if (receiver)
                        recolour();
            },
            Qt::QueuedConnection);
    }

    void prune()
    {
        std::erase_if(m_receivers, [](const auto& entry) { return entry.first.isNull(); });
    }

#ifdef Q_OS_WIN
    // The system colours' change and the high-contrast switch, which Qt
    // passes by unless the colours change too.
    class SettingChanges : public QAbstractNativeEventFilter {
    public:
        explicit SettingChanges(DesktopColours& colours)
            : m_colours(colours)
        {
        }
        bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
        {
            const auto* msg = static_cast<const MSG*>(message);
            if (msg->message == WM_SYSCOLORCHANGE || (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST))
                m_colours.changed();
            return false;
        }

    private:
        DesktopColours& m_colours;
    };
    SettingChanges m_settings{*this};
#endif
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_receivers;
    bool m_pending = false;
};

}  // namespace

void followDesktopColours(QObject* receiver, std::function<void()> recolour)
{
    DesktopColours::instance().follow(receiver, std::move(recolour));
}

void colourLikeTheDesktop(QWidget* window)
{
    const auto apply = [window] {
        if (!forcedColours()) {
            if (window->testAttribute(Qt::WA_SetPalette))
                window->setPalette(QPalette());
            return;
        }
        // As the program's own windows: text on the face, boxes the window's.
        QPalette palette = QApplication::palette(window);
        palette.setColor(QPalette::Window, systemColour(SystemColour::ButtonFace));
        palette.setColor(QPalette::WindowText, systemColour(SystemColour::ButtonText));
        palette.setColor(QPalette::Button, systemColour(SystemColour::ButtonFace));
        palette.setColor(QPalette::ButtonText, systemColour(SystemColour::ButtonText));
        palette.setColor(QPalette::Base, systemColour(SystemColour::Window));
        palette.setColor(QPalette::Text, systemColour(SystemColour::WindowText));
        const HighlightColours highlight = highlightColours();
        palette.setColor(QPalette::Highlight, highlight.back);
        palette.setColor(QPalette::HighlightedText, highlight.text);
        window->setPalette(palette);
    };
    apply();
    followDesktopColours(window, apply);
}

QFont fontOf(const FontSpec& spec, Scale scale)
{
    QFont font(spec.isSet() ? fromUtf8(spec.family)
                            : QString::fromLatin1(kDefaultFamily));
    // Zoomed as on a finer screen: the pixel size grows with the zoom.
    font.setPointSizeF((spec.isSet() ? spec.centiPoints : kDefaultCentiPoints) * scale.percent / 10'000.0);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    // Kerning and hinting stay the platform's; letter spacing is never touched,
    // since it breaks the joining of Arabic letters.
    return font;
}

void installFontSubstitutes()
{
    // The faces compiled in: the digits' own and the KACST faces, which
    // Debian 13 does not package, everywhere; on Windows, which has none of
    // Debian's Arabic faces, every face the families map onto.
    static const bool facesAdded = [] {
        for (QDirIterator faces(QStringLiteral(":/fonts"), QDir::Files); faces.hasNext();)
            QFontDatabase::addApplicationFont(faces.next());
        return true;
    }();
    Q_UNUSED(facesAdded);
    for (const auto& mapping : kFontMappings)
        QFont::insertSubstitutions(QString::fromLatin1(mapping.family), substitutesOf(QString::fromLatin1(mapping.family)));
}

QStyle* createStyle()
{
    return new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
