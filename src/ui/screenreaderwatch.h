// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether a screen reader listens, and every open window told the moment one
// starts. Qt reaches the accessibility bus asynchronously, after the first
// window is built, and Qt 6.4 reads the desktop's screen-reader key once, at
// start-up, and follows no later change: a reader started later finds the
// program on the bus already (app::prepareEnvironment asks for that), so the
// one moment to watch for is Qt's accessibility coming on.

namespace ui {

// Starts watching. Idempotent; at start-up, before the first window.
void watchForScreenReader();

// Whether a screen reader listens (Qt's platform says so, or accessibility was
// switched on and not off since).
bool screenReaderOn();

}  // namespace ui
