#!/usr/bin/env python3
"""The value family of every DXF group code 0..1071, from ezdxf's type tables.

Writes data/text/dxf_code_families.txt: each code with its letter:
  p point (POINT_CODES)         b binary (BINARY_DATA)
  h handle or pointer (HEX_HANDLE_CODES)
  B bool (BYTES)   s int16 (INT16)   l int32 (INT32)   q int64 (INT64)
  d double (DOUBLE)
  t text: ezdxf keeps the value of every other code as a string.
Run: /usr/bin/python3 tests/sdk/oracles/dxfcode_oracle.py
"""
import os
import sys

import ezdxf.lldxf.types as types

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

FAMILIES = [
    ("p", types.POINT_CODES), ("b", types.BINARY_DATA), ("h", types.HEX_HANDLE_CODES),
    ("B", types.BYTES), ("s", types.INT16), ("l", types.INT32), ("q", types.INT64),
    ("d", types.DOUBLE),
]


def family(code):
    for letter, codes in FAMILIES:
        if code in codes:
            return letter
    return "t"


write_table("dxf_code_families.txt", "tests/sdk/oracles/dxfcode_oracle.py from ezdxf.lldxf.types",
            [(code, family(code)) for code in range(types.MAX_GROUP_CODE + 1)])
