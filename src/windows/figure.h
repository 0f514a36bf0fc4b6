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
//   constexpr auto kClicks = figure::clicks<kArea, kClearArea, kPerimeter, kClearPerimeter>();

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
};

// Area = first diagonal × second diagonal ÷ 2, in two boxes: the product, then its half.
struct HalfProductArea {
    ui::BoxControl readFirst, readSecond;  // the two diagonals, read in this order
    ui::BoxControl product, result;
};

// Perimeter = (longer + shorter) × 2, in two boxes: the sum, then the perimeter.
struct TwoStepPerimeter {
    ui::BoxControl shorter;  // read strictly, and first
    ui::BoxControl longer;
    ui::BoxControl sum, result;
};

// Perimeter = side × 4; the box beside the side only shows the factor.
struct FourSidesPerimeter {
    ui::BoxControl side;
    ui::BoxControl result;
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
void backToMenu(ui::Form& form, int index);

template <const auto& rule>
void runRule(ui::Form& form, int)
{
    run(form, rule);
}

// The boxes a pupil types a calculator's lengths into, in which Enter computes.
constexpr std::array<ui::BoxControl, 2> inputsOf(const ProductArea& rule)
{
    return {rule.first, rule.second};
}
constexpr std::array<ui::BoxControl, 2> inputsOf(const HalfProductArea& rule)
{
    return {rule.readFirst, rule.readSecond};
}
constexpr std::array<ui::BoxControl, 2> inputsOf(const TwoStepPerimeter& rule)
{
    return {rule.shorter, rule.longer};
}
constexpr std::array<ui::BoxControl, 1> inputsOf(const FourSidesPerimeter& rule)
{
    return {rule.side};
}
template <const auto& rule>
inline constexpr auto kInputs = inputsOf(rule);

// The five buttons every figure window has, each bound to its rule.
template <const auto& area, const Clear& clearArea, const auto& perimeter, const Clear& clearPerimeter>
consteval std::array<ui::ClickBinding, 5> clicks()
{
    return {{
        {"Command1", &backToMenu},
        {"Command2", &runRule<area>, kInputs<area>},
        {"Command3", &runRule<clearArea>},
        {"Command4", &runRule<perimeter>, kInputs<perimeter>},
        {"Command5", &runRule<clearPerimeter>},
    }};
}

}  // namespace windows::figure
