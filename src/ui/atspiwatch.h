// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A screen reader that starts after the program (a late reader, app/startup.h)
// is seen on the accessibility bus, where it registers for the events it
// listens to, a few dozen at once. Once those have come to rest, the reader
// is listening.

#include <functional>

namespace ui {

// Runs `started` each time a screen reader has started listening. Where the
// platform has no accessibility bus (no D-Bus, or Qt's offscreen platform),
// never. Once, at start-up, after the application is made.
void watchForScreenReaderStart(std::function<void()> started);

}  // namespace ui
