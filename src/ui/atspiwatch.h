// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A screen reader that starts after the program (a late reader, app/startup.h)
// is seen where it shows itself: on the accessibility bus, where it registers
// for the events it listens to, a few dozen at once, and listens once those
// have come to rest; on Windows, which has no such bus, as Qt's
// accessibility coming on when a reader first asks for a window.

#include <functional>

namespace ui {

// Runs `started` each time a screen reader has started listening. Where the
// platform has neither (no D-Bus, or Qt's offscreen platform), never. Once,
// at start-up, after the application is made.
void watchForScreenReaderStart(std::function<void()> started);

}  // namespace ui
