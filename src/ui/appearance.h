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

// The colours a row's text is written in, on its back.
struct TextColours {
    QColor text, back;
};

// A row's text and back, each its own or its kind's default role. Where the
// row names two colours and the desktop's theme makes them one (Windows 10
// and later write caption text in black, the back of a few rows here), the
// text takes the colour that shows on that back; a row that names one colour
// twice keeps it, as its layout meant.
TextColours textColoursOf(const Colour& text, SystemColour textRole, const Colour& back, SystemColour backRole);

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
