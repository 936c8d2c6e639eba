#!/usr/bin/env python3
"""Where FacetModeler segments and contours meet, for FMIntersectTest.

Each record: a case name, the two operands (a text "x y bulge" for each
vertex, parted by ';', and whether the contour is closed; a segment is an open
contour of two vertices, and the first operand is compared against itself
when the second is "self"), and the expected records "type x y [x2 y2]"
parted by ';' (1 a point, 2 a stretch from the first point to the second);
against itself, the records that remain when the record of the contour's
ends is dropped.
Straight pieces are met by GEOS (shapely's intersection, with linemerge for
stretches); circular arcs by sympy, solving the circle equations exactly and
keeping the roots on both arcs.
Run: /usr/bin/python3 tests/sdk/oracles/fm_intersect_oracle.py (Debian python3-shapely, python3-sympy)
"""
import os
import sys

import shapely
import shapely.geos
import sympy as sp
from shapely.geometry import LineString
from shapely.ops import linemerge

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/fm_intersect_oracle.py (shapely %s, GEOS %s, sympy %s)" % (
    shapely.__version__, shapely.geos.geos_version_string, sp.__version__)
x, y = sp.symbols("x y", real=True)


def text(vertices):
    return ";".join("%r %r %r" % (float(a), float(b), float(c)) for a, b, c in vertices)


def geos_points(a, b):
    g = LineString(a).intersection(LineString(b))
    if g.is_empty:
        return []
    if g.geom_type == "Point":
        return [("1", g.x, g.y)]
    merged = linemerge(g) if g.geom_type == "MultiLineString" else g
    c = list(merged.coords)
    return [("2", c[0][0], c[0][1], c[-1][0], c[-1][1])]


def arc_of(p0, p1, bulge):
    """Centre, radius, start angle and sweep of a bulge arc, exactly."""
    p0, p1, b = [sp.nsimplify(v) for v in p0], [sp.nsimplify(v) for v in p1], sp.nsimplify(bulge)
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    k = (1 - b**2) / (4 * b)
    c = (mx - dy * k, my + dx * k)
    return c, sp.sqrt((p0[0] - c[0]) ** 2 + (p0[1] - c[1]) ** 2), 4 * sp.atan(b), p0


def on_arc(arc, p):
    c, r, sweep, p0 = arc
    a0 = sp.atan2(p0[1] - c[1], p0[0] - c[0])
    a = sp.atan2(p[1] - c[1], p[0] - c[0])
    turn = sp.N((a - a0) if sweep > 0 else (a0 - a), 40) % sp.N(2 * sp.pi, 40)
    return turn <= abs(sp.N(sweep, 40)) + 1e-30 or turn >= sp.N(2 * sp.pi, 40) - 1e-30


def arc_points(circle_eqs, arcs, line=None):
    sols = sp.solve(circle_eqs, [x, y], dict=True)
    out = []
    for s in sols:
        p = (s[x], s[y])
        if all(on_arc(a, p) for a in arcs) and (line is None or line(p)):
            out.append(("1", p[0], p[1]))
    return out


rows = []


def add(name, a, a_closed, b, b_closed, expected):
    fields = []
    for rec in expected:
        fields.append(" ".join([rec[0]] + [repr(float(sp.N(v, 30))) for v in rec[1:]]))
    rows.append((name, text(a), a_closed, b if isinstance(b, str) else text(b), b_closed, ";".join(fields)))


def seg(p, q, bulge=0):
    return [(p[0], p[1], bulge), (q[0], q[1], 0)]


add("lines cross", seg((0, 0), (4, 4)), False, seg((0, 4), (4, 0)), False,
    geos_points([(0, 0), (4, 4)], [(0, 4), (4, 0)]))
add("parallel lines", seg((0, 0), (4, 0)), False, seg((0, 1), (4, 1)), False,
    geos_points([(0, 0), (4, 0)], [(0, 1), (4, 1)]))
add("collinear overlap", seg((0, 0), (4, 0)), False, seg((2, 0), (6, 0)), False,
    geos_points([(0, 0), (4, 0)], [(2, 0), (6, 0)]))
add("touch at an end", seg((0, 0), (2, 0)), False, seg((2, 0), (2, 3)), False,
    geos_points([(0, 0), (2, 0)], [(2, 0), (2, 3)]))

upper = arc_of((2, 0), (-2, 0), 1)
circle0 = x**2 + y**2 - 4
pts = arc_points([circle0, y - sp.Rational(1, 2)], [upper], line=lambda p: -3 <= p[0] <= 3)
add("line crosses an arc", seg((-3, 0.5), (3, 0.5)), False, seg((2, 0), (-2, 0), 1), False,
    sorted(pts, key=lambda r: float(r[1])))
add("line tangent to an arc", seg((-3, 2), (3, 2)), False, seg((2, 0), (-2, 0), 1), False,
    arc_points([circle0, y - 2], [upper]))
right = arc_of((4, 0), (0, 0), 1)
add("arcs cross", seg((2, 0), (-2, 0), 1), False, seg((4, 0), (0, 0), 1), False,
    arc_points([circle0, (x - 2) ** 2 + y**2 - 4], [upper, right]))
add("arcs overlap", seg((2, 0), (-2, 0), 1), False, seg((0, 2), (0, -2), 1), False, [("2", 0, 2, -2, 0)])

square = [(0, 0, 0), (4, 0, 0), (4, 4, 0), (0, 4, 0)]
ring = [(4, 1, 1), (4, 3, 1)]
pts = []
for a in [arc_of((4, 1), (4, 3), 1), arc_of((4, 3), (4, 1), 1)]:
    pts += arc_points([(x - 4) ** 2 + (y - 2) ** 2 - 1, x - 4], [a], line=lambda p: 0 <= p[1] <= 4)
unique = sorted({(r[1], r[2]) for r in pts}, key=lambda p: float(p[1]))
add("square and ring meet at the ring's vertices", square, True, ring, True, [("1", *p) for p in unique])
add("stretch over two pieces each, once", [(0, 0, 0), (2, 0, 0), (4, 0, 0), (4, 3, 0)], False,
    [(1, 0, 0), (3, 0, 0), (5, 0, 0)], False,
    geos_points([(0, 0), (2, 0), (4, 0), (4, 3)], [(1, 0), (3, 0), (5, 0)]))
add("contour and segment", square, True, seg((-1, 2), (5, 2)), False,
    [r for p in [[(4, 0), (4, 4)], [(0, 4), (0, 0)]] for r in geos_points(p, [(-1, 2), (5, 2)])])
ring = [(0, 0), (4, 0), (4, 4), (0, 4), (0, 0)]
add("coincident squares, one stretch round", square, True, square, True, geos_points(ring, ring))


def self_crossings(vertices, closed):
    """GEOS's points of the pieces of a straight contour that do not follow
    one another (the last and the first follow one another when the contour
    is closed or its ends coincide), each once; where the ends meet is no
    crossing."""
    pts = [(a, b) for a, b, _ in vertices]
    pieces = [(pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts) if closed else len(pts) - 1)]
    pieces = [q for q in pieces if q[0] != q[1]]
    ring = closed or pts[0] == pts[-1]
    out = []
    for i in range(len(pieces)):
        for j in range(i + 2, len(pieces)):
            if ring and i == 0 and j == len(pieces) - 1:
                continue
            for r in geos_points(list(pieces[i]), list(pieces[j])):
                if r not in out:
                    out.append(r)
    return out


# Against itself: the crossings that remain when the record of the ends is
# dropped (the first of an open contour with its ends apart, the last of one
# whose ends coincide).
eight = [(0, 0, 0), (4, 4, 0), (4, 0, 0), (0, 4, 0)]
add("figure of eight against itself", eight, False, "self", False, self_crossings(eight, False))
add("closed bow tie against itself", eight, True, "self", False, self_crossings(eight, True))
eight_back = eight + [(0, 0, 0)]
add("figure of eight back at its start against itself", eight_back, False, "self", False,
    self_crossings(eight_back, False))
add("bow tie closed over its first vertex again against itself", eight_back, True, "self", False,
    self_crossings(eight_back, True))
zigzag = [(0, 0, 0), (6, 0, 0), (6, 2, 0), (2, -2, 0), (2, 3, 0), (5, -1, 0)]
add("zigzag crossing itself four times", zigzag, False, "self", False, self_crossings(zigzag, False))

write_table("fm_intersections.txt", SOURCE, rows)
