#!/usr/bin/python3
"""data/dxf/sysvars_r2018.dxf: header variables written by ezdxf, and
data/text/sysvars.txt, what ezdxf reads back from the saved file (read in
DbSysVarTest through getSysVar).

Rows: the variable's name without "$" and its value as ezdxf reads it.

With the argument "audit" the script has ezdxf read and audit
data/dxf/sdk_sysvars_r2018.dxf, which DbSysVarTest writes after setting
the values of CHANGED by name, and checks them there.
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

DATA = os.path.join(HERE, "..", "..", "..", "data", "dxf")
TARGET = os.path.join(DATA, "sysvars_r2018.dxf")
DRAWING = os.path.join(DATA, "sdk_sysvars_r2018.dxf")
SOURCE = "tests/sdk/oracles/sysvar_oracle.py (ezdxf %s)" % ezdxf.__version__

WRITTEN = {"LUNITS": 4, "LUPREC": 6, "AUNITS": 1, "AUPREC": 3, "ANGDIR": 1, "UNITMODE": 1, "DIMZIN": 8,
           "ELEVATION": 2.5, "INSUNITS": 6, "MEASUREMENT": 1}
# What DbSysVarTest sets by name before it writes the SDK's drawing.
CHANGED = {"LUNITS": 5, "LUPREC": 2, "AUNITS": 2, "AUPREC": 1, "ANGDIR": 0, "UNITMODE": 0, "DIMZIN": 3,
           "ELEVATION": -7.25, "INSUNITS": 2, "MEASUREMENT": 0}


def build():
    doc = ezdxf.new("R2018")
    for name, value in WRITTEN.items():
        doc.header["$" + name] = value
    doc.saveas(TARGET)


def audit():
    doc = ezdxf.readfile(DRAWING)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    got = {name: doc.header["$" + name] for name in CHANGED}
    assert got == CHANGED, got
    print("%s: read and audited by ezdxf" % os.path.basename(DRAWING))


def main():
    if sys.argv[1:] == ["audit"]:
        audit()
        return
    build()
    read = ezdxf.readfile(TARGET)
    rows = [(name, read.header["$" + name]) for name in WRITTEN]
    assert dict(rows) == WRITTEN, rows
    write_table("sysvars.txt", SOURCE, rows)
    print("%s: %d variables" % (os.path.basename(TARGET), len(rows)))


if __name__ == "__main__":
    main()
