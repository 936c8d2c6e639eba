#!/usr/bin/env python3
"""Area properties of regions in a frame of their plane, for DbRegionAreaPropTest.

Each record: a case name, the boundary (a closed lightweight polyline "x y
bulge" per vertex parted by ';', or "circle cx cy r"), the frame (origin x y,
X axis x y; the Y axis is the X axis turned by 90 degrees), and the expected
perimeter, area, centroid x y, moments of inertia about the frame's X and Y
axes (the integrals of y^2 and x^2), the product (of x y) and the principal
moments about the centroid, smaller first ('nan' where the case does not
check it). Polygons: shapely (GEOS) for area and centroid, sympy's exact
polygon integrals (Green's theorem over the vertices in the frame) for the
moments; the bulged square adds sympy's exact circular segment (area
r^2/2 (t - sin t), centroid 4 r sin^3(t/2) / (3 (t - sin t)) from the centre).
Run: /usr/bin/python3 tests/sdk/oracles/area_prop_oracle.py
"""
import math
import os
import sys

import sympy as sp
from shapely.geometry import Polygon

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/area_prop_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
NAN = float("nan")


def to_frame(points, origin, xaxis):
    ox, oy = origin
    ux, uy = xaxis
    return [((x - ox) * ux + (y - oy) * uy, -(x - ox) * uy + (y - oy) * ux) for x, y in points]


def polygon_integrals(pts):
    """Exact area, centroid, integrals of y^2, x^2 and x y of a polygon."""
    a = cx = cy = ixx = iyy = ixy = 0
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        c = x0 * y1 - x1 * y0
        a += c
        cx += (x0 + x1) * c
        cy += (y0 + y1) * c
        ixx += (y0**2 + y0 * y1 + y1**2) * c
        iyy += (x0**2 + x0 * x1 + x1**2) * c
        ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c
    a = a / 2
    return a, cx / (6 * a), cy / (6 * a), ixx / 12, iyy / 12, ixy / 24


def principal(a, cx, cy, ixx, iyy, ixy):
    iuu, ivv, puv = ixx - a * cy**2, iyy - a * cx**2, ixy - a * cx * cy
    mean, half = (iuu + ivv) / 2, (iuu - ivv) / 2
    r = sp.sqrt(half**2 + puv**2)
    return mean - r, mean + r


rows = []


def add(name, boundary, origin, xaxis, values):
    rows.append((name, boundary, *[float(v) for v in origin], *[float(v) for v in xaxis],
                 *[float(sp.N(v, 30)) if not (isinstance(v, float) and math.isnan(v)) else v for v in values]))


def polygon_case(name, pts, origin=(0, 0), xaxis=(1, 0)):
    poly = Polygon(pts)
    local = to_frame([(R(x), R(y)) for x, y in pts], [R(c) for c in origin], [sp.nsimplify(c) for c in xaxis])
    a, cx, cy, ixx, iyy, ixy = polygon_integrals(local)
    assert abs(float(a) - poly.area) < 1e-12
    # shapely's centroid, carried into the frame, agrees with the exact one.
    gx, gy = to_frame([(poly.centroid.x, poly.centroid.y)], origin, xaxis)[0]
    assert abs(gx - float(cx)) < 1e-12 and abs(gy - float(cy)) < 1e-12
    p0, p1 = principal(a, cx, cy, ixx, iyy, ixy)
    boundary = ";".join("%r %r 0.0" % (float(x), float(y)) for x, y in pts)
    add(name, boundary, origin, xaxis, [poly.length, a, cx, cy, ixx, iyy, ixy, p0, p1])


rect = [(0, 0), (10, 0), (10, 4), (0, 4)]
polygon_case("rectangle 10 by 4", rect)
polygon_case("rectangle in a turned frame", rect, (1, 2), (0.6, 0.8))
polygon_case("L shape", [(0, 0), (6, 0), (6, 2), (2, 2), (2, 5), (0, 5)])
polygon_case("L shape in a turned frame", [(0, 0), (6, 0), (6, 2), (2, 2), (2, 5), (0, 5)], (-1, 3), (0.8, -0.6))

# A square with its top edge bulged out into a half circle of radius 2.
t = sp.pi
seg_area = R(4, 2) * (t - sp.sin(t))
seg_arm = 4 * 2 * sp.sin(t / 2) ** 3 / (3 * (t - sp.sin(t)))
area = 16 + seg_area
cy = (16 * 2 + seg_area * (4 + seg_arm)) / area
add("square with a bulged edge", "0.0 0.0 0.0;4.0 0.0 0.0;4.0 4.0 1.0;0.0 4.0 0.0", (0, 0), (1, 0),
    [12 + 2 * sp.pi, area, 2, cy, NAN, NAN, NAN, NAN, NAN])

# A circle of radius 2 about (1, 1).
a = 4 * sp.pi
add("circle", "circle 1.0 1.0 2.0", (0, 0), (1, 0),
    [4 * sp.pi, a, 1, 1, sp.pi * 4 + a, sp.pi * 4 + a, a, sp.pi * 4, sp.pi * 4])

write_table("region_area_props.txt", SOURCE, rows)
