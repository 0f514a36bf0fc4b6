/*
 * Maps each stored form name to its window's definition.
 */
#include "windows/windows.h"

namespace windows {

const ui::FormDefinition& definitionOf(ui::FormName name)
{
    switch (name) {
    case ui::FormName::Form1:
        return mainMenu();
    case ui::FormName::Form2:
        return rectangle();
    case ui::FormName::Form3:
        return square();
    case ui::FormName::Form4:
        return rhombus();
    case ui::FormName::Form5:
        return parallelogram();
    case ui::FormName::Form6:
        break;
    }
    // Form6 reaches here by the break, as does any value not listed, so about() is the fallback.
    return about();
}

}  // namespace windows
