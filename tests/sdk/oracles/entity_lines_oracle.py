#!/usr/bin/python3
"""data/dxf/entity_lines_r2018.dxf: entities with linetypes (6), linetype
scales (48) and lineweights (370) written by ezdxf, and
data/text/entity_lines.txt, what ezdxf reads back from the saved file (read
in DbEntityPropertiesTest).

- A line with none of them (by layer, scale 1).
- A line DASHED at scale 2.5 and 0.35 mm; an arc CENTER at 0.25 and 2.11 mm.
- A circle by block in both (linetype BYBLOCK, lineweight -2), a line of the
  default lineweight (-3) and a line whose linetype is Continuous.

Rows: handle, DXF type, linetype as ezdxf reads it (BYLAYER without one),
lineweight (-1 without one), linetype scale (1.0 without one).
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "entity_lines_r2018.dxf")
SOURCE = "tests/sdk/oracles/entity_lines_oracle.py (ezdxf %s)" % ezdxf.__version__


def build():
    doc = ezdxf.new("R2018", setup=["linetypes"])
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 0))
    msp.add_line((0, 1), (1, 1), dxfattribs={"linetype": "DASHED", "ltscale": 2.5, "lineweight": 35})
    msp.add_arc((0, 0), 3, 0, 90, dxfattribs={"linetype": "CENTER", "ltscale": 0.25, "lineweight": 211})
    msp.add_circle((5, 0), 1, dxfattribs={"linetype": "BYBLOCK", "lineweight": -2})
    msp.add_line((0, 2), (1, 2), dxfattribs={"lineweight": -3})
    msp.add_line((0, 3), (1, 3), dxfattribs={"linetype": "Continuous"})
    doc.saveas(TARGET)


def rows_of(doc):
    return [(e.dxf.handle, e.dxftype(), e.dxf.get("linetype", "BYLAYER"), e.dxf.get("lineweight", -1),
             float(e.dxf.get("ltscale", 1.0))) for e in doc.modelspace()]


def main():
    build()
    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    rows = rows_of(read)
    write_table("entity_lines.txt", SOURCE, rows)
    print("%s: %d rows" % (os.path.basename(TARGET), len(rows)))


if __name__ == "__main__":
    main()
