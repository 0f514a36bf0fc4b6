// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Qt 6.4 tells the program nothing of a screen reader that starts after it:
// the program is on the accessibility bus from its start, so the reader finds
// it, but what the program said when its window opened went to nobody. The
// accessibility bus does tell: a reader that starts registers there for the
// events it listens to, a few dozen at once. Once those have come to rest,
// the reader is listening.

#include <functional>

namespace ui {

// On Windows there is no bus to watch, but Qt's accessibility comes on when
// a reader first asks for a window.
//
// Runs `started` each time a screen reader has started listening. Where the
// platform has neither (no D-Bus, or Qt's offscreen platform), never. Once,
// at start-up, after the application is made.
void watchForScreenReaderStart(std::function<void()> started);

}  // namespace ui
