#!/usr/bin/python3
"""data/dxf/groups_plotstyles_r2018.dxf: groups, plot-style names and
transparencies written by ezdxf, and data/text/groups_plotstyles.txt, what
ezdxf reads back from the saved file (read in DbGroupTest).

- Groups of ACAD_GROUP: "PARTS" (a description, two lines and a circle),
  an anonymous group (ezdxf names it "*A1") of one circle, "FIXED", not
  selectable and empty, and "MASSE" with a description beyond ASCII.
- Plot-style names: ezdxf's "Normal" (the default of ACAD_PLOTSTYLENAME) and
  a second placeholder "Thin"; entities by id (380 = 3, 390), as the
  dictionary's default (380 = 2) and by layer.
- The second line has a lineweight (370), which the SDK reads and writes
  back.
- Transparencies as ezdxf's float2transparency makes them: 0.5, 0.2 and 0.0
  by alpha, by block (0x01000000), and by layer (no group 440). A missing
  380 counts as by layer; ezdxf writes no 380 of 1, its default.

Rows: "group" name, handle, description, anonymous, selectable, the
entities' handles parted by blanks in the order of their values (ezdxf keeps
no order of a group's entities); "entity" handle, DXF type, transparency
(the raw 440 value, 0 without one), plot-style kind (380, 0 without one),
plot-style handle (390, "0" without one), plot-style name.

With the argument "audit" the script has ezdxf read and audit
data/dxf/sdk_groups_plotstyles_r2018.dxf, which DbGroupTest writes, and
checks the groups and plot-style names the test gave it there.
"""
import os
import sys

import ezdxf
from ezdxf import colors

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "groups_plotstyles_r2018.dxf")
DRAWING = os.path.join(DATA, "sdk_groups_plotstyles_r2018.dxf")
SOURCE = "tests/sdk/oracles/group_plotstyle_oracle.py (ezdxf %s)" % ezdxf.__version__


def build():
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    names = doc.rootdict["ACAD_PLOTSTYLENAME"]
    normal = names["Normal"]
    thin = doc.objects.add_placeholder(names.dxf.handle)
    names["Thin"] = thin

    first = msp.add_line((0, 0), (1, 0))
    first.transparency = 0.5
    second = msp.add_line((0, 1), (1, 1))
    second.dxf.transparency = 0x01000000
    second.dxf.lineweight = 50
    second.dxf.plotstyle_enum = 3
    second.dxf.plotstyle_handle = thin.dxf.handle
    circle = msp.add_circle((0, 0), 2)
    circle.transparency = 0.2
    circle.dxf.plotstyle_enum = 3
    circle.dxf.plotstyle_handle = normal.dxf.handle
    other = msp.add_circle((5, 0), 1)
    other.transparency = 0.0
    arc = msp.add_arc((0, 0), 3, 0, 90)
    arc.dxf.plotstyle_enum = 2

    parts = doc.groups.new("PARTS", description="two lines and a circle")
    parts.extend([first, second, circle])
    anonymous = doc.groups.new()
    anonymous.extend([other])
    fixed = doc.groups.new("FIXED", selectable=False)
    assert len(fixed) == 0
    masse = doc.groups.new("MASSE", description="Gr\u00f6\u00dfe und Ma\u00dfe")
    masse.extend([arc])
    doc.saveas(TARGET)


def rows_of(doc):
    rows = []
    groups = doc.rootdict["ACAD_GROUP"]
    for name, group in groups.items():
        # ezdxf keeps no order of a group's entities: they are listed by handle.
        handles = " ".join(sorted((e.dxf.handle for e in group), key=lambda h: int(h, 16)))
        rows.append(("group", name, group.dxf.handle, group.dxf.description, bool(group.dxf.unnamed),
                     bool(group.dxf.selectable), handles))
    names = doc.rootdict["ACAD_PLOTSTYLENAME"]
    by_handle = {entry.dxf.handle: key for key, entry in names.items()}
    default_name = by_handle[names.dxf.default]
    for entity in doc.modelspace():
        kind = entity.dxf.get("plotstyle_enum", 0)
        handle = entity.dxf.get("plotstyle_handle", "0")
        name = {0: "ByLayer", 1: "ByBlock", 2: default_name}.get(kind, by_handle.get(handle, ""))
        rows.append(("entity", entity.dxf.handle, entity.dxftype(), entity.dxf.get("transparency", 0), kind,
                     handle, name))
    return rows


def expect(doc, expected):
    got = rows_of(doc)
    assert got == expected, (got, expected)


def audit():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    groups = doc.rootdict["ACAD_GROUP"]
    made = groups["MADE"]
    assert made.dxf.description == "made here" and not made.dxf.selectable, made.dxf.all_existing_dxf_attribs()
    entities = sorted(made, key=lambda e: int(e.dxf.handle, 16))
    assert [e.dxftype() for e in entities] == ["LINE", "CIRCLE"], entities
    assert all(made.dxf.handle in e.get_reactors() for e in entities), [e.get_reactors() for e in entities]
    names = doc.rootdict["ACAD_PLOTSTYLENAME"]
    assert names.dxftype() == "ACDBDICTIONARYWDFLT" and set(names.keys()) == {"Normal", "Wide"}, list(names.keys())
    line, circle = entities
    assert line.dxf.plotstyle_enum == 3 and line.dxf.plotstyle_handle == names["Wide"].dxf.handle
    assert colors.transparency2float(line.dxf.transparency) == 0.8, hex(line.dxf.transparency)
    assert circle.dxf.plotstyle_enum == 1 and circle.dxf.transparency == 0x01000000
    print("%s: read and audited by ezdxf" % os.path.basename(DRAWING))


def main():
    if sys.argv[1:] == ["audit"]:
        audit()
        return
    build()
    read = ezdxf.readfile(TARGET)
    rows = rows_of(read)
    write_table("groups_plotstyles.txt", SOURCE, rows)
    expect(ezdxf.readfile(TARGET), rows)
    print("%s: %d rows" % (os.path.basename(TARGET), len(rows)))


if __name__ == "__main__":
    main()
