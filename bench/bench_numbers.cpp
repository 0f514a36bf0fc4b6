// SPDX-License-Identifier: GPL-2.0-or-later
// Prints what the number rules cost beside what std::from_chars and
// std::to_chars cost on the same data in the same run. The ratio is the figure
// to watch: reading a long pasted text should stay within a small factor of
// from_chars on its digits, however long the text.

#include "numeric/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTextLength = 1 << 20;  // code units of a pasted text
constexpr int kNumbers = 1'000'000;
constexpr int kRounds = 9;

// Results are summed into this so that no measured call can be optimised away.
volatile double g_sink = 0;

struct Timings {
    double ours;
    double reference;
};

// The fastest of kRounds runs of each, in nanoseconds. The runs alternate, so
// that whatever else the machine is doing weighs on both alike.
template <typename Ours, typename Reference>
Timings fastest(Ours ours, Reference reference)
{
    auto nanoseconds = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    };
    Timings best{1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        best.ours = std::min(best.ours, nanoseconds(ours));
        best.reference = std::min(best.reference, nanoseconds(reference));
    }
    return best;
}

double fromChars(const std::string& ascii)
{
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

// A pasted text and the plain ASCII number with the same digits.
struct Pasted {
    const char* name;
    std::u16string text;
    std::string digits;
};

void reportReading(const char* reading, const Pasted& pasted, double (*read)(std::u16string_view))
{
    const auto [ours, reference] = fastest([&] { g_sink = g_sink + read(pasted.text); },
        [&] { g_sink = g_sink + fromChars(pasted.digits); });
    std::printf("%-8s %-34s %7.3f ns/char   from_chars %7.3f ns/digit   ratio %5.2f\n", reading, pasted.name,
        ours / double(pasted.text.size()), reference / double(pasted.digits.size()), ours / reference);
}

struct PastedTexts {
    Pasted run;
    Pasted arabic;
    Pasted blanks;
    Pasted commas;
};

PastedTexts pastedTexts()
{
    std::mt19937_64 random(1);
    std::uniform_int_distribution<int> digit(0, 9);

    // One long run of digits after "0.", so the value stays finite.
    Pasted run{"one run of 1 Mi digits", u"0.", "0."};
    while (run.text.size() < kTextLength) {
        const int d = digit(random);
        run.text += char16_t(u'0' + d);
        run.digits += char('0' + d);
    }

    // The same digits in Arabic-Indic script.
    Pasted arabic{"the same in Arabic-Indic digits", u"0.", run.digits};
    for (std::size_t i = 2; i < run.text.size(); ++i)
        arabic.text += char16_t(u'\u0660' + (run.text[i] - u'0'));

    // A number pasted from a document: digits in groups of three with a blank
    // or, for the strict reading, a comma between them. A million digits are
    // beyond the double range, so both readings scan it all and then fault,
    // as from_chars scans it all and reports it out of range.
    Pasted blanks{"digits grouped by blanks", u"", ""};
    Pasted commas{"digits grouped by commas", u"", ""};
    for (int group = 0; blanks.text.size() < kTextLength; ++group) {
        if (group > 0) {
            blanks.text += u' ';
            commas.text += u',';
        }
        for (int i = 0; i < 3; ++i) {
            const int d = group == 0 && i == 0 ? 1 + digit(random) % 9 : digit(random);
            blanks.text += char16_t(u'0' + d);
            commas.text += char16_t(u'0' + d);
            blanks.digits += char('0' + d);
        }
    }
    commas.digits = blanks.digits;
    return {run, arabic, blanks, commas};
}

double lenient(std::u16string_view text)
{
    try {
        return numeric::lenientNumber(text);
    } catch (const numeric::Fault&) {
        return -1;
    }
}

double strict(std::u16string_view text)
{
    try {
        return numeric::strictNumber(text, {u'.', u','});
    } catch (const numeric::Fault&) {
        return -1;
    }
}

void benchReadings()
{
    std::printf("Readings of a pasted text of %zu code units, beside std::from_chars on its digits\n", kTextLength);
    const auto texts = pastedTexts();
    reportReading("lenient", texts.run, lenient);
    reportReading("lenient", texts.arabic, lenient);
    reportReading("lenient", texts.blanks, lenient);
    reportReading("strict", texts.run, strict);
    reportReading("strict", texts.arabic, strict);
    reportReading("strict", texts.commas, strict);

    // A number and then prose: both readings stop where the number does.
    std::u16string prose = u"12 cm";
    while (prose.size() < kTextLength)
        prose += u" طول المستطيل length of the rectangle";
    const auto [lenientProse, strictProse] = fastest([&] { g_sink = g_sink + lenient(prose); }, [&] { g_sink = g_sink + strict(prose); });
    std::printf("%-43s lenient %7.1f ns in all   strict %7.1f ns in all\n", "12 cm, then 1 Mi of prose", lenientProse,
        strictProse);

    // Blanks are dropped lazily: a text that is almost all blanks costs one scan.
    std::u16string blanksOnly(kTextLength - 1, u' ');
    blanksOnly += u'7';
    const double ours = fastest([&] { g_sink = g_sink + lenient(blanksOnly); }, [] {}).ours;
    std::printf("lenient  %-34s %7.3f ns/char\n", "1 Mi blanks, then 7", ours / double(blanksOnly.size()));
}

// A million doubles: half of them lengths and areas as a pupil types them,
// half any finite double.
std::vector<double> numbers()
{
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> length(0, 1000);
    std::vector<double> values;
    values.reserve(kNumbers);
    while (values.size() < kNumbers) {
        if (values.size() % 2 == 0) {
            values.push_back(std::round(length(random) * 100) / 100 * std::round(length(random) * 10) / 10);
        } else {
            const double any = std::bit_cast<double>(random());
            if (std::isfinite(any))
                values.push_back(any);
        }
    }
    return values;
}

void benchTexts()
{
    std::printf("\nNumber texts of %d doubles, beside std::to_chars with 15 significant digits\n", kNumbers);
    const auto values = numbers();
    auto reference = [&] {
        std::size_t total = 0;
        std::array<char, 40> buffer{};
        for (const double value : values)
            total += std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14).ptr
                - buffer.data();
        g_sink = g_sink + double(total);
    };
    auto plain = [&] {
        std::size_t total = 0;
        for (const double value : values)
            total += numeric::plainNumberText(value, {u'\u066B', u'\u066C'}).size();
        g_sink = g_sink + double(total);
    };
    auto signedGap = [&] {
        std::size_t total = 0;
        for (const double value : values)
            total += numeric::signedGapNumberText(value).size();
        g_sink = g_sink + double(total);
    };
    const auto [plainTime, toChars] = fastest(plain, reference);
    const auto [gapTime, toCharsAgain] = fastest(signedGap, reference);
    std::printf("plain number text      %7.1f ns/number   to_chars %6.1f ns/number   ratio %5.2f\n",
        plainTime / kNumbers, toChars / kNumbers, plainTime / toChars);
    std::printf("signed-gap number text %7.1f ns/number   to_chars %6.1f ns/number   ratio %5.2f\n",
        gapTime / kNumbers, toCharsAgain / kNumbers, gapTime / toCharsAgain);
}

}  // namespace

int main()
{
    benchReadings();
    benchTexts();
    return 0;
}
