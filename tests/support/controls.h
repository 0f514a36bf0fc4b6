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

// What a control shows now: a box's text or a label's caption, whichever the
// window's table says it is; a name the window lacks shows as such, never as
// an empty text that a test would take for a cleared one.
QString shown(const ui::Form& form, ui::ControlName control);

// Every control's content in stored order, a box's text or else the caption
// as it stands: to see what a click left alone.
QStringList everyText(const ui::Form& form);
