// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/form.h"

#include "ui/accessibility.h"
#include "ui/appearance.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/presentation.h"
#include "ui/scrollgeometry.h"
#include "ui/scrolling.h"
#include "ui/texts.h"
#include "ui/wording.h"
#include "ui/zoom.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <limits>

namespace ui {
namespace {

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

// Enter or keypad Enter in a box runs a button's handler, once per press:
// held down, Enter repeats, and a repeat would run it again under a failure
// report the first press brought up. The box keeps the focus and the key.
class EnterRunsHandler : public QObject {
public:
    EnterRunsHandler(QWidget* box, std::function<void()> run)
        : QObject(box)
        , m_run(std::move(run))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            m_run();
        return true;
    }

private:
    std::function<void()> m_run;
};

}  // namespace

Form::Form(const FormDefinition& definition, Navigation& navigation, numeric::NumberFormat format)
    : m_layout(definition.layout)
    , m_navigation(navigation)
    , m_numberFormat(format)
    , m_closesOnEscape(definition.closesOnEscape)
    , m_placement(*this, [this] { return QSize(m_scale.px(m_layout.clientWidth), m_scale.px(m_layout.clientHeight)); })
{
    setAttribute(Qt::WA_DeleteOnClose, false);  // unloading is the navigator's business
    build(definition);
    followDesktopColours(this, [this] { recolour(); });
}

Form::~Form() = default;

Scale Form::currentScale() const
{
    // Asking the screen for its dpi costs more than the arithmetic; it is one for the whole window.
    return {logicalDpiX(), zoomPercent()};
}

void Form::build(const FormDefinition& definition)
{
    const auto& rows = m_layout.controls;
    setObjectName(fromUtf8(m_layout.storedName));
    setWindowTitle(fromUtf8(m_layout.caption));
    setLayoutDirection(m_layout.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (!m_layout.icon.empty())
        setWindowIcon(QIcon(fromUtf8(m_layout.icon)));
    m_scale = currentScale();

    m_captions.reserve(rows.size());
    m_widgets.assign(rows.size(), nullptr);
    installAccessibility();
    m_canvas = new Canvas(m_layout, m_captions, this);
    m_scroller = new WindowScroller(*this, *m_canvas, m_scale, [this] { return contentSize(m_scale.percent); });

    // In stored order, which is the order screen readers and the stacking meet them in.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        m_captions.push_back(fromUtf8(row.text));
        QWidget* widget = row.kind == ControlKind::TextBox ? addBox(row)
            : row.kind == ControlKind::CommandButton       ? addButton(row, definition.clicks)
                                                           : nullptr;
        if (widget) {
            widget->setObjectName(objectNameOf(row.control));
            widget->setGeometry(pixelRect(row, m_scale));
            m_widgets[i] = widget;
        }
    }
    bindEnter(definition.clicks);
    orderTabs();

    // The place is a point of the screen, which no zoom makes larger: a
    // window opened zoomed stands where it would at 100 %, as one zoomed open does.
    if (m_layout.left >= 0)
        setGeometry(m_scale.unzoomed().px(m_layout.left), m_scale.unzoomed().px(m_layout.top),
            m_scale.px(m_layout.clientWidth), m_scale.px(m_layout.clientHeight));
    m_placement.resizeToLayout();
    m_canvas->lower();
    m_canvas->relayout(m_scale);
    m_presentation = std::make_unique<WindowPresentation>(*this,
        WindowPresentation::Contents{rows, m_captions, m_widgets, definition.spokenNames, definition.drawing,
            definition.description, definition.pictureWords, definition.toldAfterDescription},
        m_scale);
    // Every child stands where its row says; the scroll, where the window needs one, comes now.
    m_scroller->resized();
}

QWidget* Form::addBox(const ControlRow& row)
{
    auto* box = new Box(row.look.rightToLeft, this);
    // The font before the text, or the text is shaped twice.
    box->setFont(fontOf(row.look.font, m_scale));
    box->setText(m_captions.back());
    box->setReadOnly(row.look.readOnly);
    // Qt cuts a line edit at 32,767 characters; a box here takes any paste whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAlignment(boxAlignment(row.look.alignment, row.look.rightToLeft));
    colourBox(*box, row);
    box->setCursorPosition(0);
    // A box whose text is the colour of its back shows nothing; a pupil could
    // reach it and type unseen. It keeps its text for the handlers, and
    // nothing else.
    if (box->palette().color(QPalette::Text) == box->palette().color(QPalette::Base)) {
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        hideFromScreenReaders(box);
    }
    return box;
}

QWidget* Form::addButton(const ControlRow& row, std::span<const ClickBinding> clicks)
{
    auto* button = new Button(row.look.graphical, this);
    button->setFont(fontOf(row.look.font, m_scale));
    button->setLayoutDirection(row.look.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    button->setText(m_captions.back());
    colourButton(*button, row);
    const auto binding = std::find_if(
        clicks.begin(), clicks.end(), [&](const ClickBinding& b) { return b.button == row.control.name; });
    if (binding != clicks.end()) {
        const ClickBinding& click = *binding;
        const int index = row.control.index;
        connect(button, &QPushButton::clicked, this, [this, button, &click, index] { runButton(click, index, button); });
    }
    return button;
}

void Form::colourBox(QWidget& box, const ControlRow& row)
{
    // From the palette it inherits: under forced colours it was another.
    if (box.testAttribute(Qt::WA_SetPalette))
        box.setPalette(QPalette());
    QPalette palette = box.palette();
    const auto [text, back] = textColoursOf(row.look.text, SystemColour::WindowText, row.look.back, SystemColour::Window);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, text);
    if (forcedColours()) {
        const HighlightColours highlight = highlightColours();
        palette.setColor(QPalette::Highlight, highlight.back);
        palette.setColor(QPalette::HighlightedText, highlight.text);
    }
    box.setPalette(palette);
}

void Form::colourButton(QWidget& button, const ControlRow& row)
{
    if (button.testAttribute(Qt::WA_SetPalette))
        button.setPalette(QPalette());
    QPalette palette = button.palette();
    const auto [text, face] = textColoursOf({}, SystemColour::ButtonText,
        row.look.graphical ? row.look.back : Colour{}, SystemColour::ButtonFace);
    palette.setColor(QPalette::ButtonText, text);
    if (row.look.graphical || forcedColours())
        palette.setColor(QPalette::Button, face);
    // A palette of its own, even an equal one, defeats the style's cache of
    // painted button faces, which is keyed by palette: set it only where it
    // changes what an enabled button shows (no button is ever disabled).
    if (!looksTheSameEnabled(palette, button.palette()))
        button.setPalette(palette);
}

void Form::recolour()
{
    if (m_unloading)
        return;
    const auto& rows = m_layout.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (QWidget* widget = m_widgets[i]) {
            if (rows[i].kind == ControlKind::TextBox)
                colourBox(*widget, rows[i]);
            else
                colourButton(*widget, rows[i]);
        }
    }
    // Forced colours may come and go with the palette Qt has unchanged.
    m_canvas->update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

void Form::bindEnter(std::span<const ClickBinding> clicks)
{
    for (const ClickBinding& click : clicks)
        for (const BoxControl& box : click.enterIn)
            new EnterRunsHandler(m_widgets[std::size_t(box.row)],
                [this, &click, box] { runButton(click, -1, m_widgets[std::size_t(box.row)]); });
}

void Form::runButton(const ClickBinding& click, int index, QWidget* told)
{
    m_navigation.runClick(*this, [this, &click, index] { click.handler(*this, index, click.with); });
    if (!m_unloading)
        m_presentation->clickEnded(told);
}

void Form::orderTabs()
{
    // Labels hold tab indexes too, but only boxes and buttons take the focus;
    // Qt's focus chain wraps from the last back to the first by itself.
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        if (m_widgets[i] && m_widgets[i]->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(m_layout.controls[i].tab, m_widgets[i]);
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    m_firstInTabOrder = tabOrder.empty() ? nullptr : tabOrder.front().second;
}

void Form::screenReaderStarted()
{
    if (m_unloading)
        return;  // on its way out; nobody will read it
    // Stand-ins go where their rows say, as the controls were put.
    m_scroller->placeChildren([this] { m_presentation->addStandIns(m_scale); });
}

void Form::relayout()
{
    if (m_unloading)
        return;
    m_scroller->placeChildren([this] { relayoutUnscrolled(); });
    m_scroller->rescaled(m_scale);
}

void Form::relayoutUnscrolled()
{
    m_scale = currentScale();
    const auto& rows = m_layout.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (QWidget* widget = m_widgets[i]) {
            widget->setFont(fontOf(rows[i].look.font, m_scale));
            widget->setGeometry(pixelRect(rows[i], m_scale));
        }
    }
    m_presentation->relaidOut(m_scale);
    m_placement.resizeToLayout();
    m_canvas->relayout(m_scale);
}

QSize Form::contentSize(int zoomPercent) const
{
    // The picture is cut where the window cuts it at 100 %: zoomed, as on a
    // finer screen, no less of it shows and no more. A maximized window shows
    // as much as its room, another its client area.
    const Scale scale{m_scale.dpi, zoomPercent};
    const QSize backdrop = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)
        ? size() * zoomPercent / 100
        : QSize(scale.px(m_layout.clientWidth), scale.px(m_layout.clientHeight));
    const QSize picture = m_layout.picture.empty() ? QSize() : pictureSize(m_layout.picture);
    return contentExtent(m_layout, scale, picture, backdrop);
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_placement.movedOrShown();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_placement.movedOrShown();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_placement.stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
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
    m_presentation->captionChanged(row);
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
    m_presentation->announce(text);
}

QString Form::spokenText(BoxControl box) const
{
    return spokenValue(m_widgets[rowOf(box, ControlKind::TextBox)]->accessibleName(), text(box));
}

void Form::faultReported(const QString& words)
{
    m_presentation->toldElsewhere(words);
}

QString Form::openingWords() const
{
    return m_presentation->openingWords(true);
}

QString Form::lastTold() const
{
    return m_presentation->lastTold();
}

void Form::resizeEvent(QResizeEvent*)
{
    // Only the drawn layer and the scroll follow the window; no control moves
    // but by scrolling.
    m_scroller->resized();
}

void Form::dispose()
{
    m_unloading = true;
    hide();
    // Deferred, since the handler that unloads its own window is still running inside it.
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_unloading)
        m_navigation.closedByUser(*this);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (m_closesOnEscape && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
