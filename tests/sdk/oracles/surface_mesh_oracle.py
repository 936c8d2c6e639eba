#!/usr/bin/env python3
"""Drawings with surfaces, a body and sub-D meshes written by ezdxf, for
DbSurfaceDxfTest.

Writes data/dxf/surfaces_mesh_r2010.dxf: a MESH (a cube of 8 vertices and 6
quadrilaterals, two creased edges, subdivision level 1), an
EXTRUDEDSURFACE (sweep vector (0, 0, 3), alignment 2, draft 0.25), a
REVOLVEDSURFACE (axis point (1, 2, 3), axis (0, 1, 0), angles 1.5 and 0.5),
a SWEPTSURFACE, a LOFTEDSURFACE (ruled), a PLANESURFACE and a BODY, each
surface and the body with SAT text of another modeler; ezdxf reads the file
back and audits it without errors.
Writes data/dxf/mesh_bad_index_r2010.dxf: a MESH whose second face names
vertex 9 of 4, which the reader must refuse.
Reads and audits data/dxf/ours_surfaces_mesh_r2010.dxf, what the SDK's
writer wrote (DbSubDMeshTest copies it beside the test program when it
differs), and checks the values ezdxf finds there.
Run: /usr/bin/python3 tests/sdk/oracles/surface_mesh_oracle.py
"""
import os

import ezdxf

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
GOOD = os.path.join(ROOT, "data", "dxf", "surfaces_mesh_r2010.dxf")
BAD = os.path.join(ROOT, "data", "dxf", "mesh_bad_index_r2010.dxf")
SAT = ["400 26 1 0", "8 ezdxf 0 -1 ;", "body $-1 -1 $-1 $1 $-1 $-1 #"]

doc = ezdxf.new("R2010")
msp = doc.modelspace()
mesh = msp.add_mesh(dxfattribs={"color": 5})
mesh.dxf.subdivision_levels = 1
with mesh.edit_data() as data:
    data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]
    data.faces = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
    data.edges = [(0, 1), (1, 2)]
    data.edge_crease_values = [0.5, 2.0]
extruded = msp.add_extruded_surface()
extruded.sat = SAT
extruded.dxf.sweep_vector = (0, 0, 3)
extruded.dxf.sweep_alignment_flags = 2
extruded.dxf.draft_angle = 0.25
revolved = msp.add_revolved_surface()
revolved.sat = SAT
revolved.dxf.axis_point = (1, 2, 3)
revolved.dxf.axis_vector = (0, 1, 0)
revolved.dxf.revolve_angle = 1.5
revolved.dxf.start_angle = 0.5
swept = msp.add_swept_surface()
swept.sat = SAT
lofted = msp.add_lofted_surface()
lofted.sat = SAT
lofted.dxf.ruled_surface = 1
plane = msp.add_surface()
plane.sat = SAT
body = msp.add_body()
body.sat = SAT
doc.saveas(GOOD)
auditor = ezdxf.readfile(GOOD).audit()
assert not auditor.has_errors, auditor.errors

bad = ezdxf.new("R2010")
mesh = bad.modelspace().add_mesh()
with mesh.edit_data() as data:
    data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    data.faces = [(0, 1, 2), (0, 2, 9)]
bad.saveas(BAD)

OURS = os.path.join(ROOT, "data", "dxf", "ours_surfaces_mesh_r2010.dxf")
ours = ezdxf.readfile(OURS)
auditor = ours.audit()
assert not auditor.has_errors, auditor.errors
found = {e.dxftype(): e for e in ours.modelspace()}
assert tuple(found["EXTRUDEDSURFACE"].dxf.sweep_vector) == (0, 0, 3)
assert found["EXTRUDEDSURFACE"].dxf.sweep_alignment_flags == 0
assert tuple(found["REVOLVEDSURFACE"].dxf.axis_vector) == (0, 1, 0)
assert (found["REVOLVEDSURFACE"].dxf.revolve_angle, found["REVOLVEDSURFACE"].dxf.start_angle) == (2.0, 0.25)
assert found["LOFTEDSURFACE"].dxf.ruled_surface == 1
assert [list(f) for f in found["MESH"].faces] == [[0, 1, 2, 3]] and found["MESH"].dxf.subdivision_levels == 2
for kind in ("PLANESURFACE", "SWEPTSURFACE"):
    assert kind in found, kind

