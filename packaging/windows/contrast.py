#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Reads a screenshot of the real program under a contrast theme where its
layout puts the controls, as a pupil with low vision would need to see them:
every text at least 4.5 : 1 against its back (WCAG 1.4.3), every edge of a
box or button at least 3 : 1 against what is outside it and what is inside
(WCAG 1.4.11). Says each figure, and exits 1 if any falls short.

    contrast.py SHOT.PNG CHECK...

Each CHECK is "text NAME LEFT TOP WIDTH HEIGHT", "edge NAME ..." or "mark
NAME ..." (a focused button's focus mark, 3 : 1 against its face), with a
control's rectangle in the screenshot's pixels.
"""

import subprocess
import sys
from collections import Counter


def read(path):
    """The screenshot's pixels, as rows of (r, g, b), through ImageMagick."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # P6 width height maxval, each after blanks
        while ppm[at : at + 1].isspace():
            at += 1
        start = at
        while not ppm[at : at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    width, height = int(fields[1]), int(fields[2])
    data = ppm[at + 1 :]
    return [[tuple(data[(y * width + x) * 3 : (y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    x, y = luminance(a) + 0.05, luminance(b) + 0.05
    return max(x, y) / min(x, y)


def ring(image, left, top, width, height):
    """The pixels of a rectangle's one-pixel edge."""
    right, bottom = left + width - 1, top + height - 1
    pixels = [image[top][x] for x in range(left, right + 1)] + [image[bottom][x] for x in range(left, right + 1)]
    pixels += [image[y][left] for y in range(top + 1, bottom)] + [image[y][right] for y in range(top + 1, bottom)]
    return pixels


def commonest(pixels):
    return Counter(pixels).most_common(1)[0][0]


def name(colour):
    return "#%02x%02x%02x" % colour


def check_text(image, left, top, width, height):
    """The back is what most of the control shows inside its edge; the ink
    the colour that stands out most from it among those that more than a
    few pixels have, so that a stray pixel of the edge does not count."""
    inset = 3
    pixels = [image[y][x] for y in range(top + inset, top + height - inset) for x in range(left + inset, left + width - inset)]
    counts = Counter(pixels)
    back = counts.most_common(1)[0][0]
    inks = [colour for colour, count in counts.items() if colour != back and count >= 5]
    if not inks:
        return False, "shows no text on %s" % name(back)
    ink = max(inks, key=lambda colour: contrast(colour, back))
    ratio = contrast(ink, back)
    return ratio >= 4.5, "text %s on %s, %.2f : 1" % (name(ink), name(back), ratio)


def check_edge(image, left, top, width, height):
    """The inside is read clear of a focus mark, which a button has 3 to 4
    pixels inside its edge at 100 %."""
    edge = commonest(ring(image, left, top, width, height))
    outside = commonest(ring(image, left - 1, top - 1, width + 2, height + 2))
    inside = commonest(ring(image, left + 6, top + 6, width - 12, height - 12))
    against_outside, against_inside = contrast(edge, outside), contrast(edge, inside)
    return min(against_outside, against_inside) >= 3, "edge %s, against %s outside %.2f : 1, against %s inside %.2f : 1" % (
        name(edge), name(outside), against_outside, name(inside), against_inside)


def check_mark(image, left, top, width, height):
    """A focused button's mark, 3 pixels inside its edge at 100 %, against
    the face inside it."""
    mark = commonest(ring(image, left + 3, top + 3, width - 6, height - 6))
    face = commonest(ring(image, left + 6, top + 6, width - 12, height - 12))
    ratio = contrast(mark, face)
    return ratio >= 3, "focus mark %s on %s, %.2f : 1" % (name(mark), name(face), ratio)


def main():
    image = read(sys.argv[1])
    failed = 0
    for check in sys.argv[2:]:
        kind, what, *numbers = check.split()
        rect = [int(n) for n in numbers]
        passed, figures = {"text": check_text, "edge": check_edge, "mark": check_mark}[kind](image, *rect)
        print("  %s %s: %s%s" % (what, kind, figures, "" if passed else "  <- too faint"))
        failed += not passed
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
