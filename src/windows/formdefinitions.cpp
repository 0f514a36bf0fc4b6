// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/formdefinitions.h"

namespace windows {

// About only breaks out of the switch, so it, and any id outside the listed enumerators, reaches
// the final return and gets the about window; every call returns some definition.
const ui::FormDefinition& definitionOf(ui::WindowId id)
{
    switch (id) {
    case ui::WindowId::Menu:
        return mainMenu();
    case ui::WindowId::Rectangle:
        return rectangle();
    case ui::WindowId::Square:
        return square();
    case ui::WindowId::Rhombus:
        return rhombus();
    case ui::WindowId::Parallelogram:
        return parallelogram();
    case ui::WindowId::About:
        break;
    }
    return about();
}

}  // namespace windows
