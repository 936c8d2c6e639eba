#!/usr/bin/python3
"""data/dxf/boundary_picks_r2000.dxf and data/text/boundary_picks.txt: small
drawings of the boundary command, one layer each (nested rectangles, circles
crossing lines, dangling lines, a corner gap of 1e-7, squares touching at a
corner, duplicated lines, a face whose border touches itself), written with ezdxf, and for each pick point the
face that holds it by shapely (GEOS): the line work noded on a 1e-6 grid,
circles densified, polygonized (shapely 1.8). One record a pick:

  layer, pick x y, area of the face (0 when no face holds the point), its
  number of holes (-1 when a hole touches the outline, which a region may
  as well give as one loop that touches itself), the area tolerance (the densification error of the
  layer's circles plus 1e-6)

    /usr/bin/python3 tests/regions/oracles/boundary_picks_oracle.py
"""
import math
import os
import sys

import ezdxf
from shapely.geometry import LineString, Point
from shapely.ops import polygonize, unary_union

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

DXF = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'data', 'dxf', 'boundary_picks_r2000.dxf'))
SEGMENTS = 4096


def square(x0, y0, x1, y1):
    return [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]


# layer: (lines, circles as (centre, radius), picks)
LAYERS = {
    'NESTED': (square(0, 0, 10, 10) + square(2, 2, 8, 8) + square(4, 4, 6, 6), [],
               [(1, 1), (3, 3), (5, 5), (12, 5)]),
    'CROSSING': ([((19, 6), (31, 6)), ((25, -1), (25, 11)), ((40, 6), (50, 6))], [((25, 5), 4), ((45, 5), 3)],
                 [(26, 7), (24, 7), (24, 5), (26, 2), (45, 4), (45, 7), (30, 10)]),
    'DANGLING': (square(60, 0, 70, 10) + [((62, 2), (65, 5)), ((70, 5), (67, 5)), ((70, 8), (73, 8)),
                                          ((61, 9), (64, 9)), ((64, 9), (64, 7))], [],
                 [(61, 8), (69, 1), (72, 9)]),
    'GAP': ([((80, 0), (90, 0)), ((90, 0), (90, 10)), ((90, 10), (80, 10 + 1e-7)), ((80, 10), (80, 0))], [],
            [(85, 5)]),
    'TOUCHING': (square(100, 0, 110, 10) + square(110, 10, 116, 16) + square(104, 4, 110, 10), [],
                 [(101, 1), (105, 5), (112, 12)]),
    'DUPLICATED': (square(130, 0, 140, 10) + square(130, 0, 140, 10) + [((132, 0), (138, 0)), ((135, 0), (135, 10))],
                   [], [(131, 5), (139, 5)]),
    'SELFTOUCH': (square(150, 0, 160, 10) + [((160, 5), (156, 3)), ((156, 3), (156, 7)), ((156, 7), (160, 5))], [],
                  [(151, 1), (157, 5)]),
}


def circle_line(centre, radius):
    cx, cy = centre
    return LineString([(cx + radius * math.cos(2 * math.pi * k / SEGMENTS),
                        cy + radius * math.sin(2 * math.pi * k / SEGMENTS)) for k in range(SEGMENTS + 1)])


def densification_error(radius):
    return radius * radius * (math.pi - 0.5 * SEGMENTS * math.sin(2 * math.pi / SEGMENTS))


def snapped(line):
    return LineString([(round(x, 6), round(y, 6)) for x, y in line.coords])


def faces(lines, circles):
    work = [LineString(line) for line in lines] + [circle_line(c, r) for c, r in circles]
    return list(polygonize(unary_union([snapped(line) for line in work])))


def write_dxf():
    doc = ezdxf.new('R2000')
    space = doc.modelspace()
    for layer, (lines, circles, _) in LAYERS.items():
        doc.layers.add(layer)
        for a, b in lines:
            space.add_line(a, b, dxfattribs={'layer': layer})
        for c, r in circles:
            space.add_circle(c, r, dxfattribs={'layer': layer})
    doc.saveas(DXF)


def rows():
    out = []
    for layer, (lines, circles, picks) in LAYERS.items():
        polygons = faces(lines, circles)
        tol = sum(densification_error(r) for _, r in circles) + 1e-6
        for x, y in picks:
            holding = [p for p in polygons if p.contains(Point(x, y))]
            area = holding[0].area if holding else 0.0
            holes = len(holding[0].interiors) if holding else 0
            if holding and any(hole.intersects(holding[0].exterior) for hole in holding[0].interiors):
                holes = -1
            out.append((layer, float(x), float(y), area, holes, tol))
    return out


if __name__ == '__main__':
    write_dxf()
    write_table('boundary_picks.txt', 'tests/regions/oracles/boundary_picks_oracle.py', rows())
