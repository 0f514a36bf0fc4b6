// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/form.h"

#include "ui/accessibility.h"
#include "ui/appearance.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/zoom.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace ui {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// QLineEdit mirrors left and right for a right-to-left box and ignores
// Qt::AlignAbsolute (its paint code then falls back to the left edge), so the
// edge is mirrored here in advance: the box then stands where its row says.
Qt::Alignment boxAlignment(Alignment alignment, bool rightToLeft)
{
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
        return (rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

bool looksTheSameEnabled(const QPalette& a, const QPalette& b)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText})
            if (a.brush(group, role) != b.brush(group, role))
                return false;
    return true;
}

QString objectNameOf(const ControlName& control)
{
    QString name = fromUtf8(control.name);
    if (control.index >= 0)
        name += QLatin1Char('(') + QString::number(control.index) + QLatin1Char(')');
    return name;
}

bool wantsStandIn(const ControlRow& row)
{
    return row.kind == ControlKind::Label && (!row.text.empty() || row.look.singleBorder);
}

}  // namespace

Form::Form(const FormDefinition& definition, Navigation& navigation, numeric::NumberFormat format)
    : m_layout(definition.layout)
    , m_drawing(definition.drawing)
    , m_navigation(navigation)
    , m_numberFormat(format)
{
    setAttribute(Qt::WA_DeleteOnClose, false);  // unloading is the navigator's business
    build(definition);
}

Form::~Form() = default;

int Form::px(int twips) const
{
    return px(twips, logicalDpiX(), zoomPercent());
}

int Form::px(int twips, int dpi, int zoomPercent)
{
    // Zoomed, the window is converted as on a screen of zoom times the dpi,
    // so every edge lies as near its twips as that finer screen allows. The
    // layouts keep to a 15-twip grid, so at 96 dpi each step of the zoom is
    // an exact multiple of 100 %. At 100 % this is (twips × dpi + 720) / 1440.
    return int((qint64(twips) * dpi * zoomPercent + 72'000) / 144'000);
}

QRect Form::pixelRect(const ControlRow& row) const
{
    return pixelRect(row, logicalDpiX(), zoomPercent());
}

QRect Form::pixelRect(const ControlRow& row, int dpi, int zoomPercent)
{
    // Edges are converted, not sizes, so that neighbours meet at any dpi and zoom.
    const int x = px(row.left, dpi, zoomPercent), y = px(row.top, dpi, zoomPercent);
    return {x, y, px(row.left + row.width, dpi, zoomPercent) - x, px(row.top + row.height, dpi, zoomPercent) - y};
}

void Form::build(const FormDefinition& definition)
{
    const auto& rows = m_layout.controls;
    setObjectName(fromUtf8(m_layout.storedName));
    setWindowTitle(fromUtf8(m_layout.caption));
    setLayoutDirection(m_layout.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (!m_layout.icon.empty())
        setWindowIcon(QIcon(fromUtf8(m_layout.icon)));

    m_captions.reserve(rows.size());
    m_widgets.assign(rows.size(), nullptr);
    m_standIns.assign(rows.size(), nullptr);
    installAccessibility();
    m_canvas = new Canvas(*this);

    // Asking the screen for its dpi costs more than the arithmetic; it is one for the whole window.
    const int dpi = logicalDpiX(), zoom = zoomPercent();
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        m_captions.push_back(fromUtf8(row.text));
        QWidget* widget = nullptr;
        if (row.kind == ControlKind::TextBox) {
            auto* box = new Box(row.look.rightToLeft, this);
            // The font before the text, or the text is shaped twice.
            box->setFont(fontOf(row.look.font));
            box->setText(m_captions.back());
            box->setReadOnly(row.look.readOnly);
            // Qt cuts a line edit at 32,767 characters; a box here takes any paste whole.
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setAlignment(boxAlignment(row.look.alignment, row.look.rightToLeft));
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, colourOf(row.look.back, SystemColour::Window));
            palette.setColor(QPalette::Text, colourOf(row.look.text, SystemColour::WindowText));
            box->setPalette(palette);
            box->setCursorPosition(0);
            // A box whose text is the colour of its back shows nothing; a
            // pupil could reach it and type unseen. It keeps its text for the
            // handlers, and nothing else.
            if (palette.color(QPalette::Text) == palette.color(QPalette::Base)) {
                box->setFrame(false);
                box->setFocusPolicy(Qt::NoFocus);
                hideFromScreenReaders(box);
            }
            widget = box;
        } else if (row.kind == ControlKind::CommandButton) {
            auto* button = new Button(row.look.graphical, this);
            button->setFont(fontOf(row.look.font));
            button->setLayoutDirection(row.look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            button->setText(m_captions.back());
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, systemColour(SystemColour::ButtonText));
            if (row.look.graphical)
                palette.setColor(QPalette::Button, colourOf(row.look.back, SystemColour::ButtonFace));
            // A palette of its own, even an equal one, defeats the style's cache
            // of painted button faces, which is keyed by palette: set it only
            // where it changes what an enabled button shows (no button is ever disabled).
            if (!looksTheSameEnabled(palette, button->palette()))
                button->setPalette(palette);
            const auto binding = std::find_if(definition.clicks.begin(), definition.clicks.end(),
                [&](const ClickBinding& b) { return b.button == row.control.name; });
            if (binding != definition.clicks.end()) {
                const ClickHandler handler = binding->handler;
                const int index = row.control.index;
                connect(button, &QPushButton::clicked, this, [this, button, handler, index] {
                    m_announcement.clear();
                    m_navigation.runClick(*this, [this, handler, index] { handler(*this, index); });
                    if (!m_unloading)
                        tellScreenReader(button, m_announcement);
                });
            }
            widget = button;
        }
        if (widget) {
            widget->setObjectName(objectNameOf(row.control));
            widget->setGeometry(pixelRect(row, dpi, zoom));
            m_widgets[i] = widget;
            if (widget->focusPolicy() != Qt::NoFocus)
                tabOrder.emplace_back(row.tab, widget);
        }
    }

    for (const SpokenName& spoken : definition.spokenNames)
        if (QWidget* widget = this->widget(spoken.box))
            widget->setAccessibleName(fromUtf8(spoken.name));

    // Labels hold tab indexes too, but only boxes and buttons take the focus;
    // Qt's focus chain wraps from the last back to the first by itself.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    m_firstInTabOrder = tabOrder.empty() ? nullptr : tabOrder.front().second;

    // The place is a point of the screen, which no zoom makes larger: a
    // window opened zoomed stands where it would at 100 %, as one zoomed open does.
    if (m_layout.left >= 0)
        setGeometry(px(m_layout.left, dpi), px(m_layout.top, dpi), px(m_layout.clientWidth, dpi, zoom),
            px(m_layout.clientHeight, dpi, zoom));
    else
        resizeToLayout(dpi);
    m_canvas->setGeometry(rect());
    m_canvas->lower();
    // Only a screen reader asks for the labels' stand-ins; one that starts
    // later has them added to every open window (see accessibility.h).
    if (screenReaderOn())
        addStandIns();
}

void Form::addStandIns()
{
    if (m_unloading)
        return;  // on its way out; nobody will read it
    const auto& rows = m_layout.controls;
    const int dpi = logicalDpiX(), zoom = zoomPercent();
    bool added = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!wantsStandIn(rows[i]) || m_standIns[i])
            continue;
        auto* standIn = new LabelStandIn(m_captions[i], this);
        standIn->setObjectName(objectNameOf(rows[i].control));
        standIn->setGeometry(pixelRect(rows[i], dpi, zoom));
        if (isVisible())
            standIn->show();  // a child added to a shown window stays hidden otherwise
        m_standIns[i] = standIn;
        added = true;
    }
    if (m_drawing && !m_drawingStandIn) {
        // One graphic for the whole drawing, read right after the definition.
        m_drawingStandIn = new DrawingStandIn(drawingDescription(), this);
        m_drawingStandIn->setObjectName(QStringLiteral("drawing"));
        m_drawingStandIn->setGeometry(drawingArea(dpi, zoom));
        const auto siblings = children();
        const auto definition = siblings.indexOf(m_standIns[std::size_t(m_drawing->definition.row)]);
        if (definition >= 0 && definition + 1 < siblings.size() && siblings[definition + 1]->isWidgetType())
            m_drawingStandIn->stackUnder(static_cast<QWidget*>(siblings[definition + 1]));
        if (isVisible())
            m_drawingStandIn->show();
        added = true;
    }
    if (!added)
        return;
    // Boxes and buttons lie in front of every label's stand-in, as of every
    // drawn control; a screen reader meets the labels first, whenever they came.
    for (QWidget* widget : m_widgets)
        if (widget)
            widget->raise();
}

QRect Form::drawingArea(int dpi, int zoom) const
{
    // Where its lettered corners stand.
    QRect area;
    for (const LabelControl& vertex : m_drawing->vertices)
        area |= pixelRect(m_layout.controls[std::size_t(vertex.row)], dpi, zoom);
    return area;
}

void Form::relayout()
{
    if (m_unloading)
        return;
    const auto& rows = m_layout.controls;
    const int dpi = logicalDpiX(), zoom = zoomPercent();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QRect rect = pixelRect(rows[i], dpi, zoom);
        if (QWidget* widget = m_widgets[i]) {
            widget->setFont(fontOf(rows[i].look.font));
            widget->setGeometry(rect);
        }
        if (QWidget* standIn = m_standIns[i])
            standIn->setGeometry(rect);
    }
    if (m_drawingStandIn)
        m_drawingStandIn->setGeometry(drawingArea(dpi, zoom));
    resizeToLayout(dpi);
    m_canvas->relayout();
}

void Form::resizeToLayout(int dpi)
{
    // Resizing a maximized window would take it out of that state on some
    // desktops; the size it is restored to follows the zoom when it is restored.
    m_resizeWhenRestored = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!m_resizeWhenRestored)
        resize(px(m_layout.clientWidth, dpi, zoomPercent()), px(m_layout.clientHeight, dpi, zoomPercent()));
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_resizeWhenRestored)
        resizeToLayout(logicalDpiX());
}

void Form::focusFirst()
{
    if (m_firstInTabOrder)
        m_firstInTabOrder->setFocus(Qt::OtherFocusReason);
}

int Form::rowOf(ControlName control) const
{
    const auto& rows = m_layout.controls;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].control == control)
            return static_cast<int>(i);
    return -1;
}

std::size_t Form::rowOf(AnyControl control, ControlKind kind) const
{
    // Controls are found in a window's own table at compile time; only a
    // control of another window's table could miss here.
    Q_ASSERT(control.row >= 0 && std::size_t(control.row) < m_layout.controls.size());
    Q_ASSERT(m_layout.controls[std::size_t(control.row)].control == control.name);
    Q_ASSERT(m_layout.controls[std::size_t(control.row)].kind == kind);
    Q_UNUSED(kind);
    return std::size_t(control.row);
}

QWidget* Form::widget(ControlName control) const
{
    const int row = rowOf(control);
    return row < 0 ? nullptr : m_widgets[static_cast<std::size_t>(row)];
}

QString Form::text(BoxControl box) const
{
    return static_cast<QLineEdit*>(m_widgets[rowOf(box, ControlKind::TextBox)])->text();
}

void Form::setText(BoxControl box, const QString& text)
{
    auto* edit = static_cast<QLineEdit*>(m_widgets[rowOf(box, ControlKind::TextBox)]);
    edit->setText(text);
    // A long result shows its beginning, as a freshly opened box does.
    edit->setCursorPosition(0);
}

void Form::setCaption(LabelControl label, const QString& caption)
{
    setCaption(rowOf(label, ControlKind::Label), caption);
}

void Form::setCaption(std::size_t row, const QString& caption)
{
    m_captions[row] = caption;
    m_canvas->captionChanged(int(row));
    if (m_standIns[row])
        static_cast<LabelStandIn*>(m_standIns[row])->setCaption(caption);
}

void Form::clear(AnyControl control)
{
    const ControlKind kind = m_layout.controls[std::size_t(control.row)].kind;
    if (kind == ControlKind::Label)
        setCaption(rowOf(control, kind), QString());
    else
        setText(BoxControl{control}, QString());
}

void Form::announce(const QString& text)
{
    m_announcement = text;
}

QString Form::spokenText(BoxControl box) const
{
    // "the result equals 14"
    return QStringLiteral("%1 يساوي %2").arg(widget(box.name)->accessibleName(), text(box).trimmed());
}

QString Form::drawingDescription() const
{
    if (!m_drawing)
        return {};
    const auto captionOf = [this](LabelControl label) { return m_captions[std::size_t(label.row)].trimmed(); };
    QStringList vertices;
    for (const LabelControl& vertex : m_drawing->vertices)
        vertices << captionOf(vertex);
    QStringList sentences{captionOf(m_drawing->shows) + QStringLiteral("، رؤوسه ") + vertices.join(QStringLiteral(" و"))};
    for (const DrawingFacts::Fact& fact : m_drawing->facts) {
        // "أجـ     ،    ب د" lists two sides; the word's label may lead with "=".
        QStringList sides = text(fact.sides).split(QChar(u'،'), Qt::SkipEmptyParts);
        for (QString& side : sides)
            side = side.simplified();
        QString word = captionOf(fact.word);
        word.remove(QChar(u'=')).squeeze();
        sentences << word.simplified() + QStringLiteral(": ") + sides.join(QStringLiteral(" و"));
    }
    if (m_drawing->centre)
        sentences << QStringLiteral("يتقاطع القطران في النقطة ") + captionOf(*m_drawing->centre);
    return sentences.join(QStringLiteral(". ")) + QChar(u'.');
}

void Form::resizeEvent(QResizeEvent*)
{
    // Only the drawn layer follows the window; no control moves.
    m_canvas->setGeometry(rect());
}

void Form::dispose()
{
    m_unloading = true;
    hide();
    // Deferred, since the handler that unloads its own window is still running inside it.
    deleteLater();
}

bool Form::event(QEvent* event)
{
    // What a sighted pupil sees first, the definition and the drawing, is
    // offered to one who listens, once the window and its focus have been
    // announced.
    if (event->type() == QEvent::WindowActivate && m_drawing && !m_drawingTold && screenReaderOn()) {
        m_drawingTold = true;
        QTimer::singleShot(0, this, [this] {
            tellScreenReader(focusWidget(), m_captions[std::size_t(m_drawing->definition.row)].trimmed() + QStringLiteral(". ") + drawingDescription());
        });
    }
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_unloading)
        m_navigation.closedByUser(*this);
}

}  // namespace ui
