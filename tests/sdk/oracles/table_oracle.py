#!/usr/bin/python3
"""data/dxf/tables_r2007.dxf: an R2007 drawing written by ezdxf with two
ACAD_TABLE records put in by hand in the group codes of the DXF reference
(ezdxf 0.18 writes no ACAD_TABLE of its own), and data/text/tables.txt, the
values the records were made of, checked against what ezdxf reads back (read
in DbTableTest).

- a table of 3 rows and 2 columns at (10, 20, 0), rows from the top down,
  text cells, one of 600 characters (two chunks 2 and the rest in 1);
- a table of 2 rows and 2 columns at (50, 20, 0) along (0.6, 0.8, 0), rows
  from the bottom up (70 1), a block cell and cells with style overrides.

Rows by their first field:
  T handle block x y z dx dy dz flow rows columns
  R handle row height
  C handle column width
  X handle row column type text
Run: /usr/bin/python3 tests/sdk/oracles/table_oracle.py
"""
import io
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "tables_r2007.dxf")

LONG = "".join("cell text %03d; " % i for i in range(40))[:600]
TABLES = [
    {"at": (10.0, 20.0, 0.0), "dir": (1.0, 0.0, 0.0), "flow": 0, "rows": [1.5, 0.9, 0.9], "cols": [4.0, 2.5],
     "cells": [(1, "Title"), (1, ""), (1, "a"), (1, LONG), (1, "b"), (1, "c")]},
    {"at": (50.0, 20.0, 0.0), "dir": (0.6, 0.8, 0.0), "flow": 1, "rows": [1.25, 2.0], "cols": [3.0, 3.5],
     "cells": [(1, "x"), (2, None), (1, "y"), (1, "z")]},
]


def groups_of(table, handle, owner, block, block_handle):
    g = [(0, "ACAD_TABLE"), (5, handle), (330, owner), (100, "AcDbEntity"), (8, "0"),
         (100, "AcDbBlockReference"), (2, block)]
    g += [(10 + 10 * i, repr(c)) for i, c in enumerate(table["at"])]
    g += [(100, "AcDbTable"), (280, 0), (343, block_handle)]
    g += [(11 + 10 * i, repr(c)) for i, c in enumerate(table["dir"])]
    g += [(90, 22), (91, len(table["rows"])), (92, len(table["cols"])), (93, 0), (94, 0), (95, 0), (96, 0)]
    g += [(141, repr(h)) for h in table["rows"]]
    g += [(142, repr(w)) for w in table["cols"]]
    for kind, text in table["cells"]:
        g += [(171, kind), (172, 0), (173, 0), (174, 0), (175, 1), (176, 1), (91, 0), (178, 0), (145, "0.0")]
        if kind == 1:
            chunks = max(len(text) - 1, 0) // 250
            g += [(2, text[250 * i:250 * (i + 1)]) for i in range(chunks)]
            g.append((1, text[250 * chunks:]))
            if text == "a":
                g += [(7, "Standard"), (140, "0.25")]
        else:
            g += [(340, block_handle), (144, "1.0"), (176, 0)]
    if table["flow"]:
        g.append((70, 1))
    g += [(40, "0.06"), (41, "0.06")]
    return "".join("%3d\n%s\n" % (code, value) for code, value in g)


def main():
    doc = ezdxf.new("R2007")
    msp = doc.modelspace()
    placeholders = []
    for table in TABLES:
        block = doc.blocks.new_anonymous_block(type_char="T")
        block.add_line((0, 0), (sum(table["cols"]), 0))
        point = msp.add_point((0, 0))
        placeholders.append((point.dxf.handle, block.name, block.block_record_handle))
    stream = io.StringIO()
    doc.write(stream)
    text = stream.getvalue()
    owner = doc.modelspace().block_record_handle
    for table, (handle, block, block_handle) in zip(TABLES, placeholders):
        # The POINT record as written: from its 0 group to the next one.
        start = text.index("  0\nPOINT\n  5\n%s\n" % handle)
        end = text.index("  0\n", start + 1)
        text = text[:start] + groups_of(table, handle, owner, block, block_handle) + text[end:]
    with open(TARGET, "w") as out:
        out.write(text)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors:
        sys.exit("ezdxf finds faults in the file: %s" % [str(e) for e in auditor.errors])
    rows = []
    # ezdxf 0.18 keeps an ACAD_TABLE as its tags: the values are read back
    # from them and must be those the record was made of.
    for table, entity in zip(TABLES, read.modelspace().query("ACAD_TABLE")):
        reference = entity.xtags.get_subclass("AcDbBlockReference")
        tags = entity.xtags.get_subclass("AcDbTable")
        insert = tuple(reference.get_first_value(10))
        direction = tuple(tags.get_first_value(11))
        heights = [value for code, value in tags if code == 141]
        widths = [value for code, value in tags if code == 142]
        cells, text = [], None
        for code, value in tags:
            if code == 171:
                cells.append([value, None])
            elif cells and code in (1, 2):
                cells[-1][1] = (cells[-1][1] or "") + value
        assert insert == table["at"] and direction == table["dir"], (insert, direction)
        assert (heights, widths) == (table["rows"], table["cols"])
        assert [tuple(c) for c in cells] == table["cells"], cells
        n_rows, n_cols = tags.get_first_value(91), tags.get_first_value(92)
        assert (n_rows, n_cols) == (len(heights), len(widths))
        h = entity.dxf.handle
        rows.append(["T", h, reference.get_first_value(2)] + [float(c) for c in insert] +
                    [float(c) for c in direction] + [table["flow"], n_rows, n_cols])
        rows += [["R", h, i, height] for i, height in enumerate(heights)]
        rows += [["C", h, i, width] for i, width in enumerate(widths)]
        for i, (kind, text) in enumerate(cells):
            rows.append(["X", h, i // n_cols, i % n_cols, kind, text or ""])
    write_table("tables.txt", "tests/sdk/oracles/table_oracle.py", rows)


if __name__ == "__main__":
    main()
