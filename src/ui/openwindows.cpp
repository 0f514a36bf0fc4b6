// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/openwindows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

std::vector<OpenWindow*>& openWindows()
{
    // Built on the first call, and shared by every constructor, destructor and lookup below.
    static std::vector<OpenWindow*> windows;
    return windows;
}

}  // namespace

OpenWindow::OpenWindow()
{
    openWindows().push_back(this);
}

OpenWindow::~OpenWindow()
{
    // Removes every entry equal to this window, so a destroyed window is never returned.
    std::erase(openWindows(), this);
}

std::vector<OpenWindow*> OpenWindow::all()
{
    // Returned by value.
    return openWindows();
}

OpenWindow* OpenWindow::find(WindowId id, const Navigation& navigation)
{
    for (OpenWindow* window : openWindows())
        if (window->id() == id && &window->navigation() == &navigation && !window->disposed())
            return window;
    return nullptr;
}

OpenWindow* OpenWindow::of(const QObject* receiver, Reach reach)
{
    const QWidget* window = nullptr;
    // A widget gives its top-level window; a QWindow gives the top-level widget whose handle it
    // is. Anything else, null included, finds nothing.
    if (receiver && receiver->isWidgetType())
        window = static_cast<const QWidget*>(receiver)->window();
    else if (const auto* handle = qobject_cast<const QWindow*>(receiver))
        for (const QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->windowHandle() == handle)
                window = topLevel;
    // A window of Qt's own is a child of the window it stands over.
    for (; window; window = reach == Reach::StandingOver && window->parentWidget() ? window->parentWidget()->window() : nullptr)
        for (OpenWindow* open : openWindows())
            if (&open->windowWidget() == window)
                return open;
    return nullptr;
}

}  // namespace ui
