// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numeric/numbers.h"
#include "ui/form.h"

#include <QString>

namespace app {

// The words of the report for a fault, in Arabic; a number it suggests is
// written with the user's decimal separator.
QString failureTitle();
QString failureMessage(numeric::FaultKind kind, numeric::NumberFormat format);

// Tells the user that a click failed, over the window it ran in, without
// blocking: the program goes on with everything as the handler left it.
void showFailureReport(ui::Form* where, numeric::FaultKind kind);

}  // namespace app
