// SPDX-License-Identifier: GPL-2.0-or-later
#include "numeric/numbers.h"
#include "ui/texts.h"

#include <QtTest/QtTest>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
using numeric::Fault;
using numeric::FaultKind;
using numeric::NumberFormat;

namespace {

// Decimal point period, group separator comma. The braced order matches formatNamed, which puts
// the decimal separator first and the group separator second.
constexpr NumberFormat kPeriod{u'.', u','};
constexpr NumberFormat kComma{u',', u'.'};
// U+066B is the decimal separator and U+066C is the group separator. The rows below show U+066B
// counts as a decimal point under every format.
constexpr NumberFormat kArabic{u'\u066B', u'\u066C'};
// Comma as the decimal point and a no-break space as the group separator. The strict rows show
// that a plain blank is also taken as a group under this format.
constexpr NumberFormat kNoBreakSpace{u',', u'\u00A0'};

// Formats travel through the tables as their decimal and group separator.
QString formatName(NumberFormat format)
{
    // Builds a two-code-unit name with the decimal separator first and the group separator second;
    // for example, kComma becomes ",.". formatNamed reverses it.
    return QString(QChar(format.decimalSeparator)) + QChar(format.groupSeparator);
}

// Assumes the name holds at least two code units. Rows such as "-," and "E," build formats that
// none of the constants above define.
NumberFormat formatNamed(const QString& name)
{
    return {name.at(0).unicode(), name.at(1).unicode()};
}

// The shortest text that reads back as exactly this double, negative zero
// included; comparing these instead of the doubles makes every check exact
// and every failure message readable.
QString exact(double value)
{
    // 32 chars is more than enough: the longest shortest-form double, such as
    // "-2.2250738585072014e-308", needs 24.
    std::array<char, 32> buffer{};
    // to_chars without a format writes the shortest text that reads back to the same bits. For
    // example, 0.1 + 0.2 gives "0.30000000000000004", 1e15 gives "1e+15" and -0.0 gives "-0". ptr
    // points just past the last character.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

// What a reading gives: the exact value, or the name of its fault.
template <typename Reading>
QString outcome(Reading reading)
{
    // Only Fault is caught here. Any other exception escapes and ends the test function as a
    // failure, so a reading that throws something else cannot pass.
    try {
        return exact(reading());
    } catch (const Fault& fault) {
        // Every kind other than Overflow is reported as "type mismatch", so any further FaultKind
        // would show up under that name.
        return fault.kind() == FaultKind::Overflow ? QStringLiteral("overflow") : QStringLiteral("type mismatch");
    }
}

// Every code unit as \uXXXX, for failure messages about arbitrary texts.
QString codeUnits(std::u16string_view text)
{
    QString shown;
    for (const char16_t c : text)
        shown += u"\\u%1"_s.arg(int(c), 4, 16, QChar(u'0'));
    return shown;
}

// The text with its ASCII digits written in the Arabic-Indic script whose
// zero is `zero`.
QString arabicDigits(QString text, char16_t zero = u'\u0660')
{
    // Only ASCII digits change, so '.', 'e' and blanks stay as they are. Digits in an exponent are
    // converted as well.
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
    return text;
}

QString utf8(const std::string& text)
{
    // The numeric functions return std::string, which is read here as UTF-8; resultLine's prefix
    // goes in the other way through toStdString.
    return QString::fromStdString(text);
}

// The double nearest to the value rounded to 15 significant digits, or nothing
// when that rounding lies beyond the largest double.
std::optional<double> roundedTo15Digits(double value)
{
    std::array<char, 40> buffer{};
    // Scientific format with precision 14 writes one digit before the point and 14 after, which is
    // 15 significant digits, correctly rounded. For example, 12345678.0 * 123456789.0 becomes
    // "1.52415776390794e+15".
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    // Reading the rounded text back gives the nearest double. The largest double rounds to
    // 1.79769313486232e+308, which lies above it, so from_chars reports out of range and the
    // reading overflows.
    if (std::from_chars(buffer.data(), end, rounded).ec != std::errc())
        return std::nullopt;
    return rounded;
}

// Decimal digits of (2k + 1) * 5^1075, so that those digits times 10^-1075 are
// exactly the midpoint between the subnormals k * 2^-1074 and (k + 1) * 2^-1074.
// Such midpoints need some 750 significant digits: the longest any double needs.
std::string subnormalMidpointDigits(std::uint32_t k)
{
    // A decimal digit vector with a little-endian digit order and a starting value of 1. It grows
    // by one element for each carry digit.
    std::vector<std::uint64_t> digits{1};  // least significant first
    // Multiplies the whole number in place. A digit is at most 9 and the largest factor used is 2
    // * 4000000001 + 1, so digit * factor + carry stays far below 2^64.
    auto multiply = [&digits](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& digit : digits) {
            const std::uint64_t product = digit * factor + carry;
            digit = product % 10;
            carry = product / 10;
        }
        // Whatever carry is left after the top digit is split into further high digits.
        for (; carry != 0; carry /= 10)
            digits.push_back(carry % 10);
    };
    // Computes 5^1075, which has some 752 digits, by repeated multiplication. Together with
    // 10^-1075 this makes 2^-1075, half the smallest subnormal step.
    for (int i = 0; i < 1075; ++i)
        multiply(5);
    // The midpoint (k + 1/2) * 2^-1074 equals (2k + 1) * 2^-1075. For example, k = 2 gives 5 *
    // 5^1075.
    multiply(2 * std::uint64_t{k} + 1);
    std::string text;
    // Reverses the digits into most-significant-first order for a decimal text.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += static_cast<char>('0' + *it);
    return text;
}

}  // namespace

// Each slot named foo_data fills a table whose rows QtTest feeds one by one to the slot foo
// through QFETCH. The last three slots have no table and loop over their own cases.
class tst_Numbers : public QObject {
    Q_OBJECT

private slots:
    void lenientNumber_data();
    void lenientNumber();
    void lenientNumberOfLongTexts_data();
    void lenientNumberOfLongTexts();
    void lenientNumberRoundsLongMidpoints_data();
    void lenientNumberRoundsLongMidpoints();
    void lenientNumberInRegion_data();
    void lenientNumberInRegion();
    void strictNumber_data();
    void strictNumber();
    void readBackNumber_data();
    void readBackNumber();
    void plainNumberText_data();
    void plainNumberText();
    void signedGapNumberText_data();
    void signedGapNumberText();
    void resultLine_data();
    void resultLine();
    void faultCheck_data();
    void faultCheck();
    void twoStepClicks_data();
    void twoStepClicks();
    void faultNamesItsKind();
    void textsReadBackAsRoundedValues();
    void readingsTakeAnyCodeUnits();
};

// Expected results are written as exact() texts, or as "overflow" or "type mismatch", so one
// string column covers values and faults alike.
void tst_Numbers::lenientNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("12 cm")            << u"12 cm"_s            << u"12"_s;
    QTest::newRow("7 m")              << u"7 m"_s              << u"7"_s;
    // Blanks, tabs and line feeds between digits are skipped rather than ending the number.
    QTest::newRow("2 45 7")           << u"2 45 7"_s           << u"2457"_s;
    QTest::newRow("tab and LF")       << u"\t1\n2 3"_s         << u"123"_s;
    // Without a regional format, a comma is not a decimal point and ends the number.
    QTest::newRow("1,5")              << u"1,5"_s              << u"1"_s;
    QTest::newRow("3,5")              << u"3,5"_s              << u"3"_s;
    // A second decimal point ends the number.
    QTest::newRow("2.5.1")            << u"2.5.1"_s            << u"2.5"_s;
    QTest::newRow("2.5 cm")           << u"2.5 cm"_s           << u"2.5"_s;
    QTest::newRow("1e3")              << u"1e3"_s              << u"1000"_s;
    // Blanks may also stand between the E, its sign and its digits.
    QTest::newRow("1 E + 2 x")        << u"1 E + 2 x"_s        << u"100"_s;
    QTest::newRow("1e-2")             << u"1e-2"_s             << u"0.01"_s;
    // Text with no digits reads as 0, not as a fault.
    QTest::newRow("abc")              << u"abc"_s              << u"0"_s;
    QTest::newRow("empty")            << QString()              << u"0"_s;
    QTest::newRow("six blanks")       << u"      "_s           << u"0"_s;
    QTest::newRow("-4")               << u"-4"_s               << u"-4"_s;
    QTest::newRow("- 4")              << u"- 4"_s              << u"-4"_s;
    QTest::newRow("+4")               << u"+4"_s               << u"4"_s;
    // Two signs in a row leave no number, which gives 0.
    QTest::newRow("--5")              << u"--5"_s              << u"0"_s;
    QTest::newRow("+-5")              << u"+-5"_s              << u"0"_s;
    // The sign survives on zero, and exact() shows it as "-0".
    QTest::newRow("-0")               << u"-0"_s               << u"-0"_s;
    QTest::newRow(".5")               << u".5"_s               << u"0.5"_s;
    QTest::newRow("5.")               << u"5."_s               << u"5"_s;
    QTest::newRow("-.5e1")            << u"-.5e1"_s            << u"-5"_s;
    QTest::newRow(".")                << u"."_s                << u"0"_s;
    QTest::newRow("-")                << u"-"_s                << u"0"_s;
    // An exponent without mantissa digits does not make a number.
    QTest::newRow(".e5")              << u".e5"_s              << u"0"_s;
    QTest::newRow("e5")               << u"e5"_s               << u"0"_s;
    // An incomplete exponent is dropped and the mantissa is kept.
    QTest::newRow("1e")               << u"1e"_s               << u"1"_s;
    QTest::newRow("1e+")              << u"1e+"_s              << u"1"_s;
    QTest::newRow("1e-x5")            << u"1e-x5"_s            << u"1"_s;
    // Only E and e mark an exponent, so 'd' ends the number.
    QTest::newRow("1d3")              << u"1d3"_s              << u"1"_s;
    // CR and the no-break space end the number, unlike blank, tab and line feed.
    QTest::newRow("CR ends")          << u"1\r2"_s             << u"1"_s;
    QTest::newRow("no-break space")   << u"1\u00A02"_s         << u"1"_s;
    QTest::newRow("0.1")              << u"0.1"_s              << u"0.1"_s;
    // 9007199254740993 = 2^53 + 1 lies halfway between 9007199254740992 and 9007199254740994. The
    // tie goes to the even mantissa, which is ...992.
    QTest::newRow("2^53+1 to even")   << u"9007199254740993"_s << u"9007199254740992"_s;
    QTest::newRow("largest double")   << u"1.7976931348623157e308"_s << u"1.7976931348623157e+308"_s;
    // 4.9e-324 rounds to the smallest subnormal, 2^-1074, whose shortest text is 5e-324.
    QTest::newRow("subnormal")        << u"4.9e-324"_s         << u"5e-324"_s;
    // Underflow gives a zero of the same sign, never a fault.
    QTest::newRow("underflow 1e-400") << u"1e-400"_s           << u"0"_s;
    QTest::newRow("underflow -1e-400") << u"-1e-400"_s         << u"-0"_s;
    // A zero mantissa stays 0 whatever its exponent.
    QTest::newRow("0e999")            << u"0e999"_s            << u"0"_s;
    // Values past the largest double throw an Overflow fault, for either sign.
    QTest::newRow("1e999")            << u"1e999"_s            << u"overflow"_s;
    QTest::newRow("-1e999")           << u"-1e999"_s           << u"overflow"_s;
    QTest::newRow("1.8e308")          << u"1.8e308"_s          << u"overflow"_s;
    // An exponent too long for any integer type must still overflow rather than wrap round.
    QTest::newRow("huge exponent")    << u"1e99999999999999999999999"_s << u"overflow"_s;
    QTest::newRow("tiny exponent")    << u"1e-99999999999999999999999"_s << u"0"_s;

    // &H starts a hex number and &O an octal one. The letter may be either case, and blanks may
    // stand after the &.
    QTest::newRow("&H1F")             << u"&H1F"_s             << u"31"_s;
    QTest::newRow("&h1f")             << u"&h1f"_s             << u"31"_s;
    QTest::newRow("& H 1F")           << u"& H 1F"_s           << u"31"_s;
    QTest::newRow("&o17")             << u"&o17"_s             << u"15"_s;
    // 9 is not an octal digit, so the number ends after the 1.
    QTest::newRow("&O19")             << u"&O19"_s             << u"1"_s;
    QTest::newRow("&O8")              << u"&O8"_s              << u"0"_s;
    // Four hex digits read as unsigned, so 0xFFFF gives 65535, not -1.
    QTest::newRow("&HFFFF unsigned")  << u"&HFFFF"_s           << u"65535"_s;
    // Hex numbers take no fraction, so the point ends the number.
    QTest::newRow("&H1.8")            << u"&H1.8"_s            << u"1"_s;
    // E is a hex digit here, not an exponent: 0x1E2 = 482.
    QTest::newRow("&H1E2")            << u"&H1E2"_s            << u"482"_s;
    // A prefix without a digit, or an unknown letter after &, gives 0.
    QTest::newRow("&H")               << u"&H"_s               << u"0"_s;
    QTest::newRow("&Hg")              << u"&Hg"_s              << u"0"_s;
    QTest::newRow("&X1")              << u"&X1"_s              << u"0"_s;
    // A sign before & leaves no number, which gives 0.
    QTest::newRow("-&H10")            << u"-&H10"_s            << u"0"_s;
    // 2^53 + 1 and 2^53 + 3 fall between doubles: ties go to even.
    QTest::newRow("&H 2^53+1")        << u"&H20000000000001"_s << u"9007199254740992"_s;
    // 2^53 + 3 lies between 2^53 + 2, whose mantissa is odd, and 2^53 + 4, so the tie goes up to
    // 9007199254740996.
    QTest::newRow("&H 2^53+3")        << u"&H20000000000003"_s << u"9007199254740996"_s;
    // A nonzero digit far behind a tie tips it upwards.
    QTest::newRow("&H tie then 1")    << u"&H20000000000001"_s + QString(20, u'0') + u"1"_s
                                      << exact(std::ldexp(9007199254740994.0, 84));
    // The value is 4 * 8^48 + 8^31 + 1 = 2^146 + 2^93 + 1. One step of the mantissa at 2^146 is
    // 2^94, so 2^93 is an exact tie that the final 1 tips up to 2^146 + 2^94.
    QTest::newRow("&O tie then 1")    << u"&O4"_s + QString(16, u'0') + u"1"_s + QString(30, u'0') + u"1"_s
                                      << exact(std::ldexp(9007199254740994.0, 93));
    // 16^64 = 2^256, so all 64 zeros must count even though only the leading digit is significant.
    QTest::newRow("&H1 and 64 zeros") << u"&H1"_s + QString(64, u'0') << exact(std::ldexp(1.0, 256));
    // 300 hex F digits make about 2^1200, and 400 octal 7s make 8^400 - 1, also about 2^1200. Both
    // lie past the largest double.
    QTest::newRow("&H 300 F")         << u"&H"_s + QString(300, u'F') << u"overflow"_s;
    QTest::newRow("&O 400 7")         << u"&O"_s + QString(400, u'7') << u"overflow"_s;

    // Arabic-Indic digits U+0660 to U+0669 count as 0 to 9, alone or beside the other readings.
    QTest::newRow("Arabic-Indic 5")   << u"\u0665"_s           << u"5"_s;
    QTest::newRow("Arabic-Indic 12.5") << u"\u0661\u0662.\u0665"_s << u"12.5"_s;
    // U+066B is a decimal point even without a regional format. Both it and the period count, but
    // only the first one in a number does.
    QTest::newRow("Arabic separator")  << u"\u0661\u0662\u066B\u0665"_s << u"12.5"_s;
    QTest::newRow("Arabic separator, ASCII") << u"2\u066B5"_s  << u"2.5"_s;
    QTest::newRow("Arabic separator first") << u"\u066B5"_s    << u"0.5"_s;
    QTest::newRow("Arabic then period") << u"2\u066B5.1"_s     << u"2.5"_s;
    QTest::newRow("period then Arabic") << u"2.5\u066B1"_s     << u"2.5"_s;
    // U+066C, the Arabic group separator, ends a lenient number.
    QTest::newRow("Arabic group ends") << u"1\u066C5"_s        << u"1"_s;
    // Extended Arabic-Indic digits from U+06F0 work too, with an ASCII e as the exponent marker.
    QTest::newRow("Extended 2.5e1")   << u"\u06F2.\u06F5e\u06F1"_s << u"25"_s;
    // One number may mix ASCII and both Arabic-Indic digit sets.
    QTest::newRow("mixed scripts")    << u"1\u0662\u06F3"_s    << u"123"_s;
    // Arabic-Indic digits also serve as hex digits: U+0661 U+0660 is 0x10.
    QTest::newRow("&H with Arabic")   << u"&H\u0661\u0660"_s   << u"16"_s;
    // A lone surrogate or a NUL ends the number like any other non-number character. If it comes
    // first, nothing has been read, so the result is 0.
    QTest::newRow("lone surrogate ends") << u"5"_s + QChar(0xDC00) + u"6"_s << u"5"_s;
    QTest::newRow("lone surrogate first") << QChar(0xD800) + u"5"_s << u"0"_s;
    QTest::newRow("NUL ends")         << u"5"_s + QChar(0) + u"6"_s << u"5"_s;
    // clang-format on
}

void tst_Numbers::lenientNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Called with no format argument. The text is handed over as a UTF-16 view of the QString.
    QCOMPARE(outcome([&] { return numeric::lenientNumber(ui::utf16View(text)); }), expected);
}

void tst_Numbers::lenientNumberOfLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString millionZeros(1'000'000, u'0');
    // 10^1000000 * 10^-1000000 must come out as exactly 1, so neither the digit count nor the
    // exponent may be clipped on its own.
    QTest::newRow("1, a million zeros, e-1000000") << u"1"_s + millionZeros + u"e-1000000"_s << u"1"_s;
    // Both 10^1000000 - 1 and its Arabic-Indic spelling lie far past the largest double.
    QTest::newRow("a million nines")               << QString(1'000'000, u'9') << u"overflow"_s;
    QTest::newRow("a million Arabic nines")        << QString(1'000'000, QChar(0x0669)) << u"overflow"_s;
    QTest::newRow("a million leading zeros")       << millionZeros + u"42"_s << u"42"_s;
    // 10^-1000001 underflows to 0, while 10^-301 in the next row is still a normal double.
    QTest::newRow("0., a million zeros, 1")        << u"0."_s + millionZeros + u"1"_s << u"0"_s;
    QTest::newRow("0., 300 zeros, 1")              << u"0."_s + QString(300, u'0') + u"1"_s << u"1e-301"_s;
    // Ten million blanks must be skipped before the 7 is reached.
    QTest::newRow("ten million blanks, 7")         << QString(10'000'000, u' ') + u"7"_s << u"7"_s;
    QTest::newRow("digits and blanks")             << QString(500'000, u' ') + u"3"_s + QString(500'000, u' ') + u".5"_s
                                                   << u"3.5"_s;
    // A million lone surrogates give 0 with no fault.
    QTest::newRow("a million lone surrogates")     << QString(1'000'000, QChar(0xD800)) << u"0"_s;
    // Digits far past the first few hundred still decide a tie.
    QTest::newRow("tie, 1000 zeros, then 1")       << u"9007199254740993."_s + QString(1000, u'0') + u"1"_s
                                                   << u"9007199254740994"_s;
    // Zeros after the deciding 1 change nothing, and the tie still goes up.
    QTest::newRow("tie, zeros, 1, zeros")          << u"9007199254740993."_s + QString(1000, u'0') + u"1"_s
                                                          + QString(1000, u'0')
                                                   << u"9007199254740994"_s;
    // The same text with every digit in Arabic-Indic or Extended Arabic-Indic; the period and the
    // 1 after the zeros keep their roles.
    QTest::newRow("Arabic tie, zeros, 1, zeros")   << arabicDigits(u"9007199254740993."_s + QString(1000, u'0') + u"1"_s
                                                                   + QString(1000, u'0'))
                                                   << u"9007199254740994"_s;
    QTest::newRow("Extended tie, zeros, 1, zeros") << arabicDigits(u"9007199254740993."_s + QString(1000, u'0') + u"1"_s
                                                                   + QString(1000, u'0'), 0x06F0)
                                                   << u"9007199254740994"_s;
    // Blanks between digits are skipped, so the 300 blank-separated groups are 900 zeros. The
    // nonzero digit behind them tips the tie up to ...994.
    QTest::newRow("tie in blank groups, 1 among them") << u"9007199254740993."_s + u"000 "_s.repeated(300) + u"001 "_s
                                                          + u"000 "_s.repeated(10)
                                                   << u"9007199254740994"_s;
    // Only zeros follow the tie, so it stays at the even 9007199254740992.
    QTest::newRow("tie in blank groups")           << u"9007199254740993."_s + u"000 "_s.repeated(300)
                                                   << u"9007199254740992"_s;
    // Each "00 " adds two digits, so 600 of them make 10^1200. Together with e-1200 this gives 1.
    QTest::newRow("1200 whole digits in blank pairs") << u"1"_s + u"00 "_s.repeated(600) + u"e-1200"_s << u"1"_s;
    QTest::newRow("800000 whole digits in blank pairs") << u"1"_s + u"00 "_s.repeated(400'000) + u"e-800000"_s
                                                   << u"1"_s;
    // Each repeat adds three zeros, each in a different script, plus a tab. After 1500 zeros the 1
    // tips the tie up.
    QTest::newRow("tie in mixed scripts and tabs") << u"9007199254740993."_s + u"0\u0660\t\u06F0"_s.repeated(500) + u"1"_s
                                                          + u"\u06600\u06F0\t"_s.repeated(500)
                                                   << u"9007199254740994"_s;
    // Each repeat adds four zeros, so 400 repeats make 1600 and e-1600 brings the value back to 1.
    QTest::newRow("mixed scripts and tabs, exponent") << u"1"_s + u"0\u0660\t\u06F0\u0660"_s.repeated(400) + u"e-1600"_s
                                                   << u"1"_s;
    // 10^5000 * 10^-4999 = 10. arabicDigits turns the exponent 4999 into Arabic-Indic digits as
    // well.
    QTest::newRow("Arabic whole digits, exponent") << arabicDigits(u"1"_s + QString(5000, u'0') + u"e-4999"_s)
                                                   << u"10"_s;
    // Two thousand zeros behind a tie still leave it a tie, so it goes to the even ...992.
    QTest::newRow("tie, 2000 zeros")               << u"9007199254740993."_s + QString(2000, u'0')
                                                   << u"9007199254740992"_s;
    // The text stands for 9007199254740993 followed by 1000 zeros and a 1, times 10^-1001. That is
    // 9007199254740993.000...1, just above the tie, so it rounds to ...994.
    QTest::newRow("tie in long whole digits")      << u"9007199254740993"_s + QString(1000, u'0') + u"1e-1001"_s
                                                   << u"9007199254740994"_s;
    QTest::newRow("long whole digits, exponent")   << u"1"_s + QString(5000, u'0') + u"e-4999"_s << u"10"_s;
    // clang-format on
}

void tst_Numbers::lenientNumberOfLongTexts()
{
    // Reuses the lenientNumber body. QFETCH reads the current row by column name, so this table
    // must keep the same "text" and "expected" columns.
    lenientNumber();
}

void tst_Numbers::lenientNumberRoundsLongMidpoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    for (const std::uint32_t k : {2u, 3u, 1234567u, 4000000001u}) {
        // The digits number about 752 plus the digits of 2k + 1, which is under 1075, so the
        // fraction row below always fits.
        const QString midpoint = QString::fromStdString(subnormalMidpointDigits(k));
        // k < 2^53, so ldexp gives these neighbours exactly.
        const QString below = exact(std::ldexp(double(k), -1074));
        const QString above = exact(std::ldexp(double(k) + 1, -1074));
        // The even neighbour wins a tie: below when k is even and above when k is odd.
        const QString tie = k % 2 == 0 ? below : above;
        QString lessDigits = midpoint;
        // The digits D become D - 1. Followed by 60 nines at e-1135, they stand for D * 10^-1075 -
        // 10^-1135, just below the midpoint.
        lessDigits.back() = QChar(lessDigits.back().unicode() - 1);  // the digits of an odd number end in 5

        QTest::addRow("k=%u midpoint", k)              << midpoint + u"e-1075"_s << tie;
        // D followed by 60 zeros and a 1, at e-1136, stands for D * 10^-1075 + 10^-1136, just
        // above the midpoint.
        QTest::addRow("k=%u midpoint, 60 zeros, 1", k) << midpoint + QString(60, u'0') + u"1e-1136"_s << above;
        QTest::addRow("k=%u just below midpoint", k)   << lessDigits + QString(60, u'9') + u"e-1135"_s << below;
        // The zeros pad the fraction to exactly 1075 digits after the point, so it equals D *
        // 10^-1075.
        QTest::addRow("k=%u as a fraction", k)         << u"0."_s + QString(1075 - midpoint.size(), u'0') + midpoint << tie;
    }
    // clang-format on
}

void tst_Numbers::lenientNumberRoundsLongMidpoints()
{
    // Shares the lenientNumber body, as lenientNumberOfLongTexts does.
    lenientNumber();
}

// The lenient reading where the regional decimal separator is not the
// period: it is a decimal point too, beside the period and the Arabic one,
// and where it is the Arabic one, so is the comma.
void tst_Numbers::lenientNumberInRegion_data()
{
    // Each format is given as its two-character name and rebuilt by formatNamed in the test body.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString period = formatName(kPeriod);
    const QString comma = formatName(kComma);
    const QString arabic = formatName(kArabic);
    const QString noBreak = formatName(kNoBreakSpace);

    // Under the comma format, "1,5" reads as 1.5, where the default reading stopped at 1.
    QTest::newRow(", 2,5")            << comma   << u"2,5"_s          << u"2.5"_s;
    QTest::newRow(", 1,5")            << comma   << u"1,5"_s          << u"1.5"_s;
    QTest::newRow(", 2,5 cm")         << comma   << u"2,5 cm"_s       << u"2.5"_s;
    QTest::newRow(", period too")     << comma   << u"2.5"_s          << u"2.5"_s;
    QTest::newRow(", Arabic too")     << comma   << u"2\u066B5"_s     << u"2.5"_s;
    // Only the first decimal point counts; the second comma ends the number.
    QTest::newRow(", one point only") << comma   << u"2,5,1"_s        << u"2.5"_s;
    // The period is itself a decimal point here, so "1.234" is read and the comma then ends the
    // number as a second point.
    QTest::newRow(", group ends")     << comma   << u"1.234,5"_s      << u"1.234"_s;
    QTest::newRow(", -0,25")          << comma   << u"-0,25"_s        << u"-0.25"_s;
    QTest::newRow(", ,5e1")           << comma   << u",5e1"_s         << u"5"_s;
    // The decimal comma works the same when the group separator is a no-break space.
    QTest::newRow("no-break , 2,5")   << noBreak << u"2,5"_s          << u"2.5"_s;
    QTest::newRow("Arabic ٢٫٥")       << arabic  << u"\u0662\u066B\u0665"_s << u"2.5"_s;
    QTest::newRow("Arabic 2٫5")       << arabic  << u"2\u066B5"_s     << u"2.5"_s;
    QTest::newRow("Arabic 1.5")       << arabic  << u"1.5"_s          << u"1.5"_s;
    // There "٫" looks like a comma, so a typed comma is a point too.
    QTest::newRow("Arabic 1,5")       << arabic  << u"1,5"_s          << u"1.5"_s;
    // A typed comma and Arabic-Indic digits together make 2.5.
    QTest::newRow("Arabic ٢,٥")       << arabic  << u"\u0662,\u0665"_s << u"2.5"_s;
    QTest::newRow("Arabic ,5")        << arabic  << u",5"_s           << u"0.5"_s;
    // Whichever point comes first wins, and the next one ends the number.
    QTest::newRow("Arabic one point only") << arabic << u"2,5\u066B1"_s << u"2.5"_s;
    QTest::newRow("Arabic period then comma") << arabic << u"2.5,1"_s << u"2.5"_s;
    // The Arabic group separator ends the number here too.
    QTest::newRow("Arabic 1٬5")       << arabic  << u"1\u066C5"_s     << u"1"_s;
    // Under the period format a comma stays a number end, as in the default reading.
    QTest::newRow(". 3,5 stays 3")    << period  << u"3,5"_s          << u"3"_s;
    QTest::newRow(". ٢٫٥")            << period  << u"\u0662\u066B\u0665"_s << u"2.5"_s;
    // A regional separator that is a sign is read as a sign first.
    QTest::newRow("minus as separator") << u"-,"_s << u"2-5"_s       << u"2"_s;
    // The E is taken as the exponent marker, not as the decimal point, so 2E5 is 2 * 10^5. Its
    // shortest text is "2e+05".
    QTest::newRow("E as separator")   << u"E,"_s    << u"2E5"_s      << u"2e+05"_s;
    // clang-format on
}

void tst_Numbers::lenientNumberInRegion()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Same as lenientNumber, with the row's format passed as the second argument.
    QCOMPARE(outcome([&] { return numeric::lenientNumber(ui::utf16View(text), formatNamed(format)); }), expected);
}

void tst_Numbers::strictNumber_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString period = formatName(kPeriod);
    const QString comma = formatName(kComma);
    const QString arabic = formatName(kArabic);
    const QString noBreak = formatName(kNoBreakSpace);

    QTest::newRow(". 2.5")            << period << u"2.5"_s         << u"2.5"_s;
    // Blanks may surround the number; the tab and line-feed rows below fail.
    QTest::newRow(". blanks around")  << period << u"  2.5   "_s    << u"2.5"_s;
    QTest::newRow(". 3")              << period << u"3"_s           << u"3"_s;
    QTest::newRow(". -4")             << period << u"-4"_s          << u"-4"_s;
    QTest::newRow(". +4")             << period << u"+4"_s          << u"4"_s;
    QTest::newRow(". -0")             << period << u"-0"_s          << u"-0"_s;
    // Group separators are allowed before the point only. After a group separator come groups of
    // exactly three digits, and the first group has one to three digits.
    QTest::newRow(". 1,234.5")        << period << u"1,234.5"_s     << u"1234.5"_s;
    QTest::newRow(". 12,345,678")     << period << u"12,345,678"_s  << u"12345678"_s;
    QTest::newRow(". 123,456")        << period << u"123,456"_s     << u"123456"_s;
    QTest::newRow(". .5")             << period << u".5"_s          << u"0.5"_s;
    QTest::newRow(". 5.")             << period << u"5."_s          << u"5"_s;
    QTest::newRow(". 1e3")            << period << u"1e3"_s         << u"1000"_s;
    QTest::newRow(". 1.5E+20")        << period << u"1.5E+20"_s     << u"1.5e+20"_s;
    QTest::newRow(". 2.5e-3")         << period << u"2.5e-3"_s      << u"0.0025"_s;
    QTest::newRow(". 0.1")            << period << u"0.1"_s         << u"0.1"_s;
    QTest::newRow(". Arabic-Indic")   << period << u"\u0663.\u0665"_s << u"3.5"_s;
    QTest::newRow(". 1e-400")         << period << u"1e-400"_s      << u"0"_s;
    QTest::newRow(", 2,5")            << comma  << u"2,5"_s         << u"2.5"_s;
    // Under the comma format the period is the group separator.
    QTest::newRow(", 1.234,5")        << comma  << u"1.234,5"_s     << u"1234.5"_s;
    QTest::newRow(", 1,5E+20")        << comma  << u"1,5E+20"_s     << u"1.5e+20"_s;
    QTest::newRow("Arabic 2٫5")       << arabic << u"\u0662\u066B\u0665"_s << u"2.5"_s;
    // U+066C groups Arabic-Indic or ASCII digits under the Arabic format.
    QTest::newRow("Arabic 1٬000")     << arabic << u"\u0661\u066C\u0660\u0660\u0660"_s << u"1000"_s;
    // The Arabic format also takes a period as the decimal point, so "1.000" reads as 1, not as a
    // thousand.
    QTest::newRow("Arabic 1.5")       << arabic << u"1.5"_s         << u"1.5"_s;
    QTest::newRow("Arabic 2.5")       << arabic << u"2.5"_s         << u"2.5"_s;
    QTest::newRow("Arabic 1٬000.5")   << arabic << u"1\u066C000.5"_s << u"1000.5"_s;
    QTest::newRow("Arabic 1.000")     << arabic << u"1.000"_s       << u"1"_s;
    // U+066B is a decimal point under every format.
    QTest::newRow(". 2٫5")            << period << u"2\u066B5"_s    << u"2.5"_s;
    QTest::newRow(". 1٫234")          << period << u"1\u066B234"_s  << u"1.234"_s;
    QTest::newRow(", 2٫5")            << comma  << u"2\u066B5"_s    << u"2.5"_s;
    // A format whose group separator is U+066B still reads U+066B as the decimal point: 1.234, not
    // 1234.
    QTest::newRow("٫ no group")       << u".\u066B"_s << u"1\u066B234"_s << u"1.234"_s;
    QTest::newRow("no-break group")   << noBreak << u"1\u00A0234,5"_s << u"1234.5"_s;
    // Under the no-break format a plain blank groups digits as well. Under the period format, "1
    // 000" fails.
    QTest::newRow("blank for no-break") << noBreak << u"1 234 567"_s << u"1234567"_s;

    // 400 groups of three zeros make 10^1200, and e-1200 gives 1.
    QTest::newRow(". 1200 grouped digits") << period << u"1"_s + u",000"_s.repeated(400) + u"e-1200"_s << u"1"_s;
    // After the 16 leading digits come 900 + 3 + 30 = 933 more digits, which e-933 puts behind the
    // point. The lone 1 among them tips the tie up to ...994.
    QTest::newRow(". tie in groups, 1 among them")
        << period << u"9,007,199,254,740,993"_s + u",000"_s.repeated(300) + u",001"_s + u",000"_s.repeated(10) + u"e-933"_s
        << u"9007199254740994"_s;
    // 311 groups make 933 zeros exactly, a pure tie, which stays at the even ...992.
    QTest::newRow(". tie in groups")  << period << u"9,007,199,254,740,993"_s + u",000"_s.repeated(311) + u"e-933"_s
                                      << u"9007199254740992"_s;
    QTest::newRow(". Arabic tie, zeros, 1, zeros")
        << period << arabicDigits(u"9007199254740993."_s + QString(1000, u'0') + u"1"_s + QString(1000, u'0'))
        << u"9007199254740994"_s;
    // A single group of two or four digits fails the whole text, even after 400 good groups.
    QTest::newRow(". long groups, one short") << period << u"1"_s + u",000"_s.repeated(400) + u",00"_s
                                      << u"type mismatch"_s;
    QTest::newRow(". long groups, one long") << period << u"1"_s + u",000"_s.repeated(400) + u",0000"_s
                                      << u"type mismatch"_s;
    // A seven-digit group fails wherever it stands, here after 400 or 401 groups.
    for (const int groups : {400, 401}) {
        QTest::addRow(". %d groups, then seven digits", groups)
            << period << u"1"_s + u",000"_s.repeated(groups) + u",0000000,000"_s << u"type mismatch"_s;
    }

    // Empty or blank-only text is a fault here, where the lenient reading gives 0.
    QTest::newRow(". empty")          << period << QString()         << u"type mismatch"_s;
    QTest::newRow(". blanks only")    << period << u"   "_s         << u"type mismatch"_s;
    // Anything left after the number is a fault, unlike the lenient reading, which stops there.
    QTest::newRow(". 2.5 cm")         << period << u"2.5 cm"_s      << u"type mismatch"_s;
    QTest::newRow(". abc")            << period << u"abc"_s         << u"type mismatch"_s;
    QTest::newRow(". 2.5.1")          << period << u"2.5.1"_s       << u"type mismatch"_s;
    // Groups of one, two or four digits, a first group of four, or a separator at either end all
    // fail.
    QTest::newRow(". 1,5")            << period << u"1,5"_s         << u"type mismatch"_s;
    QTest::newRow(". 12,34")          << period << u"12,34"_s       << u"type mismatch"_s;
    QTest::newRow(". 1,2345")         << period << u"1,2345"_s      << u"type mismatch"_s;
    QTest::newRow(". 1234,567")       << period << u"1234,567"_s    << u"type mismatch"_s;
    QTest::newRow(". ,123")           << period << u",123"_s        << u"type mismatch"_s;
    QTest::newRow(". 123,")           << period << u"123,"_s        << u"type mismatch"_s;
    QTest::newRow(". 1,,234")         << period << u"1,,234"_s      << u"type mismatch"_s;
    // The period comes before the group here, so the comma stands in the fraction, where groups
    // are not allowed.
    QTest::newRow(". 1.234,5")        << period << u"1.234,5"_s     << u"type mismatch"_s;
    QTest::newRow(". group in fraction") << period << u"1.234,567"_s << u"type mismatch"_s;
    QTest::newRow(". 1 000")          << period << u"1 000"_s       << u"type mismatch"_s;
    QTest::newRow(". .")              << period << u"."_s           << u"type mismatch"_s;
    QTest::newRow(". -")              << period << u"-"_s           << u"type mismatch"_s;
    // The number allows at most one sign, and it must touch the digits.
    QTest::newRow(". --1")            << period << u"--1"_s         << u"type mismatch"_s;
    QTest::newRow(". - 1")            << period << u"- 1"_s         << u"type mismatch"_s;
    // An exponent marker needs digits after it, and the mantissa needs digits before it.
    QTest::newRow(". 1e")             << period << u"1e"_s          << u"type mismatch"_s;
    QTest::newRow(". 1e+")            << period << u"1e+"_s         << u"type mismatch"_s;
    QTest::newRow(". e5")             << period << u"e5"_s          << u"type mismatch"_s;
    QTest::newRow(". .e5")            << period << u".e5"_s         << u"type mismatch"_s;
    QTest::newRow(". 1d3")            << period << u"1d3"_s         << u"type mismatch"_s;
    // Only plain blanks may surround the number; a tab or a line feed fails.
    QTest::newRow(". tab before")     << period << u"\t5"_s         << u"type mismatch"_s;
    QTest::newRow(". line feed after") << period << u"5\n"_s        << u"type mismatch"_s;
    // The &H and &O prefixes are not read by the strict reading.
    QTest::newRow(". &H10")           << period << u"&H10"_s        << u"type mismatch"_s;
    QTest::newRow(". $5")             << period << u"$5"_s          << u"type mismatch"_s;
    QTest::newRow(". (5)")            << period << u"(5)"_s         << u"type mismatch"_s;
    QTest::newRow(". 5-")             << period << u"5-"_s          << u"type mismatch"_s;
    QTest::newRow(". Arabic unit")    << period << u"\u0665 \u0633\u0645"_s << u"type mismatch"_s;
    QTest::newRow(". lone surrogate") << period << u"5"_s + QChar(0xDC00) << u"type mismatch"_s;
    // Under the comma format, "2.5" is a period group of a single digit, so it fails.
    QTest::newRow(", 2.5")            << comma  << u"2.5"_s         << u"type mismatch"_s;
    QTest::newRow(", 2,5,1")          << comma  << u"2,5,1"_s       << u"type mismatch"_s;
    // Two decimal points fail, whether both are periods or one is U+066B.
    QTest::newRow("Arabic 2.5.1")     << arabic << u"2.5.1"_s       << u"type mismatch"_s;
    QTest::newRow("Arabic 2٫5.1")     << arabic << u"2\u066B5.1"_s  << u"type mismatch"_s;
    // The Arabic format's strict reading rejects the comma that its lenient and read-back readings
    // take.
    QTest::newRow("Arabic 1,5")       << arabic << u"1,5"_s         << u"type mismatch"_s;
    // U+066B counts as a second decimal point after any point.
    QTest::newRow(". 2٫5٫1")          << period << u"2\u066B5\u066B1"_s << u"type mismatch"_s;
    QTest::newRow(". 2.5٫1")          << period << u"2.5\u066B1"_s  << u"type mismatch"_s;
    QTest::newRow(", 2,5٫1")          << comma  << u"2,5\u066B1"_s  << u"type mismatch"_s;

    QTest::newRow(". 1e999")          << period << u"1e999"_s       << u"overflow"_s;
    QTest::newRow(". -1.8e308")       << period << u"-1.8e308"_s    << u"overflow"_s;
    // 400 nines make 10^400 - 1, past the largest double.
    QTest::newRow(". 400 nines")      << period << QString(400, u'9') << u"overflow"_s;
    // clang-format on
}

void tst_Numbers::strictNumber()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome([&] { return numeric::strictNumber(ui::utf16View(text), formatNamed(format)); }), expected);
}

// Reads texts as plainNumberText writes them under the same format, with leniency shown in the
// rows.
void tst_Numbers::readBackNumber_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString period = formatName(kPeriod);
    const QString comma = formatName(kComma);
    const QString arabic = formatName(kArabic);

    QTest::newRow(". 2.5")           << period << u"2.5"_s        << u"2.5"_s;
    // Under the period format the comma ends the number, as in the lenient reading.
    QTest::newRow(". 2,5 stays 2")   << period << u"2,5"_s        << u"2"_s;
    QTest::newRow(". 1E+15")         << period << u"1E+15"_s      << u"1e+15"_s;
    // The 15-digit text of 12345678 * 123456789 reads back as 1524157763907940, not the exact
    // product ...942.
    QTest::newRow(". 1.52415776390794E+15") << period << u"1.52415776390794E+15"_s << u"1524157763907940"_s;
    QTest::newRow(", 2,5")           << comma  << u"2,5"_s        << u"2.5"_s;
    QTest::newRow(", 7,5")           << comma  << u"7,5"_s        << u"7.5"_s;
    QTest::newRow(", 1,5E+20")       << comma  << u"1,5E+20"_s    << u"1.5e+20"_s;
    QTest::newRow(", -0,25")         << comma  << u"-0,25"_s      << u"-0.25"_s;
    QTest::newRow(", period counts too") << comma << u"2.5"_s     << u"2.5"_s;
    // The comma is taken as the point, so the period after it ends the number.
    QTest::newRow(", one point only") << comma << u"1,5.5"_s      << u"1.5"_s;
    QTest::newRow("Arabic 2٫5")      << arabic << u"2\u066B5"_s   << u"2.5"_s;
    QTest::newRow("Arabic 1,5")      << arabic << u"1,5"_s        << u"1.5"_s;  // the lenient reading's
    QTest::newRow(". 2٫5")           << period << u"2\u066B5"_s   << u"2.5"_s;
    QTest::newRow(", 1e999")         << comma  << u"1e999"_s      << u"overflow"_s;
    // clang-format on
}

void tst_Numbers::readBackNumber()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome([&] { return numeric::readBackNumber(ui::utf16View(text), formatNamed(format)); }), expected);
}

void tst_Numbers::plainNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString period = formatName(kPeriod);
    const QString comma = formatName(kComma);
    const QString arabic = formatName(kArabic);
    const double largest = std::numeric_limits<double>::max();

    // Values are written to 15 significant digits, so 0.30000000000000004 appears as 0.3.
    QTest::newRow("0.1 + 0.2")         << 0.1 + 0.2              << period << u"0.3"_s;
    QTest::newRow("a third")           << 1.0 / 3                << period << u"0.333333333333333"_s;
    QTest::newRow("two thirds")        << 2.0 / 3                << period << u"0.666666666666667"_s;
    QTest::newRow("12")                << 12.0                   << period << u"12"_s;
    QTest::newRow("-12")               << -12.0                  << period << u"-12"_s;
    QTest::newRow("zero")              << 0.0                    << period << u"0"_s;
    // Negative zero is written without its sign.
    QTest::newRow("negative zero")     << -0.0                   << period << u"0"_s;
    QTest::newRow("100")               << 100.0                  << period << u"100"_s;
    QTest::newRow("12345.678")         << 12345.678              << period << u"12345.678"_s;
    // Up to 15 integer digits are written plainly. From 1e15 on the text switches to the E form,
    // and 999999999999999.9 rounds up to 16 digits, which gives 1E+15.
    QTest::newRow("1E+14 plain")       << 1e14                   << period << u"100000000000000"_s;
    QTest::newRow("15 nines")          << 999999999999999.0      << period << u"999999999999999"_s;
    QTest::newRow("rounds to 15 digits") << 123456789012345.6    << period << u"123456789012346"_s;
    QTest::newRow("carries to 1E+15")  << 999999999999999.9      << period << u"1E+15"_s;
    QTest::newRow("1E+15")             << 1e15                   << period << u"1E+15"_s;
    QTest::newRow("-1E+15")            << -1e15                  << period << u"-1E+15"_s;
    QTest::newRow("1.5E+20")           << 1.5e20                 << period << u"1.5E+20"_s;
    // 12345678 * 123456789 = 1524157763907942, which rounded to 15 digits is 1.52415776390794E+15.
    QTest::newRow("product of diagonals") << 12345678.0 * 123456789.0 << period << u"1.52415776390794E+15"_s;
    QTest::newRow("1E+308")            << 1e308                  << period << u"1E+308"_s;
    // The 15-digit text lies above the largest double, so reading it back overflows.
    QTest::newRow("largest double")    << largest                << period << u"1.79769313486232E+308"_s;
    QTest::newRow("0.5")               << 0.5                    << period << u"0.5"_s;
    // Values down to 0.0001 are written plainly, and 1E-05 and smaller use the E form. The
    // exponent has at least two digits and has three when needed.
    QTest::newRow("0.0001")            << 0.0001                 << period << u"0.0001"_s;
    QTest::newRow("0.00012345")        << 0.00012345             << period << u"0.00012345"_s;
    // The value rounds to 0.0001 at 15 digits and is then written plainly.
    QTest::newRow("rounds to 0.0001")  << 0.00009999999999999999 << period << u"0.0001"_s;
    QTest::newRow("1E-05")             << 0.00001                << period << u"1E-05"_s;
    QTest::newRow("-1.5E-07")          << -1.5e-7                << period << u"-1.5E-07"_s;
    QTest::newRow("1E-200")            << 1e-200                 << period << u"1E-200"_s;
    QTest::newRow("smallest subnormal") << 5e-324                << period << u"4.94065645841247E-324"_s;
    QTest::newRow(", 2,5")             << 2.5                    << comma  << u"2,5"_s;
    QTest::newRow(", 3,75")            << 3.75                   << comma  << u"3,75"_s;
    QTest::newRow(", 1,5E+20")         << 1.5e20                 << comma  << u"1,5E+20"_s;
    QTest::newRow(", 3E+20")           << 3e20                   << comma  << u"3E+20"_s;
    // No group separators are ever written.
    QTest::newRow(", no grouping")     << 1234567.0              << comma  << u"1234567"_s;
    QTest::newRow(", -0,001")          << -0.001                 << comma  << u"-0,001"_s;
    // The format's decimal separator replaces the period, in the E form as well.
    QTest::newRow("Arabic 2٫5")        << 2.5                    << arabic << u"2\u066B5"_s;
    QTest::newRow("Arabic 1٫5E+20")    << 1.5e20                 << arabic << u"1\u066B5E+20"_s;
    // clang-format on
}

void tst_Numbers::plainNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(utf8(numeric::plainNumberText(value, formatNamed(format))), expected);
}

void tst_Numbers::signedGapNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("12")            << 12.0        << u" 12"_s;
    QTest::newRow("-12")           << -12.0       << u"-12"_s;
    QTest::newRow("zero")          << 0.0         << u" 0"_s;
    // Negative zero counts as non-negative and loses its sign.
    QTest::newRow("negative zero") << -0.0        << u" 0"_s;
    QTest::newRow("0.5")           << 0.5         << u" 0.5"_s;
    QTest::newRow("-0.5")          << -0.5        << u"-0.5"_s;
    QTest::newRow("0.1 + 0.2")     << 0.1 + 0.2   << u" 0.3"_s;
    QTest::newRow("1E+15")         << 1e15        << u" 1E+15"_s;
    QTest::newRow("-1.5E+20")      << -1.5e20     << u"-1.5E+20"_s;
    QTest::newRow("1E-05")         << 1e-5        << u" 1E-05"_s;
    // clang-format on
}

void tst_Numbers::signedGapNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(utf8(numeric::signedGapNumberText(value)), expected);
}

void tst_Numbers::resultLine_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const QString rectangle = u"مساحة المستطيل تساوي:"_s;
    const QString square = u"مساحةالمربع تساوي:"_s;
    const QString parallelogram = u"مساحة متوازي الأضلاع تساوي:"_s;

    QTest::newRow("rectangle 15")        << rectangle     << 15.0   << rectangle + u" 15"_s;
    QTest::newRow("rectangle -12")       << rectangle     << -12.0  << rectangle + u"-12"_s;
    QTest::newRow("square empty boxes")  << square        << 0.0    << square + u" 0"_s;
    QTest::newRow("square 2.5")          << square        << 2.5    << square + u" 2.5"_s;
    QTest::newRow("parallelogram 1E+15") << parallelogram << 1e15   << parallelogram + u" 1E+15"_s;
    QTest::newRow("parallelogram -0.5")  << parallelogram << -0.5   << parallelogram + u"-0.5"_s;
    // clang-format on
}

void tst_Numbers::resultLine()
{
    QFETCH(QString, prefix);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The prefix goes in as UTF-8, and the result is read back as UTF-8.
    QCOMPARE(utf8(numeric::resultLine(prefix.toStdString(), value)), expected);
}

void tst_Numbers::faultCheck_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();

    // A product past the largest double throws, but one that underflows gives a signed zero.
    QTest::newRow("1e200 × 1e200")    << u"product"_s << 1e200   << 1e200  << u"overflow"_s;
    QTest::newRow("1e-200 × 1e-200")  << u"product"_s << 1e-200  << 1e-200 << u"0"_s;
    QTest::newRow("-1e-200 × 1e-200") << u"product"_s << -1e-200 << 1e-200 << u"-0"_s;
    QTest::newRow("1e308 × 4")        << u"product"_s << 1e308   << 4.0    << u"overflow"_s;
    QTest::newRow("-6 × 8")           << u"product"_s << -6.0    << 8.0    << u"-48"_s;
    // 2.5e14 * 4 = 1e15 exactly; these steps do not round to 15 digits.
    QTest::newRow("2.5e14 × 4")       << u"product"_s << 2.5e14  << 4.0    << u"1e+15"_s;
    QTest::newRow("1e308 + 1e308")    << u"sum"_s     << 1e308   << 1e308  << u"overflow"_s;
    QTest::newRow("-1e308 + -1e308")  << u"sum"_s     << -1e308  << -1e308 << u"overflow"_s;
    QTest::newRow("1e308 + 0")        << u"sum"_s     << 1e308   << 0.0    << u"1e+308"_s;
    QTest::newRow("largest + largest") << u"sum"_s    << largest << largest << u"overflow"_s;
    // The sum keeps every bit, unlike the written text.
    QTest::newRow("0.1 + 0.2")        << u"sum"_s     << 0.1     << 0.2    << u"0.30000000000000004"_s;
    QTest::newRow("half of largest")  << u"half"_s    << largest << 0.0    << exact(largest / 2);
    QTest::newRow("half of -48")      << u"half"_s    << -48.0   << 0.0    << u"-24"_s;
    // Half of 2^-1074 is a tie between 0 and 2^-1074, so it rounds to the even 0 with no fault.
    QTest::newRow("half of subnormal") << u"half"_s   << 5e-324  << 0.0    << u"0"_s;
    // Both infinity and NaN are reported as Overflow.
    QTest::newRow("check infinity")   << u"check"_s   << infinity << 0.0   << u"overflow"_s;
    QTest::newRow("check NaN")        << u"check"_s   << std::numeric_limits<double>::quiet_NaN() << 0.0
                                      << u"overflow"_s;
    QTest::newRow("check -largest")   << u"check"_s   << -largest << 0.0   << exact(-largest);
    // clang-format on
}

void tst_Numbers::faultCheck()
{
    QFETCH(QString, step);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    // The "half" and "check" steps ignore b. Any step name other than the first three falls
    // through to faultChecked.
    const QString actual = outcome([&] {
        if (step == u"product")
            return numeric::checkedProduct(a, b);
        if (step == u"sum")
            return numeric::checkedSum(a, b);
        if (step == u"half")
            return numeric::checkedHalf(a);
        return numeric::faultChecked(a);
    });
    QCOMPARE(actual, expected);
}

// The two-step clicks as the figure windows run them: the first result is
// written, read back from its text, and worked on again.
void tst_Numbers::twoStepClicks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("step");  // "perimeter": sum then doubling; "rhombus": product then half
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");  // "overflow" where the second step faults

    // clang-format off
    const QString period = formatName(kPeriod);
    const QString comma = formatName(kComma);
    const QString arabic = formatName(kArabic);

    // The first result is written to 15 digits, so 0.1 + 0.2 comes back as 0.3, and doubling it
    // gives 0.6.
    QTest::newRow("0.1 and 0.2")          << period << u"perimeter"_s << u"0.1"_s << u"0.2"_s << u"0.3"_s << u"0.6"_s;
    // Blank text reads as 0.
    QTest::newRow("six blanks and 3")     << period << u"perimeter"_s << u"      "_s << u"3"_s << u"3"_s << u"6"_s;
    // 999999999999999 + 1 is written as 1E+15, read back, and doubled to 2E+15.
    QTest::newRow("sum 1E+15 doubled")    << period << u"perimeter"_s << u"999999999999999"_s << u"1"_s
                                          << u"1E+15"_s << u"2E+15"_s;
    // 1e308 survives the first step, but doubling it overflows in the second.
    QTest::newRow("1e308 and 0")          << period << u"perimeter"_s << u"1e308"_s << u"0"_s << u"1E+308"_s
                                          << u"overflow"_s;
    // Under the comma format both "1.5" and "1,5" read as 1.5.
    QTest::newRow(", 1.5 and 1")          << comma  << u"perimeter"_s << u"1.5"_s << u"1"_s << u"2,5"_s << u"5"_s;
    QTest::newRow(", 1,5 and 1")          << comma  << u"perimeter"_s << u"1,5"_s << u"1"_s << u"2,5"_s << u"5"_s;
    QTest::newRow("Arabic 1 and 1.5")     << arabic << u"perimeter"_s << u"1"_s << u"1.5"_s << u"2\u066B5"_s
                                          << u"5"_s;
    QTest::newRow(". ٢٫٥ and 0")          << period << u"perimeter"_s << u"\u0662\u066B\u0665"_s << u"0"_s
                                          << u"2.5"_s << u"5"_s;
    QTest::newRow(", 1.5e20 and 0")       << comma  << u"perimeter"_s << u"1.5e20"_s << u"0"_s << u"1,5E+20"_s
                                          << u"3E+20"_s;
    QTest::newRow("Arabic 1.5 and 1")     << arabic << u"perimeter"_s << u"1.5"_s << u"1"_s << u"2\u066B5"_s
                                          << u"5"_s;
    // The product 1524157763907942 is written as 1.52415776390794E+15 and read back as
    // 1524157763907940. Halving that gives 762078881953970, not the exact half, 762078881953971.
    QTest::newRow("diagonals 12345678 and 123456789") << period << u"rhombus"_s << u"12345678"_s
                                          << u"123456789"_s << u"1.52415776390794E+15"_s << u"762078881953970"_s;
    QTest::newRow("diagonals -6 and 8")   << period << u"rhombus"_s << u"-6"_s << u"8"_s << u"-48"_s << u"-24"_s;
    // Two empty boxes read as 0, and 0 * 0 / 2 is 0.
    QTest::newRow("empty diagonals")      << period << u"rhombus"_s << QString() << QString() << u"0"_s << u"0"_s;
    // 3 * 2.5 = 7.5 is written with a comma, read back, and halved to 3.75.
    QTest::newRow(", diagonals 3 and 2.5") << comma << u"rhombus"_s << u"3"_s << u"2.5"_s << u"7,5"_s << u"3,75"_s;
    QTest::newRow("Arabic 3 and 2.5")     << arabic << u"rhombus"_s << u"3"_s << u"2.5"_s << u"7\u066B5"_s
                                          << u"3\u066B75"_s;
    // clang-format on
}

void tst_Numbers::twoStepClicks()
{
    QFETCH(QString, format);
    QFETCH(QString, step);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);

    const NumberFormat regional = formatNamed(format);
    const bool perimeter = step == u"perimeter";
    // The boxes are read leniently under the regional format, as the first step does.
    const double a = numeric::lenientNumber(ui::utf16View(first), regional);
    const double b = numeric::lenientNumber(ui::utf16View(second), regional);
    // A fault in the first step is not caught and fails the row.
    const QString written = utf8(numeric::plainNumberText(perimeter ? numeric::checkedSum(a, b) : numeric::checkedProduct(a, b), regional));
    QCOMPARE(written, firstText);

    QString result;
    try {
        // The second step works on the value read back from the text, not on the first step's
        // double, so it sees the 15-digit rounding.
        const double back = numeric::readBackNumber(ui::utf16View(written), regional);
        result = utf8(
            numeric::plainNumberText(perimeter ? numeric::checkedSum(back, back) : numeric::checkedHalf(back), regional));
    } catch (const Fault& fault) {
        // Only an Overflow fault is expected here; a type mismatch would fail the comparison.
        QCOMPARE(fault.kind(), FaultKind::Overflow);
        result = u"overflow"_s;
    }
    QCOMPARE(result, secondText);
}

void tst_Numbers::faultNamesItsKind()
{
    // The what() texts are the same names that outcome() writes.
    QCOMPARE(QString::fromLatin1(Fault(FaultKind::TypeMismatch).what()), u"type mismatch"_s);
    QCOMPARE(QString::fromLatin1(Fault(FaultKind::Overflow).what()), u"overflow"_s);
}

// Over many doubles of every magnitude: each text holds the value rounded to
// 15 significant digits, every reading of it gives that rounded value back,
// and the two texts and the separators differ only where they should.
void tst_Numbers::textsReadBackAsRoundedValues()
{
    // A fixed seed makes every draw repeatable, and the failure message gives the seed and the
    // draw number.
    constexpr std::uint64_t kSeed = 20240611;
    std::mt19937_64 random(kSeed);
    std::uniform_real_distribution<double> school(-1e6, 1e6);
    std::uniform_int_distribution<int> places(0, 4);

    for (int i = 0; i < 100'000; ++i) {
        double value = 0;
        // Even draws use random bit patterns, redrawn until finite, so that subnormals, huge
        // values and both zeros all turn up.
        if (i % 2 == 0) {
            // Any finite double, by its bits.
            do {
                value = std::bit_cast<double>(random());
            } while (!std::isfinite(value));
        } else {
            // Lengths as a pupil types them, and their products.
            const double scale = std::pow(10.0, places(random));
            value = std::round(school(random) * scale) / scale;
            // Every fourth draw is a product of two such values.
            if (i % 4 == 1)
                value *= std::round(school(random) * scale) / scale;
        }

        const std::optional<double> rounded = roundedTo15Digits(value);
        // The text never has a minus on zero, so a rounded -0 is expected as 0. A rounding past
        // the largest double is expected as an overflow on reading.
        const QString expected = rounded ? exact(*rounded == 0 ? 0.0 : *rounded) : u"overflow"_s;
        const std::string plain = numeric::plainNumberText(value, kPeriod);
        const QString plainText = utf8(plain);
        QString failure;
        // Only the first mismatch is kept, so the message names the first check that broke, along
        // with the value and its text.
        auto check = [&](const QString& actual, const QString& wanted, const char* what) {
            if (failure.isEmpty() && actual != wanted)
                failure = u"%1: got %2, expected %3 (seed %4, draw %5, value %6, text %7)"_s.arg(
                    QLatin1String(what), actual, wanted, QString::number(kSeed), QString::number(i), exact(value),
                    plainText);
        };

        check(outcome([&] { return numeric::lenientNumber(ui::utf16View(plainText)); }), expected, "lenient reading");
        check(outcome([&] { return numeric::strictNumber(ui::utf16View(plainText), kPeriod); }), expected, "strict reading");

        // The plain text never holds a comma, because it has no grouping. Swapping its point
        // therefore gives the comma text exactly.
        QString commaText = plainText;
        commaText.replace(u'.', u',');
        check(utf8(numeric::plainNumberText(value, kComma)), commaText, "comma text");
        check(outcome([&] { return numeric::readBackNumber(ui::utf16View(commaText), kComma); }), expected, "comma read-back");
        check(outcome([&] { return numeric::lenientNumber(ui::utf16View(commaText), kComma); }), expected, "comma lenient");
        check(outcome([&] { return numeric::strictNumber(ui::utf16View(commaText), kComma); }), expected, "comma strict");

        QString arabicText = plainText;
        arabicText.replace(u'.', QChar(0x066B));
        check(utf8(numeric::plainNumberText(value, kArabic)), arabicText, "Arabic text");
        check(outcome([&] { return numeric::readBackNumber(ui::utf16View(arabicText), kArabic); }), expected, "Arabic read-back");
        // The lenient reading takes U+066B as a point even under the period format.
        check(outcome([&] { return numeric::lenientNumber(ui::utf16View(arabicText), kPeriod); }), expected, "Arabic lenient");
        check(outcome([&] { return numeric::strictNumber(ui::utf16View(arabicText), kArabic); }), expected, "Arabic strict");
        // The Arabic format's strict reading also takes a period as the point.
        check(outcome([&] { return numeric::strictNumber(ui::utf16View(plainText), kArabic); }), expected, "period strict in Arabic");

        const QString gap = utf8(numeric::signedGapNumberText(value));
        // Negative zero compares not less than 0, so it gets the blank too.
        check(gap, (value < 0 ? u""_s : u" "_s) + plainText, "signed-gap text");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

// Short texts of the characters that matter, in every order, each with a
// lone surrogate or a control character among them: every reading ends in
// a value or a fault, and the lenient reading agrees with how it reads with
// the blanks taken out first.
void tst_Numbers::readingsTakeAnyCodeUnits()
{
    constexpr std::uint64_t kSeed = 7;
    // The s suffix builds a std::u16string of the full length, so the embedded NUL stays in the
    // alphabet rather than ending it. The alphabet also holds both lone surrogates and U+FFFF.
    const std::u16string alphabet = u"0123456789\u0660\u0665\u06F9.,+-eEdHhOo&x \t\n\r\u00A0\u066B\u066C\u0000"
                                    u"\xD800\xDC00\uFFFF"s;
    std::mt19937_64 random(kSeed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Lengths start at 0, so the empty text is drawn as well.
    std::uniform_int_distribution<int> length(0, 24);

    for (int i = 0; i < 50'000; ++i) {
        std::u16string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        std::u16string withoutBlanks;
        // Only blank, tab and line feed are removed, since those are skipped within a number. CR
        // and the no-break space end a number, so they must stay.
        for (const char16_t c : text)
            if (c != u' ' && c != u'\t' && c != u'\n')
                withoutBlanks += c;

        const QString context = u"seed %1, draw %2, text %3"_s.arg(kSeed).arg(i).arg(codeUnits(text));
        const QString lenient = outcome([&] { return numeric::lenientNumber(text); });
        // The lenient reading ends only in a value or an overflow, never in a type mismatch.
        QVERIFY2(lenient != u"type mismatch"_s, qPrintable(context));
        QVERIFY2(lenient == outcome([&] { return numeric::lenientNumber(withoutBlanks); }), qPrintable(context));
        // Without a group separator in it, a number the strict reading takes
        // is one the lenient reading takes whole.
        const QString strict = outcome([&] { return numeric::strictNumber(text, kPeriod); });
        // Under the period format a comma is a group separator to the strict reading but ends the
        // lenient one, so texts with a comma are left out.
        if (strict != u"type mismatch"_s && text.find(u',') == std::u16string::npos)
            QVERIFY2(strict == lenient, qPrintable(context));
        // These results are discarded. The calls only have to return or throw a Fault, since
        // anything else escapes outcome and fails the test.
        outcome([&] { return numeric::strictNumber(text, kArabic); });
        outcome([&] { return numeric::readBackNumber(text, kComma); });
        outcome([&] { return numeric::lenientNumber(text, kArabic); });
    }
}

// Runs the slots without creating an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
