// SPDX-License-Identifier: GPL-2.0-or-later
// The strict reading: the whole text, blanks around it aside, is one number in
// the regional format, or the reading stops with a type-mismatch fault (an
// overflow fault beyond the double range). The first byte picks the format.

#include "reference.h"

#include <array>

namespace {

// Period and comma regions, one that groups with a no-break space, and the
// Arabic separators.
constexpr std::array<numeric::NumberFormat, 4> kFormats = {{
    {u'.', u','},
    {u',', u'.'},
    {u',', u'\u00A0'},
    {u'\u066B', u'\u066C'},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const numeric::NumberFormat format = kFormats[data[0] % kFormats.size()];
    const std::u16string text = fuzz::unitsFromBytes(data + 1, size - 1);

    const fuzz::Expected expected = fuzz::referenceStrict(text, format);
    fuzz::requireReading(
        expected, [&] { return numeric::strictNumber(text, format); }, "strict reading", text);

    // A number the strict reading takes in the period format is one the
    // lenient reading takes whole.
    if (format.decimalSeparator == u'.' && expected.kind == fuzz::Expected::Kind::Value
        && text.find(format.groupSeparator) == std::u16string::npos) {
        fuzz::requireReading(
            expected, [&] { return numeric::lenientNumber(text); }, "strict number read leniently",
            text);
    }
    return 0;
}
