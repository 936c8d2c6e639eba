#!/usr/bin/env python3
"""Object-snap points of entities in closed form, for DbOsnapTest.

Each record: a case name, the entity kind and its numbers, the snap mode
(OdDb::OsnapMode), the pick point, the last point, the view (0: the
identity world-to-eye matrix, 1: the eye turned about X with cos 3/5 and
sin 4/5, so that the view runs along (0, 4/5, 3/5)), and the expected points.
Lines, circles and arcs are solved exactly with sympy (perpendicular feet,
tangent points from a point, quadrants by the arbitrary-axis rule, bulge
middles); ellipses and the quadratic Bezier spline through the half-angle
substitution (a polynomial in tan(t/2) or in t) and sympy's real roots; the
middles of elliptical and spline arcs by mpmath quadrature of the speed and
findroot on the arc length.
Run: /usr/bin/python3 tests/sdk/oracles/osnap_oracle.py
"""
import os
import sys

import mpmath
import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

mpmath.mp.dps = 40
SOURCE = "tests/sdk/oracles/osnap_oracle.py (sympy %s)" % sp.__version__
R = sp.Rational
t, u = sp.symbols("t u", real=True)
VIEW = sp.Matrix([0, R(4, 5), R(3, 5)])

END, MID, CEN, NODE, QUAD, INS, PERP, TAN, NEAR, START = 1, 2, 3, 4, 5, 7, 8, 9, 10, 13


def v(*c):
    return sp.Matrix([sp.nsimplify(x) for x in c] + [0] * (3 - len(c)))


def arbitrary_axis(n):
    n = n / n.norm()
    if abs(n[0]) < R(1, 64) and abs(n[1]) < R(1, 64):
        ax = sp.Matrix([0, 1, 0]).cross(n)
    else:
        ax = sp.Matrix([0, 0, 1]).cross(n)
    ax = ax / ax.norm()
    return ax, n.cross(ax), n


def conic_point(c, a, b, th):
    return c + sp.cos(th) * a + sp.sin(th) * b


def in_range(th, t0, t1):
    k = sp.nsimplify(th - t0) % (2 * sp.pi)
    return sp.N(t0 + k, 30) <= sp.N(t1, 30) + 1e-25, t0 + k


def on_plane(last, c, n, view):
    d = VIEW if view else n
    s = (c - last).dot(n) / d.dot(n)
    return last + d * s


def circle_feet(c, a, b, r, last, mode, view, t0, t1, full):
    n = a.cross(b) / (a.cross(b)).norm()
    src = on_plane(last, c, n, view) if mode == TAN else last
    d = src - c
    da, db = d.dot(a) / r, d.dot(b) / r
    dist = sp.sqrt(da**2 + db**2)
    phi = sp.atan2(db, da)
    if mode == PERP:
        ths = [phi, phi + sp.pi]
    else:
        al = sp.acos(r / dist)
        ths = [phi - al, phi + al]
    out = []
    for th in ths:
        ok, th2 = in_range(th, t0, t1)
        if full or ok:
            out.append(conic_point(c, a, b, th2))
    return out


def weierstrass_roots(expr):
    """Real roots in t of a trigonometric polynomial, through tan(t/2) = u."""
    sub = expr.subs({sp.sin(t): 2 * u / (1 + u**2), sp.cos(t): (1 - u**2) / (1 + u**2)})
    num = sp.numer(sp.together(sp.expand(sub)))
    roots = [2 * mpmath.atan(mpmath.mpf(str(sp.N(x, 45)))) for x in sp.Poly(num, u).real_roots()]
    # t = pi is u = infinity: a root when the leading terms cancel.
    if abs(sp.N(expr.subs(t, sp.pi), 40)) < 1e-30:
        roots.append(mpmath.pi)
    return roots


def ellipse_feet(c, a, b, last, mode, view, t0, t1):
    p = conic_point(c, a, b, t)
    dp = p.diff(t)
    if mode == PERP:
        g = (p - last).dot(dp)
    else:
        n = a.cross(b)
        g = (p - on_plane(last, c, n / n.norm(), view)).cross(dp).dot(n)
    out = []
    for r in weierstrass_roots(sp.expand(g)):
        th = r % (2 * mpmath.pi)
        if th < t0 - 1e-30:
            th += 2 * mpmath.pi
        if t0 - 1e-30 <= th <= t1 + 1e-30:
            out.append(p.subs(t, sp.Float(th, 40)))
    return out


def length_mid(p, t0, t1):
    dp = [sp.lambdify(t, x, "mpmath") for x in p.diff(t)]
    speed = lambda s: mpmath.sqrt(sum(f(s) ** 2 for f in dp))  # noqa: E731
    total = mpmath.quad(speed, [t0, t1])
    s = mpmath.findroot(lambda x: mpmath.quad(speed, [t0, x]) - total / 2, (t0 + t1) / 2)
    return p.subs(t, sp.Float(s, 40))


def closest_along(a, d, pick, view):
    """The point of the line a + s d nearest the pick as seen along the view."""
    e = VIEW if view else sp.Matrix([0, 0, 1])
    # Minimise |a + s d - pick - w e| over s and w.
    s, w = sp.symbols("s w")
    f = a + s * d - pick - w * e
    sol = sp.solve([f.dot(d), f.dot(e)], [s, w])
    return a + sol[s] * d


rows = []


def add(name, kind, params, mode, pick, last, view, points, marker=0):
    flat = " ".join(repr(float(sp.N(x, 30))) for p in points for x in p)
    rows.append((name, kind, " ".join(repr(float(x)) for x in params), mode,
                 *[float(x) for x in pick], *[float(x) for x in last], view, len(points), flat, marker))


def distinct(points):
    """The points once each: a double root is one point."""
    out = []
    for p in points:
        if all(max(abs(sp.N(a - b, 30)) for a, b in zip(p, q)) > 1e-20 for q in out):
            out.append(p)
    return out


O = v(0, 0, 0)

# Line (0,0,0)-(8,6,0).
A, B = v(0, 0, 0), v(8, 6, 0)
line = ("line", [0, 0, 0, 8, 6, 0])
add("line end", *line, END, O, O, 0, [A, B])
add("line mid", *line, MID, O, O, 0, [(A + B) / 2])
add("line start", *line, START, O, O, 0, [A])
add("line perp foot", *line, PERP, O, v(1, 7, 0), 0, [A + (B - A) * ((v(1, 7, 0) - A).dot(B - A) / (B - A).dot(B - A))])
add("line perp off the segment", *line, PERP, O, v(-20, 0, 0), 0, [])
add("line near", *line, NEAR, v(5, 0, 0), O, 0, [closest_along(A, B - A, v(5, 0, 0), 0)])
add("line tangent", *line, TAN, O, v(1, 7, 0), 0, [])
add("line quadrant", *line, QUAD, O, O, 0, [])
diag = ("line", [0, 0, 0, 10, 10, 0])
add("line near along a turned view", *diag, NEAR, v(4, 3, 6), O, 1,
    [closest_along(O, v(10, 10, 0), v(4, 3, 6), 1)])

# Circles: in XY, about -Z and tilted; quadrants follow the arbitrary axes.
for name, c, r, n in [("circle", v(1, 2, 0), 5, v(0, 0, 1)), ("circle -Z", v(1, 2, 3), 2, v(0, 0, -1)),
                      ("circle tilted", v(0, 0, 0), 3, v(0, 3, 4))]:
    ax, ay, nn = arbitrary_axis(n)
    a, b = ax * r, ay * r
    ent = ("circle", [*c, r, *n])
    add(name + " quadrants", *ent, QUAD, O, O, 0, [conic_point(c, a, b, k * sp.pi / 2) for k in range(4)])
    add(name + " centre", *ent, CEN, O, O, 0, [c])
    add(name + " end", *ent, END, O, O, 0, [])
    add(name + " mid", *ent, MID, O, O, 0, [])
    last = c + ax * 3 + ay * 4 + nn * 2
    add(name + " perp", *ent, PERP, O, last, 0, circle_feet(c, a, b, r, last, PERP, 0, 0, 2 * sp.pi, True))
    far = c + ax * 13
    add(name + " tangent", *ent, TAN, O, far, 0, circle_feet(c, a, b, r, far, TAN, 0, 0, 2 * sp.pi, True))
c, r = v(0, 0, 0), 5
ent = ("circle", [0, 0, 0, 5, 0, 0, 1])
last = v(0, 13, 0) + VIEW * 10
add("circle tangent along a turned view", *ent, TAN, O, last, 1,
    circle_feet(c, v(5, 0, 0), v(0, 5, 0), 5, last, TAN, 1, 0, 2 * sp.pi, True))
add("circle tangent from inside", *ent, TAN, O, v(1, 1, 0), 0, [])

# Arc about the origin, radius 2, from 30 to 200 degrees.
s0, s1 = sp.pi / 6, sp.pi * 200 / 180
a, b = v(2, 0, 0), v(0, 2, 0)
arc = ("arc", [0, 0, 0, 2, float(s0), float(s1)])
add("arc end", *arc, END, O, O, 0, [conic_point(O, a, b, s0), conic_point(O, a, b, s1)])
add("arc mid", *arc, MID, O, O, 0, [conic_point(O, a, b, (s0 + s1) / 2)])
add("arc quadrants inside", *arc, QUAD, O, O, 0, [conic_point(O, a, b, sp.pi / 2), conic_point(O, a, b, sp.pi)])
add("arc perp", *arc, PERP, O, v(3, -3, 0), 0, circle_feet(O, a, b, 2, v(3, -3, 0), PERP, 0, s0, s1, False))
add("arc tangent", *arc, TAN, O, v(4, 0, 0), 0, circle_feet(O, a, b, 2, v(4, 0, 0), TAN, 0, s0, s1, False))
add("arc start", *arc, START, O, O, 0, [conic_point(O, a, b, s0)])

# Ellipse about (1,1,0), major (4,0,0), ratio 1/2: full and a quarter.
c, a, b = v(1, 1, 0), v(4, 0, 0), v(0, 2, 0)
full = ("ellipse", [1, 1, 0, 4, 0, 0, 0.5, 0, float(2 * sp.pi)])
add("ellipse quadrants", *full, QUAD, O, O, 0, [conic_point(c, a, b, k * sp.pi / 2) for k in range(4)])
add("ellipse centre", *full, CEN, O, O, 0, [c])
add("ellipse perp", *full, PERP, O, v(2, 2, 0), 0, ellipse_feet(c, a, b, v(2, 2, 0), PERP, 0, 0, 2 * mpmath.pi))
add("ellipse tangent", *full, TAN, O, v(7, 1, 0), 0, ellipse_feet(c, a, b, v(7, 1, 0), TAN, 0, 0, 2 * mpmath.pi))
add("ellipse tangent skew", *full, TAN, O, v(6, 5, 0), 0,
    ellipse_feet(c, a, b, v(6, 5, 0), TAN, 0, 0, 2 * mpmath.pi))
quarter = ("ellipse", [1, 1, 0, 4, 0, 0, 0.5, 0, float(sp.pi / 2)])
add("ellipse arc end", *quarter, END, O, O, 0, [conic_point(c, a, b, 0), conic_point(c, a, b, sp.pi / 2)])
add("ellipse arc mid by length", *quarter, MID, O, O, 0, [length_mid(conic_point(c, a, b, t), 0, mpmath.pi / 2)])
add("ellipse arc perp", *quarter, PERP, O, v(2, 2, 0), 0,
    ellipse_feet(c, a, b, v(2, 2, 0), PERP, 0, 0, mpmath.pi / 2))

# Lightweight polyline (0,0) -(4,0)- bulge 1 -(4,4): a line and a half circle.
poly = ("lwpolyline", [0, 0, 0, 4, 0, 1, 4, 4, 0])
ctr = v(4, 2, 0)
add("polyline end", *poly, END, O, O, 0, [v(0, 0, 0), v(4, 0, 0), v(4, 4, 0)])
add("polyline mid", *poly, MID, O, O, 0, [v(2, 0, 0), v(6, 2, 0)])
add("polyline centre", *poly, CEN, O, O, 0, [ctr])
add("polyline quadrants", *poly, QUAD, O, O, 0, [v(4, 0, 0), v(6, 2, 0), v(4, 4, 0)])
add("polyline perp", *poly, PERP, O, v(8, 2, 0), 0, [v(6, 2, 0)])
add("polyline tangent", *poly, TAN, O, v(4, 7, 0), 0,
    circle_feet(ctr, v(0, -2, 0), v(2, 0, 0), 2, v(4, 7, 0), TAN, 0, 0, sp.pi, False))

# The same as a 2D polyline; a 3D polyline and a leader of straight segments.
poly2 = ("polyline2d", [0, 0, 0, 4, 0, 1, 4, 4, 0])
add("2D polyline end", *poly2, END, O, O, 0, [v(0, 0, 0), v(4, 0, 0), v(4, 4, 0)])
add("2D polyline mid", *poly2, MID, O, O, 0, [v(2, 0, 0), v(6, 2, 0)])
add("2D polyline quadrants", *poly2, QUAD, O, O, 0, [v(4, 0, 0), v(6, 2, 0), v(4, 4, 0)])
poly3 = ("polyline3d", [0, 0, 0, 0, 0, 5, 5, 0, 5])
add("3D polyline end", *poly3, END, O, O, 0, [v(0, 0, 0), v(0, 0, 5), v(5, 0, 5)])
add("3D polyline mid", *poly3, MID, O, O, 0, [v(0, 0, R(5, 2)), v(R(5, 2), 0, 5)])
add("3D polyline perp", *poly3, PERP, O, v(3, 2, 1), 0, [v(0, 0, 1), v(3, 0, 5)])
lead = ("leader", [0, 0, 0, 3, 4, 0, 6, 4, 0])
add("leader end", *lead, END, O, O, 0, [v(0, 0, 0), v(3, 4, 0), v(6, 4, 0)])
add("leader mid", *lead, MID, O, O, 0, [v(R(3, 2), 2, 0), v(R(9, 2), 4, 0)])
add("leader perp", *lead, PERP, O, v(4, 0, 0), 0, [v(3, 4, 0) * R(12, 25), v(4, 4, 0)])

# The same polyline with a marker: only the marked segment answers (1 the
# line, 2 the half circle; 0 and markers beyond the segments all of them).
for name, mode, last, marker, points in [
        ("end", END, O, 1, [v(0, 0, 0), v(4, 0, 0)]), ("end", END, O, 2, [v(4, 0, 0), v(4, 4, 0)]),
        ("end", END, O, 3, [v(0, 0, 0), v(4, 0, 0), v(4, 4, 0)]), ("centre", CEN, O, 1, []),
        ("centre", CEN, O, 2, [ctr]), ("perp", PERP, v(8, 2, 0), 1, []), ("perp", PERP, v(8, 2, 0), 2, [v(6, 2, 0)]),
        ("mid", MID, O, 1, [v(2, 0, 0)])]:
    add("polyline %s of marker %d" % (name, marker), *poly, mode, O, last, 0, points, marker)
    add("2D polyline %s of marker %d" % (name, marker), *poly2, mode, O, last, 0, points, marker)
add("3D polyline perp of marker 2", *poly3, PERP, O, v(3, 2, 1), 0, [v(3, 0, 5)], 2)
add("leader perp of marker 1", *lead, PERP, O, v(4, 0, 0), 0, [v(3, 4, 0) * R(12, 25)], 1)

# Quadratic Bezier spline (0,0) (2,4) (4,0): P(t) = (4t, 8t(1-t)).
p = sp.Matrix([4 * t, 8 * t * (1 - t), 0])
spl = ("spline", [0, 0, 0, 2, 4, 0, 4, 0, 0])
add("spline end", *spl, END, O, O, 0, [p.subs(t, 0), p.subs(t, 1)])
add("spline mid by length", *spl, MID, O, O, 0, [length_mid(p, 0, 1)])
for name, mode, last in [("spline perp", PERP, v(2, 3, 0)), ("spline perp outside", PERP, v(5, 1, 0)),
                         ("spline tangent", TAN, v(6, 0, 0)), ("spline tangent from above", TAN, v(2, 5, 0))]:
    dp = p.diff(t)
    g = (p - last).dot(dp) if mode == PERP else (p - last).cross(dp)[2]
    roots = [x for x in sp.Poly(sp.expand(g), t).real_roots() if 0 <= x <= 1]
    add(name, *spl, mode, O, last, 0, [p.subs(t, x) for x in roots])

# Roots where the snap function only touches zero. The ellipse: from a point
# of its evolute (the centre of curvature at cos t = 3/5, sin t = 4/5) the
# foot there is a double root; from the centre of curvature of a vertex a
# triple one; a point on the ellipse is its own tangent point.
c, a, b = v(1, 1, 0), v(4, 0, 0), v(0, 2, 0)
evolute = c + v(R(12, 4) * R(27, 125), -R(12, 2) * R(64, 125))
add("ellipse perp from its evolute", *full, PERP, O, evolute, 0,
    distinct(ellipse_feet(c, a, b, evolute, PERP, 0, 0, 2 * mpmath.pi)))
add("ellipse perp from a vertex's centre of curvature", *full, PERP, O, v(4, 1, 0), 0,
    distinct(ellipse_feet(c, a, b, v(4, 1, 0), PERP, 0, 0, 2 * mpmath.pi)))
on_ellipse = c + a * R(3, 5) + b * R(4, 5)
add("ellipse tangent from a point on it", *full, TAN, O, on_ellipse, 0,
    distinct(ellipse_feet(c, a, b, on_ellipse, TAN, 0, 0, 2 * mpmath.pi)))

# The cubic Bezier spline (0,0) (1,2) (2,-1) (3,0), inflected at t = 5/9:
# tangent from a point on the inflection tangent (a double root), from the
# extension of its end tangent (a root on the end), perpendicular from the
# centre of curvature at t = 1/3 (a double root); none at a sample of the
# own snaps.
ctl = [v(0, 0, 0), v(1, 2, 0), v(2, -1, 0), v(3, 0, 0)]
p3 = sum(((sp.binomial(3, k) * t**k * (1 - t) ** (3 - k)) * ctl[k] for k in range(4)), sp.zeros(3, 1))
spl3 = ("spline3", [float(x) for q in ctl for x in q])
d3, dd3 = p3.diff(t), p3.diff(t, 2)
at = lambda e, x: e.subs(t, x)  # noqa: E731
curvature_centre = at(p3, R(1, 3)) + v(-at(d3, R(1, 3))[1], at(d3, R(1, 3))[0]) * (
    at(d3, R(1, 3)).dot(at(d3, R(1, 3))) / at(d3, R(1, 3)).cross(at(dd3, R(1, 3)))[2])
for name, mode, last in [("spline tangent from its inflection tangent", TAN, at(p3, R(5, 9)) + at(d3, R(5, 9)) * R(2, 3)),
                         ("spline tangent from its end's extension", TAN, at(p3, 1) + at(d3, 1) * R(1, 3)),
                         ("spline perp from a centre of curvature", PERP, curvature_centre)]:
    g = (p3 - last).dot(d3) if mode == PERP else (p3 - last).cross(d3)[2]
    roots = [x for x in sp.Poly(sp.expand(g), t).real_roots() if 0 <= x <= 1]
    add(name, *spl3, mode, O, last, 0, distinct([p3.subs(t, x) for x in roots]))

# Point, block reference, text, viewport, ray, xline.
add("point node", "point", [1, 2, 3], NODE, O, O, 0, [v(1, 2, 3)])
add("point end", "point", [1, 2, 3], END, O, O, 0, [])
add("insert insertion", "insert", [5, 5, 0], INS, O, O, 0, [v(5, 5, 0)])
add("insert end", "insert", [5, 5, 0], END, O, O, 0, [])
add("text insertion", "text", [2, 3, 0], INS, O, O, 0, [v(2, 3, 0)])
vp = ("viewport", [10, 10, 0, 4, 2])
add("viewport corners", *vp, END, O, O, 0, [v(8, 9, 0), v(12, 9, 0), v(12, 11, 0), v(8, 11, 0)])
add("viewport middles", *vp, MID, O, O, 0, [v(10, 9, 0), v(12, 10, 0), v(10, 11, 0), v(8, 10, 0)])
add("viewport centre", *vp, CEN, O, O, 0, [v(10, 10, 0)])
add("ray end", "ray", [1, 1, 0, 1, 0, 0], END, O, O, 0, [v(1, 1, 0)])
add("ray perp behind", "ray", [1, 1, 0, 1, 0, 0], PERP, O, v(-3, 5, 0), 0, [])
add("ray perp", "ray", [1, 1, 0, 1, 0, 0], PERP, O, v(3, 5, 0), 0, [v(3, 1, 0)])
add("xline perp", "xline", [1, 1, 0, 1, 0, 0], PERP, O, v(-3, 5, 0), 0, [v(-3, 1, 0)])
add("xline end", "xline", [1, 1, 0, 1, 0, 0], END, O, O, 0, [])

write_table("osnap_points.txt", SOURCE, rows)
