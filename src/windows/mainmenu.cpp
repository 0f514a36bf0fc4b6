// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu: four figure buttons, the about button and the exit
// button, each on a dark frame label, over the full-screen picture.

#include "windows/formdefinitions.h"

#include "ui/wording.h"

namespace windows {
namespace {

using enum ui::ControlKind;
using ui::WindowId;

// The menu's controls in stored order: # name kind left top width height text appearance tab.
constexpr ui::ControlRow kControls[] = {
    {1, "Command6", CommandButton, 360, 6840, 2055, 1095, "انهاء", "back #C0C0FF, font AL-Hor 15.75 pt, graphical, right-to-left", 11},
    {2, "Command5", CommandButton, 5280, 6840, 1815, 1095, "حول البرنامج", "back #C0FFFF, font AL-Hor 15.75 pt, graphical, right-to-left", 10},
    {3, "Command4", CommandButton, 360, 4920, 2055, 1095, "متوازي الأضلاع", "back #C0C0FF, font AL-Hor 15.75 pt, graphical", 3},
    {4, "Command3(0)", CommandButton, 360, 600, 2055, 1095, "المعين", "back #C0C0FF, font AL-Hor 15.75 pt, graphical", 2},
    {5, "Command2", CommandButton, 360, 3480, 2055, 1095, "المربع", "back #C0C0FF, font AL-Hor 15.75 pt, graphical", 1},
    {6, "Command1", CommandButton, 360, 2040, 2055, 1095, "المستطيل", "back #C0C0FF, font AL-Hor 15.75 pt, graphical", 0},
    {7, "Label3", Label, 5160, 6720, 2055, 1335, "", "back #008080, right-aligned, right-to-left", 12},
    {8, "Label1(4)", Label, 240, 6720, 2295, 1335, "", "back #000040, right-aligned, right-to-left", 9},
    {9, "Label2", Label, 1560, 3240, 7695, 1695, "برنامج  Zelvani وحساب أطوال                      أضلاعها  ومساحتها ومحيطها", "text #000080, transparent back, font Al-Hadith2 24 pt, right-aligned, right-to-left", 8},
    {10, "Label1(3)", Label, 240, 3360, 2295, 1335, "", "back #000040, right-aligned, right-to-left", 7},
    {11, "Label1(2)", Label, 240, 1920, 2295, 1335, "", "back #000040, right-aligned, right-to-left", 6},
    {12, "Label1(1)", Label, 240, 4800, 2295, 1335, "", "back #000040, right-aligned, right-to-left", 5},
    {13, "Label1(0)", Label, 240, 480, 2295, 1335, "", "back #000040, right-aligned, right-to-left", 4},
};

constexpr ui::WindowLayout kLayout{
    .id = WindowId::Menu,
    .storedName = "Form1",
    .caption = "Zelvani",
    .maximized = true,
    .clientWidth = 4680,
    .clientHeight = 3195,
    .picture = ":/menu.jpg",
    .icon = ":/icon.png",
    .controls = kControls,
};

// A figure button replaces the menu: the menu goes first, then the figure comes.
template <WindowId figure>
void openFigure(ui::Form& menu, int /*index*/, const void*)
{
    auto& navigation = menu.navigation();
    navigation.unload(WindowId::Menu);
    navigation.show(figure);
}

void showAbout(ui::Form& menu, int, const void*)
{
    menu.navigation().show(WindowId::About);
}

void exitProgram(ui::Form& menu, int, const void*)
{
    menu.navigation().endProgram();
}

constexpr ui::ClickBinding kClicks[] = {
    {"Command1", &openFigure<WindowId::Rectangle>},
    {"Command2", &openFigure<WindowId::Square>},
    {"Command3", &openFigure<WindowId::Rhombus>},
    {"Command4", &openFigure<WindowId::Parallelogram>},
    {"Command5", &showAbout},
    {"Command6", &exitProgram},
};

// What the program is for, told after the window's title.
constexpr ui::LabelControl kDescription = ui::labelIn(kControls, "Label2");

constexpr ui::FormDefinition kDefinition = [] {
    ui::FormDefinition definition = ui::defineForm(kLayout, kClicks);
    definition.description = &kDescription;
    definition.toldAfterDescription = ui::kHearAgainKeysTold;
    return definition;
}();

}  // namespace

const ui::FormDefinition& mainMenu()
{
    return kDefinition;
}

}  // namespace windows
