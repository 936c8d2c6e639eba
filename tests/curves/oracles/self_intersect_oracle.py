#!/usr/bin/env python3
"""Self-intersection, crossings and collinear overlaps as Shapely 1.8 / GEOS
computes them, on generated polylines with small integer coordinates (so
that touches and overlaps are frequent and exact).

Writes data/text/polyline_shapely.txt, one record a line:
  simple <closed> <n> x0 y0 ... x(n-1) y(n-1) <1 when not is_simple>
  count <closed> <n> x0 y0 ... <sx> <sy> <ex> <ey> <distinct intersection points>
  overlap <fx0> <fy0> <fx1> <fy1> <sx0> <sy0> <sx1> <sy1> <location 1..4>
The location is 1 for no common point, 3 when the second segment lies in
the first (or they are equal), 2 when the first lies in the second, and 4
for a partial overlap or a single common end point.
Run: /usr/bin/python3 tests/curves/oracles/self_intersect_oracle.py
"""
import os
import random

from shapely.geometry import LineString, MultiPoint, Point

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "data", "text", "polyline_shapely.txt")


def random_polyline(rng):
    while True:
        n = rng.randint(3, 8)
        points = [(rng.randint(0, 10), rng.randint(0, 10)) for _ in range(n)]
        closed = rng.random() < 0.4
        pieces = list(zip(points, points[1:] + ([points[0]] if closed else [])))
        if any(a == b for a, b in pieces):
            continue
        if not closed and points[0] == points[-1]:
            continue
        return closed, points


def shape(closed, points):
    return LineString(points + [points[0]] if closed else points)


def coords(points):
    return " ".join("%d %d" % p for p in points)


def collinear_with_a_piece(closed, points, segment):
    (sx, sy), (ex, ey) = segment
    pieces = list(zip(points, points[1:] + ([points[0]] if closed else [])))
    for (ax, ay), (bx, by) in pieces:
        d1 = (bx - ax) * (ey - sy) - (by - ay) * (ex - sx)
        d2 = (bx - ax) * (sy - ay) - (by - ay) * (sx - ax)
        if d1 == 0 and d2 == 0:
            return True
    return False


def point_count(geometry):
    if geometry.is_empty:
        return 0
    if isinstance(geometry, Point):
        return 1
    if isinstance(geometry, MultiPoint):
        return len({(round(p.x, 9), round(p.y, 9)) for p in geometry.geoms})
    return None


def simple_lines(rng, count):
    lines = []
    while len(lines) < count:
        closed, points = random_polyline(rng)
        crossing = 0 if shape(closed, points).is_simple else 1
        lines.append("simple %d %d %s %d" % (closed, len(points), coords(points), crossing))
    return lines


def count_lines(rng, count):
    lines = []
    while len(lines) < count:
        closed, points = random_polyline(rng)
        segment = ((rng.randint(-2, 12), rng.randint(-2, 12)), (rng.randint(-2, 12), rng.randint(-2, 12)))
        if segment[0] == segment[1] or collinear_with_a_piece(closed, points, segment):
            continue
        found = point_count(shape(closed, points).intersection(LineString(segment)))
        if found is None:
            continue
        lines.append("count %d %d %s %s %d" % (closed, len(points), coords(points), coords(segment), found))
    return lines


def location(first, second):
    common = first.intersection(second)
    if common.is_empty:
        return 1
    if isinstance(common, Point):
        return 4
    if second.within(first) or second.equals(first):
        return 3
    if first.within(second):
        return 2
    return 4


def overlap_lines(rng, count):
    directions = [(1, 0), (0, 1), (1, 1), (2, 1), (1, -2), (-3, 1)]
    lines = []
    while len(lines) < count:
        dx, dy = rng.choice(directions)
        bx, by = rng.randint(-3, 3), rng.randint(-3, 3)
        offset = (0, 0) if rng.random() < 0.85 else (-dy, dx)
        a0, a1, b0, b1 = (rng.randint(-4, 8) for _ in range(4))
        if a0 == a1 or b0 == b1:
            continue
        f = [(bx + a0 * dx, by + a0 * dy), (bx + a1 * dx, by + a1 * dy)]
        s = [(bx + b0 * dx + offset[0], by + b0 * dy + offset[1]), (bx + b1 * dx + offset[0], by + b1 * dy + offset[1])]
        lines.append("overlap %s %s %d" % (coords(f), coords(s), location(LineString(f), LineString(s))))
    return lines


def main():
    rng = random.Random(20261227)
    lines = simple_lines(rng, 300) + count_lines(rng, 300) + overlap_lines(rng, 300)
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
