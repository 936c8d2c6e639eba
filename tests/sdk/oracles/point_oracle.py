#!/usr/bin/python3
"""data/dxf/points_r2000.dxf: POINT entities written by ezdxf, and what ezdxf
reads back from the saved file (printed, and checked in DbPointTest).

One point is an inference-point marker as the application tags them: on the
layer DEFPOINTS with extended data of the application WY_RP_XDATA. The
others carry a thickness and an extrusion direction, or lie on another
layer.
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "..", "..", "data", "dxf", "points_r2000.dxf")


def main():
    doc = ezdxf.new("R2000")
    # ezdxf's new drawings hold the layer as "Defpoints"; layer names match
    # without regard to case in a drawing, but the marker's layer is to be
    # spelled DEFPOINTS.
    doc.layers.get("Defpoints").dxf.name = "DEFPOINTS"
    doc.layers.add("defpts")
    doc.appids.add("WY_RP_XDATA")
    msp = doc.modelspace()
    marker = msp.add_point((1, 2, 3), dxfattribs={"layer": "DEFPOINTS"})
    marker.set_xdata("WY_RP_XDATA", [(1000, "inference")])
    msp.add_point((4, 5, 6), dxfattribs={"thickness": 2.5, "extrusion": (0, 1, 0)})
    msp.add_point((-7, 0.5, 0), dxfattribs={"layer": "defpts"})
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file")
    for point in read.modelspace().query("POINT"):
        xdata = point.get_xdata("WY_RP_XDATA") if point.has_xdata("WY_RP_XDATA") else None
        print(point.dxf.layer, tuple(point.dxf.location), point.dxf.thickness, tuple(point.dxf.extrusion), xdata)


if __name__ == "__main__":
    main()
