#!/usr/bin/python3
"""data/text/trimmed_offsets.txt: the expected result of offsetting closed
bulge contours (counter-clockwise; a negative distance goes outwards), one
record a case:

    name, gap (0 fillet, 1 chamfer, 2 extend), distance, vertices
    ("x y bulge" parted by ";"), number of result contours, total area,
    relative tolerance of the area

Exact areas come from sympy: Steiner's formula A + P d + pi d^2 for round
offsets of convex shapes, the mitre corners d^2 tan(theta / 2) and the
chamfer corners (cut by the tangent to the fillet at the corner's middle)
of straight convex polygons, and inner parallel bodies. Non-convex shapes
are measured with shapely's buffer (GEOS): mitre joins exactly, round
joins densified (their tolerance covers the densification).

    /usr/bin/python3 tests/regions/oracles/trimmed_offset_oracle.py
"""
import os
import sys

import sympy as sp
from shapely.geometry import Polygon

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

FILLET, CHAMFER, EXTEND = 0, 1, 2


def shoelace(points):
    n = len(points)
    return sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
               for i in range(n)) / 2


def perimeter(points):
    n = len(points)
    return sum(sp.sqrt((points[(i + 1) % n][0] - points[i][0]) ** 2 + (points[(i + 1) % n][1] - points[i][1]) ** 2)
               for i in range(n))


def exterior_angles(points):
    n = len(points)
    out = []
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        u = sp.Matrix([b[0] - a[0], b[1] - a[1]])
        v = sp.Matrix([c[0] - b[0], c[1] - b[1]])
        out.append(sp.acos(u.dot(v) / (u.norm() * v.norm())))
    return out


def outer_area(points, d, gap):
    """A straight convex polygon (counter-clockwise) offset outwards by d."""
    base = shoelace(points) + perimeter(points) * d
    if gap == FILLET:
        return base + sp.pi * d ** 2
    if gap == EXTEND:
        return base + d ** 2 * sum(sp.tan(t / 2) for t in exterior_angles(points))
    # The chamfer's corner: the mitre's corner less the triangle beyond the
    # tangent to the fillet at the corner's middle, whose legs are
    # d (tan(t / 2) - tan(t / 4)).
    return base + d ** 2 * sum(sp.tan(t / 2) - (sp.tan(t / 2) - sp.tan(t / 4)) ** 2 * sp.sin(t) / 2
                               for t in exterior_angles(points))


def text_of(vertices):
    return ';'.join(f'{float(x)!r} {float(y)!r} {float(b)!r}' for x, y, b in vertices)


def straight(points):
    return [(x, y, 0) for x, y in points]


def shapely_case(rows, name, points, d, gap, tol):
    """Outwards for d > 0 (our distance is then -d); mitre or round joins."""
    join = 2 if gap == EXTEND else 1
    shape = Polygon(points).buffer(d, join_style=join, mitre_limit=1e9, resolution=4096)
    parts = list(getattr(shape, 'geoms', [shape]))
    rows.append((name, gap, float(-d), text_of(straight(points)), len(parts), float(shape.area), tol))


def main():
    rows = []
    square = [(0, 0), (10, 0), (10, 10), (0, 10)]
    for gap in (FILLET, CHAMFER, EXTEND):
        rows.append((f'square out {gap}', gap, -1.0, text_of(straight(square)), 1,
                     float(sp.N(outer_area(square, 1, gap), 30)), 1e-12))
        rows.append((f'square in {gap}', gap, 1.0, text_of(straight(square)), 1, 64.0, 1e-12))
        rows.append((f'square gone {gap}', gap, 5.5, text_of(straight(square)), 0, 0.0, 0.0))
    triangle = [(0, 0), (6, 0), (0, 8)]
    for gap in (FILLET, CHAMFER, EXTEND):
        rows.append((f'triangle out {gap}', gap, -1.5, text_of(straight(triangle)), 1,
                     float(sp.N(outer_area(triangle, sp.Rational(3, 2), gap), 30)), 1e-12))
        # Inradius 2: the inner parallel triangle is similar in the ratio 3 / 4.
        rows.append((f'triangle in {gap}', gap, 0.5, text_of(straight(triangle)), 1, 24 * 9 / 16, 1e-12))
    hexagon = [(sp.cos(k * sp.pi / 3) * 4, sp.sin(k * sp.pi / 3) * 4) for k in range(6)]
    for gap in (FILLET, CHAMFER, EXTEND):
        rows.append((f'hexagon out {gap}', gap, -0.75, text_of(straight(hexagon)), 1,
                     float(sp.N(outer_area(hexagon, sp.Rational(3, 4), gap), 30)), 1e-12))
    # Arcs: a disc of radius 5 from two half circles; a stadium; a rounded
    # square of corner radius 1 whose inward offset by 2 is the square
    # [2, 8]^2 (the arcs' inner sides pass through their centres).
    disc = [(5, 0, 1), (-5, 0, 1)]
    stadium = [(0, 0, 0), (10, 0, 1), (10, 6, 0), (0, 6, 1)]
    q = float(sp.sqrt(2) - 1)
    rounded = [(1, 0, 0), (9, 0, q), (10, 1, 0), (10, 9, q), (9, 10, 0), (1, 10, q), (0, 9, 0), (0, 1, q)]
    rounded_area = 100 - 4 + sp.pi
    for gap in (FILLET, CHAMFER, EXTEND):
        rows.append((f'disc out {gap}', gap, -1.0, text_of(disc), 1, float(sp.pi * 36), 1e-12))
        rows.append((f'disc in {gap}', gap, 2.0, text_of(disc), 1, float(sp.pi * 9), 1e-12))
        rows.append((f'stadium out {gap}', gap, -0.5, text_of(stadium), 1,
                     float(sp.N(60 + sp.pi * 9 + (20 + 6 * sp.pi) * sp.Rational(1, 2) + sp.pi / 4, 30)), 1e-12))
        rows.append((f'rounded out {gap}', gap, -1.5, text_of(rounded), 1,
                     float(sp.N(rounded_area + (32 + 2 * sp.pi) * sp.Rational(3, 2) + sp.pi * sp.Rational(9, 4), 30)),
                     1e-12))
        rows.append((f'rounded in {gap}', gap, 2.0, text_of(rounded), 1, 36.0, 1e-12))
    # Non-convex: an L and a comb.
    ell = [(0, 0), (8, 0), (8, 3), (3, 3), (3, 8), (0, 8)]
    comb = [(0, 0), (12, 0), (12, 6), (10, 6), (10, 2), (8, 2), (8, 6), (4, 6), (4, 2), (2, 2), (2, 6), (0, 6)]
    for gap, tol in ((EXTEND, 1e-12), (FILLET, 1e-6)):
        shapely_case(rows, f'ell out {gap}', ell, 1.0, gap, tol)
        shapely_case(rows, f'ell in {gap}', ell, -1.0, gap, tol)
        shapely_case(rows, f'comb out {gap}', comb, 0.75, gap, tol)
        shapely_case(rows, f'comb in {gap}', comb, -0.5, gap, tol)
    # A dumbbell: the squares [0,5]^2 and [7,12]x[0,5] joined by the bar
    # [5,7]x[2,2.5], offset inwards by d (1/4 < d < 5/2): the bar goes, each
    # square keeps [d,5-d]^2 (or its mirror), and with round joins a bump
    # between the circles of radius d about the bar's corners (5,2) and
    # (5,2.5), which meet at y = 2.25.
    dumbbell = [(0, 0), (5, 0), (5, 2), (7, 2), (7, 0), (12, 0), (12, 5), (7, 5), (7, sp.Rational(5, 2)),
                (5, sp.Rational(5, 2)), (5, 5), (0, 5)]

    def dumbbell_in(d):
        h = sp.Rational(1, 4)
        bump = 2 * (d * h - (h * sp.sqrt(d ** 2 - h ** 2) / 2 + d ** 2 / 2 * sp.asin(h / d)))
        return float(sp.N(2 * ((5 - 2 * d) ** 2 + bump), 30))

    turn = sp.pi / 6
    turned_dumbbell = [(x * sp.cos(turn) - y * sp.sin(turn), x * sp.sin(turn) + y * sp.cos(turn)) for x, y in dumbbell]
    for d in (sp.Integer(1), sp.Rational(3, 4), sp.Rational(3, 2)):
        rows.append((f'dumbbell in {d} {FILLET}', FILLET, float(d), text_of(straight(dumbbell)), 2, dumbbell_in(d),
                     1e-12))
    rows.append((f'turned dumbbell in 1 {FILLET}', FILLET, 1.0, text_of(straight(turned_dumbbell)), 2,
                 dumbbell_in(sp.Integer(1)), 1e-12))
    # Mitred and chamfered, the sides of the walls on x = 5 (and on x = 7)
    # run on along one line past the bar, and the squares are all that is
    # left. A square keyed by the same bar keeps one square.
    keyed = [(0, 0), (5, 0), (5, 2), (7, 2), (7, sp.Rational(5, 2)), (5, sp.Rational(5, 2)), (5, 5), (0, 5)]
    for gap in (CHAMFER, EXTEND):
        rows.append((f'dumbbell in 1 {gap}', gap, 1.0, text_of(straight(dumbbell)), 2, 18.0, 1e-12))
        rows.append((f'turned dumbbell in 1 {gap}', gap, 1.0, text_of(straight(turned_dumbbell)), 2, 18.0, 1e-12))
        rows.append((f'keyed square in 1 {gap}', gap, 1.0, text_of(straight(keyed)), 1, 9.0, 1e-12))
    rows.append((f'keyed square in 1 {FILLET}', FILLET, 1.0, text_of(straight(keyed)), 1,
                 dumbbell_in(sp.Integer(1)) / 2, 1e-12))
    write_table('trimmed_offsets.txt', 'tests/regions/oracles/trimmed_offset_oracle.py', rows)


if __name__ == '__main__':
    main()
