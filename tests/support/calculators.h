// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which button of a figure window fills which boxes, written once for every
// test that drives the calculators. Written from the windows as a pupil uses
// them, not taken from the program's own units, so that a test comparing the
// two catches a wrong binding instead of repeating it.

#include "ui/storedlayout.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

// How a calculator computes what it shows.
enum class Formula {
    Product,  // first × second, as a result line
    HalfProduct,  // first × second into one box, then half of what that box shows
    TwoStepSum,  // shorter (read strictly) + longer into one box, then twice what that box shows
    FourSides,  // side × 4
};

struct Calculator {
    Formula formula;
    QByteArray ok;
    QByteArrayList inputs;  // the boxes typed into, in the order the calculator reads them
    QByteArrayList results;  // the boxes and labels it fills, in the order it fills them
    QByteArrayList factors;  // boxes beside the inputs that only show a factor, never read
    QString prefix;  // what a result line shows before the number; null where a box shows the number alone
    QByteArray clear;  // the clear button beside it
    QByteArrayList emptied;  // what that empties, in the order it empties them
};

struct FigureWindow {
    ui::WindowId window;
    QByteArray menuButton;  // the main menu's button that opens it
    Calculator area, perimeter;
};

// The four figure windows in the menu's order.
const QList<FigureWindow>& figureWindows();
const FigureWindow& figureWindow(ui::WindowId window);
