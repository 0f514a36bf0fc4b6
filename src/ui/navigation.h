#pragma once
// The three navigation verbs, seen from a window. The application shell
// implements them; windows and their click handlers only call them.

#include "numeric/numbers.h"
#include "ui/storedlayout.h"

#include <functional>

namespace ui {

class Form;

class Navigation {
public:
    virtual ~Navigation() = default;

    // Creates W from its stored layout unless it is open, then brings it to the front.
    virtual void show(FormName window) = 0;
    // Destroys W with everything typed into it; the running handler carries on.
    virtual void unload(FormName window) = 0;
    // Closes every window and runs nothing more, not even the rest of the calling handler.
    [[noreturn]] virtual void endProgram() = 0;

    // The user's regional separators, for the number rules.
    virtual numeric::NumberFormat numberFormat() const = 0;

    // Runs one click handler of `form` to its end or its fault, then applies the last-window rule.
    virtual void runClick(Form& form, const std::function<void()>& handler) = 0;
    // A window closed from its title bar.
    virtual void closedByUser(Form& form) = 0;
};

}  // namespace ui
