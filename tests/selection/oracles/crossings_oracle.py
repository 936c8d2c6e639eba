#!/usr/bin/env python3
"""Where the edges of an entered outline cross lines and open polylines, as
shapely 1.8's intersection() of each edge with each segment finds them.

Writes data/text/selection_crossings_shapely.txt, one record a case: name,
the outline's points as "x,y" parted by blanks (an open sequence; a closed
one repeats its first point), the entities parted by ';', each its vertices
as "x,y" parted by blanks (two vertices: a line, more: a polyline), and the
crossings in the order a selection gives them: edge by edge, along each edge
from its start (shapely's project()), a point already given for the same
entity within 1e-9 left out; each as "x,y,entity".

Run: /usr/bin/python3 tests/selection/oracles/crossings_oracle.py
"""
import math
import os
import random
import sys

from shapely.geometry import LineString, Point

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402


def points_of(geometry):
    if geometry.is_empty:
        return []
    if geometry.geom_type == 'Point':
        return [(geometry.x, geometry.y)]
    if geometry.geom_type == 'MultiPoint':
        return [(g.x, g.y) for g in geometry.geoms]
    raise ValueError('an overlap: ' + geometry.geom_type)


def crossings(outline, entities):
    result = []
    for i in range(len(outline) - 1):
        edge = LineString([outline[i], outline[i + 1]])
        found = []
        for e, vertices in enumerate(entities):
            for k in range(len(vertices) - 1):
                for p in points_of(edge.intersection(LineString([vertices[k], vertices[k + 1]]))):
                    found.append((edge.project(Point(p)), e, p))
        found.sort(key=lambda c: c[0])
        for _, e, p in found:
            if any(e == e2 and math.hypot(p[0] - x2, p[1] - y2) <= 1e-9 for x2, y2, e2 in result):
                continue
            result.append((p[0], p[1], e))
    return result


def text(points):
    return ' '.join(f'{x!r},{y!r}' for x, y in points)


def main():
    rng = random.Random(73)
    rows = []
    for case in range(8):
        outline = [(rng.uniform(0, 100), rng.uniform(0, 100)) for _ in range(rng.randint(3, 8))]
        if case % 2:
            outline.append(outline[0])
        entities = []
        for _ in range(12):
            n = 2 if rng.random() < 0.5 else rng.randint(3, 5)
            entities.append([(rng.uniform(0, 100), rng.uniform(0, 100)) for _ in range(n)])
        found = crossings(outline, entities)
        rows.append((f'outline {case + 1}', text(outline), ';'.join(text(v) for v in entities),
                     ' '.join(f'{x!r},{y!r},{e}' for x, y, e in found)))
    write_table('selection_crossings_shapely.txt', 'tests/selection/oracles/crossings_oracle.py', rows)


if __name__ == '__main__':
    main()
