// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one registry of the program's open windows: the navigator finds a
// window by its name here, a zoom step lays each out anew, a screen reader
// that starts listening gives each what it looks for, and whatever handles an
// event for a window (a key, the wheel, a press) finds that window here. A window is one of them for its whole life, so nothing has to
// sort the application's top-level widgets into the program's windows and
// Qt's own.

#include "ui/storedlayout.h"

#include <QSize>
#include <QString>

#include <vector>

class QObject;
class QWidget;

namespace ui {

class Navigation;
class WindowScroller;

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
    // Which of the program's windows an event's receiver, or a widget, is
    // in: every such question is asked here. A widget is in its window; Qt's
    // window object (where a real key or press arrives first) stands for the
    // widget that is that window. One of Qt's own windows (a failure report,
    // a text box's menu) belongs to the program's window it stands over,
    // unless only the receiver's own window is asked for. nullptr where none.
    enum class Reach {
        OwnWindow,
        StandingOver,
    };
    static OpenWindow* of(const QObject* receiver, Reach reach = Reach::StandingOver);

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
    // What the window said when it opened, without its title, and the last
    // thing its clicks told: for a pupil who asks for them again.
    virtual QString openingWords() const = 0;
    virtual QString lastTold() const = 0;
    // The scrolling of a window zoomed beyond its room (ui/scrolling.h).
    virtual WindowScroller& scroller() const = 0;

protected:
    OpenWindow();
    virtual ~OpenWindow();
};

}  // namespace ui
