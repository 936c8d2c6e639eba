#!/usr/bin/python3
"""data/dxf/underlays_r2000.dxf: PDF, DGN and DWF underlay references written
by ezdxf, and data/dxf/underlays_r2000_matrices.txt: the transform of each
one and its clip boundary placed in the world, computed with ezdxf's OCS and
Matrix44 from the entity's values as read back from the saved file (checked
in DbUnderlayReferenceTest).

The DXF meaning of the groups: 10 the insertion point in the OCS of the
normal 210, 41/42/43 the scale factors, 50 the rotation in degrees about the
normal, 11/21 the clip boundary in the underlay's own unscaled coordinates
(two corners of a rectangle, or a polygon). A point p of the underlay lies
in the world at OCS(normal) * (insert + Rz(rotation) * S(scale) * p).

With the argument "audit" the script has ezdxf read and audit
data/dxf/sdk_underlays_r2000.dxf, which the SDK writes.

Each line of the matrices file: the reference's handle (hex), then the first
three rows of the 4x4 matrix for column vectors, p' = M p (ezdxf's matrices
act on row vectors: this is its transpose). A line "clip" gives the handle,
the number of boundary points and each point's world x, y, z.
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import OCS, Matrix44, Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "underlays_r2000.dxf")
MATRICES = os.path.join(DATA, "underlays_r2000_matrices.txt")
DRAWING = os.path.join(DATA, "sdk_underlays_r2000.dxf")


def unit(x, y, z):
    """Normals are stored of unit length, as the drawing keeps them."""
    return tuple(Vec3(x, y, z).normalize())


def matrix_of(underlay):
    """Row-vector matrix: scale, then rotation about z, then the OCS frame
    moved to the insertion point."""
    dxf = underlay.dxf
    m = Matrix44.scale(dxf.scale_x, dxf.scale_y, dxf.scale_z)
    m @= Matrix44.z_rotate(math.radians(dxf.rotation))
    ocs = OCS(dxf.get("extrusion", (0, 0, 1)))
    m @= Matrix44.ucs(ocs.ux, ocs.uy, ocs.uz, ocs.to_wcs(Vec3(dxf.insert)))
    return m


def rows(matrix):
    return [matrix[col, row] for row in range(3) for col in range(4)]


def build():
    doc = ezdxf.new("R2000")
    pdf = doc.add_underlay_def("plan.pdf", "pdf", "1")
    dgn = doc.add_underlay_def("site.dgn", "dgn", "default")
    dwf = doc.add_underlay_def("detail.dwf", "dwf", "Sheet 1")
    msp = doc.modelspace()
    msp.add_underlay(pdf, insert=(10, 20, 0), scale=2)
    tilted = msp.add_underlay(pdf, insert=(3, -4, 5), scale=(2, 0.5, 1.5), rotation=30,
                              dxfattribs={"extrusion": unit(1, 1, 1), "contrast": 60, "fade": 20})
    tilted.set_boundary_path([(0, 0), (4, 3)])
    flipped = msp.add_underlay(dgn, insert=(1, 2, 3), scale=(-1.5, 1, 1), rotation=135,
                               dxfattribs={"extrusion": (0, 0, -1)})
    flipped.set_boundary_path([(0, 0), (5, 0), (6, 2), (2, 4), (-1, 1)])
    flipped.monochrome = True
    flipped.dxf.flags |= 16  # clip inside mode: the boundary cuts a hole
    loose = msp.add_underlay(dwf, insert=(7, 7, 7), scale=0.25, rotation=200,
                             dxfattribs={"extrusion": (0, -0.6, 0.8)})
    loose.set_boundary_path([(1, 1), (9, 1), (9, 5), (1, 5)])
    loose.clipping = False
    side = msp.add_underlay(pdf, insert=(3, -4, 6), rotation=45, dxfattribs={"extrusion": (0, 1, 0)})
    side.on = False
    doc.saveas(TARGET)


def oracle():
    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    lines = []
    for underlay in read.modelspace():
        m = matrix_of(underlay)
        lines.append(" ".join([underlay.dxf.handle] + [repr(v) for v in rows(m)]))
        boundary = [m.transform(Vec3(x, y, 0)) for x, y, *_ in underlay.boundary_path]
        if boundary:
            words = ["clip", underlay.dxf.handle, str(len(boundary))]
            words += [repr(c) for p in boundary for c in p]
            lines.append(" ".join(words))
    with open(MATRICES, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines))


def audit_sdk():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [e.message for e in auditor.errors]
    kinds = [e.dxftype() for e in doc.modelspace()]
    assert kinds == ["PDFUNDERLAY", "DGNUNDERLAY", "DWFUNDERLAY"], kinds
    for underlay in doc.modelspace():
        assert underlay.get_underlay_def() is not None, underlay.dxf.handle
    print("%s: ezdxf audit %d errors, %d fixes" % (os.path.basename(DRAWING), len(auditor.errors),
                                                  len(auditor.fixes)))


if __name__ == "__main__":
    if sys.argv[1:] == ["audit"]:
        audit_sdk()
    else:
        build()
        oracle()
