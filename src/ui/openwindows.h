// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Every window of the program that is open, for what changes them all at
// once: a zoom step lays each out anew, a screen reader that starts listening
// gives each what it looks for. A window is one of them for its whole life,
// so nothing has to sort the application's top-level widgets into the
// program's windows and Qt's own.

#include <vector>

namespace ui {

class OpenWindow {
public:
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    // Every open window, oldest first: a copy, which a window that opens or
    // closes meanwhile leaves alone.
    static std::vector<OpenWindow*> all();

    // Lays the window out again at the program's zoom.
    virtual void relayout() = 0;
    // A screen reader has started listening.
    virtual void screenReaderStarted() = 0;

protected:
    OpenWindow();
    virtual ~OpenWindow();
};

}  // namespace ui
