// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator rules the four figure windows share (windows/figure.*), each
// tried once per case in one of the windows that use it: typing into its boxes
// and pressing its OK button through the real navigator, faults recorded
// instead of shown. The window is a column of the rows, so every window meets
// its rules; which boxes each button reads and fills comes from the table the
// window tests share (support/calculators.h).

#include "support/calculators.h"
#include "support/controls.h"
#include "support/session.h"

#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using ui::WindowId;

namespace {

// What the results held before the click; a fault must leave it.
const QString kEarlier = u"earlier"_s;

// The window's calculator that computes by the formula, or nullptr where
// neither of its calculators does.
const Calculator* calculatorOf(WindowId window, Formula formula)
{
    const FigureWindow& figure = figureWindow(window);
    for (const Calculator* calculator : {&figure.area, &figure.perimeter})
        if (calculator->formula == formula)
            return calculator;
    return nullptr;
}

// What the calculator fills when every input is 2.
QStringList fromTwos(const Calculator& calculator)
{
    switch (calculator.formula) {
    case Formula::Product:
        return {calculator.prefix + u" 4"_s};
    case Formula::HalfProduct:
        return {u"4"_s, u"2"_s};
    case Formula::TwoStepSum:
        return {u"4"_s, u"8"_s};
    case Formula::FourSides:
        break;
    }
    return {u"8"_s};
}

void addColumns()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<numeric::NumberFormat>("format");
    // In the order the calculator reads them; kUntouched: left as the window opened.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("faults");
}

const QStringList kNone;
const QStringList kOverflow{u"overflow"_s};
const QStringList kMismatch{u"type mismatch"_s};

// Runs a row on the calculator of its window.
void check(Formula formula)
{
    QFETCH(WindowId, window);
    QFETCH(numeric::NumberFormat, format);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, faults);
    // A row written for a window without that rule would try another rule.
    const Calculator* found = calculatorOf(window, formula);
    QVERIFY2(found, qPrintable(u"the %1 window has no calculator of this rule"_s.arg(windowName(window))));
    const Calculator& calculator = *found;
    const ui::ControlName ok = controlNamed(calculator.ok);
    std::vector<ui::ControlName> inputBoxes;
    for (const QByteArray& box : calculator.inputs)
        inputBoxes.push_back(controlNamed(box));

    Session s(format);
    ui::Form& form = s.open(window);
    std::vector<int> resultRows;
    for (const QByteArray& box : calculator.results) {
        FIND_ROW(at, form, controlNamed(box));
        resultRows.push_back(at);
        PRESET(form, controlNamed(box), kEarlier);
    }
    const auto written = [&] {
        const QStringList texts = everyText(form);
        QStringList shown;
        for (const int at : resultRows)
            shown << texts[at];
        return shown;
    };
    // What the factor boxes hold never enters the computation.
    for (const QByteArray& factor : calculator.factors)
        PRESET(form, controlNamed(factor), u"7"_s);
    for (std::size_t i = 0; i < inputBoxes.size(); ++i)
        if (!inputs[qsizetype(i)].isNull())
            TYPE_INTO(s, form, inputBoxes[i], inputs[qsizetype(i)]);
    const QStringList before = everyText(form);
    CLICK(s, form, ok);

    QCOMPARE(faultNames(s.faults), faults);
    QCOMPARE(s.window(window), &form);  // a fault is reported; the window stays
    QCOMPARE(written(), results);

    // The click writes its results and nothing else: what was typed stays.
    QStringList after = everyText(form);
    for (const int at : resultRows)
        after[at] = before[at];
    QCOMPARE(after, before);

    // The results stay while the inputs change, and after a fault the window goes on working.
    for (const ui::ControlName input : inputBoxes)
        TYPE_INTO(s, form, input, u"2"_s);
    QCOMPARE(written(), results);
    CLICK(s, form, ok);
    QCOMPARE(written(), fromTwos(calculator));
    QCOMPARE(faultNames(s.faults), faults);
}

}  // namespace

class tst_FigureRules : public QObject {
    Q_OBJECT
private slots:
    void productArea_data();
    void productArea() { check(Formula::Product); }
    void halfProductArea_data();
    void halfProductArea() { check(Formula::HalfProduct); }
    void twoStepPerimeter_data();
    void twoStepPerimeter() { check(Formula::TwoStepSum); }
    void fourSidesPerimeter_data();
    void fourSidesPerimeter() { check(Formula::FourSides); }
};

// Area = first × second as a result line: the prefix, then a blank unless the
// number is negative. Both are read leniently.
void tst_FigureRules::productArea_data()
{
    addColumns();
    const auto row = [](const char* name, WindowId window, const QString& first, const QString& second,
                         const QString& number, numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << window << format << QStringList{first, second}
                            << QStringList{figureWindow(window).area.prefix + number} << kNone;
    };
    const auto overflow = [](const char* name, WindowId window, const QString& first, const QString& second) {
        QTest::newRow(name) << window << kPeriodFormat << QStringList{first, second} << QStringList{kEarlier}
                            << kOverflow;
    };
    constexpr WindowId rectangle = WindowId::Rectangle, square = WindowId::Square,
                       parallelogram = WindowId::Parallelogram;

    row("5 x 3", rectangle, u"5"_s, u"3"_s, u" 15"_s);
    row("both empty", rectangle, u""_s, u""_s, u" 0"_s);
    row("zero keeps the gap", parallelogram, u"0"_s, u"7"_s, u" 0"_s);
    row("negative: no blank after the colon", rectangle, u"-3"_s, u"4"_s, u"-12"_s);
    row("unit after the number", rectangle, u"2.5 cm"_s, u"2"_s, u" 5"_s);
    row("blanks among the digits", rectangle, u"2 45 7"_s, u"1"_s, u" 2457"_s);
    row("comma ends the number", square, u"1,5"_s, u"2"_s, u" 2"_s);
    row("second period ends it", parallelogram, u"2.5.1"_s, u"2"_s, u" 5"_s);
    row("letters read as 0", rectangle, u"abc"_s, u"7"_s, u" 0"_s);
    row("Arabic letters read as 0", square, u"خمسة"_s, u"7"_s, u" 0"_s);
    row("exponent typed", parallelogram, u"1e3"_s, u"2"_s, u" 2000"_s);
    row("hexadecimal", parallelogram, u"&H10"_s, u"2"_s, u" 32"_s);
    row("Arabic-Indic digits", parallelogram, u"٦"_s, u"۴"_s, u" 24"_s);
    row("15 significant digits", rectangle, u"0.1"_s, u"3"_s, u" 0.3"_s);
    row("just below 1E+15", square, u"999999999999999"_s, u"1"_s, u" 999999999999999"_s);
    row("exponent form from 1E+15", square, u"1e7"_s, u"1e8"_s, u" 1E+15"_s);
    row("negative exponent form", square, u"-1e10"_s, u"1e10"_s, u"-1E+20"_s);
    row("underflow is no fault", rectangle, u"1e-200"_s, u"1e-200"_s, u" 0"_s);
    // The result line always writes the period, whatever the regional separator.
    row("comma region: period typed", rectangle, u"1.5"_s, u"2"_s, u" 3"_s, kCommaFormat);
    row("comma region: fraction shown with the period", parallelogram, u"0.5"_s, u"3"_s, u" 1.5"_s, kCommaFormat);
    row("comma region: the comma is the decimal point", square, u"1,5"_s, u"2"_s, u" 3"_s, kCommaFormat);

    overflow("product overflows", rectangle, u"1e200"_s, u"1e200"_s);
    overflow("negative product overflows", square, u"-1e200"_s, u"1e200"_s);
    overflow("typed number beyond range", parallelogram, u"1e999"_s, u"1"_s);
}

// Area = first diagonal × second diagonal ÷ 2, in two boxes: the product, then
// the half of the product as its box shows it.
void tst_FigureRules::halfProductArea_data()
{
    addColumns();
    const auto row = [](const char* name, const QString& first, const QString& second, const QString& product,
                         const QString& half, numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << WindowId::Rhombus << format << QStringList{second, first}
                            << QStringList{product, half} << kNone;
    };
    const auto overflow = [](const char* name, const QString& first, const QString& second,
                              const QString& product = kEarlier) {
        QTest::newRow(name) << WindowId::Rhombus << kPeriodFormat << QStringList{second, first}
                            << QStringList{product, kEarlier} << kOverflow;
    };

    row("empty boxes", u""_s, u""_s, u"0"_s, u"0"_s);
    row("6 and 8", u"6"_s, u"8"_s, u"48"_s, u"24"_s);
    row("odd product: a fractional half", u"3"_s, u"5"_s, u"15"_s, u"7.5"_s);
    row("negative diagonal", u"-6"_s, u"8"_s, u"-48"_s, u"-24"_s);
    row("unit and inner blank", u"12 cm"_s, u"2 5"_s, u"300"_s, u"150"_s);
    row("underflow is no fault", u"1e-200"_s, u"1e-200"_s, u"0"_s, u"0"_s);
    row("half of the rounded product", u"12345678"_s, u"123456789"_s, u"1.52415776390794E+15"_s,
        u"762078881953970"_s);
    row("comma: fraction read back whole", u"3"_s, u"2.5"_s, u"7,5"_s, u"3,75"_s, kCommaFormat);
    row("comma: exponent read back", u"12345678"_s, u"123456789"_s, u"1,52415776390794E+15"_s,
        u"762078881953970"_s, kCommaFormat);
    row("comma: typed comma is the decimal point", u"2,5"_s, u"3"_s, u"7,5"_s, u"3,75"_s, kCommaFormat);

    overflow("product beyond range", u"1e200"_s, u"1e200"_s);
    overflow("typed number beyond range", u"2"_s, u"1e999"_s);
    // The largest double is written rounded up to 15 digits, and that text no
    // longer fits a double: the product stands, the earlier half stays.
    overflow("written product reads back beyond range", u"1.7976931348623157e308"_s, u"1"_s,
        u"1.79769313486232E+308"_s);
}

// Perimeter = (longer + shorter) × 2, in two boxes: the sum, then the
// perimeter. The shorter side is read strictly and first; the doubling works
// on the sum as its box shows it.
void tst_FigureRules::twoStepPerimeter_data()
{
    addColumns();
    const auto row = [](const char* name, WindowId window, const QString& longer, const QString& shorter,
                         const QString& sum, const QString& perimeter, const QStringList& faults = kNone,
                         numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << window << format << QStringList{shorter, longer} << QStringList{sum, perimeter}
                            << faults;
    };
    constexpr WindowId rectangle = WindowId::Rectangle, parallelogram = WindowId::Parallelogram;

    row("5 and 3", parallelogram, u"5"_s, u"3"_s, u"8"_s, u"16"_s);
    row("longer side untouched: six blanks read 0", rectangle, kUntouched, u"4"_s, u"4"_s, u"8"_s);
    row("longer side emptied", parallelogram, u""_s, u"3"_s, u"3"_s, u"6"_s);
    row("0.1 + 0.2", rectangle, u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.6"_s);
    row("longer side with a unit", rectangle, u"2.5 cm"_s, u"1"_s, u"3.5"_s, u"7"_s);
    row("longer side of letters", parallelogram, u"abc"_s, u"3"_s, u"3"_s, u"6"_s);
    row("shorter side with blanks around", rectangle, u"1"_s, u"  2  "_s, u"3"_s, u"6"_s);
    row("shorter side grouped, longer stops at the comma", parallelogram, u"1,000"_s, u"1,000"_s, u"1001"_s,
        u"2002"_s);
    row("negative longer side", rectangle, u"-5"_s, u"2"_s, u"-3"_s, u"-6"_s);
    row("negative shorter side", parallelogram, u"5"_s, u"-3"_s, u"2"_s, u"4"_s);
    row("Arabic-Indic digits", parallelogram, u"٥"_s, u"٣"_s, u"8"_s, u"16"_s);
    // Doubling the sum in memory would give 2.66666666666667.
    row("doubles the sum as written", rectangle, u"1"_s, u"0.333333333333333333"_s, u"1.33333333333333"_s,
        u"2.66666666666666"_s);
    row("exponent form read back whole", rectangle, u"1e15"_s, u"0"_s, u"1E+15"_s, u"2E+15"_s);
    row("comma: fraction read back", rectangle, u"1.5"_s, u"1"_s, u"2,5"_s, u"5"_s, kNone, kCommaFormat);
    row("comma: regional shorter side", rectangle, u"1"_s, u"2,5"_s, u"3,5"_s, u"7"_s, kNone, kCommaFormat);
    row("comma: exponent read back", parallelogram, u"1.5e20"_s, u"0"_s, u"1,5E+20"_s, u"3E+20"_s, kNone,
        kCommaFormat);

    row("shorter side empty", rectangle, kUntouched, u""_s, kEarlier, kEarlier, kMismatch);
    row("shorter side of blanks", parallelogram, u"5"_s, u"   "_s, kEarlier, kEarlier, kMismatch);
    row("shorter side with a unit", parallelogram, u"5"_s, u"3 cm"_s, kEarlier, kEarlier, kMismatch);
    row("shorter side of letters", parallelogram, u"5"_s, u"abc"_s, kEarlier, kEarlier, kMismatch);
    row("shorter side with two separators", rectangle, u"1"_s, u"2.5.1"_s, kEarlier, kEarlier, kMismatch);
    // The longer side's own fault never comes.
    row("shorter side is read first", parallelogram, u"1e999"_s, u"x"_s, kEarlier, kEarlier, kMismatch);
    row("sum overflows", rectangle, u"1e308"_s, u"1e308"_s, kEarlier, kEarlier, kOverflow);
    row("doubling overflows", parallelogram, u"1e308"_s, u"0"_s, u"1E+308"_s, kEarlier, kOverflow);
    row("largest double doubled", rectangle, u"1.7976931348623157e308"_s, u"0"_s, u"1.79769313486232E+308"_s,
        kEarlier, kOverflow);
}

// Perimeter = side × 4; the box beside the side only shows the factor.
void tst_FigureRules::fourSidesPerimeter_data()
{
    addColumns();
    const auto row = [](const char* name, WindowId window, const QString& side, const QString& perimeter,
                         numeric::NumberFormat format = kPeriodFormat) {
        QTest::newRow(name) << window << format << QStringList{side} << QStringList{perimeter} << kNone;
    };
    const auto overflow = [](const char* name, WindowId window, const QString& side) {
        QTest::newRow(name) << window << kPeriodFormat << QStringList{side} << QStringList{kEarlier} << kOverflow;
    };
    constexpr WindowId square = WindowId::Square, rhombus = WindowId::Rhombus;

    row("six blanks read 0", square, kUntouched, u"0"_s);
    row("5", rhombus, u"5"_s, u"20"_s);
    row("unit ignored", square, u"5 cm"_s, u"20"_s);
    row("negative", square, u"-2.5"_s, u"-10"_s);
    row("15 digits", rhombus, u"0.1"_s, u"0.4"_s);
    row("a third", square, u"0.0833333333333333333"_s, u"0.333333333333333"_s);
    row("exponent form from 1E+15", square, u"2.5e14"_s, u"1E+15"_s);
    row("below 1E+15", square, u"2.4e14"_s, u"960000000000000"_s);
    row("near the top", square, u"4.4e307"_s, u"1.76E+308"_s);
    row("a word reads 0", rhombus, u"side"_s, u"0"_s);
    // The plain number text uses the regional separator; typing takes it and the period.
    row("comma: written with a comma", rhombus, u"0.3"_s, u"1,2"_s, kCommaFormat);
    row("comma: a whole result", square, u"1.25"_s, u"5"_s, kCommaFormat);
    row("comma: typed comma is the decimal point", rhombus, u"2,5"_s, u"10"_s, kCommaFormat);
    row("comma: exponent form", square, u"3.75e14"_s, u"1,5E+15"_s, kCommaFormat);

    overflow("1e308", square, u"1e308"_s);
    overflow("-1e308", rhombus, u"-1e308"_s);
    overflow("just beyond the top", square, u"4.5e307"_s);
    overflow("typed number beyond range", rhombus, u"1e999"_s);
}

QTEST_MAIN(tst_FigureRules)
#include "tst_figurerules.moc"
