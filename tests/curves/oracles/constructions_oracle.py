#!/usr/bin/env python3
"""Exact closed forms of the line constructions, computed with sympy on
generated operands with small integer coordinates, and printed to 17
significant digits.

Writes data/text/construction_lines.txt, one record a line:
  foot <px> <py> <sx> <sy> <ex> <ey> <fx> <fy>
      the foot of P on the line through S and E, and its parameter t
      (F = S + t (E - S)) as a further field
  tangent <cx> <cy> <r> <px> <py> <t1x> <t1y> <t2x> <t2y>
      the two points where lines through P touch the circle
  common <kind> <c1x> <c1y> <r1> <c2x> <c2y> <r2> <ax> <ay> <bx> <by>
      one common tangent of two circles (kind outer or inner): its points
      on the first and on the second circle
  perptan <sx> <sy> <ex> <ey> <cx> <cy> <r> <fx> <fy> <tx> <ty>
      a line square to the line through S and E and tangent to the circle:
      its foot F and its tangent point T (one record per end of the
      diameter parallel to the line)
  perptanarc <c1x> <c1y> <r1> <c2x> <c2y> <r2> <tx> <ty> <ax> <ay> <bx> <by>
      a line through the first centre tangent to the second circle at T,
      crossing the first circle at A (towards T) and B

Writes data/text/construction_circles.txt, one record a line:
  triangle <ax> <ay> <bx> <by> <cx> <cy> then four circles as centre x, y
      and radius: the circle through the corners (ezdxf's
      ConstructionCircle.from_3p), the incircle (a A + b B + c C) / (a + b + c)
      with radius area / s, and the excircles touching A-B, B-C and C-A from
      outside, (a A + b B - c C) / (a + b - c) with radius area / (s - c) and
      so on (a, b, c the sides opposite A, B, C; exact in sympy).
Run: /usr/bin/python3 tests/curves/oracles/constructions_oracle.py
"""
import os
import random
import sys

import sympy as sp
from ezdxf.math import ConstructionCircle, Vec2

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402


def num(x):
    return float(sp.N(x, 30))


def perp(v):
    return sp.Matrix([-v[1], v[0]])


def vec(x, y):
    return sp.Matrix([sp.Integer(x), sp.Integer(y)])


def flat(*points):
    return [num(c) for p in points for c in p]


def tangent_points(c, r, p):
    w = p - c
    d2 = w.dot(w)
    h = sp.sqrt(d2 - r * r)
    return [c + (r * r / d2) * w + s * (r * h / d2) * perp(w) for s in (1, -1)]


def common_tangents(c1, r1, c2, r2):
    D = c2 - c1
    d2 = D.dot(D)
    lines = []
    if d2 > (r2 - r1) ** 2:
        h = sp.sqrt(d2 - (r2 - r1) ** 2)
        for s in (1, -1):
            n = ((r2 - r1) / d2) * D + s * (h / d2) * perp(D)
            lines.append(('outer', c1 - r1 * n, c2 - r2 * n))
    if d2 > (r1 + r2) ** 2:
        h = sp.sqrt(d2 - (r1 + r2) ** 2)
        for s in (1, -1):
            n = (-(r1 + r2) / d2) * D + s * (h / d2) * perp(D)
            lines.append(('inner', c1 - r1 * n, c2 + r2 * n))
    return lines


def main():
    rng = random.Random(75)
    rows = []
    while len([r for r in rows if r[0] == 'foot']) < 40:
        p, s, e = (vec(rng.randint(-20, 20), rng.randint(-20, 20)) for _ in range(3))
        if s == e:
            continue
        t = (p - s).dot(e - s) / (e - s).dot(e - s)
        rows.append(('foot', *flat(p, s, e, s + t * (e - s)), num(t)))
    while len([r for r in rows if r[0] == 'tangent']) < 40:
        c, p = vec(rng.randint(-20, 20), rng.randint(-20, 20)), vec(rng.randint(-20, 20), rng.randint(-20, 20))
        r = sp.Integer(rng.randint(1, 12))
        if (p - c).dot(p - c) <= r * r:
            continue
        rows.append(('tangent', *flat(c), num(r), *flat(p, *tangent_points(c, r, p))))
    pairs = 0
    while pairs < 30:
        c1, c2 = vec(rng.randint(-20, 20), rng.randint(-20, 20)), vec(rng.randint(-20, 20), rng.randint(-20, 20))
        r1, r2 = sp.Integer(rng.randint(1, 10)), sp.Integer(rng.randint(1, 10))
        d2 = (c2 - c1).dot(c2 - c1)
        # Circles apart or crossing, not touching (no line of zero length).
        if d2 <= (r1 - r2) ** 2 or d2 == (r1 + r2) ** 2:
            continue
        pairs += 1
        for kind, a, b in common_tangents(c1, r1, c2, r2):
            rows.append(('common', kind, *flat(c1), num(r1), *flat(c2), num(r2), *flat(a, b)))
    while len([r for r in rows if r[0] == 'perptan']) < 40:
        s, e, c = (vec(rng.randint(-20, 20), rng.randint(-20, 20)) for _ in range(3))
        r = sp.Integer(rng.randint(1, 10))
        if s == e:
            continue
        u = (e - s) / sp.sqrt((e - s).dot(e - s))
        for sign in (1, -1):
            t = c + sign * r * u
            f = s + (t - s).dot(u) * u
            rows.append(('perptan', *flat(s, e, c), num(r), *flat(f, t)))
    while len([r for r in rows if r[0] == 'perptanarc']) < 40:
        c1, c2 = vec(rng.randint(-20, 20), rng.randint(-20, 20)), vec(rng.randint(-20, 20), rng.randint(-20, 20))
        r1, r2 = sp.Integer(rng.randint(1, 10)), sp.Integer(rng.randint(1, 10))
        if (c2 - c1).dot(c2 - c1) <= r2 * r2:
            continue
        for t in tangent_points(c2, r2, c1):
            m = (t - c1) / sp.sqrt((t - c1).dot(t - c1))
            rows.append(('perptanarc', *flat(c1), num(r1), *flat(c2), num(r2), *flat(t, c1 + r1 * m, c1 - r1 * m)))
    write_table('construction_lines.txt', 'tests/curves/oracles/constructions_oracle.py', rows)


def triangle_circles(A, B, C):
    a, b, c = (sp.sqrt((q - p).dot(q - p)) for p, q in ((B, C), (C, A), (A, B)))
    area = abs((B - A)[0] * (C - A)[1] - (B - A)[1] * (C - A)[0]) / 2
    s = (a + b + c) / 2
    inner = ((a * A + b * B + c * C) / (a + b + c), area / s)
    touching_ab = ((a * A + b * B - c * C) / (a + b - c), area / (s - c))
    touching_bc = ((-a * A + b * B + c * C) / (-a + b + c), area / (s - a))
    touching_ca = ((a * A - b * B + c * C) / (a - b + c), area / (s - b))
    return [inner, touching_ab, touching_bc, touching_ca]


def circles():
    rng = random.Random(76)
    rows = []
    while len(rows) < 40:
        A, B, C = (vec(rng.randint(-20, 20), rng.randint(-20, 20)) for _ in range(3))
        if (B - A)[0] * (C - A)[1] - (B - A)[1] * (C - A)[0] == 0:
            continue
        through = ConstructionCircle.from_3p(*(Vec2(float(p[0]), float(p[1])) for p in (A, B, C)))
        row = ['triangle', *flat(A, B, C), through.center.x, through.center.y, through.radius]
        for centre, radius in triangle_circles(A, B, C):
            row += [*flat(centre), num(radius)]
        rows.append(tuple(row))
    write_table('construction_circles.txt', 'tests/curves/oracles/constructions_oracle.py', rows)


if __name__ == '__main__':
    main()
    circles()
