#!/usr/bin/python3
"""data/dxf/ocs_circles_r2000.dxf: circles and arcs written by ezdxf with
extrusion directions other than +Z, whose centres a file gives in the
normal's own plane (OCS), and data/dxf/ocs_circles_r2000_points.txt: the
world centre, start and end points ezdxf computes for each (checked in
DbOcsCirclesTest).

Each line: the handle (hex), the kind, then centre, start and end point in
world coordinates (a circle's start and end are its point at angle 0).
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "ocs_circles_r2000.dxf")
POINTS = os.path.join(DATA, "ocs_circles_r2000_points.txt")

EXTRUSIONS = [(0, 0, 1), (0, 0, -1), (0, 1, 0), (1, 0, 0), tuple(Vec3(1, 1, 1).normalize()),
              tuple(Vec3(0.01, 0.02, 1).normalize()), tuple(Vec3(-0.3, 0.4, -0.5).normalize())]


def words(point):
    return [repr(v) for v in point]


def main():
    # Fixed dates and GUIDs, so the fixture only changes when its content does.
    ezdxf.options.write_fixed_meta_data_for_testing = True
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for i, extrusion in enumerate(EXTRUSIONS):
        center = (1.5 + i, -2.25 * i, 0.5 * i - 1)
        msp.add_circle(center, 2 + 0.25 * i, dxfattribs={"extrusion": extrusion})
        msp.add_arc(center, 1 + 0.5 * i, 15 + 40 * i, 300 - 25 * i, dxfattribs={"extrusion": extrusion})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    lines = []
    for entity in read.modelspace():
        ocs = entity.ocs()
        center = ocs.to_wcs(entity.dxf.center)
        if entity.dxftype() == "ARC":
            start, end = entity.start_point, entity.end_point
        else:
            start = end = ocs.to_wcs(Vec3(entity.dxf.center) + Vec3(entity.dxf.radius, 0, 0))
        lines.append(" ".join([entity.dxf.handle, entity.dxftype()] + words(center) + words(start) +
                              words(end)))
    with open(POINTS, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
