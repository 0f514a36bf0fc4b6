// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns the layouts' colours and fonts into Qt's: system colours by role, and
// the layouts' font families mapped onto Arabic faces that Debian ships.

#include "ui/geometry.h"
#include "ui/storedlayout.h"

#include <QColor>
#include <QFont>

#include <functional>

class QObject;
class QStyle;
class QWidget;

namespace ui {

// The desktop's colour for a role the layouts name.
QColor systemColour(SystemColour role);
// The desktop's colours for what is selected or has the focus.
struct HighlightColours {
    QColor back, text;
};
HighlightColours highlightColours();

// Whether the desktop asks for high contrast: Windows' contrast themes, light
// ones too, or a dark desktop palette (its window darker than its window
// text), the one sign Wine and a Linux desktop give. Then the program draws
// in the theme's colours only, as browsers do (forced colours): every colour
// a layout names gives way to its kind's role.
bool forcedColours();

// A colour of a row, or the kind's default role when the row sets none or
// colours are forced.
QColor colourOf(const Colour& colour, SystemColour defaultRole);

// The preferred colour where it stands out from the background by WCAG's
// 3:1, else whichever of black and white stands out more.
QColor standingOut(const QColor& preferred, const QColor& background);

// The colours a row's text is written in, on its back.
struct TextColours {
    QColor text, back;
};

// A row's text and back, each its own or its kind's default role (colourOf).
// A row that names one colour twice keeps its text the colour of its back, as
// its layout meant, whatever the theme. Where it names two and they come out
// one (Windows 10 and later write caption text in black, the back of a few
// rows here; a theme whose text role is its back role), the text takes the
// colour that shows on that back.
TextColours textColoursOf(const Colour& text, SystemColour textRole, const Colour& back, SystemColour backRole);

// The palette of a window the layouts do not describe (the failure report):
// the desktop's own, or under forced colours the theme's roles, and again
// whenever the desktop's colours change.
void colourLikeTheDesktop(QWidget* window);

// Has `recolour` run, as long as `receiver` lives, once after every change of
// the desktop's colours while the program runs (a theme chosen, high contrast
// turned on or off), when Qt has taken the desktop's new palette.
void followDesktopColours(QObject* receiver, std::function<void()> recolour);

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
