// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/openwindows.h"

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

}  // namespace ui
