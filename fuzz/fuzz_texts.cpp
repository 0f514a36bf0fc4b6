// SPDX-License-Identifier: GPL-2.0-or-later
// The plain and signed-gap number texts of any double. The first byte picks
// the regional format and whether the double comes from the next eight bytes
// as its bit pattern or from the rest as a decimal text (so that a seed can
// name a value such as 999999999999999.5 that sits on a boundary).

#include "reference.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::array<numeric::NumberFormat, 3> kFormats = {{
    {u'.', u','},
    {u',', u'.'},
    {u'\u066B', u'\u066C'},
}};

double valueFrom(const std::uint8_t* data, std::size_t size, bool asText)
{
    double value = 0.0;
    if (asText) {
        const char* text = reinterpret_cast<const char*>(data);
        std::from_chars(text, text + size, value);
    } else {
        std::array<std::uint8_t, sizeof value> bytes{};
        std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
        std::memcpy(&value, bytes.data(), sizeof value);
    }
    return value;
}

std::string withPoint(std::string text, numeric::NumberFormat format)
{
    const std::u16string point(1, format.decimalSeparator);
    std::string utf8;
    for (char c : text) {
        if (c != '.') {
            utf8 += c;
        } else if (point[0] < 0x80) {
            utf8 += static_cast<char>(point[0]);
        } else {
            utf8 += static_cast<char>(0xC0 | (point[0] >> 6));
            utf8 += static_cast<char>(0x80 | (point[0] & 0x3F));
        }
    }
    return utf8;
}

// "-"? digits ("." digits)? ("E" sign two or more digits)?, with 1 to 15
// significant digits, no zero ending a fraction and no "-0".
bool wellFormed(std::string_view text)
{
    std::size_t i = text.starts_with('-');
    const std::size_t exponentAt = std::min(text.find('E'), text.size());
    const std::string_view mantissa = text.substr(i, exponentAt - i);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    if (mantissa.empty() || point == 0 || mantissa.find_first_not_of("0123456789.") != std::string_view::npos
        || mantissa.find('.', point + 1) != std::string_view::npos)
        return false;
    if (point < mantissa.size() && (point + 1 == mantissa.size() || mantissa.back() == '0'))
        return false;
    if (point > 1 && mantissa[0] == '0')
        return false;
    std::string digits(mantissa.substr(0, point));
    if (point < mantissa.size())
        digits += mantissa.substr(point + 1);
    const std::size_t significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    if (significant > 15 || (text.starts_with('-') && significant == 0))
        return false;
    if (exponentAt < text.size()) {
        const std::string_view exponent = text.substr(exponentAt + 1);
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')
            || exponent.find_first_not_of("0123456789", 1) != std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const numeric::NumberFormat format = kFormats[(data[0] >> 1) % kFormats.size()];
    const double value = valueFrom(data + 1, size - 1, data[0] & 1);

    const std::string plain = numeric::plainNumberText(value, format);
    const std::string plainPeriod = numeric::plainNumberText(value, {u'.', u','});
    const std::string gap = numeric::signedGapNumberText(value);
    const std::u16string shown = fuzz::fromUtf8(plain);

    // The two texts agree on their digits: the signed-gap text is the plain
    // text with the period, led by a blank unless negative (zero never is).
    const bool negative = std::signbit(value) && value != 0;
    fuzz::require(gap == (negative ? "" : " ") + plainPeriod, "signed-gap and plain texts agree", shown);
    fuzz::require(plain == withPoint(plainPeriod, format), "plain text uses the regional separator", shown);
    fuzz::require(numeric::resultLine("x:", value) == "x:" + gap, "result line", shown);
    if (!std::isfinite(value))
        return 0;

    fuzz::require(wellFormed(plainPeriod), "plain text well formed", shown);
    const std::optional<double> rounded = fuzz::roundedTo15(value);
    const double magnitude = rounded ? std::fabs(*rounded) : INFINITY;
    const bool exponentForm = magnitude >= 1e15 || (magnitude != 0 && magnitude < 1e-4);
    fuzz::require(exponentForm == (plainPeriod.find('E') != std::string::npos), "exponent form where due", shown);

    // Read back, the text gives the double rounded to 15 significant digits,
    // or an overflow fault where that rounding passes the largest double.
    const fuzz::Expected expected = rounded ? fuzz::Expected{fuzz::Expected::Kind::Value, *rounded + 0.0}
                                            : fuzz::Expected{fuzz::Expected::Kind::Overflow, 0.0};
    const std::u16string periodText = fuzz::fromAscii(plainPeriod);
    fuzz::requireReading(
        expected, [&] { return numeric::lenientNumber(periodText); }, "plain text read leniently",
        shown);
    fuzz::requireReading(
        expected, [&] { return numeric::lenientNumber(shown, format); }, "plain text read leniently in its region",
        shown);
    fuzz::requireReading(
        expected, [&] { return numeric::readBackNumber(shown, format); }, "plain text read back",
        shown);
    fuzz::requireReading(
        expected, [&] { return numeric::strictNumber(shown, format); }, "plain text read strictly",
        shown);
    return 0;
}
