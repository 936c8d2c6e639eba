#!/usr/bin/env python3
"""Volumes of thickened surfaces, exactly with sympy, written as floats.

Each record: the case name and the volume. A band of width t about a circle
of radius r is the ring between r - t/2 and r + t/2, of area 2 pi r t; moved
a height h it holds 2 pi r t h. About the square of side s the band the SDK
makes keeps sharp corners: (s + t)^2 - (s - t)^2 = 4 s t; the band of region
offsets rounds the outer corners: (s + t)^2 - (4 - pi) (t/2)^2 - (s - t)^2.
An oblique extrusion or sweep holds the band's area times the height across
it; a band turned about an axis of its plane holds its area times the way
its centroid goes (Pappus), here the square's centre at 10 from the axis.
Run: /usr/bin/python3 tests/solids/oracles/surface_thicken_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/solids/oracles/surface_thicken_oracle.py (sympy %s)" % sp.__version__
pi = sp.pi
r, t, h, s = sp.symbols("r t h s", positive=True)

ring = sp.integrate(2 * pi * sp.Symbol("q"), (sp.Symbol("q"), r - t / 2, r + t / 2))
assert sp.simplify(ring - 2 * pi * r * t) == 0
sharp = (s + t) ** 2 - (s - t) ** 2
rounded = sharp - (4 - pi) * (t / 2) ** 2

rows = [
    ("extruded circle r 5 by 2 over 3", (ring * h).subs({r: 5, t: 2, h: 3})),
    ("revolved square 10 by 2 at 10 from the axis", (sharp * 2 * pi * 10).subs({s: 10, t: 2})),
    ("rebuilt square 10 by 2 over 3", (rounded * h).subs({s: 10, t: 2, h: 3})),
    ("rebuilt square 10 by 2 swept 6 high", (rounded * h).subs({s: 10, t: 2, h: 6})),
]
write_table("surface_thicken.txt", SOURCE, [(n, float(sp.N(v, 30))) for n, v in rows])
