#!/usr/bin/env python3
"""Exact meetings of segments, lines and circles for the engine's tests.

Segment against segment is solved in rationals (fractions); line against
circle and circle against circle with sympy's exact square roots, printed
to 20 digits. Tangent pairs are made on purpose: a line at distance r from
the centre, circles at distance r1 + r2 and |r1 - r2|, along the rational
unit directions (3/5, 4/5) and (5/13, 12/13).

Writes data/text/intersect_closed_forms.txt, one case a line:
  SS x1 y1 x2 y2 x3 y3 x4 y4 | n px py ...      (two segments, no extension)
  LC px py dx dy cx cy r | n px py ...          (line through p along d, full circle)
  CC c1x c1y r1 c2x c2y r2 | n px py ...        (two full circles)
"""
import random
import sys
from fractions import Fraction as F

import sympy as sp

rng = random.Random(45)
UNITS = [(F(3, 5), F(4, 5)), (F(5, 13), F(12, 13)), (F(-4, 5), F(3, 5)), (F(1), F(0))]


def num(v):
    return sp.N(v, 20) if isinstance(v, sp.Basic) else sp.N(sp.Rational(v.numerator, v.denominator), 20)


def fmt(v):
    return format(float(sp.Rational(v.numerator, v.denominator)) if isinstance(v, F) else float(v), '.17g')


def rat():
    return F(rng.randint(-400, 400), rng.choice([1, 2, 4, 8]))


def segment_segment():
    p = [rat() for _ in range(8)]
    x1, y1, x2, y2, x3, y3, x4, y4 = p
    d1 = (x2 - x1, y2 - y1)
    d2 = (x4 - x3, y4 - y3)
    den = d1[0] * d2[1] - d1[1] * d2[0]
    pts = []
    if den != 0:
        s = ((x3 - x1) * d2[1] - (y3 - y1) * d2[0]) / den
        t = ((x3 - x1) * d1[1] - (y3 - y1) * d1[0]) / den
        if 0 <= s <= 1 and 0 <= t <= 1:
            pts.append((x1 + s * d1[0], y1 + s * d1[1]))
    return 'SS', p, pts


def line_circle(tangent):
    cx, cy = rat(), rat()
    r = F(rng.randint(1, 80), rng.choice([1, 2, 4]))
    ux, uy = rng.choice(UNITS)
    if rng.random() < 0.5:
        ux, uy = -ux, -uy
    if tangent:
        h = r
    else:
        h = F(rng.randint(0, 2 * r.numerator * 4), 4 * r.denominator)
    # The line runs along (-uy, ux) at distance h from the centre.
    foot = (cx + ux * h, cy + uy * h)
    t0 = F(rng.randint(-50, 50))
    px, py = foot[0] + (-uy) * t0, foot[1] + ux * t0
    k = F(rng.randint(1, 5))
    dx, dy = -uy * k, ux * k
    pts = []
    if h == r:
        pts.append(foot)
    elif h < r:
        half = sp.sqrt(sp.Rational(r * r - h * h))
        for sgn in (-1, 1):
            pts.append((num(foot[0]) + sgn * half * num(-uy), num(foot[1]) + sgn * half * num(ux)))
    return 'LC', [px, py, dx, dy, cx, cy, r], pts


def circle_circle(kind):
    c1x, c1y = rat(), rat()
    r1 = F(rng.randint(1, 80), rng.choice([1, 2]))
    r2 = F(rng.randint(1, 80), rng.choice([1, 2]))
    ux, uy = rng.choice(UNITS)
    if kind == 'outer':
        d = r1 + r2
    elif kind == 'inner':
        if r1 == r2:
            r2 += 1
        d = abs(r1 - r2)
    else:
        d = F(rng.randint(1, int((r1 + r2) * 4) + 20), 4)
    c2x, c2y = c1x + ux * d, c1y + uy * d
    pts = []
    if d == r1 + r2 or d == abs(r1 - r2):
        x = (d * d + r1 * r1 - r2 * r2) / (2 * d)
        pts.append((c1x + ux * x, c1y + uy * x))
    elif abs(r1 - r2) < d < r1 + r2:
        x = (d * d + r1 * r1 - r2 * r2) / (2 * d)
        h = sp.sqrt(sp.Rational(r1 * r1 - x * x))
        for sgn in (1, -1):
            pts.append((num(c1x + ux * x) + sgn * h * num(-uy), num(c1y + uy * x) + sgn * h * num(ux)))
    return 'CC', [c1x, c1y, r1, c2x, c2y, r2], pts


def line(kind, inputs, pts):
    out = [kind] + [fmt(v) for v in inputs] + ['|', str(len(pts))]
    for px, py in pts:
        out += [fmt(px), fmt(py)]
    return ' '.join(out)


def main(path):
    cases = []
    cases += [segment_segment() for _ in range(1500)]
    cases += [line_circle(False) for _ in range(700)] + [line_circle(True) for _ in range(300)]
    cases += [circle_circle('any') for _ in range(700)]
    cases += [circle_circle('outer') for _ in range(200)] + [circle_circle('inner') for _ in range(200)]
    with open(path, 'w') as f:
        f.write('# written by tests/intersect/oracles/closed_forms_oracle.py\n')
        for c in cases:
            f.write(line(*c) + '\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'data/text/intersect_closed_forms.txt')
