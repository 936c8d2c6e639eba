#!/usr/bin/python3
"""Exact answers for the planar curve utilities, with sympy:

data/text/curve_splits.txt, one record a cut of a curve at a point of it:
    kind (line, circle, arc, ellipse), the curve's data, the point x y,
    the parameter of the point, the length of the first and second piece
  line: x0 y0 x1 y1; circle: cx cy r; arc: cx cy r start end;
  ellipse: cx cy a b start end (major axis along X, parameters in radians)

data/text/curve_meetings.txt, one record a pair of curves that meet:
    kind pair (line-circle, circle-circle, line-arc, arc-arc), the data of
    both curves as above, then the meeting points sorted by x then y as
    x y param1 param2 code1 code2 groups (code 1 at a curve's start, 2 at
    its end, else 0)
  Tangent pairs are made on purpose (one point each).

data/text/ellipse_curvatures.txt: a b t curvature, the curvature of the
ellipse a cos t, b sin t as |x'y'' - y'x''| / (x'^2 + y'^2)^1.5.

    /usr/bin/python3 tests/regions/oracles/curve_utilities_oracle.py
"""
import os
import sys

import sympy as sp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

R = sp.Rational
DIGITS = 30


def f(v):
    return float(sp.N(v, DIGITS))


def angle(y, x):
    """The angle of (x, y) in [0, 2pi)."""
    a = sp.atan2(y, x)
    return sp.simplify(a + 2 * sp.pi) if f(a) < 0 else a


def split_rows():
    rows = []
    # Lines: the parameter is the distance from the start.
    for (x0, y0, x1, y1, k) in [(0, 0, 10, 0, R(2, 5)), (1, 2, 4, 6, R(1, 3)), (-3, 7, 5, -8, R(9, 10))]:
        px, py = x0 + (x1 - x0) * k, y0 + (y1 - y0) * k
        length = sp.sqrt((x1 - x0) ** 2 + (y1 - y0) ** 2)
        rows.append(('line', ' '.join(repr(float(v)) for v in (x0, y0, x1, y1)), f(px), f(py), f(length * k),
                     f(length * k), f(length * (1 - k))))
    # Circles and arcs: points of rational coordinates on the circle.
    for (cx, cy, r, ux, uy) in [(0, 0, 1, 0, 1), (0, 0, 5, 3, 4), (2, -1, 5, -4, 3), (1, 1, 13, 5, -12),
                                (0, 0, 25, -7, -24)]:
        px, py = cx + ux, cy + uy
        t = angle(uy, ux)
        rows.append(('circle', ' '.join(repr(float(v)) for v in (cx, cy, r)), f(px), f(py), f(t), f(r * t),
                     f(r * (2 * sp.pi - t))))
    for (cx, cy, r, s, e, ux, uy) in [(0, 0, 5, 0, 3, 3, 4), (2, -1, 5, 2, 6, -4, -3), (0, 0, 13, 5, 7, 12, -5)]:
        t = angle(uy, ux)
        rows.append(('arc', ' '.join(repr(float(v)) for v in (cx, cy, r, s, e)), f(cx + ux), f(cy + uy), f(t),
                     f(r * (t - s)), f(r * (e - t))))
    # Ellipses: the point at parametric angle t, lengths by the arc integral.
    th = sp.symbols('th')
    for (cx, cy, a, b, s, e, t) in [(0, 0, 4, 2, 0, 2 * sp.pi, R(6, 5)), (1, 2, 5, 3, R(1, 2), 4, R(5, 2)),
                                    (-2, 0, 3, 1, 1, 6, R(13, 4))]:
        speed = sp.sqrt(a ** 2 * sp.sin(th) ** 2 + b ** 2 * sp.cos(th) ** 2)
        first = sp.Integral(speed, (th, s, t)).evalf(DIGITS)
        second = sp.Integral(speed, (th, t, e)).evalf(DIGITS)
        rows.append(('ellipse', ' '.join(repr(f(v)) for v in (cx, cy, a, b, s, e)), f(cx + a * sp.cos(t)),
                     f(cy + b * sp.sin(t)), f(t), float(first), float(second)))
    return rows


def line_param(line, p):
    x0, y0, x1, y1 = line
    length = sp.sqrt((x1 - x0) ** 2 + (y1 - y0) ** 2)
    return sp.sqrt((p[0] - x0) ** 2 + (p[1] - y0) ** 2) if length else 0


def code_of(start, end, p):
    if sp.simplify(start[0] - p[0]) == 0 and sp.simplify(start[1] - p[1]) == 0:
        return 1
    if sp.simplify(end[0] - p[0]) == 0 and sp.simplify(end[1] - p[1]) == 0:
        return 2
    return 0


def arc_ends(c):
    cx, cy, r = c[:3]
    s, e = (c[3], c[4]) if len(c) == 5 else (0, 2 * sp.pi)
    return (cx + r * sp.cos(s), cy + r * sp.sin(s)), (cx + r * sp.cos(e), cy + r * sp.sin(e))


def on_arc(c, t):
    if len(c) == 3:
        return True
    s, e = c[3], c[4]
    tt = t
    while f(tt) < f(s) - 1e-12:
        tt += 2 * sp.pi
    return f(tt) <= f(e) + 1e-12


def arc_param(c, p):
    cx, cy = c[:2]
    t = angle(p[1] - cy, p[0] - cx)
    if len(c) == 5 and f(t) < f(c[3]) - 1e-12:
        t += 2 * sp.pi
    return t


def meetings(kind1, c1, kind2, c2):
    x, y = sp.symbols('x y', real=True)
    eqs = []
    for kind, c in ((kind1, c1), (kind2, c2)):
        if kind == 'line':
            x0, y0, x1, y1 = c
            eqs.append(sp.Eq((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0), 0))
        else:
            eqs.append(sp.Eq((x - c[0]) ** 2 + (y - c[1]) ** 2, c[2] ** 2))
    out = []
    for sol in sp.solve(eqs, [x, y], dict=True):
        p = (sp.nsimplify(sp.simplify(sol[x])), sp.nsimplify(sp.simplify(sol[y])))
        if not (p[0].is_real and p[1].is_real):
            continue
        fields = []
        ok = True
        for kind, c in ((kind1, c1), (kind2, c2)):
            if kind == 'line':
                x0, y0, x1, y1 = c
                k = ((p[0] - x0) * (x1 - x0) + (p[1] - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2)
                if f(k) < -1e-12 or f(k) > 1 + 1e-12:
                    ok = False
                fields.append((line_param(c, p), code_of((x0, y0), (x1, y1), p)))
            else:
                t = arc_param(c, p)
                if not on_arc(c, t):
                    ok = False
                start, end = arc_ends(c)
                code = code_of(start, end, p) if len(c) == 5 else (1 if f(t) == 0 else 0)
                fields.append((t, code))
        if ok:
            out.append((f(p[0]), f(p[1]), f(fields[0][0]), f(fields[1][0]), fields[0][1], fields[1][1]))
    return sorted(out)


def meeting_rows():
    pairs = [
        ('line', (-10, 0, 10, 0), 'circle', (0, 0, 5)),             # through the centre
        ('line', (-10, 3, 10, 3), 'circle', (0, 0, 5)),             # a chord
        ('line', (-10, 5, 10, 5), 'circle', (0, 0, 5)),             # tangent
        ('line', (0, -7, 3, 4), 'circle', (1, 1, 5)),               # slanted
        ('line', (5, 0, 9, 0), 'circle', (0, 0, 5)),                # the line starts on it
        ('circle', (0, 0, 5), 'circle', (6, 0, 5)),                 # two points
        ('circle', (0, 0, 5), 'circle', (10, 0, 5)),                # touching outside
        ('circle', (0, 0, 5), 'circle', (2, 0, 3)),                 # touching inside
        ('circle', (1, 2, 13), 'circle', (6, 14, 13)),
        ('line', (-10, 4, 10, 4), 'arc', (0, 0, 5, R(1, 10), 3)),   # one of the two on the arc
        ('line', (0, 0, 10, 0), 'arc', (0, 0, 5, 0, 2)),            # at the arc's start
        ('arc', (0, 0, 5, 0, 3), 'arc', (6, 0, 5, 1, 4)),
        ('arc', (0, 0, 5, 0, sp.pi), 'arc', (10, 0, 5, sp.pi, 5)),  # tangent at both ends
    ]
    rows = []
    for kind1, c1, kind2, c2 in pairs:
        found = meetings(kind1, c1, kind2, c2)
        text = lambda c: ' '.join(repr(f(v)) for v in c)  # noqa: E731
        points = ' '.join(' '.join(repr(v) for v in m) for m in found)
        rows.append((kind1 + '-' + kind2, text(c1), text(c2), points))
    return rows


def curvature_rows():
    t = sp.symbols('t', real=True)
    rows = []
    for a, b in [(4, 2), (5, 3), (3, 1), (2, 2)]:
        x, y = a * sp.cos(t), b * sp.sin(t)
        k = sp.Abs(sp.diff(x, t) * sp.diff(y, t, 2) - sp.diff(y, t) * sp.diff(x, t, 2)) / \
            (sp.diff(x, t) ** 2 + sp.diff(y, t) ** 2) ** R(3, 2)
        for tv in [0, R(1, 3), 1, sp.pi / 2, R(5, 2), 4, R(11, 2)]:
            rows.append((float(a), float(b), f(tv), f(k.subs(t, tv))))
    return rows


if __name__ == '__main__':
    me = 'tests/regions/oracles/curve_utilities_oracle.py'
    write_table('curve_splits.txt', me, split_rows())
    write_table('curve_meetings.txt', me, meeting_rows())
    write_table('ellipse_curvatures.txt', me, curvature_rows())
