#!/usr/bin/env python3
"""Expected snap points of shapes: quadrants under a turned UCS and centroids.

snap_quadrants.txt: name, UCS angle (degrees), then the four quadrant
points (x, y) of the unit circle at the origin after they are turned onto
the UCS axes, from sympy's exact cosines and sines.

snap_centroids.txt: name, source, vertices "x,y,bulge;..." of a closed
polyline, centroid x, y. Polygons of straight sides come from shapely
(GEOS); polygons with bulge arcs from sympy's exact area integrals (Green's
theorem over each straight side and circular arc).
Run: /usr/bin/python3 tests/snap/oracles/shapes_oracle.py
"""
import math
import os
import sys

import sympy
from shapely.geometry import Polygon

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/snap/oracles/shapes_oracle.py"


def quadrants(name, degrees):
    fields = [name, degrees]
    for k in range(4):
        angle = sympy.Rational(degrees + 90 * k) * sympy.pi / 180
        fields += [float(sympy.cos(angle)), float(sympy.sin(angle))]
    return tuple(fields)


write_table("snap_quadrants.txt", SOURCE, [
    quadrants("ucs turned 30", 30),
    quadrants("ucs turned 45", 45),
    quadrants("ucs turned -60", -60),
    quadrants("ucs turned 135", 135),
])


def vertex_text(vertices):
    return ";".join(f"{float(x)!r},{float(y)!r},{float(b)!r}" for x, y, b in vertices)


def shapely_row(name, points):
    centroid = Polygon(points).centroid
    return (name, "shapely", vertex_text([(float(x), float(y), 0.0) for x, y in points]), centroid.x, centroid.y)


PHI, CX, CY, R = sympy.symbols("phi cx cy r", real=True)
_X = CX + R * sympy.cos(PHI)
_Y = CY + R * sympy.sin(PHI)
# Antiderivatives along a circle, once: of x dy - y dx, x^2 dy and -y^2 dx.
ARC_INTEGRALS = [sympy.integrate(sympy.expand(f), PHI) for f in (
    _X * sympy.diff(_Y, PHI) - _Y * sympy.diff(_X, PHI),
    _X * _X * sympy.diff(_Y, PHI),
    -_Y * _Y * sympy.diff(_X, PHI))]


def side_integrals(p, q, bulge):
    """Exact integrals of x dy - y dx, x^2 dy and -y^2 dx along one side."""
    (x0, y0), (x1, y1) = p, q
    if bulge == 0:
        return (x0 * y1 - x1 * y0,
                (y1 - y0) * (x0 * x0 + x0 * x1 + x1 * x1) / 3,
                -(x1 - x0) * (y0 * y0 + y0 * y1 + y1 * y1) / 3)
    # The arc's included angle is 4 atan(bulge), counterclockwise about a
    # centre left of the chord for a positive bulge, clockwise about one
    # right of it for a negative one.
    sweep = 4 * sympy.atan(bulge)
    chord = sympy.sqrt((x1 - x0) ** 2 + (y1 - y0) ** 2)
    radius = chord / (2 * sympy.sin(sympy.Abs(sweep) / 2))
    apothem = sympy.sign(bulge) * radius * sympy.cos(sweep / 2)
    cx = (x0 + x1) / 2 - (y1 - y0) / chord * apothem
    cy = (y0 + y1) / 2 + (x1 - x0) / chord * apothem
    start = sympy.atan2(y0 - cy, x0 - cx)
    values = {CX: cx, CY: cy, R: radius}
    return tuple(f.subs(values).subs(PHI, start + sweep) - f.subs(values).subs(PHI, start) for f in ARC_INTEGRALS)


def exact_row(name, vertices):
    exact = [(sympy.sympify(x), sympy.sympify(y), sympy.sympify(b)) for x, y, b in vertices]
    area2 = mx = my = 0
    for i, (x, y, b) in enumerate(exact):
        nxt = exact[(i + 1) % len(exact)]
        a, ix, iy = side_integrals((x, y), (nxt[0], nxt[1]), b)
        area2 += a
        mx += ix
        my += iy
    area = area2 / 2
    cx = sympy.N(mx / (2 * area), 30)
    cy = sympy.N(my / (2 * area), 30)
    return (name, "sympy", vertex_text(vertices), float(cx), float(cy))


def star(n, inner, outer):
    return [((outer if i % 2 == 0 else inner) * math.cos(math.pi * i / n),
             (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / n)) for i in range(2 * n)]


write_table("snap_centroids.txt", SOURCE, [
    shapely_row("rectangle 10 x 4", [(0, 0), (10, 0), (10, 4), (0, 4)]),
    shapely_row("L-shape", [(0, 0), (6, 0), (6, 2), (2, 2), (2, 5), (0, 5)]),
    shapely_row("L-shape far away", [(1000, 2000), (1006, 2000), (1006, 2002), (1002, 2002), (1002, 2005),
                                     (1000, 2005)]),
    shapely_row("star of 40 points", [(3 + x, -2 + y) for x, y in star(40, 2.0, 5.0)]),
    exact_row("half disc", [(-1, 0, 0), (1, 0, 1)]),
    exact_row("circular segment of 90 degrees", [(1, 0, sympy.tan(sympy.pi / 16)), (0, 1, 0)]),
    exact_row("slot with two round ends", [(0, 0, 0), (4, 0, 1), (4, 2, 0), (0, 2, 1)]),
    exact_row("square with a bulge inwards", [(0, 0, 0), (2, 0, 0), (2, 2, 0), (0, 2, sympy.Rational(-1, 2))]),
])
