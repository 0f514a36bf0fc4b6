// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/scrolling.h"

#include "ui/accessibility.h"
#include "ui/geometry.h"
#include "ui/openwindows.h"
#include "ui/scrollgeometry.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace ui {
namespace {

// Pixels of room kept around a control scrolled into view, at 100 %.
constexpr int kFocusMargin = 12;

// The scroller of the window a widget is in, if it is one of the program's.
// Only where the event reaches a widget: none of Qt's own windows scrolls,
// nor does the window beneath a failure report.
WindowScroller* scrollerOf(QObject* watched)
{
    if (!watched->isWidgetType())
        return nullptr;
    OpenWindow* window = OpenWindow::of(watched, OpenWindow::Reach::OwnWindow);
    return window ? &window->scroller() : nullptr;
}

// One filter for the whole application, ahead of the widget under the mouse,
// handing the wheel and the release of a press to the scroller of the window
// they are in: none of a window's widgets takes the wheel, and what Qt passes
// on to the window is only what came from a device, not what a program sends.
class ScrollRouter : public QObject {
public:
    explicit ScrollRouter(QCoreApplication* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
            if (WindowScroller* scroller = scrollerOf(watched))
                return scroller->wheelTurned(*static_cast<QWheelEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            if (WindowScroller* scroller = scrollerOf(watched))
                scroller->buttonReleased();
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void installScrollRouting()
{
    // One per application object; it goes with the application.
    static QPointer<ScrollRouter> router;
    if (!router)
        router = new ScrollRouter(QCoreApplication::instance());
}

WindowScroller::WindowScroller(QWidget& window, QWidget& drawn, Scale scale, std::function<QSize()> content)
    : QObject(&window)
    , m_window(window)
    , m_drawn(drawn)
    , m_content(std::move(content))
    , m_scale(scale)
    , m_horizontal(new QScrollBar(Qt::Horizontal, &window))
    , m_vertical(new QScrollBar(Qt::Vertical, &window))
{
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        // The focus goes from control to control and scrolls by itself; a
        // screen reader reads what the focus reaches, so the bars are for the
        // eye and the mouse only.
        bar->setFocusPolicy(Qt::NoFocus);
        hideFromScreenReaders(bar);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            applyScroll();
            rememberAnchor();
        });
    }
    m_horizontal->setObjectName(QStringLiteral("horizontal scroll bar"));
    m_vertical->setObjectName(QStringLiteral("vertical scroll bar"));
    // Its start, value 0, is at the right, where the view starts.
    m_horizontal->setLayoutDirection(Qt::RightToLeft);
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now == &m_window || now->window() != &m_window)
            return;
        // A press that gives the focus must end its click on the same
        // control: the view follows once the button is released.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            m_scrollOnRelease = now;
            return;
        }
        ensureVisible(QRect(now->mapTo(&m_window, QPoint()), now->size()));
    });
}

void WindowScroller::placeChildren(const std::function<void()>& place)
{
    m_placing = true;
    shiftChildren(-m_origin);
    m_origin = {};
    place();
    m_placing = false;
    updateBars();
    m_room = m_window.size();
}

void WindowScroller::resized()
{
    if (!m_placing && m_window.size() != m_room)
        startAgain();
}

void WindowScroller::rescaled(Scale scale)
{
    // As a browser zooms: the top-right of what was in view stays in view,
    // scaled; the focus is not chased. Each step is taken from where the view
    // was last put, not from the step before, so that zooming back gives
    // back that view to the pixel.
    m_scale = scale;
    m_room = m_window.size();
    const QPoint to = anchoredPosition(
        m_anchor.room, m_anchor.position, ScrollRoom{m_contentSize, m_view.size()}, m_anchor.percent, scale.percent);
    {
        const QSignalBlocker quietAcross(m_horizontal), quietDown(m_vertical);
        moveTo(to);
    }
    applyScroll();
}

QPoint WindowScroller::position() const
{
    return {m_horizontal->maximum() - m_horizontal->value(), m_vertical->value()};
}

void WindowScroller::moveTo(QPoint position)
{
    m_vertical->setValue(position.y());
    m_horizontal->setValue(m_horizontal->maximum() - position.x());
}

void WindowScroller::rememberAnchor()
{
    if (!m_placing)
        m_anchor = {ScrollRoom{m_contentSize, m_view.size()}, position(), m_scale.percent};
}

void WindowScroller::startAgain()
{
    // Back to the right edge and the top, where the window opens, then to
    // the focus: whatever came before, one size and zoom give one view.
    m_room = m_window.size();
    {
        const QSignalBlocker quietAcross(m_horizontal), quietDown(m_vertical);
        m_horizontal->setValue(0);
        m_vertical->setValue(0);
    }
    updateBars();
    rememberAnchor();
    // Before the window first shows, its first focus is still to be settled.
    if (m_opened)
        keepFocusInView();
}

void WindowScroller::updateBars()
{
    m_contentSize = m_content();
    const QSize room = m_window.size();
    m_extent = m_window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vertical);
    const int extent = m_extent;
    // A bar takes room from the other direction, which may then need its own.
    bool down = m_contentSize.height() > room.height();
    bool across = m_contentSize.width() > room.width() - (down ? extent : 0);
    down = m_contentSize.height() > room.height() - (across ? extent : 0);
    across = m_contentSize.width() > room.width() - (down ? extent : 0);

    // The vertical bar stands where the window's reading starts: on the left
    // of a right-to-left window, as Qt's own scroll areas put it.
    const bool barOnLeft = m_window.layoutDirection() == Qt::RightToLeft;
    m_view = QRect(0, 0, room.width() - (down ? extent : 0), room.height() - (across ? extent : 0));
    if (down && barOnLeft)
        m_view.moveLeft(extent);

    const QSignalBlocker quietAcross(m_horizontal), quietDown(m_vertical);
    m_horizontal->setRange(0, across ? m_contentSize.width() - m_view.width() : 0);
    m_horizontal->setPageStep(m_view.width());
    m_vertical->setRange(0, down ? m_contentSize.height() - m_view.height() : 0);
    m_vertical->setPageStep(m_view.height());
    for (QScrollBar* bar : {m_horizontal, m_vertical})
        bar->setSingleStep(std::max(1, m_scale.length(20)));
    m_horizontal->setVisible(across);
    m_vertical->setVisible(down);
    applyScroll();
}

void WindowScroller::applyScroll()
{
    if (m_placing)
        return;
    const QPoint origin(m_view.left() - (m_horizontal->maximum() - m_horizontal->value()),
        m_view.top() - m_vertical->value());
    // Every child moves, the bars and the drawn layer too; the bars are put back below.
    shiftChildren(origin - m_origin);
    m_origin = origin;
    const QSize room = m_window.size();
    m_vertical->setGeometry(m_view.left() > 0 ? 0 : m_view.right() + 1, 0, m_extent, m_view.height());
    m_horizontal->setGeometry(m_view.left(), m_view.bottom() + 1, m_view.width(), m_extent);
    // The drawn layer covers the content and whatever room the window has beyond it.
    m_drawn.setGeometry(QRect(m_origin,
        QSize(std::max(m_contentSize.width(), room.width() - m_origin.x()),
            std::max(m_contentSize.height(), room.height() - m_origin.y()))));
    m_horizontal->raise();
    m_vertical->raise();
}

void WindowScroller::shiftChildren(QPoint by)
{
    if (by.isNull())
        return;
    // QWidget::scroll() would move the pixels along, but it leaves a hidden
    // window's children where they are, and a window is laid out before it shows.
    if (m_window.isVisible()) {
        m_window.scroll(by.x(), by.y());
        return;
    }
    for (QObject* object : m_window.children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow())
            child->move(child->pos() + by);
}

void WindowScroller::ensureVisible(const QRect& rect)
{
    if (m_placing || (m_horizontal->isHidden() && m_vertical->isHidden()))
        return;
    moveTo(nearestToRight(
        ScrollRoom{m_contentSize, m_view.size()}, position(), rect.translated(-m_origin), m_scale.length(kFocusMargin)));
}

bool WindowScroller::showsWhole(const QWidget& child) const
{
    return m_view.contains(QRect(child.mapTo(&m_window, QPoint()), child.size()));
}

void WindowScroller::giveFirstFocusInView()
{
    // A window opens at its right edge and its top, where the title and the
    // headings are. Its first focus may lie out of that view (a result box
    // at the bottom); then the first control in tab order from there that
    // shows takes it instead, so that a focus can be seen without losing the
    // title. Only where none shows does the view go to the first focus.
    QWidget* first = m_window.focusWidget();
    if (first && first != &m_window && !showsWhole(*first)) {
        for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
            if (next->window() == &m_window && next != &m_window && (next->focusPolicy() & Qt::TabFocus)
                && next->isEnabled() && next->isVisibleTo(&m_window) && showsWhole(*next)) {
                next->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    keepFocusInView();
}

void WindowScroller::keepFocusInView()
{
    if (QWidget* focus = m_window.focusWidget(); focus && focus != &m_window)
        ensureVisible(QRect(focus->mapTo(&m_window, QPoint()), focus->size()));
}

bool WindowScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || event->type() != QEvent::Show)
        return false;
    if (!m_opened) {
        m_opened = true;
        giveFirstFocusInView();
    } else {
        keepFocusInView();
    }
    return false;
}

void WindowScroller::buttonReleased()
{
    if (m_scrollOnRelease)
        QTimer::singleShot(0, this, [this] {
            if (QWidget* clicked = m_scrollOnRelease.data())
                ensureVisible(QRect(clicked->mapTo(&m_window, QPoint()), clicked->size()));
            m_scrollOnRelease = nullptr;
        });
}

bool WindowScroller::wheelTurned(const QWheelEvent& wheel)
{
    if (wheel.modifiers() & Qt::ControlModifier)
        return false;  // the zoom's
    QPoint turn = wheel.angleDelta();
    if (wheel.modifiers() & Qt::ShiftModifier && turn.x() == 0)
        turn = {turn.y(), 0};
    const int lines = QApplication::wheelScrollLines();
    bool used = false;
    if (turn.y() != 0 && m_vertical->isVisible()) {
        m_vertical->setValue(m_vertical->value() - turn.y() * lines * m_vertical->singleStep() / QWheelEvent::DefaultDeltasPerStep);
        used = true;
    }
    // Turned down (or right), the view goes on as a right-to-left reader
    // does: to the left.
    if (turn.x() != 0 && m_horizontal->isVisible()) {
        m_horizontal->setValue(m_horizontal->value() - turn.x() * lines * m_horizontal->singleStep() / QWheelEvent::DefaultDeltasPerStep);
        used = true;
    }
    // A turn the window cannot follow (across where nothing is wider than
    // the view) is still the window's, not a scroll bar's to take otherwise.
    return used || m_horizontal->isVisible() || m_vertical->isVisible();
}

}  // namespace ui
