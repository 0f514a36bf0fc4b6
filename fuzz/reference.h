// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the fuzz targets hold the number rules to: a slow and plain second
// reading of each rule, written straight from the rules in numeric/numbers.h,
// and the decoding of fuzzer bytes into UTF-16 texts. Every value ends in
// std::from_chars on an ASCII text built here, so the reference shares no
// digit handling with the program: no fast paths, no digit truncation, no
// sticky digits, no blank skipping in place.

#include "numeric/numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// Bytes to code units, so that short inputs reach everything the rules treat
// specially. A byte below 0x80 is that ASCII unit (control characters
// included); 0x80 to 0xBF picks a unit from a table of digits of the other two
// scripts, no-break spaces, the Arabic separators and lone surrogates; 0xC0 and
// above takes the next two bytes as any code unit.
std::u16string unitsFromBytes(const std::uint8_t* data, std::size_t size);

// What a reading should give: a value, or the fault it should stop with.
struct Expected {
    enum class Kind { Value,
        Overflow,
        TypeMismatch };
    Kind kind = Kind::Value;
    double value = 0.0;
};

// The lenient reading in a regional format: the period, the Arabic decimal
// separator and the regional one each count as the decimal point, and the
// comma too where the regional one is the Arabic separator.
Expected referenceLenient(std::u16string_view text, numeric::NumberFormat format = {});

// The strict reading in the given regional format.
Expected referenceStrict(std::u16string_view text, numeric::NumberFormat format);

// The double rounded to 15 significant digits, or nothing where that rounding
// goes past the largest double (1.7976931348623157e308 becomes 1.79769313486232e308).
std::optional<double> roundedTo15(double value);

// Same value and same sign, so that 0 and -0 count as different.
bool identical(double a, double b);

// Prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(std::string_view what, std::u16string_view text);

// A failed property stops the run; the message names the property.
inline void require(bool holds, std::string_view what, std::u16string_view text)
{
    if (!holds)
        fail(what, text);
}

// Checks that a reading gave what was expected, or stopped with the expected fault.
template <typename Reading>
void requireReading(const Expected& expected, Reading reading, std::string_view what, std::u16string_view text)
{
    try {
        const double value = reading();
        require(expected.kind == Expected::Kind::Value, what, text);
        require(identical(value, expected.value), what, text);
    } catch (const numeric::Fault& fault) {
        const auto kind = fault.kind() == numeric::FaultKind::Overflow ? Expected::Kind::Overflow
                                                                       : Expected::Kind::TypeMismatch;
        require(kind == expected.kind, what, text);
    }
}

std::u16string fromAscii(std::string_view text);
std::u16string fromUtf8(std::string_view text);

}  // namespace fuzz
