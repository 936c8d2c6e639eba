#!/usr/bin/python3
"""Expected values of the text helpers of CWyUtils, from outside the library.

- natural order: natsort 8 (python3-natsort) sorts 1 000 generated layer names,
  with and without case; names equal in its order (leading zeros, or case when
  case is ignored) are ordered by the plain comparison of Qt, as the library
  does. Written one name a line, UTF-8, into natural_order_case.txt and
  natural_order_nocase.txt.
- lineweights.txt: ezdxf's VALID_DXF_LINEWEIGHTS, hundredths of a millimetre.
- insunits.txt: ezdxf's INSUNITS codes with its units per metre (METER_FACTOR),
  "-" where ezdxf has none.
- boms.txt: Python's codecs byte-order marks, hex bytes and encoding name.

The files go into data/text/ of the source tree:

    /usr/bin/python3 tests/documents/oracles/text_oracle.py
"""
import codecs
import os
import random

import ezdxf.lldxf.const as dxfconst
import ezdxf.units as dxfunits
from natsort import natsort_keygen, ns

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "..", "data", "text")
random.seed(20260127)

PREFIXES = ["Layer", "layer", "LAYER", "Layout", "Sheet", "A-WALL-", "E-LITE_", "Level ",
            "M-HVAC-", "x", "Zone", "P", "Door.", "S-GRID ", ""]
SUFFIXES = ["", "a", "b", "A", "-NEW", " old", "_x", ".1", " Zone ", "z"]
# Decimal digits outside ASCII: Arabic-Indic and fullwidth.
OTHER_DIGITS = ["\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669",
                "\uff10\uff11\uff12\uff13\uff14\uff15\uff16\uff17\uff18\uff19"]


def number():
    kind = random.random()
    if kind < 0.5:
        return str(random.randint(0, 120))
    if kind < 0.65:
        return "0" * random.randint(1, 3) + str(random.randint(0, 99))
    if kind < 0.75:
        return str(random.randint(10**10, 10**20))  # beyond 32 bits
    if kind < 0.85:
        digits = random.choice(OTHER_DIGITS)
        return "".join(digits[int(d)] for d in str(random.randint(0, 40)))
    return str(random.randint(1, 9))


def name():
    text = random.choice(PREFIXES) + number() + random.choice(SUFFIXES)
    if random.random() < 0.3:
        text += number()
    return text or "0"


def qt_nocase(text):
    """QString::compare with Qt::CaseInsensitive folds each unit; for the
    names made here that is lower case."""
    return text.lower()


def write_lines(file_name, lines):
    with open(os.path.join(OUT, file_name), "w", encoding="utf-8", newline="\n") as out:
        for line in lines:
            out.write(line + "\n")


def natural_orders():
    names = set()
    while len(names) < 1000:
        names.add(name())
    names = sorted(names)
    case_key = natsort_keygen()
    nocase_key = natsort_keygen(alg=ns.IGNORECASE)
    write_lines("natural_order_case.txt", sorted(names, key=lambda s: (case_key(s), s)))
    write_lines("natural_order_nocase.txt", sorted(names, key=lambda s: (nocase_key(s), qt_nocase(s))))


def tables():
    write_lines("lineweights.txt", [str(w) for w in dxfconst.VALID_DXF_LINEWEIGHTS])
    rows = []
    for unit in dxfunits.InsertUnits:
        factor = dxfunits.METER_FACTOR[unit.value] if unit.value < len(dxfunits.METER_FACTOR) else None
        rows.append("%d %s %s" % (unit.value, unit.name, "-" if factor is None else repr(factor)))
    write_lines("insunits.txt", rows)
    marks = [(codecs.BOM_UTF8, "UTF-8"), (codecs.BOM_UTF32_BE, "UTF-32BE"),
             (codecs.BOM_UTF32_LE, "UTF-32LE"), (codecs.BOM_UTF16_BE, "UTF-16BE"),
             (codecs.BOM_UTF16_LE, "UTF-16LE")]
    write_lines("boms.txt", ["%s %s" % (bom.hex(), encoding) for bom, encoding in marks])


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    natural_orders()
    tables()
