#!/usr/bin/python3
"""data/dxf/mlines_r2000.dxf: MLINE entities written by ezdxf, and
data/text/mlines.txt, what ezdxf reads back from the saved file and the
lines of its virtual_entities() (read in DbMlineTest).

- an open multiline of the Standard style (two elements), justified top,
  through (0,0), (10,0), (10,5), (3,8);
- the same style closed, justified zero, scale 2, through (0,0), (6,0), (3,4);
- a style of three elements (offsets 0.5, 0 and -0.25) on the layer WALLS,
  justified bottom, through (1,1,2), (5,1,2), (5,6,2).

Rows, one per multiline: "M", handle, style name, scale, justification,
flags, vertex count, element count, then each vertex x y z; then one
"L" row per line of virtual_entities(): handle, start x y z, end x y z.
Run: /usr/bin/python3 tests/sdk/oracles/mline_oracle.py
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "mlines_r2000.dxf")


def rows_of(doc):
    rows = []
    for mline in doc.modelspace().query("MLINE"):
        handle = mline.dxf.handle
        row = ["M", handle, mline.dxf.style_name, float(mline.dxf.scale_factor), int(mline.dxf.justification),
               int(mline.dxf.flags), len(mline.vertices), int(mline.dxf.style_element_count)]
        for vertex in mline.vertices:
            row += [float(c) for c in vertex.location]
        rows.append(row)
        for piece in mline.virtual_entities():
            if piece.dxftype() != "LINE":
                sys.exit("a piece other than a line: " + piece.dxftype())
            rows.append(["L", handle] + [float(c) for c in piece.dxf.start] + [float(c) for c in piece.dxf.end])
    return rows


def main():
    doc = ezdxf.new("R2000")
    doc.layers.add("WALLS")
    style = doc.mline_styles.new("THREE")
    style.elements.append(0.5)
    style.elements.append(0.0)
    style.elements.append(-0.25)
    msp = doc.modelspace()
    msp.add_mline([(0, 0), (10, 0), (10, 5), (3, 8)], dxfattribs={"style_name": "Standard"})
    closed = msp.add_mline([], dxfattribs={"style_name": "Standard", "justification": 1, "scale_factor": 2.0})
    closed.close(True)
    closed.extend([(0, 0), (6, 0), (3, 4)])
    msp.add_mline([(1, 1, 2), (5, 1, 2), (5, 6, 2)],
                  dxfattribs={"style_name": "THREE", "justification": 2, "layer": "WALLS"})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    write_table("mlines.txt", "tests/sdk/oracles/mline_oracle.py", rows_of(read))


if __name__ == "__main__":
    main()
