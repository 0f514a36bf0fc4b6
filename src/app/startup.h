// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "numeric/numbers.h"

class QLocale;

namespace app {

// The application-wide set-up that main() does before the first window: names,
// style, the last-window rule left to the navigator, icon and fonts. Tests and
// benchmarks call it too, so they run the program as it ships.
void prepareApplication();

// The separators of a locale, for the number rules; main() passes the
// system's, taken once at start, to every window.
numeric::NumberFormat numberFormatOf(const QLocale& locale);

}  // namespace app
