#pragma once
// The six windows of the program, each defined in its own unit as its stored
// layout plus its click handlers.

#include "ui/form.h"

namespace windows {

const ui::FormDefinition& mainMenu();       // Form1
const ui::FormDefinition& rectangle();      // Form2
const ui::FormDefinition& square();         // Form3
const ui::FormDefinition& rhombus();        // Form4
const ui::FormDefinition& parallelogram();  // Form5
const ui::FormDefinition& about();          // Form6

const ui::FormDefinition& definitionOf(ui::FormName name);

}  // namespace windows
