#!/usr/bin/env python3
"""The lineweight and transparency texts of the object listing, from
ezdxf's DXF constants and colour functions.

info_lineweights.txt: every value from -3 to 220 with the listing's text:
the DXF lineweight set (group code 370, ezdxf VALID_DXF_LINEWEIGHTS) in
hundredths of a millimetre as "0.25 mm", the by-layer, by-block and
default values by name, and an empty text for anything else.

info_transparency.txt: for every whole percent 0-100, the alpha that
ezdxf's float2transparency stores (it truncates) and the alpha of a writer
that rounds; and for every alpha 0-255, transparency2float as a percent,
rounded to the nearest whole (no value falls half-way)."""
import os
import sys

from ezdxf import colors
from ezdxf.lldxf import const

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/commands/oracles/object_info_oracle.py"


def weight_text(value):
    named = {-1: "ByLayer", -2: "ByBlock", -3: "Default"}
    if value in named:
        return named[value]
    if value in const.VALID_DXF_LINEWEIGHTS:
        return f"{value // 100}.{value % 100:02d} mm"
    return ""


write_table("info_lineweights.txt", SOURCE, [(v, weight_text(v)) for v in range(-3, 221)])

rows = []
for percent in range(0, 101):
    stored = colors.float2transparency(percent / 100) & 0xFF
    rounded = round(255 * (100 - percent) / 100)
    rows.append(("percent", percent, stored, rounded))
for alpha in range(0, 256):
    shown = colors.transparency2float(0x02000000 | alpha) * 100
    assert abs(shown - round(shown)) != 0.5
    rows.append(("alpha", alpha, round(shown), 0))
write_table("info_transparency.txt", SOURCE, rows)
