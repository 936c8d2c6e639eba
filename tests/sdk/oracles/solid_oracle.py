#!/usr/bin/env python3
"""A drawing with 3D solids written by ezdxf, for Db3dSolidTest.

Writes data/dxf/solids_r2000.dxf: a 3DSOLID on the layer SOLIDS (in the table) in colour 3 whose
body is SAT text of another modeler (ezdxf encodes it for R2000), and one on
layer 0 without a body; ezdxf reads the file back and audits it without
errors.
Run: /usr/bin/python3 tests/sdk/oracles/solid_oracle.py
"""
import os

import ezdxf

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
PATH = os.path.join(ROOT, "data", "dxf", "solids_r2000.dxf")

doc = ezdxf.new("R2000")
doc.layers.add("SOLIDS")
msp = doc.modelspace()
solid = msp.add_3dsolid(dxfattribs={"layer": "SOLIDS", "color": 3})
solid.sat = ["400 26 1 0", "8 ezdxf 0 -1 ;", "body $-1 -1 $-1 $1 $-1 $-1 #"]
msp.add_3dsolid()
doc.saveas(PATH)
auditor = ezdxf.readfile(PATH).audit()
assert not auditor.has_errors, auditor.errors
