#pragma once
// A program session for tests: the real navigator with its real windows, but
// faults are recorded instead of shown and the end of the program is noted
// instead of quitting the test process.

#include "app/navigator.h"
#include "ui/form.h"

#include <QMetaType>
#include <QString>

#include <vector>

class Session {
public:
    explicit Session(numeric::NumberFormat format = {u'.', u','});
    ~Session();

    app::Navigator nav;
    std::vector<numeric::FaultKind> faults;  // every failure report, in order
    bool ended = false;                      // the program was ended

    // The open window of that name, or nullptr.
    ui::Form* window(ui::WindowId name) const { return nav.window(name); }
    // Shows the window through the navigation verb and returns it.
    ui::Form& open(ui::WindowId name);

    // Presses a button with the mouse, as a user would.
    void click(ui::Form& form, ui::ControlName button);
    // Replaces a box's text as if the user had typed it.
    void type(ui::Form& form, ui::ControlName box, const QString& text);
    // Puts into a label or box what a handler would have left there earlier.
    static void preset(ui::Form& form, ui::ControlName control, const QString& text);
    // Closes a window from its title bar.
    void closeFromTitleBar(ui::Form& form);
    // Delivers deferred deletions so that unloaded windows are really gone.
    static void settle();
};

Q_DECLARE_METATYPE(ui::WindowId)

// For data-driven tests over the windows: a column "name" with one row per
// window, the about window included unless asked otherwise.
void addWindowRows(bool withAbout = true);
