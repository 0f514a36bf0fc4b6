// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one registry of the program's open windows: the navigator finds a
// window by its name here, a zoom step lays each out anew and finds the one a
// key was pressed in, a screen reader that starts listening gives each what
// it looks for. A window is one of them for its whole life, so nothing has to
// sort the application's top-level widgets into the program's windows and
// Qt's own.

#include "ui/storedlayout.h"

#include <QSize>

#include <vector>

class QWidget;

namespace ui {

class Navigation;

class OpenWindow {
public:
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    // Every open window, oldest first: a copy, which a window that opens or
    // closes meanwhile leaves alone.
    static std::vector<OpenWindow*> all();
    // The window of that name that `navigation` shows and that is not on its
    // way out, or nullptr.
    static OpenWindow* find(WindowId id, const Navigation& navigation);
    // The program's window a widget belongs to; for one of Qt's own (a
    // failure report), the program's window it stands over; or nullptr.
    static OpenWindow* around(const QWidget* widget);

    virtual WindowId id() const = 0;
    // The top-level widget that is the window.
    virtual QWidget& windowWidget() = 0;
    const QWidget& windowWidget() const { return const_cast<OpenWindow*>(this)->windowWidget(); }
    virtual const Navigation& navigation() const = 0;
    // Taken off the screen, to be destroyed once the running event is done.
    virtual bool disposed() const = 0;

    // What the window shows at a zoom, from its top-left corner: beyond that
    // size its room scrolls.
    virtual QSize contentSize(int zoomPercent) const = 0;
    // Lays the window out again at the program's zoom.
    virtual void relayout() = 0;
    // A screen reader has started listening.
    virtual void screenReaderStarted() = 0;

protected:
    OpenWindow();
    virtual ~OpenWindow();
};

}  // namespace ui
