#!/usr/bin/python3
"""data/dxf/solids2d_r2000.dxf: SOLID entities written by ezdxf, and
data/text/solids2d.txt, their corners in world coordinates as ezdxf's OCS
gives them from the saved file (read in DbSolidTest).

- a triangle given by three corners (ezdxf repeats the third as the fourth);
- a quadrilateral with a thickness on another layer;
- a quadrilateral at an elevation with the extrusion (0, 1, 0);
- a triangle with an oblique extrusion (1, 2, 2) / 3 and a negative thickness.

Rows: handle, thickness, normal x y z, then the four corners x y z in the
order of the groups 10 to 13.
Run: /usr/bin/python3 tests/sdk/oracles/solid2d_oracle.py
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "solids2d_r2000.dxf")


def main():
    doc = ezdxf.new("R2000")
    doc.layers.add("FILLS")
    msp = doc.modelspace()
    msp.add_solid([(0, 0), (10, 0), (0, 5)])
    msp.add_solid([(0, 0), (10, 0), (0, 5), (10, 5)], dxfattribs={"layer": "FILLS", "thickness": 2.5})
    msp.add_solid([(1, 2, 3), (4, 2, 3), (1, 6, 3), (4, 6, 3)], dxfattribs={"extrusion": (0, 1, 0)})
    msp.add_solid([(1, 1, -2), (3, 1, -2), (2, 4, -2)],
                  dxfattribs={"extrusion": (1 / 3, 2 / 3, 2 / 3), "thickness": -1.25})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    rows = []
    for solid in read.modelspace().query("SOLID"):
        ocs = solid.ocs()
        corners = [solid.dxf.get("vtx%d" % i, solid.dxf.vtx2) for i in range(4)]
        row = [solid.dxf.handle, float(solid.dxf.thickness)] + [float(c) for c in solid.dxf.extrusion]
        for corner in corners:
            row += [float(c) for c in ocs.to_wcs(corner)]
        rows.append(row)
    write_table("solids2d.txt", "tests/sdk/oracles/solid2d_oracle.py", rows)


if __name__ == "__main__":
    main()
