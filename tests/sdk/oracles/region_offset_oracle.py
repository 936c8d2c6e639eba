#!/usr/bin/env python3
"""Areas of regions whose outline is moved by a distance, exactly with sympy,
written as floats.

Each record: the case name, the distance, the number of faces left and the
area of each face. Closed forms: Steiner's formula A + P d + pi d^2 for the
outward offset of a convex region (square 10 x 10, disc of radius 2, the
lens of two unit discs whose centres lie 1 apart: A = 2 pi/3 - sqrt(3)/2,
P = 4 pi/3); (10 - 2 d)^2 and pi (r + d)^2 inwards. A dumbbell (two squares
4 x 4 joined by a corridor 2 long and 1 wide, at mid height) moved in by 1
falls apart into two faces: each the square [1, 3]^2 and the bump at its
mouth, the points of x > 3, 1.5 < y < 2.5 at least 1 from both corners
(4, 1.5) and (4, 2.5): the integral of 1 - 2 sqrt(1 - (x - 4)^2) over
3 < x < 4 - sqrt(3)/2.
Run: /usr/bin/python3 tests/sdk/oracles/region_offset_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/region_offset_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
pi = sp.pi
x = sp.symbols("x", real=True)


def f(value):
    return float(sp.N(value, 30))


rows = []


def row(name, distance, areas):
    rows.append((name, f(distance), len(areas)) + tuple(f(a) for a in areas) + (float("nan"),) * (2 - len(areas)))


def steiner(area, perimeter, d):
    return area + perimeter * d + pi * d**2


row("square 10 out 1", 1, [steiner(100, 40, 1)])
row("square 10 out 2.5", R(5, 2), [steiner(100, 40, R(5, 2))])
row("square 10 in 1", -1, [(10 - 2) ** 2])
row("square 10 in 4.5", R(-9, 2), [(10 - 9) ** 2])
row("disc 2 out 0.5", R(1, 2), [pi * R(5, 2) ** 2])
row("disc 2 in 1.5", R(-3, 2), [pi * R(1, 2) ** 2])
lens_area = 2 * pi / 3 - sp.sqrt(3) / 2
row("lens out 0.25", R(1, 4), [steiner(lens_area, 4 * pi / 3, R(1, 4))])
bump = sp.integrate(1 - 2 * sp.sqrt(1 - (x - 4) ** 2), (x, 3, 4 - sp.sqrt(3) / 2))
row("dumbbell in 1", -1, [4 + bump, 4 + bump])

write_table("region_offsets.txt", SOURCE, rows)
