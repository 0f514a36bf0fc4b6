#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Cuts the Arabic-Indic digits and the Arabic decimal and thousands signs out
of a Debian font into a face of their own, "Zelvani Digits", which the program
compiles in and puts between the Latin digits' face and the Arabic letters'
face: so that typed Arabic-Indic digits stand as tall as the Latin ones beside
them, while the letters keep their own face.

Usage: digitfont.py SOURCE.ttf METRICS.ttf OUTPUT.ttf
The source is Noto Sans Arabic (fonts-noto-core, SIL Open Font License 1.1);
its copyright and licence entries are kept in the output's name table.

The line a text is set on is as tall as the tallest ascent and the deepest
descent of all the faces it draws from. Noto Sans Arabic's reach far above
and below those of the Latin digits' face, so a box holding an Arabic-Indic
digit centred a taller line and drew its text high. The output takes the
vertical metrics of the face it stands beside (METRICS, Liberation Sans from
fonts-liberation2), scaled to its own units per em: a line of either script
is then the same line. The glyphs themselves are left as they are.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Zelvani Digits"
UNICODES = list(range(0x0660, 0x066D)) + list(range(0x06F0, 0x06FA))


def take_vertical_metrics(font, metrics_source):
    other = TTFont(metrics_source)
    ratio = font["head"].unitsPerEm / other["head"].unitsPerEm

    def scaled(value):
        return round(value * ratio)

    for field in ("ascent", "descent", "lineGap"):
        setattr(font["hhea"], field, scaled(getattr(other["hhea"], field)))
    os2, other_os2 = font["OS/2"], other["OS/2"]
    for field in ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent"):
        setattr(os2, field, scaled(getattr(other_os2, field)))
    # Which of the two sets a renderer prefers follows the other face too.
    use_typo_metrics = 1 << 7
    os2.fsSelection = (os2.fsSelection & ~use_typo_metrics) | (other_os2.fsSelection & use_typo_metrics)


def main(source, metrics_source, output):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.hinting = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    take_vertical_metrics(font, metrics_source)
    # A changed font goes by a name of its own, as the licence asks.
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: FAMILY, 3: f"{FAMILY} {style}", 4: f"{FAMILY} {style}",
             6: f"{FAMILY.replace(' ', '')}-{style}", 16: FAMILY, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names or record.nameID in (21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
