// SPDX-License-Identifier: GPL-2.0-or-later
// The lenient reading takes any text: it gives the value of the longest number
// at the start once blanks, tabs and line feeds are gone, and it can only stop
// with an overflow fault. The read-back of a result is the same reading with
// the regional separator as a second decimal point.

#include "reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = fuzz::unitsFromBytes(data, size);

    fuzz::requireReading(
        fuzz::referenceLenient(text), [&] { return numeric::lenientNumber(text); },
        "lenient reading", text);
    // With the period as regional separator the read-back is the lenient reading itself.
    for (const numeric::NumberFormat format : {numeric::NumberFormat{u'.', u','}, numeric::NumberFormat{u',', u'.'},
             numeric::NumberFormat{u'\u066B', u'\u066C'}}) {
        fuzz::requireReading(
            fuzz::referenceLenient(text, format.decimalSeparator),
            [&] { return numeric::readBackNumber(text, format); }, "read-back", text);
    }
    return 0;
}
