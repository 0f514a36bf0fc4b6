// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Controls named at run time, as test data names them, and what they show.

#include "ui/form.h"
#include "ui/storedlayout.h"
#include "ui/texts.h"

#include <QByteArrayView>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <string_view>

// A control named as the layout tables write it, "Text4" or "Text10(0)", from
// a QByteArray column of test data. ui::ControlName only views its text, so the
// text is kept here for the whole run: the name never outlives it, whatever
// became of the row it came from.
ui::ControlName controlNamed(QByteArrayView written);

// A control's name as the layout tables write it, "Text10(0)", for messages.
inline QString writtenName(ui::ControlName control)
{
    return ui::objectNameOf(control);
}

using ui::fromUtf8;

// Where a test called one of the lookups below, for the failure it reports.
// As a default argument it is filled in where the call is written.
struct CallSite {
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

// Lookups by a name a test writes. A name the window does not have, or a
// control of another kind than the lookup is for, fails the running test,
// with the name and the window in the message, in every build.
//
// The lookups are statements that declare a variable, as QFETCH does, and a
// failed one returns from the function at once, as a failed QVERIFY does:
// nothing after it runs on a control that is not there, and the test program
// goes on to its next test. They are for test functions and for helpers that
// return nothing, whose callers go on only while QTest::currentTestFailed()
// is false.
//
//   FIND_ROW(row, form, "Label19");         // int: its row in form.layout().controls
//   FIND_WIDGET(widget, form, "Text4");     // QWidget*: a text box or a button
//   FIND_BOX(box, form, "Text4");           // QLineEdit*: a text box
//   FIND_BUTTON(button, form, "Command2");  // QPushButton*: a button
#define FIND_ROW(variable, form, control)                                                                              \
    const int variable = support_detail::checkedRow(form, control, support_detail::Wanted::Any, {__FILE__, __LINE__}); \
    if (variable < 0)                                                                                                  \
    return
#define FIND_WIDGET(variable, form, control)                                                                  \
    QWidget* const variable                                                                                   \
        = support_detail::checkedWidget(form, control, support_detail::Wanted::Widget, {__FILE__, __LINE__}); \
    if (!variable)                                                                                            \
    return
#define FIND_BOX(variable, form, control)                                                                     \
    QLineEdit* const variable = static_cast<QLineEdit*>(                                                      \
        support_detail::checkedWidget(form, control, support_detail::Wanted::TextBox, {__FILE__, __LINE__})); \
    if (!variable)                                                                                            \
    return
#define FIND_BUTTON(variable, form, control)                                                                 \
    QPushButton* const variable = static_cast<QPushButton*>(                                                 \
        support_detail::checkedWidget(form, control, support_detail::Wanted::Button, {__FILE__, __LINE__})); \
    if (!variable)                                                                                           \
    return

// What a box or label shows, a QString:
//
//   FIND_TEXT(text, form, "Text4");          // a text box's text
//   FIND_CAPTION(caption, form, "Label19");  // a label's caption
//   FIND_SHOWN(text, form, "Label19");       // whichever of the two the window's table says it is
#define FIND_TEXT(variable, form, control) SUPPORT_READ(variable, form, control, TextBox)
#define FIND_CAPTION(variable, form, control) SUPPORT_READ(variable, form, control, Label)
#define FIND_SHOWN(variable, form, control) SUPPORT_READ(variable, form, control, TextBoxOrLabel)
#define SUPPORT_READ(variable, form, control, wanted)                                                             \
    QString variable;                                                                                             \
    if (!support_detail::readText(form, control, support_detail::Wanted::wanted, variable, {__FILE__, __LINE__})) \
    return

// Every control's content in stored order, a box's text or else the caption
// as it stands: to see what a click left alone.
QStringList everyText(const ui::Form& form);

namespace support_detail {

// The kinds of control a lookup is for.
enum class Wanted { Any,
    TextBox,
    Button,
    Label,
    TextBoxOrLabel,
    Widget };

// The control's row if it is in the window's table and of a kind wanted;
// otherwise the running test is failed at the call site, and -1.
int checkedRow(const ui::Form& form, ui::ControlName control, Wanted wanted, CallSite site);
// The control's widget if checkedRow finds it; otherwise nullptr.
QWidget* checkedWidget(const ui::Form& form, ui::ControlName control, Wanted wanted, CallSite site);
// Puts into `text` what the control shows if checkedRow finds it; otherwise
// false.
[[nodiscard]] bool readText(const ui::Form& form, ui::ControlName control, Wanted wanted, QString& text, CallSite site);

}  // namespace support_detail
