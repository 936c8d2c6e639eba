#!/usr/bin/env python3
"""What ezdxf reads from the drawings of data/dxf/real, and from what the
SDK wrote of them.

  dxf_real_oracle.py             reads data/dxf/real/**.dxf and writes
                               data/text/dxf_real_files.txt and the "file" rows
                               of data/text/dxf_real_counts.txt
  dxf_real_oracle.py --written DIR
                               reads DIR/**.dxf, the drawings DxfRealCorpusTest
                               wrote (it leaves them in dxf_real_written/ of
                               its working folder when they are not the ones
                               recorded), and writes data/text/dxf_real_written.txt
                               and the "written" rows of dxf_real_counts.txt

dxf_real_files.txt: file, how ezdxf read it (strict or recover), version, code
page, ezdxf's fixes and errors, and for a damaged drawing the drawing it was
made from. dxf_real_inserts.txt: the model space's INSERTs of each.
A drawing of damaged/, or one that ezdxf.readfile refuses, is read with
ezdxf.recover.readfile; every other one with ezdxf.readfile and audited.
Counts are taken before the audit (but recover.readfile's), by DXF type, in the model space, the paper
spaces and the other blocks; a polyline's vertices are the polyline's.
Versions are DwgVersion numbers of the file's $ACADVER (files before R12 and
files without a header read as R12), code pages CP_ numbers of its
$DWGCODEPAGE, or of ezdxf's encoding when the name is not ANSI_n.
Run: /usr/bin/python3 tests/sdk/oracles/dxf_real_oracle.py [--written DIR]
"""
import collections
import glob
import os
import sys

import ezdxf
from ezdxf import recover

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import DATA_TEXT, write_table  # noqa: E402
sys.path.insert(0, HERE)
from dxf_real_damage import BASES  # noqa: E402

REAL = os.path.normpath(os.path.join(HERE, "..", "..", "..", "data", "dxf", "real"))
SOURCE = "tests/sdk/oracles/dxf_real_oracle.py (ezdxf %s)" % ezdxf.__version__
VERSIONS = {"AC1009": 16, "AC1012": 19, "AC1014": 21, "AC1015": 23, "AC1018": 25, "AC1021": 27,
            "AC1024": 29, "AC1027": 31, "AC1032": 33}
CODE_PAGES = {1250: 28, 1251: 29, 1252: 30, 1253: 32, 1254: 33, 1255: 34, 1256: 35, 1257: 36, 874: 37,
              932: 38, 936: 39, 949: 40, 950: 41, 1258: 44}


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def load(path, damaged, inspect):
    """How the drawing was read, ezdxf's auditor of it, and what inspect(doc)
    finds before the audit (which recover.readfile runs itself)."""
    if not damaged:
        try:
            doc = ezdxf.readfile(path)
            found = inspect(doc)
            return "strict", doc.audit(), found
        except ezdxf.DXFError:
            pass
    doc, auditor = recover.readfile(path)
    return "recover", auditor, inspect(doc)


def version_of(path):
    try:
        name = ezdxf.filemanagement.dxf_file_info(path).version
    except ezdxf.DXFError:
        name = "AC1009"
    return VERSIONS.get(name, 16 if name < "AC1009" else 0)


def code_page_of(doc):
    name = doc.header.get("$DWGCODEPAGE", "ANSI_1252")
    if name.upper().startswith("ANSI_") and name[5:].isdigit():
        return CODE_PAGES.get(int(name[5:]), 0)
    encoding = doc.encoding.lower()
    return CODE_PAGES.get(int(encoding[2:]), 0) if encoding.startswith("cp") and encoding[2:].isdigit() else 0


def block_names(path):
    """The names of the blocks the file defines, in upper case: ezdxf adds arrow blocks of its own."""
    with open(path, "rb") as f:
        lines = [line.strip() for line in f.read().split(b"\n")]
    pairs = list(zip(lines[0::2], lines[1::2]))
    names = set()
    block = False
    for code, value in pairs:
        if code == b"0":
            block = value == b"BLOCK"
        elif code == b"2" and block:
            names.add(value.decode("latin-1").upper())
            block = False
    return names


def counts(name, source, doc, path):
    defined = block_names(path)
    spaces = {"model": collections.Counter(e.dxftype() for e in doc.modelspace()),
              "paper": collections.Counter(), "blocks": collections.Counter()}
    for block in doc.blocks:
        if block.is_any_paperspace:
            spaces["paper"].update(e.dxftype() for e in block)
        elif not block.is_any_layout and block.name.upper() in defined:
            spaces["blocks"].update(e.dxftype() for e in block)
    return [(name, source, space, kind, n) for space, found in spaces.items() for kind, n in sorted(found.items())]


def inserts(name, source, doc):
    """The model space's INSERTs: point, scale factors as the file gives them, rotation in degrees."""
    rows = []
    for e in doc.modelspace().query("INSERT"):
        d = e.dxf
        rows.append((name, source) + tuple(float(v) for v in d.insert) +
                    (float(d.get("xscale", 1.0)), float(d.get("yscale", 1.0)), float(d.get("zscale", 1.0)),
                     float(d.get("rotation", 0.0))))
    return rows


def drawings(folder):
    paths = glob.glob(os.path.join(folder, "*.dxf")) + glob.glob(os.path.join(folder, "*", "*.dxf"))
    return sorted(os.path.relpath(p, folder) for p in paths)


def read_rows(name, keep):
    """The rows of a table this script wrote, but those keep refuses."""
    path = os.path.join(DATA_TEXT, name)
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        rows = [line.decode().rstrip("\n").split("\t") for line in f if not line.startswith(b"#")]
    return [tuple(r) for r in rows if keep(r)]


def by_name(rows):
    return sorted(rows, key=lambda r: tuple(str(v) for v in r[:4]))


def write_counts(source, rows):
    kept = read_rows("dxf_real_counts.txt", lambda r: r[1] != source)
    write_table("dxf_real_counts.txt", SOURCE, by_name(kept + rows))


def originals():
    files, rows, placed = [], [], []
    for name in drawings(REAL):
        path = os.path.join(REAL, name)
        mode, auditor, (code_page, counted, found) = load(
            path, name.startswith("damaged"),
            lambda doc: (code_page_of(doc), counts(name, "file", doc, path), inserts(name, "file", doc)))
        base = next((b for v, b in BASES.items() if name.startswith("damaged/") and name.endswith("_%s.dxf" % v)), "")
        files.append((name, mode, version_of(path), code_page, len(auditor.fixes), len(auditor.errors), base))
        rows += counted
        placed += found
    write_table("dxf_real_files.txt", SOURCE, files)
    write_table("dxf_real_inserts.txt", SOURCE, placed)
    write_counts("file", rows)


def written(folder):
    found, rows = {}, []
    for name in drawings(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            digest = fnv1a64(f.read())
        mode, auditor, counted = load(path, False, lambda doc: counts(name, "written", doc, path))
        found[name] = (name, digest, mode, len(auditor.fixes), len(auditor.errors))
        rows += counted
        for message in auditor.errors + auditor.fixes:
            print(name, message.message)
    # Drawings the test did not leave this time keep their rows.
    kept = read_rows("dxf_real_written.txt", lambda r: r[0] not in found)
    write_table("dxf_real_written.txt", SOURCE, by_name(kept + list(found.values())))
    old = read_rows("dxf_real_counts.txt", lambda r: r[1] == "written" and r[0] not in found)
    write_counts("written", old + rows)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--written":
        written(sys.argv[2])
    else:
        originals()
