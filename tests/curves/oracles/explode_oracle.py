#!/usr/bin/env python3
"""Polylines and their LINE/ARC decomposition as ezdxf 0.18.1 computes it.

Writes data/dxf/explode_polylines_r2000.dxf: lightweight polylines and 2D and
3D POLYLINEs (simple, curve-fit and spline-fit, open and closed, in the world
XY plane and in tilted or mirrored planes), and data/text/explode_ezdxf.txt:
for each polyline its handle, the number of pieces and the number of vertices
before its first own vertex (the spline control frame written first), then the
entities of virtual_entities(), one a line:

  LINE sx sy sz ex ey ez osx osy oex oey
  ARC cx cy cz r sx sy sz ex ey ez ocx ocy osx osy oex oey

World coordinates first (for ARC the centre, the radius and the end points in
the polyline's direction of travel), then the same points in the polyline's
object coordinate system (x and y; zeros for 3D polylines).

Two things ezdxf does that a decomposition along the curve does not, and
which this script undoes so that the lists compare piece for piece:
- it runs a 2D or 3D POLYLINE through every vertex, spline control frame
  vertices included; a copy without the frame vertices is decomposed instead
  (the frame is not part of the curve);
- it yields the closing LINE of a closed 3D POLYLINE first; it is moved to
  the end, where the vertex order puts it.

Run: /usr/bin/python3 tests/curves/oracles/explode_oracle.py
"""
import math
import os

import ezdxf
from ezdxf.math import OCS, Vec3

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
DXF = os.path.join(ROOT, "data", "dxf", "explode_polylines_r2000.dxf")
TEXT = os.path.join(ROOT, "data", "text", "explode_ezdxf.txt")

TILTED = Vec3(0.3, -0.4, 0.8660254037844386).normalize()

# 2D vertex flags: 1 curve-fit extra vertex, 8 spline-fit vertex, 16 frame.
CURVE_FIT, SPLINE_FIT, FRAME = 1, 8, 16


def fmt(*values):
    return " ".join(repr(float(v)) for v in values)


def lw_cases(msp):
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (4, 0, 0, 0, 0.5), (6, 3, 0, 0, -1.2), (2, 5, 0, 0, 0), (0, 4, 0, 0, 0)],
                       format="xyseb")
    msp.add_lwpolyline([(1, 1, 0.4), (5, 2, 0), (4, 6, -0.3), (0, 5, 2.5)], format="xyb", close=True,
                       dxfattribs={"extrusion": TILTED, "elevation": 2.5})
    msp.add_lwpolyline([(0, 0, 0), (3, 0, 0), (3, 0, 0), (3, 3, 1.0)], format="xyb", close=True)
    msp.add_lwpolyline([(-2, 1, -0.7), (2, 1, 0.2), (2, -3, 0)], format="xyb",
                       dxfattribs={"extrusion": (0, 0, -1), "elevation": -1.5})


def poly2d_cases(msp):
    p = msp.add_polyline2d([(0, 0), (4, 1), (3, 4), (-1, 3)], close=True,
                           dxfattribs={"extrusion": (0, 0, -1), "elevation": (0, 0, 1.25)})
    for vertex, bulge in zip(p.vertices, (0.3, 0.0, -0.8, 0.5)):
        vertex.dxf.bulge = bulge
    p = msp.add_polyline2d([], dxfattribs={"extrusion": TILTED, "elevation": (0, 0, -0.75)})
    p.dxf.flags |= ezdxf.lldxf.const.POLYLINE_CURVE_FIT_VERTICES_ADDED
    for (x, y, bulge), flags in zip([(0, 0, 0.1), (1, 0.8, 0.05), (2, 1, -0.2), (3.2, 0.6, -0.1), (4, 0, 0)],
                                    (0, CURVE_FIT, 0, CURVE_FIT, 0)):
        p.append_vertex((x, y), dxfattribs={"bulge": bulge, "flags": flags})
    p = msp.add_polyline2d([])
    p.dxf.flags |= ezdxf.lldxf.const.POLYLINE_SPLINE_FIT_VERTICES_ADDED
    p.dxf.smooth_type = 6
    for x, y in [(0, 0), (2, 4), (6, 4), (8, 0)]:
        p.append_vertex((x, y), dxfattribs={"flags": FRAME})
    for x, y in [(0, 0), (1.4, 2.1), (3.2, 2.9), (4.8, 2.9), (6.6, 2.1), (8, 0)]:
        p.append_vertex((x, y), dxfattribs={"flags": SPLINE_FIT})


def poly3d_cases(msp):
    msp.add_polyline3d([(0, 0, 0), (2, 1, 3), (4, -1, 2), (5, 2, -1)])
    msp.add_polyline3d([(1, 1, 1), (3, 1, 2), (3, 4, 0), (0, 3, -2)], close=True)
    p = msp.add_polyline3d([])
    p.dxf.flags |= ezdxf.lldxf.const.POLYLINE_SPLINE_FIT_VERTICES_ADDED
    p.dxf.smooth_type = 5
    for point in [(0, 0, 0), (2, 3, 1), (5, 3, 2)]:
        p.append_vertex(point, dxfattribs={"flags": FRAME})
    for point in [(0, 0, 0), (1.2, 1.6, 0.5), (2.8, 2.5, 1.2), (5, 3, 2)]:
        p.append_vertex(point, dxfattribs={"flags": SPLINE_FIT})


def without_frame(polyline):
    """A copy that runs through the curve's own vertices only."""
    copy = polyline.copy()
    copy.vertices[:] = [v for v in copy.vertices if not v.dxf.flags & FRAME]
    return copy


def frame_before(entity):
    """The frame vertices that come before the curve's first own vertex."""
    if entity.dxftype() != "POLYLINE":
        return 0
    count = 0
    for vertex in entity.vertices:
        if not vertex.dxf.flags & FRAME:
            break
        count += 1
    return count


def ocs_xy(ocs, point):
    p = ocs.from_wcs(point)
    return p.x, p.y


def entity_line(entity, ocs, travel_start):
    if entity.dxftype() == "LINE":
        s, e = Vec3(entity.dxf.start), Vec3(entity.dxf.end)
        return "LINE " + fmt(*s, *e, *ocs_xy(ocs, s), *ocs_xy(ocs, e))
    s, e = entity.start_point, entity.end_point
    # ezdxf's ARC runs counter-clockwise about its extrusion; a clockwise
    # piece starts at the arc's end point.
    if not s.isclose(travel_start, abs_tol=1e-9):
        s, e = e, s
    assert s.isclose(travel_start, abs_tol=1e-9)
    c = ocs.to_wcs(entity.dxf.center)
    oc = entity.dxf.center
    return "ARC " + fmt(*c, entity.dxf.radius, *s, *e, oc.x, oc.y, *ocs_xy(ocs, s), *ocs_xy(ocs, e))


def decomposition(entity):
    """ezdxf's entities, each with the world point where the piece starts."""
    if entity.dxftype() == "POLYLINE":
        curve = without_frame(entity)
        entities = list(curve.virtual_entities())
        if entity.is_3d_polyline and entity.is_closed:
            entities = entities[1:] + entities[:1]
        ocs = OCS(entity.dxf.get("extrusion", (0, 0, 1))) if entity.is_2d_polyline else None
        elevation = Vec3(entity.dxf.get("elevation", (0, 0, 0))).z
        points = [Vec3(v.dxf.location) for v in curve.vertices]
        if ocs:
            points = [ocs.to_wcs(Vec3(p.x, p.y, elevation)) for p in points]
    else:
        entities = list(entity.virtual_entities())
        ocs = OCS(entity.dxf.get("extrusion", (0, 0, 1)))
        points = list(entity.vertices_in_wcs())
    return entities, ocs or OCS(), points


def main():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    lw_cases(msp)
    poly2d_cases(msp)
    poly3d_cases(msp)
    doc.saveas(DXF)

    lines = []
    for entity in ezdxf.readfile(DXF).modelspace():
        entities, ocs, points = decomposition(entity)
        lines.append("polyline %s %d %d" % (entity.dxf.handle, len(entities), frame_before(entity)))
        for k, piece in enumerate(entities):
            lines.append(entity_line(piece, ocs, points[k % len(points)]))
    with open(TEXT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
