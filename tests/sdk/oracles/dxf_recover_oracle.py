#!/usr/bin/env python3
"""Damaged DXF files and comment groups, and what ezdxf's recover makes of them.

Writes data/dxf/damaged/*.dxf: three base drawings (R2000 and R12 with
handles written by ezdxf, R12 without handles as dxflib-like writers give
it) and one variant per damage the SDK's recoverFile repairs, made by
moving, removing or adding groups; plus files with 999 comment groups
everywhere a group may stand. For each, ezdxf.recover.readfile gives the
version and the model space's entities by type, written into
data/text/dxf_damaged.txt ("-" where ezdxf recovers nothing).
The same damages of two small drawings go into fuzz/seeds/SdkDxfReaderFuzz
as seeds of the DXF fuzz target (damaged_*.dxf).
It then has ezdxf read and audit data/dxf/damaged/written/*.dxf, the
SDK's output of the recovered drawings (DxfRecoverTest), and stops on
any audit error or fix, or on entities by type other than the source's.
ezdxf 0.18.1.
Run: /usr/bin/python3 tests/sdk/oracles/dxf_recover_oracle.py
"""
import glob
import io
import os
import sys
from collections import Counter

import ezdxf
from ezdxf import recover

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
DAMAGED = os.path.join(ROOT, "data", "dxf", "damaged")
WRITTEN = os.path.join(DAMAGED, "written")
SOURCE = "tests/sdk/oracles/dxf_recover_oracle.py from data/dxf/damaged (ezdxf %s)" % ezdxf.__version__


def tags_of(text):
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def text_of(tags):
    return "".join("%3s\n%s\n" % (code, value) for code, value in tags)


# The header values ezdxf sets from the clock or at random, fixed so that
# the files come out the same on every run.
FIXED = {"$TDCREATE": "2460000.5", "$TDUCREATE": "2460000.5", "$TDUPDATE": "2460000.5",
         "$TDUUPDATE": "2460000.5", "$FINGERPRINTGUID": "{6B1B4E4C-1D2B-4B59-9C3A-2C1B7D8E9F01}",
         "$VERSIONGUID": "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}"}


def ezdxf_text(doc):
    stream = io.StringIO()
    doc.write(stream)
    tags = tags_of(stream.getvalue().replace("\r\n", "\n"))
    for i in range(len(tags) - 1):
        if tags[i][0] == "9" and tags[i][1] in FIXED:
            tags[i + 1] = (tags[i + 1][0], FIXED[tags[i][1]])
        elif tags[i][1].startswith(ezdxf.__version__ + " @ "):
            # The time of writing in ezdxf's own metadata.
            tags[i] = (tags[i][0], ezdxf.__version__ + " @ 2024-01-01T00:00:00+00:00")
    return text_of(tags)


def drawing(version):
    doc = ezdxf.new(version)
    doc.layers.add("Walls", color=1)
    door = doc.blocks.new("DOOR")
    door.add_line((0, 0), (1, 0))
    door.add_circle((0.5, 0), 0.25)
    msp = doc.modelspace()
    msp.add_line((1, 2), (4, 6), dxfattribs={"layer": "Walls"})
    msp.add_circle((10, 10), 2.5)
    msp.add_arc((0, 0), 5, 30, 120)
    msp.add_blockref("DOOR", (3, 3), dxfattribs={"xscale": -1})
    msp.add_text("Hello")
    if version == "R12":
        msp.add_polyline2d([(0, 0), (1, 0), (1, 1)])
    else:
        msp.add_lwpolyline([(0, 0), (3, 0), (3, 3)])
        msp.add_mtext("Note")
    return ezdxf_text(doc)


# An R12 drawing without handles, as small writers give it.
R12_WITHOUT_HANDLES = text_of([
    ("0", "SECTION"), ("2", "HEADER"), ("9", "$ACADVER"), ("1", "AC1009"), ("9", "$INSUNITS"), ("70", "4"),
    ("9", "$LUPREC"), ("70", "2"), ("9", "$TEXTSIZE"), ("40", "2.5"),
    ("0", "ENDSEC"),
    ("0", "SECTION"), ("2", "TABLES"), ("0", "TABLE"), ("2", "LAYER"), ("70", "2"),
    ("0", "LAYER"), ("2", "0"), ("70", "0"), ("62", "7"), ("6", "CONTINUOUS"),
    ("0", "LAYER"), ("2", "Walls"), ("70", "0"), ("62", "1"), ("6", "CONTINUOUS"),
    ("0", "ENDTAB"), ("0", "ENDSEC"),
    ("0", "SECTION"), ("2", "BLOCKS"),
    ("0", "BLOCK"), ("8", "0"), ("2", "DOOR"), ("70", "0"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"),
    ("3", "DOOR"),
    ("0", "LINE"), ("8", "0"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"), ("11", "1.0"), ("21", "0.0"),
    ("31", "0.0"),
    ("0", "ENDBLK"), ("8", "0"),
    ("0", "ENDSEC"),
    ("0", "SECTION"), ("2", "ENTITIES"),
    ("0", "LINE"), ("8", "Walls"), ("10", "1.0"), ("20", "2.0"), ("30", "0.0"), ("11", "4.0"), ("21", "6.0"),
    ("31", "0.0"),
    ("0", "CIRCLE"), ("8", "0"), ("10", "10.0"), ("20", "10.0"), ("30", "0.0"), ("40", "2.5"),
    ("0", "INSERT"), ("8", "0"), ("2", "DOOR"), ("10", "3.0"), ("20", "3.0"), ("30", "0.0"), ("41", "-1.0"),
    ("0", "POLYLINE"), ("8", "0"), ("66", "1"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"), ("70", "0"),
    ("0", "VERTEX"), ("8", "0"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"),
    ("0", "VERTEX"), ("8", "0"), ("10", "1.0"), ("20", "0.0"), ("30", "0.0"),
    ("0", "SEQEND"), ("8", "0"),
    ("0", "TEXT"), ("8", "0"), ("10", "0.0"), ("20", "5.0"), ("30", "0.0"), ("40", "1.0"), ("1", "Hello"),
    ("0", "ENDSEC"),
    ("0", "EOF"),
])


def record(kind, handle, owner, *groups, marker=None):
    """An entity's record (with its subclass marker) or a table record's."""
    head = [("0", kind), ("5", handle), ("330", owner)]
    head += [("100", "AcDbEntity"), ("8", "0"), ("100", marker)] if marker else [("100", "AcDbSymbolTableRecord")]
    return head + list(groups)


def table(name, handle, *records):
    return [("0", "TABLE"), ("2", name), ("5", handle), ("330", "0"), ("100", "AcDbSymbolTable"),
            ("70", str(len(records)))] + [tag for r in records for tag in r] + [("0", "ENDTAB")]


def block(name, begin, owner, *entities):
    return record("BLOCK", begin, owner, ("2", name), ("70", "0"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"),
                  ("3", name), ("1", ""), marker="AcDbBlockBegin") + [tag for e in entities for tag in e] + \
        record("ENDBLK", "%X" % (int(begin, 16) + 1), owner, marker="AcDbBlockEnd")


def line(handle, owner):
    return record("LINE", handle, owner, ("10", "1.0"), ("20", "2.0"), ("30", "0.0"), ("11", "4.0"), ("21", "6.0"),
                  ("31", "0.0"), marker="AcDbLine")


# A small R2000 drawing with handles, for the fuzz target's seeds (its
# inputs are at most 4096 bytes).
SMALL_R2000 = text_of(
    [("0", "SECTION"), ("2", "HEADER"), ("9", "$ACADVER"), ("1", "AC1015"), ("9", "$INSUNITS"), ("70", "4"),
     ("9", "$HANDSEED"), ("5", "40"), ("0", "ENDSEC"), ("0", "SECTION"), ("2", "TABLES")] +
    table("LAYER", "2", record("LAYER", "10", "2", ("100", "AcDbLayerTableRecord"), ("2", "0"), ("70", "0"),
                               ("62", "7"), ("6", "CONTINUOUS"))) +
    table("BLOCK_RECORD", "1",
          record("BLOCK_RECORD", "1F", "1", ("100", "AcDbBlockTableRecord"), ("2", "*Model_Space")),
          record("BLOCK_RECORD", "1B", "1", ("100", "AcDbBlockTableRecord"), ("2", "*Paper_Space")),
          record("BLOCK_RECORD", "20", "1", ("100", "AcDbBlockTableRecord"), ("2", "DOOR"))) +
    [("0", "ENDSEC"), ("0", "SECTION"), ("2", "BLOCKS")] +
    block("*Model_Space", "21", "1F") + block("*Paper_Space", "23", "1B") + block("DOOR", "25", "20", line("27", "20")) +
    [("0", "ENDSEC"), ("0", "SECTION"), ("2", "ENTITIES")] + line("28", "1F") +
    record("CIRCLE", "29", "1F", ("10", "10.0"), ("20", "10.0"), ("30", "0.0"), ("40", "2.5"), marker="AcDbCircle") +
    record("ARC", "2A", "1F", ("10", "0.0"), ("20", "0.0"), ("30", "0.0"), ("40", "5.0"), ("100", "AcDbArc"),
           ("50", "30.0"), ("51", "120.0"), marker="AcDbCircle") +
    record("INSERT", "2B", "1F", ("2", "DOOR"), ("10", "3.0"), ("20", "3.0"), ("30", "0.0"), ("41", "-1.0"),
           marker="AcDbBlockReference") +
    record("MTEXT", "2C", "1F", ("10", "0.0"), ("20", "5.0"), ("30", "0.0"), ("40", "1.0"), ("71", "1"),
           ("1", "Note"), marker="AcDbMText") +
    [("0", "ENDSEC"), ("0", "SECTION"), ("2", "OBJECTS"), ("0", "DICTIONARY"), ("5", "C"), ("330", "0"),
     ("100", "AcDbDictionary"), ("0", "ENDSEC"), ("0", "EOF")])


def find(tags, code, value, start=0):
    for i in range(start, len(tags)):
        if tags[i] == (code, value):
            return i
    raise ValueError((code, value))


def section_span(tags, name):
    """The index of the section's 0 SECTION and one past its 0 ENDSEC."""
    at = find(tags, "2", name) - 1
    return at, find(tags, "0", "ENDSEC", at) + 1


def record_span(tags, kind, section="ENTITIES", nth=0):
    begin, end = section_span(tags, section)
    at = begin
    for _ in range(nth + 1):
        at = find(tags, "0", kind, at + 1)
    stop = at + 1
    while tags[stop][0] != "0":
        stop += 1
    assert stop < end
    return at, stop


def comments(tags):
    """999 groups before the first section, between sections, in the header,
    inside records, inside a table and inside a block."""
    out = [("999", "written by a program of its own 1.0")]
    for i, tag in enumerate(tags):
        out.append(tag)
        if tag == ("0", "ENDSEC"):
            out.append(("999", "between sections"))
        elif tag[0] == "9" and tag[1] == "$ACADVER":
            out.append(("999", "inside a header variable"))
        elif tag in (("0", "TABLE"), ("0", "BLOCK"), ("0", "LINE"), ("0", "INSERT"), ("0", "VERTEX")):
            out.append(("999", "inside a record: " + tag[1]))
        elif tag == ("0", "ENDTAB") or tag == ("0", "ENDBLK"):
            out.insert(len(out) - 1, ("999", "before " + tag[1]))
    return out


def header_vars_outside(tags):
    # ENDSEC after the second variable, the rest of the header outside it.
    begin, end = section_span(tags, "HEADER")
    second = [i for i in range(begin, end) if tags[i][0] == "9"][1]
    return tags[:second + 2] + [("0", "ENDSEC")] + tags[second + 2:end - 1] + tags[end:]


def header_endsec_early(tags):
    # An ENDSEC after the second variable, and the header's own still after the rest.
    begin, end = section_span(tags, "HEADER")
    second = [i for i in range(begin, end) if tags[i][0] == "9"][1]
    return tags[:second + 2] + [("0", "ENDSEC")] + tags[second + 2:]


def no_section_group(name):
    def damage(tags):
        at, _ = section_span(tags, name)
        return tags[:at] + tags[at + 1:]
    return damage


def no_endsec(section):
    def damage(tags):
        _, end = section_span(tags, section)
        return tags[:end - 1] + tags[end:]
    return damage


def stray_endsec(tags):
    _, end = section_span(tags, "TABLES")
    return tags[:end] + [("0", "ENDSEC")] + tags[end:]


def no_eof(tags):
    assert tags[-1] == ("0", "EOF")
    return tags[:-1]


def cut_in_last_entity(tags):
    # The bytes end after the group code of the last entity's third group.
    _, end = section_span(tags, "ENTITIES")
    at = end - 2
    while tags[at][0] != "0":
        at -= 1
    return tags[:at + 3], ("%3s\n" % tags[at + 3][0])


def unknown_section(tags):
    _, end = section_span(tags, "HEADER")
    return tags[:end] + [("0", "SECTION"), ("2", "HALDEMOR_NOTES"), ("1", "kept as read"), ("70", "3"),
                         ("0", "ENDSEC")] + tags[end:]


def repeated_section(tags):
    at, _ = record_span(tags, "CIRCLE")
    return tags[:at] + [("0", "ENDSEC"), ("0", "SECTION"), ("2", "ENTITIES")] + tags[at:]


def without_section(name):
    def damage(tags):
        begin, end = section_span(tags, name)
        return tags[:begin] + tags[end:]
    return damage


def moved(kind, where):
    """The first record of the kind from ENTITIES to: after the first ENDTAB
    (in TABLES), before ENTITIES (outside any section) or into OBJECTS."""
    def damage(tags):
        at, stop = record_span(tags, kind)
        record, rest = tags[at:stop], tags[:at] + tags[stop:]
        if where == "tables":
            place = find(rest, "0", "ENDTAB") + 1
        elif where == "outside":
            place = section_span(rest, "ENTITIES")[0]
        else:
            place = section_span(rest, "OBJECTS")[1] - 1
        return rest[:place] + record + rest[place:]
    return damage


def changed(kind, values):
    """The record's groups of the given codes set (added before the first
    group of a higher code in its last subclass when missing)."""
    def damage(tags):
        at, stop = record_span(tags, kind)
        record = list(tags[at:stop])
        for code, value in values:
            for i, tag in enumerate(record):
                if tag[0] == code:
                    record[i] = (code, value)
                    break
            else:
                record.append((code, value))
        return tags[:at] + record + tags[stop:]
    return damage


# name, base, damage
VARIANTS = [
    ("comments_r2000", "base_r2000", comments),
    ("comments_r12", "base_r12_nohandles", comments),
    ("header_vars_outside_r2000", "base_r2000", header_vars_outside),
    ("header_vars_outside_r12", "base_r12_nohandles", header_vars_outside),
    ("header_endsec_early_r2000", "base_r2000", header_endsec_early),
    ("no_section_group_r12", "base_r12_nohandles", no_section_group("ENTITIES")),
    ("no_endsec_tables_r2000", "base_r2000", no_endsec("TABLES")),
    ("no_endsec_blocks_r12", "base_r12_handles", no_endsec("BLOCKS")),
    ("stray_endsec_r2000", "base_r2000", stray_endsec),
    ("no_eof_r2000", "base_r2000", no_eof),
    ("cut_r12", "base_r12_nohandles", cut_in_last_entity),
    ("cut_r12_handles", "base_r12_handles", cut_in_last_entity),
    ("unknown_section_r2000", "base_r2000", unknown_section),
    ("repeated_entities_r2000", "base_r2000", repeated_section),
    ("no_tables_r2000", "base_r2000", without_section("TABLES")),
    ("no_blocks_r2000", "base_r2000", without_section("BLOCKS")),
    ("line_in_tables_r2000", "base_r2000", moved("LINE", "tables")),
    ("circle_outside_r12", "base_r12_nohandles", moved("CIRCLE", "outside")),
    ("arc_in_objects_r2000", "base_r2000", moved("ARC", "objects")),
    ("insert_zero_scale_r2000", "base_r2000", changed("INSERT", [("41", "-1.0"), ("42", "1.0"), ("43", "0.0")])),
    ("insert_zero_scale_r12", "base_r12_nohandles", changed("INSERT", [("41", "-1.0"), ("42", "1.0"),
                                                                     ("43", "0.0")])),
    ("circle_zero_normal_r2000", "base_r2000", changed("CIRCLE", [("210", "0.0"), ("220", "0.0"), ("230", "0.0")])),
    ("arc_long_normal_r2000", "base_r2000", changed("ARC", [("210", "0.0"), ("220", "0.0"), ("230", "2.0")])),
    ("mtext_bad_attachment_r2000", "base_r2000", changed("MTEXT", [("71", "12")])),
]


SEEDS = os.path.join(ROOT, "fuzz", "seeds", "SdkDxfReaderFuzz")
SEED_BASES = {"base_r2000": SMALL_R2000, "base_r2018": SMALL_R2000, "base_r12_handles": R12_WITHOUT_HANDLES,
              "base_r12_nohandles": R12_WITHOUT_HANDLES}


def write_seeds():
    """Each damage of the small drawings as a seed of the DXF fuzz target."""
    for name, base, damage in VARIANTS:
        made = damage(tags_of(SEED_BASES[base]))
        text = text_of(made[0]) + made[1] if isinstance(made, tuple) else text_of(made)
        assert len(text) <= 4096, name
        with open(os.path.join(SEEDS, "damaged_" + name + ".dxf"), "w", newline="\n") as out:
            out.write(text)


def counts_of(doc):
    kinds = Counter(e.dxftype() for e in doc.modelspace())
    return ",".join("%s:%d" % (kind, kinds[kind]) for kind in sorted(kinds))


def write_files():
    os.makedirs(WRITTEN, exist_ok=True)
    bases = {"base_r2000": drawing("R2000"), "base_r2018": drawing("R2018"), "base_r12_handles": drawing("R12"),
             "base_r12_nohandles": R12_WITHOUT_HANDLES}
    files = dict(bases)
    for name, base, damage in VARIANTS:
        made = damage(tags_of(bases[base]))
        files[name] = text_of(made[0]) + made[1] if isinstance(made, tuple) else text_of(made)
    rows = []
    for name in sorted(files):
        path = os.path.join(DAMAGED, name + ".dxf")
        with open(path, "w", newline="\n") as out:
            out.write(files[name])
        try:
            doc, auditor = recover.readfile(path)
            rows.append((name + ".dxf", doc.dxfversion, counts_of(doc)))
        except Exception as error:  # ezdxf recovers no drawing of it
            print("%s: ezdxf recover fails: %r" % (name, error))
            rows.append((name + ".dxf", "-", "-"))
    write_table("dxf_damaged.txt", SOURCE, rows)


# Written drawings whose source ezdxf does not read: the fixes its audit makes.
KNOWN_FIXES = {
    # The multileader style names the text style of the TABLES section the file lacks.
    "no_tables_r2000.dxf": 1,
}


def base_of(name):
    for variant, base, _ in VARIANTS:
        if variant + ".dxf" == name:
            return base + ".dxf"
    return name


def audit_written():
    for path in sorted(glob.glob(os.path.join(WRITTEN, "*.dxf"))):
        name = os.path.basename(path)
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        assert not auditor.has_errors and len(auditor.fixes) == KNOWN_FIXES.get(name, 0), (
            path, [e.message for e in auditor.errors], [f.message for f in auditor.fixes])
        # Every entity of the drawing before its damage, the misplaced and cut ones too.
        source = ezdxf.readfile(os.path.join(DAMAGED, base_of(name)))
        assert counts_of(doc) == counts_of(source), (path, counts_of(doc), counts_of(source))
        insert = doc.modelspace().query("INSERT")[0]
        assert (insert.dxf.xscale, insert.dxf.yscale, insert.dxf.zscale) == (-1, 1, 1), path
        print("%s: %s, ezdxf audit %d errors, %d fixes" % (os.path.basename(path), counts_of(doc),
                                                          len(auditor.errors), len(auditor.fixes)))


if __name__ == "__main__":
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable] + sys.argv, dict(os.environ, PYTHONHASHSEED="0"))
    write_files()
    write_seeds()
    audit_written()
