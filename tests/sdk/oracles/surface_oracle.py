#!/usr/bin/env python3
"""Areas of the surfaces of DbSurfaceTest and the volumes of the solids their
thickening makes, exactly with sympy, written as floats.

Each record: the case name, the surface's area, the thickness, the volume
thickened by half the thickness to either side, and the two volumes
thickened to one side (outside, then inside of a closed surface; 'nan'
where the case does not check them). Closed forms: 2 pi r h for a
cylinder's side, 4 pi^2 R r for a torus (Pappus), pi (R + r) s for a
frustum's side of slant s; a shell of thickness t about a cylinder's side
holds pi ((r + t/2)^2 - (r - t/2)^2) h = 2 pi r t h, about a torus 2 pi R
times the annulus pi ((r + t/2)^2 - (r - t/2)^2), about a flat piece its
area times t.
Run: /usr/bin/python3 tests/sdk/oracles/surface_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/surface_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
pi = sp.pi
NAN = float("nan")


def f(value):
    return value if isinstance(value, float) else float(sp.N(value, 30))


def annulus(r, t):
    return pi * ((r + t / 2) ** 2 - (r - t / 2) ** 2)


rows = []


def row(name, area, t, both, outside=NAN, inside=NAN):
    rows.append((name, f(area), f(t), f(both), f(outside), f(inside)))


# The circle of radius 2 about the origin moved by 3 along z.
r, h, t = 2, 3, R(1, 2)
row("circle extruded", 2 * pi * r * h, t, annulus(r, t) * h,
    pi * ((r + t) ** 2 - r**2) * h, pi * (r**2 - (r - t) ** 2) * h)
# The line from (0, 0, 0) to (4, 0, 0) moved by 2 along z: a 4 x 2 strip.
row("line extruded", 8, t, 8 * t, 8 * t, 8 * t)
# The circle of radius 1 about (3, 0, 0) in the XY plane turned fully about
# the world Y axis.
R0, r1, tt = 3, 1, R(1, 5)
row("circle revolved", 4 * pi**2 * R0 * r1, tt, 2 * pi * R0 * annulus(r1, tt))
# The circle of radius 1/2 run along the line from the origin to (0, 0, 6).
row("circle swept", 2 * pi * R(1, 2) * 6, R(1, 10), annulus(R(1, 2), R(1, 10)) * 6)
# The rectangle 4 x 3 as a flat surface.
row("rectangle plane", 12, t, 12 * t, 12 * t, 12 * t)
# Ruled between the circle of radius 1 at z = 0 and that of radius 2 at z = 3.
row("circles lofted", pi * (1 + 2) * sp.sqrt(1 + 9), NAN, NAN)

write_table("surface_measures.txt", SOURCE, rows)
