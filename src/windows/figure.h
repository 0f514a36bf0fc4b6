// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the four figure windows share: their calculators' rules, each written
// once and given the window's own controls, and their five buttons (back,
// area, clear the area, perimeter, clear the perimeter). Enter in a box a
// calculator reads its lengths from runs that calculator's OK.
//
// A figure window defines each rule's controls as constants found in its
// table at compile time, then binds them:
//   constexpr figure::ProductArea kArea{...};
//   constexpr auto kClicks = figure::clicks(kArea, kClearArea, kPerimeter, kClearPerimeter);
//
// A rule reaches its button as data, a pointer beside the handler, never as a
// template argument. The rules are constants of each window's own file, with
// internal linkage and the same names in every window: a template instantiated
// on one would be named alike in all four, and a compiler that emits such an
// instantiation as a weak symbol (GCC 14 does) lets the linker keep one
// window's for all. Templates here take only types, which mean the same in
// every file, so whichever copy the linker keeps is the right one.

#include "ui/form.h"

#include <array>
#include <span>
#include <string_view>

namespace windows::figure {

// Area = first × second, shown as a result line: the prefix, then the signed-gap number.
struct ProductArea {
    ui::BoxControl first, second;  // read in this order
    ui::LabelControl result;
    std::string_view prefix;  // UTF-8
    std::string_view spokenPrefix = {};  // what a screen reader is told instead, where the prefix misleads a voice
    // The boxes in which Enter computes; never given, always the two read.
    std::array<ui::BoxControl, 2> typedIn = {first, second};
};

// Area = first diagonal × second diagonal ÷ 2, in two boxes: the product, then its half.
struct HalfProductArea {
    ui::BoxControl readFirst, readSecond;  // the two diagonals, read in this order
    ui::BoxControl product, result;
    std::array<ui::BoxControl, 2> typedIn = {readFirst, readSecond};  // never given
};

// Perimeter = (longer + shorter) × 2, in two boxes: the sum, then the perimeter.
struct TwoStepPerimeter {
    ui::BoxControl shorter;  // read strictly, and first
    ui::BoxControl longer;
    ui::BoxControl sum, result;
    std::array<ui::BoxControl, 2> typedIn = {shorter, longer};  // never given
};

// Perimeter = side × 4; the box beside the side only shows the factor.
struct FourSidesPerimeter {
    ui::BoxControl side;
    ui::BoxControl result;
    std::array<ui::BoxControl, 1> typedIn = {side};  // never given
};

// A clear button: its boxes and labels emptied one after the other, in order.
struct Clear {
    std::span<const ui::AnyControl> controls;
};

void run(ui::Form& form, const ProductArea& rule);
void run(ui::Form& form, const HalfProductArea& rule);
void run(ui::Form& form, const TwoStepPerimeter& rule);
void run(ui::Form& form, const FourSidesPerimeter& rule);
void run(ui::Form& form, const Clear& rule);

// The back button: unload this window, then show a new main menu.
void backToMenu(ui::Form& form, int index, const void*);

// The handler of every rule of one type; `rule` is the one its button was bound with.
template <class Rule>
void runRule(ui::Form& form, int, const void* rule)
{
    run(form, *static_cast<const Rule*>(rule));
}

// A button bound to a rule of its window, which the rule's own handler is
// handed back; Enter in the rule's boxes runs it too.
template <class Rule>
constexpr ui::ClickBinding bind(std::string_view button, const Rule& rule)
{
    if constexpr (requires { rule.typedIn; })
        return {button, &runRule<Rule>, rule.typedIn, &rule};
    else
        return {button, &runRule<Rule>, {}, &rule};
}

// The five buttons every figure window has, each bound to its rule. The rules
// must outlive the bindings: constants of the window.
template <class Area, class Perimeter>
consteval std::array<ui::ClickBinding, 5> clicks(
    const Area& area, const Clear& clearArea, const Perimeter& perimeter, const Clear& clearPerimeter)
{
    return {{
        {"Command1", &backToMenu},
        bind("Command2", area),
        bind("Command3", clearArea),
        bind("Command4", perimeter),
        bind("Command5", clearPerimeter),
    }};
}

}  // namespace windows::figure
