#!/usr/bin/env python3
"""Where pairs of lines and circles meet in space and as the top view draws
them, for the intersection and apparent-intersection snaps.

snap_crossings.txt, one pair a record: name, then each operand as
"line x1 y1 z1 x2 y2 z2" or "circle cx cy cz r" (normal +Z) in two fields
(kind, blank-parted numbers), then the points where they meet in space and
the apparent points (seen along Z, lifted onto the first operand), each as
blank-parted "x y z" triples after their count.

Lines meet by exact rational arithmetic (fractions): the 2D crossing of the
two segments seen from the top, its parameters inside both, and the heights
of both at that crossing compared exactly. Circles meet by sympy's exact
solution of the projected equations. Random line pairs come from a fixed
seed, every other one through a point of its first line; the rest are the bad-input and touching cases.
Run: python3 tests/snap/oracles/crossings_oracle.py (needs sympy)
"""
import os
import random
import sys
from fractions import Fraction as F

import sympy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/snap/oracles/crossings_oracle.py"


def nums(values):
    return " ".join(repr(float(v)) for v in values)


def points_field(points):
    return [len(points), ";".join(nums(p) for p in points)]


def line_line(a, b):
    """(in space, apparent on a) for segments a and b."""
    p, d = [F(v) for v in a[:3]], [F(a[3 + i]) - F(a[i]) for i in range(3)]
    q, e = [F(v) for v in b[:3]], [F(b[3 + i]) - F(b[i]) for i in range(3)]
    den = d[0] * e[1] - d[1] * e[0]
    if den == 0:
        return [], []
    rx, ry = q[0] - p[0], q[1] - p[1]
    t = (rx * e[1] - ry * e[0]) / den
    s = (rx * d[1] - ry * d[0]) / den
    if not (0 <= t <= 1 and 0 <= s <= 1):
        return [], []
    on_a = [p[i] + t * d[i] for i in range(3)]
    on_b = [q[i] + s * e[i] for i in range(3)]
    return ([on_a] if on_a[2] == on_b[2] else []), [on_a]


def circle_points(circle, other_eq, x, y):
    cx, cy, cz, r = [sympy.Rational(str(v)) for v in circle]
    sols = sympy.solve([(x - cx) ** 2 + (y - cy) ** 2 - r ** 2, other_eq], [x, y], dict=True)
    return sorted({(sympy.nsimplify(s[x]), sympy.nsimplify(s[y])) for s in sols if s[x].is_real and s[y].is_real},
                  key=lambda p: (float(p[0]), float(p[1])))


def circle_line(c, l):
    x, y = sympy.symbols("x y", real=True)
    x1, y1, z1, x2, y2, z2 = [sympy.Rational(str(v)) for v in l]
    eq = (x - x1) * (y2 - y1) - (y - y1) * (x2 - x1)
    app, space = [], []
    for px, py in circle_points(c, eq, x, y):
        t = (px - x1) / (x2 - x1) if x2 != x1 else (py - y1) / (y2 - y1)
        if not 0 <= t <= 1:
            continue
        z_line = z1 + t * (z2 - z1)
        app.append((px, py, sympy.Rational(str(c[2]))))
        if z_line == sympy.Rational(str(c[2])):
            space.append((px, py, z_line))
    return space, app


def circle_circle(a, b):
    x, y = sympy.symbols("x y", real=True)
    bx, by, bz, br = [sympy.Rational(str(v)) for v in b]
    if (a[0], a[1]) == (b[0], b[1]):
        return [], []
    pts = circle_points(a, (x - bx) ** 2 + (y - by) ** 2 - br ** 2, x, y)
    app = [(px, py, sympy.Rational(str(a[2]))) for px, py in pts]
    return (app if a[2] == b[2] else []), app


def row(name, first, second):
    kinds = {6: "line", 4: "circle"}
    k1, k2 = kinds[len(first)], kinds[len(second)]
    if k1 == "line" and k2 == "line":
        space, app = line_line(first, second)
    elif k1 == "circle" and k2 == "line":
        space, app = circle_line(first, second)
    else:
        space, app = circle_circle(first, second)
    return tuple([name, k1, nums(first), k2, nums(second)] + points_field(space) + points_field(app))


rows = []
rng = random.Random(64)
for k in range(24):
    a = [rng.randint(-20, 20) for _ in range(6)]
    b = [rng.randint(-20, 20) for _ in range(6)]
    if k % 2 == 0:
        # Through a point of the first, so that the drawings cross.
        t = rng.randint(1, 9) / 10
        m = [a[i] + t * (a[3 + i] - a[i]) for i in range(2)]
        v = [rng.randint(-9, 9) or 1 for _ in range(2)]
        b = [m[0] - v[0], m[1] - v[1], b[2], m[0] + 2 * v[0], m[1] + 2 * v[1], b[5]]
    if k % 3 == 0:
        a[2] = a[5] = b[2] = b[5] = 0
    elif k % 3 == 1:
        a[2] = a[5] = 0
        b[2] = b[5] = 5
    rows.append(row(f"random lines {k}", a, b))
rows += [
    row("lines crossing in space", [0, 0, 0, 10, 0, 0], [5, -5, 0, 5, 5, 0]),
    row("skew lines crossing in the drawing", [0, 0, 0, 10, 0, 0], [5, -5, 3, 5, 5, 3]),
    row("tilted skew lines", [0, 0, 0, 10, 0, 10], [5, -5, 0, 5, 5, 0]),
    row("parallel lines", [0, 0, 0, 10, 0, 0], [0, 1, 0, 10, 1, 0]),
    row("lines meeting at an end", [0, 0, 0, 10, 0, 0], [10, 0, 0, 10, 5, 0]),
    row("line crossing a circle", [20, 0, 0, 2], [15, 0, 0, 25, 0, 0]),
    row("line tangent to a circle", [20, 0, 0, 2], [15, 2, 0, 25, 2, 0]),
    row("line missing a circle", [20, 0, 0, 2], [15, 3, 0, 25, 3, 0]),
    row("raised circle over a line", [20, 0, 3, 2], [15, 1, 0, 25, 1, 0]),
    row("crossing circles", [0, 0, 0, 5], [6, 0, 0, 5]),
    row("touching circles", [0, 0, 0, 2], [5, 0, 0, 3]),
    row("concentric circles", [0, 0, 0, 2], [0, 0, 0, 3]),
    row("circles at two heights", [0, 0, 0, 5], [6, 0, 4, 5]),
]
write_table("snap_crossings.txt", SOURCE, rows)
