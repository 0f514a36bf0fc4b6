// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The navigator owns the windows it shows (found in the registry of open
// windows, ui/openwindows.h) and carries out the navigation verbs, the click
// dispatch and the last-window rule. Every move between
// windows goes through it; no window shows or hides another by hand.

#include "ui/form.h"
#include "ui/navigation.h"

#include <functional>

namespace app {

// Keeps a window that a click has just shown from taking mouse presses for a
// double-click interval: children double-click buttons, and the second half
// would land on whatever the new window has under the pointer (a back
// button's new menu has its exit button there). One filter for the
// application, watching every press and release. Idempotent; at start-up
// (app/startup.cpp, with the application's other filters).
void installDoubleClickGuard();

class Navigator final : public ui::Navigation {
public:
    // Told about a failed click: the window it ran in (may be gone) and the fault.
    using Reporter = std::function<void(ui::Form* form, numeric::FaultKind kind)>;

    explicit Navigator(numeric::NumberFormat format);
    ~Navigator() override;

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }
    // What ending the program does beyond closing the windows; quits the event loop by default.
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

    // The open window, or nullptr.
    ui::Form* window(ui::WindowId id) const;
    bool anyOpen() const;

    // ui::Navigation
    void show(ui::WindowId id) override;
    void unload(ui::WindowId id) override;
    void endProgram() override;
    void runClick(ui::Form& form, const std::function<void()>& handler) override;
    void closedByUser(ui::Form& form) override;

private:
    void applyLastWindowRule();
    void end();

    numeric::NumberFormat m_format;
    Reporter m_reporter;
    std::function<void()> m_onEnd;
    bool m_inClick = false;  // a click handler runs
    bool m_endRequested = false;  // it asked for the program to end
    bool m_ended = false;
};

}  // namespace app
