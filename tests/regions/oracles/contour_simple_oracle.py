#!/usr/bin/python3
"""data/text/contour_simple.txt: closed chains of lines, each lying in a plane
through the point (1, 2, 3) with the normal given, and whether
GEOS (shapely's is_simple on the ring in the plane's own coordinates) finds
the ring simple. One record a chain:

    normal x, y, z, then the 2D points as x y pairs, then 1 simple / 0 not

The test lays the 2D points into the plane with the normal's arbitrary-axis
frame and asks WyContour whether its polyline crosses itself.

    /usr/bin/python3 tests/regions/oracles/contour_simple_oracle.py
"""
import os
import random
import sys

from shapely.geometry import LinearRing

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

NORMALS = [(0.0, 0.0, 1.0), (0.0, 0.0, -1.0), (1.0, 0.0, 0.0), (0.0, -1.0, 0.0), (0.6, 0.0, 0.8),
           (0.48, 0.6, 0.64)]


def rows():
    rnd = random.Random(15101)
    out = []
    for k in range(120):
        normal = NORMALS[k % len(NORMALS)]
        n = 4 + k % 5
        points = [(float(rnd.randint(-20, 20)), float(rnd.randint(-20, 20))) for _ in range(n)]
        # No piece of no length: every corner a point of its own.
        if len(set(points)) < n:
            continue
        ring = LinearRing(points)
        out.append(normal + (' '.join(f'{x!r} {y!r}' for x, y in points), ring.is_simple))
    return out


if __name__ == '__main__':
    write_table('contour_simple.txt', 'tests/regions/oracles/contour_simple_oracle.py', rows())
