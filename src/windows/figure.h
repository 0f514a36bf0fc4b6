#pragma once
// What the four figure windows share: reading and writing numbers in their
// boxes through the number rules, clearing, and the back button.

#include "ui/form.h"

#include <initializer_list>
#include <string_view>

namespace windows::figure {

// Lenient and strict readings of a text box's current text.
double lenient(const ui::Form& form, ui::ControlName box);
double strict(const ui::Form& form, ui::ControlName box);
// Reads a result this click has just written, as the number it shows.
double readBack(const ui::Form& form, ui::ControlName box);

// Writes the plain number text of a value into a box.
void writePlain(ui::Form& form, ui::ControlName box, double value);
// Sets a result label's caption to the prefix followed by the signed-gap text.
void writeResultLine(ui::Form& form, ui::ControlName label, std::string_view prefix, double value);

// Empties the boxes and labels one after the other, in the order given.
void clear(ui::Form& form, std::initializer_list<ui::ControlName> controls);

// The back button: unload this window, then show a new main menu.
void backToMenu(ui::Form& form, int index);

}  // namespace windows::figure
