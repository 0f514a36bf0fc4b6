// SPDX-License-Identifier: GPL-2.0-or-later
#include "reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fuzz {
namespace {

// The units a byte from 0x80 to 0xBF stands for (two bytes for each).
constexpr std::array<char16_t, 32> kSpecialUnits = {
    u'\u0660',
    u'\u0661',
    u'\u0662',
    u'\u0663',
    u'\u0664',
    u'\u0665',
    u'\u0666',
    u'\u0667',
    u'\u0668',
    u'\u0669',
    u'\u06F0',
    u'\u06F1',
    u'\u06F2',
    u'\u06F3',
    u'\u06F4',
    u'\u06F5',
    u'\u06F6',
    u'\u06F7',
    u'\u06F8',
    u'\u06F9',
    u'\u00A0',
    u'\u202F',
    u'\u066B',
    u'\u066C',
    u'\xD800',
    u'\xDBFF',
    u'\xDC00',
    u'\xDFFF',
    u'\uFEFF',
    u'\uFFFF',
    u'\u2212',
    u'\uFF10',
};

// 0 to 9 for a digit of the three scripts both readings take, -1 otherwise.
int digitOf(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\u0660' && c <= u'\u0669')
        return c - u'\u0660';
    if (c >= u'\u06F0' && c <= u'\u06F9')
        return c - u'\u06F0';
    return -1;
}

bool isExponentLetter(char16_t c)
{
    return c == u'e' || c == u'E';
}

// The value of an ASCII decimal text "[-]digits[.digits][e[-]digits]", with
// the rules' answer where it lies outside the double range: an overflow fault
// above, zero of its sign below.
Expected decimalValue(const std::string& text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() && error == std::errc())
        std::abort();  // the text built here is malformed: a fault of this file
    if (error == std::errc())
        return {Expected::Kind::Value, value};

    // Outside the range: which side is told by the power of ten of the leading digit.
    const bool negative = text.front() == '-';
    const std::size_t exponentAt = text.find('e');
    const std::string mantissa = text.substr(negative, exponentAt - negative);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_of("123456789");
    long long power = leading < point ? static_cast<long long>(point - leading) - 1
                                      : -static_cast<long long>(leading - point);
    if (exponentAt != std::string::npos) {
        long long exponent = 0;
        const std::size_t digitsAt = exponentAt + 1 + (text[exponentAt + 1] == '-');
        for (std::size_t i = digitsAt; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000'000'000LL);
        power += text[exponentAt + 1] == '-' ? -exponent : exponent;
    }
    if (power >= 0)
        return {Expected::Kind::Overflow, 0.0};
    return {Expected::Kind::Value, negative ? -0.0 : 0.0};
}

// The value of the digits after "&H" or "&O", through from_chars' own
// hexadecimal reading, which rounds correctly however many digits there are.
Expected radixValue(const std::u16string& digits, int bitsPerDigit)
{
    std::string bits;
    for (char16_t c : digits) {
        int d = digitOf(c);
        if (d < 0)
            d = (c | 0x20) - u'a' + 10;
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit)
            bits += static_cast<char>('0' + ((d >> bit) & 1));
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    if (hex.empty())
        return {Expected::Kind::Value, 0.0};
    double value = 0.0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex).ec != std::errc())
        return {Expected::Kind::Overflow, 0.0};
    return {Expected::Kind::Value, value};
}

// Appends an exponent of at least one digit from `at`, "e" and its sign
// first, and gives where it ends; gives `at` itself when there is none.
std::size_t appendExponent(std::u16string_view text, std::size_t at, std::string& out)
{
    if (at >= text.size() || !isExponentLetter(text[at]))
        return at;
    std::size_t i = at + 1;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    std::string digits;
    for (; i < text.size() && digitOf(text[i]) >= 0; ++i)
        digits += static_cast<char>('0' + digitOf(text[i]));
    if (digits.empty())
        return at;
    out += negative ? "e-" : "e";
    out += digits;
    return i;
}

bool isNoBreakSpace(char16_t c)
{
    return c == u'\u00A0' || c == u'\u202F';
}

constexpr char16_t kArabicPoint = u'\u066B';

}  // namespace

std::u16string unitsFromBytes(const std::uint8_t* data, std::size_t size)
{
    std::u16string units;
    units.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (b < 0x80) {
            units += static_cast<char16_t>(b);
        } else if (b < 0xC0) {
            units += kSpecialUnits[b % kSpecialUnits.size()];
        } else if (i + 2 < size) {
            units += static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]);
            i += 2;
        } else {
            units += static_cast<char16_t>(b);
        }
    }
    return units;
}

Expected referenceLenient(std::u16string_view original, numeric::NumberFormat format)
{
    // A regional separator that is read as something else first is no point.
    const char16_t regional = format.decimalSeparator;
    const bool regionalIsPoint = digitOf(regional) < 0 && regional != u'+' && regional != u'-'
        && !isExponentLetter(regional) && regional != u' ' && regional != u'\t' && regional != u'\n';
    // Where the regional point is the Arabic one, the comma it looks like is one too.
    const bool commaIsPoint = regional == kArabicPoint;
    const auto isPoint = [&](char16_t c) {
        return c == u'.' || c == kArabicPoint || (regionalIsPoint && c == regional) || (commaIsPoint && c == u',');
    };

    // Blanks, tabs and line feeds go first, wherever they stand.
    std::u16string text;
    for (char16_t c : original)
        if (c != u' ' && c != u'\t' && c != u'\n')
            text += c;

    if (!text.empty() && text[0] == u'&') {
        const char16_t letter = text.size() > 1 ? text[1] | 0x20 : 0;
        if (letter != u'h' && letter != u'o')
            return {Expected::Kind::Value, 0.0};
        const int bitsPerDigit = letter == u'h' ? 4 : 3;
        std::u16string digits;
        for (std::size_t i = 2; i < text.size(); ++i) {
            const char16_t c = text[i];
            const int d = digitOf(c);
            const bool hexLetter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            if (!(bitsPerDigit == 4 ? d >= 0 || hexLetter : d >= 0 && d < 8))
                break;
            digits += c;
        }
        return radixValue(digits, bitsPerDigit);
    }

    std::size_t i = 0;
    std::string ascii;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const int d = digitOf(text[i]);
        if (d >= 0) {
            ascii += static_cast<char>('0' + d);
            anyDigit = true;
        } else if (!point && isPoint(text[i])) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return {Expected::Kind::Value, 0.0};
    appendExponent(text, i, ascii);
    return decimalValue(ascii);
}

Expected referenceStrict(std::u16string_view text, numeric::NumberFormat format)
{
    const Expected mismatch{Expected::Kind::TypeMismatch, 0.0};
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return mismatch;
    text = text.substr(first, text.find_last_not_of(u' ') - first + 1);

    // The regional separator, the Arabic one, and where that is the regional
    // one, the period too.
    const char16_t regional = format.decimalSeparator;
    const auto isPoint = [&](char16_t c) {
        return c == regional || c == kArabicPoint || (regional == kArabicPoint && c == u'.');
    };
    char16_t group = format.groupSeparator;
    if (isPoint(group) || digitOf(group) >= 0 || group == u'+' || group == u'-' || isExponentLetter(group))
        group = 0;
    auto isGroup = [&](char16_t c) { return group != 0 && (c == group || (isNoBreakSpace(group) && c == u' ')); };
    auto digitRun = [&](std::size_t& i, std::string& out) {
        const std::size_t start = i;
        for (; i < text.size() && digitOf(text[i]) >= 0; ++i)
            out += static_cast<char>('0' + digitOf(text[i]));
        return i - start;
    };

    std::size_t i = 0;
    std::string ascii;
    if (text[i] == u'-' || text[i] == u'+') {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    // Whole part: plain digits, or one to three digits then groups of exactly three.
    std::size_t digits = digitRun(i, ascii);
    if (i < text.size() && isGroup(text[i])) {
        if (digits < 1 || digits > 3)
            return mismatch;
        while (i < text.size() && isGroup(text[i])) {
            ++i;
            if (digitRun(i, ascii) != 3)
                return mismatch;
        }
    }
    if (i < text.size() && isPoint(text[i])) {
        ascii += '.';
        ++i;
        digits += digitRun(i, ascii);
    }
    if (digits == 0)
        return mismatch;
    if (i < text.size() && isExponentLetter(text[i])) {
        const std::size_t end = appendExponent(text, i, ascii);
        if (end == i)
            return mismatch;
        i = end;
    }
    if (i != text.size())
        return mismatch;
    return decimalValue(ascii);
}

std::optional<double> roundedTo15(double value)
{
    std::array<char, 64> buffer{};
    const char* last = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::scientific, 14)
                           .ptr;
    double rounded = 0.0;
    if (std::from_chars(buffer.data(), last, rounded).ec != std::errc())
        return std::nullopt;
    return rounded;
}

bool identical(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

void fail(std::string_view what, std::u16string_view text)
{
    std::fprintf(stderr, "property failed: %.*s\ntext (%zu UTF-16 units):", static_cast<int>(what.size()),
        what.data(), text.size());
    for (std::size_t i = 0; i < text.size() && i < 200; ++i)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(text[i]));
    std::fprintf(stderr, "\n");
    std::abort();
}

std::u16string fromAscii(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string fromUtf8(std::string_view text)
{
    // Only what the number texts write: ASCII and separators from the BMP.
    std::u16string units;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            units += static_cast<char16_t>(b);
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            units += static_cast<char16_t>((b & 0x1F) << 6 | (text[i + 1] & 0x3F));
            i += 1;
        } else if (i + 2 < text.size()) {
            units += static_cast<char16_t>((b & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F));
            i += 2;
        }
    }
    return units;
}

}  // namespace fuzz
