#!/usr/bin/env python3
"""Exact meetings of Bezier cubics with each other, segments, circles and
ellipses for the engine's peer tests.

Control points lie on a grid of eighths, so every curve is rational. The
meetings of two cubics are the roots in [0, 1] of the implicit equation of
the second (a resultant) along the first, isolated exactly by sympy; those
of a segment, circle or axis-aligned ellipse are the roots of a polynomial
of degree 3 or 6 along the cubic. Touching pairs are made on purpose: the
mirror image of a cubic in its tangent at s = 1/2 touches it there, a cubic
that starts on another meets it at its own end, two pieces of one cubic
overlap along a stretch, a segment along the tangent at s = 1/2 touches the
cubic there and a segment that ends at that point meets it at its end.

Writes data/text/intersect_spline_pairs.txt, one case a line:
  CC|CT|CE a0x a0y .. a3x a3y b0x .. b3y | n x y ...   (two cubics: crossing,
                                                     touching, meeting at an end)
  CO a0x .. b3y | overlap                            (pieces of one cubic)
  LC|LT|LE x1 y1 x2 y2 b0x .. b3y | n x y ...       (segment and cubic: crossing,
                                                     touching, meeting at an end)
  RC cx cy r b0x .. b3y | n x y ...                  (full circle and cubic)
  QC cx cy a b b0x .. b3y | n x y ...                (full ellipse, major axis along x)
"""
import os
import random
import sys
from fractions import Fraction as F

import sympy as sp

rng = random.Random(46)
s, t, x, y = sp.symbols('s t x y')


def grid():
    return F(rng.randint(0, 80), 8)


def cubic():
    return [(grid(), grid()) for _ in range(4)]


def bezier(poles, u):
    b = [(1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u ** 2 * (1 - u), u ** 3]
    return (sp.expand(sum(w * sp.Rational(p[0].numerator, p[0].denominator) for w, p in zip(b, poles))),
            sp.expand(sum(w * sp.Rational(p[1].numerator, p[1].denominator) for w, p in zip(b, poles))))


def at(poles, u):
    b = [(1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u ** 2 * (1 - u), u ** 3]
    return (sum(w * p[0] for w, p in zip(b, poles)), sum(w * p[1] for w, p in zip(b, poles)))


def roots01(poly, var):
    """Distinct real roots in [0, 1], to 30 digits."""
    p = sp.Poly(poly, var)
    if p.is_zero:
        return None
    found = []
    for r in sp.Poly(sp.sqf_part(p.as_expr()), var).real_roots():
        v = sp.N(r, 30)
        if 0 <= v <= 1:
            found.append(v)
    return found


def on_second(bx, by, px, py):
    """Parameters in [0, 1] of the point (px, py) on the cubic (bx, by) of t."""
    ts = []
    for r in sp.Poly(sp.expand(bx - px), t).nroots(n=30, maxsteps=200):
        if abs(sp.im(r)) < 1e-20 and -1e-25 <= sp.re(r) <= 1 + 1e-25 and abs(by.subs(t, sp.re(r)) - py) < 1e-20:
            ts.append(sp.re(r))
    return ts


def cubic_cubic(a, b):
    ax, ay = bezier(a, s)
    bx, by = bezier(b, t)
    implicit = sp.resultant(bx - x, by - y, t)
    ss = roots01(sp.expand(implicit.subs({x: ax, y: ay})), s)
    if ss is None:
        return None
    points = []
    for sv in ss:
        px, py = ax.subs(s, sv), ay.subs(s, sv)
        if sp.Poly(bx - px, t).degree() <= 0:
            continue
        for _ in on_second(bx, by, px, py):
            points.append((px, py))
    return points


def along(b, implicit):
    bx, by = bezier(b, s)
    ss = roots01(sp.expand(implicit(bx, by)), s)
    return [(bx.subs(s, v), by.subs(s, v)) for v in ss], bx, by


def segment_cubic(p, q, b):
    dx, dy = q[0] - p[0], q[1] - p[1]
    points, _, _ = along(b, lambda X, Y: (X - p[0]) * dy - (Y - p[1]) * dx)
    kept = []
    for px, py in points:
        w = ((px - p[0]) * dx + (py - p[1]) * dy) / (dx * dx + dy * dy)
        if 0 <= w <= 1:
            kept.append((px, py))
    return kept


def circle_cubic(c, r, b):
    return along(b, lambda X, Y: (X - c[0]) ** 2 + (Y - c[1]) ** 2 - r * r)[0]


def ellipse_cubic(c, ea, eb, b):
    return along(b, lambda X, Y: (X - c[0]) ** 2 * eb * eb + (Y - c[1]) ** 2 * ea * ea - ea * ea * eb * eb)[0]


def distinct(points):
    kept = []
    for p in points:
        if all(abs(p[0] - q[0]) + abs(p[1] - q[1]) > 1e-20 for q in kept):
            kept.append(p)
    return kept


def fmt(v):
    return format(float(v), '.17g')


def line(kind, inputs, points):
    head = kind + ' ' + ' '.join(fmt(v) for v in inputs)
    if points is None:
        return head + ' | overlap'
    points = distinct(points)
    return head + ' | ' + str(len(points)) + ''.join(' %s %s' % (fmt(px), fmt(py)) for px, py in points)


def flat(poles):
    return [v for p in poles for v in p]


def mirrored(a):
    """The mirror image of a in its tangent at 1/2, or None without one."""
    m = at(a, F(1, 2))
    dx = F(3, 4) * (a[3][0] + a[2][0] - a[1][0] - a[0][0])
    dy = F(3, 4) * (a[3][1] + a[2][1] - a[1][1] - a[0][1])
    n = dx * dx + dy * dy
    if n == 0:
        return None
    rxx, rxy, ryy = (dx * dx - dy * dy) / n, 2 * dx * dy / n, (dy * dy - dx * dx) / n
    return [(m[0] + rxx * (p[0] - m[0]) + rxy * (p[1] - m[1]), m[1] + rxy * (p[0] - m[0]) + ryy * (p[1] - m[1]))
            for p in a]


def piece(poles, u0, u1):
    """The part of a cubic between u0 and u1, as a cubic (blossoms)."""
    def blossom(u, v, w):
        pts = list(poles)
        for k in (u, v, w):
            pts = [((1 - k) * p[0] + k * q[0], (1 - k) * p[1] + k * q[1]) for p, q in zip(pts, pts[1:])]
        return pts[0]
    return [blossom(u0, u0, u0), blossom(u0, u0, u1), blossom(u0, u1, u1), blossom(u1, u1, u1)]


def main():
    out = ['# written by tests/intersect/oracles/spline_pairs_oracle.py']
    for _ in range(300):
        a, b = cubic(), cubic()
        out.append(line('CC', flat(a) + flat(b), cubic_cubic(a, b)))
    made = 0
    while made < 60:
        a = cubic()
        b = mirrored(a)
        if b is None:
            continue
        out.append(line('CT', flat(a) + flat(b), cubic_cubic(a, b)))
        made += 1
    for i in range(60):
        a, b = cubic(), cubic()
        b[0] = at(a, F(1, 2)) if i % 2 == 0 else a[3]
        out.append(line('CE', flat(a) + flat(b), cubic_cubic(a, b)))
    for _ in range(20):
        c = cubic()
        out.append(line('CO', flat(piece(c, F(0), F(3, 4))) + flat(piece(c, F(1, 4), F(1))), None))
    for _ in range(100):
        p, q, b = (grid(), grid()), (grid(), grid()), cubic()
        out.append(line('LC', [p[0], p[1], q[0], q[1]] + flat(b), segment_cubic(p, q, b)))
    for i in range(80):
        b = cubic()
        m = at(b, F(1, 2))
        d = (F(3, 4) * (b[3][0] + b[2][0] - b[1][0] - b[0][0]), F(3, 4) * (b[3][1] + b[2][1] - b[1][1] - b[0][1]))
        if i % 2 == 0:
            p, q, kind = (m[0] - d[0], m[1] - d[1]), (m[0] + d[0], m[1] + d[1]), 'LT'
        else:
            p, q, kind = (grid(), grid()), m, 'LE'
        if p == q:
            continue
        out.append(line(kind, [p[0], p[1], q[0], q[1]] + flat(b), segment_cubic(p, q, b)))
    for _ in range(100):
        c, r, b = (grid(), grid()), F(rng.randint(4, 40), 8), cubic()
        out.append(line('RC', [c[0], c[1], r] + flat(b), circle_cubic(c, r, b)))
    for _ in range(100):
        c, eb, b = (grid(), grid()), F(rng.randint(4, 24), 8), cubic()
        ea = eb + F(rng.randint(1, 24), 8)
        out.append(line('QC', [c[0], c[1], ea, eb] + flat(b), ellipse_cubic(c, ea, eb, b)))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..')
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'data', 'text', 'intersect_spline_pairs.txt')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
