// SPDX-License-Identifier: GPL-2.0-or-later
// The parallelogram window: its drawing and facts on the left, the area (base
// times height) and the two-step perimeter calculators on the right.

#include "windows/figure.h"
#include "windows/formdefinitions.h"

namespace windows {
namespace {

using enum ui::ControlKind;

// The window's controls in stored order: # name kind left top width height text appearance tab.
constexpr ui::ControlRow kControls[] = {
    {1, "Text2(1)", TextBox, 120, 6360, 3015, 375, "                    أب     ،    ج د", "back active border, read-only", 57},
    {2, "Text10(0)", TextBox, 9000, 4920, 495, 495, "    2", "right-aligned, read-only, right-to-left", 15},
    {3, "Command5", CommandButton, 4800, 6360, 975, 495, "مسح", "right-to-left", 14},
    {4, "Command4", CommandButton, 6000, 6360, 975, 495, "موافق", "right-to-left", 13},
    {5, "Text8", TextBox, 4440, 4920, 1935, 495, "", "centred, right-to-left", 12},
    {6, "Text7", TextBox, 6600, 4920, 2055, 495, "      ", "centred, right-to-left", 11},
    {7, "Command3", CommandButton, 4680, 3000, 975, 495, "مسح", "right-to-left", 10},
    {8, "Command2", CommandButton, 5880, 3000, 975, 495, "موافق", "right-to-left", 9},
    {9, "Command1", CommandButton, 360, 7320, 1575, 615, "رجوع إلى القائمة الرئيسية", "", 8},
    {10, "Text3", TextBox, 120, 5640, 3015, 375, "                            ب   و", "back active border, read-only", 7},
    {11, "Text2(0)", TextBox, 120, 4920, 3015, 375, "                    أب     ،    ج د", "back active border, read-only", 6},
    {12, "Text1", TextBox, 120, 4200, 3015, 375, "                   أجـ     ،    ب د                                 ", "back active border, read-only", 5},
    {13, "Text4", TextBox, 7320, 2160, 1815, 495, "", "centred, right-to-left", 4},
    {14, "Text5", TextBox, 4800, 2160, 1815, 495, "", "centred, right-to-left", 3},
    {15, "Text6", TextBox, 5280, 5640, 2775, 495, "", "back caption text, centred, read-only, right-to-left", 2},
    {16, "Text9", TextBox, 7320, 6360, 2055, 495, "", "back #C0C0FF, text #000000, centred, read-only, right-to-left", 1},
    {17, "Text10(1)", TextBox, 9000, 5640, 495, 495, "    2", "centred, read-only, right-to-left", 0},
    {18, "Line7(1)", Line, 840, 1080, 120, 2520, "", "", ui::kNoTab},
    {19, "Line7(0)", Line, 3480, 1080, 2760, 2520, "", "", ui::kNoTab},
    {20, "Line6(1)", Line, 2760, 2520, 120, 2520, "", "", ui::kNoTab},
    {21, "Line6(0)", Line, 3480, 1080, 840, 1080, "", "", ui::kNoTab},
    {22, "Label17", Label, 4440, 7200, 5415, 735, "أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة والزوايا المتواجهه في متوازي                                               الأضلاع متطابقة     ", "back caption text, centred, single border, right-to-left", 53},
    {23, "Line3", Line, 4320, 0, 4320, 8640, "", "", ui::kNoTab},
    {24, "Label10", Label, 1440, 0, 2295, 615, "الرسم", "text #004000, font AL-Hor 20.25 pt", 49},
    {25, "Label1(0)", Label, 1800, 840, 1575, 375, "الضلع الأكبر", "text #800000", 45},
    {26, "Label5(2)", Label, 2880, 2520, 495, 375, "ج", "text #800000", 40},
    {27, "Label16", Label, 1200, 3600, 2535, 495, "الشكل أعلاه يمثل متوازي أضلاع", "text #000080, right-aligned, right-to-left", 39},
    {28, "Label4(2)", Label, 9960, 7200, 1455, 495, "هل تعلم؟؟", "back #FFC0C0, font Shurooq 03 18 pt, centred", 38},
    {29, "Line5(1)", Line, 4320, 6960, 11880, 6960, "", "", ui::kNoTab},
    {30, "Label13(8)", Label, 6120, 4920, 495, 495, "+", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 37},
    {31, "Label15", Label, 9000, 4080, 495, 495, "2", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 36},
    {32, "Label13(7)", Label, 8400, 4920, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 35},
    {33, "Label14(3)", Label, 4440, 4080, 1935, 495, "طول الضلع الأصغر", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 34},
    {34, "Label14(2)", Label, 6600, 4080, 2055, 495, "طول الضلع الأكبر", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 32},
    {35, "Label13(5)", Label, 9120, 4080, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 31},
    {36, "Label4(1)", Label, 9960, 4080, 1455, 495, "المحيط", "back #8080FF, font Shurooq 03 18 pt, centred", 30},
    {37, "Line5(0)", Line, 4320, 3840, 11880, 3840, "", "", ui::kNoTab},
    {38, "Line4", Line, 4320, 1080, 11880, 1080, "", "", ui::kNoTab},
    {39, "Label13(4)", Label, 9120, 3000, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 29},
    {40, "Label13(3)", Label, 9120, 2160, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 28},
    {41, "Label13(2)", Label, 6600, 2160, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 27},
    {42, "Label14(1)", Label, 4800, 1320, 1815, 495, "طول الارتفاع", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 26},
    {43, "Label13(1)", Label, 6600, 1320, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 25},
    {44, "Label14(0)", Label, 7320, 1320, 1815, 495, "طول القاعدة", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 24},
    {45, "Label13(0)", Label, 9120, 1320, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 23},
    {46, "Label4(0)", Label, 9960, 1320, 1455, 495, "المساحة", "back #FFE0C0, font Shurooq 03 18 pt, centred", 22},
    {47, "Line2", Line, 840, 1080, 840, 2520, "", "colour #000080, width 3", ui::kNoTab},
    {48, "Label13(9)", Label, 6120, 4080, 495, 495, "+", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 21},
    {49, "Label19", Label, 6960, 3000, 2295, 495, "", "back inactive border, centred, single border, right-to-left", 20},
    {50, "Label13(10)", Label, 9120, 4920, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 19},
    {51, "Label13(11)", Label, 9120, 6360, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 18},
    {52, "Label13(12)", Label, 9120, 5640, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 17},
    {53, "Label13(13)", Label, 8400, 5640, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 16},
    {54, "Label5(1)", Label, 720, 840, 495, 255, "ب", "text #800000", 41},
    {55, "Label2", Label, 720, 1680, 735, 495, "الإرتفاع", "text #800000", 44},
    {56, "Label5(3)", Label, 0, 2400, 495, 375, "د", "text #800000", 52},
    {57, "Label5(0)", Label, 3480, 960, 495, 375, "أ", "text #800000", 42},
    {58, "Label12", Label, 1920, 240, 8055, 735, "شكل رباعي أضلاعه المتواجهه متوازية ", "font AL-Mohanad Bold 14.25 pt, right-aligned, right-to-left", 50},
    {59, "Label3", Label, 1560, 2640, 615, 495, "القاعدة", "text #800000", 43},
    {60, "Label11", Label, 9120, 240, 2535, 615, "متوازي الأضلاع", "text #004000, font AL-Hor 20.25 pt, right-aligned, right-to-left", 51},
    {61, "Label13(6)", Label, 8400, 4080, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 33},
    {62, "Label7", Label, 3360, 4200, 1335, 735, "الضلع الأصغر", "text #000080", 46},
    {63, "Label1(1)", Label, 3120, 1800, 1575, 375, "الضلع الأصغر", "text #800000", 54},
    {64, "Label9(0)", Label, 3360, 5760, 1455, 735, "الإرتفاع", "text #000080", 48},
    {65, "Label5(4)", Label, 720, 2520, 735, 375, "و", "text #800000", 55},
    {66, "Label8", Label, 3360, 5040, 1455, 735, "الضلع الأكبر", "text #000080", 47},
    {67, "Label9(1)", Label, 3240, 6480, 1455, 735, "القاعدة", "text #000080", 56},
};

// The window opens maximized. Unlike the rectangle window, this layout leaves rightToLeft unset,
// so whatever WindowLayout holds by default applies. Client width and height are twips, the same
// unit as every row of kControls.
constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::Parallelogram,
    .storedName = "Form5",
    .caption = "متوازي الأضلاع",
    .maximized = true,
    .clientWidth = 3720,
    .clientHeight = 2340,
    .controls = kControls,
};

// Each handle is found by its stored name in kControls during compilation, so the rules below hold
// handles, not names. Text4 sits under the base heading of the area formula.
constexpr auto kAreaBase = ui::boxIn(kControls, "Text4");
// Text5 sits under the height heading, on the same row as Text4, with the drawn times sign between
// them.
constexpr auto kAreaHeight = ui::boxIn(kControls, "Text5");
// The area's answer goes to Label19, which run fills through setCaption. The perimeter's answer
// goes to a read-only box instead.
constexpr auto kAreaResult = ui::labelIn(kControls, "Label19");
// Text7 lies under the longer-side heading of the perimeter formula, and Text8 under the
// shorter-side heading, on the row with the plus sign between them.
constexpr auto kPerimeterLonger = ui::boxIn(kControls, "Text7");
constexpr auto kPerimeterShorter = ui::boxIn(kControls, "Text8");
// Text6 is read-only, so only the perimeter rule writes it. It holds the sum, on the row where the
// drawn times sign and the read-only box showing 2 follow it.
constexpr auto kPerimeterSum = ui::boxIn(kControls, "Text6");
// Text9 is the read-only perimeter answer. It is written after Text6, from the sum as Text6 shows
// it.
constexpr auto kPerimeterResult = ui::boxIn(kControls, "Text9");

// Positional order matters: the base is read first, then the height. With no spokenPrefix given,
// the announcement repeats the shown line. typedIn defaults to these two boxes, so Enter in either
// also runs the area. Example: base 6 and height 4 give 24, shown in Label19 after the prefix.
constexpr figure::ProductArea kArea{kAreaBase, kAreaHeight, kAreaResult, "مساحة متوازي الأضلاع تساوي:"};
// Command3 empties these in this order: the base box, the height box, then the result label.
constexpr ui::AnyControl kAreaControls[] = {kAreaBase, kAreaHeight, kAreaResult};
// The Clear keeps only a span over kAreaControls. That array is a namespace constant, so the span
// stays valid for the whole run.
constexpr figure::Clear kClearArea{kAreaControls};

// Designated initializers make the role of each box explicit. The shorter side, Text8, is read
// strictly and first, so text it rejects ends the click before Text6 or Text9 change. Example:
// longer 7 and shorter 3 write 10 into Text6; that 10 is read back as shown and doubled, putting
// 20 into Text9. Enter in Text8 or Text7 runs it too.
constexpr figure::TwoStepPerimeter kPerimeter{
    .shorter = kPerimeterShorter, .longer = kPerimeterLonger, .sum = kPerimeterSum, .result = kPerimeterResult};
// Command5 empties all four boxes, longer side first, including the read-only sum and result. This
// way no sum or result from earlier lengths is left standing beside the emptied ones.
constexpr ui::AnyControl kPerimeterControls[] = {kPerimeterLonger, kPerimeterShorter, kPerimeterSum, kPerimeterResult};
constexpr figure::Clear kClearPerimeter{kPerimeterControls};

// clicks binds Command1 to the back button, Command2 and Command3 to the area's OK and clear, and
// Command4 and Command5 to the perimeter's OK and clear. The table places each pair on its own
// calculator's row. Each binding keeps the address of its rule, which is why the rules are
// namespace constants.
constexpr auto kClicks = figure::clicks(kArea, kClearArea, kPerimeter, kClearPerimeter);

// What a screen reader says for each box, the formula words a sighted pupil
// reads above it, and for each calculator's buttons, which calculator they run.
constexpr ui::SpokenName kSpokenNames[] = {
    {"Text4", "المساحة: طول القاعدة"},
    {"Text5", "المساحة: طول الارتفاع"},
    {"Text7", "المحيط: طول الضلع الأكبر"},
    {"Text8", "المحيط: طول الضلع الأصغر"},
    {"Text10(0)", "المحيط: العدد 2"},
    {"Text10(1)", "المحيط: العدد 2"},
    {"Text6", "المحيط: الضلع الأكبر زائد الضلع الأصغر"},
    {"Text9", "المحيط: الناتج"},
    {"Text1", "الضلع الأصغر"},
    {"Text2(0)", "الضلع الأكبر"},
    {"Text3", "الإرتفاع"},
    {"Text2(1)", "القاعدة"},
    {"Command2", "موافق، المساحة"},
    {"Command3", "مسح، المساحة"},
    {"Command4", "موافق، المحيط"},
    {"Command5", "مسح، المحيط"},
};

// The drawing in words: its vertices, and what the fact boxes beside it say of its sides.
constexpr ui::LabelControl kVertices[] = {ui::labelIn(kControls, "Label5(0)"), ui::labelIn(kControls, "Label5(1)"),
    ui::labelIn(kControls, "Label5(2)"), ui::labelIn(kControls, "Label5(3)")};
// Each fact pairs a heading label with the read-only box on the same row: Label7 with Text1,
// Label8 with Text2(0), Label9(0) with Text3 and Label9(1) with Text2(1). Text2(0) and Text2(1)
// hold the same letters, under different headings.
constexpr ui::DrawingFacts::Fact kFacts[] = {
    {ui::labelIn(kControls, "Label7"), ui::boxIn(kControls, "Text1")},
    {ui::labelIn(kControls, "Label8"), ui::boxIn(kControls, "Text2(0)")},
    {ui::labelIn(kControls, "Label9(0)"), ui::boxIn(kControls, "Text3")},
    {ui::labelIn(kControls, "Label9(1)"), ui::boxIn(kControls, "Text2(1)")},
};
// The foot of the height, on the base.
constexpr ui::DrawingFacts::Point kFoot[] = {{ui::labelIn(kControls, "Label5(4)"), "ينزل الإرتفاع من الرأس باء إلى القاعدة في"}};
// This describes the drawing in words: the definition label, the caption under the drawing, four
// vertex letters, the foot of the height and the four facts. Here the did-you-know text is a
// label, Label17, while the rectangle window passes a box, so this field takes either kind of
// control.
constexpr ui::DrawingFacts kDrawing{
    .definition = ui::labelIn(kControls, "Label12"),
    .shows = ui::labelIn(kControls, "Label16"),
    .vertices = kVertices,
    .points = kFoot,
    .facts = kFacts,
    .didYouKnow = ui::labelIn(kControls, "Label17"),
};

// defineForm gathers the layout, the five clicks, the spoken names and the address of kDrawing.
// That address stays valid because kDrawing, like the definition, is a namespace constant of this
// file.
constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout, kClicks, kSpokenNames, &kDrawing);

}  // namespace

// Every call returns the same constant, the one definitionOf hands out for
// WindowId::Parallelogram.
const ui::FormDefinition& parallelogram()
{
    return kDefinition;
}

}  // namespace windows
