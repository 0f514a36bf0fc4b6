// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a window unit declares beside its stored layout, as plain data: which
// handler each button's click runs, what a screen reader calls its boxes and
// buttons, and what its drawing shows. The unit knows no Qt and no screen
// reader; the window (ui/form.h) and its presentation (ui/presentation.h)
// read these.

#include "ui/storedlayout.h"

#include <span>
#include <string_view>

namespace ui {

class Form;

// A click's handler, given the index of the button clicked (-1 for Enter in a
// box) and what its binding holds for it (`with`), the same handler serving
// several bindings.
using ClickHandler = void (*)(Form& form, int index, const void* with);

// Which handler a button's click runs; for an array, every member runs it with its index.
struct ClickBinding {
    std::string_view button;  // the button's name without index
    ClickHandler handler;
    // The boxes in which Enter runs the same handler, as pupils used to web
    // forms expect of a calculator's inputs; the focus stays in the box.
    std::span<const BoxControl> enterIn = {};
    const void* with = nullptr;
};

// What a screen reader says for a text box or a button: boxes have no caption
// of their own, a sighted pupil reads them by the formula word above them; a
// window's two "موافق" look alike but stand under different calculators.
struct SpokenName {
    ControlName control;
    std::string_view name;  // UTF-8
};

// What a figure window's drawing shows, told in words to a pupil who cannot
// see it, from the window's own labels and fact boxes, so that the words and
// the picture cannot disagree. Letters are told by their names (ui/wording.h).
struct DrawingFacts {
    // A lettered point that is not a vertex, introduced before any side names it.
    struct Point {
        LabelControl letter;
        std::string_view where;  // UTF-8, "يتقاطع القطران في": the point's name follows
    };
    struct Fact {
        LabelControl word;  // "عرضه", "الضلع الأكبر": what the sides are
        BoxControl sides;  // "أب ، ج د": which they are
    };
    LabelControl definition;  // the drawing is read right after it
    LabelControl shows;  // "الشكل أعلاه يمثل مستطيل"
    std::span<const LabelControl> vertices;
    std::span<const Point> points;
    std::span<const Fact> facts;
    AnyControl didYouKnow;  // the "هل تعلم؟؟" fact, a label or a box; told after the drawing
};

struct FormDefinition {
    const WindowLayout& layout;
    std::span<const ClickBinding> clicks = {};
    std::span<const SpokenName> spokenNames = {};
    const DrawingFacts* drawing = nullptr;
    // What a screen reader is told after the window's title when it opens:
    // the label that says what the window is about.
    const LabelControl* description = nullptr;
    // The words drawn in the window's picture, for a window with no control:
    // a screen reader finds the picture focused, named by them.
    std::string_view pictureWords = {};  // UTF-8
    // What a screen reader is told after the description: the program's own words. UTF-8.
    std::string_view toldAfterDescription = {};
    // Escape closes the window as its title bar does.
    bool closesOnEscape = false;
};

// A window's definition, checked at compile time: every binding names a button
// of its table and every spoken name a text box or a button.
consteval FormDefinition defineForm(const WindowLayout& layout, std::span<const ClickBinding> clicks = {},
    std::span<const SpokenName> spokenNames = {}, const DrawingFacts* drawing = nullptr)
{
    for (const ClickBinding& click : clicks) {
        if (!hasButton(layout.controls, click.button) || !click.handler)
            throw detail::LayoutError{"a click bound to no button of this window"};
        for (const BoxControl& box : click.enterIn)
            if (detail::rowOf(layout.controls, box.name, ControlKind::TextBox) != box.row)
                throw detail::LayoutError{"Enter bound in a box of another window"};
    }
    for (const SpokenName& spoken : spokenNames)
        if (!hasButton(layout.controls, spoken.control.name))
            (void)detail::rowOf(layout.controls, spoken.control, ControlKind::TextBox);
    return {layout, clicks, spokenNames, drawing};
}

}  // namespace ui
