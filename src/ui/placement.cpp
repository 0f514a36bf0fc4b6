// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

bool fillsTheScreen(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::function<QSize()> clientSize)
    : m_window(window)
    , m_clientSize(std::move(clientSize))
{
}

void WindowPlacement::resizeToLayout()
{
    // Resizing a maximized window would take it out of that state on some
    // desktops; the size it is restored to follows the zoom when it is restored.
    m_resizeWhenRestored = fillsTheScreen(m_window);
    if (m_resizeWhenRestored)
        return;
    // No larger than the screen's free area: what does not fit scrolls.
    QSize size = m_clientSize();
    m_frameAtLayout = m_window.frameGeometry().size() - m_window.geometry().size();
    if (const QScreen* screen = m_window.screen())
        size = size.boundedTo(screen->availableGeometry().size() - m_frameAtLayout);
    m_window.resize(size);
    keepOnScreen();
}

void WindowPlacement::keepOnScreen()
{
    // A window zoomed past its screen's edge moves back onto the screen, as
    // far as the screen's free area allows.
    const QScreen* screen = m_window.screen();
    if (!screen || !m_window.isWindow())
        return;
    const QRect room = screen->availableGeometry();
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size() + m_window.size();
    QPoint at = m_window.pos();
    if (m_centredOver && m_centredOver->isVisible())
        at = m_centredOver->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    at = {std::max(room.left(), std::min(at.x(), room.x() + room.width() - frame.width())),
        std::max(room.top(), std::min(at.y(), room.y() + room.height() - frame.height()))};
    if (at != m_window.pos())
        m_window.move(at);
}

void WindowPlacement::centreOver(const QWidget& other)
{
    m_centredOver = &other;
    resizeToLayout();
}

void WindowPlacement::movedOrShown()
{
    // The window was sized and placed before the desktop framed it; once the
    // frame is known, the window is fitted to its screen again with it.
    if (m_window.isWindow() && m_window.isVisible() && !fillsTheScreen(m_window)
        && m_window.frameGeometry().size() - m_window.geometry().size() != m_frameAtLayout)
        resizeToLayout();
}

void WindowPlacement::stateChanged(Qt::WindowStates oldState)
{
    // A window shown maximized is given the screen's size as its normal one
    // too, for a session that maximizes nothing; restored, it takes the layout's.
    if (m_resizeWhenRestored || (oldState & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resizeToLayout();
}

}  // namespace ui
