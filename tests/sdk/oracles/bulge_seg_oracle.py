#!/usr/bin/env python3
"""Bulge pieces whose chords have rational length, exactly with fractions.

Each record: the case name; start x y, end x y, bulge; the centre x y and
radius (nan for a line); the middle point x y; the deviation (bulge times
half the chord); the distance d and the parallel's start x y and end x y;
the bulge of the half piece from t = 0 to 1/2 (nan where it is irrational).
For chord v and bulge b: centre = mid + perp(v) (1 - b^2) / (4 b), radius
|v| (1 + b^2) / (4 |b|), middle = mid - perp(v) b / 2 with perp(v) =
(-v.y, v.x); the parallel of an arc keeps the centre, its radius r - d for
b > 0 and r + d for b < 0 (left of the direction of travel for d > 0), a
line moves by d perp(v) / |v|; the half bulge is b / (1 + sqrt(1 + b^2)).
Run: /usr/bin/python3 tests/sdk/oracles/bulge_seg_oracle.py
"""
import os
import sys
from fractions import Fraction as F
from math import isqrt

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

NAN = float("nan")


def sqrt_exact(q):
    n, d = isqrt(q.numerator), isqrt(q.denominator)
    return F(n, d) if n * n == q.numerator and d * d == q.denominator else None


rows = []


def row(name, s, e, b, d):
    v = (e[0] - s[0], e[1] - s[1])
    length = sqrt_exact(v[0] ** 2 + v[1] ** 2)
    assert length is not None
    perp = (-v[1], v[0])
    mid = ((s[0] + e[0]) / 2, (s[1] + e[1]) / 2)
    middle = (mid[0] - perp[0] * b / 2, mid[1] - perp[1] * b / 2)
    deviation = b * length / 2
    if b == 0:
        centre, radius = (NAN, NAN), NAN
        shift = (perp[0] * d / length, perp[1] * d / length)
        ps, pe = (s[0] + shift[0], s[1] + shift[1]), (e[0] + shift[0], e[1] + shift[1])
        half = F(0)
    else:
        k = (1 - b * b) / (4 * b)
        centre = (mid[0] + perp[0] * k, mid[1] + perp[1] * k)
        radius = length * (1 + b * b) / (4 * abs(b))
        scale = (radius - d if b > 0 else radius + d) / radius
        ps = tuple(centre[i] + (s[i] - centre[i]) * scale for i in range(2))
        pe = tuple(centre[i] + (e[i] - centre[i]) * scale for i in range(2))
        root = sqrt_exact(1 + b * b)
        half = b / (1 + root) if root is not None else NAN
    values = [*s, *e, b, *centre, radius, *middle, deviation, d, *ps, *pe, half]
    rows.append((name,) + tuple(float(x) for x in values))


row("ccw arc on the x axis", (F(0), F(0)), (F(4), F(0)), F(1, 2), F(1, 2))
row("ccw arc on a 3-4-5 chord", (F(1), F(1)), (F(4), F(5)), F(3, 4), F(1, 2))
row("cw arc on a 3-4-5 chord", (F(1), F(1)), (F(4), F(5)), F(-3, 4), F(1, 2))
row("ccw half circle", (F(0), F(0)), (F(2), F(0)), F(1), F(-1, 4))
row("cw arc grown to the right", (F(0), F(0)), (F(0), F(6)), F(-1, 3), F(-2))
row("line on a 3-4-5 chord", (F(0), F(0)), (F(3), F(4)), F(0), F(1, 5))
row("line moved right", (F(2), F(1)), (F(-4), F(9)), F(0), F(-5, 2))

write_table("bulge_segments.txt", "tests/sdk/oracles/bulge_seg_oracle.py (fractions)", rows)
