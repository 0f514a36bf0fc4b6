// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Controls named at run time, as test data names them, and what they show.

#include "ui/form.h"
#include "ui/storedlayout.h"
#include "ui/texts.h"

#include <QByteArrayView>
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
// with the name and the window in the message, in every build. The lookup
// then gives what can pass no check: a text no control shows, no widget, no
// row, so that a typo can never pass for a box or a label left empty.

// The row of the control in the window's table (form.layout().controls).
int rowIn(const ui::Form& form, ui::ControlName control, CallSite site = {});
// The live widget of a text box or button.
QWidget* widgetOf(const ui::Form& form, ui::ControlName control, CallSite site = {});
// A text box's text.
QString textOf(const ui::Form& form, ui::ControlName box, CallSite site = {});
// A label's caption.
QString captionOf(const ui::Form& form, ui::ControlName label, CallSite site = {});
// What a control shows now: a box's text or a label's caption, whichever the
// window's table says it is.
QString shown(const ui::Form& form, ui::ControlName control, CallSite site = {});

// Every control's content in stored order, a box's text or else the caption
// as it stands: to see what a click left alone.
QStringList everyText(const ui::Form& form);

namespace support_detail {

// The kinds of control a lookup is for.
enum class Wanted { Any,
    TextBox,
    Label,
    TextBoxOrLabel,
    Widget };

// The control's row if it is in the window's table and of a kind wanted;
// otherwise the running test is failed at the call site, and -1.
int checkedRow(const ui::Form& form, ui::ControlName control, Wanted wanted, CallSite site);

}  // namespace support_detail
