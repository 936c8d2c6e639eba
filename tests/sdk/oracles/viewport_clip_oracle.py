#!/usr/bin/python3
"""data/dxf/viewport_clips_r2000.dxf: viewports of a paper layout clipped by
entities, written by ezdxf (checked in DxfViewportClipTest and
WyCurvesSampleOutlineTest).

ezdxf sets a viewport's clip as the file keeps it: the status flag 0x10000
(non-rectangular clipping on) in group 90 and the clip entity's handle in
group 340; the clip entity names the viewport among its reactors. The
viewports after the paper's own (id 1; ezdxf numbers the next from 3), in
the order written:
  3  clipped by a closed LWPOLYLINE (10,10) (60,10) (60,40) (10,40)
  4  clipped by a CIRCLE about (100,50) of radius 20
  5  clipped by a closed 2D POLYLINE (150,10) (200,10) (180,50)
  6  names the LWPOLYLINE with the flag clear: its outline is its rectangle,
     centre (35,80), 40 by 20.
The script prints, for each viewport, its id, flags, clip handle and the
clip entity's kind and reactors as ezdxf reads them back.

With the argument "audit" it has ezdxf read and audit
data/dxf/sdk_viewport_clips_r2000.dxf, which the SDK writes: one
viewport of the paper clipped by a circle.
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "viewport_clips_r2000.dxf")
DRAWING = os.path.join(DATA, "sdk_viewport_clips_r2000.dxf")
NON_RECT_CLIP = 0x10000


def clip(viewport, entity, on=True):
    viewport.dxf.clipping_boundary_handle = entity.dxf.handle
    if on:
        viewport.dxf.flags |= NON_RECT_CLIP
    entity.append_reactor_handle(viewport.dxf.handle)


def main():
    doc = ezdxf.new("R2000")
    # ezdxf puts viewports on this layer without adding it to the table.
    doc.layers.add("VIEWPORTS")
    paper = doc.layouts.get("Layout1")
    # The paper's own viewport (id 1), which a drawing has from its first view.
    paper.reset_main_viewport()
    lw = paper.add_lwpolyline([(10, 10), (60, 10), (60, 40), (10, 40)], close=True)
    circle = paper.add_circle((100, 50), 20)
    polyline = paper.add_polyline2d([(150, 10), (200, 10), (180, 50)], close=True)
    clip(paper.add_viewport((35, 25), (50, 30), (0, 0), 30), lw)
    clip(paper.add_viewport((100, 50), (40, 40), (0, 0), 40), circle)
    clip(paper.add_viewport((175, 30), (50, 40), (0, 0), 40), polyline)
    clip(paper.add_viewport((35, 80), (40, 20), (0, 0), 20), lw, on=False)
    doc.saveas(TARGET)

    read = ezdxf.readfile(TARGET)
    auditor = read.audit()
    if auditor.has_errors or auditor.has_fixes:
        sys.exit("ezdxf finds faults in its own file: %s" % [e.message for e in auditor.errors + auditor.fixes])
    for viewport in read.layouts.get("Layout1").viewports():
        handle = viewport.dxf.get("clipping_boundary_handle", "0")
        entity = read.entitydb.get(handle)
        print(viewport.dxf.id, hex(viewport.dxf.flags), handle,
              entity.dxftype() if entity else "-", entity.get_reactors() if entity else "-")


def audit_sdk():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [e.message for e in auditor.errors]
    clipped = [v for v in doc.layouts.active_layout().viewports() if v.dxf.flags & NON_RECT_CLIP]
    assert len(clipped) == 1, [hex(v.dxf.flags) for v in doc.layouts.active_layout().viewports()]
    circle = doc.entitydb.get(clipped[0].dxf.clipping_boundary_handle)
    assert circle.dxftype() == "CIRCLE", circle
    assert clipped[0].dxf.handle in circle.get_reactors(), circle.get_reactors()
    print("%s: ezdxf audit %d errors, %d fixes" % (os.path.basename(DRAWING), len(auditor.errors),
                                                  len(auditor.fixes)))


if __name__ == "__main__":
    if sys.argv[1:] == ["audit"]:
        audit_sdk()
    else:
        main()
