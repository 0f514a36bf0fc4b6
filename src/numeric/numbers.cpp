// SPDX-License-Identifier: GPL-2.0-or-later
#include "numeric/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace numeric {

const char* Fault::what() const noexcept
{
    switch (m_kind) {
    case FaultKind::TypeMismatch:
        return "type mismatch";
    case FaultKind::Overflow:
        return "overflow";
    }
    return "fault";
}

namespace {

// The characters the lenient reading removes wherever they stand.
constexpr bool isDropped(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The value 0 to 9 of a decimal digit in the ASCII, Arabic-Indic or Extended
// Arabic-Indic script; -1 for anything else.
constexpr int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\u0660' && c <= u'\u0669')
        return c - u'\u0660';
    if (c >= u'\u06F0' && c <= u'\u06F9')
        return c - u'\u06F0';
    return -1;
}

// Exponents are summed with saturation at this magnitude: far past any double,
// yet the sum of two of them and a digit count of a huge text stays inside int64.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

// Collects the digits of a decimal number and hands them to std::from_chars.
// Only the first kKeptDigits significant digits are kept; the rest only move
// the decimal exponent and leave a sticky digit 1 when any of them is nonzero.
// That rounds exactly as the full text would: the midpoint between two
// neighbouring doubles never needs more than 767 significant digits, so a value
// and its truncation on a finer grid fall on the same side of every midpoint.
// It also bounds the text from_chars sees, so a million digits cost one scan.
class DecimalDigits {
public:
    // Takes the run of digits that starts at `p`, of any of the three scripts,
    // as whole digits or as fraction digits, and gives where the run ends. With
    // `SkipDropped` the characters the lenient reading removes do not end it.
    template <bool SkipDropped>
    const char16_t* addRun(const char16_t* p, const char16_t* end, bool fraction)
    {
        for (; p != end && m_kept < kKeptDigits; ++p) {
            const int d = digitValue(*p);
            if (d >= 0)
                addDigit(d, fraction);
            else if (!(SkipDropped && isDropped(*p)))
                return p;
        }
        // Past the kept digits only their count and any nonzero one matter. A
        // pasted text may hold millions of them, so this loop is kept tight.
        std::int64_t count = 0;
        bool nonzero = false;
        for (; p != end; ++p) {
            const int d = digitValue(*p);
            if (d >= 0) {
                ++count;
                nonzero |= d != 0;
            } else if (!(SkipDropped && isDropped(*p))) {
                break;
            }
        }
        if (!fraction)
            m_shift += count;
        m_sticky |= nonzero;
        return p;
    }

    // Takes groups of a separator and exactly three digits, for as long as
    // they come, and gives where they end.
    template <typename IsGroup>
    const char16_t* addGroups(const char16_t* p, const char16_t* end, IsGroup isGroup)
    {
        while (end - p >= 4 && isGroup(p[0])) {
            const int d1 = digitValue(p[1]);
            const int d2 = digitValue(p[2]);
            const int d3 = digitValue(p[3]);
            if (d1 < 0 || d2 < 0 || d3 < 0)
                break;
            addDigit(d1, false);
            addDigit(d2, false);
            addDigit(d3, false);
            p += 4;
        }
        return p;
    }

    // The digits times ten to the power exponent, correctly rounded. Past the
    // largest double it is an overflow fault; below the smallest subnormal it
    // is zero of the given sign, as underflow is no fault.
    double value(bool negative, std::int64_t exponent)
    {
        const double zero = negative ? -0.0 : 0.0;
        if (m_kept == 0)
            return zero;
        int length = m_kept;
        std::int64_t scale = m_shift + exponent;
        if (m_sticky) {
            m_buffer[length++] = '1';
            --scale;
        }
        // The power of ten of the leading digit, which is never zero.
        const std::int64_t leadingPower = scale + length - 1;
        // Beyond these bounds a number of at most kKeptDigits + 1 digits is
        // certainly infinite or zero; clamping keeps the exponent text short.
        constexpr std::int64_t kScaleLimit = 100'000;
        scale = std::clamp(scale, -kScaleLimit, kScaleLimit);
        m_buffer[length++] = 'e';
        char* const last = std::to_chars(m_buffer.data() + length, m_buffer.data() + m_buffer.size(), scale).ptr;

        double magnitude = 0.0;
        if (std::from_chars(m_buffer.data(), last, magnitude).ec == std::errc::result_out_of_range) {
            if (leadingPower >= 0)
                throw Fault(FaultKind::Overflow);
            return zero;
        }
        return negative ? -magnitude : magnitude;
    }

private:
    void addDigit(int d, bool fraction)
    {
        if (m_kept == kKeptDigits) {
            m_shift += !fraction;
            m_sticky |= d != 0;
        } else if (m_kept == 0 && d == 0) {
            m_shift -= fraction;  // a leading zero only moves the point
        } else {
            m_buffer[m_kept++] = static_cast<char>('0' + d);
            m_shift -= fraction;
        }
    }

    static constexpr int kKeptDigits = 800;
    std::array<char, kKeptDigits + 1 + 24> m_buffer{};
    int m_kept = 0;
    std::int64_t m_shift = 0;  // the kept digits as an integer times 10^m_shift
    bool m_sticky = false;
};

// Saturating accumulation of exponent digits.
constexpr std::int64_t withExponentDigit(std::int64_t exponent, int d)
{
    return exponent >= kExponentLimit ? exponent : exponent * 10 + d;
}

// Reads a text while skipping the characters the lenient reading removes, so
// that the text never needs copying.
class LenientCursor {
public:
    explicit LenientCursor(std::u16string_view text)
        : m_p(text.data())
        , m_end(text.data() + text.size())
    {
    }

    // The next code unit that counts, or -1 at the end.
    int peek()
    {
        while (m_p != m_end && isDropped(*m_p))
            ++m_p;
        return m_p == m_end ? -1 : *m_p;
    }
    void advance() { ++m_p; }  // only after peek() gave a code unit

    // Takes the digits from here on, and the dropped characters among them.
    void addRun(DecimalDigits& digits, bool fraction) { m_p = digits.addRun<true>(m_p, m_end, fraction); }

private:
    const char16_t* m_p;
    const char16_t* m_end;
};

// The digits after "&H" or "&O", each worth `bitsPerDigit` bits, as an exact
// unsigned integer correctly rounded to a double.
double radixNumber(LenientCursor& cursor, int bitsPerDigit)
{
    const int radix = 1 << bitsPerDigit;
    // Bits beyond the 60 or so kept ones only matter as a sticky bit, for the
    // same reason as with decimal digits.
    std::uint64_t kept = 0;
    std::int64_t droppedDigits = 0;
    bool sticky = false;
    for (int c = cursor.peek(); c >= 0; c = cursor.peek()) {
        int d = digitValue(static_cast<char16_t>(c));
        if (d < 0 && radix == 16) {
            if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
        }
        if (d < 0 || d >= radix)
            break;
        cursor.advance();
        if ((kept >> (62 - bitsPerDigit)) == 0) {
            kept = (kept << bitsPerDigit) | static_cast<std::uint64_t>(d);
        } else {
            ++droppedDigits;
            sticky |= d != 0;
        }
    }
    std::int64_t exponent = droppedDigits * bitsPerDigit;
    if (sticky) {
        kept = (kept << 1) | 1;
        --exponent;
    }
    // The conversion of a 64-bit integer rounds once, to nearest; scaling by a
    // power of two is exact until it overflows.
    const double value = std::ldexp(static_cast<double>(kept),
        static_cast<int>(std::min<std::int64_t>(exponent, 100'000)));
    if (std::isinf(value))
        throw Fault(FaultKind::Overflow);
    return value;
}

// The Arabic decimal separator. Pupils type it in every locale, and no
// locale groups digits with it.
constexpr char16_t kArabicPoint = u'\u066B';

// Whether a regional separator can stand for the decimal point without being
// read as something else first: a digit, a sign, the exponent's letter or a
// character the lenient reading drops.
constexpr bool canBePoint(char16_t c)
{
    return digitValue(c) < 0 && c != u'+' && c != u'-' && c != u'e' && c != u'E' && !isDropped(c);
}

// The lenient reading: the period, the Arabic decimal separator and the
// regional one each count as the decimal point, at most one of them. Where
// the regional one is the Arabic separator, which on screen looks like a
// comma, the comma counts too: a pupil types what the program wrote. Those
// locales group with U+066C, so the comma stands for nothing else there.
double lenientReading(std::u16string_view text, NumberFormat format)
{
    const char16_t regionalPoint = canBePoint(format.decimalSeparator) ? format.decimalSeparator : u'.';
    const char16_t lookAlike = regionalPoint == kArabicPoint ? u',' : u'.';
    const auto isPoint = [regionalPoint, lookAlike](int c) {
        return c == u'.' || c == kArabicPoint || c == regionalPoint || c == lookAlike;
    };
    LenientCursor cursor(text);
    int c = cursor.peek();
    if (c == '&') {
        cursor.advance();
        c = cursor.peek();
        if (c == 'H' || c == 'h') {
            cursor.advance();
            return radixNumber(cursor, 4);
        }
        if (c == 'O' || c == 'o') {
            cursor.advance();
            return radixNumber(cursor, 3);
        }
        return 0.0;
    }

    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        cursor.advance();
        c = cursor.peek();
    }

    DecimalDigits digits;
    bool anyDigit = false;
    bool afterPoint = false;
    for (;;) {
        if (c >= 0 && digitValue(static_cast<char16_t>(c)) >= 0) {
            anyDigit = true;
            cursor.addRun(digits, afterPoint);
        } else if (!afterPoint && isPoint(c)) {
            afterPoint = true;
            cursor.advance();
        } else {
            break;
        }
        c = cursor.peek();
    }
    if (!anyDigit)
        return 0.0;

    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        cursor.advance();
        c = cursor.peek();
        bool negativeExponent = false;
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            cursor.advance();
            c = cursor.peek();
        }
        // Without a digit the letter is not an exponent and the number ends
        // before it; what follows is ignored anyway, so nothing needs undoing.
        for (int d; c >= 0 && (d = digitValue(static_cast<char16_t>(c))) >= 0; c = cursor.peek()) {
            exponent = withExponentDigit(exponent, d);
            cursor.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    return digits.value(negative, exponent);
}

bool isNoBreakSpace(char16_t c)
{
    return c == u'\u00A0' || c == u'\u202F';
}

// The strict reading: the whole text, blanks around it aside, is one number.
double strictReading(std::u16string_view text, NumberFormat format)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        throw Fault(FaultKind::TypeMismatch);
    text = text.substr(first, text.find_last_not_of(u' ') - first + 1);

    const char16_t point = format.decimalSeparator;
    // The Arabic decimal separator is a decimal point everywhere; where it is
    // the regional one, so is the period that pupils there type as well.
    const auto isPoint = [point](char16_t c) {
        return c == point || c == kArabicPoint || (point == kArabicPoint && c == u'.');
    };
    char16_t group = format.groupSeparator;
    // A separator that could be read as part of a number itself disables grouping.
    if (isPoint(group) || digitValue(group) >= 0 || group == u'+' || group == u'-' || group == u'e'
        || group == u'E')
        group = 0;
    const bool blankGroups = isNoBreakSpace(group);
    auto isGroup = [&](char16_t c) { return group != 0 && (c == group || (blankGroups && c == u' ')); };

    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();

    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
    }

    DecimalDigits digits;
    // Grouping: a first group of one to three digits, then groups of exactly three.
    const char16_t* const wholeStart = p;
    p = digits.addRun<false>(p, end, false);
    if (p != end && isGroup(*p)) {
        if (p - wholeStart > 3 || p == wholeStart)
            throw Fault(FaultKind::TypeMismatch);
        p = digits.addGroups(p, end, isGroup);
        // What ends the groups must not be a separator or digit of a group
        // that is too short or too long.
        if (p != end && (isGroup(*p) || digitValue(*p) >= 0))
            throw Fault(FaultKind::TypeMismatch);
    }
    bool anyDigit = p != wholeStart;

    if (p != end && isPoint(*p)) {
        const char16_t* const fractionStart = ++p;
        p = digits.addRun<false>(p, end, true);
        anyDigit |= p != fractionStart;
    }
    if (!anyDigit)
        throw Fault(FaultKind::TypeMismatch);

    std::int64_t exponent = 0;
    if (p != end && (*p == u'e' || *p == u'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == u'+' || *p == u'-')) {
            negativeExponent = *p == u'-';
            ++p;
        }
        bool anyExponentDigit = false;
        for (int d; p != end && (d = digitValue(*p)) >= 0; ++p) {
            exponent = withExponentDigit(exponent, d);
            anyExponentDigit = true;
        }
        if (!anyExponentDigit)
            throw Fault(FaultKind::TypeMismatch);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        throw Fault(FaultKind::TypeMismatch);
    return digits.value(negative, exponent);
}

void appendUtf8(std::string& out, char16_t c)
{
    // A lone surrogate cannot be written as UTF-8; it stands for no character.
    if (c >= 0xD800 && c <= 0xDFFF)
        c = u'\uFFFD';
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Both number texts: 15 significant digits, plain from 1E-04 up to below
// 1E+15 in magnitude, exponent form outside. `lead` goes before a number that
// is not negative.
std::string numberText(double value, char16_t point, std::string_view lead)
{
    // Zero of either sign is written as zero.
    if (value == 0.0)
        return std::string(lead) + '0';
    // Infinity and NaN never reach a box, the fault check stops them first.
    if (!std::isfinite(value))
        return std::string(std::signbit(value) ? "-" : lead) + (std::isnan(value) ? "nan" : "inf");

    // to_chars rounds correctly, and carries into the exponent where rounding
    // to 15 digits reaches the next power of ten (999999999999999.9 is 1E+15).
    std::array<char, 32> buffer{};
    const char* const last = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific, 14)
                                 .ptr;
    // The form is d.dddddddddddddde±x...
    std::array<char, 15> significand{};
    significand[0] = buffer[0];
    std::copy(buffer.begin() + 2, buffer.begin() + 16, significand.begin() + 1);
    int length = 15;
    while (length > 1 && significand[length - 1] == '0')
        --length;
    const char* exponentText = buffer.data() + 17;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, last, exponent);

    std::string out(value < 0 ? std::string_view("-") : lead);
    const std::string_view digits(significand.data(), length);
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (length > 1) {
            appendUtf8(out, point);
            out.append(digits.substr(1));
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += '0';
        std::array<char, 4> exponentDigits{};
        out.append(exponentDigits.data(), std::to_chars(exponentDigits.begin(), exponentDigits.end(), magnitude).ptr);
    } else if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        out.append(digits.substr(0, wholeDigits));
        if (digits.size() < wholeDigits)
            out.append(wholeDigits - digits.size(), '0');
        if (digits.size() > wholeDigits) {
            appendUtf8(out, point);
            out.append(digits.substr(wholeDigits));
        }
    } else {
        out += '0';
        appendUtf8(out, point);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    }
    return out;
}

}  // namespace

double lenientNumber(std::u16string_view text, NumberFormat format)
{
    return lenientReading(text, format);
}

double strictNumber(std::u16string_view text, NumberFormat format)
{
    return strictReading(text, format);
}

double readBackNumber(std::u16string_view text, NumberFormat format)
{
    return lenientReading(text, format);
}

std::string plainNumberText(double value, NumberFormat format)
{
    return numberText(value, format.decimalSeparator, "");
}

std::string signedGapNumberText(double value)
{
    return numberText(value, u'.', " ");
}

std::string resultLine(std::string_view prefix, double value)
{
    std::string line(prefix);
    line += signedGapNumberText(value);
    return line;
}

double faultChecked(double result)
{
    // Operands are finite, so a NaN or an infinity can only come from an
    // overflow, an invalid operation or a division by zero in the step itself.
    if (!std::isfinite(result))
        throw Fault(FaultKind::Overflow);
    return result;
}

double checkedProduct(double a, double b)
{
    return faultChecked(a * b);
}

double checkedSum(double a, double b)
{
    return faultChecked(a + b);
}

double checkedHalf(double a)
{
    return faultChecked(a / 2);
}

}  // namespace numeric
