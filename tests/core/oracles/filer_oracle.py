#!/usr/bin/env python3
"""Byte images of the typed filer's layout and of filed result buffers.

Writes data/text/filer_images.txt: a record a value, its kind, the image in
hexadecimal and the value's fields. Source of truth: Python's struct module
with explicit little-endian formats ('<'), independent of the C++ code:
- CWyFiler: bool '<?', int8 '<b', int16 '<h', int32 '<i', int64 '<q',
  double '<d' (IEEE binary64), a text as '<i' byte count + the bytes, points,
  vectors and extents as runs of '<d', the matrix as '<16d' row by row;
- CWyResBufVariant::Write through the SDK's DWG filer: the code as
  '<h', then the value by kind; texts there are '<i' count + '<I' per char.
Doubles are written in hexadecimal (float.hex), exact to the bit.
Run: /usr/bin/python3 tests/core/oracles/filer_oracle.py
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

rows = []


def image(kind, data, *fields):
    rows.append((kind, data.hex()) + fields)


# ---------------------------------------------------------------- integers
for kind, fmt, values in [
    ("int8", "<b", [0, 1, -3, 127, -128]),
    ("int16", "<h", [0, 1, -2, 0x1234, -32768]),
    ("int32", "<i", [0, 1, -2, 0x12345678, -2147483648]),
    ("int64", "<q", [0, 1, -2, 0x1122334455667788, -(2 ** 63)]),
]:
    for v in values:
        image(kind, struct.pack(fmt, v), v)
for v in [False, True]:
    image("bool", struct.pack("<?", v), v)

# ---------------------------------------------------------------- doubles
for v in [0.0, -0.0, 2.0, -1.5, 3.141592653589793, 1e-310, 1.7976931348623157e308]:
    image("double", struct.pack("<d", v), v.hex())

# ---------------------------------------------------------------- geometry
point2d = [1.5, -2.0]
point3d = [0.1, -2.5, 1e9]
extents = [-1.0, -2.0, -3.0, 4.0, 5.0, 6.25]
matrix = [0.0, -1.0, 0.0, 10.0,
          1.0, 0.0, 0.0, -20.5,
          0.0, 0.0, 2.0, 0.125,
          0.0, 0.0, 0.0, 1.0]
for kind, values in [("point2d", point2d), ("point3d", point3d), ("extents", extents), ("matrix3d", matrix)]:
    image(kind, struct.pack("<%dd" % len(values), *values), *(v.hex() for v in values))

# ---------------------------------------------------------------- texts
for text in ["", "ab", "Line 1; x=2"]:
    raw = text.encode("ascii")
    image("string", struct.pack("<i", len(raw)) + raw, text)


# ---------------------------------------------------------------- result buffers
def dwg_text(text):
    return struct.pack("<i", len(text)) + b"".join(struct.pack("<I", ord(c)) for c in text)


# CWyResBufVariant::Write through the DWG filer, by value.
for what, data in [
    ("int 7", struct.pack("<hi", 5010, 7)),
    ("double 2.5", struct.pack("<hd", 5001, 2.5)),
    ("short -2", struct.pack("<hh", 5003, -2)),
    ("bool true", struct.pack("<hh", 5003, 1)),
    ("signed char -3", struct.pack("<hb", 280, -3)),
    ("text ab", struct.pack("<h", 5005) + dwg_text("ab")),
    ("point 1 2 3", struct.pack("<h3d", 5009, 1.0, 2.0, 3.0)),
    ("point2d 1 2", struct.pack("<h3d", 5002, 1.0, 2.0, 0.0)),
    ("bytes 00 01 ff", struct.pack("<hi3s", 310, 3, b"\x00\x01\xff")),
    ("colour by layer", struct.pack("<hI", 5011, 0xC0000000)),
    ("transparency alpha 128", struct.pack("<hI", 5010, 0x02000080)),
    ("julian 2451545.25", struct.pack("<hd", 5001, 2451545.25)),
    ("handle 2A", struct.pack("<h", 5005) + dwg_text("2A")),
    ("no value", struct.pack("<h", -1)),
]:
    image("resbuf", data, what)

# wrInt32(1), wrDouble(2.0), wrString("ab").
image("mixed", struct.pack("<idi2s", 1, 2.0, 2, b"ab"))

write_table("filer_images.txt", "tests/core/oracles/filer_oracle.py with Python's struct", rows)
