#!/usr/bin/env python3
"""A drawing for the shape snaps, written by ezdxf 0.18.1.

data/dxf/snap_shapes_r2000.dxf holds, in model space, one closed
LWPOLYLINE per row of data/text/snap_centroids.txt that has bulges (its
layer is the row's name with spaces as underscores) and a unit circle at
the origin; in the paper space of Layout1 a viewport centred at (5, 5)
whose own UCS is turned by 30 degrees about Z (cosine and sine from sympy).
Run after shapes_oracle.py: /usr/bin/python3 tests/snap/oracles/snap_fixture_ezdxf.py
"""
import os

import ezdxf
import sympy

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
TABLE = os.path.join(ROOT, "data", "text", "snap_centroids.txt")
OUT = os.path.join(ROOT, "data", "dxf", "snap_shapes_r2000.dxf")


def rows():
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            name, _source, vertices, _cx, _cy = line.rstrip("\n").split("\t")
            yield name, [tuple(float(v) for v in vertex.split(",")) for vertex in vertices.split(";")]


doc = ezdxf.new("R2000")
msp = doc.modelspace()
for name, vertices in rows():
    if all(bulge == 0.0 for _x, _y, bulge in vertices):
        continue
    msp.add_lwpolyline([(x, y, 0, 0, bulge) for x, y, bulge in vertices], format="xyseb", close=True,
                       dxfattribs={"layer": name.replace(" ", "_")})
msp.add_circle((0, 0), 1.0, dxfattribs={"layer": "unit_circle"})

angle = sympy.pi / 6
cos, sin = float(sympy.cos(angle)), float(sympy.sin(angle))
paper = doc.layout("Layout1")
viewport = paper.add_viewport(center=(5, 5), size=(4, 4), view_center_point=(0, 0), view_height=4)
viewport.dxf.ucs_origin = (0, 0, 0)
viewport.dxf.ucs_x_axis = (cos, sin, 0)
viewport.dxf.ucs_y_axis = (-sin, cos, 0)
viewport.dxf.ucs_per_viewport = 1
doc.saveas(OUT)
