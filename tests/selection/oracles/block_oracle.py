#!/usr/bin/python3
"""data/dxf/nested_blocks_r2000.dxf: nested, rotated, scaled and mirrored
block references and a linear dimension, written by ezdxf, and
data/text/nested_blocks.txt: the world geometry ezdxf's virtual_entities()
gives each of them, taken down through every nested reference.

Each line is one leaf below a model-space entity:
  L handle depth i1 .. id x0 y0 z0 x1 y1 z1   a line (start, end)
  O handle depth i1 .. id type                any other entity, kept whole
where i1 .. id are the places of the entities in their blocks from the top
block down. A 2D solid is given as its four edges in the order the DXF
reference fills it (corners 0, 2, 3, 1), each a line whose last place is its
edge number; a straight lightweight polyline (the dimension's arrows) as its
segments, numbered in order.

Uneven scales sit only where no turned reference lies below them: a
reference cannot carry the shear they would give it, and virtual_entities()
would approximate it.
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
TARGET = os.path.join(ROOT, "data", "dxf", "nested_blocks_r2000.dxf")
RESULT = os.path.join(ROOT, "data", "text", "nested_blocks.txt")


def write():
    doc = ezdxf.new("R2000")
    leaf = doc.blocks.new("LEAF", base_point=(1, 0, 0))
    leaf.add_line((1, 2, 0), (4, 2, 0))
    leaf.add_line((0, 0, 0), (0, 3, 1))
    leaf.add_solid([(0, 0), (2, 0), (0, 1), (2, 1)])
    mid = doc.blocks.new("MID", base_point=(0, 0, 0))
    mid.add_blockref("LEAF", (2, 3, 0), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 0.5})
    mid.add_line((-1, -1, 0), (1, 1, 2))
    mid.add_blockref("LEAF", (0, -4, 1), dxfattribs={"xscale": -1, "rotation": 10})
    top = doc.blocks.new("TOP", base_point=(0.5, 0.5, 0))
    top.add_blockref("MID", (-1, 1, 0), dxfattribs={"rotation": 90, "xscale": 1.5, "yscale": 1.5, "zscale": 1.5})
    top.add_line((0, 0, 0), (5, 0, 0))
    msp = doc.modelspace()
    msp.add_blockref("TOP", (10, 20, 0), dxfattribs={"rotation": 45, "xscale": 1.5, "yscale": -1.5})
    msp.add_blockref("LEAF", (3, 4, 5), dxfattribs={"extrusion": (0, 0, -1), "rotation": 60})
    msp.add_blockref("MID", (-7, 2, 0), dxfattribs={"xscale": 0.25, "yscale": 0.25, "zscale": -3})
    dim = msp.add_linear_dim(base=(3, 2), p1=(0, 0), p2=(3, 0))
    dim.render()
    doc.saveas(TARGET)


def numbers(*points):
    return " ".join(repr(float(c)) for p in points for c in p)


def leaves(entity, handle, chain, out):
    kind = entity.dxftype()
    if kind in ("INSERT", "DIMENSION"):
        for i, child in enumerate(entity.virtual_entities()):
            leaves(child, handle, chain + [i], out)
        return
    head = [handle, str(len(chain))] + [str(i) for i in chain]
    if kind == "LINE":
        out.append(" ".join(["L"] + head + [numbers(entity.dxf.start, entity.dxf.end)]))
    elif kind == "SOLID":
        v = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.vtx2, entity.dxf.vtx3]
        ocs = entity.ocs()
        v = [ocs.to_wcs(p) for p in v]
        outline = [v[0], v[2], v[3], v[1]]
        for k in range(4):
            edge = [handle, str(len(chain) + 1)] + [str(i) for i in chain + [k]]
            out.append(" ".join(["L"] + edge + [numbers(outline[k], outline[(k + 1) % 4])]))
    elif kind == "LWPOLYLINE":
        ocs = entity.ocs()
        z = entity.dxf.elevation
        points = [ocs.to_wcs((x, y, z)) for x, y, *_ in entity.get_points("xyseb")]
        if any(b != 0 for *_, b in entity.get_points("xyseb")):
            sys.exit("the fixture's polylines are straight")
        count = len(points) if entity.closed else len(points) - 1
        for k in range(count):
            edge = [handle, str(len(chain) + 1)] + [str(i) for i in chain + [k]]
            out.append(" ".join(["L"] + edge + [numbers(points[k], points[(k + 1) % len(points)])]))
    else:
        out.append(" ".join(["O"] + head + [kind]))


def main():
    write()
    doc = ezdxf.readfile(TARGET)
    auditor = doc.audit()
    if auditor.has_errors:
        sys.exit("ezdxf finds faults in its own file")
    out = []
    for entity in doc.modelspace():
        leaves(entity, entity.dxf.handle, [], out)
    with open(RESULT, "w") as f:
        f.write("\n".join(out) + "\n")
    print(len(out), "leaves")


if __name__ == "__main__":
    main()
