// SPDX-License-Identifier: GPL-2.0-or-later
// The lenient reading takes any text: it gives the value of the longest number
// at the start once blanks, tabs and line feeds are gone, and it can only stop
// with an overflow fault. Besides the period and the Arabic decimal separator
// it takes the regional one as the decimal point; the read-back of a result is
// the same reading.

#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = fuzz::unitsFromBytes(data, size);

    fuzz::requireReading(
        fuzz::referenceLenient(text), [&] { return numeric::lenientNumber(text); },
        "lenient reading", text);
    for (const numeric::NumberFormat format : {numeric::NumberFormat{u'.', u','}, numeric::NumberFormat{u',', u'.'},
             numeric::NumberFormat{u'\u066B', u'\u066C'}, numeric::NumberFormat{u'-', u','}}) {
        const fuzz::Expected expected = fuzz::referenceLenient(text, format);
        fuzz::requireReading(
            expected, [&] { return numeric::lenientNumber(text, format); }, "regional lenient reading", text);
        fuzz::requireReading(
            expected, [&] { return numeric::readBackNumber(text, format); }, "read-back", text);
    }
    return 0;
}
