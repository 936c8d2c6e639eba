#!/usr/bin/env python3
"""Areas and lengths of FacetModeler Booleans, for FMProfile2DBoolTest.

Each record: a case name; the operation ("union" of the region contours, or
"outside": the parts of the line contours outside the region, keeping or
dropping what runs along its border); the region contours and the line
contours, each "o:" (open) or "c:" (closed) and its vertices "x y bulge
metadata" parted by ';', contours parted by '|'; then the expected area of
the union, or the total length of the parts kept; and the number of
contours of the result.
The values are closed forms evaluated by sympy: inclusion and exclusion with
the lens of two discs (r1^2 acos((d^2+r1^2-r2^2)/(2 d r1)) + r2^2 acos(...)
- sqrt((-d+r1+r2)(d+r1-r2)(d-r1+r2)(d+r1+r2))/2), triangles and rectangles
with fractions, arc lengths from the angles where circles meet.
Run: /usr/bin/python3 tests/sdk/oracles/fm_bool_oracle.py (Debian python3-sympy)
"""
import os
import sys
from fractions import Fraction

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/fm_bool_oracle.py (sympy %s)" % sp.__version__
rows = []


def contour(vertices, closed=True):
    return ("c:" if closed else "o:") + ";".join("%r %r %r %d" % (float(x), float(y), float(b), m)
                                                 for x, y, b, m in vertices)


def contours(*items):
    return "|".join(items)


def rect(x0, y0, x1, y1, meta=0):
    return contour([(x0, y0, 0, meta), (x1, y0, 0, meta + 1 if meta else 0),
                    (x1, y1, 0, meta + 2 if meta else 0), (x0, y1, 0, meta + 3 if meta else 0)])


def disc(cx, cy, r, meta=0):
    # Two half circles, counter-clockwise (bulge 1).
    return contour([(cx + r, cy, 1, meta), (cx - r, cy, 1, meta + 1 if meta else 0)])


def lens(r1, r2, d):
    r1, r2, d = sp.nsimplify(r1), sp.nsimplify(r2), sp.nsimplify(d)
    return (r1**2 * sp.acos((d**2 + r1**2 - r2**2) / (2 * d * r1))
            + r2**2 * sp.acos((d**2 + r2**2 - r1**2) / (2 * d * r2))
            - sp.sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)) / 2)


def value(v):
    return float(sp.N(v, 30))


def union(name, regions, area, count):
    rows.append((name, "union", regions, "", 1, value(area), count))


def outside(name, region, lines, keep_border, length, count):
    rows.append((name, "outside", region, lines, 1 if keep_border else 0, value(length), count))


union("two 10x10 squares 5,5 apart", contours(rect(0, 0, 10, 10), rect(5, 5, 15, 15)), Fraction(175), 1)
union("two unit discs 1 apart", contours(disc(0, 0, 1), disc(1, 0, 1)), 2 * sp.pi - lens(1, 1, 1), 1)
union("unit disc and the 2x2 square at its centre", contours(disc(0, 0, 1), rect(0, 0, 2, 2)),
      4 + sp.pi - sp.pi / 4, 1)
union("disc of radius 2 and unit disc 2 apart", contours(disc(0, 0, 2), disc(2, 0, 1)),
      4 * sp.pi + sp.pi - lens(2, 1, 2), 1)
# A rectangle with half discs at its ends (bulge 1 on the short sides).
stadium = [(0, 0, 0, 0), (4, 0, 1, 0), (4, 2, 0, 0), (0, 2, 1, 0)]
union("stadium and itself 2 along", contours(contour(stadium), contour([(x + 2, y, b, m) for x, y, b, m in stadium])),
      Fraction(6 * 2) + sp.pi, 1)
union("frame of four bars keeps its hole",
      contours(rect(0, 0, 10, 2), rect(0, 8, 10, 10), rect(0, 0, 2, 10), rect(8, 0, 10, 10)), Fraction(100 - 36), 2)
union("clockwise square counts as its area", contour([(0, 0, 0, 0), (0, 3, 0, 0), (3, 3, 0, 0), (3, 0, 0, 0)]),
      Fraction(9), 1)
# Lobes that touch at a point are one contour through it twice.
union("figure of eight is its two loops", contour([(0, 0, 0, 0), (4, 4, 0, 0), (4, 0, 0, 0), (0, 4, 0, 0)]),
      Fraction(8), 1)
union("squares touching at a corner in one contour",
      contour([(0, 0, 0, 0), (1, 0, 0, 0), (1, 1, 0, 0), (2, 1, 0, 0), (2, 2, 0, 0), (1, 2, 0, 0), (1, 1, 0, 0),
               (0, 1, 0, 0)]), Fraction(2), 1)
union("duplicate points and a zero-length piece drop out",
      contour([(0, 0, 0, 0), (0, 0, 0, 0), (5, 0, 0, 0), (5, 5, 0, 0), (5, 5, 0, 0), (0, 5, 0, 0)]), Fraction(25), 1)
union("disjoint discs stay apart", contours(disc(0, 0, 1), disc(5, 0, 2)), 5 * sp.pi, 2)
# Quarter arcs (bulge tan 22.5 degrees) about (6,9) and (4,9) meet back to
# back at (5,9): the notch between them is 2 (1 - pi/4).
Q = float(sp.sqrt(2) - 1)
notched_square = contour([(0, 0, 0, 0), (10, 0, 0, 0), (10, 10, 0, 0), (6, 10, Q, 0), (5, 9, Q, 0), (4, 10, 0, 0),
                          (0, 10, 0, 0)])
union("square notched by two arcs meeting back to back", notched_square, 98 + sp.pi / 2, 1)
# The rectangle [-1,13]x[-1,6] with rounded corners of radius 1 and a notch
# of two quarter arcs about (7,5) and (5,5) that meet back to back at (6,5).
notched_rounded = contour([(12, 6, 0, 0), (7, 6, Q, 0), (6, 5, Q, 0), (5, 6, 0, 0), (0, 6, Q, 0), (-1, 5, 0, 0),
                           (-1, 0, Q, 0), (0, -1, 0, 0), (5, -1, 0, 0), (7, -1, 0, 0), (12, -1, Q, 0), (13, 0, 0, 0),
                           (13, 5, Q, 0)])
union("rounded rectangle notched by arcs meeting back to back", notched_rounded,
      98 - (4 - sp.pi) - (2 - sp.pi / 2), 1)
# Another region over the cusp: a square over the whole notch, and one over
# its tip only, which covers the notch up to y = 9.5 (the notch is
# 2 - 2 sqrt(1 - (y - 9)^2) wide at y): 1 - sqrt(3)/4 - pi/6 of it.
tip_of_notch = 1 - sp.sqrt(3) / 4 - sp.pi / 6
union("notched square joined with a square over the notch", contours(notched_square, rect(3, 8, 7, 12)),
      Fraction(108), 1)
union("notched square joined with a square over the tip of the notch",
      contours(notched_square, rect(sp.Rational(9, 2), 8, sp.Rational(11, 2), sp.Rational(19, 2))),
      98 + sp.pi / 2 + tip_of_notch, 1)


def turned(vertices):
    # Turned by the rotation (3/5, 4/5) and moved: the same areas, and arcs
    # whose centres no double holds.
    return [(sp.Rational(3, 5) * x - sp.Rational(4, 5) * y + sp.Rational(401, 4),
             sp.Rational(4, 5) * x + sp.Rational(3, 5) * y - sp.Rational(81, 2), b, m) for x, y, b, m in vertices]


def rect_vertices(x0, y0, x1, y1):
    return [(x0, y0, 0, 0), (x1, y0, 0, 0), (x1, y1, 0, 0), (x0, y1, 0, 0)]


notched_vertices = [(0, 0, 0, 0), (10, 0, 0, 0), (10, 10, 0, 0), (6, 10, Q, 0), (5, 9, Q, 0), (4, 10, 0, 0),
                    (0, 10, 0, 0)]
union("turned notched square alone", contour(turned(notched_vertices)), 98 + sp.pi / 2, 1)
union("turned notched square joined with a square over the notch",
      contours(contour(turned(notched_vertices)), contour(turned(rect_vertices(3, 8, 7, 12)))), Fraction(108), 1)
union("turned notched square joined with a square over the tip of the notch",
      contours(contour(turned(notched_vertices)),
               contour(turned(rect_vertices(sp.Rational(9, 2), 8, sp.Rational(11, 2), sp.Rational(19, 2))))),
      98 + sp.pi / 2 + tip_of_notch, 1)
def rotated(vertices, degrees):
    # Turned about (3, -2) by an angle whose sine no double holds: each
    # vertex rounds on its own, so the circles through the rounded ends
    # need not be tangent at the cusp.
    c, s = sp.cos(sp.pi * degrees / 180), sp.sin(sp.pi * degrees / 180)
    return [(3 + c * (x - 3) - s * (y + 2), -2 + s * (x - 3) + c * (y + 2), b, m) for x, y, b, m in vertices]


for degrees in (10, 25, 40, 55, 70, 85, 110, 160, 200, 290):
    union("notched square turned by %d degrees joined with a square over the notch" % degrees,
          contours(contour(rotated(notched_vertices, degrees)), contour(rotated(rect_vertices(3, 8, 7, 12), degrees))),
          Fraction(108), 1)
    union("notched square turned by %d degrees joined with a square over the tip" % degrees,
          contours(contour(rotated(notched_vertices, degrees)),
                   contour(rotated(rect_vertices(sp.Rational(9, 2), 8, sp.Rational(11, 2), sp.Rational(19, 2)),
                                   degrees))),
          98 + sp.pi / 2 + tip_of_notch, 1)
# A slot whose line runs down x = 5 to (5,8) and whose quarter arc about
# (6,8) comes back from there: the slot is 2 - pi/4.
slotted = contour([(0, 0, 0, 0), (10, 0, 0, 0), (10, 10, 0, 0), (6, 10, 0, 0), (6, 9, Q, 0), (5, 8, 0, 0),
                   (5, 10, 0, 0), (0, 10, 0, 0)])
union("square slotted by a line and an arc meeting back to back", slotted, 98 + sp.pi / 4, 1)
union("slotted square joined with a square over the slot", contours(slotted, rect(4, 7, 7, 11)), Fraction(103), 1)
slotted_vertices = [(0, 0, 0, 0), (10, 0, 0, 0), (10, 10, 0, 0), (6, 10, 0, 0), (6, 9, Q, 0), (5, 8, 0, 0),
                    (5, 10, 0, 0), (0, 10, 0, 0)]
for degrees in (20, 65, 130, 250, 335):
    union("slotted square turned by %d degrees joined with a square over the slot" % degrees,
          contours(contour(rotated(slotted_vertices, degrees)), contour(rotated(rect_vertices(4, 7, 7, 11), degrees))),
          Fraction(103), 1)

outside("segment through a unit disc", disc(0, 0, 1), contour([(-3, 0, 0, 5), (3, 0, 0, 6)], False), True,
        Fraction(4), 2)
outside("line across a square with a hole (even-odd)", contours(rect(0, 0, 10, 10), rect(3, 3, 7, 7)),
        contour([(-5, 5, 0, 7), (15, 5, 0, 8)], False), True, Fraction(5 + 4 + 5), 3)
# The half circle of radius 2 about the origin (from (2,0) through (0,2))
# meets the circle of radius 1.5 about (0,2) where y = 23/16.
theta = sp.asin(sp.Rational(23, 32))
outside("half circle outside a disc on its top", disc(0, 2, sp.Rational(3, 2)),
        contour([(2, 0, 1, 9), (-2, 0, 0, 10)], False), True, 4 * theta, 2)
outside("line along the border kept", rect(0, 0, 2, 2), contour([(0, 0, 0, 11), (4, 0, 0, 12)], False), True,
        Fraction(4), 1)
outside("line along the border dropped", rect(0, 0, 2, 2), contour([(0, 0, 0, 11), (4, 0, 0, 12)], False), False,
        Fraction(2), 1)
outside("closed circle around a disc kept whole", disc(0, 0, 1), disc(0, 0, 3, 20), True, 6 * sp.pi, 1)
outside("closed square cut once stays one run through its start", rect(1, -1, 3, 1), rect(-2, -2, 2, 2, 30), True,
        Fraction(14), 1)
outside("line wholly inside is gone", rect(0, 0, 10, 10), contour([(1, 1, 0, 1), (9, 9, 0, 1)], False), True,
        Fraction(0), 0)
outside("line inside a region whose border turns back at a vertex is gone", notched_rounded,
        contour([(0, 1, 0, 1), (5, 1, 0, 1)], False), True, Fraction(0), 0)
# At y = 9.5 the notch runs between the arcs, |x - 5| > 1 - sqrt(3)/2 off both.
outside("line through the notch between arcs meeting back to back", notched_square,
        contour([(3, 9.5, 0, 2), (7, 9.5, 0, 2)], False), True, 2 - sp.sqrt(3), 1)
outside("half circle around a square stays whole", rect(-1, -1, 1, 1), contour([(-2, 0, 1, 40), (2, 0, 0, 41)], False), True,
        # Radius 2 about the centre of a square of half side 1: outside all along.
        2 * sp.pi, 1)

write_table("fm_bool.txt", SOURCE, rows)
