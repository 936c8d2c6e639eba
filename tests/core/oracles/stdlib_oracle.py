#!/usr/bin/env python3
"""Expected texts of the Windows runtime replacements, from Python.

Writes data/text/stdlib_itow.txt and data/text/stdlib_case.txt:
- _itow: radix 10 with a sign (str), any other radix on the value's 32 bits
  taken unsigned (the Microsoft runtime's rule), digits in lower case, from
  Python's format() for 2, 8 and 16 and numpy.base_repr for 36;
- case conversion: str.upper()/str.lower() of letters that map one to one.
Run: /usr/bin/python3 tests/core/oracles/stdlib_oracle.py
"""
import os
import sys

import numpy

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

SOURCE = "tests/core/oracles/stdlib_oracle.py"


def itow(value, radix):
    if radix == 10:
        return str(value)
    bits = value & 0xFFFFFFFF
    if radix in (2, 8, 16):
        return format(bits, {2: "b", 8: "o", 16: "x"}[radix])
    return numpy.base_repr(bits, radix).lower()


write_table("stdlib_itow.txt", SOURCE,
            [(value, radix, itow(value, radix))
             for value in [0, 1, -1, 7, 255, -42, 123456789, 2147483647, -2147483648]
             for radix in [2, 8, 10, 16, 36]])

# Letters whose upper and lower forms are one character each way.
letters = "az\u00e4\u00f6\u00e9\u00fe\u0436\u044f\u03c9\u03b1\u0105\u0142"
mixed = "Ab" + "".join(letters)
assert all(len(c.upper()) == 1 and c.upper().lower() == c for c in letters)
write_table("stdlib_case.txt", SOURCE, [("mixed", mixed), ("upper", mixed.upper()), ("lower", mixed.lower())])
