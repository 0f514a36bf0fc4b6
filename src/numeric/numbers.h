// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The calculators' number rules: two ways of reading a typed text, two ways of
// writing a number, and the fault check after each arithmetic step. Plain C++
// with no Qt and no global locale: the user's regional number format is passed
// in by the caller, so the rules can be tested and fuzzed alone.
//
// Where the rules could go more than one way, they go this way:
// - Digits: both readings take the Arabic-Indic digits U+0660-U+0669 and the
//   Extended Arabic-Indic digits U+06F0-U+06F9 wherever they take 0 to 9,
//   radix numbers and exponents included. Written texts use 0 to 9 only.
// - Lenient reading: only blank, tab and line feed are dropped; a carriage
//   return, a no-break space or any other character ends the number like a
//   letter. A leading "+" is a sign, as in the strict reading. Only E or e
//   opens an exponent. Any code unit, a lone surrogate included, is just a
//   character that is no digit.
// - "&H" and "&O" numbers have no width and no sign: all their digits count,
//   "&HFFFF" is 65535, and a sign before "&" ends the number ("-&H1" is 0).
//   They take no fraction or exponent.
// - Strict reading: only blanks (U+0020) around the number are ignored. The
//   sign is "+" or "-" in front; no currency, parentheses, trailing sign or
//   radix prefix. Group separators stand only in the whole part: a first group
//   of one to three digits, then groups of exactly three ("1,234,567"; not
//   "1,5" or "12,34,567"). Where the regional group separator is a no-break
//   space, a plain blank also groups; one the reading takes as a decimal point, a
//   digit, a sign or E groups nothing. "5." and ".5" are numbers, "." is not.
// - A number beyond the double range (1e999, or &H followed by 300 F) is an
//   overflow fault in either reading; one too small for a subnormal reads as
//   zero, since underflow is no fault.
// - Negative zero reads as IEEE negative zero and is written like zero: "0",
//   " 0" in the signed-gap text. No text ever shows "-0".
// - Number texts: plain digits from 1E-04 up to below 1E+15 in magnitude,
//   exponent form outside ("1E-05", "1.5E+20"), decided after rounding to 15
//   digits. A magnitude below one keeps its zero before the separator in both
//   texts ("0.5", " 0.5"). Infinity and NaN, which the fault check keeps from
//   every box, would be written "inf" and "nan".
// - Decimal points: the Arabic decimal separator U+066B is one in both
//   readings, whatever the regional format, and never groups digits. The
//   lenient reading also takes the period and the regional separator, at most
//   one of them per number: a comma region's "2,5" is 2.5, a period region's
//   "3,5" stays 3. Where the regional separator is U+066B, the strict reading
//   also takes the period, which pupils there type as well; no locale of it
//   groups digits with a period. There the lenient reading also takes the
//   comma, which U+066B looks like on screen: "2,5" is 2.5. A regional separator that is a digit, a sign,
//   E or a dropped character is no decimal point to the lenient reading.
// - readBackNumber is the lenient reading in the same format.

#include <exception>
#include <string>
#include <string_view>

namespace numeric {

// The user's regional separators; the program takes them from the system locale.
struct NumberFormat {
    char16_t decimalSeparator = u'.';
    char16_t groupSeparator = u',';
};

enum class FaultKind { TypeMismatch,
    Overflow };

// A failed reading or arithmetic step. Handlers never catch it: it stops the
// click and the shell reports it.
class Fault : public std::exception {
public:
    explicit Fault(FaultKind kind)
        : m_kind(kind)
    {
    }
    FaultKind kind() const { return m_kind; }
    const char* what() const noexcept override;

private:
    FaultKind m_kind;
};

// Reads the longest number at the start of the text after dropping every blank,
// tab and line feed; no digits give 0. The period, U+066B and the regional
// decimal separator of `format` each count as the decimal point, and the
// comma too where that separator is U+066B. Throws
// Fault(Overflow) only for a number beyond the double range, such as 1e999.
double lenientNumber(std::u16string_view text, NumberFormat format = {});

// The whole text, blanks around it aside, must be one number in `format`;
// anything else throws Fault(TypeMismatch).
double strictNumber(std::u16string_view text, NumberFormat format);

// Reads back a text that plainNumberText wrote, by the lenient reading in the
// format it was written in.
double readBackNumber(std::u16string_view text, NumberFormat format);

// 15 significant digits, no grouping, exponent form from 1E+15 on. UTF-8.
std::string plainNumberText(double value, NumberFormat format);

// The same digits with the period, led by a blank unless negative. UTF-8.
std::string signedGapNumberText(double value);

// A result prefix immediately followed by the signed-gap text of the value. UTF-8.
std::string resultLine(std::string_view prefix, double value);

// The arithmetic steps of the calculators, each followed by the fault check.
double checkedProduct(double a, double b);
double checkedSum(double a, double b);
double checkedHalf(double a);

// Throws Fault(Overflow) unless the result of a step is finite.
double faultChecked(double result);

}  // namespace numeric
