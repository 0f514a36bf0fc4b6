// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A program session for tests: the real navigator with its real windows, but
// faults are recorded instead of shown and the end of the program is noted
// instead of quitting the test process.

#include "app/navigator.h"
#include "support/controls.h"
#include "ui/form.h"

#include <QByteArrayList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <vector>

// The two regional number formats the windows are tried under: a period or a
// comma before the fraction. A session uses the period one unless told.
inline constexpr numeric::NumberFormat kPeriodFormat{u'.', u','};
inline constexpr numeric::NumberFormat kCommaFormat{u',', u'.'};

// Names the folder that holds a test process's own settings (its
// XDG_CONFIG_HOME), made when the first session starts; a process started
// with it set keeps that folder.
inline constexpr char kOwnSettingsVariable[] = "ZELVANI_TEST_SETTINGS";

class Session {
public:
    explicit Session(numeric::NumberFormat format = kPeriodFormat);
    ~Session();

    app::Navigator nav;
    std::vector<numeric::FaultKind> faults;  // every failure report, in order
    bool ended = false;  // the program was ended

    // The open window of that name, or nullptr.
    ui::Form* window(ui::WindowId name) const { return nav.window(name); }
    // Shows the window through the navigation verb and returns it.
    ui::Form& open(ui::WindowId name);

    // The controls below are named as tests write them; a name the window
    // does not have fails the running test, as the lookups of controls.h do,
    // and the call gives false. CLICK, TYPE_INTO and PRESET below then end
    // the calling function.

    // Presses a button with the mouse, as a user would.
    [[nodiscard]] bool click(ui::Form& form, ui::ControlName button, CallSite site = {});
    // Replaces a box's text as if the user had typed it.
    [[nodiscard]] bool type(ui::Form& form, ui::ControlName box, const QString& text, CallSite site = {});
    // Puts into a label or box what a handler would have left there earlier.
    [[nodiscard]] static bool preset(ui::Form& form, ui::ControlName control, const QString& text, CallSite site = {});
    // Closes a window from its title bar.
    void closeFromTitleBar(ui::Form& form);
    // Delivers deferred deletions so that unloaded windows are really gone.
    static void settle();
};

// What a test does to a control it names, as statements that return from
// the calling function where the name is wrong, as FIND_ROW does:
//
//   CLICK(s, form, "Command2");
//   TYPE_INTO(s, form, "Text4", u"5"_s);
//   PRESET(form, "Label19", u"مساحة المستطيل تساوي: 15"_s);
#define CLICK(session, form, button)                              \
    do {                                                          \
        if (!(session).click(form, button, {__FILE__, __LINE__})) \
            return;                                               \
    } while (false)
#define TYPE_INTO(session, form, box, text)                         \
    do {                                                            \
        if (!(session).type(form, box, text, {__FILE__, __LINE__})) \
            return;                                                 \
    } while (false)
#define PRESET(form, control, text)                                      \
    do {                                                                 \
        if (!Session::preset(form, control, text, {__FILE__, __LINE__})) \
            return;                                                      \
    } while (false)

// In data rows a null QString stands for a box the user never touches, so it
// keeps what the window opened with; an empty one that is not null (u""_s) is
// the user emptying the box.
inline const QString kUntouched;

// Faults as words, "type mismatch" or "overflow", in the order reported, so
// that a comparison that fails says which fault came or did not.
QStringList faultNames(const std::vector<numeric::FaultKind>& faults);

// The object names the focus reaches in a window that has just opened, from
// the control that holds the focus there, pressing the Tab key until the focus
// is back on that control: a whole round, that control first and last. A
// round that never closes stops after a hundred presses, and one where the
// focus leaves the window stops there, so that either shows where it went.
QByteArrayList tabRound(ui::Form& form);

// A window by what it is, "rectangle", for row names and messages.
QString windowName(ui::WindowId name);

Q_DECLARE_METATYPE(ui::WindowId)
Q_DECLARE_METATYPE(numeric::NumberFormat)

// For data-driven tests over the windows: a column "name" with one row per
// window, the about window included unless asked otherwise.
void addWindowRows(bool withAbout = true);
