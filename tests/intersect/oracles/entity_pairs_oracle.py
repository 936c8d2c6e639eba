#!/usr/bin/env python3
"""Pairs of straight-edged entities drawn by ezdxf, met by Shapely (GEOS).

Writes data/dxf/entity_pairs_r2000.dxf: model space holds the pairs one
after the other (first, second), lines, lightweight polylines (open and
closed), 2D polylines and 3D polylines at z = 0, all without bulges, on
random coordinates so that no two edges overlap. Writes
data/text/entity_pairs_shapely.txt, one pair a line:
  k n x1 y1 ... xn yn     (the pair's meeting points, as GEOS finds them)
"""
import random
import sys

import ezdxf
from shapely.geometry import LineString, MultiPoint, Point

OUT_DXF = sys.argv[1] if len(sys.argv) > 1 else "data/dxf/entity_pairs_r2000.dxf"
OUT_TXT = sys.argv[2] if len(sys.argv) > 2 else "data/text/entity_pairs_shapely.txt"
KINDS = ["line", "lwpolyline", "closed", "polyline2d", "polyline3d"]


def vertices(rng, kind):
    n = 2 if kind == "line" else rng.randint(3, 9)
    return [(round(rng.uniform(-50, 50), 3), round(rng.uniform(-50, 50), 3)) for _ in range(n)]


def add(msp, kind, pts):
    if kind == "line":
        msp.add_line(pts[0], pts[1])
    elif kind in ("lwpolyline", "closed"):
        msp.add_lwpolyline(pts, close=kind == "closed")
    elif kind == "polyline2d":
        msp.add_polyline2d(pts)
    else:
        msp.add_polyline3d([(x, y, 0.0) for x, y in pts])


def shape(kind, pts):
    return LineString(pts + [pts[0]] if kind == "closed" else pts)


def points_of(geometry):
    if geometry.is_empty:
        return []
    if isinstance(geometry, Point):
        return [geometry]
    if isinstance(geometry, MultiPoint):
        return list(geometry.geoms)
    raise ValueError("an overlap: " + geometry.geom_type)


def main():
    rng = random.Random(20261228)
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    lines = ["# written by tests/intersect/oracles/entity_pairs_oracle.py"]
    k = 0
    while k < 120:
        kinds = [rng.choice(KINDS), rng.choice(KINDS)]
        pts = [vertices(rng, kind) for kind in kinds]
        a, b = shape(kinds[0], pts[0]), shape(kinds[1], pts[1])
        if not (a.is_simple and b.is_simple):
            continue
        try:
            met = points_of(a.intersection(b))
        except ValueError:
            continue
        for kind, p in zip(kinds, pts):
            add(msp, kind, p)
        coords = " ".join("%.17g %.17g" % (q.x, q.y) for q in met)
        lines.append(("%d %d %s" % (k, len(met), coords)).rstrip())
        k += 1
    doc.saveas(OUT_DXF)
    with open(OUT_TXT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
