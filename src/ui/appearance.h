// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns the layouts' colours and fonts into Qt's: system colours by role, and
// the layouts' font families mapped onto Arabic faces that Debian ships.

#include "ui/geometry.h"
#include "ui/storedlayout.h"

#include <QColor>
#include <QFont>

class QStyle;

namespace ui {

// The desktop's colour for a role the layouts name.
QColor systemColour(SystemColour role);

// A colour of a row, or the kind's default role when the row sets none.
QColor colourOf(const Colour& colour, SystemColour defaultRole);

// The preferred colour where it stands out from the background by WCAG's
// 3:1, else whichever of black and white stands out more.
QColor standingOut(const QColor& preferred, const QColor& background);

// The font of a row at a window's scale; rows without one use the default
// font, MS Sans Serif 8.25 pt.
QFont fontOf(const FontSpec& font, Scale scale);

// Maps every family of the layouts onto installed faces. Call once at start.
void installFontSubstitutes();

// The installed face that draws a layout family, first choice first.
QStringList substitutesOf(const QString& family);

// The program's widget style: Fusion, one fixed look on every desktop.
QStyle* createStyle();

}  // namespace ui
