#!/usr/bin/env python3
"""Areas of whole regions whose faces are offset one by one and united, and
centroids of regions, exactly with sympy, written as floats.

region_face_offsets.txt, each record: the case name, the distance and the
area of the result. Steiner's formula A + P d + pi d^2 moves a convex outline
out (a square of side s by d: (s + 2 d)^2 - (4 - pi) d^2); a hole's outline
moves the other way, so a disc hole of radius r leaves pi (r - d)^2, a
square hole of side s (s - 2 d)^2 when d > 0. Two squares 4 x 4 one apart,
moved out by 1, overlap in the unit gap: under and above it the two rounded
corners of radius 1 whose centres lie 1 apart cover two quarter discs less
their common half lens, pi/2 - (pi/3 - sqrt(3)/4).

region_centroids.txt, each record: the case name, the area and the centroid
(x, y): sums of the parts' first moments over their areas.
Run: /usr/bin/python3 tests/regions/oracles/region_offset_centroid_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/regions/oracles/region_offset_centroid_oracle.py (sympy %s)" % sp.__version__
pi = sp.pi
R = sp.Rational


def f(value):
    return float(sp.N(value, 30))


def steiner(area, perimeter, d):
    return area + perimeter * d + pi * d**2


def square_out(side, d):
    return steiner(side**2, 4 * side, d)


offsets = [
    ("square 10", 1, square_out(10, 1)),
    ("square 10 less disc 2", 1, square_out(10, 1) - pi * (2 - 1) ** 2),
    ("square 10 less disc 2", -1, (10 - 2) ** 2 - pi * (2 + 1) ** 2),
    ("square 20 less square 10 with disc 2", 1, square_out(20, 1) - (10 - 2) ** 2 + pi * (2 + 1) ** 2),
    ("squares 10 apart", 1, 2 * square_out(10, 1)),
    ("squares 4 one apart", 1,
     11 * 4 + 2 * (4 + 4 + pi / 2 + (pi / 2 - (pi / 3 - sp.sqrt(3) / 4)))),
    ("disc 3", -1, pi * 2**2),
]
write_table("region_face_offsets.txt", SOURCE, [(n, f(d), f(a)) for n, d, a in offsets])


def combined(parts):
    """parts: (area, cx, cy), holes with a negative area."""
    area = sum(a for a, _, _ in parts)
    return area, sum(a * x for a, x, _ in parts) / area, sum(a * y for a, _, y in parts) / area


centroids = [
    ("L", combined([(4, 2, R(1, 2)), (2, R(1, 2), 2)])),
    ("square 10 less disc 2 at 7 5", combined([(100, 5, 5), (-4 * pi, 7, 5)])),
    ("discs 1 and 2 five apart", combined([(pi, 0, 0), (4 * pi, 5, 0)])),
]
write_table("region_centroids.txt", SOURCE, [(n, f(a), f(x), f(y)) for n, (a, x, y) in centroids])
