#!/usr/bin/env python3
"""DXF fixtures written by ezdxf, and the values ezdxf reads back from them.

Writes data/dxf/*.dxf and the tables data/text/dxf_fixtures.txt,
dxf_entities.txt, dxf_layout_files.txt, dxf_layouts.txt, dxf_viewports.txt,
dxf_xdata.txt, dxf_reactors.txt and dxf_thumbnail.txt. Each fixture holds lines, circles, arcs
(and ellipses from R2000 on) on a layer whose name needs the file's code page,
kinds the SDK does not model (polylines, text, xrecords), layouts with
viewports, xdata and an extension dictionary. layouts_r2018.dxf has paper
layouts with their plot settings and viewports, the second one current, and
a viewport with xdata of every kind; thumbnail_r2000.dxf a THUMBNAILIMAGE
section (ezdxf writes none, so the script adds a bitmap it builds with
struct to what ezdxf saved, and ezdxf reads and audits the result). The
expected values are what ezdxf reads from the saved file; angles are given in
radians in the SDK's ranges, computed here with math.
It then has ezdxf read and audit data/dxf/sdk_*.dxf, the SDK's own
output of drawings made in DxfReaderTest (WritesWhatEzdxfAudited) and
DxfLayoutTest (WritesLayoutsEzdxfAudited) and of two fixtures written in
another version (DxfVersionTest), and stops on any audit error.
ezdxf 0.18.1: no errors, no fixes, for all of them.
Run: /usr/bin/python3 tests/sdk/oracles/dxf_oracle.py
"""
import glob
import io
import math
import os
import struct
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
DATA = os.path.join(ROOT, "data", "dxf")
TAU = 2.0 * math.pi
SOURCE = "tests/sdk/oracles/dxf_oracle.py from the fixtures in data/dxf (ezdxf %s)" % ezdxf.__version__

# name, ezdxf version, $DWGCODEPAGE, layer name, SDK code page id, DwgVersion
FIXTURES = [
    ("r12_cp1252", "R12", "ANSI_1252", "Façade", 30, 16),
    ("r2000_cp1251", "R2000", "ANSI_1251", "Стены", 29, 23),
    ("r2000_cp932", "R2000", "ANSI_932", "壁の線", 38, 23),
    ("r2007_utf8", "R2007", "ANSI_1252", "Wände 壁 ∑", 30, 27),
    ("r2018_utf8", "R2018", "ANSI_1252", "Ebene ∂", 30, 33),
]


def make(name, version, codepage, layer):
    doc = ezdxf.new(version)
    doc.header["$DWGCODEPAGE"] = codepage
    doc.header["$INSUNITS"] = 4
    doc.header["$LUPREC"] = 3
    doc.header["$AUNITS"] = 1
    doc.layers.add(layer, color=1)
    msp = doc.modelspace()
    msp.add_line((1, 2, 3), (4.5, -6.25, 0), dxfattribs={"layer": layer, "color": 3})
    msp.add_circle((10, 10), 2.5, dxfattribs={"layer": layer})
    msp.add_arc((0, 0), 5, 30, 120)
    msp.add_arc((1, 1), 2, 300, 45, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_text("Text " + layer, dxfattribs={"layer": layer})
    msp.add_polyline2d([(0, 0), (1, 0), (1, 1)])
    if version != "R12":
        msp.add_ellipse((2, 3, 0), major_axis=(4, 1, 0), ratio=0.5, start_param=0.5, end_param=4.0)
        msp.add_lwpolyline([(0, 0), (3, 0), (3, 3)])
        tagged = msp.add_line((0, 0), (1, 1))
        doc.appids.new("HALDEMOR")
        tagged.set_xdata("HALDEMOR", [(1000, "tag " + layer), (1040, 2.5), (1070, 7)])
        xdict = tagged.new_extension_dict()
        xrecord = xdict.add_xrecord("HALDEMOR_DATA")
        xrecord.reset([(1, "kept"), (40, 1.25), (90, 42)])
        # The layer ezdxf puts viewports on, which it does not define itself.
        doc.layers.add("VIEWPORTS")
        layout = doc.layouts.new("Sheet A")
        layout.add_viewport(center=(100, 80), size=(150, 100), view_center_point=(5, 5), view_height=20)
        layout.add_line((0, 0), (200, 0))
    else:
        msp.add_line((0, 0), (1, 1), dxfattribs={"color": 256})
    path = os.path.join(DATA, name + ".dxf")
    # ezdxf writes $DWGCODEPAGE from its encoding, not the other way round.
    doc.encoding = "cp" + codepage[5:]
    doc.saveas(path)
    return path


def arc_range(start, end):
    s = math.radians(start) % TAU
    e = math.radians(end) % TAU
    return s, e


def param_range(start, end):
    s = start % TAU
    e = end
    while e <= s:
        e += TAU
    while e > s + TAU:
        e -= TAU
    return s, e


def entity_row(file, e):
    kind = e.dxftype()
    layer = e.dxf.layer
    nums = []
    if kind == "LINE":
        nums = list(e.dxf.start) + list(e.dxf.end)
    elif kind == "CIRCLE":
        nums = list(e.ocs().to_wcs(e.dxf.center)) + [e.dxf.radius]
    elif kind == "ARC":
        # The file gives the centre in the normal's plane; the row, in the world.
        s, t = arc_range(e.dxf.start_angle, e.dxf.end_angle)
        nums = list(e.ocs().to_wcs(e.dxf.center)) + [e.dxf.radius, s, t] + list(e.dxf.extrusion)
    elif kind == "ELLIPSE":
        s, t = param_range(e.dxf.start_param, e.dxf.end_param)
        nums = list(e.dxf.center) + list(e.dxf.major_axis) + [e.dxf.ratio, s, t]
    color = e.dxf.color if e.dxf.hasattr("color") else 256
    return (file, kind, handle_of(e.dxf.handle), layer, color) + tuple(float(x) for x in nums)


def record_count(layout):
    """Entities of the layout; a polyline's vertices are the polyline's."""
    return len(layout)


def main():
    # Fixed dates and GUIDs, so the fixtures only change when their content does.
    ezdxf.options.write_fixed_meta_data_for_testing = True
    os.makedirs(DATA, exist_ok=True)
    fixtures, entities = [], []
    for name, version, codepage, layer, cp_id, dwg_version in FIXTURES:
        path = make(name, version, codepage, layer)
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        assert not auditor.has_errors, (name, [str(e) for e in auditor.errors])
        msp = doc.modelspace()
        file = name + ".dxf"
        entities += [entity_row(file, e) for e in msp if e.dxftype() in ("LINE", "CIRCLE", "ARC", "ELLIPSE")]
        psp = doc.layout("Layout1")
        fixtures.append((file, dwg_version, cp_id, handle_of(doc.header["$HANDSEED"]),
                         doc.header.get("$INSUNITS", 0), doc.header["$LUPREC"], doc.header["$AUNITS"], layer,
                         len(doc.layers), record_count(msp), record_count(psp)))
    write_table("dxf_fixtures.txt", SOURCE, fixtures)
    write_table("dxf_entities.txt", SOURCE, entities)
    write_layout_tables([name for name, *_ in FIXTURES if name != "r12_cp1252"] + [make_layouts()],
                        make_thumbnail())
    audit_sdk_output()


def make_layouts():
    name = "layouts_r2018"
    doc = ezdxf.new("R2018")
    doc.layers.add("VIEWPORTS")
    doc.layers.add("Hidden in A")
    doc.appids.new("HALDEMOR")
    circle = doc.modelspace().add_circle((0, 0), 10)
    a = doc.layouts.new("Plan A")
    a.page_setup(size=(420, 297), margins=(10, 12, 14, 16), units="mm", offset=(1.5, 2.5), rotation=1,
                 scale=(1, 50))
    vp = a.add_viewport(center=(200, 150), size=(300, 200), view_center_point=(12.5, -3), view_height=80)
    vp.dxf.view_direction_vector = (1, 1, 1)
    vp.dxf.view_target_point = (5, 6, 7)
    vp.dxf.view_twist_angle = 30
    vp.dxf.perspective_lens_length = 35
    vp.frozen_layers = ["Hidden in A"]
    vp.set_xdata("HALDEMOR", [(1000, "viewport"), (1002, "{"), (1071, 123456), (1002, "}"),
                              (1010, (1.5, 2, 3)), (1004, b"\x01\xab\xff"), (1005, circle.dxf.handle),
                              (1041, 0.125)])
    vp.new_extension_dict().add_xrecord("HALDEMOR_VIEW").reset([(1, "kept")])
    b = doc.layouts.new("Plan B")
    b.page_setup(size=(11, 8.5), margins=(0.5, 0.5, 0.5, 0.5), units="inch", rotation=3, scale=16)
    off = b.add_viewport(center=(5, 4), size=(6, 4), view_center_point=(0, 0), view_height=12)
    off.dxf.flags = off.dxf.flags | 0x20000
    doc.layouts.set_active_layout("Plan B")
    doc.header["$TILEMODE"] = 0
    doc.saveas(os.path.join(DATA, name + ".dxf"))
    return name


def make_thumbnail():
    """An R2000 drawing with a 3 x 2 24-bit bitmap (a header, no colour table) as its preview."""
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((0, 0), (1, 1))
    rows = [bytes([0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0]), bytes([255] * 9 + [0, 0, 0])]
    pixels = b"".join(rows)
    dib = struct.pack("<IiiHHIIiiII", 40, 3, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0) + pixels
    stream = io.StringIO()
    doc.write(stream)
    text = stream.getvalue()
    hexed = dib.hex().upper()
    chunks = "".join("310\n%s\n" % hexed[i:i + 64] for i in range(0, len(hexed), 64))
    section = "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n%d\n%s  0\nENDSEC\n" % (len(dib), chunks)
    at = text.rindex("  0\nEOF")
    path = os.path.join(DATA, "thumbnail_r2000.dxf")
    with open(path, "w", encoding="cp1252", newline="\n") as f:
        f.write(text[:at] + section + text[at:])
    check = ezdxf.readfile(path)
    assert not check.audit().has_errors
    return "thumbnail_r2000.dxf", dib


def handle_of(text):
    return "0x" + (text or "0")


def viewports_of(layout):
    return [e for e in layout if e.dxftype() == "VIEWPORT"]


def layout_rows(doc, file):
    rows = []
    for layout in doc.layouts:
        d = layout.dxf_layout.dxf
        numbers = (d.paper_width, d.paper_height, d.left_margin, d.bottom_margin, d.right_margin, d.top_margin,
                   d.scale_numerator, d.scale_denominator)
        rows.append((file, layout.name, handle_of(d.handle), handle_of(d.block_record_handle),
                     layout.block_record_name, d.taborder, d.plot_layout_flags, d.plot_paper_units,
                     d.plot_rotation) + tuple(float(x) for x in numbers) +
                    (d.standard_scale_type, float(d.unit_factor), float(d.paper_image_origin_x),
                     float(d.paper_image_origin_y), handle_of(d.get("viewport_handle")),
                     len(viewports_of(layout))))
    return rows


def viewport_rows(doc, file):
    rows = []
    for layout in doc.layouts:
        for vp in viewports_of(layout):
            d = vp.dxf
            frozen = [doc.layers.get(n).dxf.handle for n in vp.frozen_layers]
            numbers = list(d.center) + [d.width, d.height]
            view = [d.view_center_point[0], d.view_center_point[1]] + list(d.view_direction_vector) + \
                list(d.view_target_point) + [d.view_height, math.radians(d.view_twist_angle),
                                             d.perspective_lens_length]
            rows.append((file, handle_of(d.handle), handle_of(d.owner)) + tuple(float(x) for x in numbers) +
                        (d.status, d.id) + tuple(float(x) for x in view) +
                        (d.flags, len(frozen)) + (tuple(handle_of(h) for h in frozen) or ("0",)))
    return rows


def xdata_rows(doc, file):
    """Every group of the HALDEMOR xdata of the entities that have it."""
    rows = []
    for e in doc.entitydb.values():
        if not e.has_xdata("HALDEMOR"):
            continue
        xdict = e.get_extension_dict().dictionary.dxf.handle if e.has_extension_dict else "0"
        for index, (code, value) in enumerate(e.get_xdata("HALDEMOR")):
            text, numbers = "", [0.0, 0.0, 0.0]
            if code in (1000, 1002, 1003, 1005):
                text = value
            elif code == 1004:
                text = bytes(value).hex().upper()
            elif code in (1010, 1011, 1012, 1013):
                numbers = list(value)
            else:
                numbers[0] = value
            rows.append((file, handle_of(e.dxf.handle), handle_of(xdict), index, code, text) +
                        tuple(float(x) for x in numbers))
    return rows


def reactor_rows(doc, file):
    return [(file, handle_of(e.dxf.handle), handle_of(reactor))
            for e in doc.entitydb.values() for reactor in e.get_reactors()]


def write_layout_tables(names, thumbnail):
    files, layouts, viewports, xdata, reactors = [], [], [], [], []
    for name in names:
        file = name + ".dxf"
        doc = ezdxf.readfile(os.path.join(DATA, file))
        files.append((file, doc.header.get("$TILEMODE", 1), doc.layouts.active_layout().name))
        layouts += layout_rows(doc, file)
        viewports += viewport_rows(doc, file)
        xdata += xdata_rows(doc, file)
        reactors += reactor_rows(doc, file)
    for table, rows in (("dxf_layout_files.txt", files), ("dxf_layouts.txt", layouts),
                        ("dxf_viewports.txt", viewports), ("dxf_xdata.txt", xdata), ("dxf_reactors.txt", reactors)):
        write_table(table, SOURCE, rows)
    file, dib = thumbnail
    write_table("dxf_thumbnail.txt", SOURCE, [(file, dib.hex().upper())])


# The SDK's output of ezdxf's fixtures in another version: source, $ACADVER.
CONVERTED = {
    # ezdxf takes the \U+XXXX escapes of a code page for bad characters of
    # layer names: what goes from UTF-8 to a code page here is ASCII.
    "sdk_layouts_as_r2000.dxf": ("layouts_r2018.dxf", "AC1015"),
    "sdk_r2000_as_r2018.dxf": ("r2000_cp1251.dxf", "AC1032"),
}


def audit_sdk_output():
    for path in sorted(glob.glob(os.path.join(DATA, "sdk_*.dxf"))):
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        assert not auditor.has_errors, (path, [e.message for e in auditor.errors])
        kinds = [e.dxftype() for e in doc.modelspace()]
        if os.path.basename(path) in CONVERTED:
            # DxfVersionTest's fixtures in another version: the same layers and entities.
            source_name, version = CONVERTED[os.path.basename(path)]
            source = ezdxf.readfile(os.path.join(DATA, source_name))
            assert doc.dxfversion == version, path
            assert [layer.dxf.name for layer in doc.layers] == [layer.dxf.name for layer in source.layers], path
            assert [(e.dxftype(), e.dxf.handle, e.dxf.layer) for e in doc.modelspace()] == \
                [(e.dxftype(), e.dxf.handle, e.dxf.layer) for e in source.modelspace()], path
        elif "curves" in os.path.basename(path):
            # dbcurve_oracle.py checks the curves' own drawing.
            pass
        elif any(name in os.path.basename(path) for name in ("underlays", "viewport_clips", "radial_raster")):
            # underlay_oracle.py, viewport_clip_oracle.py and radial_raster_oracle.py check their own drawings.
            pass
        elif "layouts" in os.path.basename(path):
            # DxfLayoutTest's drawing: "Sheet 2" current, its two viewports, xdata.
            assert doc.layouts.active_layout().name == "Sheet 2", path
            assert [v.dxf.id for v in doc.layouts.get("Sheet 2").viewports()] == [1, 2], path
            assert [tuple(tag) for tag in doc.modelspace()[0].get_xdata("HALDEMOR")] == [(1000, "tag")], path
            assert doc.modelspace()[0].has_extension_dict, path
        else:
            assert kinds == ["LINE", "CIRCLE", "ARC", "ELLIPSE"], (path, kinds)
        print("%s: ezdxf audit %d errors, %d fixes" % (os.path.basename(path), len(auditor.errors),
                                                      len(auditor.fixes)))


if __name__ == "__main__":
    # ezdxf orders the CLASSES section by a set: fix the hash seed.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable] + sys.argv, dict(os.environ, PYTHONHASHSEED="0"))
    main()
