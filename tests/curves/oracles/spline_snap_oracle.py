#!/usr/bin/env python3
"""Perpendicular and tangent points of pick points on splines, and the
inflections of planar splines, as exact roots.

Writes data/text/spline_snap_points.txt for the spline snap tests. Each
curve is cut into its polynomial (or rational) pieces by a symbolic de Boor
evaluation on every knot span; with C = N / W (W = 1 for a polynomial
curve) the perpendicular points of a pick Q are the roots of
(N - Q W) . (N' W - N W') and, for a curve in the plane z = 0, the tangent
points those of the z component of (N - Q W) x (N' W - N W'); the
inflections are the roots of the z component of C' x C''. The roots are
found with sympy (nroots) and polished with mpmath to 30 digits.

Records:
  curve  name order closed knots... | coefs...   (x y z [w] per control point)
  pick   name qx qy qz kind count   (kind perp, tan or infl; infl has no pick)
  point  name qx qy qz kind t x y z
Run: python3 tests/curves/oracles/spline_snap_oracle.py (needs sympy, mpmath)
"""
import os
import sys

import mpmath
import sympy as sp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

mpmath.mp.dps = 30
t = sp.Symbol('t', real=True)
R = sp.Rational
S2 = sp.sqrt(2) / 2


def bezier_from_polynomial(coefficients):
    """Control points of the cubic Bezier on [0, 1] with the given power
    coefficients per coordinate (c0 + c1 t + c2 t^2 + c3 t^3)."""
    values = [(c0, c0 + c1 / 3, c0 + 2 * c1 / 3 + c2 / 3, c0 + c1 + c2 + c3)
              for c0, c1, c2, c3 in coefficients]
    return [tuple(v[i] for v in values) for i in range(4)]


# The semicubical parabola x = (t - 2/5)^3, y = (t - 2/5)^2 / 2: a cusp at
# t = 2/5, inside a sample interval.
_c = R(2, 5)
CUSP = bezier_from_polynomial([(-_c ** 3, 3 * _c ** 2, -3 * _c, 1), (_c ** 2 / 2, -_c, R(1, 2), 0), (0, 0, 0, 0)])

# x = 3 t, y = 4 (t - 1/10)^3: an inflection at t = 1/10, inside the first
# sample interval [0, 1/4].
_e = R(1, 10)
EARLY = bezier_from_polynomial([(0, 3, 0, 0), (-4 * _e ** 3, 12 * _e ** 2, -12 * _e, 4), (0, 0, 0, 0)])

CURVES = {
    # The exact circle of radius 5 about the origin: nine rational quadratic
    # vertices, corner weights sqrt(2)/2, closed.
    'circle': (3, True, [0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4],
               [(5, 0, 0, 1), (5, 5, 0, S2), (0, 5, 0, 1), (-5, 5, 0, S2), (-5, 0, 0, 1),
                (-5, -5, 0, S2), (0, -5, 0, 1), (5, -5, 0, S2), (5, 0, 0, 1)]),
    # The Bezier that inflects at t = 1/2, in (1.5, 0).
    'sbezier': (4, False, [0, 0, 0, 0, 1, 1, 1, 1],
                [(0, 0, 0), (1, 1, 0), (2, -1, 0), (3, 0, 0)]),
    # A planar cubic of three spans whose knots are uneven.
    'wave': (4, False, [0, 0, 0, 0, R(1, 2), R(3, 2), 3, 3, 3, 3],
             [(0, 0, 0), (1, 2, 0), (3, 3, 0), (4, 0, 0), (6, -1, 0), (7, 2, 0)]),
    # A cubic in space.
    'twisted': (4, False, [0, 0, 0, 0, 1, 2, 2, 2, 2],
                [(0, 0, 0), (1, 2, 1), (3, 2, -1), (4, 0, 2), (5, 1, 3)]),
    # A straight cubic whose parameter runs unevenly along it.
    'straight': (4, False, [0, 0, 0, 0, 1, 1, 1, 1],
                 [(0, 0, 0), (R(1, 5), 0, 0), (2, 0, 0), (3, 0, 0)]),
    # A curve that starts straight and then bends.
    'hook': (4, False, [0, 0, 0, 0, 1, 2, 2, 2, 2],
             [(0, 0, 0), (1, 0, 0), (2, 0, 0), (4, 1, 0), (4, 3, 0)]),
    'cusp': (4, False, [0, 0, 0, 0, 1, 1, 1, 1], CUSP),
    'early': (4, False, [0, 0, 0, 0, 1, 1, 1, 1], EARLY),
    # A quadratic with an end span that inflects nowhere, rational weights.
    'rational': (3, False, [0, 0, 0, 1, 2, 2, 2],
                 [(0, 0, 0, 1), (2, 3, 0, 2), (4, 0, 0, R(1, 2)), (6, 2, 0, 1)]),
}

PICKS = {
    'circle': [(10, 0, 0), (0, 7, 0), (3, 4, 0), (6, 8, 0), (1, 1, 0)],
    'sbezier': [(1.5, 2, 0), (0.5, -1, 0), (2.5, 1, 0), (1.5, 0.3, 0), (-1, 0.5, 0)],
    'wave': [(2, 5, 0), (4, 4, 0), (5, -3, 0), (1, -1, 0), (8, 0, 0), (3.5, 1, 0)],
    'twisted': [(2, 3, 1), (3, -1, 0), (4, 2, 4), (1, 0, -2)],
    'straight': [(0.1, 2, 0), (1, -1, 1), (2.9, 0.5, 0)],
    'hook': [(1, 2, 0), (3, 1, 0), (5, 2, 0), (2.5, -1, 0)],
    'cusp': [(0.3, 0.3, 0), (-0.2, 0.2, 0), (0.5, -0.1, 0), (-0.5, -0.1, 0), (0.2, -0.05, 0)],
    'early': [(0.2, 0.5, 0), (0.5, -0.3, 0), (1.0, 0.05, 0), (0.1, -0.2, 0), (0.9, 0.3, 0)],
    'rational': [(3, 3, 0), (2, -1, 0), (5, 3, 0)],
}


def pieces(order, knots, coefs):
    """(a, b, N, W) per knot span of positive length, by de Boor."""
    degree = order - 1
    rational = len(coefs[0]) == 4
    homogeneous = [sp.Matrix([c[0] * (c[3] if rational else 1), c[1] * (c[3] if rational else 1),
                              c[2] * (c[3] if rational else 1), c[3] if rational else 1]) for c in coefs]
    out = []
    for j in range(degree, len(coefs)):
        a, b = sp.nsimplify(knots[j]), sp.nsimplify(knots[j + 1])
        if a == b:
            continue
        d = [homogeneous[j - degree + i] for i in range(order)]
        for r in range(1, order):
            for i in range(degree, r - 1, -1):
                k = i + j - degree
                alpha = (t - knots[k]) / (knots[k + degree + 1 - r] - knots[k])
                d[i] = (1 - alpha) * d[i - 1] + alpha * d[i]
        p = d[degree].applyfunc(sp.expand)
        out.append((a, b, sp.Matrix(p[:3]), p[3]))
    return out


def roots_in(expr, a, b):
    """The real roots in [a, b]: exact for rational coefficients, else of
    the square-free part numerically; None for a polynomial that vanishes."""
    expr = sp.expand(expr)
    if expr == 0:
        return None
    poly = sp.Poly(expr, t)
    if poly.domain.is_QQ or poly.domain.is_ZZ:
        candidates = [r for r in sp.real_roots(poly) if a <= r <= b]
        return [mpmath.mpf(str(sp.N(r, 40))) for r in candidates]
    found = []
    margin = sp.Rational(1, 10 ** 20)
    f = sp.lambdify(t, expr, 'mpmath')
    for root in sp.Poly(sp.sqf_part(poly), t).nroots(n=40, maxsteps=1000):
        # An exact margin: a float one rounds the ends to 15 digits.
        if abs(sp.im(root)) > 1e-20 or not a - margin <= sp.re(root) <= b + margin:
            continue
        x = mpmath.findroot(f, mpmath.mpf(str(sp.re(root))))
        found.append(min(max(x, mpmath.mpf(str(sp.N(a, 40)))), mpmath.mpf(str(sp.N(b, 40)))))
    return found


def merged(params, scale):
    out = []
    for p in sorted(params):
        if not out or abs(p - out[-1]) > 1e-20 * scale:
            out.append(p)
    return out


def point_at(spans, param, derivative=0):
    for a, b, n, w in spans:
        if a <= param <= b:
            value = (n / w).diff(t, derivative).subs(t, param)
            return [sp.N(v, 30) for v in value]
    raise ValueError(param)


def is_regular(spans, param, pick, kind):
    """A point with a tangent (no cusp), and for a tangent point one apart
    from the pick, whose touching line is then undefined."""
    speed = sp.sqrt(sum(v ** 2 for v in point_at(spans, param, 1)))
    if speed < 1e-12:
        return False
    offset = sp.sqrt(sum((v - q) ** 2 for v, q in zip(point_at(spans, param), pick)))
    return kind != 'tan' or offset > 1e-12


def solve(name, spans, pick, kind):
    q = sp.Matrix([sp.nsimplify(v) for v in pick])
    params = []
    for a, b, n, w in spans:
        dn, dw = n.diff(t), w.diff(t)
        tangent = dn * w - n * dw
        offset = n - q * w
        if kind == 'perp':
            expr = offset.dot(tangent)
        elif kind == 'tan':
            expr = offset[0] * tangent[1] - offset[1] * tangent[0]
        else:
            c = n / w
            d1, d2 = c.diff(t), c.diff(t, 2)
            expr = sp.numer(sp.together(d1[0] * d2[1] - d1[1] * d2[0]))
        found = roots_in(expr, a, b)
        if found is None:
            return None
        params += found
    return merged(params, 1)


def main():
    rows = []
    for name, (order, closed, knots, coefs) in CURVES.items():
        knots = [sp.nsimplify(k) for k in knots]
        flat = [float(sp.N(v, 20)) for c in coefs for v in c]
        rows.append(('curve', name, order, closed, len(coefs), len(coefs[0]))
                    + tuple(float(k) for k in knots) + tuple(flat))
        spans = pieces(order, knots, coefs)
        planar = all(c[2] == 0 for c in coefs)
        jobs = [(pick, kind) for pick in PICKS[name] for kind in (('perp', 'tan') if planar else ('perp',))]
        if planar and name != 'circle':
            jobs.append(((0, 0, 0), 'infl'))
        for pick, kind in jobs:
            params = solve(name, spans, pick, kind)
            if params is None:
                continue
            if closed:
                params = [p for p in params if p < float(knots[-1]) - 1e-15]
            params = [p for p in params if is_regular(spans, p, pick, kind)]
            if kind == 'infl':
                # A flat end (three collinear control points) bends to one side.
                params = [p for p in params if knots[0] < p < knots[-1]]
            rows.append(('pick', name) + tuple(float(v) for v in pick) + (kind, len(params)))
            for p in params:
                x, y, z = point_at(spans, p)
                rows.append(('point', name) + tuple(float(v) for v in pick) + (kind, float(p), float(x), float(y),
                                                                                 float(z)))
    write_table('spline_snap_points.txt', 'tests/curves/oracles/spline_snap_oracle.py', rows)


if __name__ == '__main__':
    main()
