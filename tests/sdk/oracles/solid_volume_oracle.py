#!/usr/bin/env python3
"""Volumes, centroids and surface areas of the solids of Db3dSolidModelTest,
exactly with sympy, written as floats.

Each record: the case name, the volume, the centroid x y z and the surface
area ('nan' where the case does not check it). Closed forms: pi r^2 h,
pi h (R^2 + R r + r^2) / 3 with the centroid of a frustum, 4 pi r^3 / 3,
2 pi^2 R r^2, the prismatoid h (A1 + A2 + sqrt(A1 A2)) / 3, Pappus for a
profile turned or swept about an axis, and sympy's integrals over the
solid in cylindrical coordinates where a centroid is asked.
Run: /usr/bin/python3 tests/sdk/oracles/solid_volume_oracle.py
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/sdk/oracles/solid_volume_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
pi = sp.pi
NAN = float("nan")
rho, phi, y, z, t = sp.symbols("rho phi y z t", real=True)


def f(value):
    return float(sp.N(value, 30))


def frustum(h, r0, r1):
    """Volume and centroid height (from the base) of a circular frustum."""
    volume = pi * h * (r0**2 + r0 * r1 + r1**2) / 3
    zbar = h * (r0**2 + 2 * r0 * r1 + 3 * r1**2) / (4 * (r0**2 + r0 * r1 + r1**2))
    return volume, zbar


def turned_rectangle(x0, x1, y0, y1, angle):
    """The rectangle x0..x1 by y0..y1 of the XY plane turned about the world Y
    axis by angle: a point (rho, y) goes to (rho cos phi, y, -rho sin phi)."""
    jac = rho
    volume = sp.integrate(jac, (rho, x0, x1), (y, y0, y1), (phi, 0, angle))
    mx = sp.integrate(rho * sp.cos(phi) * jac, (rho, x0, x1), (y, y0, y1), (phi, 0, angle))
    my = sp.integrate(y * jac, (rho, x0, x1), (y, y0, y1), (phi, 0, angle))
    mz = sp.integrate(-rho * sp.sin(phi) * jac, (rho, x0, x1), (y, y0, y1), (phi, 0, angle))
    return volume, mx / volume, my / volume, mz / volume


rows = []


def row(name, volume, centroid=(NAN, NAN, NAN), area=NAN):
    rows.append((name, f(volume)) + tuple(c if isinstance(c, float) else f(c) for c in centroid)
                + ((area if isinstance(area, float) else f(area)),))


# Cubes: 2 x 2 x 2 about the origin, the other one moved by (1, 0, 0).
# The prism of a 10 x 10 square at the origin, height 5.
row("prism 10x10x5", 500, (5, 5, R(5, 2)), 2 * 100 + 4 * 50)
row("box 2x3x4", 24, (0, 0, 0), 2 * (6 + 8 + 12))
row("cylinder r1.5 h4", pi * R(9, 4) * 4, (0, 0, 0), 2 * pi * R(9, 4) + 2 * pi * R(3, 2) * 4)
v, zb = frustum(3, 2, 1)
row("frustum h3 R2 r1", v, (0, 0, zb - R(3, 2)))
v, zb = frustum(3, 2, 0)
row("cone h3 R2", v, (0, 0, zb - R(3, 2)), pi * 4 + pi * 2 * sp.sqrt(4 + 9))
# Elliptical sections: the circular frustum of radii 2 and 1 stretched by 1/2.
v, zb = frustum(2, 2, 1)
row("elliptic frustum h2 a2 b1 top1", v / 2, (0, 0, zb - 1))
row("sphere r2", R(4, 3) * pi * 8, (0, 0, 0), 4 * pi * 4)
# The circle of radius 1 about (3, 0, 0) turned about the world Y axis.
row("torus R3 r1", 2 * pi**2 * 3 * 1, (0, 0, 0), 4 * pi**2 * 3 * 1)
quarter = turned_rectangle(2, 3, 0, 1, pi / 2)
row("quarter turn of a unit square", quarter[0], quarter[1:])
row("turn of a unit square from a start angle", quarter[0])
# The square 10 x 10 extruded by 5 with tan(taper) = 1/5: the top is 8 x 8.
row("tapered prism", R(5, 3) * (100 + 64 + sp.sqrt(100 * 64)), (5, 5, NAN))
row("box with a cylindrical hole", 1000 - pi * 4 * 10, (0, 0, 0))
# 10 x 6 with vertical edges rounded by 1, height 2.
row("box with filleted vertical edges", 2 * (60 - (4 - pi) * 1), (5, 3, 1))
row("circle swept along a line", pi * R(1, 4) * 6)
# A quarter turn of radius 5 carries the centroid of the circle of radius 1/2.
row("circle swept along a quarter circle", pi * R(1, 4) * 5 * pi / 2)
row("union of overlapping cubes", 12, (R(1, 2), 0, 0), 2 * (3 * 2 + 3 * 2 + 2 * 2))
row("intersection of overlapping cubes", 4, (R(1, 2), 0, 0))
row("cube minus an overlapping cube", 4, (R(-1, 2), 0, 0))
row("cube with its top offset by 1/2", 10, (0, 0, R(1, 4)))

write_table("solid_volumes.txt", SOURCE, rows)
