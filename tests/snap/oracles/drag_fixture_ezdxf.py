#!/usr/bin/env python3
"""A drawing to drag, written by ezdxf 0.18.1.

data/dxf/drag_source_r2000.dxf holds, in model space, the entities a move,
copy, stretch or grip drag works on: lines, a circle, an arc, a closed
LWPOLYLINE with a bulge, a point, a text on layer NOTES and two INSERTs of
the block BOLT (a circle and a line), ten entities in all.
Run: /usr/bin/python3 tests/snap/oracles/drag_fixture_ezdxf.py
"""
import os

import ezdxf

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
OUT = os.path.join(ROOT, "data", "dxf", "drag_source_r2000.dxf")

doc = ezdxf.new("R2000")
doc.layers.add("WALLS", color=1)
doc.layers.add("NOTES", color=3)
bolt = doc.blocks.new("BOLT")
bolt.add_circle((0, 0), 0.5)
bolt.add_line((-1, 0), (1, 0))

msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "WALLS"})
msp.add_line((10, 0), (10, 5), dxfattribs={"layer": "WALLS"})
msp.add_line((10, 5), (0, 5), dxfattribs={"layer": "WALLS"})
msp.add_circle((4, 2), 1.5)
msp.add_arc((7, 2), 1, 30, 150)
msp.add_lwpolyline([(12, 0, 0.5), (15, 0, 0), (15, 3, 0), (12, 3, 0)], format="xyb", close=True)
msp.add_point((20, 1))
msp.add_text("Drag me", dxfattribs={"layer": "NOTES", "height": 0.5, "insert": (1, 6)})
msp.add_blockref("BOLT", (2, 8))
msp.add_blockref("BOLT", (6, 8), dxfattribs={"rotation": 90})

doc.saveas(OUT)
