#!/usr/bin/python3
"""data/dxf/pline_contours_r2000.dxf: lightweight and 2D polylines with
widths, bulges, elevations and tilted extrusions written by ezdxf, and
data/text/pline_contours.txt: what ezdxf reads back of each, one record a
vertex that a contour is made of (spline-frame control vertices left out):

    layer, index k, x, y (object coordinates), bulge, start width, end width,
    closed, world x, y, z (ezdxf's OCS.to_wcs of (x, y, elevation))

The layer names the polyline; the tests convert it to a contour and back.

    /usr/bin/python3 tests/regions/oracles/pline_contour_oracle.py
"""
import os
import sys

import ezdxf
from ezdxf.math import OCS

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, '..', '..', '..', 'data', 'dxf', 'pline_contours_r2000.dxf')
SPLINE_FRAME_CONTROL = 16
SPLINE_FIT = 8


def build(doc):
    msp = doc.modelspace()
    # (x, y, start width, end width, bulge)
    msp.add_lwpolyline([(0, 0, 0.5, 1.0, 0), (10, 0, 1.0, 1.0, 0.4142135623730951), (10, 10, 0, 0, 0),
                        (0, 10, 2.0, 0.25, -0.5)], format='xyseb', close=True,
                       dxfattribs={'layer': 'LW_CLOSED', 'elevation': 2.5, 'thickness': 1.5})
    msp.add_lwpolyline([(1, 2, 0, 0, 0), (4, 6, 0, 0, 1.0), (7, 2, 0, 0, 0)], format='xyseb',
                       dxfattribs={'layer': 'LW_TILTED', 'elevation': -3.0, 'extrusion': (0.6, 0.0, 0.8)})
    msp.add_lwpolyline([(5, 5), (8, 1)], format='xy',
                       dxfattribs={'layer': 'LW_MIRRORED', 'elevation': 4.0, 'extrusion': (0, 0, -1)})
    p2 = msp.add_polyline2d([(0, 0), (6, 0), (6, 4)], close=True,
                            dxfattribs={'layer': 'P2_CLOSED', 'elevation': (0, 0, 1.25), 'extrusion': (0, -1, 0)})
    for vertex, (sw, ew, bulge) in zip(p2.vertices, [(0.1, 0.2, 0.0), (0.3, 0.4, -0.25), (0.5, 0.6, 0.0)]):
        vertex.dxf.start_width = sw
        vertex.dxf.end_width = ew
        vertex.dxf.bulge = bulge
    fit = msp.add_polyline2d([(0, 0), (2, 3), (4, 0), (6, 3)], dxfattribs={'layer': 'P2_SPLINE'})
    # The first and last points are frame control vertices of a spline fit.
    fit.vertices[0].dxf.flags = SPLINE_FRAME_CONTROL
    fit.vertices[1].dxf.flags = SPLINE_FIT
    fit.vertices[2].dxf.flags = SPLINE_FIT
    fit.vertices[3].dxf.flags = SPLINE_FRAME_CONTROL
    fit.dxf.flags = fit.dxf.flags | 4


def rows(doc):
    out = []
    for e in doc.modelspace():
        layer = e.dxf.layer
        ocs = OCS(e.dxf.extrusion)
        if e.dxftype() == 'LWPOLYLINE':
            elevation = e.dxf.elevation
            vertices = [(x, y, s, w, b) for x, y, s, w, b in e.get_points('xyseb')]
            closed = e.closed
        else:
            elevation = e.dxf.elevation.z
            vertices = [(v.dxf.location.x, v.dxf.location.y, v.dxf.start_width, v.dxf.end_width, v.dxf.bulge)
                        for v in e.vertices if not v.dxf.flags & SPLINE_FRAME_CONTROL]
            closed = e.is_closed
        for k, (x, y, s, w, b) in enumerate(vertices):
            world = ezdxf.math.Vec3(ocs.to_wcs((x, y, elevation)))
            out.append((layer, k, float(x), float(y), float(b), float(s), float(w), closed,
                        float(world.x), float(world.y), float(world.z)))
    return out


def main():
    doc = ezdxf.new('R2000')
    for layer in ('LW_CLOSED', 'LW_TILTED', 'LW_MIRRORED', 'P2_CLOSED', 'P2_SPLINE'):
        doc.layers.add(layer)
    build(doc)
    doc.saveas(TARGET)
    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors:
        sys.exit('ezdxf finds faults in its own file')
    write_table('pline_contours.txt', 'tests/regions/oracles/pline_contour_oracle.py', rows(read))


if __name__ == '__main__':
    main()
