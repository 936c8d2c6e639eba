#!/usr/bin/env python3
"""Volumes of the solid toolkit's extrusions, revolutions, sweeps, Booleans
walls and a corner, exactly with sympy, written as floats.

Each record: the case name and the volume (a length for the corner). Closed forms: the prism area
times height, Pappus (2 pi times the centroid's distance from the axis
times the area) for turned profiles, pi r^2 l for a swept circle, and the
ring pi ((r + w/2)^2 - (r - w/2)^2) h of a wall about a circle.
Run: /usr/bin/python3 tests/solids/oracles/solid_toolkit_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/solids/oracles/solid_toolkit_oracle.py (sympy %s)" % sp.__version__
pi = sp.pi
R = sp.Rational


def pappus(distance, area):
    return 2 * pi * distance * area


def ring(r_in, r_out, h):
    return pi * (r_out**2 - r_in**2) * h


rows = [
    # A 10 x 10 square at the origin by 5.
    ("square 10 by 5", 500),
    # A circle of radius 2 by 3.
    ("circle r2 by 3", pi * 2**2 * 3),
    # A tapered square: the frustum of a pyramid, sides 10 and 10 - 2 h tan a.
    # Here h = 5 and tan a = 1/2: top side 5; prismatoid h (A1 + A2 + sqrt(A1 A2)) / 3.
    ("square 10 by 5 tapered", R(5, 3) * (100 + 25 + 50)),
    # The 2 x 2 square x in [1, 3], y in [0, 2] turned about the Y axis: 16 pi;
    # its hole, the unit square about (2, 1): 4 pi.
    ("square turned", pappus(2, 4)),
    ("square with a hole turned", pappus(2, 4) - pappus(2, 1)),
    # Two such squares side by side, x in [1, 3] and [5, 7]: 16 pi + 48 pi.
    ("two squares turned", pappus(2, 4) + pappus(6, 4)),
    # A unit circle about (3, 0) turned about the Y axis: the torus 2 pi^2 R r^2.
    ("circle turned", pappus(3, pi)),
    # A unit circle swept along a line of length 5.
    ("circle swept 5", pi * 5),
    # A 10 x 10 x 5 box minus a cylinder of radius 2 through it.
    ("box minus cylinder", 500 - pi * 4 * 5),
    # The walls about a circle of radius 5, width 2, height 6.
    ("wall centred", ring(5 - 1, 5 + 1, 6)),
    ("wall inside", ring(5 - 2, 5, 6)),
    ("wall outside", ring(5, 5 + 2, 6)),
    # Any other justification: between the offsets by minus and plus the width.
    ("wall about both offsets", ring(5 - 2, 5 + 2, 6)),
    # The walls along an open line of length 10, width 1, height 3: one side,
    # or the width to each side.
    ("line wall one side", 10 * 1 * 3),
    ("line wall both sides", 10 * 2 * 3),
    # The wall about a 10 x 10 square, width 1, centred, height 2: the
    # mitred outlines are squares of sides 11 and 9.
    ("square wall centred", (11**2 - 9**2) * 2),
    # The mitred corner of a centred wall of width 1 at a right angle lies
    # w / (2 sin(theta / 2)) from the joint.
    ("mitre of a right corner", 1 / (2 * sp.sin(pi / 4))),
    # A straight path of 10^3 vertices, 999 steps of 0.1, width 1 to each
    # side, height 1.
    ("long path wall", R(999, 10) * 2 * 1),
]

write_table("solid_toolkit.txt", SOURCE, [(name, float(sp.N(value, 30))) for name, value in rows])
