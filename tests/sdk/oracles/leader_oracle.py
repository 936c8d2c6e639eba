#!/usr/bin/python3
"""data/dxf/leaders_r2000.dxf: LEADER entities written by ezdxf, and
data/text/leaders.txt, what ezdxf reads back from the saved file (read in
DbLeaderTest).

- a straight leader with an arrowhead whose DIMASZ override is 2.5, the
  vertices (0,0,0), (10,0,0), (10,10,0);
- a splined leader with the same override whose first piece is 10 long;
- a splined leader with the override 2.5 whose first piece is 2 long;
- a splined leader without arrowhead in space, on the layer NOTES;
- a straight leader without override (the arrowhead size is the style's).

Rows: handle, has arrowhead, splined, the DIMASZ override (-1 without
one), layer, the arrowhead size (the override, else the DIMASZ of the
leader's dimension style), then the vertices x y z.

With the argument "audit" the script has ezdxf read and audit
data/dxf/sdk_leaders_r2000.dxf, which DbLeaderTest writes, and checks
the leaders the test made there.
Run: /usr/bin/python3 tests/sdk/oracles/leader_oracle.py [audit]
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "leaders_r2000.dxf")
DRAWING = os.path.join(DATA, "sdk_leaders_r2000.dxf")


def dimasz_override(leader):
    return float(leader.get_acad_dstyle(leader.get_dim_style()).get("dimasz", -1.0))


def arrowhead_size(doc, leader):
    override = dimasz_override(leader)
    return override if override >= 0.0 else float(doc.dimstyles.get(leader.dxf.dimstyle).dxf.dimasz)


def rows_of(doc):
    rows = []
    for leader in doc.modelspace().query("LEADER"):
        row = [leader.dxf.handle, bool(leader.dxf.has_arrowhead), leader.dxf.path_type == 1,
               dimasz_override(leader), leader.dxf.layer, arrowhead_size(doc, leader)]
        for vertex in leader.vertices:
            row += [float(c) for c in vertex]
        rows.append(row)
    return rows


def main():
    doc = ezdxf.new("R2000")
    doc.layers.add("NOTES")
    msp = doc.modelspace()
    msp.add_leader([(0, 0), (10, 0), (10, 10)], override={"dimasz": 2.5})
    msp.add_leader([(0, 0), (10, 0), (10, 10), (20, 15)], override={"dimasz": 2.5},
                   dxfattribs={"path_type": 1})
    msp.add_leader([(0, 0), (2, 0), (5, 4)], override={"dimasz": 2.5}, dxfattribs={"path_type": 1})
    msp.add_leader([(1, 2, 3), (4, 6, 3), (4, 6, 8)],
                   dxfattribs={"path_type": 1, "has_arrowhead": 0, "layer": "NOTES"})
    msp.add_leader([(-1, -1), (-5, -2)])
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    write_table("leaders.txt", "tests/sdk/oracles/leader_oracle.py", rows_of(read))


def audit():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    rows = rows_of(doc)
    expected = [
        [True, False, 2.5, "0", 0.0, 0.0, 0.0, 3.0, 4.0, 0.0],
        [False, True, -1.0, "0", 1.0, 1.0, 1.0, 2.0, 3.0, 1.0, 5.0, 3.0, 1.0],
    ]
    assert [r[1:5] + r[6:] for r in rows] == expected, rows
    print("%s: read and audited by ezdxf" % os.path.basename(DRAWING))


if __name__ == "__main__":
    audit() if sys.argv[1:] == ["audit"] else main()
