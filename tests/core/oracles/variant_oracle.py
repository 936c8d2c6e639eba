#!/usr/bin/env python3
"""Byte images of variant records, built with Python's struct and base64 the
way Qt 5's QDataStream writes them (big-endian, 64-bit doubles, QString as a
32-bit byte count and UTF-16BE units, 0xFFFFFFFF for a null text).

Nothing here comes from the C++ code: each case below is described as plain
Python values, and the test builds the same value with CWyVariant and
compares its Save() with these bytes, then loads them back.

Writes data/text/variant_records.txt (case name, bytes in hexadecimal) and
data/text/variant_transparencies.txt (the 32-bit transparency each stored
code 0-255 loads as):
  /usr/bin/python3 tests/core/oracles/variant_oracle.py
"""
import base64
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

NULL_TEXT = object()


def i32(v):
    return struct.pack(">i", v)


def u32(v):
    return struct.pack(">I", v)


def i8(v):
    return struct.pack(">b", v)


def boolean(v):
    return struct.pack(">?", v)


def f64(v):
    return struct.pack(">d", v)


def text(s):
    if s is NULL_TEXT:
        return u32(0xFFFFFFFF)
    data = s.encode("utf-16-be")
    return u32(len(data)) + data


def nested(record):
    """A nested record: the Base64 of its bytes as a text; None is absent."""
    if record is None:
        return text("")
    return text(base64.b64encode(record).decode("ascii"))


# ---------------------------------------------------------------- records

def null():
    return i32(0)


def block(data):
    return i32(1) + u32(len(data)) + data


def number(value, units):
    return i32(2) + f64(value) + boolean(units)


def string(s):
    return i32(3) + text(s)


def integer(v):
    return i32(4) + i32(v)


def colour(packed):
    return i32(5) + u32(packed)


def element(tag, value):
    return i32(7) + nested(tag) + nested(value)


def collection(active, flag, items):
    out = i32(6) + i32(len(items)) + boolean(flag) + i32(active)
    for tag, value in items:
        out += nested(tag) + nested(value)
    return out


def object_id(path, name):
    return i32(8) + text(path) + text(name)


def point2d(x, y):
    return i32(9) + f64(x) + f64(y)


def point3d(x, y, z):
    return i32(10) + f64(x) + f64(y) + f64(z)


def transparency_alpha(alpha):
    # alpha / -255 * 100 + 100, truncated toward zero
    return i32(11) + i8(int(alpha / -255.0 * 100.0 + 100.0))


def transparency_code(code):
    return i32(11) + i8(code)


CASES = [
    ("null", null()),
    ("int_7", integer(7)),
    ("int_minus_7", integer(-7)),
    ("int_min", integer(-2**31)),
    ("text_ab", string("ab")),
    ("text_empty", string("")),
    ("text_null", string(NULL_TEXT)),
    ("text_grin_x", string("\U0001F600x")),
    ("number_2_5_no_units", number(2.5, False)),
    ("number_minus_0_1_units", number(-0.1, True)),
    ("block_00_01_fe", block(b"\x00\x01\xfe")),
    ("block_empty", block(b"")),
    ("colour_aci_1", colour(0xC3000001)),
    ("colour_rgb_255_128_0", colour(0xC2FF8000)),
    ("point2d_3_4", point2d(3.0, 4.0)),
    ("point3d", point3d(1.5, -2.0, 1e300)),
    ("transparency_alpha_128", transparency_alpha(128)),
    ("transparency_alpha_255", transparency_alpha(255)),
    ("transparency_alpha_0", transparency_alpha(0)),
    ("transparency_by_layer", transparency_code(101)),
    ("transparency_by_block", transparency_code(102)),
    ("element_int_1_text_ab", element(integer(1), string("ab"))),
    ("element_no_tag", element(None, string("ab"))),
    ("collection_empty", collection(-1, False, [])),
    ("collection_two", collection(1, True, [
        (integer(10), string("x")),
        (None, number(2.5, True)),
    ])),
    ("collection_nested", collection(0, False, [
        (string("outer"), collection(0, False, [(integer(1), string("inner"))])),
    ])),
    ("id_layer_walls", object_id("LAYER", "Walls")),
    ("id_nod_entry", object_id("\\", "Entry")),
    ("id_depth_1", object_id("\\K", "E")),
    ("id_depth_2", object_id("\\K1\\K2", "E")),
    ("id_none", object_id(NULL_TEXT, NULL_TEXT)),
]


def loaded_alpha(code):
    """The 32-bit transparency that a stored code loads as."""
    if code == 101:
        return 0 << 24
    if code == 102:
        return 1 << 24
    t = (100.0 - code) / 100.0
    if t < 0:
        alpha = 0
    elif t > 1.0:
        alpha = 255
    else:
        alpha = int(t * 255.0)
    return (2 << 24) | alpha


def main():
    source = "tests/core/oracles/variant_oracle.py (Python struct and base64 modelling QDataStream)"
    write_table("variant_records.txt", source, [(name, bytes(data).hex().upper()) for name, data in CASES])
    write_table("variant_transparencies.txt", source, [(c, "0x%08X" % loaded_alpha(c)) for c in range(256)])


if __name__ == "__main__":
    main()
