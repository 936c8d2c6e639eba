#!/usr/bin/python3
"""Drawings around references, dimension breaks, hyperlinks and linetypes,
written by ezdxf 0.18.1, and what ezdxf reads of them and of ours.

Writes into data/dxf/refs/:
- hyperlinks.dxf: entities with ezdxf's set_hyperlink() (with and without a
  description and a location, an empty address), a block whose record holds
  PE_URL data and two references to it, one with data of its own;
- xref_a.dxf and xref_b.dxf, which attach each other, and xref_c.dxf, which
  attaches a missing drawing and xref_a.dxf and defines a missing PDF
  underlay;
- dimensions.dxf: a rotated dimension with a dimexo override and the
  rotated dimension ezdxf makes of add_aligned_dim(), rendered, with lines,
  a circle, a hatch and an LW polyline across them;
- measure_metric.dxf (MEASUREMENT 1, AUTOSPLITDIM "0") and
  measure_imperial.dxf (MEASUREMENT 0, no switch).
and data/text/refs_hyperlinks.txt, refs_picks.txt and refs_handles.txt with
the values ezdxf reads: the
hyperlinks by handle as the library's reading gives them (the last text
inside the braces is the description), and for each pick point on a
dimension the line index of the manual break, computed here from the lines
of the rendered block by the rule of the library (nearest line by closest
point, first on ties; its start moved by dimexo away from its end compared
with the origin points within 1e-10).

The fixtures and the tables are written with --write only; the library's
output derived from them (ours_*.dxf) is made from the checked-in fixtures.

Without --write it has ezdxf read back ours_hyperlinks.dxf, ours_breaks.dxf
and ours_linetypes.dxf (the library's output, which WyUtils*Test writes
beside the test program when the checked-in copy differs, to be copied into
data/dxf/refs/) and stops on any difference from what the tests wrote. Both
ways it checks that the patterns of HALDEMOR/documents/support/inch.lin are
ezdxf's standard linetypes and those of mm.lin the same times 25.4.

Run: /usr/bin/python3 tests/documents/oracles/refs_oracle.py [--write]
"""
import math
import os
import sys
from fractions import Fraction

import ezdxf
from ezdxf.math import Vec3
from ezdxf.tools import standards

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
OUT = os.path.join(ROOT, "data", "dxf", "refs")
SUPPORT = os.path.join(ROOT, "HALDEMOR", "documents", "support")
TOL = 1e-10


def save(doc, name):
    doc.saveas(os.path.join(OUT, name))
    return doc


def hyperlinks():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    cases = []
    line = msp.add_line((0, 0), (1, 0))
    line.set_hyperlink("https://example.org/plan", "Plan")
    cases.append((line, True, "https://example.org/plan", "Plan"))
    located = msp.add_line((0, 1), (1, 1))
    located.set_hyperlink("https://example.org/a", "A", "sheet 2")
    cases.append((located, True, "https://example.org/a", "sheet 2"))
    circle = msp.add_circle((0, 0), 1)
    circle.set_hyperlink("file:///plans/x.pdf")
    cases.append((circle, True, "file:///plans/x.pdf", ""))
    empty = msp.add_line((0, 2), (1, 2))
    empty.set_hyperlink("", "no address")
    cases.append((empty, False, "", "no address"))
    plain = msp.add_line((0, 3), (1, 3))
    cases.append((plain, False, "", ""))
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (1, 1))
    door.block_record.set_xdata("PE_URL", [(1000, "https://example.org/door"), (1002, "{"),
                                           (1000, "Door"), (1002, "}")])
    inherited = msp.add_blockref("DOOR", (5, 5))
    cases.append((inherited, True, "https://example.org/door", "Door"))
    own = msp.add_blockref("DOOR", (8, 5))
    own.set_hyperlink("https://example.org/own")
    cases.append((own, True, "https://example.org/own", ""))
    save(doc, "hyperlinks.dxf")
    return [(e.dxf.handle, found, url, desc) for e, found, url, desc in cases]


def xrefs():
    for name, attached in (("xref_a.dxf", [("B", "xref_b.dxf")]),
                           ("xref_b.dxf", [("A", "xref_a.dxf")]),
                           ("xref_c.dxf", [("M", "missing.dxf"), ("A", "xref_a.dxf")])):
        doc = ezdxf.new("R2018")
        for block, path in attached:
            doc.add_xref_def(path, block)
            doc.modelspace().add_blockref(block, (0, 0))
        if name == "xref_c.dxf":
            doc.add_underlay_def("missing.pdf", fmt="pdf", name="1")
        save(doc, name)


def closest_on_segment(p, a, b):
    d = b - a
    t = 0.0 if d.magnitude == 0 else max(0.0, min(1.0, (p - a).dot(d) / d.magnitude_square))
    return a + d * t


def line_index(doc, dim, pick, dimexo):
    best, nearest = -1.0, None
    for e in doc.blocks.get(dim.dxf.geometry):
        if e.dxftype() != "LINE":
            continue
        distance = pick.distance(closest_on_segment(pick, Vec3(e.dxf.start), Vec3(e.dxf.end)))
        if best < 0 or distance < best:
            best, nearest = distance, e
    if nearest is None:
        return -1
    s, end = Vec3(nearest.dxf.start), Vec3(nearest.dxf.end)
    u = s - end
    if u.magnitude > TOL:
        u = u.normalize()
    moved = s + u * dimexo
    x1, x2 = Vec3(dim.dxf.defpoint2), Vec3(dim.dxf.defpoint3)
    same = lambda a, b: a.distance(b) <= TOL
    first = same(moved, x1) or same(end, x1)
    if not first and not (same(moved, x2) or same(end, x2)):
        return 3
    return 0 if first else 1


def dimensions():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    rotated = msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), angle=0, override={"dimexo": 0.25})
    rotated.render()
    aligned = msp.add_aligned_dim(p1=(0, 5), p2=(6, 13), distance=2)
    aligned.render()
    msp.add_line((5, -1), (5, 5))
    msp.add_circle((2, 2), 1.5)
    hatch = msp.add_hatch()
    hatch.paths.add_polyline_path([(7, -1), (8, -1), (8, 4), (7, 4)])
    msp.add_lwpolyline([(-1, 1), (11, 1)])
    save(doc, "dimensions.dxf")
    doc = ezdxf.readfile(os.path.join(OUT, "dimensions.dxf"))
    dims = doc.modelspace().query("DIMENSION")
    style_dimexo = doc.dimstyles.get("Standard").dxf.dimexo
    picks = []
    for dim, points in zip(dims, ([(0.1, 1.5), (9.9, 1.5), (5.0, 3.05), (2.0, 3.0)],
                                  [(0.0, 5.0), (6.1, 13.1), (1.0, 10.0)])):
        dimexo = 0.25 if dim.has_xdata("ACAD") else style_dimexo
        for x, y in points:
            picks.append((dim.dxf.handle, x, y, line_index(doc, dim, Vec3(x, y), dimexo)))
    others = {e.dxftype(): e.dxf.handle for e in doc.modelspace() if e.dxftype() != "DIMENSION"}
    return picks, others


def measures():
    metric = ezdxf.new("R2018")
    metric.header["$MEASUREMENT"] = 1
    split = metric.rootdict.add_new_dict("AUTOSPLITDIMENSION")
    split.add_dict_var("AUTOSPLITDIM", "0")
    save(metric, "measure_metric.dxf")
    imperial = ezdxf.new("R2018")
    imperial.header["$MEASUREMENT"] = 0
    save(imperial, "measure_imperial.dxf")


def lin_patterns(path):
    patterns, name = {}, None
    for line in open(path, encoding="ascii"):
        line = line.strip()
        if not line or line.startswith(";;"):
            continue
        if line.startswith("*"):
            name = line[1:].split(",", 1)[0]
        else:
            patterns[name] = [Fraction(x) for x in line.split(",")[1:]]
    return patterns


def check_lin_files():
    inch, mm = lin_patterns(os.path.join(SUPPORT, "inch.lin")), lin_patterns(os.path.join(SUPPORT, "mm.lin"))
    table = {name: [Fraction(str(x)) for x in pattern[1:]]
             for name, _, pattern in standards.linetypes() if name != "CONTINUOUS"}
    assert set(table) == set(inch), sorted(set(table) ^ set(inch))
    for name, elements in table.items():
        assert inch[name] == elements, name
        assert mm[name] == [x * Fraction(254, 10) for x in elements], name
    return inch, mm


def check_ours():
    path = os.path.join(OUT, "ours_hyperlinks.dxf")
    if os.path.exists(path):
        doc = ezdxf.readfile(path)
        assert not doc.audit().has_errors
        line = doc.modelspace().query("LINE")[0]
        assert line.get_hyperlink() == ("https://example.org/changed", "", ""), line.get_hyperlink()
        inherited = doc.modelspace().query("INSERT")[0]
        door = doc.blocks.get("DOOR").block_record
        assert door.get_xdata("PE_URL") == [(1000, "https://example.org/door2")], door.get_xdata("PE_URL")
        assert not inherited.has_xdata("PE_URL")
        print("ours_hyperlinks.dxf: ezdxf reads the addresses written")
    path = os.path.join(OUT, "ours_breaks.dxf")
    if os.path.exists(path):
        doc = ezdxf.readfile(path)
        assert not doc.audit().has_errors
        dims = list(doc.modelspace().query("DIMENSION"))
        xdict = dims[0].get_extension_dict()
        data = xdict["ACAD_BREAKDATA"]
        assert data.dxftype() == "BREAKDATA", data.dxftype()
        tags = data.xtags.get_subclass("AcDbBreakData")
        refs = [doc.entitydb[t.value] for t in tags if t.code == 360]
        assert [r.dxftype() for r in refs] == ["BREAKPOINTREF"] * len(refs) and len(refs) == 4, refs
        reactor = data.dxf.handle
        crossing = [e for e in doc.modelspace() if e.dxftype() in ("LINE", "CIRCLE", "LWPOLYLINE")]
        assert all(reactor in e.reactors.get() for e in crossing), "breaking objects carry the break data"
        assert reactor in dims[0].reactors.get()
        assert not dims[1].has_extension_dict, "the second dimension's breaks were removed"
        print("ours_breaks.dxf: ezdxf finds the break data, its references and the reactors")
    path = os.path.join(OUT, "ours_linetypes.dxf")
    if os.path.exists(path):
        doc = ezdxf.readfile(path)
        assert not doc.audit().has_errors
        table = {name: pattern for name, _, pattern in standards.linetypes(25.4)}
        for name in ("CENTER", "DASHDOT2", "DIVIDEX2"):
            pattern = list(doc.linetypes.get(name).pattern_tags.tags)
            lengths = [t.value for t in pattern if t.code == 49]
            assert all(math.isclose(a, b, abs_tol=1e-12) for a, b in zip(lengths, table[name][1:])), name
        print("ours_linetypes.dxf: ezdxf reads the metric patterns")


def main():
    check_lin_files()
    if "--write" not in sys.argv:
        check_ours()
        return
    os.makedirs(OUT, exist_ok=True)
    hyperlink_cases = hyperlinks()
    xrefs()
    picks, others = dimensions()
    measures()
    source = "tests/documents/oracles/refs_oracle.py from what ezdxf 0.18.1 wrote into data/dxf/refs"
    write_table("refs_hyperlinks.txt", source,
                [("0x" + handle, found, url, desc) for handle, found, url, desc in hyperlink_cases])
    write_table("refs_picks.txt", source, [("0x" + handle, x, y, index) for handle, x, y, index in picks])
    write_table("refs_handles.txt", source, [(kind.lower(), "0x" + handle) for kind, handle in sorted(others.items())])


main()
