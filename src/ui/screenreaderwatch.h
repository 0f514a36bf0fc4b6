// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether a screen reader listens, and every open window told the moment
// Qt's accessibility comes on: asynchronously, after the first window is
// built, and once a run, for a reader running at start-up and for a late one
// alike (app/startup.h).

namespace ui {

// Starts watching. Idempotent; at start-up, before the first window.
void watchForScreenReader();

// Whether a screen reader listens (Qt's platform says so, or accessibility was
// switched on and not off since).
bool screenReaderOn();

}  // namespace ui
