// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numeric/numbers.h"
#include "ui/form.h"

#include <QString>

namespace app {

// Tells the user that a click failed, over the window it ran in, without
// blocking: the program goes on with everything as the handler left it.
void showFailureReport(ui::Form* where, numeric::FaultKind kind);

// The title and words a failure report told, where `window` is one; else empty.
QString reportWords(const QWidget& window);

}  // namespace app
