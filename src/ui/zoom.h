// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Zoom for projectors and low vision: one factor for the whole program that
// every window is laid out at, open or opened later. The step a user chose is
// where the next start begins.
//
// A zoomed window is the same window on a finer screen: its twips are
// converted at the logical dpi times the zoom (ui::Scale, ui/geometry.h), its
// fonts' point sizes are multiplied by it (fontOf), and so are its line widths
// and its picture. A window asks for the zoom where it lays itself out.
// Everything stays in logical pixels, so a HiDPI screen or QT_SCALE_FACTOR
// scales the result once more, as it scales the rest.
// Qt's own scaling is fixed at start and lives behind private headers; a
// window built from twips can do the same by itself, at any moment.
//
// Ctrl + Plus (also Ctrl + = and the keypad's Plus) zooms in, Ctrl + Minus
// out, Ctrl + 0 back to 100 %, Ctrl + 9 to the largest step at which the
// active window fits its screen, and Ctrl + the mouse wheel steps either way,
// whichever control has the focus.

namespace ui {

class OpenWindow;

// The steps, in percent; the first is the size the layouts were made for.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};

int zoomPercent();

// Sets the zoom, one of kZoomSteps, and lays out every open window anew.
void setZoomPercent(int percent);
void zoomIn();
void zoomOut();

// The zoom as a user chose it (a key, the wheel): set, and stored for the
// next start.
void chooseZoomPercent(int percent);

// Where the chosen zoom is kept between runs: the platform's usual place for
// a user's settings, organisation and application "zelvani", key
// "zoomPercent". On Linux that is $XDG_CONFIG_HOME/zelvani/zelvani.conf,
// ~/.config/zelvani/zelvani.conf by default.
inline constexpr char kSettingsName[] = "zelvani";
inline constexpr char kZoomKey[] = "zoomPercent";

// The stored zoom: a step, or 100 % where nothing is stored, the settings
// cannot be read or what they hold is no step.
int storedZoomPercent();
// Sets the zoom to the stored one; at start-up, before the first window.
void restoreZoom();

// The largest step at which a window's content, its picture and every
// control, fits the room its screen offers; 100 % where none does.
int fittingZoomPercent(const OpenWindow& window);

// Watches for the keys and the wheel. Idempotent; at start-up.
void installZoomKeys();

}  // namespace ui
