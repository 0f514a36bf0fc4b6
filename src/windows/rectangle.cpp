// SPDX-License-Identifier: GPL-2.0-or-later
// The rectangle window: the labelled drawing with its diagonals and fact boxes
// on the left, the area and two-step perimeter calculators on the right.

#include "windows/figure.h"
#include "windows/formdefinitions.h"

namespace windows {
namespace {

using enum ui::ControlKind;

// The window's controls in stored order: # name kind left top width height text appearance tab.
constexpr ui::ControlRow kControls[] = {
    {1, "Text10(1)", TextBox, 8760, 6000, 615, 495, "    2", "right-aligned, read-only, right-to-left", 52},
    {2, "Text9", TextBox, 7320, 6720, 2055, 495, "", "back #C0C0FF, text #000000, centred, read-only, right-to-left", 51},
    {3, "Text6", TextBox, 6000, 6000, 2055, 495, "", "back caption text, centred, read-only, right-to-left", 50},
    {4, "Text5", TextBox, 4800, 2520, 1815, 495, "", "centred, right-to-left", 49},
    {5, "Text4", TextBox, 7320, 2520, 1815, 495, "", "centred, right-to-left", 48},
    {6, "Text1", TextBox, 120, 4560, 3015, 375, "                   أجـ     ،    ب د                                 ", "back active border, read-only", 11},
    {7, "Text2", TextBox, 120, 5640, 3015, 375, "                    أب     ،    ج د", "back active border, read-only", 10},
    {8, "Text3", TextBox, 120, 6720, 3015, 375, "                    أ د       ،    ب ج", "back active border, read-only", 9},
    {9, "Command1", CommandButton, 360, 7440, 1575, 615, "رجوع إلى القائمة الرئيسية", "", 8},
    {10, "Command2", CommandButton, 5880, 3360, 975, 495, "موافق", "right-to-left", 7},
    {11, "Command3", CommandButton, 4680, 3360, 975, 495, "مسح", "right-to-left", 6},
    {12, "Text7", TextBox, 6840, 5280, 1335, 495, "      ", "centred, right-to-left", 5},
    {13, "Text8", TextBox, 4800, 5280, 1335, 495, "", "centred, right-to-left", 4},
    {14, "Command4", CommandButton, 6000, 6720, 975, 495, "موافق", "right-to-left", 3},
    {15, "Command5", CommandButton, 4800, 6720, 975, 495, "مسح", "right-to-left", 2},
    {16, "Text10(0)", TextBox, 8760, 5280, 615, 495, "    2", "right-aligned, read-only, right-to-left", 1},
    {17, "Text11", TextBox, 5040, 7560, 4575, 495, "        أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما     ", "right-aligned, read-only, right-to-left", 0},
    {18, "Label13(13)", Label, 8040, 6000, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 54},
    {19, "Label13(12)", Label, 9120, 6000, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 53},
    {20, "Line3", Line, 4200, 0, 4200, 8640, "", "", ui::kNoTab},
    {21, "Label13(11)", Label, 9120, 6720, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 47},
    {22, "Label13(10)", Label, 9120, 5280, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 46},
    {23, "Label19", Label, 6960, 3360, 2295, 495, "", "back inactive border, centred, single border, right-to-left", 45},
    {24, "Label13(9)", Label, 6120, 4440, 495, 495, "+", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 44},
    {25, "Shape1", Shape, 600, 1320, 3375, 2175, "", "", ui::kNoTab},
    {26, "Line1", Line, 600, 1320, 3960, 3480, "", "colour #000080, width 2", ui::kNoTab},
    {27, "Line2", Line, 3960, 1320, 600, 3480, "", "colour #000080, width 2", ui::kNoTab},
    {28, "Label4(0)", Label, 9960, 1680, 1455, 495, "المساحة", "back #FFE0C0, font Shurooq 03 18 pt, centred", 34},
    {29, "Label13(0)", Label, 9120, 1680, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 28},
    {30, "Label14(0)", Label, 7320, 1680, 1815, 495, "الطول", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 27},
    {31, "Label13(1)", Label, 6600, 1680, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 26},
    {32, "Label14(1)", Label, 4800, 1680, 1815, 495, "العرض", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 25},
    {33, "Label13(2)", Label, 6600, 2520, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 24},
    {34, "Label13(3)", Label, 9120, 2520, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 23},
    {35, "Label13(4)", Label, 9120, 3360, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 22},
    {36, "Line4", Line, 4200, 1440, 11880, 1440, "", "", ui::kNoTab},
    {37, "Line5(0)", Line, 4200, 4200, 11880, 4200, "", "", ui::kNoTab},
    {38, "Label4(1)", Label, 9960, 4440, 1455, 495, "المحيط", "back #8080FF, font Shurooq 03 18 pt, centred", 21},
    {39, "Label13(5)", Label, 9120, 4440, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 20},
    {40, "Label14(2)", Label, 6720, 4440, 1455, 495, "الطول", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 19},
    {41, "Label13(6)", Label, 8040, 4440, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 18},
    {42, "Label14(3)", Label, 4800, 4440, 1455, 495, "العرض", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 17},
    {43, "Label13(7)", Label, 8040, 5280, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 16},
    {44, "Label15", Label, 8760, 4440, 495, 495, "2", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 15},
    {45, "Label13(8)", Label, 6120, 5280, 495, 495, "+", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 14},
    {46, "Line5(1)", Line, 4200, 7320, 11880, 7320, "", "", ui::kNoTab},
    {47, "Label4(2)", Label, 9960, 7560, 1455, 495, "هل تعلم؟؟", "back #FFC0C0, font Shurooq 03 18 pt, centred", 13},
    {48, "Label16", Label, 1200, 3960, 2535, 495, "الشكل أعلاه يمثل مستطيل", "text #000080, right-aligned, right-to-left", 12},
    {49, "Label6", Label, 2280, 2400, 495, 375, "م", "text #800000", 42},
    {50, "Label5(3)", Label, 360, 3480, 495, 375, "د", "text #800000", 41},
    {51, "Label5(2)", Label, 4080, 3480, 495, 375, "ج", "text #800000", 40},
    {52, "Label5(1)", Label, 360, 1200, 495, 375, "ب", "text #800000", 39},
    {53, "Label5(0)", Label, 3960, 1080, 495, 375, "أ", "text #800000", 38},
    {54, "Label3", Label, 2400, 1800, 615, 495, "القطر", "text #800000", 37},
    {55, "Label2", Label, 0, 1920, 735, 495, "العرض", "text #800000", 36},
    {56, "Label1", Label, 2040, 3600, 1095, 375, "الطول", "text #800000", 35},
    {57, "Label7", Label, 3360, 4560, 1335, 735, " =  عرضه", "text #000080", 33},
    {58, "Label8", Label, 3360, 5640, 1455, 735, "=   طوله", "text #000080", 32},
    {59, "Label9", Label, 3360, 6720, 1455, 735, "=   قطراه", "text #000080", 31},
    {60, "Label10", Label, 1440, 360, 2295, 615, "الرسم", "text #004000, font AL-Hor 20.25 pt", 30},
    {61, "Label12", Label, 2280, 600, 8055, 735, "شكل رباعي أضلاعه المتواجهه متوازية ومتطابقة  وزواياه الأربع قائمة", "font AL-Mohanad Bold 14.25 pt, right-aligned, right-to-left", 43},
    {62, "Label11", Label, 10200, 480, 1335, 615, "المستطيل", "text #004000, font AL-Hor 20.25 pt, right-aligned, right-to-left", 29},
};

// The caption keeps the leading and trailing spaces it was stored with. Unlike the parallelogram
// layout, this one sets rightToLeft. The window opens maximized, and its client size is in twips
// like the control rows.
constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::Rectangle,
    .storedName = "Form2",
    .caption = " المستطيل     ",
    .maximized = true,
    .clientWidth = 5895,
    .clientHeight = 8175,
    .rightToLeft = true,
    .controls = kControls,
};

// Text4 sits under the length heading of the area formula. Like every handle here, it is found in
// kControls by name at compile time.
constexpr auto kAreaLength = ui::boxIn(kControls, "Text4");
// Text5 sits under the width heading, on Text4's row, with the drawn times sign between them.
constexpr auto kAreaWidth = ui::boxIn(kControls, "Text5");
// Label19 receives the area line through setCaption. It is the only calculator answer in this
// window that is a label rather than a box.
constexpr auto kAreaResult = ui::labelIn(kControls, "Label19");
// Text7 takes the length and Text8 the width for the perimeter, on the row under the perimeter
// headings, with a plus sign between them.
constexpr auto kPerimeterLength = ui::boxIn(kControls, "Text7");
constexpr auto kPerimeterWidth = ui::boxIn(kControls, "Text8");
// Text6 and Text9 are read-only, so the perimeter rule alone fills them: the sum first, then the
// doubled sum.
constexpr auto kPerimeterSum = ui::boxIn(kControls, "Text6");
constexpr auto kPerimeterResult = ui::boxIn(kControls, "Text9");

// Length is read first, then width. With no spokenPrefix, a screen reader hears the shown line.
// Example: length 5 and width 3 put the prefix followed by 15 into Label19. Enter in Text4 or
// Text5 runs it as well.
constexpr figure::ProductArea kArea{kAreaLength, kAreaWidth, kAreaResult, "مساحة المستطيل تساوي:"};
// Command3 empties these in this order: length, width, then the result label.
constexpr ui::AnyControl kAreaControls[] = {kAreaLength, kAreaWidth, kAreaResult};
constexpr figure::Clear kClearArea{kAreaControls};

// The width is passed as the shorter side, so it is the box read strictly and first; nothing
// checks that it is in fact the smaller. Example: length 8 and width 5 put 13 in Text6, then 26 in
// Text9, doubled from 13 as Text6 shows it. A width the strict read rejects stops the click with
// both outputs untouched.
constexpr figure::TwoStepPerimeter kPerimeter{
    .shorter = kPerimeterWidth, .longer = kPerimeterLength, .sum = kPerimeterSum, .result = kPerimeterResult};
// Command5 empties all four boxes, length first, including the read-only sum and result.
constexpr ui::AnyControl kPerimeterControls[] = {kPerimeterLength, kPerimeterWidth, kPerimeterSum, kPerimeterResult};
// The span refers to kPerimeterControls, a namespace constant that outlives every click.
constexpr figure::Clear kClearPerimeter{kPerimeterControls};

// This binds the five buttons to the rules above. The bindings hold the addresses of kArea,
// kClearArea, kPerimeter and kClearPerimeter, which exist for the whole program.
constexpr auto kClicks = figure::clicks(kArea, kClearArea, kPerimeter, kClearPerimeter);

// What a screen reader says for each box, the formula words a sighted pupil
// reads above it, and for each calculator's buttons, which calculator they run.
constexpr ui::SpokenName kSpokenNames[] = {
    {"Text4", "المساحة: الطول"},
    {"Text5", "المساحة: العرض"},
    {"Text7", "المحيط: الطول"},
    {"Text8", "المحيط: العرض"},
    {"Text10(0)", "المحيط: العدد 2"},
    {"Text10(1)", "المحيط: العدد 2"},
    {"Text6", "المحيط: الطول زائد العرض"},
    {"Text9", "المحيط: الناتج"},
    {"Text1", "الضلعان المساويان لعرضه"},
    {"Text2", "الضلعان المساويان لطوله"},
    {"Text3", "قطراه"},
    {"Text11", "هل تعلم؟؟"},
    {"Command2", "موافق، المساحة"},
    {"Command3", "مسح، المساحة"},
    {"Command4", "موافق، المحيط"},
    {"Command5", "مسح، المحيط"},
};

// The drawing in words: its vertices, and what the fact boxes beside it say of its sides.
constexpr ui::LabelControl kVertices[] = {ui::labelIn(kControls, "Label5(0)"), ui::labelIn(kControls, "Label5(1)"),
    ui::labelIn(kControls, "Label5(2)"), ui::labelIn(kControls, "Label5(3)")};
// There are three facts, each a heading label beside the read-only box of vertex pairs on its row:
// Label7 with Text1, Label8 with Text2, Label9 with Text3.
constexpr ui::DrawingFacts::Fact kFacts[] = {
    {ui::labelIn(kControls, "Label7"), ui::boxIn(kControls, "Text1")},
    {ui::labelIn(kControls, "Label8"), ui::boxIn(kControls, "Text2")},
    {ui::labelIn(kControls, "Label9"), ui::boxIn(kControls, "Text3")},
};
// Label6 marks the point where the two drawn diagonals, Line1 and Line2, cross. The phrase paired
// with it is told before that point.
constexpr ui::DrawingFacts::Point kCentre[] = {{ui::labelIn(kControls, "Label6"), "يتقاطع القطران في"}};
// didYouKnow points at Text11, a read-only box, where the parallelogram window passes a label.
constexpr ui::DrawingFacts kDrawing{
    .definition = ui::labelIn(kControls, "Label12"),
    .shows = ui::labelIn(kControls, "Label16"),
    .vertices = kVertices,
    .points = kCentre,
    .facts = kFacts,
    .didYouKnow = ui::boxIn(kControls, "Text11"),
};

// The definition stores the address of kDrawing and the five clicks. All of them are constants of
// this file, so none can dangle.
constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout, kClicks, kSpokenNames, &kDrawing);

}  // namespace

// Each call returns the same constant. definitionOf hands it out for WindowId::Rectangle.
const ui::FormDefinition& rectangle()
{
    return kDefinition;
}

}  // namespace windows
