// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/calculators.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

// Built once, on the first call, as a function-local static; every later call returns that same
// list. Each Calculator's fields follow the struct's order: formula, ok button, inputs, results,
// factors, prefix, clear button, emptied.
const QList<FigureWindow>& figureWindows()
{
    using enum Formula;
    // Entries with a prefix fill one label, and the others fill text boxes. For example, the
    // rectangle's perimeter (TwoStepSum) reads Text8 and then Text7, puts their sum into Text6,
    // and then puts twice what Text6 shows into Text9.
    static const QList<FigureWindow> windows = {
        {ui::WindowId::Rectangle, "Command1",
            {Product, "Command2", {"Text4", "Text5"}, {"Label19"}, {}, u"مساحة المستطيل تساوي:"_s, "Command3",
                {"Text4", "Text5", "Label19"}},
            {TwoStepSum, "Command4", {"Text8", "Text7"}, {"Text6", "Text9"}, {"Text10(0)", "Text10(1)"}, {},
                "Command5", {"Text7", "Text8", "Text6", "Text9"}}},
        {ui::WindowId::Square, "Command2",
            {Product, "Command2", {"Text4", "Text5"}, {"Label19"}, {}, u"مساحةالمربع تساوي:"_s, "Command3",
                {"Label19", "Text4", "Text5"}},
            {FourSides, "Command4", {"Text7"}, {"Text6"}, {"Text8"}, {}, "Command5", {"Text6", "Text7"}}},
        // The second diagonal is read before the first; the rhombus also
        // holds an invisible "2" beside its side.
        {ui::WindowId::Rhombus, "Command3(0)",
            {HalfProduct, "Command2", {"Text5", "Text4"}, {"Text14", "Text15"}, {}, {}, "Command3",
                {"Text14", "Text4", "Text15", "Text5"}},
            {FourSides, "Command4", {"Text7"}, {"Text9"}, {"Text10(0)", "Text13"}, {}, "Command5",
                {"Text9", "Text7"}}},
        {ui::WindowId::Parallelogram, "Command4",
            {Product, "Command2", {"Text4", "Text5"}, {"Label19"}, {}, u"مساحة متوازي الأضلاع تساوي:"_s,
                "Command3", {"Text4", "Text5", "Label19"}},
            {TwoStepSum, "Command4", {"Text8", "Text7"}, {"Text6", "Text9"}, {"Text10(0)", "Text10(1)"}, {},
                "Command5", {"Text7", "Text8", "Text6", "Text9"}}},
    };
    return windows;
}

const FigureWindow& figureWindow(ui::WindowId window)
{
    // The list is searched in order, and the first entry whose window matches is returned.
    for (const FigureWindow& figure : figureWindows())
        if (figure.window == window)
            return figure;
    // A WindowId with no entry in the list, such as Menu or About, ends the process here instead
    // of returning, so callers must pass only figure windows.
    qFatal("window %d is no figure window", int(window));
}
