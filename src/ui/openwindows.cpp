// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/openwindows.h"

#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

std::vector<OpenWindow*>& openWindows()
{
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
    std::erase(openWindows(), this);
}

std::vector<OpenWindow*> OpenWindow::all()
{
    return openWindows();
}

OpenWindow* OpenWindow::find(WindowId id, const Navigation& navigation)
{
    for (OpenWindow* window : openWindows())
        if (window->id() == id && &window->navigation() == &navigation && !window->disposed())
            return window;
    return nullptr;
}

OpenWindow* OpenWindow::around(const QWidget* widget)
{
    for (const QWidget* window = widget ? widget->window() : nullptr; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        for (OpenWindow* open : openWindows())
            if (&open->windowWidget() == window)
                return open;
    return nullptr;
}

}  // namespace ui
