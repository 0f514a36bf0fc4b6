// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where a window stands on its screen and how large it is: the client size
// its layout asks for at the zoom, no larger than its screen's free area, on
// that screen, and for a dialog-like window centred over another. A desktop
// frames a window only once it is shown, and a frame changes what fits: the
// window is fitted again when its frame turns out other than it was sized
// with. A maximized window is left as the desktop made it.

#include <QPointer>
#include <QSize>
#include <Qt>

#include <functional>

class QWidget;

namespace ui {

class WindowPlacement {
public:
    // `clientSize` gives the client size the window's layout asks for now.
    WindowPlacement(QWidget& window, std::function<QSize()> clientSize);

    // The client size of the layout, unless the window fills the screen;
    // then it takes that size when it stops filling it.
    void resizeToLayout();
    // Stands centred over another window, as far as its screen allows: now,
    // and again at every resizeToLayout. For a window that is not maximized.
    void centreOver(const QWidget& other);

    // The window was moved (a window manager framing it moves it) or shown
    // (a frame the platform knows at once).
    void movedOrShown();
    // Its state changed from `oldState`, to anything but minimized.
    void stateChanged(Qt::WindowStates oldState);

private:
    void keepOnScreen();

    QWidget& m_window;
    std::function<QSize()> m_clientSize;
    bool m_resizeWhenRestored = false;
    QPointer<const QWidget> m_centredOver;
    // What the desktop's frame added to the window when it was last sized;
    // a window manager tells it only once the window is on the screen.
    QSize m_frameAtLayout;
};

}  // namespace ui
