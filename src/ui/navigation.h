// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a window asks of the program shell: the navigation verbs (show,
// unload, end the program), and the dispatch of its clicks and its closing.
// The shell implements them; windows and their click handlers only call them.

#include "ui/storedlayout.h"

#include <functional>

namespace ui {

class Form;

class Navigation {
public:
    virtual ~Navigation() = default;

    // Creates the window from its stored layout unless it is open, then brings it to the front.
    virtual void show(WindowId window) = 0;
    // Destroys the window with everything typed into it; the running handler carries on.
    virtual void unload(WindowId window) = 0;
    // Closes every window once the running click handler has returned, and
    // ends the program; at once when no handler runs.
    virtual void endProgram() = 0;

    // Runs one click handler of `form` to its end or its fault, then applies
    // the last-window rule or an ending the handler asked for.
    virtual void runClick(Form& form, const std::function<void()>& handler) = 0;
    // A window closed from its title bar.
    virtual void closedByUser(Form& form) = 0;
};

}  // namespace ui
