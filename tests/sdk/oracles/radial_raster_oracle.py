#!/usr/bin/python3
"""data/dxf/radial_raster_r2018.dxf: a radius dimension, a jogged (large)
radius dimension and the raster variables, written by ezdxf and checked
back from the saved file (read in DbRadialDimensionTest).

- The radius dimension measures the circle of centre (3, 4) and radius 5 at
  30 degrees, with a leader of 2.5: ezdxf puts the centre in 10 and the chord
  point (3 + 5 cos 30, 4 + 5 sin 30) in 15, the leader length in 40.
- The LARGE_RADIAL_DIMENSION, which ezdxf keeps but does not draw: centre
  (1, 2, 0) in 10, chord point (4, 6, 0) in 13, the centre shown (0, 3, 0) in
  14, the jog point (2, 5, 0) in 15, the jog angle 0.6 in 40.
- RASTERVARIABLES, the entry ACAD_IMAGE_VARS of the named objects: frame 1,
  quality 0 (draft), units 1 (millimetres).

With the argument "audit" the script has ezdxf read and audit
data/dxf/sdk_radial_raster_r2018.dxf, which the SDK writes, and
checks the values that DbRadialDimensionTest gave it there.
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "radial_raster_r2018.dxf")
DRAWING = os.path.join(DATA, "sdk_radial_raster_r2018.dxf")


def near(a, b):
    return Vec3(a).isclose(Vec3(b), abs_tol=1e-12)


def check_radial(doc, center, chord, leader):
    radial = [d for d in doc.modelspace().query("DIMENSION") if d.dimtype == 4]
    assert len(radial) == 1, radial
    dxf = radial[0].dxf
    assert near(dxf.defpoint, center) and near(dxf.defpoint4, chord), (dxf.defpoint, dxf.defpoint4)
    assert math.isclose(dxf.leader_length, leader), dxf.leader_length


def check_large(doc, center, chord, shown, jog, angle):
    large = list(doc.modelspace().query("LARGE_RADIAL_DIMENSION"))
    assert len(large) == 1, large
    dxf = large[0].dxf
    assert near(dxf.defpoint, center) and near(dxf.chord_point, chord), (dxf.defpoint, dxf.chord_point)
    assert near(dxf.override_center, shown) and near(dxf.jog_point, jog), (dxf.override_center, dxf.jog_point)
    assert math.isclose(dxf.unknown2, angle), dxf.unknown2


def check_raster(doc, frame, quality, units):
    variables = doc.rootdict["ACAD_IMAGE_VARS"]
    assert variables.dxftype() == "RASTERVARIABLES"
    assert (variables.dxf.frame, variables.dxf.quality, variables.dxf.units) == (frame, quality, units)


def build():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    msp.add_circle((3, 4), 5)
    radius = msp.add_radius_dim(center=(3, 4), radius=5, angle=30, dimstyle="EZ_RADIUS")
    radius.dimension.dxf.leader_length = 2.5
    radius.render()
    msp.new_entity("LARGE_RADIAL_DIMENSION", {
        "defpoint": (1, 2, 0), "chord_point": (4, 6, 0), "override_center": (0, 3, 0),
        "jog_point": (2, 5, 0), "unknown2": 0.6, "dimtype": 9})
    doc.set_raster_variables(frame=1, quality=0, units="mm")
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    angle = math.radians(30)
    check_radial(read, (3, 4, 0), (3 + 5 * math.cos(angle), 4 + 5 * math.sin(angle), 0), 2.5)
    check_large(read, (1, 2, 0), (4, 6, 0), (0, 3, 0), (2, 5, 0), 0.6)
    check_raster(read, 1, 0, 1)
    print("%s: written and read back" % os.path.basename(TARGET))


def audit():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [e.message for e in auditor.errors]
    check_radial(doc, (1, 1, 0), (4, 5, 0), 1.5)
    check_large(doc, (0, 0, 0), (0, 20, 0), (0, 8, 0), (1, 9, 0), 0.5)
    check_raster(doc, 0, 1, 5)
    print("%s: ezdxf audit %d errors, %d fixes" % (os.path.basename(DRAWING), len(auditor.errors),
                                                  len(auditor.fixes)))


if __name__ == "__main__":
    # ezdxf orders the CLASSES section by a set: fix the hash seed.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable] + sys.argv, dict(os.environ, PYTHONHASHSEED="0"))
    audit() if sys.argv[1:] == ["audit"] else build()
