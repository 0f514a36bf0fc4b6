// SPDX-License-Identifier: GPL-2.0-or-later
// The square window: the drawn square with its diagonals and lettered corners,
// three fact boxes, an area calculator that multiplies two typed sides, a
// perimeter calculator that takes one side four times, and the back button.

#include "windows/figure.h"
#include "windows/formdefinitions.h"

namespace windows {
namespace {

using enum ui::ControlKind;

// The square window's controls in stored order: # name kind left top width height text appearance tab.
constexpr ui::ControlRow kControls[] = {
    {1, "Text11", TextBox, 5040, 7320, 4575, 495, "   أن   قطرا المربع متعامدان ومتطابقان ومتقاطعان في منتصفيهما", "right-aligned, read-only, right-to-left", 25},
    {2, "Command5", CommandButton, 4800, 5760, 975, 495, "مسح", "right-to-left", 24},
    {3, "Command4", CommandButton, 6000, 5760, 975, 495, "موافق", "right-to-left", 23},
    {4, "Text8", TextBox, 6000, 5040, 1215, 495, "4", "centred, read-only, right-to-left", 22},
    {5, "Text7", TextBox, 7920, 5040, 1455, 495, "      ", "centred, right-to-left", 21},
    {6, "Command3", CommandButton, 4680, 3120, 975, 495, "مسح", "right-to-left", 20},
    {7, "Command2", CommandButton, 5880, 3120, 975, 495, "موافق", "right-to-left", 19},
    {8, "Text4", TextBox, 7320, 2280, 1815, 495, "", "centred, right-to-left", 18},
    {9, "Text5", TextBox, 4800, 2280, 1815, 495, "", "centred, right-to-left", 17},
    {10, "Text6", TextBox, 7320, 5760, 2055, 495, "", "back caption text, centred, read-only, right-to-left", 16},
    {11, "Text1", TextBox, 120, 4560, 3015, 375, "                   أجـ     ،    ب د                                 ", "back active border, read-only", 7},
    {12, "Text2", TextBox, 120, 5640, 3015, 375, "                    أب     ،    ج د", "back active border, read-only", 8},
    {13, "Text3", TextBox, 120, 6720, 3015, 375, "                    أ د       ،    ب ج", "back active border, read-only", 9},
    {14, "Command1", CommandButton, 360, 7440, 1575, 615, "رجوع إلى القائمة الرئيسية", "", 10},
    {15, "Label4(2)", Label, 9960, 7320, 1455, 495, "هل تعلم؟؟", "back #FFC0C0, font Shurooq 03 18 pt, centred", 43},
    {16, "Line5(1)", Line, 4080, 6840, 11880, 6840, "", "", ui::kNoTab},
    {17, "Label13(7)", Label, 7320, 5040, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 42},
    {18, "Label14(3)", Label, 6000, 4200, 1215, 495, "4", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 41},
    {19, "Label13(6)", Label, 7200, 4200, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 40},
    {20, "Label14(2)", Label, 7920, 4200, 1455, 495, "طول الضلع", "back #FFC0FF, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 39},
    {21, "Label13(5)", Label, 9120, 4200, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 38},
    {22, "Label4(1)", Label, 9960, 4200, 1455, 495, "المحيط", "back #8080FF, font Shurooq 03 18 pt, centred", 37},
    {23, "Line5(0)", Line, 4080, 3960, 11880, 3960, "", "", ui::kNoTab},
    {24, "Line4", Line, 4200, 1200, 11880, 1200, "", "", ui::kNoTab},
    {25, "Label13(4)", Label, 9120, 3120, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 36},
    {26, "Label13(3)", Label, 9120, 2280, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 35},
    {27, "Label13(2)", Label, 6600, 2280, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 34},
    {28, "Label14(1)", Label, 4800, 1440, 1815, 495, "طول الضلع", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 33},
    {29, "Label13(1)", Label, 6600, 1440, 495, 495, "×", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 32},
    {30, "Label14(0)", Label, 7320, 1440, 1815, 495, "طول الضلع", "back #FFFFC0, font Simplified Arabic 14.25 pt bold, centred, right-to-left", 31},
    {31, "Label13(0)", Label, 9120, 1440, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 30},
    {32, "Label4(0)", Label, 9960, 1440, 1455, 495, "المساحة", "back #FFE0C0, font Shurooq 03 18 pt, centred", 29},
    {33, "Label19", Label, 6960, 3120, 2295, 495, "", "back inactive border, centred, single border, right-to-left", 28},
    {34, "Label13(10)", Label, 9120, 5040, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 27},
    {35, "Label13(12)", Label, 9120, 5760, 615, 495, "=", "font MS Sans Serif 18 pt, right-aligned, right-to-left", 26},
    {36, "Label6", Label, 2040, 2640, 495, 375, "م", "text #800000", 5},
    {37, "Line2", Line, 3600, 1080, 840, 3840, "", "colour #000080, width 2", ui::kNoTab},
    {38, "Line1", Line, 840, 1080, 3600, 3840, "", "colour #000080, width 2", ui::kNoTab},
    {39, "Shape1", Shape, 360, 1080, 3735, 2775, "", "square", ui::kNoTab},
    {40, "Label1(4)", Label, 3240, 960, 615, 495, "أ", "text #800000, right-aligned, right-to-left", 1},
    {41, "Label1(6)", Label, 120, 3720, 615, 495, "د", "text #800000, right-aligned, right-to-left", 3},
    {42, "Label1(7)", Label, 240, 840, 615, 495, "ب", "text #800000, right-aligned, right-to-left", 4},
    {43, "Label1(1)", Label, 1920, 840, 735, 495, "الطول", "text #800000, right-aligned, right-to-left", 0},
    {44, "Label10", Label, 1680, 240, 2295, 615, "الرسم", "text #004000, font AL-Hor 20.25 pt", 15},
    {45, "Line3", Line, 4080, 0, 4080, 8640, "", "", ui::kNoTab},
    {46, "Label1(0)", Label, 240, 2160, 1095, 375, "العرض", "text #800000", 6},
    {47, "Label9", Label, 3240, 6720, 1455, 735, "=   قطراه", "text #000080", 14},
    {48, "Label8", Label, 3240, 5640, 1455, 735, "=   طوله", "text #000080", 13},
    {49, "Label7", Label, 3240, 4560, 1335, 735, " =  عرضه", "text #000080", 12},
    {50, "Label16", Label, 960, 4080, 2535, 495, "الشكل أعلاه يمثل مربع", "text #000080, right-aligned, right-to-left", 11},
    {51, "Label1(5)", Label, 3240, 3720, 615, 495, "ج", "text #800000, right-aligned, right-to-left", 2},
    {52, "Label12", Label, 2280, 360, 8055, 735, "شكل رباعي زواياه الأربع قوائم وأضلاعه الأربعة متطابقة", "font AL-Mohanad Bold 14.25 pt, right-aligned, right-to-left", 44},
    {53, "Label11", Label, 10320, 360, 1335, 615, "المربع", "text #004000, font AL-Hor 20.25 pt, right-aligned, right-to-left", 45},
};

// Form3 is the name definitionOf maps to square(). As in the rhombus window, the stored client
// size of 5280 by 5295 is smaller than the span the rows cover, which reaches x 11880 and y 8640.
constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::Square,
    .storedName = "Form3",
    .caption = "المربع",
    .maximized = true,
    .clientWidth = 5280,
    .clientHeight = 5295,
    .controls = kControls,
};

// Both side boxes are editable and centred. The right-to-left area row reads Text4 × Text5 under
// Label14(0) and Label14(1), which both print the same words for the side length, so either box
// takes the one side.
constexpr auto kAreaFirstSide = ui::boxIn(kControls, "Text4");
constexpr auto kAreaSecondSide = ui::boxIn(kControls, "Text5");
// The area result goes to Label19, a bordered label, not a box, so a pupil cannot type into it and
// the clear list must empty a label as well as two boxes. Sides 4 and 4 give 16, and 3 and 5 give
// 15.
constexpr auto kAreaResult = ui::labelIn(kControls, "Label19");
constexpr auto kPerimeterSide = ui::boxIn(kControls, "Text7");
// Text6 is read-only and shows the perimeter. Text8, on the row above, holds the fixed 4 the side
// is taken by, so a side of 7 in Text7 gives 28 here.
constexpr auto kPerimeterResult = ui::boxIn(kControls, "Text6");

// The two side boxes are not compared: whatever is typed is multiplied. Not a
// typo: this prefix runs its first two words together. A voice would read
// them as one garbled word, so a screen reader is told them apart.
constexpr figure::ProductArea kArea{
    kAreaFirstSide, kAreaSecondSide, kAreaResult, "مساحةالمربع تساوي:", "مساحة المربع تساوي:"};
// The result and both sides are listed, so one clear empties the whole area calculator.
constexpr ui::AnyControl kAreaControls[] = {kAreaResult, kAreaFirstSide, kAreaSecondSide};
constexpr figure::Clear kClearArea{kAreaControls};

constexpr figure::FourSidesPerimeter kPerimeter{kPerimeterSide, kPerimeterResult};
// Text8 is not listed, so its printed 4 survives a clear.
constexpr ui::AnyControl kPerimeterControls[] = {kPerimeterResult, kPerimeterSide};
constexpr figure::Clear kClearPerimeter{kPerimeterControls};

// The order area, clear area, perimeter, clear perimeter matches how kSpokenNames announces
// Command2 through Command5.
constexpr auto kClicks = figure::clicks(kArea, kClearArea, kPerimeter, kClearPerimeter);

// What a screen reader says for each box, the formula words a sighted pupil
// reads above it, and for each calculator's buttons, which calculator they run.
constexpr ui::SpokenName kSpokenNames[] = {
    {"Text4", "المساحة: طول الضلع"},
    {"Text5", "المساحة: طول الضلع مرة ثانية"},
    {"Text7", "المحيط: طول الضلع"},
    {"Text8", "المحيط: العدد 4"},
    {"Text6", "المحيط: الناتج"},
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
constexpr ui::LabelControl kVertices[] = {ui::labelIn(kControls, "Label1(4)"), ui::labelIn(kControls, "Label1(7)"),
    ui::labelIn(kControls, "Label1(5)"), ui::labelIn(kControls, "Label1(6)")};
// By the vertex labels, أ is top right, ب top left, ج bottom right and د bottom left. So Text1's
// أج and بد are the vertical sides, beside the width caption Label1(0); Text2's أب and جد are the
// horizontal sides, under the length caption Label1(1). Text3's أد and بج are the ends of Line2
// and Line1.
constexpr ui::DrawingFacts::Fact kFacts[] = {
    {ui::labelIn(kControls, "Label7"), ui::boxIn(kControls, "Text1")},
    {ui::labelIn(kControls, "Label8"), ui::boxIn(kControls, "Text2")},
    {ui::labelIn(kControls, "Label9"), ui::boxIn(kControls, "Text3")},
};
// Label6 stands at (2040, 2640), beside the point (2220, 2460) where Line1 and Line2 cross.
constexpr ui::DrawingFacts::Point kCentre[] = {{ui::labelIn(kControls, "Label6"), "يتقاطع القطران في"}};
// The did-you-know text here is the read-only box Text11, not a label. The vertices run أ, ب, ج,
// د: top right, top left, bottom right, bottom left.
constexpr ui::DrawingFacts kDrawing{
    .definition = ui::labelIn(kControls, "Label12"),
    .shows = ui::labelIn(kControls, "Label16"),
    .vertices = kVertices,
    .points = kCentre,
    .facts = kFacts,
    .didYouKnow = ui::boxIn(kControls, "Text11"),
};

// kDrawing has static storage duration, so the pointer given here stays valid for the whole run.
constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout, kClicks, kSpokenNames, &kDrawing);

}  // namespace

// Every call returns the same constant-initialised object.
const ui::FormDefinition& square()
{
    return kDefinition;
}

}  // namespace windows
