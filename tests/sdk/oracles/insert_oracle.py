#!/usr/bin/python3
"""data/dxf/inserts_r2000.dxf: block references written by ezdxf, and
data/dxf/inserts_r2000_matrices.txt: the transform ezdxf's Insert.matrix44()
gives each one, read back from the saved file (checked in DbInsertTest and
WyGeomUtilsInsertTest).

The blocks have base points away from the origin; the references carry
scales (uneven, negative), rotations and extrusion directions. The block
OUTER holds a reference to INNER, so that a path model space -> OUTER ->
INNER multiplies two block transforms.

Each line of the matrices file: the reference's handle (hex), then the
first three rows of the 4x4 matrix that maps block coordinates to world
coordinates as a column vector p' = M p (ezdxf's matrices act on row
vectors, so this is its transpose). The line "nested" gives the product for
the reference to OUTER in model space and the reference to INNER inside
OUTER: the handles of both, then the rows.
"""
import os
import sys

import ezdxf
from ezdxf.math import Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "inserts_r2000.dxf")
MATRICES = os.path.join(DATA, "inserts_r2000_matrices.txt")


def rows(matrix):
    """The first three rows of the column-vector form of an ezdxf matrix."""
    return [matrix[col, row] for row in range(3) for col in range(4)]


def line(words, matrix):
    return " ".join(list(words) + [repr(v) for v in rows(matrix)])


def unit(x, y, z):
    """Extrusions are stored of unit length, as the drawing keeps them."""
    return tuple(Vec3(x, y, z).normalize())


def main():
    doc = ezdxf.new("R2000")
    inner = doc.blocks.new("INNER", base_point=(1, 2, 3))
    inner.add_line((1, 2, 3), (4, 2, 3))
    outer = doc.blocks.new("OUTER", base_point=(-5, 0.5, 0))
    outer.add_blockref("INNER", (2, 3, 4), dxfattribs={
        "xscale": 2, "yscale": 0.5, "zscale": 3, "rotation": 30, "extrusion": unit(1, 1, 1)})
    msp = doc.modelspace()
    msp.add_blockref("INNER", (10, 20, 0))
    msp.add_blockref("INNER", (10, 20, 5), dxfattribs={"xscale": 2, "yscale": 3, "zscale": 4})
    msp.add_blockref("INNER", (-1, 7, 2), dxfattribs={"xscale": -1.5, "rotation": 135})
    msp.add_blockref("INNER", (3, -4, 6), dxfattribs={"rotation": 45, "extrusion": (0, 1, 0)})
    msp.add_blockref("OUTER", (0.25, 0.5, -2), dxfattribs={
        "xscale": 0.75, "yscale": 0.75, "zscale": 0.75, "rotation": 200, "extrusion": (0, -0.6, 0.8)})
    msp.add_blockref("OUTER", (7, 7, 7), dxfattribs={"extrusion": (0, 0, -1)})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    lines = []
    references = list(read.modelspace().query("INSERT"))
    for reference in references:
        lines.append(line([reference.dxf.handle], reference.matrix44()))
    nested_inner = next(iter(read.blocks.get("OUTER").query("INSERT")))
    nested_outer = next(r for r in references if r.dxf.name == "OUTER")
    # Row vectors: the inner transform acts first.
    product = nested_inner.matrix44() @ nested_outer.matrix44()
    lines.append(line(["nested", nested_outer.dxf.handle, nested_inner.dxf.handle], product))
    with open(MATRICES, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
