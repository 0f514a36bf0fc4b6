// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/figure.h"

#include "numeric/numbers.h"
#include "ui/texts.h"
#include "ui/wording.h"

namespace windows::figure {
namespace {

using ui::fromUtf8;
using ui::utf16View;

double lenient(const ui::Form& form, ui::BoxControl box)
{
    return numeric::lenientNumber(utf16View(form.text(box)), form.numberFormat());
}

double strict(const ui::Form& form, ui::BoxControl box)
{
    return numeric::strictNumber(utf16View(form.text(box)), form.numberFormat());
}

// A result this click has just written, read as the number it shows.
double readBack(const ui::Form& form, ui::BoxControl box)
{
    return numeric::readBackNumber(utf16View(form.text(box)), form.numberFormat());
}

void writePlain(ui::Form& form, ui::BoxControl box, double value)
{
    form.setText(box, fromUtf8(numeric::plainNumberText(value, form.numberFormat())));
}

}  // namespace

void run(ui::Form& form, const ProductArea& rule)
{
    const double first = lenient(form, rule.first);
    const double second = lenient(form, rule.second);
    const double area = numeric::checkedProduct(first, second);
    const QString line = fromUtf8(numeric::resultLine(rule.prefix, area));
    form.setCaption(rule.result, line);
    form.announce(rule.spokenPrefix.empty() ? line : fromUtf8(numeric::resultLine(rule.spokenPrefix, area)));
}

// The half is taken of the product as its box shows it, not of the product in
// hand, so that the two boxes always agree with each other on screen.
void run(ui::Form& form, const HalfProductArea& rule)
{
    const double a = lenient(form, rule.readFirst);
    const double b = lenient(form, rule.readSecond);
    writePlain(form, rule.product, numeric::checkedProduct(a, b));
    const double shownProduct = readBack(form, rule.product);
    writePlain(form, rule.result, numeric::checkedHalf(shownProduct));
    form.announce(ui::resultsTold({form.spokenText(rule.product), form.spokenText(rule.result)}));
}

// The shorter side is read strictly and first, so that a bad one stops the
// click before anything is read or written. The doubling works on the sum as
// its box shows it, not on the sum in hand; an overflow there leaves the new
// sum standing beside the previous perimeter.
void run(ui::Form& form, const TwoStepPerimeter& rule)
{
    const double shorter = strict(form, rule.shorter);
    const double longer = lenient(form, rule.longer);
    writePlain(form, rule.sum, numeric::checkedSum(longer, shorter));
    const double shownSum = readBack(form, rule.sum);
    writePlain(form, rule.result, numeric::checkedSum(shownSum, shownSum));
    form.announce(ui::resultsTold({form.spokenText(rule.sum), form.spokenText(rule.result)}));
}

void run(ui::Form& form, const FourSidesPerimeter& rule)
{
    const double side = lenient(form, rule.side);
    writePlain(form, rule.result, numeric::checkedProduct(side, 4.0));
    form.announce(form.spokenText(rule.result));
}

void run(ui::Form& form, const Clear& rule)
{
    for (const ui::AnyControl& control : rule.controls)
        form.clear(control);
    form.announce(ui::clearedTold());
}

void backToMenu(ui::Form& form, int, const void*)
{
    auto& navigation = form.navigation();
    navigation.unload(form.id());
    navigation.show(ui::WindowId::Menu);
}

}  // namespace windows::figure
