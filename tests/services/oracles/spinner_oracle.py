#!/usr/bin/env python3
"""Geometry of the busy indicator, computed with exact fractions so the
rendering tests do not check the code against itself: the clockwise span of
the percentage ring in sixteenths of a degree (progress x 3.6 degrees,
truncated), the centre and radius of the ring and the text box for a 150 x 150
spinner, and the size of a spinner dialog over parents of various sizes.

Writes data/text/spinner_arcs.txt, spinner_layout.txt (the widget's size,
the ring's centre and radius, the text and label boxes) and
spinner_dialogs.txt."""
import math
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

PROGRESS = ["0", "12.5", "42.9", "99.99", "100"]
PARENTS = [(124, 124), (120, 110), (300, 200), (130, 124), (124, 122), (124, 121), (100, 130), (125, 125)]
WIDGET = 150


def span16(progress):
    return -math.floor(Fraction(progress) * Fraction("3.6") * 16)


def dialog_size(width, height):
    w = width if width < 125 else 150
    h = height * 10 // 12 if height < 125 else 150
    if w < 101 or h < 101:
        return 100, 100
    return w, h


def main():
    source = "tests/services/oracles/spinner_oracle.py"
    write_table("spinner_arcs.txt", source, [(p, span16(p)) for p in PROGRESS])
    # The ring: a 75 x 75 box whose corner is 38 left of and 47 above the
    # whole-pixel centre; the text box 53 x 53 from 27 left and 36 above.
    c = WIDGET // 2
    ring_x, ring_y = c - 38, c - 47
    write_table("spinner_layout.txt", source, [(
        WIDGET, float(ring_x + Fraction(75, 2)), float(ring_y + Fraction(75, 2)), float(Fraction(75, 2)),
        c - 27, c - 36, 53, 53, 0, (80 + 18) // 2 + c - 48, 2 * c - 1, 95)])
    write_table("spinner_dialogs.txt", source, [(w, h) + dialog_size(w, h) for w, h in PARENTS])


if __name__ == "__main__":
    main()
