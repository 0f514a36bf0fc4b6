// SPDX-License-Identifier: GPL-2.0-or-later
// The rhombus window: a drawing of four segments with diagonals crossing off
// centre, an area calculator that halves the product of the diagonals, and a
// perimeter calculator of four times the side.

#include "windows/figure.h"
#include "windows/formdefinitions.h"

namespace windows {
namespace {

using enum ui::ControlKind;

// The rhombus window's controls in stored order: # name kind left top width height text appearance tab.
constexpr ui::ControlRow kControls[] = {
    {1, "Text15", TextBox, 6960, 3600, 2415, 495, "", "back scroll bar, centred, read-only, right-to-left", 49},
    {2, "Text14", TextBox, 4560, 2400, 1095, 495, "", "centred, read-only, right-to-left", 47},
    {3, "Text13", TextBox, 10320, 1800, 1095, 495, "2", "back button face, text button face, right-aligned, right-to-left", 45},
    {4, "Text5", TextBox, 6600, 2400, 1095, 495, "", "centred, right-to-left", 43},
    {5, "Text4", TextBox, 8160, 2400, 975, 495, "", "centred, right-to-left", 42},
    {6, "Text10(0)", TextBox, 8760, 5280, 615, 495, "4", "centred, read-only, right-to-left", 9},
    {7, "Command5", CommandButton, 4800, 6000, 975, 495, "مسح", "right-to-left", 8},
    {8, "Command4", CommandButton, 6000, 6000, 975, 495, "موافق", "right-to-left", 7},
    {9, "Text7", TextBox, 6000, 5280, 2175, 495, "      ", "centred, right-to-left", 6},
    {10, "Command3", CommandButton, 4560, 3600, 975, 495, "مسح", "right-to-left", 5},
    {11, "Command2", CommandButton, 5760, 3600, 975, 495, "موافق", "right-to-left", 4},
    {12, "Command1", CommandButton, 360, 7440, 1575, 615, "رجوع إلى القائمة الرئيسية", "", 3},
    {13, "Text2", TextBox, 120, 6480, 2535, 375, "                           ب   ج        ", "back active border, read-only", 2},
    {14, "Text1", TextBox, 120, 5520, 2535, 375, "                            أ  د           ", "back active border, read-only", 1},
    {15, "Text9", TextBox, 7320, 6000, 2055, 495, "", "back #C0C0FF, text #000000, centred, read-only, right-to-left", 0},
    {16, "Label1", Label, 4560, 6960, 5175, 735, "أن كل ضلعين متواجهين في المعين متوازيان،وكل زوايتين متقابلتين في المعين متطابقتان ،وأن قطرا المعين متعامدان ومتقاطعان في منتصفيهما", "back caption text, centred, single border, right-to-left", 50},
    {17, "Line8(1)", Line, 600, 2520, 1800, 3840, "", "", ui::kNoTab},
    {18, "Line8(0)", Line, 1800, 1080, 3000, 2520, "", "", ui::kNoTab},
    {19, "Line7(1)", Line, 3000, 2520, 1800, 3840, "", "", ui::kNoTab},
    {20, "Line7(0)", Line, 1800, 1080, 600, 2520, "", "", ui::kNoTab},
    {21, "Label17(2)", Label, 4560, 3120, 975, 375, "2", "back #FFFFC0, font MS Sans Serif 18 pt, centred, right-to-left", 48},
    {22, "Line6(2)", Line, 4320, 3000, 5880, 3000, "", "", ui::kNoTab},
    {23, "Label13(14)", Label, 5640, 2760, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 46},
    {24, "Label18", Label, 6960, 3600, 2415, 495, "", "back inactive border, text #000000, right-aligned, single border, right-to-left", 44},
    {25, "Label17(1)", Label, 7680, 3120, 735, 375, "2", "back #FFFFC0, font MS Sans Serif 18 pt, centred, right-to-left", 41},
    {26, "Line6(1)", Line, 6480, 3000, 9360, 3000, "", "", ui::kNoTab},
    {27, "Label13(2)", Label, 7560, 2400, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 40},
    {28, "Label17(0)", Label, 6720, 1800, 735, 375, "2", "back #FFFFC0, font MS Sans Serif 18 pt, centred, right-to-left", 39},
    {29, "Line6(0)", Line, 4680, 1680, 9240, 1680, "", "", ui::kNoTab},
    {30, "Label4(2)", Label, 9960, 7080, 1455, 495, "هل تعلم؟؟", "back #FFC0C0, font Shurooq 03 18 pt, centred", 25},
    {31, "Line5(1)", Line, 4200, 6720, 11880, 6720, "", "", ui::kNoTab},
    {32, "Label15", Label, 8760, 4440, 495, 495, "4", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 24},
    {33, "Label13(7)", Label, 8040, 5280, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 23},
    {34, "Label13(6)", Label, 8040, 4440, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 22},
    {35, "Label14(2)", Label, 6000, 4440, 2175, 495, "طول الضلع", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 21},
    {36, "Label13(5)", Label, 9120, 4440, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 20},
    {37, "Label4(1)", Label, 9960, 4440, 1455, 495, "المحيط", "back #8080FF, font Shurooq 03 18 pt, centred", 19},
    {38, "Line5(0)", Line, 4200, 4200, 11880, 4200, "", "", ui::kNoTab},
    {39, "Line4", Line, 4200, 840, 11880, 840, "", "", ui::kNoTab},
    {40, "Label13(4)", Label, 9120, 3600, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 18},
    {41, "Label13(3)", Label, 9120, 2760, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 17},
    {42, "Label14(1)", Label, 4800, 1080, 1815, 495, "طول القطر الثاني", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 16},
    {43, "Label13(1)", Label, 6600, 1080, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 15},
    {44, "Label14(0)", Label, 7320, 1080, 1815, 495, "طول القطر الأول", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 14},
    {45, "Label13(0)", Label, 9120, 1080, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 13},
    {46, "Label4(0)", Label, 9960, 1080, 1455, 495, "المساحة", "back #FFE0C0, font Shurooq 03 18 pt, centred", 12},
    {47, "Line2", Line, 1800, 1080, 1800, 3840, "", "colour #000080, width 2", ui::kNoTab},
    {48, "Line1", Line, 600, 2520, 3000, 2520, "", "colour #000080, width 2", ui::kNoTab},
    {49, "Label13(10)", Label, 9120, 5280, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 11},
    {50, "Line3", Line, 4200, 0, 4200, 8640, "", "", ui::kNoTab},
    {51, "Label13(12)", Label, 9120, 6000, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 10},
    {52, "Label2", Label, 720, 2280, 1095, 495, "القطر الثاني", "text #800000", 31},
    {53, "Label5(3)", Label, 1800, 3840, 495, 375, "د", "text #800000", 28},
    {54, "Label3", Label, 1440, 1560, 975, 495, "القطر الأول", "text #800000", 30},
    {55, "Label6", Label, 2280, 2400, 495, 375, "م", "text #800000", 27},
    {56, "Label12", Label, 2400, 240, 8055, 735, "شكل رباعي أضلاعه الأربعة متطابقة", "font AL-Mohanad Bold 14.25 pt, right-aligned, right-to-left", 35},
    {57, "Label5(1)", Label, 3120, 2400, 495, 375, "ب", "text #800000", 38},
    {58, "Label5(0)", Label, 1800, 840, 495, 375, "أ", "text #800000", 37},
    {59, "Label5(2)", Label, 360, 2400, 495, 375, "ج", "text #800000", 29},
    {60, "Label8", Label, 2760, 6480, 1455, 735, "طول القطر الثاني", "text #000080", 33},
    {61, "Label7", Label, 2760, 5520, 1335, 735, " طول القطر الأول", "text #000080", 32},
    {62, "Label11", Label, 10200, 240, 1335, 615, "المعين", "text #004000, font AL-Hor 20.25 pt, right-aligned, right-to-left", 36},
    {63, "Label16", Label, 480, 4560, 2535, 495, "الشكل أعلاه يمثل معين", "text #000080, right-aligned, right-to-left", 26},
    {64, "Label10", Label, 1440, 240, 2295, 615, "الرسم", "text #004000, font AL-Hor 20.25 pt", 34},
};

// The stored name Form4 is the name definitionOf in windows.cpp switches on to return this window,
// so the two must stay in step. The stored client size, 3795 by 2415, is much smaller than the
// area the rows above cover, which runs to x 11880 along Line4 and Line5 and to y 8640 along
// Line3.
constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::Rhombus,
    .storedName = "Form4",
    .caption = "المعين",
    .maximized = true,
    .clientWidth = 3795,
    .clientHeight = 2415,
    .controls = kControls,
};

// Each box is looked up by its stored name in kControls during constant evaluation, so renaming a
// row in the table means renaming it here too. The right-to-left formula row at top 2400 reads
// Text4, the × of Label13(2), then Text5. This matches the caption row above it, where the first
// diagonal's caption Label14(0) stands right of the second's, Label14(1).
constexpr auto kFirstDiagonal = ui::boxIn(kControls, "Text4");
constexpr auto kSecondDiagonal = ui::boxIn(kControls, "Text5");
// Text14 is read-only, so a pupil cannot type into it. It holds the product of the diagonals, set
// over the printed 2 of Label17(2) under Line6(2). With the halving the header describes,
// diagonals 6 and 8 put 48 here and 24 in Text15.
constexpr auto kAreaProduct = ui::boxIn(kControls, "Text14");
// Text15 is read-only and has the same left, top, width and height (6960, 3600, 2415, 495) as
// Label18, so the result box and that bordered label fill one rectangle.
constexpr auto kAreaResult = ui::boxIn(kControls, "Text15");
// The side box's stored text is six blanks, not an empty string, so it holds blanks until the
// pupil types.
constexpr auto kPerimeterSide = ui::boxIn(kControls, "Text7");
constexpr auto kPerimeterResult = ui::boxIn(kControls, "Text9");

// The second diagonal is read before the first.
constexpr figure::HalfProductArea kArea{kSecondDiagonal, kFirstDiagonal, kAreaProduct, kAreaResult};
// All four area boxes are listed, so one clear empties both typed diagonals and both computed
// values. Text13, whose stored text is 2, is not listed, so a clear leaves it as stored.
constexpr ui::AnyControl kAreaControls[] = {kAreaProduct, kFirstDiagonal, kAreaResult, kSecondDiagonal};
constexpr figure::Clear kClearArea{kAreaControls};

// Text10(0), which shows the fixed factor 4, is not passed in. With four times the side as the
// header says, a side of 5 typed in Text7 gives 20 in Text9.
constexpr figure::FourSidesPerimeter kPerimeter{kPerimeterSide, kPerimeterResult};
// Text10(0) is left out, so clearing the perimeter empties the side and the result but keeps the
// printed 4.
constexpr ui::AnyControl kPerimeterControls[] = {kPerimeterResult, kPerimeterSide};
constexpr figure::Clear kClearPerimeter{kPerimeterControls};

// The handlers go in the order area, clear area, perimeter, clear perimeter. kSpokenNames
// announces Command2 and Command3 as the area's OK and clear buttons, and Command4 and Command5 as
// the perimeter's, so any reordering here should be checked against those names.
constexpr auto kClicks = figure::clicks(kArea, kClearArea, kPerimeter, kClearPerimeter);

// What a screen reader says for each box, the formula words a sighted pupil
// reads above it, and for each calculator's buttons, which calculator they run.
constexpr ui::SpokenName kSpokenNames[] = {
    {"Text4", "المساحة: طول القطر الأول"},
    {"Text5", "المساحة: طول القطر الثاني"},
    {"Text14", "المساحة: حاصل ضرب القطرين"},
    {"Text15", "المساحة: الناتج"},
    {"Text7", "المحيط: طول الضلع"},
    {"Text10(0)", "المحيط: العدد 4"},
    {"Text9", "المحيط: الناتج"},
    {"Text1", "طول القطر الأول"},
    {"Text2", "طول القطر الثاني"},
    {"Command2", "موافق، المساحة"},
    {"Command3", "مسح، المساحة"},
    {"Command4", "موافق، المحيط"},
    {"Command5", "مسح، المحيط"},
};

// The drawing in words: its vertices, and what the fact boxes beside it say of its sides.
constexpr ui::LabelControl kVertices[] = {ui::labelIn(kControls, "Label5(0)"), ui::labelIn(kControls, "Label5(1)"),
    ui::labelIn(kControls, "Label5(2)"), ui::labelIn(kControls, "Label5(3)")};
// Text1 holds أ and د, the letters Label5(0) and Label5(3) put at the top and bottom of the
// vertical Line2, which Label3 calls the first diagonal. Text2 holds ب and ج, the letters at the
// ends of the horizontal Line1 that Label2 calls the second.
constexpr ui::DrawingFacts::Fact kFacts[] = {
    {ui::labelIn(kControls, "Label7"), ui::boxIn(kControls, "Text1")},
    {ui::labelIn(kControls, "Label8"), ui::boxIn(kControls, "Text2")},
};
// Label6 stands at (2280, 2400), beside the point (1800, 2520) where Line1 and Line2 cross, and
// the phrase given with it introduces that letter as where the diagonals meet.
constexpr ui::DrawingFacts::Point kCentre[] = {{ui::labelIn(kControls, "Label6"), "يتقاطع القطران في"}};
// The did-you-know text here is Label1, a label, while the square window passes a text box for the
// same field. The vertices run أ, ب, ج, د: top, right, left, bottom.
constexpr ui::DrawingFacts kDrawing{
    .definition = ui::labelIn(kControls, "Label12"),
    .shows = ui::labelIn(kControls, "Label16"),
    .vertices = kVertices,
    .points = kCentre,
    .facts = kFacts,
    .didYouKnow = ui::labelIn(kControls, "Label1"),
};

// kDrawing is passed by address. As a namespace-scope constant it has static storage duration, so
// the pointer stays valid for the whole run.
constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout, kClicks, kSpokenNames, &kDrawing);

}  // namespace

// Returns the same constant-initialised definition on every call, so callers may keep the
// reference; nothing is built at run time.
const ui::FormDefinition& rhombus()
{
    return kDefinition;
}

}  // namespace windows
