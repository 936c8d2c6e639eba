#!/usr/bin/python3
"""data/dxf/dimasz_r2000.dxf: dimensions and leaders written by ezdxf under a
dimension style "ARROWS" of DIMASZ 0.75, with and without a DIMASZ override,
and a dimension whose block ezdxf places at (5, 6, 0) (group 12); and
data/text/dimasz.txt, what ezdxf reads back from the saved file (read in
DbDimBlockTest).

Rows: handle, kind (DIMENSION or LEADER), style name, the arrowhead size
ezdxf takes (the override, else the style's DIMASZ), the block name (empty
for a leader), the block position x y z (0 0 0 without a 12 group).
Run: /usr/bin/python3 tests/sdk/oracles/dimasz_oracle.py
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "dimasz_r2000.dxf")


def size_of(doc, entity):
    override = entity.get_acad_dstyle(entity.get_dim_style()).get("dimasz")
    return float(override if override is not None else doc.dimstyles.get(entity.dxf.dimstyle).dxf.dimasz)


def main():
    doc = ezdxf.new("R2000")
    doc.dimstyles.new("ARROWS", dxfattribs={"dimasz": 0.75})
    msp = doc.modelspace()
    msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), dimstyle="ARROWS").render()
    msp.add_linear_dim(base=(0, 8), p1=(0, 5), p2=(10, 5), dimstyle="ARROWS", override={"dimasz": 1.25}).render()
    placed = msp.add_linear_dim(base=(20, 3), p1=(20, 0), p2=(30, 0), dimstyle="ARROWS").render().dimension
    placed.dxf.insert = (5, 6, 0)
    msp.add_leader([(0, 20), (5, 25)], dimstyle="ARROWS")
    msp.add_leader([(10, 20), (15, 25)], dimstyle="ARROWS", override={"dimasz": 2.0})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    rows = []
    for entity in read.modelspace().query("DIMENSION LEADER"):
        dimension = entity.dxftype() == "DIMENSION"
        insert = entity.dxf.get("insert", (0, 0, 0)) if dimension else (0, 0, 0)
        rows.append([entity.dxf.handle, entity.dxftype(), entity.dxf.dimstyle, size_of(read, entity),
                     entity.dxf.geometry if dimension else ""] + [float(c) for c in insert])
    write_table("dimasz.txt", "tests/sdk/oracles/dimasz_oracle.py", rows)


if __name__ == "__main__":
    main()
