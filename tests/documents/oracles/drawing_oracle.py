#!/usr/bin/env python3
"""Drawings for the load, recover and save tests of the drawing database.

Writes data/dxf/documents/:
- paper_cp1251.dxf: R2000 by ezdxf with $DWGCODEPAGE ANSI_1251, a layer and
  a text in Cyrillic, a line in model space and a paper layout "Sheet1" with
  a viewport and a text;
- plan.rev2.dxf: the same drawing damaged: the line takes the handle of the
  circle, so a strict read fails and a recovery repairs it (a base name, a
  version suffix and the drawing suffix: the report is plan.rev2.adt).
Then it has ezdxf read data/dxf/documents/saved_cp1251.dxf, the test's own
output after it moved the line's end point to (7, 8, 0) through the database
(WyDatabaseFileTest, SavedDrawingOpensInEzdxfWithTheEdit), audit it and
check the edit, the layer name and the text. ezdxf 0.18.1 writes a new
GUID and time into every drawing, so the fixtures are made only when they
are missing or with --remake; the test's output must then be made anew.
Run: /usr/bin/python3 tests/documents/oracles/drawing_oracle.py [--remake]
"""
import os
import sys

import ezdxf

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
DATA = os.path.join(ROOT, "data", "dxf", "documents")
LAYER = "Стены"
TEXT = "Привет"


def make():
    doc = ezdxf.new("R2000")
    doc.header["$DWGCODEPAGE"] = "ANSI_1251"
    doc.layers.add(LAYER, color=1)
    msp = doc.modelspace()
    msp.add_line((1, 2, 0), (4, 6, 0), dxfattribs={"layer": LAYER})
    msp.add_circle((10, 10), 2.5)
    msp.add_text(TEXT, dxfattribs={"layer": LAYER})
    doc.layouts.rename("Layout1", "Sheet1")
    paper = doc.layouts.get("Sheet1")
    paper.add_viewport(center=(5, 4), size=(8, 6), view_center_point=(2, 4), view_height=10)
    paper.add_text("Sheet text")
    path = os.path.join(DATA, "paper_cp1251.dxf")
    # ezdxf writes $DWGCODEPAGE from its encoding, not the other way round.
    doc.encoding = "cp1251"
    doc.saveas(path)
    return doc, path


def damage(doc, path):
    msp = doc.modelspace()
    line = msp.query("LINE")[0].dxf.handle
    circle = msp.query("CIRCLE")[0].dxf.handle
    with open(path, "rb") as source:
        lines = source.read().split(b"\n")
    for i in range(len(lines) - 1):
        if lines[i].strip() == b"LINE" and lines[i + 1].strip() == b"5" and \
                lines[i + 2].strip() == line.encode():
            lines[i + 2] = circle.encode()
            break
    else:
        raise SystemExit("no LINE with handle " + line)
    with open(os.path.join(DATA, "plan.rev2.dxf"), "wb") as target:
        target.write(b"\n".join(lines))


def check_saved():
    path = os.path.join(DATA, "saved_cp1251.dxf")
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.has_errors, [e.message for e in auditor.errors]
    assert doc.header["$DWGCODEPAGE"] == "ANSI_1251", doc.header["$DWGCODEPAGE"]
    line = doc.modelspace().query("LINE")[0]
    assert tuple(line.dxf.end) == (7.0, 8.0, 0.0), line.dxf.end
    assert line.dxf.layer == LAYER, line.dxf.layer
    assert doc.modelspace().query("TEXT")[0].dxf.text == TEXT
    assert "Sheet1" in doc.layouts.names()
    print("saved_cp1251.dxf: ezdxf audit %d errors, %d fixes; line end %s on %s"
          % (len(auditor.errors), len(auditor.fixes), tuple(line.dxf.end), line.dxf.layer))


if __name__ == "__main__":
    os.makedirs(DATA, exist_ok=True)
    if "--remake" in sys.argv or not os.path.exists(os.path.join(DATA, "paper_cp1251.dxf")):
        damage(*make())
    if os.path.exists(os.path.join(DATA, "saved_cp1251.dxf")):
        check_saved()
