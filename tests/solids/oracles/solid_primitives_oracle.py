#!/usr/bin/env python3
"""Volumes of the primitive solids, exactly with sympy, written as floats.

Each record: the case name and the volume. Closed forms: the cylinder
pi r^2 h, the tube pi (R^2 - r^2) h, the regular prism of n sides about a
circumradius R, (1/2) n R^2 sin(2 pi / n) h, the sphere (4/3) pi r^3, the
box and the thin box of side 1e-4.
Run: /usr/bin/python3 tests/solids/oracles/solid_primitives_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/solids/oracles/solid_primitives_oracle.py (sympy %s)" % sp.__version__
pi = sp.pi
R = sp.Rational


def prism(n, radius, h):
    return R(1, 2) * n * radius**2 * sp.sin(2 * pi / n) * h


rows = [
    ("cylinder r2 h5", pi * 2**2 * 5),
    ("cylinder r1/2 h3", pi * R(1, 2)**2 * 3),
    ("pipe R3 r1 h4", pi * (3**2 - 1**2) * 4),
    ("pipe R2 r19/10 h1", pi * (2**2 - R(19, 10)**2) * 1),
    ("ngon 3 R2 h1", prism(3, 2, 1)),
    ("ngon 4 R1 h2", prism(4, 1, 2)),
    ("ngon 6 R3 h1/2", prism(6, 3, R(1, 2))),
    ("ngon 17 R1 h1", prism(17, 1, 1)),
    ("sphere r3", R(4, 3) * pi * 3**3),
    ("box 10 5 2", 10 * 5 * 2),
    ("flat box 10 5", 10 * 5 * R(1, 10000)),
]

write_table("solid_primitives.txt", SOURCE, [(name, float(sp.N(value, 30))) for name, value in rows])
