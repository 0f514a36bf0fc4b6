// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The six windows of the program, each defined in its own unit as its stored
// layout, its click handlers and its spoken names.

#include "ui/form.h"

namespace windows {

const ui::FormDefinition& mainMenu();
const ui::FormDefinition& rectangle();
const ui::FormDefinition& square();
const ui::FormDefinition& rhombus();
const ui::FormDefinition& parallelogram();
const ui::FormDefinition& about();

const ui::FormDefinition& definitionOf(ui::WindowId id);

}  // namespace windows
