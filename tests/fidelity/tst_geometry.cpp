// SPDX-License-Identifier: GPL-2.0-or-later
// Every control of the six windows where its stored row puts it, proved on the
// pixels the window paints at 96 dpi. A model of each window is painted from
// its rows alone, as plain rectangles and runs of pixels in stored order, and
// the real window must match it wherever the model can tell what a pixel is.
// Captions are checked by what taking them away changes, and the overlaps the
// windows are known for by filling the labels with solid probe text. The ink
// of every text, measured unclipped, must stand where it can be seen.

#include "support/controls.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/appearance.h"
#include "ui/box.h"
#include "ui/canvas.h"
#include "ui/zoom.h"
#include "windows/formdefinitions.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using ui::ControlKind;
using ui::ControlRow;
using ui::WindowId;

namespace {

bool isWidget(const ControlRow& row)
{
    return row.kind == ControlKind::TextBox || row.kind == ControlKind::CommandButton;
}

bool isDiagonal(const ControlRow& line)
{
    return line.x1() != line.x2() && line.y1() != line.y2();
}

// Pixels of a horizontal or vertical line. A thin line covers both end pixels;
// a wide one has flat ends that stop on its end points, and its width is
// centred on the line's coordinate.
QRect straightLinePixels(const ControlRow& line)
{
    const int w = line.look.lineWidth;
    const int x1 = line.x1() / kTwips, y1 = line.y1() / kTwips, x2 = line.x2() / kTwips, y2 = line.y2() / kTwips;
    const int shortenBy = w > 1 ? 1 : 0;
    if (y1 == y2) {
        const int across = y1 - w / 2;
        return QRect(QPoint(std::min(x1, x2), across), QPoint(std::max(x1, x2) - shortenBy, across + w - 1));
    }
    const int across = x1 - w / 2;
    return QRect(QPoint(across, std::min(y1, y2)), QPoint(across + w - 1, std::max(y1, y2) - shortenBy));
}

// The one-pixel outline of a shape; a square is centred in its box.
QRect shapeOutline(const ControlRow& shape)
{
    int left = shape.left, top = shape.top, width = shape.width, height = shape.height;
    if (shape.look.square) {
        const int side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

QRegion ring(const QRect& r, int thickness)
{
    return QRegion(r).subtracted(QRegion(r.adjusted(thickness, thickness, -thickness, -thickness)));
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Where a row may put pixels: what lies in front of another control there.
QRegion footprint(const ControlRow& row)
{
    switch (row.kind) {
    case ControlKind::Line: {
        const int reach = row.look.lineWidth / 2 + 1;
        const QRect ends = QRect(QPoint(row.x1() / kTwips, row.y1() / kTwips), QPoint(row.x2() / kTwips, row.y2() / kTwips)).normalized();
        return QRegion(ends.adjusted(-reach, -reach, reach, reach));
    }
    case ControlKind::Shape:
        return ring(shapeOutline(row), 1);
    default:
        return QRegion(pixelsOf(row));
    }
}

// What the rows alone say about each pixel of a window whose labels are all
// captionless: the colour it must have, or nothing where the toolkit decides
// (box and button faces, label borders, the slant of diagonal lines).
class WindowModel {
public:
    WindowModel(const ui::WindowLayout& layout, QSize size)
        : m_expected(size, QImage::Format_RGB32)
        , m_owner(std::size_t(size.width() * size.height()), kBack)
        , m_known(m_owner.size(), true)
    {
        m_expected.fill(ui::systemColour(ui::SystemColour::ButtonFace));
        if (!layout.picture.empty()) {
            const QImage picture = QImage(fromUtf8(layout.picture))
                                       .convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < std::min(picture.height(), size.height()); ++y)
                for (int x = 0; x < std::min(picture.width(), size.width()); ++x)
                    m_expected.setPixel(x, y, picture.pixel(x, y));
        }
        const auto& rows = layout.controls;
        for (int i = int(rows.size()) - 1; i >= 0; --i)
            paint(rows[std::size_t(i)], i);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (isWidget(rows[i]))
                forget(QRegion(pixelsOf(rows[i])), int(i));
    }

    static constexpr int kBack = -1;

    bool known(QPoint p) const { return m_known[index(p)]; }
    QRgb expected(QPoint p) const { return m_expected.pixel(p); }
    int owner(QPoint p) const { return m_owner[index(p)]; }

private:
    std::size_t index(QPoint p) const { return std::size_t(p.y() * m_expected.width() + p.x()); }

    void paint(const ControlRow& row, int i)
    {
        switch (row.kind) {
        case ControlKind::Label:
            // A transparent label without its caption paints nothing at all.
            if (!row.look.transparentBack)
                fill(QRegion(pixelsOf(row)), ui::colourOf(row.look.back, ui::SystemColour::ButtonFace), i);
            if (row.look.singleBorder)
                forget(ring(pixelsOf(row), 2), i);
            break;
        case ControlKind::Line: {
            const QColor colour = ui::colourOf(row.look.text, ui::SystemColour::WindowText);
            if (!isDiagonal(row)) {
                fill(QRegion(straightLinePixels(row)), colour, i);
                break;
            }
            const QPointF a(row.x1() / kTwips, row.y1() / kTwips), b(row.x2() / kTwips, row.y2() / kTwips);
            const double reach = row.look.lineWidth / 2.0 + 1.0;
            QRegion slant;
            for (const QRect& r : footprint(row))
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (distanceToSegment(QPointF(x + 0.5, y + 0.5), a, b) <= reach)
                            slant += QRect(x, y, 1, 1);
            forget(slant, i);
            break;
        }
        case ControlKind::Shape:
            fill(ring(shapeOutline(row), 1), ui::systemColour(ui::SystemColour::WindowText), i);
            break;
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
            break;
        }
    }

    void fill(const QRegion& region, const QColor& colour, int owner) { set(region, owner, true, colour.rgb()); }
    void forget(const QRegion& region, int owner) { set(region, owner, false, 0); }

    void set(const QRegion& region, int owner, bool known, QRgb colour)
    {
        for (const QRect& r : region.intersected(m_expected.rect()))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QPoint p(x, y);
                    m_owner[index(p)] = owner;
                    m_known[index(p)] = known;
                    if (known)
                        m_expected.setPixel(p, colour);
                }
    }

    QImage m_expected;
    std::vector<int> m_owner;
    std::vector<bool> m_known;
};

QRect changedBounds(const QImage& a, const QImage& b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Counts the pixels of a region that pass a test.
template <typename Test>
int countPixels(const QRegion& region, Test test)
{
    int count = 0;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += test(QPoint(x, y)) ? 1 : 0;
    return count;
}

// Only what a widget paints itself, over a plain colour.
QImage renderAlone(QWidget& widget, const QColor& background)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Solid text that covers a label from edge to edge: full blocks, broken into
// lines at the blanks between them.
QString probeText()
{
    return QStringList(200, QStringLiteral("\u2588\u2588\u2588")).join(QLatin1Char(' '));
}

// A label's render with another caption, the stored one given back afterwards.
QImage renderWithCaption(ui::Form& form, const ControlRow& label, const QString& caption)
{
    // A row of the window's own table, found by its name.
    const ui::LabelControl control{{label.control, form.rowOf(label.control)}};
    const QString kept = form.currentCaption(control.row);
    form.setCaption(control, caption);
    QImage image = render(form);
    form.setCaption(control, kept);
    return image;
}

struct Renders {
    QImage filled, empty;
};

// A label drawn alone on a window of the same size, with a caption and
// without, each time taken from that window by take.
Renders labelAlone(Session& s, const ui::Form& window, const ControlRow& row, const QString& caption,
    const std::function<QImage(ui::Form&)>& take)
{
    const ControlRow only[] = {row};
    ui::WindowLayout layout = window.layout();
    layout.picture = {};
    layout.controls = only;
    const ui::FormDefinition definition{layout};
    ui::Form alone(definition, s.nav, numeric::NumberFormat{});
    alone.resize(window.size());
    const ui::LabelControl label{{row.control, 0}};
    alone.setCaption(label, caption);
    Renders renders{take(alone), {}};
    alone.setCaption(label, QString());
    renders.empty = take(alone);
    return renders;
}

// The whole window.
Renders renderAlone(Session& s, const ui::Form& window, const ControlRow& row, const QString& caption)
{
    return labelAlone(s, window, row, caption, [](ui::Form& alone) { return render(alone); });
}

// A rectangle of the window's drawn layer, as the layer paints it. Taken from
// the layer itself, so that a window zoomed beyond its room and scrolled still
// has the rows' coordinates.
Renders captionAlone(Session& s, const ui::Form& window, const ControlRow& row, const QString& caption,
    const QRect& area)
{
    return labelAlone(s, window, row, caption, [&](ui::Form& alone) {
        return alone.findChild<QWidget*>(QStringLiteral("canvas"))->grab(area).toImage();
    });
}

void saveForInspection(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("ZELVANI_SAVE_GRABS"))
        image.save(name + QStringLiteral(".png"));
}

// The overlaps the windows are known for, the front control first.
struct ExplainedOverlap {
    const char* window;
    WindowId name;
    const char* front;
    const char* back;
};
constexpr ExplainedOverlap kExplainedOverlaps[] = {
    // The description reaches over the edges of three button frames.
    {"menu", WindowId::Menu, "Label2", "Label1(1)"},
    {"menu", WindowId::Menu, "Label2", "Label1(2)"},
    {"menu", WindowId::Menu, "Label2", "Label1(3)"},
    // The definition's box against the headings at its two ends.
    {"rectangle", WindowId::Rectangle, "Label10", "Label12"},
    {"rectangle", WindowId::Rectangle, "Label12", "Label11"},
    {"square", WindowId::Square, "Label10", "Label12"},
    {"square", WindowId::Square, "Label1(1)", "Label12"},
    {"square", WindowId::Square, "Label1(4)", "Label12"},
    {"rhombus", WindowId::Rhombus, "Label12", "Label10"},
    {"parallelogram", WindowId::Parallelogram, "Label10", "Label12"},
    // A bordered label lying exactly under a box.
    {"rhombus", WindowId::Rhombus, "Text15", "Label18"},
};

// A box's twin, to ask the line edit where it lets text paint and to draw its
// text where nothing clips it.
class BoxTwin : public ui::Box {
public:
    explicit BoxTwin(const QLineEdit& box)
        : ui::Box(box.layoutDirection() == Qt::RightToLeft, nullptr)
    {
        setFont(box.font());
        setText(box.text());
        setAlignment(box.alignment());
        setReadOnly(box.isReadOnly());
        setPalette(box.palette());
        setTextMargins(box.textMargins());
        resize(box.size());
        setCursorPosition(box.cursorPosition());
    }

    // The line edit clips its text to its contents less its text margins.
    QRect textArea() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    }

    // Where the text stands, as of the last paint.
    QPoint textOrigin() const { return cursorRect().topLeft(); }
};

// The same for a button, which centres its caption in its contents and cuts
// it off there.
class ButtonTwin : public QPushButton {
public:
    explicit ButtonTwin(const QPushButton& button)
    {
        setFont(button.font());
        setLayoutDirection(button.layoutDirection());
        setText(button.text());
        setAutoDefault(button.autoDefault());
        setPalette(button.palette());
        resize(button.size());
    }

    QRect textArea() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
};

// Ink as a mask over a rectangle of the window: a pixel is ink where the text
// changed it.
struct Ink {
    QRect frame;  // where the mask lies, in window pixels
    QImage mask;  // 8-bit, not 0 where ink

    bool at(QPoint p) const
    {
        return frame.contains(p) && mask.constScanLine(p.y() - frame.top())[p.x() - frame.left()] != 0;
    }

    QRect bounds() const
    {
        QRect r;
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* line = mask.constScanLine(y);
            for (int x = 0; x < mask.width(); ++x)
                if (line[x])
                    r |= QRect(x, y, 1, 1);
        }
        return r.translated(frame.topLeft());
    }

    // The part of the ink lying in a rectangle of the window.
    QRect boundsWithin(const QRect& area) const
    {
        QRect r;
        const QRect local = area.intersected(frame).translated(-frame.topLeft());
        for (int y = local.top(); y <= local.bottom(); ++y) {
            const uchar* line = mask.constScanLine(y);
            for (int x = local.left(); x <= local.right(); ++x)
                if (line[x])
                    r |= QRect(x, y, 1, 1);
        }
        return r.translated(frame.topLeft());
    }
};

Ink inkBetween(const QImage& with, const QImage& without, QPoint at)
{
    Ink ink{QRect(at, with.size()), QImage(with.size(), QImage::Format_Grayscale8)};
    for (int y = 0; y < with.height(); ++y) {
        uchar* line = ink.mask.scanLine(y);
        for (int x = 0; x < with.width(); ++x)
            line[x] = with.pixel(x, y) != without.pixel(x, y) ? 255 : 0;
    }
    return ink;
}

// Large letters are filled as outlines, and where two joined letters overlap
// the order of filling moves an edge pixel's shade a little; a caption laid
// out elsewhere moves whole letters.
bool sameShade(QRgb a, QRgb b)
{
    constexpr int kShades = 32;
    return std::abs(qRed(a) - qRed(b)) <= kShades && std::abs(qGreen(a) - qGreen(b)) <= kShades
        && std::abs(qBlue(a) - qBlue(b)) <= kShades;
}

// A caption laid out from what a pupil sees of a label, not by the canvas's
// code, so that a fault there shows as a difference: the row's face at the
// window's scale, broken at blanks to the caption's width, every line set
// flush to the side the row names whatever the text's direction, or centred.
std::unique_ptr<QTextLayout> modelCaption(const ui::Form& form, const ControlRow& row, const QString& caption, int width)
{
    auto layout = std::make_unique<QTextLayout>(caption, ui::fontOf(row.look.font, form.scale()), &form);
    Qt::Alignment side = Qt::AlignHCenter;
    if (row.look.alignment == ui::Alignment::Right)
        side = Qt::AlignRight | Qt::AlignAbsolute;
    else if (row.look.alignment == ui::Alignment::Left)
        side = Qt::AlignLeft | Qt::AlignAbsolute;
    QTextOption option(side);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(row.look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal top = 0;
    while (true) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout->endLayout();
    return layout;
}

// A caption's ink: laid out by the model above, drawn unclipped with a line's
// height of room all round, so that whatever the label cuts off shows. Whether
// the model is what the canvas paints is checked on a label drawn alone:
// inside the caption's rectangle its pixels must be the model's, drawn in the
// label's colour over what the label shows without a caption. Empty if not.
std::optional<Ink> labelInk(Session& s, const ui::Form& form, const ControlRow& row, const QString& caption,
    const QRect& textRect)
{
    const auto layout = modelCaption(form, row, caption, textRect.width());
    const Renders alone = captionAlone(s, form, row, caption, textRect);
    QImage model = alone.empty;
    {
        QPainter painter(&model);
        painter.setClipRect(model.rect());
        const ui::TextColours colours = ui::textColoursOf(
            row.look.text, ui::SystemColour::ButtonText, row.look.back, ui::SystemColour::ButtonFace);
        painter.setPen(colours.text);
        layout->draw(&painter, QPointF(0, 0));
    }
    const QImage painted = alone.filled.convertToFormat(QImage::Format_RGB32);
    model.convertTo(QImage::Format_RGB32);
    for (int y = 0; y < model.height(); ++y)
        for (int x = 0; x < model.width(); ++x)
            if (!sameShade(model.pixel(x, y), painted.pixel(x, y)))
                return std::nullopt;

    const int room = QFontMetrics(ui::fontOf(row.look.font, form.scale()), &form).height();
    const QSize size(textRect.width() + 2 * room,
        std::max(textRect.height(), int(std::ceil(layout->boundingRect().bottom()))) + 2 * room);
    QImage with(size, QImage::Format_RGB32), without(size, QImage::Format_RGB32);
    with.fill(Qt::white);
    without.fill(Qt::white);
    {
        QPainter painter(&with);
        painter.setPen(Qt::black);
        layout->draw(&painter, QPointF(room, room));
    }
    return inkBetween(with, without, textRect.topLeft() - QPoint(room, room));
}

// Whether ink carried onto a control is exactly what its text changes inside
// the area where the control lets it paint.
bool matchesWhatShows(const Ink& ink, const QRect& area, const QImage& with, const QImage& without)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink.at(QPoint(x, y)) != (with.pixel(x, y) != without.pixel(x, y)))
                return false;
    return true;
}

QImage renderWithText(QWidget& widget, const std::function<void(const QString&)>& setText, const QString& text)
{
    setText(text);
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image);
    return image;
}

// A box's ink where the box puts it. A twin of the box, three times its size,
// draws the text by the line edit's own paint code and nowhere cut; since a
// line edit centres its text vertically and places it horizontally by its
// cursor, the difference of the two text origins (read after a paint, which
// is when a line edit decides its scrolling) carries the twin's ink onto the
// box. Whether that holds is checked on a twin of the box's own size: inside
// its text area the carried ink must be exactly the pixels its text changes.
// Empty if not.
std::optional<Ink> boxInk(const QLineEdit& box, QRect* textArea)
{
    BoxTwin twin(box);
    *textArea = twin.textArea();
    const QString text = twin.text();
    const auto setText = [&](const QString& shown) {
        twin.setText(shown);
        twin.setCursorPosition(std::min(box.cursorPosition(), int(shown.size())));
    };
    const QImage shownWith = renderWithText(twin, setText, text);
    const QPoint origin = twin.textOrigin();
    const QImage shownWithout = renderWithText(twin, setText, QString());

    twin.resize(box.size() * 3);
    const QImage with = renderWithText(twin, setText, text);
    const QPoint twinOrigin = twin.textOrigin();
    Ink ink = inkBetween(with, renderWithText(twin, setText, QString()), origin - twinOrigin);
    if (!matchesWhatShows(ink, *textArea, shownWith, shownWithout))
        return std::nullopt;
    ink.frame.translate(box.geometry().topLeft());
    textArea->translate(box.geometry().topLeft());
    return ink;
}

// A button's ink, the same way: a button centres its caption in its contents,
// which grow evenly on all sides with the button, so the centres of the two
// contents carry the twin's ink onto the button.
std::optional<Ink> buttonInk(const QPushButton& button, QRect* textArea)
{
    ButtonTwin twin(button);
    *textArea = twin.textArea();
    const QString text = twin.text();
    const auto setText = [&](const QString& shown) { twin.setText(shown); };
    const QImage shownWith = renderWithText(twin, setText, text);
    const QImage shownWithout = renderWithText(twin, setText, QString());

    twin.resize(button.size() * 3);
    const QRect twinArea = twin.textArea();
    // Both sizes differ by an even number of pixels, so the halves are exact.
    const QPoint shift = twinArea.topLeft() - textArea->topLeft()
        + QPoint(twinArea.width() - textArea->width(), twinArea.height() - textArea->height()) / 2;
    Ink ink = inkBetween(renderWithText(twin, setText, text), renderWithText(twin, setText, QString()), -shift);
    if (!matchesWhatShows(ink, *textArea, shownWith, shownWithout))
        return std::nullopt;
    ink.frame.translate(button.geometry().topLeft());
    textArea->translate(button.geometry().topLeft());
    return ink;
}

QString span(int from, int to)
{
    return QStringLiteral("%1..%2").arg(from).arg(to);
}

// Where ink leaves an area: "ink 3..27 beyond 0..25", across or down, in
// pixels from the control's top left corner, the ends exclusive.
QString beyond(const QRect& ink, const QRect& area, QPoint corner)
{
    const QRect i = ink.translated(-corner), a = area.translated(-corner);
    QStringList out;
    if (i.left() < a.left() || i.right() > a.right())
        out << QStringLiteral("ink x %1 beyond %2").arg(span(i.left(), i.right() + 1), span(a.left(), a.right() + 1));
    if (i.top() < a.top() || i.bottom() > a.bottom())
        out << QStringLiteral("ink y %1 beyond %2").arg(span(i.top(), i.bottom() + 1), span(a.top(), a.bottom() + 1));
    return out.join(QStringLiteral(", "));
}

}  // namespace

class tst_Geometry : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void drawnLayerMatchesRows_data() { windows_data(); }
    void drawnLayerMatchesRows();
    void liveControlsLieInFront_data() { windows_data(); }
    void liveControlsLieInFront();
    void captionsStayInsideTheirLabels_data() { windows_data(); }
    void captionsStayInsideTheirLabels();
    void overlapsStackByStoredNumber_data();
    void overlapsStackByStoredNumber();
    void textInkStaysInSight_data() { addWindowRows(/*withAbout=*/false); }
    void textInkStaysInSight();
    void lettersStayClearOfTheWindowEdges_data();
    void lettersStayClearOfTheWindowEdges();
    void arabicIndicDigitsStandAsTallAsLatin_data();
    void arabicIndicDigitsStandAsTallAsLatin();
};

void tst_Geometry::windows_data()
{
    addWindowRows();
}

// Back colour, picture, every label's back colour over exactly its rectangle,
// every straight line and shape outline to the pixel, all stacked by stored
// number; diagonal lines by their end points.
void tst_Geometry::drawnLayerMatchesRows()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* window = openOnScreen(s, name);
    QVERIFY(window);
    ui::Form& form = *window;
    QCOMPARE(form.logicalDpiX(), 96);
    const auto& rows = form.layout().controls;
    for (const ControlRow& row : rows)
        if (row.kind == ControlKind::Label)
            PRESET(form, row.control, QString());
    const QImage image = render(form);
    saveForInspection(image, QStringLiteral("geometry_") + windowName(name));

    const WindowModel model(form.layout(), image.size());
    int mismatches = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x, y);
            if (!model.known(p) || model.expected(p) == image.pixel(p))
                continue;
            if (mismatches++ == 0)
                first = QStringLiteral("(%1, %2) of %3: expected %4, painted %5")
                            .arg(x)
                            .arg(y)
                            .arg(model.owner(p) == WindowModel::kBack ? QStringLiteral("the back") : writtenName(rows[std::size_t(model.owner(p))].control))
                            .arg(QColor(model.expected(p)).name(), QColor(image.pixel(p)).name());
        }
    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 pixels differ, first at %2").arg(mismatches).arg(first)));

    // A slanting line's run is the toolkit's, but it must reach both end points
    // wherever nothing else lies in front of them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& line = rows[i];
        if (line.kind != ControlKind::Line || !isDiagonal(line))
            continue;
        const QRgb colour = ui::colourOf(line.look.text, ui::SystemColour::WindowText).rgb();
        for (const QPoint end : {QPoint(line.x1(), line.y1()) / kTwips, QPoint(line.x2(), line.y2()) / kTwips}) {
            if (!image.rect().contains(end))
                continue;
            const int owner = model.owner(end);
            if (owner < 0 || rows[std::size_t(owner)].kind != ControlKind::Line
                || ui::colourOf(rows[std::size_t(owner)].look.text, ui::SystemColour::WindowText).rgb() != colour)
                continue;
            bool reached = false;
            for (const QPoint p : {end, end - QPoint(1, 0), end - QPoint(0, 1), end - QPoint(1, 1)})
                reached = reached || image.pixel(p) == colour;
            QVERIFY2(reached, qPrintable(QStringLiteral("%1 misses its end point (%2, %3)").arg(writtenName(line.control)).arg(end.x()).arg(end.y())));
        }
    }
}

// Boxes and buttons stand at their rows' rectangles in front of everything
// drawn: wherever a widget paints (Fusion leaves the corner pixels of its
// rounded frames unpainted), the window shows exactly what it paints alone.
void tst_Geometry::liveControlsLieInFront()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* window = openOnScreen(s, name);
    QVERIFY(window);
    const QImage image = render(*window);
    for (const ControlRow& row : window->layout().controls) {
        if (!isWidget(row))
            continue;
        FIND_WIDGET(widget, *window, row.control);
        const QRect rect = pixelsOf(row);
        const QImage onBlack = renderAlone(*widget, Qt::black), onWhite = renderAlone(*widget, Qt::white);
        int painted = 0, differing = 0;
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x) {
                if (onBlack.pixel(x, y) != onWhite.pixel(x, y))
                    continue;
                ++painted;
                differing += image.pixel(rect.topLeft() + QPoint(x, y)) != onBlack.pixel(x, y);
            }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(writtenName(row.control)).arg(differing)));
        QVERIFY2(painted * 10 > rect.width() * rect.height() * 9, qPrintable(writtenName(row.control)));
    }
}

// Each caption paints inside its label's rectangle and nowhere else, and
// something of it shows.
void tst_Geometry::captionsStayInsideTheirLabels()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* window = openOnScreen(s, name);
    QVERIFY(window);
    ui::Form& form = *window;
    const QImage image = render(form);
    for (const ControlRow& row : form.layout().controls) {
        if (row.kind != ControlKind::Label || row.text.empty())
            continue;
        const QRect changed = changedBounds(image, renderWithCaption(form, row, QString()));
        QVERIFY2(!changed.isEmpty(), qPrintable(writtenName(row.control) + QStringLiteral(" shows nothing of its caption")));
        QVERIFY2(pixelsOf(row).contains(changed),
            qPrintable(QStringLiteral("%1 paints at %2,%3 %4x%5").arg(writtenName(row.control)).arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    }
}

void tst_Geometry::overlapsStackByStoredNumber_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArray>("front");
    QTest::addColumn<QByteArray>("back");
    for (const ExplainedOverlap& o : kExplainedOverlaps)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2 over %3").arg(QLatin1String(o.window), QLatin1String(o.front), QLatin1String(o.back))))
            << o.name << QByteArray(o.front) << QByteArray(o.back);
}

// Where two controls overlap and nothing else lies in front of them, the back
// label's text never shows through an opaque front control, a transparent
// front label lets the back label's colour show between its letters, and the
// front label's text shows wherever it paints when drawn alone.
void tst_Geometry::overlapsStackByStoredNumber()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArray, front);
    QFETCH(QByteArray, back);
    Session s;
    ui::Form* window = openOnScreen(s, name);
    QVERIFY(window);
    ui::Form& form = *window;
    const auto& rows = form.layout().controls;
    FIND_ROW(f, form, controlNamed(front));
    FIND_ROW(b, form, controlNamed(back));
    const ControlRow& frontRow = rows[std::size_t(f)];
    const ControlRow& backRow = rows[std::size_t(b)];
    QCOMPARE(backRow.kind, ControlKind::Label);

    QRegion overlap = QRegion(pixelsOf(frontRow).intersected(pixelsOf(backRow)));
    for (const ControlRow& other : rows) {
        // Nothing lies in front of a box; boxes and lower numbers lie in front of a label.
        if (!isWidget(frontRow) && (isWidget(other) || other.number < frontRow.number))
            overlap -= footprint(other);
    }
    QVERIFY2(!overlap.isEmpty(), "the two controls do not overlap where they can be seen");
    const QString probe = probeText();
    const bool transparentFront = frontRow.kind == ControlKind::Label && frontRow.look.transparentBack;
    int observed = 0;

    if (transparentFront) {
        const QImage bare = renderWithCaption(form, frontRow, QString());
        const QRgb backColour = ui::colourOf(backRow.look.back, ui::SystemColour::ButtonFace).rgb();
        QCOMPARE(countPixels(overlap, [&](QPoint p) { return bare.pixel(p) != backColour; }), 0);
        observed += countPixels(overlap, [](QPoint) { return true; });
    } else {
        const QImage filled = renderWithCaption(form, backRow, probe);
        const QImage empty = renderWithCaption(form, backRow, QString());
        const Renders alone = renderAlone(s, form, backRow, probe);
        const int wouldShow = countPixels(overlap, [&](QPoint p) { return alone.filled.pixel(p) != alone.empty.pixel(p); });
        QCOMPARE(countPixels(overlap, [&](QPoint p) { return filled.pixel(p) != empty.pixel(p); }), 0);
        observed += wouldShow;
    }

    if (frontRow.kind == ControlKind::Label) {
        const QImage filled = renderWithCaption(form, frontRow, probe);
        const QImage empty = renderWithCaption(form, frontRow, QString());
        saveForInspection(filled, QStringLiteral("overlap_") + QString::fromLatin1(QTest::currentDataTag()));
        const Renders alone = renderAlone(s, form, frontRow, probe);
        const auto paintsAlone = [&](QPoint p) { return alone.filled.pixel(p) != alone.empty.pixel(p); };
        const auto shows = [&](QPoint p) { return filled.pixel(p) != empty.pixel(p); };
        const int paints = countPixels(overlap, paintsAlone);
        const int shown = countPixels(overlap, [&](QPoint p) { return paintsAlone(p) && shows(p); });
        // Edge pixels of a letter may round to the same colour on another background.
        QVERIFY2(shown * 10 >= paints * 9, qPrintable(QStringLiteral("%1 of %2 pixels of the front text show").arg(shown).arg(paints)));
        QCOMPARE(countPixels(overlap, [&](QPoint p) { return shows(p) && !paintsAlone(p); }), 0);
        observed += paints;
    }
    QVERIFY2(observed > 0, "nothing in the overlap tells which control lies in front");
}

// The ink of every label, box and button text, as laid out, lies inside where
// its control lets it paint (a label's rectangle, within its border if it has
// one; a box's frame; a button's bevel), and nothing stacked in front hides it:
// a taller or wider face than the family it stands for cuts letters off
// without any other sign. An overlap the windows are known for (the test
// above) is no excuse here: the rectangles may overlap, the letters may not
// run under the control in front. A definition set in a wider face than its
// own, Noto Naskh Arabic for KacstBook, runs its last word under the heading
// at its end ("قائمة" showing as "قائ").
void tst_Geometry::textInkStaysInSight()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* window = openOnScreen(s, name);
    QVERIFY(window);
    ui::Form& form = *window;
    const QString windowName = QString::fromLatin1(QTest::currentDataTag());
    const auto& rows = form.layout().controls;
    QStringList faults;
    int inked = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        const QRect rect = ui::pixelRect(row, form.scale());
        Ink ink;
        QRect area;
        if (row.kind == ControlKind::Label) {
            const QString caption = form.currentCaption(int(i));
            if (caption.isEmpty())
                continue;
            area = ui::captionRect(rect, row.look, form.scale());
            const std::optional<Ink> found = labelInk(s, form, row, caption, area);
            QVERIFY2(found, qPrintable(writtenName(row.control) + QStringLiteral(": the label does not lay out its caption as its model does")));
            ink = *found;
        } else if (row.kind == ControlKind::TextBox) {
            FIND_BOX(box, form, row.control);
            QCOMPARE(box->geometry(), rect);
            const std::optional<Ink> found = boxInk(*box, &area);
            QVERIFY2(found, qPrintable(writtenName(row.control) + QStringLiteral(": the box does not place its text as its twin does")));
            ink = *found;
        } else if (row.kind == ControlKind::CommandButton) {
            FIND_BUTTON(button, form, row.control);
            QCOMPARE(button->geometry(), rect);
            const std::optional<Ink> found = buttonInk(*button, &area);
            QVERIFY2(found, qPrintable(writtenName(row.control) + QStringLiteral(": the button does not place its caption as its twin does")));
            ink = *found;
        } else {
            continue;
        }
        const QRect bounds = ink.bounds();
        if (bounds.isEmpty())
            continue;  // blanks only
        ++inked;
        const QString where = QStringLiteral("%1 %2: ").arg(windowName, writtenName(row.control));
        if (!area.contains(bounds))
            faults << where + beyond(bounds, area, rect.topLeft());

        // Boxes and buttons lie in front of every label, and an opaque label in
        // front of any label with a higher number. Which of two overlapping
        // widgets lies in front is the toolkit's, so any other widget over a
        // box's or button's text hides it.
        for (const ControlRow& other : rows) {
            if (&other == &row)
                continue;
            const bool inFront = isWidget(other)
                || (row.kind == ControlKind::Label && other.kind == ControlKind::Label && !other.look.transparentBack
                    && other.number < row.number);
            if (!inFront)
                continue;
            const QRect hidden = ink.boundsWithin(ui::pixelRect(other, form.scale()));
            if (!hidden.isEmpty())
                faults << where + QStringLiteral("ink x %1, y %2 under %3").arg(span(hidden.left() - rect.left(), hidden.right() + 1 - rect.left()), span(hidden.top() - rect.top(), hidden.bottom() + 1 - rect.top()), writtenName(other.control));
        }
    }
    QVERIFY2(inked > 0, "no control shows any text");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_Geometry::lettersStayClearOfTheWindowEdges_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<int>("zoom");
    for (const WindowId name : ui::kAllWindows)
        for (const int zoom : ui::kZoomSteps)
            QTest::addRow("%s %d %%", qPrintable(windowName(name)), zoom) << name << zoom;
}

// A letter whose ink reaches the window's outermost pixels cannot be told
// from one the edge cuts: every caption keeps a pixel clear of the window's
// left and top edges, at every zoom.
void tst_Geometry::lettersStayClearOfTheWindowEdges()
{
    QFETCH(WindowId, name);
    QFETCH(int, zoom);
    ui::setZoomPercent(zoom);
    const auto back = qScopeGuard([] { ui::setZoomPercent(100); });
    Session s;
    ui::Form& form = s.open(name);
    const auto& rows = form.layout().controls;
    QStringList faults;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        const QString caption = form.currentCaption(int(i));
        if (row.kind != ControlKind::Label || caption.trimmed().isEmpty())
            continue;
        const QRect area = ui::captionRect(ui::pixelRect(row, form.scale()), row.look, form.scale());
        const std::optional<Ink> ink = labelInk(s, form, row, caption, area);
        if (!ink) {
            faults << QStringLiteral("%1: not laid out as its model").arg(writtenName(row.control));
            continue;
        }
        const QRect bounds = ink->bounds();
        if (bounds.left() < 1 || bounds.top() < 1)
            faults << QStringLiteral("%1: ink from x %2, y %3").arg(writtenName(row.control)).arg(bounds.left()).arg(bounds.top());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_Geometry::arabicIndicDigitsStandAsTallAsLatin_data()
{
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<int>("zoom");
    // Zero is a dot in both Arabic scripts, and not a digit's height.
    const QString latin = QStringLiteral("123456789");
    for (const int zoom : {100, 200}) {
        QTest::addRow("3 x 4, %d %%", zoom) << QStringLiteral("3 × 4") << QStringLiteral("٣ × ٤") << zoom;
        QTest::addRow("Arabic-Indic 1-9, %d %%", zoom) << latin << QStringLiteral("١٢٣٤٥٦٧٨٩") << zoom;
        QTest::addRow("Extended 1-9, %d %%", zoom) << latin << QStringLiteral("۱۲۳۴۵۶۷۸۹") << zoom;
    }
}

// Typed Arabic-Indic digits stand as tall as Latin ones in the same box, and
// in a label of the same family (the layouts' default): measured by ink, as
// drawn in the rectangle's length box and its area result label. Within a
// pixel at 100 %, and a pixel more for every 100 % beyond: faces let round and
// pointed digits reach a hair past the baseline and the digits' height, and
// that hair grows with the size. Half-height digits miss by several pixels.
void tst_Geometry::arabicIndicDigitsStandAsTallAsLatin()
{
    QFETCH(QString, latin);
    QFETCH(QString, arabic);
    QFETCH(int, zoom);
    ui::setZoomPercent(zoom);
    const auto back = qScopeGuard([] { ui::setZoomPercent(100); });
    Session s;
    ui::Form* window = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(window);
    ui::Form& form = *window;

    FIND_BOX(box, form, "Text4");
    const auto boxInkHeight = [&](const QString& text) {
        box->setText(text);
        QRect area;
        const std::optional<Ink> ink = boxInk(*box, &area);
        return ink ? ink->bounds().height() : -1;
    };
    FIND_ROW(row, form, "Label19");
    const ControlRow& label = form.layout().controls[std::size_t(row)];
    const QRect area = ui::captionRect(ui::pixelRect(label, form.scale()), label.look, form.scale());
    const auto labelInkHeight = [&](const QString& text) {
        const std::optional<Ink> ink = labelInk(s, form, label, text, area);
        return ink ? ink->bounds().height() : -1;
    };

    const int boxLatin = boxInkHeight(latin), boxArabic = boxInkHeight(arabic);
    const int labelLatin = labelInkHeight(latin), labelArabic = labelInkHeight(arabic);
    // -1: the box or the label does not place its text as its model does.
    const QString heights = QStringLiteral("box %1 / %2 px, label %3 / %4 px").arg(boxLatin).arg(boxArabic).arg(labelLatin).arg(labelArabic);
    QVERIFY2(boxLatin > 0 && labelLatin > 0, qPrintable(heights));
    const int tolerance = zoom / 100;
    QVERIFY2(std::abs(boxArabic - boxLatin) <= tolerance, qPrintable(heights));
    QVERIFY2(std::abs(labelArabic - labelLatin) <= tolerance, qPrintable(heights));
}

QTEST_MAIN(tst_Geometry)
#include "tst_geometry.moc"
