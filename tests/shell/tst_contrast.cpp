// SPDX-License-Identifier: GPL-2.0-or-later
// A desktop that asks for high contrast: every window and the failure report
// in the theme's colours only, read off the pixels they paint. Every text
// stands out from its back by WCAG's 4.5:1; every edge of a box or button,
// and every line of a drawing, from what surrounds it by 3:1; the focus mark
// is the theme's highlight. Under the usual colours the layouts keep theirs.

#include "app/failurereport.h"
#include "support/controls.h"
#include "support/qtry.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/scrolling.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;
using ui::ControlKind;
using ui::WindowId;

namespace {

struct Theme {
    const char* name;
    QRgb window, windowText, buttonFace, buttonText, highlight, highlightText;
    bool light;  // a light contrast theme, which only Windows' flag tells
};

// Windows' own two, as they set the system colours, and a dark desktop that
// is no contrast theme, in the greys of a Linux desktop's dark theme.
constexpr Theme kHighContrastBlack{"high contrast black", 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x1AEBFF, 0x000000, false};
constexpr Theme kDarkDesktop{"dark desktop", 0x232629, 0xEFF0F1, 0x31363B, 0xEFF0F1, 0x3DAEE9, 0xEFF0F1, false};

// A Linux desktop asks for high contrast only by a dark palette.
#ifdef Q_OS_WIN
constexpr Theme kHighContrastWhite{"high contrast white", 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x37006E, 0xFFFFFF, true};
constexpr const Theme* kThemes[] = {&kHighContrastBlack, &kHighContrastWhite, &kDarkDesktop};
#else
constexpr const Theme* kThemes[] = {&kHighContrastBlack, &kDarkDesktop};
#endif

constexpr int kZooms[] = {100, 200};

// The desktop in a theme for the time of a test, as the user chooses one:
// on Windows its system colours and its high-contrast flag, on Linux its
// palette.
class DesktopTheme {
public:
    explicit DesktopTheme(const Theme& theme)
        : m_theme(theme)
    {
#ifdef Q_OS_WIN
        m_flagBefore.cbSize = sizeof m_flagBefore;
        SystemParametersInfoW(SPI_GETHIGHCONTRAST, m_flagBefore.cbSize, &m_flagBefore, 0);
        HIGHCONTRASTW on{};
        on.cbSize = sizeof on;
        on.dwFlags = HCF_HIGHCONTRASTON;
        m_flagSet = SystemParametersInfoW(SPI_SETHIGHCONTRAST, on.cbSize, &on, SPIF_SENDCHANGE);
        const COLORREF colours[] = {rgb(theme.window), rgb(theme.windowText), rgb(theme.buttonFace),
            rgb(theme.buttonText), rgb(theme.highlight), rgb(theme.highlightText)};
        for (std::size_t i = 0; i < std::size(kIndices); ++i)
            m_before[i] = GetSysColor(kIndices[i]);
        SetSysColors(int(std::size(kIndices)), kIndices, colours);
        toldOfNewColours();
#else
        m_before = QApplication::palette();
        QPalette palette(QColor(theme.buttonFace), QColor(theme.buttonFace));
        palette.setColor(QPalette::WindowText, QColor(theme.windowText));
        palette.setColor(QPalette::Base, QColor(theme.window));
        palette.setColor(QPalette::Text, QColor(theme.windowText));
        palette.setColor(QPalette::ButtonText, QColor(theme.buttonText));
        palette.setColor(QPalette::Highlight, QColor(theme.highlight));
        palette.setColor(QPalette::HighlightedText, QColor(theme.highlightText));
        QApplication::setPalette(palette);
#endif
    }
    ~DesktopTheme()
    {
#ifdef Q_OS_WIN
        SetSysColors(int(std::size(kIndices)), kIndices, m_before);
        if (m_flagSet)
            SystemParametersInfoW(SPI_SETHIGHCONTRAST, m_flagBefore.cbSize, &m_flagBefore, SPIF_SENDCHANGE);
        toldOfNewColours();
#else
        QApplication::setPalette(m_before);
#endif
    }
    DesktopTheme(const DesktopTheme&) = delete;
    DesktopTheme& operator=(const DesktopTheme&) = delete;

    // Whether the desktop can ask for high contrast in this theme: Wine
    // neither sets nor reports Windows' flag, which a light theme needs.
    bool asksForHighContrast() const
    {
#ifdef Q_OS_WIN
        return m_flagSet || !m_theme.light;
#else
        return !m_theme.light;
#endif
    }

private:
    const Theme& m_theme;
#ifdef Q_OS_WIN
    static COLORREF rgb(QRgb colour)
    {
        return RGB(qRed(colour), qGreen(colour), qBlue(colour));
    }
    // SetSysColors tells every top-level window (WM_SYSCOLORCHANGE), and
    // the program hears it in its windows' messages. The offscreen platform
    // has no window of Windows' to be told, so the program is handed the
    // message as one of its windows would pass it on.
    static void toldOfNewColours()
    {
        if (QGuiApplication::platformName() != u"offscreen"_s)
            return;
        MSG message{};
        message.message = WM_SYSCOLORCHANGE;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message, &result);
    }
    static constexpr int kIndices[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
    COLORREF m_before[std::size(kIndices)] = {};
    HIGHCONTRASTW m_flagBefore{};
    bool m_flagSet = false;
#else
    QPalette m_before;
#endif
};

// The pixels of a region that lie in the image.
std::vector<QPoint> pixelsIn(const QImage& image, const QRegion& region)
{
    std::vector<QPoint> pixels;
    for (const QRect& rect : region.intersected(image.rect()))
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                pixels.emplace_back(x, y);
    return pixels;
}

// The colour most of those pixels have.
QColor commonest(const QImage& image, const std::vector<QPoint>& pixels)
{
    std::map<QRgb, int> counts;
    for (const QPoint& p : pixels)
        ++counts[image.pixel(p)];
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

QColor commonest(const QImage& image, const QRegion& region)
{
    return commonest(image, pixelsIn(image, region));
}

// The colour of those pixels that stands out most from `back`.
QColor standingOutMost(const QImage& image, const std::vector<QPoint>& pixels, const QColor& back)
{
    QColor most = back;
    for (const QPoint& p : pixels)
        if (contrast(image.pixelColor(p), back) > contrast(most, back))
            most = image.pixelColor(p);
    return most;
}

// The ring of pixels `width` wide just inside a rectangle's edge.
QRegion ringInside(const QRect& rect, int width)
{
    return QRegion(rect) - QRegion(rect.adjusted(width, width, -width, -width));
}

QString colours(const QColor& a, const QColor& b)
{
    return u"%1 on %2, %3 : 1"_s.arg(a.name(), b.name()).arg(contrast(a, b), 0, 'f', 2);
}

// Where a row is drawn in the window.
QRect drawnAt(const ui::Form& form, const ui::ControlRow& row)
{
    return ui::pixelRect(row, form.scale()).translated(form.scroller().contentOrigin());
}

// Whether a point of the drawing is hidden behind something in front of the
// row `behind`: a drawn row of a lower number, or any box or button.
bool hiddenBehind(const ui::Form& form, std::size_t behind, QPoint point, int margin)
{
    const auto& rows = form.layout().controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool widget = rows[i].kind == ControlKind::TextBox || rows[i].kind == ControlKind::CommandButton;
        if ((widget || (i < behind && rows[i].kind == ControlKind::Label))
            && drawnAt(form, rows[i]).adjusted(-margin, -margin, margin, margin).contains(point))
            return true;
    }
    return false;
}

// What shows of a drawn row: what no box, button or drawn row of a lower
// number hides.
QRegion shownOf(const ui::Form& form, std::size_t index)
{
    const auto& rows = form.layout().controls;
    QRegion shown(drawnAt(form, rows[index]));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool widget = rows[i].kind == ControlKind::TextBox || rows[i].kind == ControlKind::CommandButton;
        if (i != index && (widget || (i < index && rows[i].kind == ControlKind::Label && !rows[i].look.transparentBack)))
            shown -= drawnAt(form, rows[i]);
    }
    return shown;
}

// Text boxes that show: a box whose layout names one colour for its text
// and back shows nothing, and has no frame.
bool shows(const QWidget* widget)
{
    const auto* box = qobject_cast<const QLineEdit*>(widget);
    return widget->isVisible() && (!box || box->hasFrame());
}

// Ink against back, by the pixels a text changes: `with` shows every text,
// `without` none. The back is what most of the text's extent shows (the
// plate it stands on, where it has one), the ink what stands out most there.
void checkText(const QImage& with, const QImage& without, const QRegion& where, const QString& what)
{
    std::vector<QPoint> ink;
    QRect extent;
    for (const QPoint& p : pixelsIn(with, where))
        if (with.pixel(p) != without.pixel(p)) {
            ink.push_back(p);
            extent |= QRect(p, QSize(1, 1));
        }
    QVERIFY2(!ink.empty(), qPrintable(what + u" shows no text"_s));
    const QColor back = commonest(with, QRegion(extent));
    const QColor text = standingOutMost(with, ink, back);
    QVERIFY2(contrast(text, back) >= 4.5, qPrintable(what + u": "_s + colours(text, back)));
}

// A box's or button's edge stands out from outside it and from its inside.
void checkEdge(const QImage& image, const QRect& rect, int zoom, const QString& what)
{
    const QColor edge = commonest(image, ringInside(rect, 1));
    const QColor outside = commonest(image, ringInside(rect.adjusted(-1, -1, 1, 1), 1));
    const int inset = 3 * zoom / 100;
    const QColor inside = commonest(image, ringInside(rect.adjusted(inset, inset, -inset, -inset), 1));
    QVERIFY2(contrast(edge, outside) >= 3.0, qPrintable(what + u" edge against outside: "_s + colours(edge, outside)));
    QVERIFY2(contrast(edge, inside) >= 3.0, qPrintable(what + u" edge against inside: "_s + colours(edge, inside)));
}

// A line of the drawing at a point: the pixel on it that stands out most
// against what most of its surroundings show.
double lineContrastAt(const QImage& image, QPointF point, double width, int zoom, QString* message)
{
    const QPoint at = point.toPoint();
    const int onLine = (std::max)(1, int(std::ceil(width / 2)));
    const int around = int(std::ceil(width)) + 6 * zoom / 100;
    const QColor back = commonest(image, QRegion(QRect(at, QSize(1, 1)).adjusted(-around, -around, around, around)));
    const QColor line = standingOutMost(image, pixelsIn(image, QRect(at, QSize(1, 1)).adjusted(-onLine, -onLine, onLine, onLine)), back);
    *message = u"at (%1, %2): "_s.arg(at.x()).arg(at.y()) + colours(line, back);
    return contrast(line, back);
}

// Every line and outline of the drawing, where nothing stands in front of it.
void checkDrawing(const ui::Form& form, const QImage& image, int zoom)
{
    const auto& rows = form.layout().controls;
    const QPoint origin = form.scroller().contentOrigin();
    const ui::Scale scale = form.scale();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ui::ControlRow& row = rows[i];
        std::vector<std::pair<QPointF, QPointF>> strokes;
        double width = scale.length(row.look.lineWidth);
        if (row.kind == ControlKind::Line) {
            strokes.emplace_back(QPointF(scale.px(row.x1()), scale.px(row.y1())) + origin,
                QPointF(scale.px(row.x2()), scale.px(row.y2())) + origin);
        } else if (row.kind == ControlKind::Shape) {
            int left = row.left, top = row.top, w = row.width, h = row.height;
            if (row.look.square) {
                const int side = (std::min)(w, h);  // in brackets, past windows.h's macros
                left += (w - side) / 2;
                top += (h - side) / 2;
                w = h = side;
            }
            const QRectF outline = QRectF(QRect(QPoint(scale.px(left), scale.px(top)), QPoint(scale.px(left + w) - 1, scale.px(top + h) - 1))).translated(origin);
            width = scale.length(1);
            strokes = {{outline.topLeft(), outline.topRight()}, {outline.topRight(), outline.bottomRight()},
                {outline.bottomRight(), outline.bottomLeft()}, {outline.bottomLeft(), outline.topLeft()}};
        } else {
            continue;
        }
        int seen = 0;
        for (const auto& [from, to] : strokes) {
            for (int step = 1; step < 10; ++step) {
                const QPointF point = from + (to - from) * step / 10.0;
                if (hiddenBehind(form, i, point.toPoint(), int(width) + 2))
                    continue;
                ++seen;
                QString message;
                const double ratio = lineContrastAt(image, point, width, zoom, &message);
                QVERIFY2(ratio >= 3.0, qPrintable(writtenName(row.control) + u" "_s + message));
            }
        }
        QVERIFY2(seen > 0, qPrintable(writtenName(row.control) + u" is hidden everywhere"_s));
    }
}

QWidget* firstFocusable(ui::Form& form, ControlKind kind)
{
    for (const ui::ControlRow& row : form.layout().controls)
        if (row.kind == kind)
            if (QWidget* widget = form.widget(row.control); widget && widget->focusPolicy() != Qt::NoFocus)
                return widget;
    return nullptr;
}

// The focus mark, by the pixels the focus changes in a widget: they are
// mostly the theme's highlight.
void checkFocusMark(QWidget& window, QWidget* widget, const QImage& unfocused, const QColor& highlight)
{
    if (!widget)
        return;
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage focused = render(window);
    const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    std::vector<QPoint> changed;
    for (const QPoint& p : pixelsIn(focused, rect))
        if (focused.pixel(p) != unfocused.pixel(p))
            changed.push_back(p);
    const QColor mark = commonest(focused, changed);
    QVERIFY2(mark == highlight, qPrintable(widget->objectName() + u" marks its focus in "_s + mark.name()));
    widget->clearFocus();
}

}  // namespace

Q_DECLARE_METATYPE(const Theme*)

class tst_Contrast : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        ui::setZoomPercent(100);
        Session::settle();
    }

    void windowsTakeTheTheme_data();
    void windowsTakeTheTheme();
    void failureReportTakesTheTheme_data();
    void failureReportTakesTheTheme();
    void usualColoursAreTheLayouts_data();
    void usualColoursAreTheLayouts();
    void followsTheDesktopWhileRunning();
};

void tst_Contrast::windowsTakeTheTheme_data()
{
    QTest::addColumn<const Theme*>("theme");
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("zoom");
    for (const Theme* theme : kThemes)
        for (const WindowId name : ui::kAllWindows)
            for (const int zoom : kZooms)
                QTest::addRow("%s, %s, %d %%", theme->name, qPrintable(windowName(name)), zoom) << theme << name << zoom;
}

void tst_Contrast::windowsTakeTheTheme()
{
    QFETCH(const Theme*, theme);
    QFETCH(WindowId, name);
    QFETCH(int, zoom);
    Session s;
    const DesktopTheme desktop(*theme);
    if (!desktop.asksForHighContrast())
        QSKIP("Wine neither sets nor reports Windows' high-contrast flag, by which alone a light contrast theme shows");
    ui::setZoomPercent(zoom);
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    const auto& rows = form->layout().controls;
    // Every box holds a number, as a pupil's typing leaves it.
    const QStringList opened = everyText(*form);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == ControlKind::TextBox && shows(form->widget(rows[i].control))
            && opened[qsizetype(i)].trimmed().isEmpty())
            PRESET(*form, rows[i].control, u"8"_s);
    if (QWidget* focus = form->focusWidget())
        focus->clearFocus();
    const QImage with = render(*form);
    if (qEnvironmentVariableIsSet("ZELVANI_SAVE_GRABS"))
        with.save(u"contrast-%1-%2-%3.png"_s.arg(QString::fromLatin1(theme->name).replace(u' ', u'-'), windowName(name)).arg(zoom));

    // Every text emptied, for the pixels each one paints.
    std::vector<std::pair<QRegion, QString>> texts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ui::ControlRow& row = rows[i];
        const QString what = writtenName(row.control);
        QWidget* widget = form->widget(row.control);
        if (row.kind == ControlKind::Label && !form->currentCaption(int(i)).trimmed().isEmpty()) {
            texts.emplace_back(shownOf(*form, i), what);
            PRESET(*form, row.control, {});
        } else if (row.kind == ControlKind::TextBox && shows(widget)) {
            texts.emplace_back(widget->geometry(), what);
            PRESET(*form, row.control, {});
        } else if (row.kind == ControlKind::CommandButton) {
            texts.emplace_back(widget->geometry(), what);
            static_cast<QAbstractButton*>(widget)->setText({});
        }
    }
    const QImage without = render(*form);
    for (const auto& [where, what] : texts)
        checkText(with, without, where, what);

    for (const ui::ControlRow& row : rows) {
        const QString what = writtenName(row.control);
        const QWidget* widget = form->widget(row.control);
        if (widget && shows(widget))
            checkEdge(without, widget->geometry(), zoom, what);
        else if (row.kind == ControlKind::Label && row.look.singleBorder)
            checkEdge(without, drawnAt(*form, row), zoom, what);
    }
    checkDrawing(*form, without, zoom);

    checkFocusMark(*form, firstFocusable(*form, ControlKind::TextBox), without, QColor(theme->highlight));
    checkFocusMark(*form, firstFocusable(*form, ControlKind::CommandButton), without, QColor(theme->highlight));
}

void tst_Contrast::failureReportTakesTheTheme_data()
{
    QTest::addColumn<const Theme*>("theme");
    QTest::addColumn<int>("zoom");
    for (const Theme* theme : kThemes)
        for (const int zoom : kZooms)
            QTest::addRow("%s, %d %%", theme->name, zoom) << theme << zoom;
}

void tst_Contrast::failureReportTakesTheTheme()
{
    QFETCH(const Theme*, theme);
    QFETCH(int, zoom);
    Session s;
    const DesktopTheme desktop(*theme);
    if (!desktop.asksForHighContrast())
        QSKIP("Wine neither sets nor reports Windows' high-contrast flag, by which alone a light contrast theme shows");
    ui::setZoomPercent(zoom);
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    app::showFailureReport(form, numeric::FaultKind::TypeMismatch);
    auto* report = form->findChild<QMessageBox*>();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    auto* ok = qobject_cast<QPushButton*>(report->button(QMessageBox::Ok));
    auto* words = report->findChild<QLabel*>(u"qt_msgbox_label"_s);
    QVERIFY(ok && words);
    QTRY_VERIFY(ok->hasFocus());
    ok->clearFocus();
    const QImage with = render(*report);
    const QString caption = ok->text();
    ok->setText({});
    words->setText({});
    const QImage without = render(*report);
    checkText(with, without, QRect(words->mapTo(report, QPoint(0, 0)), words->size()), u"the report's words"_s);
    const QRect button(ok->mapTo(report, QPoint(0, 0)), ok->size());
    checkText(with, without, button, u"its button"_s);
    checkEdge(without, button, zoom, u"its button"_s);
    checkFocusMark(*report, ok, without, QColor(theme->highlight));
    ok->setText(caption);
    report->close();
}

// With the desktop's usual colours every colour a layout names is drawn as
// it is stored: the backs of labels, boxes and buttons, and the drawing's lines.
void tst_Contrast::usualColoursAreTheLayouts_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("zoom");
    for (const WindowId name : ui::kAllWindows)
        for (const int zoom : kZooms)
            QTest::addRow("%s, %d %%", qPrintable(windowName(name)), zoom) << name << zoom;
}

void tst_Contrast::usualColoursAreTheLayouts()
{
    QFETCH(WindowId, name);
    QFETCH(int, zoom);
    Session s;
    ui::setZoomPercent(zoom);
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    const auto& rows = form->layout().controls;
    for (const ui::ControlRow& row : rows)
        if (row.kind == ControlKind::Label)
            PRESET(*form, row.control, {});
    if (QWidget* focus = form->focusWidget())
        focus->clearFocus();
    const QImage image = render(*form);
    const int inset = 4 * zoom / 100;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ui::ControlRow& row = rows[i];
        const QString what = writtenName(row.control);
        const QWidget* widget = form->widget(row.control);
        const bool drawnBack = (row.kind == ControlKind::Label && !row.look.transparentBack)
            || (row.kind == ControlKind::TextBox && shows(widget))
            || (row.kind == ControlKind::CommandButton && row.look.graphical);
        if (row.look.back.source == ui::Colour::Source::Fixed && drawnBack) {
            const QRect rect = widget ? widget->geometry() : drawnAt(*form, row);
            const QRegion shown = (widget ? QRegion(rect) : shownOf(*form, i)) & rect.adjusted(inset, inset, -inset, -inset);
            const QColor back = commonest(image, shown);
            QVERIFY2(back == QColor::fromRgb(row.look.back.rgb), qPrintable(what + u" shows "_s + back.name()));
        }
        if (row.kind == ControlKind::Line && row.look.text.source == ui::Colour::Source::Fixed) {
            const ui::Scale scale = form->scale();
            const QPointF from = QPointF(scale.px(row.x1()), scale.px(row.y1())) + form->scroller().contentOrigin();
            const QPointF to = QPointF(scale.px(row.x2()), scale.px(row.y2())) + form->scroller().contentOrigin();
            const QPoint middle = ((from + to) / 2).toPoint();
            if (hiddenBehind(*form, i, middle, 2))
                continue;
            const QColor colour = standingOutMost(image, pixelsIn(image, QRect(middle, QSize(1, 1)).adjusted(-1, -1, 1, 1)), commonest(image, QRegion(QRect(middle, QSize(1, 1)).adjusted(-8, -8, 8, 8))));
            QVERIFY2(colour == QColor::fromRgb(row.look.text.rgb), qPrintable(what + u" is drawn in "_s + colour.name()));
        }
    }
}

// A theme chosen while a window is open: it takes the theme's colours and,
// once the theme is left, the layout's again.
void tst_Contrast::followsTheDesktopWhileRunning()
{
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    FIND_ROW(area, *form, controlNamed("Label4(0)"));
    FIND_WIDGET(text4, *form, controlNamed("Text4"));
    const QRect label = drawnAt(*form, form->layout().controls[std::size_t(area)]).adjusted(2, 2, -2, -2);
    const QRect box = text4->geometry();
    const auto backOfLabel = [&] { return commonest(render(*form), QRegion(ringInside(label, 1))); };
    const auto edgeOfBox = [&] { return commonest(render(*form), QRegion(ringInside(box, 1))); };
    const QColor usualEdge = edgeOfBox();
    QCOMPARE(backOfLabel(), QColor(0xFF, 0xE0, 0xC0));
    {
        const DesktopTheme desktop(kHighContrastBlack);
        QTRY_COMPARE(backOfLabel(), QColor(Qt::black));
        QTRY_COMPARE(edgeOfBox(), QColor(Qt::white));
    }
    QTRY_COMPARE(backOfLabel(), QColor(0xFF, 0xE0, 0xC0));
    QTRY_COMPARE(edgeOfBox(), usualEdge);
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
